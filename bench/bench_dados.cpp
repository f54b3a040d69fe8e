// Cost of the data layer against bare libpq: one query of 100,000 rows of ten
// columns, every field read by name and converted to the value the screens
// use, done both ways on the same server in the same run.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QFile>
#include <QString>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "ComumBench.h"
#include "platform/db/Query.h"

namespace {

// Built from generate_series, so no table has to exist. The aliases are unquoted, so the server
// folds them to lower case, the spelling LibpqPuro asks for. Row g = 8 gives intDobro 16, strNome
// "nome 8", dtaData 2020-01-09, intResto 1 and strFlag "0".
const char* const kSql =
    "select g as intId, g * 2 as intDobro, 'nome ' || g as strNome, md5(g::text) as strHash, "
    "(g % 1000)::numeric(12,2) / 7 as monValor, date '2020-01-01' + (g % 3000) as dtaData, "
    "g % 7 as intResto, 'rua ' || (g % 500) as strEndereco, (g % 2)::text as strFlag, "
    "g::float8 / 3 as numRazao from generate_series(1, 100000) g";

const char* const kCampos[] = {"intId",   "intDobro", "strNome",     "strHash", "monValor",
                               "dtaData", "intResto", "strEndereco", "strFlag", "numRazao"};

// Connecting and building the query happen before the loop, so only opening, reading and
// converting the rows are timed.
void CamadaDeDados(benchmark::State& estado) {
    Conexao conexao;
    conexao.Open(ParametrosBench());
    Query q(conexao, QString::fromLatin1(kSql));
    for (auto _ : estado) {
        q.Open();
        // Every field read feeds this sum, which DoNotOptimize then keeps alive, so the compiler
        // can't drop the conversions being measured.
        qint64 soma = 0;
        while (!q.Eof()) {
            soma += q.FieldByName("intId").AsInteger();
            soma += q.FieldByName("intDobro").AsInteger();
            soma += q.FieldByName("strNome").AsString().size();
            soma += q.FieldByName("strHash").AsString().size();
            soma += static_cast<qint64>(q.FieldByName("monValor").AsFloat());
            soma += q.FieldByName("dtaData").AsDate().day();
            soma += q.FieldByName("intResto").AsInteger();
            soma += q.FieldByName("strEndereco").AsString().size();
            soma += q.FieldByName("strFlag").AsString().size();
            soma += static_cast<qint64>(q.FieldByName("numRazao").AsFloat());
            q.Next();
        }
        benchmark::DoNotOptimize(soma);
    }
}

// The same reads with libpq alone: the column found by name on every read
// (PQfnumber), the text converted to the same values.
void LibpqPuro(benchmark::State& estado) {
    const ParametrosConexao p = ParametrosBench();
    // These named byte arrays must live until the connection call returns, because valores holds
    // only raw pointers into them.
    const QByteArray host = p.servidor.toUtf8(), senha = p.senha.toUtf8();
    // Keywords and values pair up by position, and libpq stops at the null keyword that ends the
    // list.
    const char* chaves[] = {"host", "dbname", "user", "password", nullptr};
    const char* valores[] = {host.constData(), "postgres", "lumorapg_admin", senha.constData(),
                             nullptr};
    PGconn* conn = PQconnectdbParams(chaves, valores, 0);
    // libpq hands back a connection object even when connecting fails, so it still needs PQfinish.
    // The error text belongs to that object and has to be used first.
    if (PQstatus(conn) != CONNECTION_OK) {
        estado.SkipWithError(PQerrorMessage(conn));
        PQfinish(conn);
        return;
    }
    // Parses in place without a QString; text with no leading number leaves v at 0.
    const auto inteiro = [](PGresult* r, int linha, const char* nome) {
        const char* s = PQgetvalue(r, linha, PQfnumber(r, nome));
        int v = 0;
        std::from_chars(s, s + std::strlen(s), v);
        return v;
    };
    const auto texto = [](PGresult* r, int linha, const char* nome) {
        const int c = PQfnumber(r, nome);
        return QString::fromUtf8(PQgetvalue(r, linha, c), PQgetlength(r, linha, c));
    };
    const auto decimal = [](PGresult* r, int linha, const char* nome) {
        const char* s = PQgetvalue(r, linha, PQfnumber(r, nome));
        double v = 0;
        std::from_chars(s, s + std::strlen(s), v);
        return v;
    };
    for (auto _ : estado) {
        // The final 0 asks for results in text format, which the three lambdas and the date
        // parsing depend on.
        PGresult* r = PQexecParams(conn, kSql, 0, nullptr, nullptr, nullptr, nullptr, 0);
        const int linhas = PQntuples(r);
        qint64 soma = 0;
        for (int i = 0; i < linhas; ++i) {
            soma += inteiro(r, i, "intid");
            soma += inteiro(r, i, "intdobro");
            soma += texto(r, i, "strnome").size();
            soma += texto(r, i, "strhash").size();
            soma += static_cast<qint64>(decimal(r, i, "monvalor"));
            // Expects year-month-day text: "2020-01-09" adds 9.
            soma += QDate::fromString(
                        QString::fromLatin1(PQgetvalue(r, i, PQfnumber(r, "dtadata"))), Qt::ISODate)
                        .day();
            soma += inteiro(r, i, "intresto");
            soma += texto(r, i, "strendereco").size();
            soma += texto(r, i, "strflag").size();
            soma += static_cast<qint64>(decimal(r, i, "numrazao"));
        }
        // Each pass gets its own full result of 100,000 rows, so it is released here, inside the
        // timed loop.
        PQclear(r);
        benchmark::DoNotOptimize(soma);
    }
    PQfinish(conn);
}

}  // namespace

BENCHMARK(LibpqPuro)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(CamadaDeDados)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Exits with 0 when the ratio is within the limit, 2 when it is above, and 1 when the environment
// isn't ready or there is no positive libpq time to divide by.
int main(int argc, char** argv) {
    if (!AmbienteBenchPronto()) return 1;
    benchmark::Initialize(&argc, argv);
    ComparadorTempos comparador;
    benchmark::RunSpecifiedBenchmarks(&comparador);
    const double puro = comparador.tempos["LibpqPuro"];
    const double camada = comparador.tempos["CamadaDeDados"];
    if (puro > 0) {
        // For example, 120 ms against 100 ms gives 1.20 and passes, while 140 ms gives 1.40 and
        // exits with 2.
        const double razao = camada / puro;
        std::printf(
            "\nlibpq puro: %.1f ms   camada de dados: %.1f ms   razão: %.2f (limite 1,30) %s\n",
            puro, camada, razao, razao <= 1.30 ? "OK" : "ACIMA DO LIMITE");
        return razao <= 1.30 ? 0 : 2;
    }
    return 1;
}
