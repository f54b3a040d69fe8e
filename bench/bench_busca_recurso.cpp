// The origin-case search of the appeals on a district of 1,000,000 cases,
// a quarter of them small-claims cases, generated in a fresh database of its
// own and dropped afterwards. For each mode of the search (unique number,
// old number): the time the workstation waits (the form's statement run
// through the data layer and every field of every row read) against the
// time PostgreSQL reports for the same statement (EXPLAIN ANALYZE, planning
// plus execution), the median of several runs; and, from the statement's
// plan, whether the case tables are read through indexes.
//
// Not a test: run it with scripts/bench bench_busca_recurso.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "MedicaoBench.h"
#include "intake/FormBuscaProcessoJE.h"
#include "platform/db/Migracoes.h"
#include "platform/db/Query.h"

namespace {

constexpr int kProcessos = 1000000;
constexpr int kRepeticoes = 31;
constexpr double kRazaoMaxima = 1.5;
// Below a millisecond on the server the ratio measures the round trip
// rather than the search (see bench_pesquisa_processos): there a search
// also passes when the workstation waits at most this much longer.
constexpr double kServidorRapidoMs = 1.0;
constexpr double kSobraMaximaMs = 0.5;
const QString kBanco = QStringLiteral("lumorapg_bench_recurso");
// A generated case of competence 21 (every fourth) in state 1.
constexpr int kProcessoJuizado = 500004;

struct Busca {
    const char* nome;
    QString sql;
    QVariant processo;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    try {
        std::printf("Banco %s: migrações, distrito de demonstração e %d processos gerados\n",
                    kBanco.toUtf8().constData(), kProcessos);
        bench::RecriarBanco(kBanco);
        Conexao conexao;
        conexao.Open(bench::ParametrosLongos(kBanco));
        bench::GerarDistrito(conexao, kProcessos);
        bench::ExecutarRelatando(
            conexao, QStringLiteral("juizados (um quarto dos processos)"),
            QStringLiteral("insert into tblCompetencia (intCompetenciaId, strCompetencia) values "
                           "(21, 'Juizado Especial Cível') on conflict do nothing;\n"
                           "update tblProcesso set intCompetenciaId = 21 where "
                           "intMunicipioComarcaId = 2101 and intProcessoId % 4 = 0;\n"
                           "analyze"));

        Query numero(conexao, QStringLiteral("select strNumeroUnico from tblProcesso where "
                                             "intMunicipioComarcaId = 2101 and intProcessoId = "
                                             ":p"));
        numero.ParamByName("p") = kProcessoJuizado;
        numero.Open();
        const std::vector<Busca> buscas{
            {"numero_unico", busca_recurso::kSqlPorNumeroUnico,
             numero.FieldByName("strNumeroUnico").AsString()},
            {"numero_antigo", busca_recurso::kSqlPorNumeroAntigo, kProcessoJuizado},
        };
        const QRegularExpression varredura(
            QStringLiteral("Seq Scan on (tblprocesso|tblprocessoreferencia|tbldistribuicao|"
                           "tblprocessostatushistorico)\\b"),
            QRegularExpression::CaseInsensitiveOption);

        std::printf("\n%-16s %6s %12s %12s %9s %7s  %s\n", "busca", "linhas", "cliente ms",
                    "servidor ms", "sobra ms", "razão", "índices");
        int falhas = 0;
        for (const Busca& busca : buscas) {
            Query cliente(conexao, busca.sql);
            Query explicar(conexao, QStringLiteral("explain (analyze, format json) ") + busca.sql);
            Query plano(conexao, QStringLiteral("explain ") + busca.sql);
            for (Query* q : {&cliente, &explicar, &plano})
                q->ParamByName("processo") = busca.processo;
            int linhas = 0;
            const auto [c, s] = bench::MedirRepetindo(cliente, explicar, kRepeticoes, linhas);
            QStringList varridas;
            plano.Open();
            for (plano.First(); !plano.Eof(); plano.Next()) {
                const auto achado = varredura.match(plano.Fields(0).AsString());
                if (achado.hasMatch() && !varridas.contains(achado.captured(1).toLower()))
                    varridas << achado.captured(1).toLower();
            }
            const double razao = c / s;
            const bool tempoOk =
                razao <= kRazaoMaxima || (s < kServidorRapidoMs && c - s <= kSobraMaximaMs);
            const bool ok = tempoOk && varridas.isEmpty() && linhas == 1;
            if (!ok) ++falhas;
            std::printf(
                "%-16s %6d %12.3f %12.3f %9.3f %7.2f  %s%s\n", busca.nome, linhas, c, s, c - s,
                razao,
                varridas.isEmpty()
                    ? "sim"
                    : ("varredura: " + varridas.join(QStringLiteral(", "))).toUtf8().constData(),
                ok ? "" : "   <-- FALHA");
            std::fflush(stdout);
        }
        std::printf(
            "\nlimite da razão cliente/servidor: %.2f (ou, abaixo de %.1f ms no servidor, "
            "até %.1f ms a mais no cliente); %s\n",
            kRazaoMaxima, kServidorRapidoMs, kSobraMaximaMs,
            falhas ? "há buscas fora do limite" : "todas as buscas dentro do limite");
        // The generated district takes some gigabytes: it goes with the run.
        conexao.Close();
        bench::ApagarBanco(kBanco);
        return falhas ? 2 : 0;
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "falha: %s\n", erro.what());
        return 1;
    }
}
