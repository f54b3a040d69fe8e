// One batch write-off against the same number of cases written off one at
// a time, on a generated district: the distribution desk (distribuidor,
// sector 205) writes off LUMORAPG_BENCH_LOTE cases (default 2,000) of a
// district of LUMORAPG_BENCH_PROCESSOS generated cases (default 200,000)
// with the call the batch write-off form makes:
//   - the form's call: one statement for the whole batch, wall time seen by
//     the program;
//   - the server's own time of the same call on other cases: EXPLAIN
//     ANALYZE inside a transaction that is rolled back;
//   - the same number of other cases, one SP_BaixarProcesso call each.
// Printed: the three times, cases per second of each, and the ratios of
// the form's call to the server's time and of the one-case calls to the
// batch. Every case must come back without error and with one write-off
// movement: anything else fails the program.
//
// Not a test: run it with scripts/bench bench_baixa_lote. A quick run:
// LUMORAPG_BENCH_PROCESSOS=20000 LUMORAPG_BENCH_LOTE=200.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_baixa_lote");

// The batch write-off form's call (one row per case: erro, processo,
// retorno) and the write-off form's call for one case.
const QString kSqlBaixarLote = QStringLiteral(
    "select * from SP_BaixarProcesso_Lote(2101, 1, cast(:ids as integer[]), :strMov, 'N', 2,"
    " cast(:custas as text[]))");
const QString kSqlBaixarUm = QStringLiteral(
    "select interro as erro, :id as processo, msg as retorno from SP_BaixarProcesso(:id, 2101,"
    " 1, :strMov, 'N', 2, 'S', 'S')");

// Generated active cases, neither with the judge nor in transit, in id
// order, from the n-th on.
const QString kSqlCasos = QStringLiteral(
    "select p.intProcessoId from tblProcesso p\n"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    " where p.intMunicipioComarcaId = 2101 and p.intProcessoId >= :primeiro\n"
    "   and fnStatusAtualProcesso(2101, p.intProcessoId) in (1, 2)\n"
    "   and coalesce(r.intMovimentoRemessaId, 0) <= coalesce(r.intMovimentoRecebimentoId, 0)\n"
    "   and not fnProcessoConclusoJuiz(2101, p.intProcessoId)\n"
    " order by p.intProcessoId limit :quantos");

constexpr int kTipoBaixa = 22;
const QString kMotivo = QStringLiteral("Baixa em lote.\r\r   Resp: distribuidor");

// The parameters of the batch call: the cases and one 'S' each, so that an
// open slip of a generated case does not stop it.
void Parametros(Query& q, const std::vector<int>& ids) {
    QStringList textos, custas;
    for (int id : ids) {
        textos << QString::number(id);
        custas << QStringLiteral("S");
    }
    q.ParamByName("ids") = QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
    q.ParamByName("strMov") = kMotivo;
    q.ParamByName("custas") = QLatin1Char('{') + custas.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const int processos =
        std::max(1000, bench::InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS", 200000));
    const int lote = std::max(1, bench::InteiroDoAmbiente("LUMORAPG_BENCH_LOTE", 2000));
    bench::MensagensGuardadas mensagens;
    Conexao admin;
    Conexao distribuidor;
    std::vector<int> casos;
    try {
        casos = bench::DistritoComAmostra(admin, kBanco, processos, kSqlCasos, 3 * lote,
                                          "o distrito gerado tem poucos processos ativos");
        bench::AbrirComoBalcao(distribuidor, kBanco, QStringLiteral("distribuidor"),
                               QStringLiteral("perfil_distribuicao"), -1, 205);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }
    const std::vector<int> doLote(casos.begin(), casos.begin() + lote);
    const std::vector<int> doExplain(casos.begin() + lote, casos.begin() + 2 * lote);
    const std::vector<int> umAUm(casos.begin() + 2 * lote, casos.end());

    QStringList problemas;
    double segLote = 0, segServidor = 0, segUmAUm = 0;
    try {
        // The form's call, as the program makes it.
        QElapsedTimer relogio;
        relogio.start();
        Query chamada(distribuidor, kSqlBaixarLote);
        chamada.CommandTimeout = 3600;
        Parametros(chamada, doLote);
        chamada.Open();
        segLote = relogio.nsecsElapsed() / 1e9;
        if (const int e = bench::ErrosDoLote(chamada, problemas))
            problemas << QStringLiteral("lote: %1 processos com erro").arg(e);
        if (chamada.RecordCount() != lote)
            problemas << QStringLiteral("lote: %1 linhas para %2 processos")
                             .arg(chamada.RecordCount())
                             .arg(lote);

        // The server's time of the same call, rolled back.
        distribuidor.Executar(QStringLiteral("begin"));
        Query explicado(distribuidor,
                        QStringLiteral("explain (analyze, format text) ") + kSqlBaixarLote);
        explicado.CommandTimeout = 3600;
        Parametros(explicado, doExplain);
        explicado.Open();
        QString plano;
        for (; !explicado.Eof(); explicado.Next())
            plano += explicado.Fields(0).AsString() + QLatin1Char('\n');
        distribuidor.Executar(QStringLiteral("rollback"));
        const auto tempo =
            QRegularExpression(QStringLiteral("Execution Time: ([0-9.]+) ms")).match(plano);
        if (!tempo.hasMatch())
            problemas << QStringLiteral("EXPLAIN ANALYZE sem tempo de execução");
        else
            segServidor = tempo.captured(1).toDouble() / 1000.0;

        // One call per case.
        relogio.restart();
        int errosUm = 0;
        for (int id : umAUm) {
            Query um(distribuidor, kSqlBaixarUm);
            um.ParamByName("id") = id;
            um.ParamByName("strMov") = kMotivo;
            um.Open();
            errosUm += bench::ErrosDoLote(um, problemas);
        }
        segUmAUm = relogio.nsecsElapsed() / 1e9;
        if (errosUm) problemas << QStringLiteral("um a um: %1 processos com erro").arg(errosUm);

        // Each case recorded once, the rolled-back ones not at all.
        std::vector<int> baixados = doLote;
        baixados.insert(baixados.end(), umAUm.begin(), umAUm.end());
        bench::VerificarUmaVezCada(admin, kTipoBaixa, baixados, doExplain, "baixas", problemas);
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(QString::fromUtf8(e.what()));
    }
    distribuidor.Close();
    admin.Close();

    if (bench::RelatarLote("Baixa", "baixado", lote, processos, segLote, segServidor, segUmAUm,
                           mensagens.Textos(), problemas) != 0)
        return 1;
    bench::ApagarBanco(kBanco);
    return 0;
}
