/*
 * Holds the SQL that follows a returned writ from its bundle to its recorded outcome: the
 * district's bundles, the writs of one bundle, the recipients of one writ, and the call that
 * stores the result. The bundle and writ keys read by one statement are the parameters of the
 * next. In the recipients' list "order by 8" means the eighth selected column, strParte, so a
 * column put in before it would change the sorting.
 */
#include "writs/ReceberMandadoSql.h"

namespace sqlrecebimento {

// clang-format off
const QString kLotesDevolvidos = QStringLiteral(
    "select l.intTransferenciaLoteId, l.intMunicipioComarcaId, l.dtaEnvio, o.strOficialJustica\n"
    "  from tblTransferenciaLote l\n"
    "  left join tblOficialJustica o on o.intOficialJusticaId = l.intOficialJusticaId\n"
    " where l.intMunicipioComarcaId = :intMunicipioComarcaId and l.intTipoEnvioMandadoId = 3\n"
    "   and l.dtaEnvio is not null and l.dtaRecebimento is null\n"
    " order by l.intTransferenciaLoteId");

// The writ and its case are inner joins, so a bundle row without either is not listed; the
// bailiff, old number, model and group are left joins and merely come back null. The bailiff shown
// is the bundle's, not one looked up from the writ. A row stays listed only while it is marked 'N'
// in bolRecebido and the writ itself stands at situation 106, so a change to either takes it off
// the list.
const QString kMandadosDevolvidos = QStringLiteral(
    "select d.intTransferenciaLoteId, m.intMunicipioComarcaId, m.intMandadoId, na.intMandadoAntigoId,\n"
    "       m.intProcessoId, m.bolMandadoUrgente, m.dtaCumprimento, m.dtaCriacao, o.strOficialJustica,\n"
    "       dm.strTitulo, g.strGrupo, l.dtaEnvio, m.intPrazo, p.strNumeroUnico, m.bolMandadoPrisao,\n"
    "       d.bolRecebido\n"
    "  from tblTransferenciaDocumento d\n"
    "  join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId\n"
    "  join tblMandado m on m.intMandadoId = d.intNumeroDocumentoId\n"
    "       and m.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblProcesso p on p.intProcessoId = m.intProcessoId\n"
    "       and p.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblOficialJustica o on o.intOficialJusticaId = l.intOficialJusticaId\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = m.intMandadoId\n"
    "       and na.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId\n"
    "       and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n"
    " where l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.intTransferenciaLoteId = :intTransferenciaLoteId and l.intTipoLote = 3\n"
    "   and d.bolRecebido = 'N' and m.intMandadoHistoricoSituacaoId = 106\n"
    " order by m.intMandadoId");

// A recipient is another addressee when the writ names one, else a witness
// when no case party is linked, else the case party.
const QString kDestinatarios = QStringLiteral(
    "select mp.intMandadoParteId, mp.intMandadoId, mp.intProcessoParteId, pp.intProcessoId,\n"
    "       pp.intParteId, mp.bolIntimado,\n"
    "       case mp.bolIntimado when 'S' then 'INTIMADO' when 'N' then 'NÃO INTIMADO' else '' end\n"
    "           as strMandadoParteSituacao,\n"
    "       case when mp.strOutraParte is not null then mp.strOutraParte\n"
    "            when coalesce(mp.intProcessoParteId, 0) = 0 then t.strTestemunha\n"
    "            else pa.strParte end as strParte,\n"
    "       case when mp.strOutraParte is not null then tp.strTipoOutraParte\n"
    "            when coalesce(mp.intProcessoParteId, 0) = 0 then 'Testemunha'\n"
    "            else 'Parte' end as strTipo\n"
    "  from tblMandadoParte mp\n"
    "  left join tblTipoOutraParte tp on tp.intTipoOutraParteId = mp.intTipoOutraParteId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = mp.intProcessoParteId\n"
    "       and pp.intMunicipioComarcaId = mp.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblProcessoTestemunha pt on pt.intProcessoTestemunhaId = mp.intProcessoTestemunhaId\n"
    "  left join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId\n"
    " where mp.intMunicipioComarcaId = :intMunicipioComarcaId and mp.intMandadoId = :intMandadoId\n"
    " order by 8, mp.intMandadoParteId");

// The arguments are matched by position, so their order must follow the function's own. In
// ":intPartes::integer[]" the parameter is :intPartes, and the double colon is a PostgreSQL cast
// that turns its value into an array of integers, which lets one call carry several recipients.
const QString kReceber = QStringLiteral(
    "select * from sp_ReceberResultadoMandado(:intMunicipioComarcaId, :intTransferenciaLoteId,\n"
    "    :intMandadoId, :intMandadoHistoricoSituacaoId, :intTipoJustificativaMandadoId,\n"
    "    :strMandadoHistorico, :intPartes::integer[], :intUsuarioId)");
// clang-format on

}  // namespace sqlrecebimento
