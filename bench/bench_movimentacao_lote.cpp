// One send of a batch against the same cases sent one at a time, on a
// generated district: the registry office's clerk (escrivao, sector 2)
// sends LUMORAPG_BENCH_LOTE cases (default 2,000) of a district of
// LUMORAPG_BENCH_PROCESSOS generated cases (default 200,000) to the judge's
// office with the call the movement form makes:
//   - the form's call: one statement for the whole batch, wall time seen by
//     the program;
//   - the server's own time of the same call on other cases: EXPLAIN
//     ANALYZE inside a transaction that is rolled back;
//   - the same number of other cases, one call each.
// Printed: the three times, cases per second of each, and the ratios of
// the form's call to the server's time and of the one-case calls to the
// batch. Every case of the batch and of the one-case calls must come back
// without error and with one new send: anything else fails the program.
//
// Not a test: run it with scripts/bench bench_movimentacao_lote. A quick
// run: LUMORAPG_BENCH_PROCESSOS=20000 LUMORAPG_BENCH_LOTE=200.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "MovimentarLoteBench.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_movimentacao_lote");

using bench::kSqlMovimentarLote;

// Generated active cases of the clerk's sector (even ids are in sector
// 2), free of appended cases, in id order, from the n-th on.
const QString kSqlCasosDoSetor = QStringLiteral(
    "select intProcessoId from tblProcesso\n"
    " where intMunicipioComarcaId = 2101 and intSetorId = 2 and intProcessoId >= :primeiro\n"
    "   and coalesce(intProcessoPrincipalId, 0) = 0\n"
    "   and exists (select from viewProcesso v where v.intProcessoId = tblProcesso.intProcessoId\n"
    "                  and v.intMunicipioComarcaId = 2101 and v.intProcessoStatusId = 1)\n"
    " order by intProcessoId limit :quantos");

constexpr int kTipoRemessa = 123;
constexpr int kGabinete = 4;
constexpr int kEscrivao = 3;

// The form's parameters for the cases `ids`.
void Parametros(Query& q, const std::vector<int>& ids) {
    bench::ParametrosMovimentarLote(q, ids, kTipoRemessa,
                                    QStringLiteral("Ao gabinete.\n\n   Resp: escrivao"), 2,
                                    kGabinete, kEscrivao);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RodarLote(
        argc, argv,
        {kBanco, kSqlCasosDoSetor, "o distrito gerado tem poucos processos no setor 2",
         QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), 1, 2, "Remessa", "enviado"},
        bench::MedidasDeLote(
            kSqlMovimentarLote, Parametros, kSqlMovimentarLote,
            [](Query& um, int id) { Parametros(um, {id}); }, kTipoRemessa, "remessas"));
}
