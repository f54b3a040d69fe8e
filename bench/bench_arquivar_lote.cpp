// A batch archive through the form's save path against the server's own
// time of the same calls and against plain single calls, on a generated
// district: the registry office (escrivao, office 1, sector 2) archives
// LUMORAPG_BENCH_LOTE cases (default 2,000) of a district of
// LUMORAPG_BENCH_PROCESSOS generated cases (default 200,000):
//   - the form's save path: the pass's one read of its cases, then per case
//     the archive in its own transaction (ArquivamentoLote.h), wall time
//     seen by the program;
//   - the server's time of the same calls on other cases: EXPLAIN ANALYZE of
//     each call inside one transaction that is rolled back, summed;
//   - the same number of other cases, one bare SP_ArquivarProcesso call each.
// Printed: the three times, cases per second of each, and the ratios. Every
// case must be archived without error and with one archive movement:
// anything else fails the program.
//
// Not a test: run it with scripts/bench bench_arquivar_lote. A quick run:
// LUMORAPG_BENCH_PROCESSOS=2000 LUMORAPG_BENCH_LOTE=50.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "movements/ArquivamentoLote.h"
#include "movements/ArquivamentoRegras.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_arquivar_lote");

// The definitive archive of one case, as the form sends it.
const QString kSqlArquivarUm = QStringLiteral(
    "select interro as erro, :id as processo, msg as retorno from SP_ArquivarProcesso(:id, 2101,"
    " 8, 1, 246, :strMotivo, 'N', 10, 3, 'S', 'S', 'S')");

// Generated public cases of office 1 lying in its sector 2, active, neither
// with the judge nor in transit, in id order, from the n-th on.
const QString kSqlCasos = QStringLiteral(
    "select p.intProcessoId from tblProcesso p\n"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where p.intMunicipioComarcaId = 2101 and p.intProcessoId >= :primeiro\n"
    "   and p.intSetorId = 2 and d.intCartorioId = 1 and p.bolSegredoJustica = 'N'\n"
    "   and fnStatusAtualProcesso(2101, p.intProcessoId) in (1, 2)\n"
    "   and coalesce(r.intMovimentoRemessaId, 0) <= coalesce(r.intMovimentoRecebimentoId, 0)\n"
    "   and not fnProcessoConclusoJuiz(2101, p.intProcessoId)\n"
    " order by p.intProcessoId limit :quantos");

constexpr int kTipoArquivo = kMovimentoArquivoDefinitivo;
const QString kMotivo = JustificativaComResponsavel(QStringLiteral("Arquivamento em lote."),
                                                    QStringLiteral("escrivao"));

// The form's save path on the batch; the server's time of the same calls on other cases, rolled
// back; one bare call per case; and each case archived once.
void Medir(Conexao& balcao, Conexao& admin, const bench::AmostraLote& amostra,
           bench::TemposLote& tempos, QStringList& problemas) {
    const std::vector<int>& doLote = amostra.doLote;

    // The form's save path: the pass's read and the guarded archive of each case.
    PedidoArquivamentoLote pedido;
    pedido.ComarcaId = 2101;
    pedido.JuizId = 1;
    pedido.UsuarioId = 3;
    pedido.Justificativa = kMotivo;
    QElapsedTimer relogio;
    relogio.start();
    int errosLote = 0;
    const QHash<int, SituacaoArquivamentoLote> situacoes =
        LerSituacoesArquivamentoLote(balcao, 2101, QList<int>(doLote.begin(), doLote.end()));
    for (int id : doLote) {
        const QString nota = NotaRecusaArquivamentoLote(situacoes.value(id));
        const int erro =
            nota.isEmpty() ? ArquivarCasoDoLote(balcao, pedido, id, true, QStringLiteral("S")) : -1;
        if (erro != 0 && ++errosLote <= 3)
            problemas << QStringLiteral("processo %1: %2 %3").arg(id).arg(erro).arg(nota);
    }
    tempos.lote = relogio.nsecsElapsed() / 1e9;
    if (errosLote) problemas << QStringLiteral("lote: %1 processos com erro").arg(errosLote);

    // The server's time of the same calls, rolled back.
    balcao.Executar(QStringLiteral("begin"));
    for (int id : amostra.doExplain) {
        Query explicado(balcao, QStringLiteral("explain (analyze, format text) ") + kSqlArquivarUm);
        explicado.ParamByName("id") = id;
        explicado.ParamByName("strMotivo") = kMotivo;
        const double segundos = bench::SegundosDeExecucao(explicado);
        if (segundos < 0) {
            problemas << QStringLiteral("EXPLAIN ANALYZE sem tempo de execução");
            break;
        }
        tempos.servidor += segundos;
    }
    balcao.Executar(QStringLiteral("rollback"));

    // One bare call per case.
    tempos.umAUm = bench::ChamarUmAUm(
        balcao, kSqlArquivarUm,
        [](Query& um, int id) {
            um.ParamByName("id") = id;
            um.ParamByName("strMotivo") = kMotivo;
        },
        amostra.umAUm, problemas);

    bench::VerificarAmostra(admin, kTipoArquivo, amostra, "arquivamentos", problemas);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RodarLote(
        argc, argv,
        {kBanco, kSqlCasos, "o distrito gerado tem poucos processos arquiváveis",
         QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), 1, 2, "Arquivamento",
         "arquivado"},
        Medir);
}
