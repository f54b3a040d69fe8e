// The hearings report ("AUDIÊNCIAS MARCADAS") over 5,000 hearings: a
// database of its own with the generated district of DistritoBench.h (10,000
// cases by default, half of them in the 1st registry office), each case with a hearing
// designated in 2026 and one in 2025, the report run for 2026 by the 1st
// office's clerk with every competence, class, situation and status (so it
// lists the 5,000 hearings of the office's cases; row-level secrecy applies
// as it does for the clerk).
//
// Three times, on the same warm data and the same connection:
//   (1) bare libpq: PQexecParams of exactly the text and bound values that
//       the report runs, every field of every row read (PQgetvalue);
//   (2) the report's statement opened through the program's data layer and
//       every printed field of every row read, as the report reads them:
//       within 1.5 times (1);
//   (3) the page model, Gerar(), which opens the statement, reads the
//       parties of all the listed cases in one query and lays every hearing
//       out with its case's parties; its ratio to (2) is printed, not judged.
// Also checks that the report listed exactly the generated hearings of the
// office in the period, each once, so a fast wrong answer cannot pass.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1   reuse the database of an earlier run when it
//                             holds the generated hearings.
//   LUMORAPG_BENCH_PROCESSOS  generated cases (default 10000, made even: half
//                             of them are listed).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QGuiApplication>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "RelatorioBench.h"
#include "platform/db/SqlParametros.h"
#include "reports/FormRelatorioAudienciaMarcada.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_audiencias");
// Generated cases; even, so that exactly half are the office's.
const int kProcessos =
    std::max(2, bench::InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS", 10000)) / 2 * 2;
constexpr int kAno = 2026;
// The earlier year's hearing of case g has the id g + kDeslocamentoAnterior.
constexpr int kDeslocamentoAnterior = 1000000;

// Case g (bench::kPrimeiroProcesso onwards) is in the 1st registry office
// when g is even: its 2026 hearing is listed.
const int kEsperados = kProcessos / 2;

bool AudienciasGeradas(Conexao& admin) {
    return bench::Numero(admin, QStringLiteral("select count(*) from tblAudiencia where "
                                               "intProcessoId >= %1")
                                    .arg(bench::kPrimeiroProcesso)) == 2 * kProcessos;
}

// After the district: two hearings a case, one in each year, of the
// demonstration's kinds and situations; one remark in five longer than the
// 200 characters the report prints, one in five none.
void GerarAudiencias(Conexao& admin) {
    bench::GerarDistrito(admin, kProcessos);
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    bench::ExecutarRelatando(
        admin, QStringLiteral("audiências (2 por processo)"),
        QStringLiteral(
            "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, "
            "intJuizId, dtaDesignada, intTipoAudienciaId, strLocal, intPessoasASeremOuvidas, "
            "intAudienciaSituacaoId, strObservacao)\n"
            "select g + a.deslocamento, 2101, g, 1 + g % 2,\n"
            "       timestamp '%1-01-05 09:00' - a.anos * interval '1 year' + (g % 350) * "
            "interval '1 day' + (g % 8) * interval '1 hour',\n"
            "       100 + g % 4, 'Sala ' || (1 + g % 3), g % 6, 100 + g % 16,\n"
            "       case g % 5 when 0 then repeat('Testemunhas arroladas pelas partes. ', 8)\n"
            "                  when 1 then null else 'Intimar as partes' end\n"
            "  from generate_series(%2, %3) g\n"
            " cross join (values (0, 0), (%4, 1)) a(deslocamento, anos)")
            .arg(QString::number(kAno), QString::number(bench::kPrimeiroProcesso),
                 QString::number(bench::kPrimeiroProcesso + kProcessos - 1),
                 QString::number(kDeslocamentoAnterior)));
    admin.Executar(QStringLiteral("reset session_replication_role"));
    bench::ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"),
                             QStringLiteral("vacuum analyze"));
}

FiltroAudienciaMarcada FiltroAno() {
    FiltroAudienciaMarcada f;
    f.inicio = QDate(kAno, 1, 1);
    f.fim = QDate(kAno, 12, 31);
    f.cartorio = 1;
    return f;
}

// The problems of the report's answer: the generated hearings listed must be
// the office's 2026 ones, each once.
QStringList VerificarLinhas(Query& q) {
    QStringList problemas;
    QSet<int> vistas;
    int repetidas = 0, indevidas = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int processo = q.FieldByName("intProcessoId").AsInteger();
        if (processo < bench::kPrimeiroProcesso) continue;  // the demonstration's own
        const int audiencia = q.FieldByName("intAudienciaId").AsInteger();
        if (vistas.contains(audiencia)) ++repetidas;
        if (audiencia != processo || processo % 2 != 0) ++indevidas;
        vistas.insert(audiencia);
    }
    if (repetidas)
        problemas << QStringLiteral("%1 audiências listadas mais de uma vez").arg(repetidas);
    if (indevidas) problemas << QStringLiteral("%1 audiências listadas sem dever").arg(indevidas);
    if (vistas.size() != kEsperados)
        problemas << QStringLiteral("o relatório listou %1 audiências geradas; deviam ser %2")
                         .arg(vistas.size())
                         .arg(kEsperados);
    return problemas;
}

// The report, prepared once for every benchmark.
bench::RelatorioMedido medido;

// Fields the report prints, as its bands read them.
const char* const kCamposImpressos[] = {"strCartorio",
                                        "dtaDesignada",
                                        "strnumerounico",
                                        "STRTIPOAUDIENCIA",
                                        "strAudienciaSituacao",
                                        "Classe_TipoAcao",
                                        "Competencia_Natureza",
                                        "intProcessoId",
                                        "intPessoasASeremOuvidas",
                                        "strobs"};

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::PrepararBanco(kBanco, AudienciasGeradas, GerarAudiencias)) return 1;

    TSessao sessao;
    // The report takes the session's connection when it is made.
    std::unique_ptr<TFormRelatorioAudienciaMarcada> relatorio;
    int linhas = 0;
    try {
        bench::AbrirSessaoEscrivao(sessao, kBanco);
        relatorio = std::make_unique<TFormRelatorioAudienciaMarcada>();
        relatorio->Preparar(FiltroAno());
        relatorio->sqlPrincipal.CommandTimeout = 600;
        medido = {relatorio.get(), kCamposImpressos, std::size(kCamposImpressos)};
        if (!bench::PrimeiraLeitura(relatorio->sqlPrincipal, VerificarLinhas, linhas)) return 1;
        bench::ImprimirPlano("relatório", relatorio->sqlPrincipal);
        std::printf("servidor, EXPLAIN ANALYZE: %.1f ms\n",
                    bench::MsNoServidor(relatorio->sqlPrincipal));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    bench::TemposContraLibpq t;
    if (!bench::MedirContraLibpq(&medido, t)) return 1;
    std::printf(
        "\n%d audiências de %d listadas (%d linhas; %d processos gerados)\n"
        "  (1) libpq puro, PQexecParams:     %8.1f ms\n"
        "  (2) camada de dados do relatório: %8.1f ms   (2)/(1) = %.2f (limite 1,50) %s\n"
        "  (3) modelo de páginas, Gerar():   %8.1f ms   (3)/(2) = %.2f\n",
        kEsperados, kAno, linhas, kProcessos, t.libpq, t.camada, t.RazaoCamada(),
        bench::Limite(t.CamadaOk()), t.modelo, t.modelo / t.camada);
    return t.CamadaOk() ? 0 : 2;
}
