// The template tree with 5,000 templates of one sector, and the pager with a
// 300-page document.
//
//   (1) the server's own time for the tree's statement: EXPLAIN (ANALYZE) of
//       exactly the text and bound values the tree runs;
//   (2) Carregar(): the statement opened and the whole tree built: within
//       4 times (1);
//   (3) 300 pages laid out (PaginadorRico over a 300-page body): under one
//       second.
// Also checks that the tree holds every generated template, so a fast wrong
// answer cannot pass.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>

#include "DistritoBench.h"
#include "movements/DocTree.h"
#include "platform/TextoRico.h"
#include "platform/db/ErroBanco.h"

namespace {

// Fills a bench database with generated templates, checks a first tree load against their number,
// then times three registered benchmarks and turns their times into an exit code. main opens one
// connection and shares it through the pointer conexao, so that pointer must be set before the
// database benchmarks run. The reporter collects the times by benchmark name, and main reads them
// back under those same names.
const QString kBanco = QStringLiteral("lumorapg_bench_modelos");
constexpr int kModelos = 5000;
constexpr int kPaginas = 300;
// This and kComarca must match the literals 2 and 2101 in the insert of GerarModelos, or the tree
// would look in another sector and the count in main would fail.
constexpr int kSetor = 2;
constexpr int kComarca = 2101;

Conexao* conexao = nullptr;

// Row g = 4 becomes MODELO 00004 in group 2 with subgroup 1; g = 5 goes to group 3 with a null
// subgroup, so the tree gets templates both with and without a subgroup. The doubled percent signs
// become single ones only after arg() has filled in the row count.
void GerarModelos(Conexao& admin) {
    admin.Executar(
        QStringLiteral("insert into tblDocumentoModelo (intMunicipioComarcaId, intSetorId,"
                       " intGrupoId, intSubGrupoId, strTitulo, txtDocumentoModelo)"
                       " select 2101, 2, 1 + g %% 3, case when g %% 4 = 0 then 1 + g %% 2 end,"
                       " 'MODELO ' || lpad(g::text, 5, '0'), '<p>Texto ' || g || '</p>'"
                       " from generate_series(1, %1) g")
            .arg(kModelos)
            .replace(QStringLiteral("%%"), QStringLiteral("%")));
    // Refreshes the planner's statistics after the bulk insert, so plans are not chosen from older
    // row counts.
    admin.Executar(QStringLiteral("analyze tblDocumentoModelo"));
}

double TempoServidor() {
    Query q(*conexao, QStringLiteral("explain (analyze, format json) ") + TDocTree::MontarSql());
    q.ParamByName("intSetorId") = kSetor;
    q.ParamByName("intMunicipioComarcaId") = kComarca;
    q.ParamByName("strBusca") = QString();
    q.Open();
    const QString json = q.Fields(0).AsString();
    const qsizetype i = json.indexOf(QStringLiteral("\"Execution Time\": "));
    // The searched key is 18 characters long, so mid() starts at the number. Execution Time closes
    // its JSON object and has no comma after it; the rest of the line is therefore a plain number
    // of milliseconds.
    return json.mid(i + 18).section(u'\n', 0, 0).toDouble();
}

void TempoNoServidor(benchmark::State& estado) {
    // SetIterationTime takes seconds: 25 ms from the server is passed as 0.025. With UseManualTime
    // this replaces the wall time, which would include the round trip and the planning.
    for (auto _ : estado) estado.SetIterationTime(TempoServidor() / 1000.0);
}
BENCHMARK(TempoNoServidor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void CarregarArvore(benchmark::State& estado) {
    QTreeWidget vista;
    Query consulta(*conexao);
    // Declared after vista and consulta, so it is destroyed before the objects whose pointers it
    // receives.
    TDocTree arvore;
    arvore.SetorId = kSetor;
    arvore.ComarcaId = kComarca;
    arvore.SetConsulta(&consulta);
    arvore.SetArvore(&vista);
    int folhas = 0;
    for (auto _ : estado) {
        arvore.Carregar();
        folhas = consulta.RecordCount();
    }
    estado.counters["linhas"] = folhas;
}
BENCHMARK(CarregarArvore)->Unit(benchmark::kMillisecond)->Iterations(10);

void DiagramarPaginas(benchmark::State& estado) {
    DocumentoRico doc;
    // A page break precedes every paragraph but the first, so 300 paragraphs carry 299 breaks and
    // fill at least 300 pages.
    for (int i = 1; i <= kPaginas; ++i)
        doc.corpoHtml +=
            QStringLiteral(
                "<p%1>Folha %2: Vistos. Cite-se o réu para contestar no"
                " prazo legal, sob pena de revelia.</p>")
                .arg(i > 1 ? QStringLiteral(" style=\"page-break-before:always\"") : QString())
                .arg(i);
    doc.cabecalhos = {{FaixaPaginas::Primeira, false, QStringLiteral("<p>CONCLUSÃO</p>")},
                      {FaixaPaginas::Impares, true, QStringLiteral("<p>ímpar</p>")}};
    int paginas = 0;
    for (auto _ : estado) {
        // Built anew in each iteration, so no finished layout is carried over into the next
        // timing.
        PaginadorRico paginador(doc, QStringLiteral("<p>PODER JUDICIÁRIO</p>"));
        paginas = int(paginador.Modelo().size());
    }
    estado.counters["paginas"] = paginas;
}
BENCHMARK(DiagramarPaginas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Lives outside the try block because the benchmarks use it through conexao after that block
    // ends.
    Conexao admin;
    try {
        std::printf("banco %s: migrações, distrito de demonstração e %d modelos\n",
                    qPrintable(kBanco), kModelos);
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        GerarModelos(admin);
        conexao = &admin;
        QTreeWidget vista;
        Query consulta(admin);
        TDocTree arvore;
        arvore.SetorId = kSetor;
        arvore.ComarcaId = kComarca;
        arvore.SetConsulta(&consulta);
        arvore.SetArvore(&vista);
        arvore.Carregar();
        int modelos = 0;
        // Walks the items at all depths; the title prefix keeps templates with other titles out of
        // the count.
        for (QTreeWidgetItemIterator it(&vista); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == TDocNode::Modelo &&
                (*it)->text(0).startsWith(QStringLiteral("MODELO ")))
                ++modelos;
        if (modelos != kModelos) {
            std::fprintf(stderr, "a árvore tem %d modelos; foram gerados %d\n", modelos, kModelos);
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
    const double arvore = comparador.tempos["CarregarArvore"];
    const double paginas = comparador.tempos["DiagramarPaginas"];
    // A benchmark left out by a command-line filter has no positive time, and stopping here also
    // keeps the division below from a zero divisor.
    if (servidor <= 0 || arvore <= 0 || paginas <= 0) {
        std::fprintf(stderr, "faltam tempos: rode os três benchmarks\n");
        return 1;
    }
    // With 25 ms on the server, a 90 ms load gives 3.6 and passes, while 110 ms gives 4.4 and
    // fails.
    const double razao = arvore / servidor;
    const bool arvoreOk = razao <= 4.0;
    const bool paginasOk = paginas <= 1000.0;
    std::printf(
        "\n%d modelos de um setor, %d páginas\n"
        "  (1) servidor, EXPLAIN ANALYZE:  %8.1f ms\n"
        "  (2) Carregar() da árvore:       %8.1f ms   (2)/(1) = %.2f (limite 4,00) %s\n"
        "  (3) %d páginas diagramadas:    %8.1f ms   (limite 1000) %s\n",
        kModelos, kPaginas, servidor, arvore, razao, arvoreOk ? "OK" : "ACIMA DO LIMITE", kPaginas,
        paginas, paginasOk ? "OK" : "ACIMA DO LIMITE");
    // Exit code 2 means measured but over a limit; 1 means the run could not be prepared or lacked
    // times.
    return arvoreOk && paginasOk ? 0 : 2;
}
