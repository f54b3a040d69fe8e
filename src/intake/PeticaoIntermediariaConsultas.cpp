#include "intake/PeticaoIntermediariaConsultas.h"

#include "intake/PeticaoIntermediariaRegras.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace peticao_intermediaria {

namespace sql {

// clang-format off
// The case's petitions, newest first, with their filer, slip and type.
const QString kSqlPrincipal = QStringLiteral(
    "select pi.intProcessoId as intProcessoID, p.intSetorId as intsetorid,\n"
    "       pi.intPeticaoIntermediariaId, pi.intMunicipioComarcaId, pi.dtaPeticaIntermediaria,\n"
    "       pi.bolPlantao, pi.dtaPlantao, pi.intProcessoParteId, pi.intQuantidadeDocumentos,\n"
    "       pi.strObservacao, pi.intTipoPeticaoId, pi.intBoletoId, pi.bolCartorio, pi.intMovimentoId,\n"
    "       pi.monValorDJO as valorDJO, pi.dtaDJO, pi.bolSemCustas, na.intPeticaoIntermediariaAntigoId,\n"
    "       coalesce(pi.strParteNaoVinculada, '') as strParteNaoVinculada,\n"
    "       case when coalesce(btrim(pi.strParteNaoVinculada), '') <> '' then pi.strParteNaoVinculada\n"
    "            else pa.strParte end as strParte,\n"
    "       left(b.intNumeroBoleto::text, 20) as intNumeroBoleto, b.bolInternet, b.monValorBoleto,\n"
    "       b.dtaPagamento, tp.strTipoPeticao, tp.bolDistribuidor, tp.bolSecretario, tp.bolGeraCustas\n"
    "  from tblPeticaoIntermediaria pi\n"
    "  join tblProcesso p on p.intProcessoId = pi.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    "  left join tblPeticaoIntermediariaNumeroAntigo na\n"
    "       on na.intPeticaoIntermediariaId = pi.intPeticaoIntermediariaId\n"
    "      and na.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = pi.intProcessoParteId\n"
    "       and pp.intProcessoId = pi.intProcessoId and pp.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblBoleto b on b.intBoletoId = pi.intBoletoId\n"
    "       and b.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    " where pi.intMunicipioComarcaId = :intMunicipioComarcaId and pi.intProcessoId = :intProcessoId\n"
    " order by pi.dtaPeticaIntermediaria desc, pi.intPeticaoIntermediariaId desc");

// The case's parties that were not excluded.
const QString kSqlParte = QStringLiteral(
    "select pp.intProcessoParteId, pa.strParte, tpp.strTipoParticipacao\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParticipacao tpp on tpp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intMunicipioComarcaId = :intMunicipioComarcaId and pp.intProcessoId = :intProcessoId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by pa.strParte");

// The petition types, as the reference cache keeps them; one fixed filter
// replaces the marker.
const QString kSqlTipoPeticao = QStringLiteral(
    "select intTipoPeticaoId, strTipoPeticao, bolTemPrazo, bolGeraCustas as GeraCustas,\n"
    "       bolDistribuidor, bolSecretario\n"
    "  from tblTipoPeticao where bolCancelado = 'N' --FILTRO\n"
    " order by strTipoPeticao");

// The items of a slip's costs in the district.
const QString kSqlCustas = QStringLiteral(
    "select tc.strTipoCustas, cd.monCustasDiscriminacao\n"
    "  from tblCustas c\n"
    "  join tblCustasDiscriminacao cd on cd.intCustasId = c.intCustasId\n"
    "   and cd.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  join tblTipoCustas tc on tc.intTipoCustasId = cd.intTipoCustasId\n"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId and c.intBoletoId = :intBoletoId\n"
    " order by tc.strTipoCustas");

const QString kSqlBoletoDoNumero = QStringLiteral(
    "select intBoletoId from tblBoleto\n"
    " where intNumeroBoleto = :intNumeroBoleto and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intBoletoId limit 1");

// Whether the case's latest status is the write-off (7).
const QString kSqlBaixado = QStringLiteral(
    "select 1 from tblProcessoStatusHistorico h\n"
    " where h.intProcessoId = :intProcessoId and h.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and h.intProcessoStatusId = 7\n"
    "   and h.dtaProcessoStatusHistorico = (select max(u.dtaProcessoStatusHistorico)\n"
    "                                         from tblProcessoStatusHistorico u\n"
    "                                        where u.intProcessoId = h.intProcessoId\n"
    "                                          and u.intMunicipioComarcaId = h.intMunicipioComarcaId)");

// The server's now and whether it lies in the district's office hours
// (Monday to Friday, 8:00 to 17:59, no holiday; a holiday ending at
// midnight covers its whole day).
const QString kSqlAgora = QStringLiteral(
    "select getdate() as datasistema, extract(dow from getdate())::integer + 1 as diasemana,\n"
    "       extract(hour from getdate())::integer as hora,\n"
    "       (select count(f.intFeriadoId) from tblFeriado f\n"
    "         where f.intMunicipioComarcaId = :intMunicipioComarcaId and f.dtaInicio <= getdate()\n"
    "           and (getdate() <= f.dtaFim\n"
    "                or (f.dtaFim::time = time '00:00' and getdate()::date <= f.dtaFim::date)))::integer as qtd");

const QString kSqlDescricaoRecebimento = QStringLiteral(
    "select strTipoMovimentoCNJ, strMovimentoCNJDescricao from tblTipoMovimentoCNJ\n"
    " where intTipoMovimentoCNJId = 118");

const QString kSqlTipoDaPeticao = QStringLiteral(
    "select tp.bolDistribuidor, tp.bolSecretario\n"
    "  from tblPeticaoIntermediaria pi\n"
    "  join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    " where pi.intPeticaoIntermediariaId = :intPeticaoIntermediariaId\n"
    "   and pi.intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlCadastrar = QStringLiteral(
    "select * from SP_CadastrarPeticaoIntermediaria(:intMunicipioComarcaId, :intProcessoId,\n"
    "       :intTipoPeticaoId, :intBoletoId::integer, :intProcessoParteId::integer,\n"
    "       :strParteNaoVinculada::text, :strObservacao::text, :intQuantidadeDocumentos::integer,\n"
    "       :bolPlantao::text, :dtaPlantao::timestamp, :bolCartorio::text, :intTipoMovimentoCNJId,\n"
    "       :strMovimento::text, :bolSemBoleto::text, 'N', :dtaPagamento::timestamp, :bolInternet::text,\n"
    "       :intNumeroBoleto::bigint, :monValorBoleto::numeric, :intUsuarioId, getdate(),\n"
    "       :intPeticaoIntermediariaId::integer, :monValorDJO::numeric, :dtaDJO::timestamp,\n"
    "       :bolSemCustas::text)");

const QString kSqlExcluir = QStringLiteral(
    "select * from SP_ExcluirPeticaoIntermediaria(:intMunicipioComarcaId, :intProcessoId,\n"
    "       :intPeticaoIntermediariaid, :intUsuarioId)");

const QString kSqlDataSistema = QStringLiteral("select getdate() as datasistema");


// The moment typed as the server reads it: its weekday (Sunday = 1), its hour and the
// district's holidays that cover it (a holiday kept as whole days ends at the midnight that
// stands for its last day). No row's weekday when the text is blank.
const QString kSqlMomentoPlantao = QStringLiteral(
    "select extract(dow from m.momento)::integer + 1 as diasemana,"
    "       extract(hour from m.momento)::integer as hora,"
    "       (select count(*) from tblFeriado f"
    "         where f.intMunicipioComarcaId = :intMunicipioComarcaId"
    "           and f.dtaInicio <= m.momento"
    "           and (m.momento <= f.dtaFim"
    "                or (f.dtaFim = date_trunc('day', f.dtaFim)"
    "                    and m.momento < f.dtaFim + interval '1 day'))) as feriados"
    "  from (select fnConverterData103(:dataHora) as momento) m");

// clang-format on

}  // namespace sql

