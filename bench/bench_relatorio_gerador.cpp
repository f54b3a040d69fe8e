// Reports of the report generator on a district of a million cases: the
// generated district of DistritoBench.h (1,000,000 cases of district 2101,
// each with a distribution and two parties), the demonstration district's
// table map, and three designs run by the registry office's clerk (row-level
// secrecy applies as it does for them):
//   "SemFiltro"  the case number, opening date and court, no filter of its own;
//   "Filtros"    a month of opening dates (range), numbers that begin with
//                "01" (content), ordered by date;
//   "Partes"     the parties' names through the hidden link table, ordered.
//
// For each, the measures of RelatorioBench.h on the statement the generator
// built ((1) the server's time under EXPLAIN ANALYZE, (2) reading the rows,
// (3) the page model) and (4) the whole run as the program makes it: the
// statement built from the design, run read-only and timed, the printed
// report built and laid out into pages. The summary prints (4)/(1) beside
// the usual ratios. Each design must find rows (at most 100), so a fast
// empty answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated district.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <vector>

#include "DistritoBench.h"
#include "RelatorioBench.h"
#include "framework/FormRelatorioBasico.h"
#include "reports/GeradorImpressao.h"
#include "reports/GeradorRelatorio.h"
#include "reports/GeradorSql.h"

