// The transfer of distributions over 200,000 generated cases of the district
// (LUMORAPG_BENCH_PROCESSOS_TRANSFERENCIA), each with its current
// distribution in progress, 20,000 of them (one in ten) with the first
// generated judge and the rest spread over four others (a sixth has none,
// the destination); run as the
// distribution desk (distribuidor) with the screen's statements.
//
// Two measures, each checked first: the judge's first page (the screen's
// case list, 200 rows) and the transfer of the judge's 20,000 distributions
// to another judge and back (the function the screen runs, each call one
// transaction). The medians of seven runs from both ends: the statement run
// and read through the program's data layer, and the server's planning and
// execution under EXPLAIN ANALYZE; the first page's ratio within 1.5, the
// transfer's within 1.2.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1                   reuse the database of an earlier run.
//   LUMORAPG_BENCH_PROCESSOS_TRANSFERENCIA    generated cases (default 200000).
//
// Not a test: run it with scripts/bench bench_transferencia.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "LoteBench.h"
#include "MedicaoBench.h"
#include "RelatorioBench.h"
#include "distribution/TransferenciaRegras.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_transferencia");
const int kProcessos =
    std::max(10000, bench::InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS_TRANSFERENCIA", 200000));
constexpr int kPrimeiro = 2000000;  // above every id of the demonstration
constexpr int kJuizA = 2000001;
constexpr int kJuizB = 2000006;  // no case of his own: each run moves the same cases
constexpr int kJuizes = 6;
constexpr int kRepeticoes = 7;

int DoJuizA() {
    return kProcessos / 10;
}

void Gerar(Conexao& admin) {
    bench::ExecutarRelatando(
        admin, QStringLiteral("os juízes, processos e distribuições"),
        QStringLiteral(
            "insert into tblJuiz (intJuizId, strJuiz) select %1 + j, 'JUIZ GERADO ' || j from "
            "generate_series(1, %3) j;\n"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, bolSegredoJustica, "
            "dtaAbertura, intSetorId)\n"
            "select %1 + i, 2101, 'N', timestamp '2020-01-01' + i * interval '1 minute', 2 from "
            "generate_series(1, %2) i;\n"
            "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, "
            "dtaDistribuicao, intVaraId, intCartorioId, intJuizId, bolDistribuicaoOuRedistribuicao, "
            "bolRedistribuicaoNormal, bolRedistribuicaoEspecial, bolSegredoProcesso)\n"
            "select %1 + i, 2101, %1 + i, timestamp '2020-01-01' + i * interval '1 minute', 1, 1, "
            "case when i % 10 = 0 then %4 else %1 + 2 + i % 4 end, 'D', 'N', 'N', 'N' from "
            "generate_series(1, %2) i;\n"
            "insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, "
            "intMunicipioComarcaId, intProcessoId, intProcessoStatusId, dtaProcessoStatusHistorico)\n"
            "select %1 + i, 2101, %1 + i, 1, timestamp '2020-01-01' from generate_series(1, %2) i;\n"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, "
            "intDistribuicaoId, intProcessoStatusHistoricoId)\n"
            "select %1 + i, 2101, %1 + i, %1 + i from generate_series(1, %2) i;\n"
            "analyze tblProcesso; analyze tblDistribuicao; analyze tblProcessoReferencia; "
            "analyze tblProcessoStatusHistorico")
            .arg(kPrimeiro)
            .arg(kProcessos)
            .arg(kJuizes)
            .arg(kJuizA));
}

bool Pronto(Conexao& admin) {
    Query q(
        admin,
        QStringLiteral("select count(*) from tblProcesso where intProcessoId > %1").arg(kPrimeiro));
    q.Open();
    return q.Fields(0).AsInteger() == kProcessos;
}

void PrepararPagina(Query& q, int juiz) {
    q.CommandTimeout = 300;
    q.ParamByName("intMunicipioComarcaId") = 2101;
    q.ParamByName("intPessoaId") = juiz;
    q.ParamByName("limite") = kPassoTransferencia;
}

const QString kTransferir =
    QStringLiteral("select * from fnTransferirDistribuicoes(1, 2101, :origem, :destino, 2)");

void PrepararTransferencia(Query& q, int origem, int destino) {
    q.CommandTimeout = 300;
    q.ParamByName("origem") = origem;
    q.ParamByName("destino") = destino;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    if (!bench::PrepararBanco(kBanco, Pronto, Gerar)) return 1;
    try {
        Conexao mesa;
        bench::AbrirComoBalcao(mesa, kBanco, QStringLiteral("distribuidor"),
                               QStringLiteral("perfil_distribuicao"), -1, 205);
        const QString sql = SqlProcessosTransferencia(PaginaTransferencia::Juizes);

        // The judge's first page.
        Query pagina(mesa, sql);
        PrepararPagina(pagina, kJuizA);
        Query explicarPagina(mesa,
                             QStringLiteral("explain (analyze, timing off, format json) ") + sql);
        PrepararPagina(explicarPagina, kJuizA);
        int linhas = 0;
        bench::TempoCliente(pagina, linhas);
        if (linhas != kPassoTransferencia) {
            std::fprintf(stderr, "a primeira página tem %d linhas; esperadas %d\n", linhas,
                         kPassoTransferencia);
            return 1;
        }
        bench::ImprimirPlano("primeira página do juiz", pagina);
        const bench::Medianas p =
            bench::MedirRepetindo(pagina, explicarPagina, kRepeticoes, linhas);
        const double razaoPagina = p.cliente / std::max(p.servidor, 0.001);

        // The transfer, there and back: each run moves the judge's cases to the
        // other judge, each EXPLAIN ANALYZE moves them back.
        Query ida(mesa, kTransferir);
        PrepararTransferencia(ida, kJuizA, kJuizB);
        Query volta(mesa,
                    QStringLiteral("explain (analyze, timing off, format json) ") + kTransferir);
        PrepararTransferencia(volta, kJuizB, kJuizA);
        Query conferir(mesa, kTransferir);
        PrepararTransferencia(conferir, kJuizA, kJuizB);
        conferir.Open();
        if (conferir.Fields(0).AsInteger() != 0 || conferir.Fields(2).AsInteger() != DoJuizA()) {
            std::fprintf(stderr, "a transferência moveu %d distribuições (%s); esperadas %d\n",
                         conferir.Fields(2).AsInteger(), qPrintable(conferir.Fields(1).AsString()),
                         DoJuizA());
            return 1;
        }
        // Back to the first judge, so that the runs start alike.
        Query desfazer(mesa, kTransferir);
        PrepararTransferencia(desfazer, kJuizB, kJuizA);
        desfazer.Open();
        const bench::Medianas t = bench::MedirRepetindo(ida, volta, kRepeticoes, linhas);
        const double razaoTransferencia = t.cliente / std::max(t.servidor, 0.001);

        std::printf("\n%d processos, %d do juiz transferido\n", kProcessos, DoJuizA());
        std::printf(
            "primeira página: cliente %.2f ms, servidor %.2f ms, razão %.2f (limite 1.5): %s\n",
            p.cliente, p.servidor, razaoPagina, bench::Limite(razaoPagina <= 1.5));
        std::printf(
            "transferência: cliente %.2f ms, servidor %.2f ms, razão %.2f (limite 1.2): %s\n",
            t.cliente, t.servidor, razaoTransferencia, bench::Limite(razaoTransferencia <= 1.2));
        return razaoPagina <= 1.5 && razaoTransferencia <= 1.2 ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }
}
