/*
 * Holds the PostgreSQL statements that fill the lists of the initial-account form and load,
 * create, update, delete and search its accounts. Statements on a single account match both its id
 * and its district, so an id alone is not enough. The search is a template whose %1 must be
 * replaced by one of the conditions before it is run, and the parameter to bind depends on the
 * condition chosen.
 */
#include "costs/CustasIniciaisSql.h"

namespace custas_iniciais {

// clang-format off
const QString kSqlCompetencia = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by intCompetenciaId");
// The two flags travel with each row, so the form can read them without a second query.
const QString kSqlRecebimento = QStringLiteral(
    "select intRecebimentoId, strRecebimento, bolPlantao, bolExisteProcesso from tblRecebimento"
    " order by strRecebimento");
// Offers only the types marked for initial accounts.
const QString kSqlTipoCalculo = QStringLiteral(
    "select intTipoCalculoId, strTipoCalculo from tblTIpoCalculo where bolInicial = 'S'"
    " order by intTipoCalculoId");
// The left join keeps an account without a slip, with a null number. The phase filter means that
// an id of another phase gives no row. The value is cast to text to keep its exact decimals.
const QString kSqlConta = QStringLiteral(
    "select c.intCustasId, c.monAcao::text as monAcao, c.intCompetenciaId, c.intClasseCnjId,"
    "       c.intRecebimentoId, c.strPagante, c.strObservacao, c.intBoletoId,"
    "       c.intCustasReceitaStatusId, c.IntTipoCalculoId, c.IntCitacoesUrbanas,"
    "       c.IntCitacoesRurais, c.IntOutras, b.intNumeroBoleto::varchar(20) as intNumeroBoleto"
    "  from tblCustas c"
    "  left join tblBoleto b on b.intBoletoId = c.intBoletoId"
    "                       and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " where c.intCustasId = :intCustasId and c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and c.intFaseCustasId = 1");
// The procedure takes its arguments by position, so the nulls and constants hold places and must
// not be moved or dropped. The answer carries the new id beside the error code and message.
const QString kSqlCadastrar = QStringLiteral(
    "select intCustasId, erro, MSG from SP_CadastrarCustas(:comarca, :tipo, :valor::numeric,"
    " :urbanas, :rurais, :outras, :usuario, :competencia, null, :recebimento, null, null,"
    " :pagante, :observacao, null, 1, :classe, null, 1, null, null, null, null)");
// Goes before kSqlApagarConta: deleting the account first would either leave its items without an
// owner or be refused by a foreign key.
const QString kSqlApagarItens = QStringLiteral(
    "delete from tblCustasDiscriminacao where intCustasId = :intCustasId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlApagarConta = QStringLiteral(
    "delete from tblCustas where intCustasId = :intCustasId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
// The slip decides the status: a null intBoletoId makes the account a draft (1) without origin,
// any other makes it valid (2) with origin 'B'. The integer casts give the parameter a type, which
// "is null" alone does not. The current status is not tested, so the caller must know that the
// account may still be edited. Each save also moves dtaCustas to the current time.
const QString kSqlAtualizar = QStringLiteral(
    "update tblCustas set monAcao = :monAcao::numeric, dtaCustas = localtimestamp,"
    "       intCompetenciaId = :intCompetenciaId, intRecebimentoId = :intRecebimentoId,"
    "       strPagante = :strPagante, strObservacao = :strObservacao,"
    "       intBoletoId = :intBoletoId, bolOrigemBoleto = case when :intBoletoId::integer is null"
    "       then null else 'B' end, intCustasReceitaStatusId = case when :intBoletoId::integer is"
    "       null then 1 else 2 end, intFaseCustasId = 1, intClasseCnjId = :intClasseCnjId,"
    "       IntTipoCalculoId = :IntTipoCalculoId, IntCitacoesUrbanas = :urbanas,"
    "       IntCitacoesRurais = :rurais, IntOutras = :outras"
    " where intCustasId = :intCustasId and intMunicipioComarcaId = :intMunicipioComarcaId");
// The district's initial accounts, draft or valid, for the searches; the
// condition compares one column with the typed value.
const QString kSqlPesquisa = QStringLiteral(
    "select distinct c.intCustasId, c.strPagante, cl.strClasseCNJ as strclassecnj,"
    "       cl.strClasseCNJ as strTipoAcao, b.intNumeroBoleto::varchar(20) as intNumeroBoleto,"
    "       coalesce(pa.strParte, c.strPagante) as strParte"
    "  from tblCustas c"
    "  left join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  left join tblClasseCNJ cl on cl.intClasseCNJId = c.intClasseCnjId"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = c.intProcessoParteId"
    "                               and pp.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  left join tblParte pa on pa.intParteId = pp.intParteId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId and c.intFaseCustasId = 1"
    "   and c.intCustasReceitaStatusId in (1, 2) and %1"
    " order by c.strPagante, c.intCustasId");
// The payer: a prefix (the dialog hands over the text with its wildcards escaped).
const QString kCondicaoPagante = QStringLiteral("c.strPagante like :Nome::text");
// The slip: the whole number; a text that is no number finds nothing.
const QString kCondicaoBoleto = QStringLiteral(
    "b.intNumeroBoleto = case when :Nome::text ~ '^[0-9]{1,18}$' then :Nome::text::bigint end");
// Binds :intCustasId where the other two conditions bind :Nome. The status filter of kSqlPesquisa
// still applies, so a cancelled account is not found even by its id.
const QString kCondicaoConta = QStringLiteral("c.intCustasId = :intCustasId");
// One row is enough to show that the case has parties; no row means it has none.
const QString kSqlPartesProcesso = QStringLiteral(
    "select pp.intProcessoParteId from tblProcessoParte pp"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    " limit 1");
// clang-format on

}  // namespace custas_iniciais
