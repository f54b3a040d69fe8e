// Cost of the report engine against reading the same rows: a query of
// 10,000 rows read field by field, and the same query laid out as a grouped
// report with sums (eight fields a row) and written to a PDF file, on the
// same server in the same run. The report must stay within three times the
// reading.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <map>

#include "ComumBench.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"
#include "platform/relatorio/Saida.h"

namespace {

const char* const kSql =
    "select g as intProcessoId, "
    "lpad(g::text, 7, '0') || '-' || lpad((g % 97)::text, 2, '0') || '.2024.8.06.' || lpad((g % "
    "50)::text, 4, '0') "
    "as strNumeroUnico, "
    "'PARTE ' || upper(substr(md5(g::text), 1, 12)) || ' DA SILVA' as strParte, "
    "'Procedimento Comum Cível' as strClasse, "
    "date '2020-01-01' + (g % 1500) as dtaDistribuicao, "
    "((g % 1000) * 13.37)::numeric(12,2) as monValor, "
    "g % 9 + 1 as intVolumes, "
    "'Vara ' || (g % 12 + 1) as strVara "
    "from generate_series(1, 10000) g order by g % 12, g";

// Reading the rows: every field the report prints, as the report reads it.
void LeituraDasLinhas(benchmark::State& estado) {
    Conexao conexao;
    conexao.Open(ParametrosBench());
    Query q(conexao, QString::fromUtf8(kSql));
    for (auto _ : estado) {
        q.Open();
        qint64 soma = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            soma += q.FieldByName("intProcessoId").AsString().size();
            soma += q.FieldByName("strNumeroUnico").AsString().size();
            soma += q.FieldByName("strParte").AsString().size();
            soma += q.FieldByName("strClasse").AsString().size();
            soma += q.FieldByName("dtaDistribuicao").AsString().size();
            soma += q.FieldByName("monValor").AsString().size();
            soma += static_cast<qint64>(q.FieldByName("monValor").AsFloat());
            soma += q.FieldByName("intVolumes").AsString().size();
            soma += q.FieldByName("strVara").AsString().size();
        }
        benchmark::DoNotOptimize(soma);
        q.Close();
    }
}

// The report: page header with "page n of m", one group per court with its
// sum, eight fields a row, a summary with the count and the total; laid out
// and written to a PDF file. The query starts closed, so its reading is
// part of the report's time.
void RelatorioEmPdf(benchmark::State& estado) {
    Conexao conexao;
    conexao.Open(ParametrosBench());
    Query q(conexao, QString::fromUtf8(kSql));
    using namespace relatorio;
    Relatorio rel;
    rel.Dados(q).Margens(10).FontePadrao(Fonte::Arial(8));
    auto& cabecalho = rel.CabecalhoPagina().Altura(14);
    cabecalho.Rotulo("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA", 0, 0, 120, 4).Negrito();
    cabecalho.Rotulo("RELATÓRIO DE PROCESSOS DISTRIBUÍDOS", 0, 5, 190, 4).Negrito().Centro();
    cabecalho.Sistema(ValorSistema::DataHora, 140, 0, 50, 4).Direita();
    cabecalho.Sistema(ValorSistema::PaginaDeTotal, 140, 5, 50, 4, "Página ").Direita();
    cabecalho.Linha(0, 13, 190, 13);
    auto& vara = rel.AgruparPor(QStringLiteral("strVara")).RepetirCabecalho();
    vara.Cabecalho().Altura(6).Campo("strVara", 0, 1, 100, 4).Negrito();
    auto& det = rel.Detalhe().Altura(4);
    det.Campo("intProcessoId", 0, 0, 12, 4).Direita();
    det.Campo("strNumeroUnico", 14, 0, 40, 4);
    det.Campo("strParte", 55, 0, 50, 4);
    det.Campo("strClasse", 106, 0, 35, 4).Familia("Arial Narrow");
    det.Campo("dtaDistribuicao", 142, 0, 16, 4);
    det.Campo("monValor", 158, 0, 20, 4).Formato("#,##0.00").Direita();
    det.Campo("intVolumes", 179, 0, 5, 4).Direita();
    det.Campo("strVara", 185, 0, 5, 4);
    auto& somaVara = rel.Somar("monValor", &vara);
    auto& rodapeVara = vara.Rodape().Altura(6);
    rodapeVara.Rotulo("Total da vara:", 120, 1, 30, 4).Negrito();
    rodapeVara.ValorTotal(somaVara, "#,##0.00", 150, 1, 28, 4).Direita().Negrito();
    auto& linhas = rel.Contar();
    auto& total = rel.Somar("monValor");
    auto& sumario = rel.Sumario().Altura(6);
    sumario.ValorTotal(linhas, "#,### processo(s)", 0, 1, 60, 4).Negrito();
    sumario.ValorTotal(total, "#,##0.00", 150, 1, 28, 4).Direita().Negrito();
    rel.RodapePagina()
        .Altura(6)
        .Rotulo("Fórum Central - Rua das Flores, 10", 0, 1, 190, 4)
        .Italico()
        .Centro();

    const QString arquivo =
        QDir(qEnvironmentVariable("LUMORAPG_BENCH_DIR")).filePath("bench_relatorio.pdf");
    int paginas = 0;
    for (auto _ : estado) {
        q.Close();
        const Documento doc = rel.Gerar();
        SalvarPdf(doc, arquivo);
        paginas = doc.NumeroPaginas();
    }
    estado.counters["paginas"] = paginas;
    estado.counters["bytes"] = static_cast<double>(QFile(arquivo).size());
}

}  // namespace

BENCHMARK(LeituraDasLinhas)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RelatorioEmPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    const double leitura = comparador.tempos["LeituraDasLinhas"];
    const double relatorio = comparador.tempos["RelatorioEmPdf"];
    if (leitura > 0) {
        const double razao = relatorio / leitura;
        std::printf(
            "\nleitura das linhas: %.1f ms   relatório em PDF: %.1f ms   razão: %.2f (limite 3,00) "
            "%s\n",
            leitura, relatorio, razao, razao <= 3.0 ? "OK" : "ACIMA DO LIMITE");
        return razao <= 3.0 ? 0 : 2;
    }
    return 1;
}
