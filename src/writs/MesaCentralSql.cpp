/*
 * Holds the SQL of a desk with four tabs, as constants and small functions that return text;
 * nothing is run here. The grids' statements are joined from fragments: columns, shared joins, a
 * where clause, further conditions and an order by. The search functions drop the restriction to
 * one bundle, sector or bailiff. The last statements call the database procedures that receive,
 * fill, send and remove bundles. The joined constants are built at program start from those above
 * them, so the order of definition matters.
 */
#include "writs/MesaCentralSql.h"

namespace mesa_central {

namespace {

// The writ's case, document, group, zone, bailiff and old number. The case is
// read by its key for each writ: joined as a table under its secrecy policy,
// the planner would read every case of the district to hash them.
const QString kJuncoes = QStringLiteral(
    "  join lateral (select p.intProcessoId, p.strNumeroUnico from tblProcesso p"
    " where p.intProcessoId = md.intProcessoId"
    " and p.intMunicipioComarcaId = md.intMunicipioComarcaId limit 1) p on true\n"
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

// Days to the case's next hearing not yet held.
const QString kAudiencia = QStringLiteral(
    "  left join lateral (select min(a.dtaDesignada::date - current_date) as IntDiasParaAudiencia"
    " from tblAudiencia a where a.intProcessoId = md.intProcessoId"
    " and a.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " and a.dtaDesignada >= getdate() and a.dtaRealizada is null) aud on true\n");

// The date of the writ's latest step: when the central received it.
const QString kUltimoPasso = QStringLiteral(
    "  join lateral (select h.dtaMandadoHistorico from tblMandadoHistorico h"
    " where h.intMandadoId = md.intMandadoId and h.intMunicipioComarcaId = md.intMunicipioComarcaId"
    " order by h.intMandadoHistoricoId desc limit 1) h on true\n");

// Two forms of one number: the first padded with zeros to 25 places, so that null reads as 25
// zeros, the second as stored, null included. Needs the alias p of kJuncoes.
const QString kNumeroUnico = QStringLiteral(
    "lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    " p.strNumeroUnico as strNumeroUnicoLimpo");

// A bundle's writ rows joined to the writs.
const QString kLoteEMandados = QStringLiteral(
    "  join tblTransferenciaDocumento Doc on Doc.intTransferenciaLoteId = "
    "Lote.intTransferenciaLoteId\n"
    "  join tblMandado md on md.intMandadoId = Doc.intNumeroDocumentoId\n"
    "   and md.intMunicipioComarcaId = Doc.intMunicipioComarcaId\n");

// The writ's columns every writ grid of a received bundle shows.
const QString kColunasMandadoLote =
    QStringLiteral(
        "select Lote.intTransferenciaLoteId, md.intMunicipioComarcaId, md.intMandadoId,"
        " na.intMandadoAntigoId, md.intProcessoId, md.bolMandadoUrgente, oj.strOficialJustica,\n"
        "       dm.strTitulo, g.strGrupo, Lote.dtaEnvio, md.intPrazo, z.strZonaGeografica,"
        " (current_date - md.dtaCriacao::date) as intDiasCriacao,"
        " (current_date - Lote.dtaEnvio::date) as IntDiasParado,\n       ") +
    kNumeroUnico + QStringLiteral(", md.intSetorId, Doc.bolRecebido, aud.IntDiasParaAudiencia");

// Tab 1: the sent bundles to the central, their writs at 102 not received.
const QString kDeLotesSec =
    QStringLiteral(
        "  from tblTransferenciaLote Lote\n"
        "  join tblSetor so on so.intSetorId = Lote.intSetorOrigemId\n") +
    kLoteEMandados + kJuncoes + kAudiencia +
    QStringLiteral(
        " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and Lote.intTipoEnvioMandadoId = 1 and Lote.dtaEnvio is not null"
        " and Lote.dtaRecebimento is null\n"
        "   and Doc.bolRecebido = 'N' and md.intMandadoHistoricoSituacaoId = 102\n");

// Goes after an existing where clause, hence the leading "and". It tests the bundle's origin,
// while kCondicaoSetor tests the writ's own sector.
const QString kDoSetorOrigem = QStringLiteral("   and Lote.intSetorOrigemId = :intSetorId\n");
const QString kDoLote =
    QStringLiteral("   and Lote.intTransferenciaLoteId = :intTransferenciaLoteId\n");

// Stops after the where conditions, with no order by, so that both the grid of one bundle and the
// district-wide search can add to it. The added columns need the alias so, which kDeLotesSec
// joins.
const QString kMandadoSecBase =
    kColunasMandadoLote +
    QStringLiteral(", Lote.intSetorOrigemId, so.strSetor as strSetorOrigem\n") + kDeLotesSec;

// Tab 3: the bailiffs' sent bundles back, their writs at 106 not received.
const QString kDeLotesOJDev =
    QStringLiteral("  from tblTransferenciaLote Lote\n") + kLoteEMandados + kJuncoes + kAudiencia +
    QStringLiteral(
        " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and Lote.intTipoLote = 3 and Lote.dtaEnvio is not null and Lote.dtaRecebimento is null\n"
        "   and Doc.bolRecebido = 'N' and md.intMandadoHistoricoSituacaoId = 106\n");

const QString kMandadoOJDevBase =
    kColunasMandadoLote +
    QStringLiteral(", md.dtaCumprimento, md.dtaCriacao, md.bolMandadoPrisao\n") + kDeLotesOJDev;

// Tab 2: received from a registry office (103) or redistributed (113).
const QString kMandadoOJBase =
    QStringLiteral(
        "select md.intMandadoId, na.intMandadoAntigoId, md.intMunicipioComarcaId, md.intProcessoId,"
        " md.intPrazo, (current_date - md.dtaCriacao::date) as intDiasCriacao,\n"
        "       (current_date - ida.dtaRecebimento::date) as IntDiasParado, md.bolMandadoUrgente,"
        " aud.IntDiasParaAudiencia, h.dtaMandadoHistorico, mo.intOficialJusticaId,\n"
        "       oj.strOficialJustica, z.strZonaGeografica, g.strGrupo, dm.strTitulo, ") +
    kNumeroUnico +
    QStringLiteral(
        "\n  from tblMandado md\n"
        "  join lateral (select l.dtaRecebimento from tblTransferenciaDocumento d"
        " join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId"
        " where d.intNumeroDocumentoId = md.intMandadoId and d.intMunicipioComarcaId ="
        " md.intMunicipioComarcaId and d.intTipoLote = 1 and l.dtaEnvio is not null limit 1)"
        " ida on true\n") +
    kJuncoes + kUltimoPasso + kAudiencia +
    QStringLiteral(
        " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and md.intMandadoHistoricoSituacaoId in (103, 113)\n");

// The writs in open bundles of a kind, with the bundle's owner.
QString LoteAberto(int tipo, const QString& colunas, const QString& condicao) {
    // A bundle is open while Lote.dtaEnvio is null. The extra columns start with a comma and the
    // extra condition with "and", since each continues a list already begun. The arg call belongs
    // to the last literal alone, so a percent sign in either argument stays untouched. hs is
    // joined for each kind so that a condition can test it.
    return QStringLiteral(
               "select Lote.intTransferenciaLoteId, md.intMunicipioComarcaId, Lote.dtaEnvio,"
               " md.intMandadoId, na.intMandadoAntigoId, md.intProcessoId, md.bolMandadoUrgente,\n"
               "       mo.intOficialJusticaId, oj.strOficialJustica, dm.strTitulo, g.strGrupo,"
               " md.intPrazo, u.strUsuario as strUsuarioOrigem, z.strZonaGeografica,"
               " md.dtaCriacao,\n       ") +
           kNumeroUnico +
           QStringLiteral(", Lote.intUsuarioOrigemId, Doc.intTransferenciaDocumentoId") + colunas +
           QStringLiteral("\n  from tblTransferenciaLote Lote\n") + kLoteEMandados +
           QStringLiteral(
               "  join tblMandadoHistoricoSituacao hs on hs.intMandadoHistoricoSituacaoId ="
               " md.intMandadoHistoricoSituacaoId\n"
               "  left join tblUsuario u on u.intUsuarioId = Lote.intUsuarioOrigemId\n") +
           kJuncoes +
           QStringLiteral(
               " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and Lote.intTipoLote = %1 and Lote.dtaEnvio is null\n")
               .arg(tipo) +
           condicao;
}

// Tab 2's open bundles: kind 2, with the writ at 104. The situation is tested by number, so hs
// needs no further condition.
const QString kLoteOJBase =
    LoteAberto(2, QString(), QStringLiteral("   and md.intMandadoHistoricoSituacaoId = 104\n"));
// Kind 4, for tab 4, tested by the situation's flags instead of one number. Unlike kComResultado
// it does not ask for bolMostraSituacao, so a writ already in a bundle stays listed when its
// situation is no longer offered.
const QString kLoteSecEnvBase =
    LoteAberto(4, QStringLiteral(", hs.strMandadoHistoricoSituacao, md.intSetorId"),
               QStringLiteral("   and hs.bolAtivo = 'S' and hs.bolSecretariaOuCentral = 'C'\n"));

// Tab 4: an outcome the central recorded (active, the central's, offered),
// back from the bailiff in a sent bundle, in no bundle to the sector yet.
const QString kComResultado = QStringLiteral(
    "   and hs.bolAtivo = 'S' and hs.bolSecretariaOuCentral = 'C' and hs.bolMostraSituacao = 'S'\n");

// The inner join to volta drops a writ with no sent kind 3 bundle, and its limit 1 keeps several
// such bundles from repeating the writ. IntDiasParado counts from that bundle's receipt and is
// null until there is one. The not exists test covers kind 4 bundles both open and sent, so a writ
// leaves this grid as soon as it enters an open one, which kLoteSecEnvBase reads.
const QString kMandadoSecEnvBase =
    QStringLiteral(
        "select md.intMandadoId, na.intMandadoAntigoId, md.intMunicipioComarcaId, md.intProcessoId,"
        " md.intPrazo, (current_date - md.dtaCriacao::date) as intDiasCriacao,\n"
        "       (current_date - volta.dtaRecebimento::date) as IntDiasParado, md.bolMandadoUrgente,"
        " aud.IntDiasParaAudiencia, null::timestamp as dtaMandadoHistorico,\n"
        "       mo.intOficialJusticaId, oj.strOficialJustica, z.strZonaGeografica, g.strGrupo,"
        " dm.strTitulo, md.intSetorId, s.strSetor, hs.intMandadoHistoricoSituacaoId,\n"
        "       hs.strMandadoHistoricoSituacao, ") +
    kNumeroUnico +
    QStringLiteral(
        "\n  from tblMandado md\n"
        "  join tblSetor s on s.intSetorId = md.intSetorId\n"
        "  join tblMandadoHistoricoSituacao hs on hs.intMandadoHistoricoSituacaoId ="
        " md.intMandadoHistoricoSituacaoId\n"
        "  join lateral (select l.dtaRecebimento from tblTransferenciaDocumento d"
        " join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId"
        " where d.intNumeroDocumentoId = md.intMandadoId and d.intMunicipioComarcaId ="
        " md.intMunicipioComarcaId and d.intTipoLote = 3 and l.dtaEnvio is not null limit 1)"
        " volta on true\n") +
    kJuncoes + kAudiencia +
    QStringLiteral(" where md.intMunicipioComarcaId = :intMunicipioComarcaId\n") + kComResultado +
    QStringLiteral(
        "   and not exists (select from tblTransferenciaDocumento d"
        " where d.intNumeroDocumentoId = md.intMandadoId"
        " and d.intMunicipioComarcaId = md.intMunicipioComarcaId and d.intTipoLote = 4)\n");

}  // namespace

// Named so that Sem can find exactly this text again; it needs the alias mo, the writ's active
// assignment.
const QString kCondicaoOficial =
    QStringLiteral("   and mo.intOficialJusticaId = :intOficialJusticaId\n");
// Filters by the writ's own sector, so it also works on writs that are in no bundle yet. Sem takes
// it out for the searches.
const QString kCondicaoSetor = QStringLiteral("   and md.intSetorId = :intSetorId\n");

// QString::remove changes the string it is called on, so this works on a copy. A line that is not
// found raises no error and the restriction stays, so the statement has to be built with the same
// constant that is passed here.
QString Sem(const QString& sql, const QString& linha) {
    QString s = sql;
    return s.remove(linha);
}

// The exists test gives a sector once however many writs wait, with no need for distinct. Its
// conditions are written out again from kDeLotesSec (kind 1, sent, not received, writ at 102), so
// a change in one belongs in the other.
const QString kSqlSecretarias = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s\n"
    "  join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId"
    " and ms.intMunicipioId = :intMunicipioComarcaId\n"
    " where exists (select from tblTransferenciaLote Lote\n"
    "  join tblTransferenciaDocumento Doc on Doc.intTransferenciaLoteId = "
    "Lote.intTransferenciaLoteId\n"
    "  join tblMandado md on md.intMandadoId = Doc.intNumeroDocumentoId\n"
    "   and md.intMunicipioComarcaId = Doc.intMunicipioComarcaId\n"
    " where Lote.intSetorOrigemId = s.intSetorId and Lote.intTipoEnvioMandadoId = 1\n"
    "   and Lote.dtaEnvio is not null and Lote.dtaRecebimento is null and Doc.bolRecebido = 'N'\n"
    "   and md.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and md.intMandadoHistoricoSituacaoId = 102)\n"
    " order by s.strSetor");

// The joins give a line per writ and distinct folds them: a bundle with 12 waiting writs gives one
// line. The database takes "--1" as a comment up to the line break, so without that break the
// order by would be lost.
const QString kSqlLoteSec =
    QStringLiteral(
        "select distinct Lote.intTransferenciaLoteId, Lote.intSetorOrigemId, so.strSetor,"
        " Lote.dtaEnvio, md.intMunicipioComarcaId\n") +
    kDeLotesSec + kDoSetorOrigem + QStringLiteral("--1\n order by Lote.intTransferenciaLoteId");

const QString kSqlMandadoSec =
    kMandadoSecBase + kDoLote + kDoSetorOrigem + QStringLiteral("--1\n order by md.intMandadoId");

// Needs the district alone. The rows come from many bundles, so they are ordered by sector and
// bundle before the writ.
QString SqlBuscaSec() {
    return kMandadoSecBase +
           QStringLiteral(
               "--1\n order by so.strSetor, Lote.intTransferenciaLoteId, md.intMandadoId");
}

// The two branches match tab 2's grids: writs at 103 or 113 that came in a sent kind 1 bundle, and
// writs at 104 in an unsent kind 2 bundle. Without the parentheses around the "or", the district
// test would hold for the first branch alone.
const QString kSqlOficiais = QStringLiteral(
    "select distinct oj.intOficialJusticaId, oj.strOficialJustica from tblOficialJustica oj\n"
    "  join tblMandadoOficialJustica mo on mo.intOficialJusticaId = oj.intOficialJusticaId"
    " and mo.bolAtivo = 'S'\n"
    "  join tblMandado md on md.intMandadoId = mo.intMandadoId"
    " and md.intMunicipioComarcaId = mo.intMunicipioComarcaId\n"
    " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and ((md.intMandadoHistoricoSituacaoId in (103, 113) and exists (select from"
    " tblTransferenciaDocumento d join tblTransferenciaLote l on l.intTransferenciaLoteId ="
    " d.intTransferenciaLoteId where d.intNumeroDocumentoId = md.intMandadoId"
    " and d.intMunicipioComarcaId = md.intMunicipioComarcaId and d.intTipoLote = 1"
    " and l.dtaEnvio is not null))\n"
    "     or (md.intMandadoHistoricoSituacaoId = 104 and exists (select from"
    " tblTransferenciaDocumento d join tblTransferenciaLote l on l.intTransferenciaLoteId ="
    " d.intTransferenciaLoteId where d.intNumeroDocumentoId = md.intMandadoId"
    " and d.intMunicipioComarcaId = md.intMunicipioComarcaId and d.intTipoLote = 2"
    " and l.dtaEnvio is null)))\n"
    " order by oj.strOficialJustica");

// Within a bailiff the writ whose latest step is oldest comes first; the id settles ties.
const QString kSqlMandadoOJ =
    kMandadoOJBase + kCondicaoOficial +
    QStringLiteral("--1\n order by oj.strOficialJustica, h.dtaMandadoHistorico, md.intMandadoId");
const QString kSqlLoteOJ =
    kLoteOJBase + kCondicaoOficial +
    QStringLiteral("--1\n order by Lote.intTransferenciaLoteId, md.intMandadoId");

// With the condition gone, :intOficialJusticaId is no longer there to bind, and the order by
// bailiff name, idle for a single bailiff, groups the lines.
QString SqlBuscaMandadoOJ() {
    return Sem(kSqlMandadoOJ, kCondicaoOficial);
}
QString SqlBuscaLoteOJ() {
    return Sem(kSqlLoteOJ, kCondicaoOficial);
}

// Works on a copy because replace changes its string in place. The searched text has to equal the
// from line of kDeLotesOJDev exactly, or nothing is inserted and the alias ol is unknown to the
// database. ol is the bundle's own bailiff and oj the writ's active one, so distinct gives one
// line even for a bundle whose writs have different bailiffs.
const QString kSqlLoteOJDev =
    QStringLiteral(
        "select distinct Lote.intTransferenciaLoteId, Lote.intOficialJusticaId,"
        " ol.strOficialJustica, Lote.dtaEnvio, md.intMunicipioComarcaId\n") +
    QString(kDeLotesOJDev)
        .replace(QStringLiteral("  from tblTransferenciaLote Lote\n"),
                 QStringLiteral("  from tblTransferenciaLote Lote\n"
                                "  join tblOficialJustica ol on ol.intOficialJusticaId ="
                                " Lote.intOficialJusticaId\n")) +
    QStringLiteral(" order by Lote.intTransferenciaLoteId");

const QString kSqlMandadoOJDev =
    kMandadoOJDevBase + kDoLote + QStringLiteral("--1\n order by md.intMandadoId");

// Leaves out the bundle condition, so it covers the returned bundles still waiting in the whole
// district.
QString SqlBuscaOJDev() {
    return kMandadoOJDevBase +
           QStringLiteral("--1\n order by Lote.intTransferenciaLoteId, md.intMandadoId");
}

// "offset 0" keeps the check on the bailiff's return a probe for each writ with
// an outcome: as a join, the planner would hash every writ that ever came back
// from a bailiff (a year of the central's work) to find a few hundred.
const QString kSqlSetores = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s\n"
    "  join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId"
    " and ms.intMunicipioId = :intMunicipioComarcaId\n"
    " where exists (select from tblMandado md\n"
    "  join tblMandadoHistoricoSituacao hs on hs.intMandadoHistoricoSituacaoId ="
    " md.intMandadoHistoricoSituacaoId\n"
    "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    " where md.intSetorId = s.intSetorId and md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and hs.bolAtivo = 'S' and hs.bolSecretariaOuCentral = 'C' and hs.bolMostraSituacao = 'S'\n"
    "   and exists (select from tblTransferenciaDocumento d join tblTransferenciaLote l"
    " on l.intTransferenciaLoteId = d.intTransferenciaLoteId"
    " where d.intNumeroDocumentoId = md.intMandadoId and d.intMunicipioComarcaId ="
    " md.intMunicipioComarcaId and d.intTipoLote = 3 and l.dtaEnvio is not null offset 0)\n"
    "   and not exists (select from tblTransferenciaDocumento d join tblTransferenciaLote l"
    " on l.intTransferenciaLoteId = d.intTransferenciaLoteId"
    " where d.intNumeroDocumentoId = md.intMandadoId and d.intMunicipioComarcaId ="
    " md.intMunicipioComarcaId and d.intTipoLote = 4 and l.dtaEnvio is not null))\n"
    " order by s.strSetor");

// The sector list in kSqlSetores passes over a kind 4 bundle that is not yet sent, so a sector
// stays selectable while its writs have moved from this grid to the one of kSqlLoteSecEnv.
const QString kSqlMandadoSecEnv = kMandadoSecEnvBase + kCondicaoSetor +
                                  QStringLiteral("--1\n order by s.strSetor, md.intMandadoId");
const QString kSqlLoteSecEnv =
    kLoteSecEnvBase + kCondicaoSetor +
    QStringLiteral("--1\n order by Lote.intTransferenciaLoteId, md.intMandadoId");

// With the sector condition removed, the order by s.strSetor groups the writs of the whole
// district by sector.
QString SqlBuscaMandadoSecEnv() {
    return Sem(kSqlMandadoSecEnv, kCondicaoSetor);
}
QString SqlBuscaLoteSecEnv() {
    return Sem(kSqlLoteSecEnv, kCondicaoSetor);
}

// Renames interro so that callers read erro here as in the statements below. The 103 is fixed: it
// is one of the numbers kMandadoOJBase looks for in tab 2.
const QString kSqlReceberLote = QStringLiteral(
    "select interro as erro, msg as MSG from sp_ReceberLoteMandado(:intTransferenciaLoteId, 103,"
    " :intMunicipioComarcaId, :intUsuarioId)");
const QString kSqlReceberMandado = QStringLiteral(
    "select interro as erro, msg as MSG from sp_ReceberMandado(:intTransferenciaLoteId, 103,"
    " :intMandadoId, :intMunicipioComarcaId, :intUsuarioId)");
// Kind 2 goes with a bailiff and no sector. The null is cast to integer so that the database knows
// the argument's type. The answer carries a bundle id, which LoteIncluir asks for.
const QString kSqlLoteCriarOficial = QStringLiteral(
    "select erro, MSG, intTransferenciaLoteId from LoteCriar(:intMunicipioComarcaId, 2,"
    " :intOficialJusticaId, null::integer, :intMandadoId, :intUsuarioId)");
// The mirror of the call above: kind 4, a sector and no bailiff. Kinds 2 and 4 are those
// LoteAberto is asked to read.
const QString kSqlLoteCriarSetor = QStringLiteral(
    "select erro, MSG, intTransferenciaLoteId from LoteCriar(:intMunicipioComarcaId, 4,"
    " null::integer, :intSetorId, :intMandadoId, :intUsuarioId)");
const QString kSqlLoteIncluir = QStringLiteral(
    "select erro, MSG, intTransferenciaLoteId from LoteIncluir(:intTransferenciaLoteId,"
    " :intMandadoId, :intMunicipioComarcaId, :intUsuarioId)");
// Answers with bolExcluido besides the error and the message, a column the other calls lack.
const QString kSqlLoteRetirar = QStringLiteral(
    "select erro, MSG, bolExcluido from LoteRetirar(:intTransferenciaLoteId, :intMandadoId,"
    " :intMunicipioComarcaId, :intUsuarioId)");
const QString kSqlLoteCancelarAberto = QStringLiteral(
    "select erro, MSG from LoteCancelarAberto(:intTransferenciaLoteId, :intMunicipioComarcaId,"
    " :intUsuarioId)");
// The kind is a parameter here, unlike in the LoteCriar calls, so one text serves more than one
// kind of bundle.
const QString kSqlEnviarLote = QStringLiteral(
    "select resultado, erro, MSG from sp_EnviarLoteMandado(:intTransferenciaLoteId, :intTipo,"
    " :intMunicipioComarcaId, :intUsuarioId)");
// Names no bundle: it is given the kind, the district and the user, and intQtde comes back with
// the answer.
const QString kSqlLoteRemoverAbertos = QStringLiteral(
    "select erro, MSG, intQtde from LoteRemoverAbertos(:intTipo, :intMunicipioComarcaId,"
    " :intUsuarioId)");

}  // namespace mesa_central
