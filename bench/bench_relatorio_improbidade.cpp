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
#include <QStringList>
#include <cstdio>
#include <iterator>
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
bench::RelatorioMedido medido;

// The report must find exactly the generated year's final improbity actions.
QStringList VerificarLinhas(Query& q) {
    if (q.RecordCount() == kEsperados) return {};
    return {QStringLiteral("o relatório achou %1 processos; o ano gerado tem %2")
                .arg(q.RecordCount())
                .arg(kEsperados)};
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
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
        medido = {relatorio.get(), kCamposImpressos, std::size(kCamposImpressos)};
        int linhas = 0;
        if (!bench::PrimeiraLeitura(relatorio->sqlPrincipal, VerificarLinhas, linhas)) return 1;
        bench::ImprimirPlano("relatório", relatorio->sqlPrincipal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    bench::TemposRelatorio tempos;
    if (!bench::RodarMedidas(&medido, tempos)) return 1;
    std::printf(
        "\n%d processos de improbidade transitados em %d (de %d processos, %d movimentos)\n",
        kEsperados, kAno, kProcessos, kProcessos * kMovimentosPorProcesso);
    bench::ImprimirTempos(tempos);
    return tempos.Ok() ? 0 : 2;
}
