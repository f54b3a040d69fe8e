// Two writ reports over 200,000 generated writs: the writs not yet returned
// by their bailiffs (type 2) and the bailiffs' productivity (type 8). A
// database of its own with the generated writs of MandadosBench.h (20,000
// cases by default, half of them in the 1st registry office), ten writs a
// case: the odd ones still with their bailiff (issued, then delivered), the
// even ones delivered and served; each step dated over 2025. Both reports
// run for March 2025 and the 1st office, by the office's clerk (row-level
// secrecy applies as it does for him).
//
// For each report, on the same warm data and connection: (1) the server's
// own time of its statement under EXPLAIN ANALYZE, (2) the statement opened
// through the program's data layer and every printed field read, (3) the
// page model, Gerar(); the ratios (2)/(1) and (3)/(2) are printed against
// their limits. Each report's answer is checked against a plain count of the
// generated writs first, so a fast wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated writs.
//   LUMORAPG_BENCH_MANDADOS   generated writs (default 200000).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include "MandadosBench.h"
#include "RelatorioBench.h"
#include "writs/RelatoriosMandadosLayouts.h"

namespace {

using namespace relatorio_mandados;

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

FiltroMandados Marco(int tipo) {
    FiltroMandados f;
    f.Tipo = tipo;
    f.Comarca = bench::kComarca;
    f.Cartorio = 1;
    f.NomeCartorio = QStringLiteral("Cartório do 1º Ofício");
    f.Inicio = QDate(2025, 3, 1);
    f.Fim = QDate(2025, 3, 31);
    return f;
}

// Plain counts of the generated writs each report must list: the office's
// (its cases are the even ones) pending writs delivered in March, and its
// served writs served in March.
const QString kEsperadosNaoDevolvidos = QStringLiteral(
    "select count(*) from tblMandado m join tblMandadoHistorico h"
    " on h.intMandadoId = m.intMandadoId and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " where m.intMandadoId > %1 and m.intProcessoId % 2 = 0 and m.bolFinalizado = 'N'"
    " and h.intMandadoHistoricoSituacaoId = 2"
    " and h.dtaMandadoHistorico >= '2025-03-01' and h.dtaMandadoHistorico < '2025-04-01'");
const QString kEsperadosProdutividade = QStringLiteral(
    "select count(*) from tblMandado m join tblMandadoHistorico h"
    " on h.intMandadoId = m.intMandadoId and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " where m.intMandadoId > %1 and m.intProcessoId % 2 = 0"
    " and h.intMandadoHistoricoSituacaoId = 18"
    " and h.dtaMandadoHistorico >= '2025-03-01' and h.dtaMandadoHistorico < '2025-04-01'");

// The generated writs a report listed, each once, as many as the plain count.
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

const char* const kCamposNaoDevolvidos[] = {"strCartorio",
                                            "strOficialJustica",
                                            "bolParticipaCentralMandados",
                                            "intMandadoId",
                                            "dtaEnvio",
                                            "intPrazo",
                                            "IntDiasCriacao",
                                            "IntDiasParaAudiencia",
                                            "strNumeroUnico",
                                            "intProcessoId",
                                            "strZonaGeografica",
                                            "strGrupo",
                                            "strTitulo",
                                            "dtaDistribuicao",
                                            "strMandadoHistoricoSituacao"};
const char* const kCamposProdutividade[] = {"intOficialJusticaId",
                                            "intMatricula",
                                            "strOficialJustica",
                                            "strCartorio",
                                            "intMandadoId",
                                            "strNumeroUnico",
                                            "intProcessoId",
                                            "dtaEntregaAoOficial",
                                            "dtaDevolucaoDoOficial",
                                            "intDifDias",
                                            "strMandadoHistoricoSituacao"};

bench::RelatorioMedido naoDevolvidos;
bench::RelatorioMedido produtividade;

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    bench::IniciarIntercalado(argc, argv);
    if (!bench::PrepararBanco(kBanco, MandadosGerados, GerarMandados)) return 1;

    TSessao sessao;
    std::unique_ptr<TFormRelatorioMandados> tipo2;
    std::unique_ptr<TFormRelatorioMandados> tipo8;
    int linhas2 = 0;
    int linhas8 = 0;
    try {
        Conexao admin;
        admin.Open(bench::ParametrosLongos(kBanco));
        const qint64 esperados2 =
            bench::Numero(admin, kEsperadosNaoDevolvidos.arg(kPrimeiroMandado));
        const qint64 esperados8 =
            bench::Numero(admin, kEsperadosProdutividade.arg(kPrimeiroMandado));
        if (esperados2 == 0 || esperados8 == 0) {
            std::fprintf(stderr, "o mês escolhido não tem mandados gerados nos dois relatórios\n");
            return 1;
        }
        bench::AbrirSessaoEscrivao(sessao, kBanco);
        tipo2 = NovoRelatorioMandados(kNaoDevolvidos);
        tipo2->Preparar(Marco(kNaoDevolvidos));
        tipo2->sqlPrincipal.CommandTimeout = 600;
        if (!bench::PrimeiraLeitura(tipo2->sqlPrincipal, Conferir(esperados2), linhas2)) return 1;
        bench::ImprimirPlano("mandados não devolvidos", tipo2->sqlPrincipal);
        tipo8 = NovoRelatorioMandados(kProdutividade);
        tipo8->Preparar(Marco(kProdutividade));
        tipo8->sqlPrincipal.CommandTimeout = 600;
        if (!bench::PrimeiraLeitura(tipo8->sqlPrincipal, Conferir(esperados8), linhas8)) return 1;
        bench::ImprimirPlano("produtividade por oficial", tipo8->sqlPrincipal);
        naoDevolvidos = {tipo2.get(), kCamposNaoDevolvidos, std::size(kCamposNaoDevolvidos)};
        produtividade = {tipo8.get(), kCamposProdutividade, std::size(kCamposProdutividade)};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar os relatórios: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    bench::RegistrarMedidas(&naoDevolvidos, bench::NomesDoRelatorio("NaoDevolvidos"));
    bench::RegistrarMedidas(&produtividade, bench::NomesDoRelatorio("Produtividade"));
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    benchmark::Shutdown();

    const bool ok2 = bench::RelatarRelatorio(comparador, "NaoDevolvidos",
                                             "Mandados não devolvidos de um mês, um cartório",
                                             linhas2, kMandados);
    const bool ok8 = bench::RelatarRelatorio(comparador, "Produtividade",
                                             "Produtividade por oficial de um mês, um cartório",
                                             linhas8, kMandados);
    return ok2 && ok8 ? 0 : 2;
}
