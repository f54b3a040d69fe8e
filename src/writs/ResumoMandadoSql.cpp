/*
 * Holds the SQL text for a writ's summary, its lookup lists and the writs of a case. The including
 * code binds the named parameters; the district goes into the joins as well as the filter where a
 * table is kept per district. Left joins keep a row whose optional data is absent, and a lateral
 * select with limit 1 takes one latest row without multiplying the writ. kMandado joins
 * tblProcesso strictly, so a writ without its case in the same district gives no row.
 * kDestinatarios sorts by position 9, the coalesced name: a column inserted before it would change
 * the order.
 */
#include "writs/ResumoMandadoSql.h"

namespace sqlresumo {

// clang-format off
const QString kMandado = QStringLiteral(
    "select m.intMandadoId, na.intMandadoAntigoId, m.bolMandadoUrgente, m.intPrazo, m.dtaCumprimento,\n"
    "       m.dtaCriacao, m.intProcessoId, m.intMandadoHistoricoSituacaoId,\n"
    "       m.intTipoJustificativaMandadoId, m.bolMandadoPrisao, h.strMandadoHistorico,\n"
    "       o.strOficialJustica, dm.strTitulo, g.strGrupo, z.strZonaGeografica, st.strSetor,\n"
    "       s.strMandadoHistoricoSituacao, p.strNumeroUnico\n"
    "  from tblMandado m\n"
    "  join tblProcesso p on p.intProcessoId = m.intProcessoId\n"
    "       and p.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join lateral (select x.strMandadoHistorico from tblMandadoHistorico x\n"
    "                      where x.intMandadoId = m.intMandadoId\n"
    "                        and x.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "                      order by x.dtaMandadoHistorico desc, x.intMandadoHistoricoId desc\n"
    "                      limit 1) h on true\n"
    "  left join tblMandadoHistoricoSituacao s\n"
    "       on s.intMandadoHistoricoSituacaoId = m.intMandadoHistoricoSituacaoId\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = m.intMandadoId\n"
    "       and na.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblZonaGeografica z on z.intZonaGeograficaId = m.intZonaGeograficaId\n"
    "       and z.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId\n"
    "       and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n"
    "  left join tblSetor st on st.intSetorId = m.intSetorId\n"
    "  left join lateral (select oj.strOficialJustica from tblMandadoOficialJustica mo\n"
    "                       join tblOficialJustica oj on oj.intOficialJusticaId = mo.intOficialJusticaId\n"
    "                      where mo.intMandadoId = m.intMandadoId\n"
    "                        and mo.intMunicipioComarcaId = m.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    "                      order by mo.dtaDistribuicao desc, mo.intMandadoOficialJusticaId desc\n"
    "                      limit 1) o on true\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId and m.intMandadoId = :intMandadoId");

// The id breaks ties between steps of the same date, so the order is stable. Date and id can
// disagree: if step 7 is dated 10 March and step 8 is dated 5 March, this list gives 8 and then 7.
// kMandado likewise goes by date and takes the text of 7 as the latest, whereas
// kMandadosDoProcesso goes by id and takes 8. The strict join leaves out a step whose situation
// code has no row in tblMandadoHistoricoSituacao.
const QString kHistorico = QStringLiteral(
    "select h.dtaMandadoHistorico as dtamandadohistorico,\n"
    "       s.strMandadoHistoricoSituacao as strmandadohistoricosituacao\n"
    "  from tblMandadoHistorico h\n"
    "  join tblMandadoHistoricoSituacao s\n"
    "       on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
    " where h.intMunicipioComarcaId = :intMunicipioComarcaId and h.intMandadoId = :intMandadoId\n"
    " order by h.dtaMandadoHistorico, h.intMandadoHistoricoId");

// Preso is the custody flag of the case party the recipient is; a witness
// or another addressee is never in custody here.
const QString kDestinatarios = QStringLiteral(
    "select mp.intMandadoParteId, mp.intMandadoId, mp.intProcessoParteId, mp.bolIntimado,\n"
    "       pp.intProcessoId, pp.intParteId, mp.strOutraParte, mp.intTipoOutraParteId,\n"
    "       coalesce(mp.strOutraParte, pa.strParte, t.strTestemunha) as strParteTestemunha,\n"
    "       mp.intProcessoTestemunhaId,\n"
    "       coalesce(pp.bolPreso, 'N') as bolPreso,\n"
    "       case when mp.strOutraParte is not null then tp.strTipoOutraParte\n"
    "            when mp.intProcessoParteId is not null then 'Parte' else 'Testemunha' end as strTipo\n"
    "  from tblMandadoParte mp\n"
    "  left join tblTipoOutraParte tp on tp.intTipoOutraParteId = mp.intTipoOutraParteId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = mp.intProcessoParteId\n"
    "       and pp.intMunicipioComarcaId = mp.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblProcessoTestemunha pt on pt.intProcessoTestemunhaId = mp.intProcessoTestemunhaId\n"
    "  left join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId\n"
    " where mp.intMunicipioComarcaId = :intMunicipioComarcaId and mp.intMandadoId = :intMandadoId\n"
    " order by 9, mp.intMandadoParteId");

// Types 1 to 3 have their own text; any other value, null included, falls to the else branch.
// Sender and addressee are each chosen by whether the sector id is filled, not by whether a name
// was found: with an origin sector and no destination sector, the sector is shown as sender and
// the bailiff as addressee. The bundle is matched through "in" rather than a join, so a writ
// entered twice in one bundle still gives a single row.
const QString kLotes = QStringLiteral(
    "select l.intTransferenciaLoteId,\n"
    "       case l.intTipoLote when 1 then 'Secretaria para a Central'\n"
    "                          when 2 then 'Central para o Oficial de Justiça'\n"
    "                          when 3 then 'Oficial de Justiça para a Central'\n"
    "                          else 'Central para a Secretaria' end as strTipoEnvioMandado,\n"
    "       case when l.intSetorOrigemId is not null then so.strSetor else o.strOficialJustica end\n"
    "           as strRemetente,\n"
    "       l.dtaEnvio,\n"
    "       case when l.intSetorDestinoId is not null then sd.strSetor else o.strOficialJustica end\n"
    "           as strDestinatario,\n"
    "       l.dtaRecebimento\n"
    "  from tblTransferenciaLote l\n"
    "  left join tblSetor so on so.intSetorId = l.intSetorOrigemId\n"
    "  left join tblSetor sd on sd.intSetorId = l.intSetorDestinoId\n"
    "  left join tblOficialJustica o on o.intOficialJusticaId = l.intOficialJusticaId\n"
    " where l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and l.intTransferenciaLoteId in (select d.intTransferenciaLoteId from tblTransferenciaDocumento d\n"
    "                                     where d.intNumeroDocumentoId = :intMandadoId\n"
    "                                       and d.intMunicipioComarcaId = :intMunicipioComarcaId)\n"
    " order by l.intTransferenciaLoteId");

// Takes no parameters, so the list is the same for every district and writ. All three flags must
// match, and a null flag drops the outcome. bolTemJustificativa travels with each row, so whether
// the chosen outcome has a justification is known without a second query.
const QString kSituacoes = QStringLiteral(
    "select intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao, bolTemJustificativa\n"
    "  from tblMandadoHistoricoSituacao\n"
    " where bolMostraSituacao = 'S' and bolAtivo = 'S' and bolSecretariaOuCentral = 'C'\n"
    " order by strMandadoHistoricoSituacao");

// Also without parameters, and not narrowed by outcome: the same active justifications are offered
// whichever outcome is chosen. A writ can still carry one that has since been made inactive,
// because kMandado returns the stored id without checking bolAtivo; that id then has no entry in
// this list.
const QString kJustificativas = QStringLiteral(
    "select intTipoJustificativaMandadoId, strTipoJustificativaMandado\n"
    "  from tblTipoJustificativaMandado where bolAtivo = 'S'\n"
    " order by strTipoJustificativaMandado");

// Executing this select runs the procedure, so it is not a harmless read to repeat. The arguments
// are positional: their order here must follow the procedure's signature, whatever the
// placeholders are called. In ":intPartes::integer[]" the first colon marks the placeholder and
// the double colon is the PostgreSQL cast; a value bound as text therefore has to be an array
// literal, such as {12,15} for two recipients or {} for none.
const QString kAlterarRecebimento = QStringLiteral(
    "select * from sp_AlterarRecebimentoMandado(:intMunicipioComarcaId, :intMandadoId,\n"
    "    :intSituacaoAberturaId, :intMandadoHistoricoSituacaoId, :intTipoJustificativaMandadoId,\n"
    "    :strMandadoHistorico, :intPartes::integer[], :intUsuarioId)");

// The situation shown is that of the step with the highest id, not the code stored on the writ,
// which is what kMandado reads. The document text is likewise the one with the highest
// intProcessoDocumentoId. Both lateral selects are left joined, so a writ with no step or no
// document yet stays in the list with nulls in those columns. intMovimentoId comes out under the
// name intMovimentacaoId, which readers of the result must use.
const QString kMandadosDoProcesso = QStringLiteral(
    "select m.intMandadoId, na.intMandadoAntigoId, m.intMunicipioComarcaId, m.intProcessoId,\n"
    "       m.intMovimentoId as intMovimentacaoId, m.intDocumentoModeloId, m.bolMandadoUrgente,\n"
    "       m.bolMandadoEspecial, m.intPrazo, m.strJustificativaUrgencia, m.intZonaGeograficaId,\n"
    "       m.bolMultiploOficial, m.strObservacao, d.txtDocumento, dm.strTitulo, g.strGrupo,\n"
    "       sg.strSubGrupo, z.strZonaGeografica, h.dtaMandadoHistorico,\n"
    "       h.intMandadoHistoricoSituacaoId, s.strMandadoHistoricoSituacao\n"
    "  from tblMandado m\n"
    "  left join lateral (select x.dtaMandadoHistorico, x.intMandadoHistoricoSituacaoId\n"
    "                       from tblMandadoHistorico x\n"
    "                      where x.intMandadoId = m.intMandadoId\n"
    "                        and x.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "                      order by x.intMandadoHistoricoId desc limit 1) h on true\n"
    "  left join tblMandadoHistoricoSituacao s\n"
    "       on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = m.intMandadoId\n"
    "       and na.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join lateral (select pd.txtDocumento from tblProcessoDocumento pd\n"
    "                      where pd.intMandadoId = m.intMandadoId\n"
    "                        and pd.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "                      order by pd.intProcessoDocumentoId desc limit 1) d on true\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId\n"
    "       and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n"
    "  left join tblDocumentoSubGrupo sg on sg.intDocumentoSubGrupoId = dm.intSubGrupoId\n"
    "  left join tblZonaGeografica z on z.intZonaGeograficaId = m.intZonaGeograficaId\n"
    "       and z.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId and m.intProcessoId = :intProcessoId\n"
    " order by m.intMandadoId desc");

