// The national class tree of the "Tabelas CNJ" screens over 5,000 classes
// below class 1 (10 top classes, 90 groups, 900 subgroups, 4,000 classes to
// link), and a chain below them deeper than the tree shows.
//
//   (1) the server's own time for the tree's one statement: EXPLAIN
//       (ANALYZE) of exactly the text and bound values the screens run;
//   (2) the statement read and the whole tree built, as the screens build
//       it: within 4 times (1).
// Also checks that the tree holds every generated class once and nothing
// deeper than seven levels, so a fast wrong answer cannot pass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

#include "DistritoBench.h"
#include "MedicaoBench.h"
#include "admin/ArvoresCnj.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_arvore_cnj");
constexpr int kClasses = 5000;

Conexao* conexao = nullptr;

void GerarClasses(Conexao& admin) {
    admin.Executar(QStringLiteral(
        "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId)"
        " select 900000 + r, 'Topo ' || lpad(r::text, 2, '0'), 1 from generate_series(1, 10) r"
        " union all"
        " select 901000 + g, 'Grupo ' || lpad(g::text, 3, '0'), 900000 + (g - 1) % 10 + 1"
        "   from generate_series(1, 90) g"
        " union all"
        " select 902000 + s, 'Subgrupo ' || lpad(s::text, 4, '0'), 901000 + (s - 1) % 90 + 1"
        "   from generate_series(1, 900) s"
        " union all"
        " select 910000 + l, 'Classe ' || lpad(l::text, 4, '0'), 902000 + (l - 1) % 900 + 1"
        "   from generate_series(1, 4000) l;"
        // Below the first class, a chain reaching past the seventh level: its
        // last three links are not shown.
        "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId)"
        " select 920000 + n, 'Nivel ' || (n + 4),"
        "        case when n = 1 then 910001 else 920000 + n - 1 end"
        "   from generate_series(1, 6) n;"
        "analyze tblClasseCNJ"));
}

void TempoNoServidor(benchmark::State& estado) {
    Query explicar(*conexao, QStringLiteral("explain (analyze, format json) ") +
                                 SqlArvoreCnj(TabelaCnj::Classe));
    explicar.ParamByName("raiz") = RaizArvoreCnj(TabelaCnj::Classe);
    explicar.ParamByName("niveis") = kNiveisArvoreCnj;
    for (auto _ : estado) estado.SetIterationTime(bench::TempoServidor(explicar) / 1000.0);
}
BENCHMARK(TempoNoServidor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void MontarArvore(benchmark::State& estado) {
    QTreeWidget vista;
    for (auto _ : estado) MontarArvoreCnj(vista, LerArvoreCnj(*conexao, TabelaCnj::Classe));
    estado.counters["nos"] = static_cast<double>(NosEmOrdem(vista).size());
}
BENCHMARK(MontarArvore)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    Conexao admin;
    int demonstracao = 0;
    try {
        std::printf("banco %s: migrações, distrito de demonstração e %d classes\n",
                    qPrintable(kBanco), kClasses);
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        demonstracao = static_cast<int>(LerArvoreCnj(admin, TabelaCnj::Classe).size());
        GerarClasses(admin);
        conexao = &admin;
        QTreeWidget vista;
        MontarArvoreCnj(vista, LerArvoreCnj(admin, TabelaCnj::Classe));
        int geradas = 0;
        int profundidade = 0;
        for (QTreeWidgetItem* no : NosEmOrdem(vista)) {
            int nivel = 0;
            for (QTreeWidgetItem* p = no; p; p = p->parent()) ++nivel;
            profundidade = std::max(profundidade, nivel);
            const int id = IdDoNo(*no);
            if (id >= 900000 && id < 920000) ++geradas;
        }
        const int total = static_cast<int>(NosEmOrdem(vista).size());
        // The chain adds levels 5 to 7 below its class, no more.
        if (geradas != kClasses || total != demonstracao + kClasses + 3 || profundidade != 7) {
            std::fprintf(stderr,
                         "a árvore tem %d nós (%d gerados, profundidade %d); esperados %d + %d + 3"
                         " em 7 níveis\n",
                         total, geradas, profundidade, demonstracao, kClasses);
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
    if (servidor <= 0 || arvore <= 0) {
        std::fprintf(stderr, "faltam tempos: rode os dois benchmarks\n");
        return 1;
    }
    const double razao = arvore / servidor;
    const bool ok = razao <= 4.0;
    std::printf(
        "\n%d classes nacionais abaixo da classe 1\n"
        "  (1) servidor, EXPLAIN ANALYZE:  %8.1f ms\n"
        "  (2) instrução e árvore montada: %8.1f ms   (2)/(1) = %.2f (limite 4,00) %s\n",
        kClasses, servidor, arvore, razao, ok ? "OK" : "ACIMA DO LIMITE");
    return ok ? 0 : 2;
}
