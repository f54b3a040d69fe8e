/*
 * Holds the SQL of the delivery, return and protocol windows. The writ lists are put together from
 * shared pieces: kColunas opens the select, a list adds its own columns, and Base supplies the
 * joins and conditions, with the ordering that picks the deciding step, the situation wanted and
 * an optional service period. The constants are built at start-up from top to bottom, so a piece
 * must stay above the lists that use it. ReabrirListasDoOficial binds the three parameters these
 * lists share.
 */
#include "writs/FormEntregarMandadoSql.h"

#include "framework/ConsultaAdo.h"
#include "framework/Sessao.h"

namespace sqlentrega {

namespace {

// The writ with its case, former number and the step that decides its place.
// The lists that place a writ by its latest step by id select on the writ
// row's own situation, which the history's triggers keep equal to that step:
// the index on the situation finds them without reading every active writ's
// history; the step itself is still read for its date and id.
QString Base(const QString& passo, const QString& condicao, const QString& periodo) {
    // %1 orders the steps, %2 filters the writs and %3 narrows the bailiff's service. The lateral
    // join takes a single step per writ and drops a writ that has none. Service at the office is
    // tested with exists, not joined: a bailiff with two service rows there would otherwise show
    // each writ twice. kProtocolo searches this text for its outer where, so the wording of that
    // line matters.
    return QStringLiteral(
               "  from tblMandado md\n"
               "  join lateral (select hh.intMandadoHistoricoId, hh.dtaMandadoHistorico,\n"
               "                       hh.intMandadoHistoricoSituacaoId\n"
               "                  from tblMandadoHistorico hh\n"
               "                 where hh.intMandadoId = md.intMandadoId\n"
               "                   and hh.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
               "                 order by %1 limit 1) h on true\n"
               "  join tblMandadoHistoricoSituacao s\n"
               "    on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
               "  join tblProcesso p on p.intProcessoId = md.intProcessoId\n"
               "   and p.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
               "  left join tblMandadoNumeroAntigo na on na.intMandadoId = md.intMandadoId\n"
               "   and na.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
               "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
               "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
               "   and mo.intOficialJusticaId = :intOficialJusticaId\n"
               " where md.intMunicipioComarcaId = :intMunicipioComarcaId and %2\n"
               "   and exists (select from tblCartorioOficialJustica co\n"
               "                where co.intOficialJusticaId = mo.intOficialJusticaId\n"
               "                  and co.intCartorioId = :intCartorioId\n"
               "                  and co.intMunicipioComarcaId = md.intMunicipioComarcaId%3)\n")
        .arg(passo, condicao, periodo);
}

// The two orders part when steps are not dated in the order they were entered. If step 10 is dated
// day 5 and step 11 day 3, kPorId takes step 11 and kPorData step 10; for equal times kPorData
// falls back to the higher id.
const QString kPorId = QStringLiteral("hh.intMandadoHistoricoId desc");
const QString kPorData =
    QStringLiteral("hh.dtaMandadoHistorico desc, hh.intMandadoHistoricoId desc");
// Spliced inside the exists of Base, hence the leading line break and the alias co. A row without
// an end passes on that alone.
const QString kPeriodoAtual = QStringLiteral(
    "\n                  and (co.dtaTermino is null or getdate() between co.dtaInicio and "
    "co.dtaTermino)");
// Ends without a comma, so a list that adds columns starts its own text with one. A case without a
// number yields 25 zeros instead of null, and a number of 24 characters gains one zero on the
// left.
const QString kColunas = QStringLiteral(
    "select p.intProcessoId, md.intMandadoId, na.intMandadoAntigoId, md.intPrazo,\n"
    "       md.bolMandadoUrgente, h.dtaMandadoHistorico, h.intMandadoHistoricoId,\n"
    "       h.intMandadoHistoricoSituacaoId, s.strMandadoHistoricoSituacao,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n");
// Both sides are cut to the day, so a step at 00:01 and one at 23:59 count alike; the day is the
// database's, not the workstation's.
const QString kHoje = QStringLiteral("h.dtaMandadoHistorico::date = getdate()::date");

}  // namespace

// The distinct is for a bailiff with more than one current service row at the office, who would be
// offered twice.
const QString kOficiais = QStringLiteral(
    "select distinct o.intOficialJusticaId, o.strOficialJustica\n"
    "  from tblOficialJustica o\n"
    "  join tblCartorioOficialJustica co on co.intOficialJusticaId = o.intOficialJusticaId\n"
    " where co.intMunicipioComarcaId = :intMunicipioComarcaId and co.intCartorioId = :intCartorioId\n"
    "   and (co.dtaTermino is null or getdate() between co.dtaInicio and co.dtaTermino)\n"
    " order by o.strOficialJustica");

// No period is passed to Base, so any service row at the office will do, ended or not.
// intDestinatarios is what SalvarClick hands to the delivery rule; the cast is there because
// count(*) returns a bigint.
const QString kExpedidos =
    kColunas +
    QStringLiteral(
        ", mo.intMandadoOficialJusticaId,\n"
        "       (select count(*) from tblMandadoParte mp where mp.intMandadoId = md.intMandadoId\n"
        "           and mp.intMunicipioComarcaId = md.intMunicipioComarcaId)::integer as "
        "intDestinatarios\n") +
    Base(kPorId, QStringLiteral("md.intMandadoHistoricoSituacaoId = 1"), QString()) +
    QStringLiteral(" order by h.dtaMandadoHistorico, md.intMandadoId");

const QString kEntreguesHoje =
    kColunas +
    Base(kPorId, QStringLiteral("md.intMandadoHistoricoSituacaoId = 2 and ") + kHoje,
         kPeriodoAtual) +
    QStringLiteral(" order by h.dtaMandadoHistorico, md.intMandadoId");

// Uses the same order, condition and period as kEntreguesHoje, so the paper lists the writs the
// window shows. The extra joins are put in by replacing the outer where of Base with themselves
// plus that where; if its wording changed, nothing would be replaced and dm, g and o would be
// unknown to the statement. The left joins keep a writ that has no template or group.
const QString kProtocolo =
    kColunas +
    QStringLiteral(
        ", :strSetorOrigem::text as strSetorOrigem, :strOficialDestino::text as strSetorDestino,\n"
        "       dm.strTitulo, g.strGrupo, o.strOficialJustica\n") +
    Base(kPorId, QStringLiteral("md.intMandadoHistoricoSituacaoId = 2 and ") + kHoje, kPeriodoAtual)
        .replace(QStringLiteral(" where md.intMunicipioComarcaId"),
                 QStringLiteral("  join tblOficialJustica o on o.intOficialJusticaId = "
                                "mo.intOficialJusticaId\n"
                                "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = "
                                "md.intDocumentoModeloId\n"
                                "   and dm.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
                                "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = "
                                "dm.intGrupoId\n"
                                " where md.intMunicipioComarcaId")) +
    QStringLiteral(" order by h.dtaMandadoHistorico, md.intMandadoId");

// Tests the situation of the step picked by time, not the one on the writ's row, because the two
// can differ when dates are out of order. intDias counts whole days: 2 days and 20 hours give 2.
const QString kADevolver =
    kColunas +
    QStringLiteral(
        ", h.dtaMandadoHistorico as dtaEntrega,\n"
        "       extract(day from getdate() - h.dtaMandadoHistorico)::integer as intDias,\n"
        "       (select min(h1.dtaMandadoHistorico) from tblMandadoHistorico h1\n"
        "         where h1.intMandadoId = md.intMandadoId\n"
        "           and h1.intMunicipioComarcaId = md.intMunicipioComarcaId) as dtaMandadoExpedido,\n"
        "       md.bolMandadoPrisao\n") +
    Base(kPorData, QStringLiteral("h.intMandadoHistoricoSituacaoId = 2"), QString()) +
    QStringLiteral(" order by h.dtaMandadoHistorico desc, md.intMandadoId desc");

// The range 3 to 99 is the one kResultados offers, so a return recorded with any of those outcomes
// is found here.
const QString kDevolvidosHoje =
    kColunas +
    QStringLiteral(
        ", (select min(h1.dtaMandadoHistorico) from tblMandadoHistorico h1\n"
        "    where h1.intMandadoId = md.intMandadoId\n"
        "      and h1.intMunicipioComarcaId = md.intMunicipioComarcaId) as dtaMandadoExpedido\n") +
    Base(kPorData, QStringLiteral("h.intMandadoHistoricoSituacaoId between 3 and 99 and ") + kHoje,
         QString()) +
    QStringLiteral(" order by h.dtaMandadoHistorico, md.intMandadoId");

const QString kResultados = QStringLiteral(
    "select intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao\n"
    "  from tblMandadoHistoricoSituacao\n"
    " where intMandadoHistoricoSituacaoId > 2 and intMandadoHistoricoSituacaoId < 100\n"
    "   and bolMostraSituacao = 'S'\n"
    " order by strMandadoHistoricoSituacao");

// The name is the first one present: the free recipient's, the party's, then the witness's. A
// bolIntimado that is neither 'S' nor 'N' leaves strSituacao null. The order goes by position 3,
// strNome, so a column put before it would change the sorting.
const QString kDestinatarios = QStringLiteral(
    "select mp.intMandadoParteId, mp.bolIntimado,\n"
    "       coalesce(mp.strOutraParte, pa.strParte, t.strTestemunha) as strNome,\n"
    "       case when mp.strOutraParte is not null then tp.strTipoOutraParte\n"
    "            when mp.intProcessoParteId is not null then 'Parte' else 'Testemunha' end as strGrupo,\n"
    "       case mp.bolIntimado when 'S' then 'INTIMADO' when 'N' then 'NÃO INTIMADO' end as strSituacao\n"
    "  from tblMandadoParte mp\n"
    "  left join tblTipoOutraParte tp on tp.intTipoOutraParteId = mp.intTipoOutraParteId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = mp.intProcessoParteId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblProcessoTestemunha pt on pt.intProcessoTestemunhaId = mp.intProcessoTestemunhaId\n"
    "  left join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId\n"
    " where mp.intMandadoId = :intMandadoId and mp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by 3, mp.intMandadoParteId");

// An aggregate without grouping returns one row in any case: null for a user who is no bailiff,
// the lowest id for one with several.
const QString kOficialDoUsuario = QStringLiteral(
    "select min(intOficialJusticaId) as intOficialJusticaId from tblOficialJustica\n"
    " where intUsuarioId = :intUsuarioId");

const QString kEntregar = QStringLiteral(
    "select * from sp_EntregarMandado(:intMandadoId, :intOficialJusticaId, :intUsuarioId)");
const QString kCancelarEntrega = QStringLiteral(
    "select * from sp_CancelarEntregaMandado(:intMandadoHistoricoId, :intUsuarioId)");
const QString kDevolver = QStringLiteral(
    "select * from sp_DevolverMandado(:intMandadoId, :intOficialJusticaId,"
    " :intMandadoHistoricoSituacaoId, :strMandadoHistorico, :intPartes::integer[], :intUsuarioId)");
const QString kCancelarDevolucao = QStringLiteral(
    "select * from sp_CancelarDevolucaoMandado(:intMandadoHistoricoId, :intUsuarioId)");

// A list is closed before its parameters change, because an open one would still show the former
// bailiff's rows. Its statement must name all three parameters, as the lists built on Base do.
void ReabrirListasDoOficial(std::initializer_list<TADOQuery*> listas, int oficial) {
    const TSessao& sessao = Sessao();
    for (TADOQuery* lista : listas) {
        lista->Close();
        lista->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        lista->ParamByName("intCartorioId") = sessao.CartorioId;
        lista->ParamByName("intOficialJusticaId") = oficial;
        lista->Open();
    }
}

}  // namespace sqlentrega
