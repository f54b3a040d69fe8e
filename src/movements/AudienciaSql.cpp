/*
 * Holds the PostgreSQL statements for hearings: the list, the lookups that fill an edit, the
 * questions asked around a save, and the procedure calls that write. Values enter as named
 * parameters, and case data is mostly keyed by case id together with intMunicipioComarcaId. The
 * list is a template whose markers --01 to --08 are SQL comments: one left in place has no effect,
 * and "1 = 1" lets each clause put there begin with "and". Each marker needs its own line, since
 * "--" silences the rest of it. The list's weekday array starts on Sunday because dow gives 0 for
 * Sunday and PostgreSQL arrays count from 1.
 */
#include "movements/AudienciaSql.h"

#include "framework/JuizesDaVara.h"

namespace audiencia_sql {

// clang-format off
// The hearings with their case, kind, situation, judge, conciliator and
// document. The markers take one fixed clause each, with bound values.
const QString kSqlLista = QStringLiteral(
    "select tblProcesso.strNumeroUnico, tblAudiencia.intProcessoId, tblAudiencia.intAudienciaId,\n"
    "       tblAudiencia.dtaDesignada, tblAudiencia.dtaRealizada, tblAudiencia.intJuizId,\n"
    "       (array['Domingo', 'Segunda-feira', 'Terça-feira', 'Quarta-feira', 'Quinta-feira',\n"
    "              'Sexta-feira', 'Sábado'])[extract(dow from tblAudiencia.dtaDesignada)::integer + 1]\n"
    "           as strDiaSemana,\n"
    "       tblAudiencia.strLocal, tblTipoAudiencia.strTipoAudiencia, tblAudiencia.intTipoAudienciaId,\n"
    "       tblAudiencia.intProcessoDocumentoId, tblProcessoDocumento.txtDocumento, tblJuiz.strJuiz,\n"
    "       tblConciliador.strConciliador, tblAudiencia.intConciliadorId,\n"
    "       tblAudienciaSituacao.strAudienciaSituacao, tblAudiencia.intAudienciaSituacaoId,\n"
    "       tblAudiencia.intPessoasASeremOuvidas, tblAudiencia.intPessoasOuvidas,\n"
    "       tblAudiencia.strObservacao, tblAudiencia.intMovimentoId, tblAudiencia.intMunicipioComarcaId,\n"
    "       tblAudiencia.intVersao,\n"
    "       tblProcessoStatusHistorico.intProcessoStatusId\n"
    "  from tblAudiencia\n"
    "  join tblTipoAudiencia on tblTipoAudiencia.intTipoAudienciaId = tblAudiencia.intTipoAudienciaId\n"
    "  join tblAudienciaSituacao on tblAudienciaSituacao.intAudienciaSituacaoId = tblAudiencia.intAudienciaSituacaoId\n"
    "  join tblJuiz on tblJuiz.intJuizId = tblAudiencia.intJuizId\n"
    "  join tblProcesso on tblProcesso.intProcessoId = tblAudiencia.intProcessoId\n"
    "       and tblProcesso.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia on tblProcessoReferencia.intProcessoId = tblProcesso.intProcessoId\n"
    "       and tblProcessoReferencia.intMunicipioComarcaId = tblProcesso.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico\n"
    "       on tblProcessoStatusHistorico.intProcessoStatusHistoricoId = tblProcessoReferencia.intProcessoStatusHistoricoId\n"
    "  left join tblConciliador on tblConciliador.intConciliadorId = tblAudiencia.intConciliadorId\n"
    "  left join tblProcessoDocumento\n"
    "       on tblProcessoDocumento.intProcessoDocumentoId = tblAudiencia.intProcessoDocumentoId\n"
    "       and tblProcessoDocumento.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "WHERE   1 = 1\n"
    "--01\n--02\n--03\n--04\n--05\n--06\n--07\n--08\n"
    "ORDER BY tblAudiencia.dtaDesignada DESC, intAudienciaId DESC");

// The judges of the case's court in the district, active, and the case's own.
const QString kSqlJuiz = SqlJuizesDoProcesso();

// A case without a court answers 0, while a case not found answers no row at all, so the two can
// be told apart.
const QString kSqlVaraDoProcesso = QStringLiteral(
    "select coalesce(intVaraId, 0) as intVaraId from viewProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Nothing but the district filters this list, so every conciliator registered there is offered.
const QString kSqlConciliador = QStringLiteral(
    "select intConciliadorId, strConciliador, strEndereco, strBairro from tblConciliador\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strConciliador");

// Cancelled kinds are left out here but not in kSqlLista, so a stored hearing can show a kind that
// this lookup does not return.
const QString kSqlTipoAudiencia = QStringLiteral(
    "select intTipoAudienciaId, strTipoAudiencia from tblTipoAudiencia\n"
    " where bolRecursal = :bolRecursal and bolCancelado = 'N' order by strTipoAudiencia");

// Ordered by code rather than by name, so 100 comes before 101 whatever they are called.
const QString kSqlSituacao = QStringLiteral(
    "select intAudienciaSituacaoId, strAudienciaSituacao from tblAudienciaSituacao\n"
    " order by intAudienciaSituacaoId");

// Documents of the case that belong to no writ and to no other hearing.
const QString kSqlDocumentos = QStringLiteral(
    "select d.intProcessoDocumentoId, d.strTitulo, to_char(d.dtaProcessoDocumento, 'DD/MM/YYYY') as dtaProcessoDocumento,\n"
    "       d.txtDocumento\n"
    "  from tblProcessoDocumento d\n"
    " where d.intProcessoId = :intProcessoId and d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and coalesce(d.intMandadoId, 0) = 0\n"
    "   and not exists (select 1 from tblAudiencia a where a.intProcessoDocumentoId = d.intProcessoDocumentoId\n"
    "                      and a.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                      and a.intAudienciaId <> :intAudienciaId)\n"
    " order by d.dtaProcessoDocumento desc, d.intProcessoDocumentoId desc");

// The table is joined to itself to name the situation that follows once the term ends. The left
// join keeps the row of a situation with no successor, whose name then comes back as an empty
// text.
const QString kSqlSituacaoPrazo = QStringLiteral(
    "select s.intPrazoAtualizacao, coalesce(p.strAudienciaSituacao, '') as StrSituacaoAposPrazo\n"
    "  from tblAudienciaSituacao s\n"
    "  left join tblAudienciaSituacao p on p.intAudienciaSituacaoId = s.intAudienciaSituacaoAposPrazoId\n"
    " where s.intAudienciaSituacaoId = :intAudienciaSituacaoId");

// Both ends of the holiday are included, and the casts drop the time: one stored from 24/12 18:00
// to 26/12 covers the whole of 24/12. Only the presence of a row matters, hence the constant and
// the limit.
const QString kSqlFeriado = QStringLiteral(
    "select 1 from tblFeriado where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and :dia::date between dtaInicio::date and dtaFim::date limit 1");

// The codes are those of audiencia::SituacaoAberta and must change with them. No hearing is
// excluded, so a case whose open hearing is the one being edited also gets a row.
const QString kSqlAudienciaAberta = QStringLiteral(
    "select 1 from tblAudiencia where intProcessoId = :intProcessoId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId and intAudienciaSituacaoId in (100, 101, 103) limit 1");

// The hearing movement's template: the type named by reference 33, else 970.
const QString kSqlModeloMovimento = QStringLiteral(
    "select coalesce(strMovimentoCNJDescricao, strTipoMovimentoCNJ) as strModelo, intTipoMovimentoCNJId\n"
    "  from tblTipoMovimentoCNJ\n"
    " where intTipoMovimentoCNJId = coalesce((select intTabelaId from tblReferencia where intReferenciaId = 33), 970)");

// The procedure takes its arguments by position; the parameter names serve only the binding, so
// their order must follow its signature. The casts give a type to values that may be null, such as
// a performed date not yet filled in. getdate() is not a stock PostgreSQL function, so the
// database has to define it.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarAudiencia(:intMunicipioComarcaId, :intProcessoId, :intJuizId, :dtaDesignada,\n"
    "       :intTipoAudienciaId, :strLocal, :dtaRealizada::timestamp, :intPessoasASeremOuvidas,\n"
    "       :intPessoasOuvidas, :intAudienciaSituacaoId, :strObservacao, :intProcessoDocumentoId::integer,\n"
    "       :intConciliadorId::integer, :intTipoMovimentoCNJId, :strMovimento, getdate(), getdate(),\n"
    "       :intUsuarioId, :bolGravarMovimento, :intAudienciaId::integer, :intMovimentoId::integer,\n"
    "       :intVersao::integer)");

// The hearing's id alone picks what is deleted; neither the case nor the district is sent.
const QString kSqlExcluir = QStringLiteral(
    "select * from sp_ExcluirAudiencia(:intAudienciaId, :intUsuarioId)");

// 'MEMBER' accepts direct and indirect membership, and PostgreSQL also answers true for a
// superuser. The role name is matched with its exact case, and a role that does not exist raises
// an error instead of answering false.
const QString kSqlPapelMagistrado = QStringLiteral(
    "select pg_has_role(current_user, 'rolMagistrado', 'MEMBER') as bolMagistrado");
// clang-format on

}  // namespace audiencia_sql
