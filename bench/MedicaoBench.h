#pragma once

// Timing a statement from both ends: what the workstation waits for (the statement run and
// every field read) and what the server says it spent (EXPLAIN ANALYZE in JSON).

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/db/Query.h"

namespace bench {

inline double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds to open the query and read every field of every row; `linhas` gets the count.
inline double TempoCliente(Query& consulta, int& linhas) {
    QElapsedTimer relogio;
    relogio.start();
    consulta.Open();
    qint64 soma = 0;
    for (; !consulta.Eof(); consulta.Next())
        for (int c = 0; c < consulta.FieldCount(); ++c)
            soma += consulta.Fields(c).AsString().size();
    const double ms = relogio.nsecsElapsed() / 1e6;
    linhas = consulta.RecordCount();
    if (soma < 0) std::printf("%lld", static_cast<long long>(soma));  // keeps the reads
    return ms;
}

// Planning plus execution time, in milliseconds, of an "explain (analyze, format json)" query.
inline double TempoServidor(Query& explicar) {
    explicar.Open();
    const QJsonObject plano =
        QJsonDocument::fromJson(explicar.Fields(0).AsString().toUtf8()).array().first().toObject();
    return plano.value(QStringLiteral("Planning Time")).toDouble() +
           plano.value(QStringLiteral("Execution Time")).toDouble();
}

struct Medianas {
    double cliente = 0;
    double servidor = 0;
};

// One warm-up run (a procedure's first call in the session compiles it), then the medians of
// `repeticoes` runs from each end; `linhas` gets the rows of the last run.
inline Medianas MedirRepetindo(Query& cliente, Query& explicar, int repeticoes, int& linhas) {
    TempoCliente(cliente, linhas);
    TempoServidor(explicar);
    std::vector<double> tempoCliente, tempoServidor;
    for (int i = 0; i < repeticoes; ++i) {
        tempoCliente.push_back(TempoCliente(cliente, linhas));
        tempoServidor.push_back(TempoServidor(explicar));
    }
    return {Mediana(tempoCliente), Mediana(tempoServidor)};
}

}  // namespace bench