namespace {

using bench::Motivo;

const QString kBanco = QStringLiteral("lumorapg_bench_gerador");
constexpr int kProcessos = 1000000;

bool DistritoGerado(Conexao& admin) {
    return bench::Numero(
               admin, QStringLiteral("select count(*) from tblProcesso where intProcessoId >= %1")
                          .arg(bench::kPrimeiroProcesso)) == kProcessos;
}

void GerarDistrito(Conexao& admin) {
    bench::GerarDistrito(admin, kProcessos);
}

// One design measured: its report model, the report form whose statement
// and page model are measured, and the printed columns.
struct Desenho {
    const char* qual;
    std::unique_ptr<TGViewer> relatorio;
    std::unique_ptr<TFormRelatorioBasico> form;
    std::vector<QByteArray> nomes;
    std::vector<const char*> campos;
    bench::RelatorioMedido medido;
};

std::unique_ptr<TGerador> gerador;
std::vector<std::unique_ptr<Desenho>> desenhos;

TGField& Campo(const char* qualificado) {
    TGField* c = gerador->CampoPorNomeQualificado(QString::fromUtf8(qualificado));
    if (!c)
        throw ErroGerador(QStringLiteral("o mapa não tem %1").arg(QString::fromUtf8(qualificado)));
    return *c;
}

void Colocar(TGViewer& r, const char* qualificado, int esquerda, int largura) {
    auto l = std::make_unique<TGLabel>();
    l->campo = &Campo(qualificado);
    l->titulo = l->campo->titulo;
    l->esquerda = esquerda;
    l->largura = largura;
    r.principal->AdicionarCampo(std::move(l));
}

// The report form of a design: the statement opened read-only and timed, the
// printed body on the launch pattern's frame.
std::unique_ptr<TFormRelatorioBasico> Montar(TGViewer& r) {
    auto form = std::make_unique<TFormRelatorioBasico>();
    form->Titulo->texto = r.titulo;
    AbrirInstrucao(Sessao().Conexao, form->sqlPrincipal, MontarInstrucao(r));
    TGPrinter(r).MontarCorpo(form->rel);
    return form;
}

Desenho& NovoDesenho(const char* qual, const char* titulo) {
    auto d = std::make_unique<Desenho>();
    d->qual = qual;
    d->relatorio = std::make_unique<TGViewer>(*gerador);
    d->relatorio->NovoRelatorio();
    d->relatorio->titulo = QString::fromUtf8(titulo);
    desenhos.push_back(std::move(d));
    return *desenhos.back();
}

void Preparar() {
    {
        TGViewer& r = *NovoDesenho("SemFiltro", "Processos e varas").relatorio;
        Colocar(r, "tblProcesso.strNumeroUnico", 0, 200);
        Colocar(r, "tblProcesso.dtaAbertura", 210, 150);
        Colocar(r, "tblVara.strVara", 370, 300);
    }
    {
        TGViewer& r = *NovoDesenho("Filtros", "Abertos em março de 2010").relatorio;
        Colocar(r, "tblProcesso.strNumeroUnico", 0, 200);
        Colocar(r, "tblProcesso.dtaAbertura", 210, 150);
        auto& mes = r.NovoFiltroIntervalo();
        r.DefinirColunaFiltro(mes, Campo("tblProcesso.dtaAbertura"));
        mes.valor = QStringLiteral("01/03/2010");
        mes.valor2 = QStringLiteral("31/03/2010");
        auto& inicio = r.NovoFiltroConteudo();
        r.DefinirColunaFiltro(inicio, Campo("tblProcesso.strNumeroUnico"));
        inicio.valor = QStringLiteral("01");
        inicio.posicao = TGFilterLike::Posicao::IniciaEm;
        r.AdicionarOrdenacao(Campo("tblProcesso.dtaAbertura"), false);
    }
    {
        TGViewer& r = *NovoDesenho("Partes", "Partes dos processos").relatorio;
        Colocar(r, "tblParte.strParte", 0, 300);
        Colocar(r, "tblProcesso.strNumeroUnico", 310, 200);
        r.AdicionarOrdenacao(Campo("tblParte.strParte"), false);
    }
    for (auto& d : desenhos) {
        d->form = Montar(*d->relatorio);
        for (const TGField* c : MontarInstrucao(*d->relatorio).colunas)
            d->nomes.push_back(c->NomeResultado().toUtf8());
        for (const QByteArray& n : d->nomes) d->campos.push_back(n.constData());
        d->medido = {d->form.get(), d->campos.data(), d->campos.size()};
        const int linhas = d->form->sqlPrincipal.RecordCount();
        if (linhas == 0 || linhas > kLinhasGerador)
            throw ErroGerador(QStringLiteral("o desenho %1 leu %2 linhas")
                                  .arg(QString::fromUtf8(d->qual))
                                  .arg(linhas));
        std::printf("desenho %s: %d linhas\n%s\n", d->qual, linhas,
                    qPrintable(MontarInstrucao(*d->relatorio).Posicional()));
        bench::ImprimirPlano(d->qual, d->form->sqlPrincipal);
    }
}

// (4) The whole run: the statement built, run and printed into pages.
void ExecucaoCompleta(benchmark::State& estado, Desenho* d) {
    int paginas = 0;
    for (auto _ : estado) {
        auto form = Montar(*d->relatorio);
        paginas = form->Gerar().NumeroPaginas();
    }
    estado.counters["paginas"] = paginas;
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    bench::IniciarIntercalado(argc, argv);
    if (!bench::PrepararBanco(kBanco, DistritoGerado, GerarDistrito)) return 1;

    TSessao sessao;
    try {
        bench::AbrirSessaoEscrivao(sessao, kBanco);
        gerador = std::make_unique<TGerador>();
        gerador->Configurar(SessaoGeradorDe(sessao));
        gerador->CarregarMapa(sessao.Conexao);
        Preparar();
    } catch (const ErroGerador& e) {
        std::fprintf(stderr, "falha ao preparar os desenhos: %s\n", qPrintable(e.Mensagem()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar os desenhos: %s\n", qPrintable(Motivo(e)));
        return 1;
    }

    for (auto& d : desenhos) {
        bench::RegistrarMedidas(&d->medido, bench::NomesDoRelatorio(d->qual));
        benchmark::RegisterBenchmark((std::string("ExecucaoCompleta") + d->qual).c_str(),
                                     ExecucaoCompleta, d.get())
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
    }
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    std::printf("\n%d processos gerados, cada um com uma distribuição e duas partes\n", kProcessos);
    bool ok = true;
    for (auto& d : desenhos) {
        bench::TemposRelatorio tempos;
        if (!bench::LerTempos(comparador, bench::NomesDoRelatorio(d->qual), tempos, d->qual))
            return 1;
        const double completa = comparador.tempos[std::string("ExecucaoCompleta") + d->qual];
        std::printf("%s:\n", d->qual);
        bench::ImprimirTempos(tempos);
        std::printf("  (4) execução completa:            %8.1f ms   (4)/(1) = %.2f\n", completa,
                    completa / tempos.servidor);
        ok = ok && tempos.Ok();
    }
    return ok ? 0 : 2;
}
