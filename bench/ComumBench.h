#pragma once

// What every benchmark shares: the private cluster that scripts/bench starts,
// and a reporter that keeps each benchmark's time so a program can print the
// ratio it is judged by.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <cstdio>
#include <map>
#include <string>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

// The cluster's administrator on database `banco` of the cluster in
// LUMORAPG_BENCH_DIR (its password from the cluster's pgpass file).
inline ParametrosConexao ParametrosBench(const QString& banco = QStringLiteral("postgres")) {
    const QString dir = qEnvironmentVariable("LUMORAPG_BENCH_DIR");
    QFile pgpass(dir + QStringLiteral("/pgpass"));
    QString senha;
    if (pgpass.open(QIODevice::ReadOnly))
        senha = QString::fromUtf8(pgpass.readAll()).trimmed().section(u':', 4);
    return {dir + QStringLiteral("/socket"), banco, QStringLiteral("lumorapg_admin"), senha};
}

// False, with the reason, when the program was not started by scripts/bench.
inline bool AmbienteBenchPronto() {
    if (!qEnvironmentVariableIsEmpty("LUMORAPG_BENCH_DIR")) return true;
    std::fprintf(stderr, "LUMORAPG_BENCH_DIR não definido: rode pelo scripts/bench\n");
    return false;
}

// Console output as usual, and the real time of each benchmark (per
// iteration, or the median when repeated) by its name.
class ComparadorTempos : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                tempos[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> tempos;
};

// A report's statement opened and every printed field of every row read, as
// the report reads them; the rows read go to the counter "linhas".
template <std::size_t N>
void LerCamposImpressos(benchmark::State& estado, Query& q, const char* const (&campos)[N]) {
    int linhas = 0;
    for (auto _ : estado) {
        q.Close();
        q.Open();
        qint64 soma = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (const char* campo : campos) soma += q.FieldByName(campo).AsString().size();
        benchmark::DoNotOptimize(soma);
        linhas = q.RecordCount();
    }
    q.Close();
    estado.counters["linhas"] = linhas;
}
