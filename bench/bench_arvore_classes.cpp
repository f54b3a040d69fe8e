// The class tree of the competence and class window over a competence of
// 2,000 national classes (10 roots, 100 groups, 1,890 classes to choose).
//
//   (1) the server's own time for the tree's statement: EXPLAIN (ANALYZE) of
//       exactly the text and bound value the window runs;
//   (2) the statement opened and the whole tree built, as the window builds
//       it: within 4 times (1).
// Also checks that the tree holds every generated class once, so a fast
// wrong answer cannot pass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>

#include "DistritoBench.h"
#include "MedicaoBench.h"
#include "distribution/ArvoreClassesCompetencia.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_arvore_classes");
// The generated rows use the literal 90 in their SQL, so this value and that text must change
// together, or the tree's statement finds no generated class.
constexpr int kCompetencia = 90;
// Equals 10 + 100 + 1,890, the upper bounds of the three series in GerarClasses; main refuses to
// measure when the tree holds another number.
constexpr int kClasses = 2000;

// Points at main's own connection and is set only once the data exists. The benchmark functions
// dereference it unchecked, so it must be set before they run.
Conexao* conexao = nullptr;

// Parents are dealt out in rotation by the modulo: group 11 gets 900000 + 10 % 10 + 1 = 900001,
// and class 101 gets 901000 + 100 % 100 + 1 = 901001. Ids from 900000 up mark the generated
// classes, and only those are linked to the competence. The closing analyze gives the planner
// statistics on the new rows before anything is timed.
void GerarClasses(Conexao& admin) {
    admin.Executar(QStringLiteral(
        "insert into tblCompetencia (intCompetenciaId, strCompetencia) values (90, 'Competência "
        "de teste');"
        "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, strArtigo)"
        " select 900000 + r, 'Raiz ' || r, null, 'Art. ' || r from generate_series(1, 10) r"
        " union all"
        " select 901000 + g, 'Grupo ' || lpad(g::text, 3, '0'), 900000 + (g - 1) % 10 + 1, null"
        "   from generate_series(1, 100) g"
        " union all"
        " select 910000 + l, 'Classe ' || lpad(l::text, 4, '0'), 901000 + (l - 1) % 100 + 1,"
        "        'Art. ' || l from generate_series(1, 1890) l;"
        "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId)"
        " select 90, intClasseCNJId from tblClasseCNJ where intClasseCNJId >= 900000;"
        "analyze tblClasseCNJ; analyze tblCompetenciaClasseCNJ"));
}

void TempoNoServidor(benchmark::State& estado) {
    Query explicar(*conexao, QStringLiteral("explain (analyze, format json) ") +
                                 SqlArvoreClassesCompetencia());
    explicar.ParamByName("intCompetenciaId") = kCompetencia;
    // SetIterationTime takes seconds, hence the division: 12 ms is recorded as 0.012.
    for (auto _ : estado) estado.SetIterationTime(bench::TempoServidor(explicar) / 1000.0);
}
BENCHMARK(TempoNoServidor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Clears the view first, so that repeated calls don't pile up nodes, then opens a new query each
// time. Returns the number of entries the builder hands back, which main compares with the nodes
// really in the widget.
int MontarUmaVez(QTreeWidget& vista) {
    vista.clear();
    Query consulta(*conexao, SqlArvoreClassesCompetencia());
    consulta.ParamByName("intCompetenciaId") = kCompetencia;
    consulta.Open();
    return int(MontarArvoreClassesCompetencia(consulta, &vista).size());
}

void MontarArvore(benchmark::State& estado) {
    QTreeWidget vista;
    int nos = 0;
    // The view outlives the iterations, so from the second one on the time also includes clearing
    // the previous tree.
    for (auto _ : estado) nos = MontarUmaVez(vista);
    estado.counters["classes"] = nos;
}
BENCHMARK(MontarArvore)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Declared outside the try block because the benchmarks use this connection after the block
    // ends.
    Conexao admin;
    try {
        std::printf("banco %s: migrações, distrito de demonstração e %d classes\n",
                    qPrintable(kBanco), kClasses);
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        GerarClasses(admin);
        conexao = &admin;
        QTreeWidget vista;
        const int classes = MontarUmaVez(vista);
        int nos = 0;
        // Walks the nodes at every depth, whereas topLevelItemCount sees the roots alone.
        for (QTreeWidgetItemIterator it(&vista); *it; ++it) ++nos;
        if (classes != kClasses || nos != kClasses || vista.topLevelItemCount() != 10) {
            std::fprintf(stderr, "a árvore tem %d nós (%d classes, %d raízes); foram geradas %d\n",
                         nos, classes, vista.topLevelItemCount(), kClasses);
            return 1;
        }
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const ErroBanco*>(&e);
        std::fprintf(stderr, "falha ao preparar: %s\n",
                     erro ? qPrintable(erro->textoServidor()) : e.what());
        return 1;
    }

    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();
    const double servidor = comparador.tempos["TempoNoServidor"];
    const double arvore = comparador.tempos["MontarArvore"];
    // A benchmark filtered out on the command line leaves no time; stopping here also keeps the
    // division below from a zero divisor.
    if (servidor <= 0 || arvore <= 0) {
        std::fprintf(stderr, "faltam tempos: rode os dois benchmarks\n");
        return 1;
    }
    const double razao = arvore / servidor;
    const bool ok = razao <= 4.0;
    std::printf(
        "\n%d classes de uma competência\n"
        "  (1) servidor, EXPLAIN ANALYZE:  %8.1f ms\n"
        "  (2) instrução e árvore montada: %8.1f ms   (2)/(1) = %.2f (limite 4,00) %s\n",
        kClasses, servidor, arvore, razao, ok ? "OK" : "ACIMA DO LIMITE");
    // Exit code 2 means measured but over the limit, 1 that no valid measurement was made: 10 ms
    // against 35 gives 3.5 and passes, against 45 gives 4.5 and returns 2.
    return ok ? 0 : 2;
}
