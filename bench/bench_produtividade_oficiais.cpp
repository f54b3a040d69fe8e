// The bailiff productivity over a year of generated writs (MandadosBench.h:
// 20,000 cases by default, half of them in the 1st registry office, ten
// writs a case, the even ones delivered and served over 2025): the analytic
// and the synthetic reports of the whole of 2025 for the 1st office, run by
// the office's clerk (row-level secrecy applies as it does for him).
//
// For each report, on the same warm data and connection: (1) the server's
// own time of its statement under EXPLAIN ANALYZE, (2) the statement opened
// through the program's data layer and every printed field read, (3) the
// page model, Gerar(); the ratios (2)/(1) and (3)/(2) are printed against
// their limits. The analytic answer is checked against a plain count of the
// generated writs first, so a fast wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated writs.
//   LUMORAPG_BENCH_MANDADOS   generated writs (default 200000).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include "MandadosBench.h"
#include "RelatorioBench.h"
#include "writs/FormRelatorioProdutividadeOficialJustica.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_mandados");
const bench::GeracaoMandados kGeracao{
    std::max(20, bench::InteiroDoAmbiente("LUMORAPG_BENCH_MANDADOS", 200000))};
const int kMandados = kGeracao.mandados;
using bench::kPrimeiroMandado;

bool MandadosGerados(Conexao& admin) {
    return bench::MandadosGerados(admin, kGeracao);
}

void GerarMandados(Conexao& admin) {
    bench::GerarMandados(admin, kGeracao);
    bench::AnalisarTudo(admin);
}

produtividade::FiltroProdutividade Ano() {
    produtividade::FiltroProdutividade f;
    f.Comarca = bench::kComarca;
    f.Cartorio = 1;
    f.NomeCartorio = QStringLiteral("Cartório do 1º Ofício");
    f.Inicio = QDate(2025, 1, 1);
    f.Fim = QDate(2025, 12, 31);
    return f;
}

// The office's (its cases are the even ones) writs served in 2025.
const QString kEsperados = QStringLiteral(
    "select count(*) from tblMandado m join tblMandadoHistorico h"
    " on h.intMandadoId = m.intMandadoId and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " where m.intMandadoId > %1 and m.intProcessoId % 2 = 0"
    " and h.intMandadoHistoricoSituacaoId = 18"
    " and h.dtaMandadoHistorico >= '2025-01-01' and h.dtaMandadoHistorico < '2026-01-01'");

std::function<QStringList(Query&)> Conferir(qint64 esperados) {
    return [esperados](Query& q) {
        QStringList problemas;
        QSet<int> vistos;
        for (q.First(); !q.Eof(); q.Next()) {
            const int mandado = q.FieldByName("intMandadoId").AsInteger();
            if (mandado <= kPrimeiroMandado) continue;  // the demonstration's own
            if (vistos.contains(mandado))
                problemas << QStringLiteral("mandado %1 listado duas vezes").arg(mandado);
            vistos.insert(mandado);
        }
        if (vistos.size() != esperados)
            problemas << QStringLiteral("listou %1 mandados gerados; deviam ser %2")
                             .arg(vistos.size())
                             .arg(esperados);
        return problemas;
    };
}

std::function<QStringList(Query&)> NaoVazio() {
    return [](Query& q) {
        return q.IsEmpty() ? QStringList{QStringLiteral("nenhum oficial listado")} : QStringList{};
    };
}

const char* const kCamposAnalitico[] = {"strOficialJustica",
                                        "intMatricula",
                                        "strNumeroUnico",
                                        "intProcessoId",
                                        "intMandadoId",
                                        "dtaMandadoExpedido",
                                        "strGrupo",
                                        "dtaMandadoHistorico",
                                        "strMandadoHistoricoSituacao",
                                        "intQtdeIntimadoPositivo",
                                        "intQtdeIntimadoNegativo",
                                        "intQtdeIntimado"};
const char* const kCamposSintetico[] = {"intMatricula", "strOficialJustica", "QtdIntimacaoPositiva",
                                        "QtdIntimacaoNegativa", "QtdIntimacao"};

bench::RelatorioMedido analitico;
bench::RelatorioMedido sintetico;

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    bench::IniciarIntercalado(argc, argv);
    if (!bench::PrepararBanco(kBanco, MandadosGerados, GerarMandados)) return 1;

    TSessao sessao;
    std::unique_ptr<TFormRelatorioProdutividadeOficialJusticaAnalitico> ra;
    std::unique_ptr<TFormRelatorioProdutividadeOficialJusticaSintetico> rs;
    int linhasA = 0;
    int linhasS = 0;
    try {
        Conexao admin;
        admin.Open(bench::ParametrosLongos(kBanco));
        const qint64 esperados = bench::Numero(admin, kEsperados.arg(kPrimeiroMandado));
        if (esperados == 0) {
            std::fprintf(stderr, "o ano escolhido não tem mandados gerados devolvidos\n");
            return 1;
        }
        bench::AbrirSessaoEscrivao(sessao, kBanco);
        ra = std::make_unique<TFormRelatorioProdutividadeOficialJusticaAnalitico>();
        ra->Preparar(Ano());
        ra->sqlPrincipal.CommandTimeout = 600;
        if (!bench::PrimeiraLeitura(ra->sqlPrincipal, Conferir(esperados), linhasA)) return 1;
        bench::ImprimirPlano("produtividade analítica", ra->sqlPrincipal);
        rs = std::make_unique<TFormRelatorioProdutividadeOficialJusticaSintetico>();
        rs->Preparar(Ano());
        rs->sqlPrincipal.CommandTimeout = 600;
        if (!bench::PrimeiraLeitura(rs->sqlPrincipal, NaoVazio(), linhasS)) return 1;
        analitico = {ra.get(), kCamposAnalitico, std::size(kCamposAnalitico)};
        sintetico = {rs.get(), kCamposSintetico, std::size(kCamposSintetico)};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar os relatórios: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    bench::RegistrarMedidas(&analitico, bench::NomesDoRelatorio("Analitico"));
    bench::RegistrarMedidas(&sintetico, bench::NomesDoRelatorio("Sintetico"));
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    const bool okA = bench::RelatarRelatorio(comparador, "Analitico",
                                             "Produtividade analítica de um ano, um cartório",
                                             linhasA, kMandados);
    const bool okS = bench::RelatarRelatorio(comparador, "Sintetico",
                                             "Produtividade sintética de um ano, um cartório",
                                             linhasS, kMandados);
    return okA && okS ? 0 : 2;
}
