// The old module's movement report ("Relatórios por Movimentação") over
// 20,000 generated execution cases of the district (LUMORAPG_BENCH_PROCESSOS_VEC),
// each with a temporary leave (kind 31) in 2026 and, for every odd case, a
// progression (kind 4) later the same year, run as the court's clerk
// (execucao) for kind 31 and the whole year: only the even cases are listed.
//
// Three times, on the same warm data and the same connection:
//   (1) bare libpq: PQexecParams of exactly the text and bound values that
//       the report runs, every field of every row read (PQgetvalue);
//   (2) the report's statement opened through the program's data layer and
//       every printed field of every row read: within 1.5 times (1);
//   (3) the page model, Gerar(); its ratio to (2) is printed, not judged.
// The answer is checked first: exactly the even generated cases, each once.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1        reuse the database of an earlier run.
//   LUMORAPG_BENCH_PROCESSOS_VEC   generated execution cases (default 20000).
//
// Not a test: run it with scripts/bench bench_relatorio_movimentacao_vec.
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
#include "penal/RelatorioMovimentacaoVEC.h"
#include "platform/db/SqlParametros.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_relatorio_movimentacao_vec");
const int kProcessos =
    std::max(2, bench::InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS_VEC", 20000)) / 2 * 2;
constexpr int kPrimeiro = 3000000;  // above every id of the demonstration
const int kEsperados = kProcessos / 2;

bool Pronto(Conexao& admin) {
    return bench::Numero(admin, QStringLiteral("select count(*) from tblProcessoVEC"
                                               " where intProcessoVECId > %1")
                                    .arg(kPrimeiro)) == kProcessos;
}

// The convicts, parties and cases, and their movements; the movement
// triggers are left out, as history is loaded.
void Gerar(Conexao& admin) {
    admin.Executar(QStringLiteral("set session_replication_role = replica"));
    bench::ExecutarRelatando(
        admin, QStringLiteral("processos de execução e movimentações"),
        QStringLiteral(
            "insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId,"
            " intMunicipioComarcaId)\n"
            "select %1 + i, 'SENTENCIADO ' || i, 1, 2101, 2101 from generate_series(1, %2) i;\n"
            "insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado)\n"
            "select %1 + i, 2101, 'SENTENCIADO ' || i from generate_series(1, %2) i;\n"
            "insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId,"
            " strNumeroProcessoVEC, intApenadoId, intParteId, intProcessoVECStatusId, strCaixa)\n"
            "select %1 + i, 2101, (%1 + i) || '.1', %1 + i, %1 + i, 1, 'CX ' || (i % 300)\n"
            "  from generate_series(1, %2) i;\n"
            "insert into tblMovimentacaoVEC (intMovimentacaoVECId, intMunicipioComarcaId,"
            " intProcessoVECId, intApenadoId, intTipoMovimentacaoVECId, dtaMovimentacaoVEC,"
            " strMovimentacaoVEC, dtaInicio, dtaTermino)\n"
            "select %1 + i, 2101, %1 + i, %1 + i, 31,"
            "       timestamp '2026-03-01 10:00' + (i % 90) * interval '1 day',"
            "       'Saída temporária de ' || i,"
            "       timestamp '2026-03-01' + (i % 90) * interval '1 day',"
            "       timestamp '2026-03-08' + (i % 90) * interval '1 day'\n"
            "  from generate_series(1, %2) i;\n"
            "insert into tblMovimentacaoVEC (intMovimentacaoVECId, intMunicipioComarcaId,"
            " intProcessoVECId, intApenadoId, intTipoMovimentacaoVECId, dtaMovimentacaoVEC,"
            " strMovimentacaoVEC, intRegimePenaId)\n"
            "select 2 * %1 + i, 2101, %1 + i, %1 + i, 4,"
            "       timestamp '2026-07-01 10:00' + (i % 90) * interval '1 day', 'Progressão', 2\n"
            "  from generate_series(1, %2) i where i % 2 = 1")
            .arg(kPrimeiro)
            .arg(kProcessos));
    admin.Executar(QStringLiteral("reset session_replication_role"));
    bench::ExecutarRelatando(admin, QStringLiteral("VACUUM ANALYZE"),
                             QStringLiteral("vacuum analyze"));
}

// The generated cases listed must be the even ones, each once.
QStringList VerificarLinhas(Query& q) {
    QStringList problemas;
    QSet<int> vistos;
    int repetidos = 0, indevidos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const int processo = q.FieldByName("intProcessoVECId").AsInteger();
        if (processo <= kPrimeiro) continue;  // the demonstration's own
        if (vistos.contains(processo)) ++repetidos;
        if ((processo - kPrimeiro) % 2 != 0) ++indevidos;
        vistos.insert(processo);
    }
    if (repetidos)
        problemas << QStringLiteral("%1 processos listados mais de uma vez").arg(repetidos);
    if (indevidos) problemas << QStringLiteral("%1 processos listados sem dever").arg(indevidos);
    if (vistos.size() != kEsperados)
        problemas << QStringLiteral("o relatório listou %1 processos gerados; deviam ser %2")
                         .arg(vistos.size())
                         .arg(kEsperados);
    return problemas;
}

bench::RelatorioMedido medido;

const char* const kCamposImpressos[] = {"strNumeroProcessoVEC", "strParte",
                                        "strMovimentacaoVEC",   "dtaInicio",
                                        "dtaTermino",           "strCaixa"};

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!bench::PrepararBanco(kBanco, Pronto, Gerar)) return 1;

    TSessao sessao;
    std::unique_ptr<TFormRelatorioMovimentacaoVEC> relatorio;
    int linhas = 0;
    try {
        bench::AbrirComoBalcao(sessao.Conexao, kBanco, QStringLiteral("execucao"),
                               QStringLiteral("perfil_execucao"), -1, 9610);
        sessao.ComarcaId = 2101;
        sessao.SetorId = 9610;
        sessao.Registrar();
        relatorio = std::make_unique<TFormRelatorioMovimentacaoVEC>();
        relatorio->sqlPrincipal.CommandTimeout = 600;
        relatorio->Abrir(31, QDate(2026, 1, 1), QDate(2026, 12, 31));
        relatorio->sqlPrincipal.Close();
        medido = {relatorio.get(), kCamposImpressos, std::size(kCamposImpressos)};
        if (!bench::PrimeiraLeitura(relatorio->sqlPrincipal, VerificarLinhas, linhas)) return 1;
        bench::ImprimirPlano("relatório", relatorio->sqlPrincipal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha ao preparar o relatório: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }

    bench::TemposContraLibpq t;
    if (!bench::MedirContraLibpq(&medido, t)) return 1;
    std::printf(
        "\n%d processos de %d listados (%d linhas)\n"
        "  (1) libpq puro, PQexecParams:     %8.1f ms\n"
        "  (2) camada de dados do relatório: %8.1f ms   (2)/(1) = %.2f (limite 1,50) %s\n"
        "  (3) modelo de páginas, Gerar():   %8.1f ms   (3)/(2) = %.2f\n",
        kEsperados, kProcessos, linhas, t.libpq, t.camada, t.RazaoCamada(),
        bench::Limite(t.CamadaOk()), t.modelo, t.modelo / t.camada);
    return t.CamadaOk() ? 0 : 2;
}
