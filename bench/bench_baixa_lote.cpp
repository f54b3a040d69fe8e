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
    return bench::RodarLote(argc, argv,
                            {kBanco, kSqlCasos, "o distrito gerado tem poucos processos ativos",
                             QStringLiteral("distribuidor"), QStringLiteral("perfil_distribuicao"),
                             -1, 205, "Baixa", "baixado"},
                            bench::MedidasDeLote(
                                kSqlBaixarLote, Parametros, kSqlBaixarUm,
                                [](Query& um, int id) {
                                    um.ParamByName("id") = id;
                                    um.ParamByName("strMov") = kMotivo;
                                },
                                kTipoBaixa, "baixas"));
}
