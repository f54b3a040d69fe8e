#pragma once

// What every benchmark shares: the private cluster that scripts/bench starts,
// and a reporter that keeps each benchmark's time so a program can print the
// ratio it is judged by.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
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

// The program's messages, then the checks that failed, if any; false when
// one failed.
inline bool ImprimirVerificacoes(const QStringList& mensagens, const QStringList& problemas) {
    for (const QString& m : mensagens)
        std::printf("  mensagem do programa: %s\n", m.toUtf8().constData());
    if (problemas.isEmpty()) return true;
    std::printf("\nVERIFICAÇÕES FALHARAM:\n");
    for (const QString& p : problemas) std::printf("  %s\n", p.toUtf8().constData());
    return false;
}

// A report's statement opened and every printed field of every row read, as
// the report reads them; the rows read go to the counter "linhas".
inline void LerCampos(benchmark::State& estado, Query& q, const char* const* campos,
                      std::size_t quantosCampos) {
    int linhas = 0;
    for (auto _ : estado) {
        q.Close();
        q.Open();
        qint64 soma = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (std::size_t i = 0; i < quantosCampos; ++i)
                soma += q.FieldByName(campos[i]).AsString().size();
        benchmark::DoNotOptimize(soma);
        linhas = q.RecordCount();
    }
    q.Close();
    estado.counters["linhas"] = linhas;
}
template <std::size_t N>
void LerCamposImpressos(benchmark::State& estado, Query& q, const char* const (&campos)[N]) {
    LerCampos(estado, q, campos, N);
}

// AmbienteBenchPronto for a benchmark that lays pages out: the page model
// measures texts with the installed fonts, on the offscreen platform unless
// the environment names one.
inline bool AmbientePaginasPronto() {
    if (!AmbienteBenchPronto()) return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}