// Whether a duty reception at that moment is one (1) or not (0), by the duty-hours rule;
// -1 when the text names no moment.
int PlantaoNoMomento(Conexao& conexao, const QString& texto, int comarca) {
    try {
        Query momento(conexao, sql::kSqlMomentoPlantao);
        momento.ParamByName("intMunicipioComarcaId") = comarca;
        momento.ParamByName("dataHora") = texto.trimmed();
        momento.Open();
        if (momento.FieldByName("diasemana").IsNull()) return -1;
        return MomentoDePlantao(momento.FieldByName("diasemana").AsInteger(),
                                momento.FieldByName("hora").AsInteger(),
                                momento.FieldByName("feriados").AsInteger() > 0)
                   ? 1
                   : 0;
    } catch (const ErroBanco&) {
        // The server refuses a text that is no date: the callers tell the clerk in their own
        // words that the moment is invalid.
        return -1;
    }
}

QString DescricaoRecebimento(Conexao& conexao) {
    Query q(conexao, sql::kSqlDescricaoRecebimento);
    q.Open();
    if (q.IsEmpty()) return {};
    const QString descricao = q.FieldByName("strMovimentoCNJDescricao").AsString();
    return descricao.isEmpty() ? q.FieldByName("strTipoMovimentoCNJ").AsString() : descricao;
}

}  // namespace peticao_intermediaria
