/*
 * Builds the SQL text for one bailiff's writ lists, for searches in them and for the bundle steps,
 * and runs none of it. Three lists are glued together from the same column and join fragments, so
 * a writ shows the same details in each. A writ is listed as to be received while it stands at
 * 104, as to be sent once it stands at 105, and as pending while it sits in an unsent bundle of
 * kind 3. The steps are calls to database functions that take the bundle, the writ, the district
 * and the user as named parameters.
 */
#include "writs/FormERMandadoOficialJusticaSql.h"

namespace sqlmesaoficial {

namespace {

// The writ with what every list shows of it: its former number, case,
// bailiff, zone, template and group, and the days to its case's next hearing.
const QString kColunasMandado = QStringLiteral(
    "       md.intMandadoId, na.intMandadoAntigoId, md.intMunicipioComarcaId, md.intProcessoId,\n"
    "       md.bolMandadoUrgente, o.intOficialJusticaId, o.strOficialJustica, dm.strTitulo,\n"
    "       dg.strGrupo, md.intPrazo, zg.strZonaGeografica,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       p.strNumeroUnico as strNumeroUnicoLimpo,\n"
    "       (getdate()::date - md.dtaCriacao::date) as intDiasCriacao,\n"
    "       (select min(a.dtaDesignada::date - getdate()::date) from tblAudiencia a\n"
    "         where a.intProcessoId = md.intProcessoId\n"
    "           and a.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "           and a.dtaDesignada >= getdate() and a.dtaRealizada is null) as IntDiasParaAudiencia\n");

// The first two joins are inner, so they also filter: a writ without an active assignment to
// :intOficialJusticaId drops out of the list. The others are left joins, so a writ with no former
// number, case, zone or template still shows, with those columns null. The fragment refers to md,
// so the text before it must already have brought in tblMandado under that alias.
const QString kJuncoesMandado = QStringLiteral(
    "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    "   and mo.intOficialJusticaId = :intOficialJusticaId\n"
    "  join tblOficialJustica o on o.intOficialJusticaId = mo.intOficialJusticaId\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = md.intMandadoId\n"
    "   and na.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblProcesso p on p.intProcessoId = md.intProcessoId\n"
    "   and p.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblZonaGeografica zg on zg.intZonaGeograficaId = md.intZonaGeograficaId\n"
    "   and zg.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = md.intDocumentoModeloId\n"
    "   and dm.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo dg on dg.intDocumentoGrupoId = dm.intGrupoId\n");

// A writ the central sent this bailiff and he has not received: in a sent
// bundle of kind 2, its row not received, the writ at 104.
const QString kAReceberOnde = QStringLiteral(
    " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and md.intMandadoHistoricoSituacaoId = 104\n"
    "   and l.intTipoEnvioMandadoId = 2 and l.dtaEnvio is not null\n"
    "   and d.bolRecebido = 'N'\n");

// The pieces fit only in this order: the opening columns end in a comma, kColunasMandado ends
// without one, and l, d and md are named before the joins and the where that use them. The
// condition lands after a where clause, so it must be empty or begin with "and".
QString MandadosAReceber(const QString& condicao) {
    return QStringLiteral(
               "select d.intTransferenciaLoteId, l.dtaEnvio, d.bolRecebido,\n"
               "       (getdate()::date - l.dtaEnvio::date) as intDiasSetor,\n") +
           kColunasMandado +
           QStringLiteral(
               "  from tblTransferenciaDocumento d\n"
               "  join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId\n"
               "  join tblMandado md on md.intMandadoId = d.intNumeroDocumentoId\n"
               "   and md.intMunicipioComarcaId = d.intMunicipioComarcaId\n") +
           kJuncoesMandado + kAReceberOnde + condicao +
           QStringLiteral(" order by d.intTransferenciaLoteId, md.intMandadoId");
}

// Received from the central and not in a return bundle yet: at 105, its
// kind-2 row received.
QString AEnviar(const QString& condicao) {
    // The lateral join picks the writ's newest history row by highest id, and being an inner join
    // it leaves out a writ with no history. The "not exists" looks for a kind-3 row without asking
    // whether its bundle is open or sent, so a writ leaves this list as soon as it is put in a
    // return bundle. intDiasSetor counts whole days from the bundle's receipt: received on the
    // 10th and read on the 13th gives 3.
    return QStringLiteral(
               "select (getdate()::date - l.dtaRecebimento::date) as intDiasSetor,\n"
               "       h.dtaMandadoHistorico,\n") +
           kColunasMandado +
           QStringLiteral(
               "  from tblMandado md\n"
               "  join tblTransferenciaDocumento d on d.intNumeroDocumentoId = md.intMandadoId\n"
               "   and d.intMunicipioComarcaId = md.intMunicipioComarcaId and d.intTipoLote = 2\n"
               "   and d.bolRecebido = 'S'\n"
               "  join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId\n"
               "  join lateral (select hh.dtaMandadoHistorico from tblMandadoHistorico hh\n"
               "                 where hh.intMandadoId = md.intMandadoId\n"
               "                   and hh.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
               "                 order by hh.intMandadoHistoricoId desc limit 1) h on true\n") +
           kJuncoesMandado +
           QStringLiteral(
               " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and md.intMandadoHistoricoSituacaoId = 105\n"
               "   and not exists (select from tblTransferenciaDocumento v\n"
               "                    where v.intNumeroDocumentoId = md.intMandadoId and v.intTipoLote = 3)\n") +
           condicao + QStringLiteral(" order by h.dtaMandadoHistorico, md.intMandadoId");
}

// In an open return bundle of this bailiff, whoever builds it.
QString Pendentes(const QString& condicao) {
    // A null dtaEnvio is what marks the bundle as open, so that column is null in each row here.
    // The bailiff is checked twice, on the bundle itself and through the writ's active assignment,
    // and both must match.
    return QStringLiteral(
               "select l.intTransferenciaLoteId, l.dtaEnvio, l.intUsuarioOrigemId,\n"
               "       u.strUsuario as strUsuarioOrigem, u.strUsuario,\n"
               "       'CENTRAL DE MANDADOS' as strSetorDestino,\n") +
           kColunasMandado +
           QStringLiteral(
               "  from tblTransferenciaLote l\n"
               "  join tblTransferenciaDocumento d on d.intTransferenciaLoteId = l.intTransferenciaLoteId\n"
               "  join tblMandado md on md.intMandadoId = d.intNumeroDocumentoId\n"
               "   and md.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
               "  left join tblUsuario u on u.intUsuarioId = l.intUsuarioOrigemId\n") +
           kJuncoesMandado +
           QStringLiteral(
               " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
               "   and l.intTipoEnvioMandadoId = 3 and l.dtaEnvio is null\n"
               "   and l.intOficialJusticaId = :intOficialJusticaId\n") +
           condicao + QStringLiteral(" order by l.intTransferenciaLoteId, md.intMandadoId");
}

}  // namespace

// Should a user be linked to several bailiffs, the order makes the lowest id win each time. No row
// comes back for a user who is no bailiff.
const QString kOficialDoUsuario = QStringLiteral(
    "select o.intOficialJusticaId, o.strOficialJustica from tblOficialJustica o\n"
    " where o.intUsuarioId = :intUsuarioId order by o.intOficialJusticaId limit 1");

// The "exists" repeats the tests of kAReceberOnde and the assignment join, so change them
// together; otherwise a bundle could be listed with no writs under it, or be hidden while some
// wait. One waiting writ is enough: a bundle of five with four received stays listed.
const QString kLotesAReceber = QStringLiteral(
    "select l.intTransferenciaLoteId, l.intSetorOrigemId, s.strSetor, l.dtaEnvio\n"
    "  from tblTransferenciaLote l\n"
    "  left join tblSetor s on s.intSetorId = l.intSetorOrigemId\n"
    " where l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and l.intTipoEnvioMandadoId = 2 and l.dtaEnvio is not null\n"
    "   and exists (select from tblTransferenciaDocumento d\n"
    "                join tblMandado md on md.intMandadoId = d.intNumeroDocumentoId\n"
    "                 and md.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "                 and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    "               where d.intTransferenciaLoteId = l.intTransferenciaLoteId\n"
    "                 and d.bolRecebido = 'N' and md.intMandadoHistoricoSituacaoId = 104\n"
    "                 and mo.intOficialJusticaId = :intOficialJusticaId)\n"
    " order by l.intTransferenciaLoteId");

// Built at start-up by joining the fragments above, so these constants must stay below them in
// this same file.
const QString kMandadosAReceber =
    MandadosAReceber(QStringLiteral("   and d.intTransferenciaLoteId = :intTransferenciaLoteId\n"));
const QString kAEnviar = AEnviar({});
const QString kPendentes = Pendentes({});

// Searches across all of the bailiff's sent bundles, since no bundle number is asked for here. The
// condition becomes part of the SQL text, so a typed value belongs in a bound parameter such as
// :valor.
QString MandadosAReceberPesquisa(const QString& condicao) {
    return MandadosAReceber(condicao);
}
QString AEnviarPesquisa(const QString& condicao) {
    return AEnviar(condicao);
}
QString PendentesPesquisa(const QString& condicao) {
    return Pendentes(condicao);
}

// The clauses use the aliases p, md and na, which kJuncoesMandado and the three lists supply, so
// one clause fits any of them.
QString CondicaoPesquisa(int tipo) {
    switch (tipo) {
        // Leading zeros are dropped on both sides too: "0000123-45.2020" and "12345.2020" both
        // become "123452020". A writ whose case has no number never matches.
        case 1:
            // Typed with or without its punctuation.
            return QStringLiteral(
                "   and ltrim(regexp_replace(p.strNumeroUnico, '[^0-9]', '', 'g'), '0')"
                " = ltrim(regexp_replace(:valor, '[^0-9]', '', 'g'), '0')\n");
        // The id is compared as text, so typing letters finds nothing instead of raising a
        // conversion error; "0123" does not find case 123.
        case 2:
            return QStringLiteral("   and md.intProcessoId::text = :valor\n");
        // Any other type searches by writ number, current or former. The parentheses matter: "and"
        // binds tighter than "or", so without them a former number would match regardless of the
        // list's other conditions.
        default:
            return QStringLiteral(
                "   and (md.intMandadoId::text = :valor or na.intMandadoAntigoId::text = :valor)\n");
    }
}

// 105 is the situation AEnviar looks for, so the two must stay equal for received writs to turn up
// among those to send.
const QString kReceberLote = QStringLiteral(
    "select * from sp_ReceberLoteMandado(:intTransferenciaLoteId, 105, :intMunicipioComarcaId,"
    " :intUsuarioId)");
const QString kReceberMandado = QStringLiteral(
    "select * from sp_ReceberMandado(:intTransferenciaLoteId, 105, :intMandadoId,"
    " :intMunicipioComarcaId, :intUsuarioId)");
// Kind 3 is the one Pendentes lists. The nulls carry a type so that PostgreSQL can match the
// function's arguments. A writ is passed at creation, while kIncluir and kRetirar need the number
// of an existing bundle.
const QString kCriarLote = QStringLiteral(
    "select * from LoteCriar(:intMunicipioComarcaId, 3, null::integer, null::integer, :intMandadoId,"
    " :intUsuarioId)");
const QString kIncluir = QStringLiteral(
    "select * from LoteIncluir(:intTransferenciaLoteId, :intMandadoId, :intMunicipioComarcaId,"
    " :intUsuarioId)");
const QString kRetirar = QStringLiteral(
    "select * from LoteRetirar(:intTransferenciaLoteId, :intMandadoId, :intMunicipioComarcaId,"
    " :intUsuarioId)");
const QString kCancelarAberto = QStringLiteral(
    "select * from LoteCancelarAberto(:intTransferenciaLoteId, :intMunicipioComarcaId,"
    " :intUsuarioId)");
const QString kEnviar = QStringLiteral(
    "select * from sp_EnviarLoteMandado(:intTransferenciaLoteId, 3, :intMunicipioComarcaId,"
    " :intUsuarioId)");
// Takes no bundle number, unlike kCancelarAberto: only the kind, the district and the user limit
// what it is asked to act on.
const QString kRemoverAbertos =
    QStringLiteral("select * from LoteRemoverAbertos(3, :intMunicipioComarcaId, :intUsuarioId)");

}  // namespace sqlmesaoficial