// Several bailiffs appear together only when their dtaDistribuicao is exactly the same: with two
// rows at 10:00:00 and one at 09:59:59, the first two are returned. bolAtivo is not tested here,
// whereas kMandado picks one bailiff among the active rows, so the two can name different people.
// A writ never distributed has a null maximum, which equals nothing, and gives no rows.
const QString kOficiaisDoMandado = QStringLiteral(
    "select mo.intMandadoId, mo.intMandadoOficialJusticaId, mo.bolPago, o.strOficialJustica\n"
    "  from tblMandadoOficialJustica mo\n"
    "  join tblOficialJustica o on o.intOficialJusticaId = mo.intOficialJusticaId\n"
    " where mo.intMunicipioComarcaId = :intMunicipioComarcaId and mo.intMandadoId = :intMandadoId\n"
    "   and mo.dtaDistribuicao = (select max(x.dtaDistribuicao) from tblMandadoOficialJustica x\n"
    "                              where x.intMandadoId = mo.intMandadoId\n"
    "                                and x.intMunicipioComarcaId = mo.intMunicipioComarcaId)\n"
    " order by o.strOficialJustica");

// Orders by id alone, so the sequence is that of the ids even where the dates say otherwise, and
// its first row is the step kMandadosDoProcesso shows as the latest, provided its situation code
// exists. Unlike kHistorico it also returns the ids of the step and its situation, which lets a
// caller identify the row.
const QString kHistoricoDoMandado = QStringLiteral(
    "select h.dtaMandadoHistorico, s.strMandadoHistoricoSituacao, h.intMandadoId,\n"
    "       h.intMandadoHistoricoId, h.intMandadoHistoricoSituacaoId\n"
    "  from tblMandadoHistorico h\n"
    "  join tblMandadoHistoricoSituacao s\n"
    "       on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
    " where h.intMunicipioComarcaId = :intMunicipioComarcaId and h.intMandadoId = :intMandadoId\n"
    " order by h.intMandadoHistoricoId desc");
// clang-format on

}  // namespace sqlresumo
