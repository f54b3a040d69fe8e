// The improbity report over a busy year: the generated year of
// MovimentosBench.h (200,000 cases, one in ten an improbity action, national
// class 64, and 5,000,000 movements), the report run for that year with "Listar
// somente Transito em Julgado" ticked and all courts, by the registry
// office's clerk (row-level secrecy applies as it does for them).
//
// Three times, on the same warm data:
//   (1) the server's own time for the report's statement: EXPLAIN (ANALYZE)
//       of exactly the text and bound values that the report runs;
//   (2) opening that statement and reading every row's printed fields, as
//       the report does: within 1.5 times (1);
//   (3) the page model, Gerar(), which opens the statement again and lays
//       every row out: within 3 times (2).
// Also checks that the report found exactly the generated final cases, so a
// fast wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated year (saves the minutes
//                             the data take to generate).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <memory>

#include "MovimentosBench.h"
#include "reports/FormRelatorioImprobidadeAdministrativa.h"

namespace {

using bench::Motivo;
using movimentos::kAno;
using movimentos::kMovimentosPorProcesso;
using movimentos::kProcessos;
// The generated year's improbity actions with a final judgment (g % 20 = 0).
constexpr int kEsperados = kProcessos / 20;

// Fields the report prints, as its bands read them.
const char* const kCamposImpressos[] = {"strCartorio",       "strNumeroUnico", "dtaAbertura",
                                        "strProcessoStatus", "intProcessoId",  "strClasse"};

FiltroPeriodoVara FiltroAno() {
    FiltroPeriodoVara f;
    f.inicio = QDate(kAno, 1, 1);
    f.fim = QDate(kAno, 12, 31);
    f.somenteTransitoJulgado = true;
    return f;
}

// The report, prepared once for every benchmark.
TFormRelatorioImprobidadeAdministrativa* relatorioPreparado = nullptr;

// (1) Planning and execution as the server times them.
void TempoNoServidor(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.SetIterationTime(bench::MsNoServidor(relatorioPreparado->sqlPrincipal) / 1000.0);
    }
}

// (2) The statement opened and every printed field of every row read.
void LeituraDasLinhas(benchmark::State& estado) {
    LerCamposImpressos(estado, relatorioPreparado->sqlPrincipal, kCamposImpressos);
}

// (3) The page model: the report opens its statement and lays it out.
void ModeloDePaginas(benchmark::State& estado) {
    int paginas = 0;
    for (auto _ : estado) {
        relatorioPreparado->sqlPrincipal.Close();
        const relatorio::Documento doc = relatorioPreparado->Gerar();
        paginas = doc.NumeroPaginas();
    }
    estado.counters["paginas"] = paginas;
}

}  // namespace

BENCHMARK(TempoNoServidor)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);
BENCHMARK(LeituraDasLinhas)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(ModeloDePaginas)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    if (!AmbienteBenchPronto()) return 1;
    // The page model measures texts with the installed fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);

    if (!bench::PrepararBanco(movimentos::kBanco, movimentos::AnoGerado, movimentos::GerarAno))
        return 1;

    TSessao sessao;
    // The report takes the session's connection when it is made.
    std::unique_ptr<TFormRelatorioImprobidadeAdministrativa> relatorio;
    try {
        bench::AbrirSessaoEscrivao(sessao, movimentos::kBanco);
        relatorio = std::make_unique<TFormRelatorioImprobidadeAdministrativa>();
        relatorio->Preparar(FiltroAno());
        relatorioPreparado = relatorio.get();
        // A first run warms the server's and the system's caches; the right
        // answer is checked before anything is timed.
        relatorio->sqlPrincipal.Open();
        const int linhas = relatorio->sqlPrincipal.RecordCount();
        relatorio->sqlPrincipal.Close();
        if (linhas != kEsperados) {
            std::fprintf(stderr, "o relatório achou %d processos; o ano gerado tem %d\n", linhas,
                         kEsperados);
            return 1;
        }
        std::printf("plano do relatório:\n%s\n",
                    qPrintable(bench::Explicar(relatorio->sqlPrincipal,
                                               QStringLiteral("analyze, buffers"))));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    const double servidor = comparador.tempos["TempoNoServidor"];
    const double leitura = comparador.tempos["LeituraDasLinhas"];
    const double modelo = comparador.tempos["ModeloDePaginas"];
    if (servidor <= 0 || leitura <= 0 || modelo <= 0) {
        std::fprintf(stderr, "faltam tempos: rode os três benchmarks\n");
        return 1;
    }
    const double razaoLeitura = leitura / servidor;
    const double razaoModelo = modelo / leitura;
    const bool leituraOk = razaoLeitura <= 1.5;
    const bool modeloOk = razaoModelo <= 3.0;
    std::printf(
        "\n%d processos de improbidade transitados em %d (de %d processos, %d movimentos)\n"
        "  (1) servidor, EXPLAIN ANALYZE:   %8.1f ms\n"
        "  (2) abrir e ler as linhas:        %8.1f ms   (2)/(1) = %.2f (limite 1,50) %s\n"
        "  (3) modelo de páginas, Gerar():   %8.1f ms   (3)/(2) = %.2f (limite 3,00) %s\n",
        kEsperados, kAno, kProcessos, kProcessos * kMovimentosPorProcesso, servidor, leitura,
        razaoLeitura, leituraOk ? "OK" : "ACIMA DO LIMITE", modelo, razaoModelo,
        modeloOk ? "OK" : "ACIMA DO LIMITE");
    return leituraOk && modeloOk ? 0 : 2;
}
