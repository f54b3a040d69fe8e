// One send of a batch against the same cases sent one at a time, on a
// generated district: the registry office's clerk (escrivao, sector 2)
// sends LUMORAPG_BENCH_LOTE cases (default 2,000) of a district of
// LUMORAPG_BENCH_PROCESSOS generated cases (default 200,000) to the judge's
// office with the call the movement form makes:
//   - the form's call: one statement for the whole batch, wall time seen by
//     the program;
//   - the server's own time of the same call on other cases: EXPLAIN
//     ANALYZE inside a transaction that is rolled back;
//   - the same number of other cases, one call each.
// Printed: the three times, cases per second of each, and the ratios of
// the form's call to the server's time and of the one-case calls to the
// batch. Every case of the batch and of the one-case calls must come back
// without error and with one new send: anything else fails the program.
//
// Not a test: run it with scripts/bench bench_movimentacao_lote. A quick
// run: LUMORAPG_BENCH_PROCESSOS=20000 LUMORAPG_BENCH_LOTE=200.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_movimentacao_lote");

// The movement form's call (one row per case: processo, erro, retorno).
const QString kSqlMovimentarLote = QStringLiteral(
    "select * from sp_MovimentarProcesso_Lote(:strListaProcesso, :intMunicipioComarcaId,"
    " :intTipoMovimentoCNJId, :strMovimento, :bolIsentaCustas, :strJustificativaIsencaoCustas,"
    " :intJuizId, :strListaProcessoParte, :intMovimentoAnteriorId, :dtaMovimentoAnterior,"
    " :intSetorOrigemId, :intSetorDestinoId, :intTipoConclusaoId, :intDocumentoGrupoId,"
    " :strAtoPublicado, :dtaPublicacao, :intSituacaoEventoId, :dtaEvento, :strLocalEvento,"
    " :intDestinatarioId, :intTipoPeticaoId, :bolVistosEmCorreicao, :intEscrivaoId,"
    " :bolMudarLocalizacaoFisica, :strLocalizacao, :strObservacao, :bolDeclinioCompetencia,"
    " :intProcessoId_Apenso, :intVolumes_Apenso, :strAdvogado, :dtaTransitoJulgado,"
    " :intMandadoId, :intPeticaoId, :intUsuarioId, :bolMostraSelect)");

// Generated active cases of the clerk's sector (even ids are in sector
// 2), free of appended cases, in id order, from the n-th on.
const QString kSqlCasosDoSetor = QStringLiteral(
    "select intProcessoId from tblProcesso\n"
    " where intMunicipioComarcaId = 2101 and intSetorId = 2 and intProcessoId >= :primeiro\n"
    "   and coalesce(intProcessoPrincipalId, 0) = 0\n"
    "   and exists (select from viewProcesso v where v.intProcessoId = tblProcesso.intProcessoId\n"
    "                  and v.intMunicipioComarcaId = 2101 and v.intProcessoStatusId = 1)\n"
    " order by intProcessoId limit :quantos");

constexpr int kTipoRemessa = 123;
constexpr int kGabinete = 4;
constexpr int kEscrivao = 3;

// The form's parameters for the cases `ids`.
void Parametros(Query& q, const std::vector<int>& ids) {
    q.ParamByName("strListaProcesso") = bench::ListaIds(ids);
    q.ParamByName("intMunicipioComarcaId") = 2101;
    q.ParamByName("intTipoMovimentoCNJId") = kTipoRemessa;
    q.ParamByName("strMovimento") = QStringLiteral("Ao gabinete.\n\n   Resp: escrivao");
    q.ParamByName("bolIsentaCustas") = QStringLiteral("N");
    q.ParamByName("strJustificativaIsencaoCustas") = QString();
    q.ParamByName("intJuizId") = -1;
    q.ParamByName("strListaProcessoParte") = QString();
    q.ParamByName("intMovimentoAnteriorId") = -1;
    q.ParamByName("dtaMovimentoAnterior") = QVariant();
    q.ParamByName("intSetorOrigemId") = 2;
    q.ParamByName("intSetorDestinoId") = kGabinete;
    q.ParamByName("intTipoConclusaoId") = -1;
    q.ParamByName("intDocumentoGrupoId") = -1;
    q.ParamByName("strAtoPublicado") = QString();
    q.ParamByName("dtaPublicacao") = QVariant();
    q.ParamByName("intSituacaoEventoId") = -1;
    q.ParamByName("dtaEvento") = QVariant();
    q.ParamByName("strLocalEvento") = QString();
    q.ParamByName("intDestinatarioId") = -1;
    q.ParamByName("intTipoPeticaoId") = -1;
    q.ParamByName("bolVistosEmCorreicao") = QStringLiteral("N");
    q.ParamByName("intEscrivaoId") = -1;
    q.ParamByName("bolMudarLocalizacaoFisica") = QStringLiteral("N");
    q.ParamByName("strLocalizacao") = QString();
    q.ParamByName("strObservacao") = QString();
    q.ParamByName("bolDeclinioCompetencia") = QStringLiteral("N");
    q.ParamByName("intProcessoId_Apenso") = -1;
    q.ParamByName("intVolumes_Apenso") = -1;
    q.ParamByName("strAdvogado") = QString();
    q.ParamByName("dtaTransitoJulgado") = QVariant();
    q.ParamByName("intMandadoId") = QVariant();
    q.ParamByName("intPeticaoId") = QVariant();
    q.ParamByName("intUsuarioId") = kEscrivao;
    q.ParamByName("bolMostraSelect") = QStringLiteral("S");
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RodarLote(
        argc, argv,
        {kBanco, kSqlCasosDoSetor, "o distrito gerado tem poucos processos no setor 2",
         QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), 1, 2, "Remessa", "enviado"},
        bench::MedidasDeLote(
            kSqlMovimentarLote, Parametros, kSqlMovimentarLote,
            [](Query& um, int id) { Parametros(um, {id}); }, kTipoRemessa, "remessas"));
}
