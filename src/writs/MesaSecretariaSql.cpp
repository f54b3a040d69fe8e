/*
 * Builds the SQL of the registry office's writ desk and turns typed search text into a bound
 * condition. The listings are assembled from shared fragments that read aliases such as md, p and
 * Lote, so a fragment fits only a statement that defines the aliases it uses. LerBusca checks the
 * text and yields a Busca, ComBusca puts its condition at the marker, and the caller binds
 * Parametro and Valor. The constants are concatenated at start-up in order of definition, so a
 * fragment must stay above the statements that use it.
 */
#include "writs/MesaSecretariaSql.h"

namespace mesa_secretaria {

namespace {

// To SQL the marker is a comment, so a listing runs unchanged when no search is made. The newline
// belongs to it: a marker followed by anything else on its line would not be found, and that text
// would be commented out.
const QString kMarcador = QStringLiteral("--1\n");

// The writ's case, document, group, zone, bailiff and old number.
const QString kJuncoes = QStringLiteral(
    "  join tblProcesso p on p.intProcessoId = md.intProcessoId\n"
    "   and p.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = mo.intOficialJusticaId\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = md.intMandadoId\n"
    "   and na.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblZonaGeografica z on z.intZonaGeograficaId = md.intZonaGeograficaId\n"
    "   and z.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = md.intDocumentoModeloId\n"
    "   and dm.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n");

// The date of the writ's latest step.
const QString kUltimoPasso = QStringLiteral(
    "  join lateral (select h.dtaMandadoHistorico from tblMandadoHistorico h"
    " where h.intMandadoId = md.intMandadoId and h.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " order by h.intMandadoHistoricoId desc limit 1) h on true\n");

// Days to the case's next hearing not yet held.
const QString kAudiencia = QStringLiteral(
    "  left join lateral (select min(a.dtaDesignada::date - current_date) as IntDiasParaAudiencia"
    " from tblAudiencia a where a.intProcessoId = md.intProcessoId"
    " and a.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " and a.dtaDesignada >= getdate() and a.dtaRealizada is null) aud on true\n");

// A null number becomes 25 zeros and '123' becomes 22 zeros and 123, so the padded column sorts
// evenly as text; the second column keeps the stored value, null included. lpad also cuts a value
// longer than 25 characters.
const QString kNumeroUnico = QStringLiteral(
    "lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    " p.strNumeroUnico as strNumeroUnicoLimpo");

// Kept apart from the base so that the search can leave it out and reach every bundle. It starts
// with "and", so it must follow a where clause.
const QString kDoLote =
    QStringLiteral("   and Lote.intTransferenciaLoteId = :intTransferenciaLoteId\n");

// Ends inside the where clause, so that more "and" conditions and then the order can be appended.
// The inner join on the active bailiff in kJuncoes drops a writ that has none, while a missing
// zone, model or old number only leaves nulls. A bundle sent three days ago gives intDiasSetor 3.
const QString kMandadoAReceberBase =
    QStringLiteral(
        "select Lote.intTransferenciaLoteId, (current_date - md.dtaCriacao::date) as intDiasCriacao,"
        " (current_date - Lote.dtaEnvio::date) as intDiasSetor,\n"
        "       md.intMandadoId, na.intMandadoAntigoId, md.intMunicipioComarcaId, md.dtaCumprimento,"
        " md.dtaCriacao, hs.strMandadoHistoricoSituacao, md.intProcessoId,\n"
        "       md.bolMandadoUrgente, oj.strOficialJustica, dm.strTitulo, g.strGrupo, Lote.dtaEnvio,"
        " md.intPrazo, z.strZonaGeografica, ") +
    kNumeroUnico +
    QStringLiteral(
        ",\n       Doc.bolRecebido, aud.IntDiasParaAudiencia\n"
        "  from tblTransferenciaLote Lote\n"
        "  join tblTransferenciaDocumento Doc on Doc.intTransferenciaLoteId = "
        "Lote.intTransferenciaLoteId\n"
        "  join tblMandado md on md.intMandadoId = Doc.intNumeroDocumentoId\n"
        "   and md.intMunicipioComarcaId = Doc.intMunicipioComarcaId\n"
        "  join tblMandadoHistoricoSituacao hs on hs.intMandadoHistoricoSituacaoId = "
        "md.intMandadoHistoricoSituacaoId\n") +
    kJuncoes + kAudiencia +
    QStringLiteral(
        " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and md.intSetorId = :intSetorId\n"
        "   and Lote.intTipoLote = 4 and Lote.dtaEnvio is not null and Lote.dtaRecebimento is null\n"
        "   and Doc.bolRecebido = 'N'\n");

}  // namespace

// LerBusca applies the same test to the whole text, so pasted or preset text is held to the rule
// of the edits.
bool CaractereDeBusca(QChar c) {
    return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// For a writ, "007" becomes 7; "0", "12a" and blank text give no search. Callers must handle the
// empty result before using ComBusca.
std::optional<Busca> LerBusca(TipoBusca tipo, const QString& texto) {
    QString t = texto.trimmed();
    for (QChar c : t)
        if (!CaractereDeBusca(c)) return std::nullopt;
    while (t.startsWith(QLatin1Char('0'))) t.remove(0, 1);
    if (t.isEmpty()) return std::nullopt;
    if (tipo == TipoBusca::NumeroUnico) {
        // The unique number is compared by its digits, without the leading
        // zeros, however it was typed or stored.
        QString digitos;
        // Zeros are dropped again because punctuation can hide them from the first pass: "0-012"
        // becomes "-012", then the digits "012", then "12".
        for (QChar c : t)
            if (c.isDigit()) digitos += c;
        while (digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
        // Text such as "-." has no digits. An empty value would match every writ whose case has no
        // unique number, since the condition turns null into ''.
        if (digitos.isEmpty()) return std::nullopt;
        // The value stays text because a unique number can be longer than an int holds. The 'g'
        // flag strips every non-digit from the stored number, not just the first.
        return Busca{QStringLiteral("   and ltrim(regexp_replace(coalesce(p.strNumeroUnico, ''),"
                                    " '[^0-9]', '', 'g'), '0') = :strBusca\n"),
                     QStringLiteral("strBusca"), digitos};
    }
    bool ok = false;
    // toInt refuses inner punctuation such as "12-3" and values above 2147483647; "-5" does parse,
    // and the sign test then rejects it.
    const int numero = t.toInt(&ok);
    if (!ok || numero <= 0) return std::nullopt;
    // One bound value is compared with both numbers, so the statement needs the na alias that
    // kJuncoes brings.
    if (tipo == TipoBusca::Mandado)
        return Busca{QStringLiteral("   and (md.intMandadoId = :intBusca"
                                    " or na.intMandadoAntigoId = :intBusca)\n"),
                     QStringLiteral("intBusca"), numero};
    // The remaining kind compares with the case's own id, so it can list several writs of one
    // case.
    return Busca{QStringLiteral("   and p.intProcessoId = :intBusca\n"), QStringLiteral("intBusca"),
                 numero};
}

// Works on a copy, so the shared constant keeps its marker for the next search. A statement
// without the marker, such as kSqlLoteAReceber, comes back unfiltered.
QString ComBusca(const QString& sql, const Busca& busca) {
    QString s = sql;
    return s.replace(kMarcador, busca.Condicao);
}

// The "not exists" looks at bundles of any type, sent or not, so one bundle row is enough to keep
// a writ off this list. kUltimoPasso is an inner join, so a writ without history is not listed;
// the hearing's min gives null when there is none, and the writ stays. The writ id breaks ties
// between equal dates.
const QString kSqlAEnviar =
    QStringLiteral(
        "select md.intMandadoId, na.intMandadoAntigoId, md.intMunicipioComarcaId,"
        " (current_date - md.dtaCriacao::date) as intDiasAguardando,\n"
        "       md.intProcessoId, md.bolMandadoUrgente, oj.strOficialJustica, dm.strTitulo,"
        " g.strGrupo, h.dtaMandadoHistorico, md.intPrazo,\n"
        "       z.strZonaGeografica, md.intCustasId, md.intZonaGeograficaId, mo.intOficialJusticaId,"
        " mo.intMandadoOficialJusticaId, dm.intGrupoId as intDocumentoGrupoId,\n       ") +
    kNumeroUnico +
    QStringLiteral(", md.bolMandadoPrisao, aud.IntDiasParaAudiencia\n  from tblMandado md\n") +
    kJuncoes + kUltimoPasso + kAudiencia +
    QStringLiteral(
        " where md.intSetorId = :intSetorId and md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and md.intMandadoHistoricoSituacaoId = 101 and md.bolDistribuirParaCentral = 'S'\n"
        "   and not exists (select from tblTransferenciaDocumento d"
        " where d.intNumeroDocumentoId = md.intMandadoId"
        " and d.intMunicipioComarcaId = md.intMunicipioComarcaId)\n"
        "--1\n"
        " order by h.dtaMandadoHistorico, md.intMandadoId");

// The user is left joined so that a bundle without an owner still shows its writs. This listing
// leaves kAudiencia out and so has no IntDiasParaAudiencia column.
const QString kSqlPendenteDeEnvio =
    QStringLiteral(
        "select Lote.intTransferenciaLoteId, md.intMunicipioComarcaId,"
        " (current_date - md.dtaCriacao::date) as intDiasAguardando,"
        " Doc.intTransferenciaDocumentoId,\n"
        "       md.intMandadoId, na.intMandadoAntigoId, md.intProcessoId, md.bolMandadoUrgente,"
        " oj.strOficialJustica, dm.strTitulo, g.strGrupo,\n"
        "       h.dtaMandadoHistorico, md.intPrazo, z.strZonaGeografica, ") +
    kNumeroUnico +
    QStringLiteral(
        ", Lote.intUsuarioOrigemId, u.strUsuario\n"
        "  from tblMandado md\n"
        "  join tblTransferenciaDocumento Doc on Doc.intNumeroDocumentoId = md.intMandadoId\n"
        "   and Doc.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
        "  join tblTransferenciaLote Lote on Lote.intTransferenciaLoteId = "
        "Doc.intTransferenciaLoteId\n"
        "  left join tblUsuario u on u.intUsuarioId = Lote.intUsuarioOrigemId\n") +
    kJuncoes + kUltimoPasso +
    QStringLiteral(
        " where md.intSetorId = :intSetorId and md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and md.intMandadoHistoricoSituacaoId = 101\n"
        "   and Lote.intTipoLote = 1 and Lote.dtaEnvio is null\n"
        "--1\n"
        " order by h.dtaMandadoHistorico, md.intMandadoId");

// The joins give one row per writ, so "distinct" folds a bundle of five writs into one line.
// Adding a column of the writ that varies within a bundle would repeat the bundle.
const QString kSqlLoteAReceber = QStringLiteral(
    "select distinct md.intMunicipioComarcaId, Lote.intTransferenciaLoteId, Lote.intSetorOrigemId,"
    " s.strSetor, Lote.dtaEnvio\n"
    "  from tblTransferenciaLote Lote\n"
    "  join tblSetor s on s.intSetorId = Lote.intSetorOrigemId\n"
    "  join tblTransferenciaDocumento Doc on Doc.intTransferenciaLoteId = "
    "Lote.intTransferenciaLoteId\n"
    "  join tblMandado md on md.intMandadoId = Doc.intNumeroDocumentoId\n"
    "   and md.intMunicipioComarcaId = Doc.intMunicipioComarcaId\n"
    "  join tblMandadoHistoricoSituacao hs on hs.intMandadoHistoricoSituacaoId = "
    "md.intMandadoHistoricoSituacaoId\n"
    "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and Lote.intTipoLote = 4 and Lote.dtaEnvio is not null and Lote.dtaRecebimento is null\n"
    "   and md.intSetorId = :intSetorId\n"
    "   and hs.bolAtivo = 'S' and hs.bolSecretariaOuCentral = 'C'\n"
    " order by Lote.intTransferenciaLoteId");

// The bundle condition stands before the marker, so a search put there narrows the chosen bundle
// only.
const QString kSqlMandadoAReceber =
    kMandadoAReceberBase + kDoLote + QStringLiteral("--1\n order by md.intMandadoId");

// Has no :intTransferenciaLoteId to bind. Ordering by bundle first keeps each bundle's writs
// together.
QString SqlBuscaAReceber() {
    return kMandadoAReceberBase +
           QStringLiteral("--1\n order by Lote.intTransferenciaLoteId, md.intMandadoId");
}

// A count gives one row even when nothing matches, so the caller reads qtd and need not test for
// an empty result; the next two work alike.
const QString kSqlPartesDoMandado = QStringLiteral(
    "select count(*) as qtd from tblMandadoParte"
    " where intMandadoId = :intMandadoId and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlLoteRecebido = QStringLiteral(
    "select count(*) as qtd from tblTransferenciaLote"
    " where intTransferenciaLoteId = :intTransferenciaLoteId and dtaRecebimento is not null");
// Looks at the writ's own row, which can be marked received while the bundle's dtaRecebimento is
// still null.
const QString kSqlMandadoRecebido = QStringLiteral(
    "select count(*) as qtd from tblTransferenciaDocumento"
    " where intTransferenciaLoteId = :intTransferenciaLoteId"
    " and intNumeroDocumentoId = :intMandadoId and bolRecebido = 'S'");

// The casts give the two nulls a type for PostgreSQL to match against the function's parameters.
// The fixed 1 is the value kSqlPendenteDeEnvio expects in intTipoLote.
const QString kSqlLoteCriar = QStringLiteral(
    "select erro, MSG, intTransferenciaLoteId from LoteCriar(:intMunicipioComarcaId, 1,"
    " null::integer, null::integer, :intMandadoId, :intUsuarioId)");
const QString kSqlLoteIncluir = QStringLiteral(
    "select erro, MSG, intTransferenciaLoteId from LoteIncluir(:intTransferenciaLoteId,"
    " :intMandadoId, :intMunicipioComarcaId, :intUsuarioId)");
const QString kSqlLoteRetirar = QStringLiteral(
    "select erro, MSG, bolExcluido from LoteRetirar(:intTransferenciaLoteId, :intMandadoId,"
    " :intMunicipioComarcaId, :intUsuarioId)");
const QString kSqlLoteCancelarAberto = QStringLiteral(
    "select erro, MSG from LoteCancelarAberto(:intTransferenciaLoteId, :intMunicipioComarcaId,"
    " :intUsuarioId)");
// Takes no bundle and no writ, only district and user, so it is not limited to the bundle selected
// on the desk.
const QString kSqlLoteRemoverAbertos = QStringLiteral(
    "select erro, MSG, intQtde from LoteRemoverAbertos(1, :intMunicipioComarcaId,"
    " :intUsuarioId)");
const QString kSqlEnviarLote = QStringLiteral(
    "select resultado, erro, MSG from sp_EnviarLoteMandado(:intTransferenciaLoteId, 1,"
    " :intMunicipioComarcaId, :intUsuarioId)");
// The answer comes in interro and msg, not in the erro and MSG of the bundle steps above, so it
// has to be read by those names.
const QString kSqlReceberLote = QStringLiteral(
    "select interro, msg from sp_ReceberLoteMandado(:intTransferenciaLoteId, 115,"
    " :intMunicipioComarcaId, :intUsuarioId)");
// Same answer columns as kSqlReceberLote, but it needs the writ bound besides the bundle.
const QString kSqlReceberMandado = QStringLiteral(
    "select interro, msg from sp_ReceberMandado(:intTransferenciaLoteId, 115, :intMandadoId,"
    " :intMunicipioComarcaId, :intUsuarioId)");
// Works on the writ alone, with no bundle to bind, and answers in erro and MSG again.
const QString kSqlCancelarDistribuicao = QStringLiteral(
    "select erro, MSG from sp_CancelarDistribuicaoMandado(:intMunicipioComarcaId, :intMandadoId,"
    " :intUsuarioId)");

}  // namespace mesa_secretaria
