// The execution-case chooser's search by the sentenced person's name over
// 50,000 generated execution cases of the district (LUMORAPG_BENCH_PROCESSOS_VEC),
// each with its own convict and party, one name in 500 holding " MARCADO",
// run as the court's clerk (execucao, no registry office, so the name is
// looked for anywhere: "%marcado%") with the statement and binding of the
// screen.
//
// The answer is checked first: the rows against the generated cases that
// carry the word (a fast wrong list fails). Then the medians of seven runs
// from both ends: the statement opened and every field of every row read
// through the program's data layer, and the server's planning and execution
// under EXPLAIN ANALYZE; their ratio within 1.5.
//
// Options from the environment:
//   LUMORAPG_BENCH_MANTER=1        reuse the database of an earlier run.
//   LUMORAPG_BENCH_PROCESSOS_VEC   generated execution cases (default 50000).
//
// Not a test: run it with scripts/bench bench_escolha_processo_vec.
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "LoteBench.h"
#include "MedicaoBench.h"
#include "RelatorioBench.h"
#include "penal/EscolhaProcessoVECRegras.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_escolha_processo_vec");
const int kProcessos =
    std::max(1000, bench::InteiroDoAmbiente("LUMORAPG_BENCH_PROCESSOS_VEC", 50000));
constexpr int kPrimeiro = 2000000;  // above every id of the demonstration
constexpr int kCadaMarcado = 500;
constexpr double kLimiteRazao = 1.5;
constexpr int kRepeticoes = 7;

int Esperados() {
    return kProcessos / kCadaMarcado;
}

void Gerar(Conexao& admin) {
    const QString nome =
        QStringLiteral(
            "'SENTENCIADO ' || lpad(i::text, 6, '0') || case when i % %1 = 0 then ' MARCADO' else '' "
            "end")
            .arg(kCadaMarcado);
    bench::ExecutarRelatando(
        admin, QStringLiteral("os processos de execução"),
        QStringLiteral(
            "insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId,"
            " intMunicipioComarcaId)\n"
            "select %1 + i, %3, 1, 2101, 2101 from generate_series(1, %2) i;\n"
            "insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado)\n"
            "select %1 + i, 2101, %3 from generate_series(1, %2) i;\n"
            "insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId,"
            " strNumeroProcessoVEC, intApenadoId, intParteId, intProcessoVECStatusId, intPenaAno,"
            " intPenaMes, intPenaDia)\n"
            "select %1 + i, 2101, (%1 + i) || '.1', %1 + i, %1 + i, 1, 1 + i % 9, i % 12, i % 30\n"
            "  from generate_series(1, %2) i;\n"
            "analyze tblParte; analyze tblApenado; analyze tblProcessoVEC")
            .arg(kPrimeiro)
            .arg(kProcessos)
            .arg(nome));
}

bool Pronto(Conexao& admin) {
    Query q(admin, QStringLiteral("select count(*) from tblProcessoVEC where intProcessoVECId > %1")
                       .arg(kPrimeiro));
    q.Open();
    return q.Fields(0).AsInteger() == kProcessos;
}

void Preparar(Query& q) {
    q.CommandTimeout = 600;
    q.ParamByName("intMunicipioComarcaId") = 2101;
    q.ParamByName("strParte") = escolha_vec::ParametroPesquisa(QStringLiteral("marcado"), false);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    if (!bench::PrepararBanco(kBanco, Pronto, Gerar)) return 1;
    try {
        Conexao execucao;
        bench::AbrirComoBalcao(execucao, kBanco, QStringLiteral("execucao"),
                               QStringLiteral("perfil_execucao"), -1, 9610);
        const QString sql = escolha_vec::SqlEscolha(escolha_vec::Modo::Sentenciado,
                                                    escolha_vec::NumeroConhecimento::Unico,
                                                    escolha_vec::Situacao::Todos);
        Query cliente(execucao, sql);
        Preparar(cliente);
        Query explicar(execucao,
                       QStringLiteral("explain (analyze, timing off, format json) ") + sql);
        Preparar(explicar);

        int linhas = 0;
        bench::TempoCliente(cliente, linhas);
        if (linhas != Esperados()) {
            std::fprintf(stderr, "a pesquisa achou %d processos; os gerados com o nome são %d\n",
                         linhas, Esperados());
            return 1;
        }
        bench::ImprimirPlano("nome do sentenciado", cliente);
        const bench::Medianas m = bench::MedirRepetindo(cliente, explicar, kRepeticoes, linhas);
        const double razao = m.cliente / std::max(m.servidor, 0.001);
        std::printf("\n%d processos de execução, %d achados por nome\n", kProcessos, linhas);
        std::printf("cliente %.2f ms, servidor %.2f ms, razão %.2f (limite %.1f): %s\n", m.cliente,
                    m.servidor, razao, kLimiteRazao, bench::Limite(razao <= kLimiteRazao));
        return razao <= kLimiteRazao ? 0 : 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha: %s\n", qPrintable(bench::Motivo(e)));
        return 1;
    }
}
