#pragma once

#include <QDate>
#include <QString>
#include <optional>

// What the national statistics reports take from their dialogs: a period of
// whole days, a court or "all" (caption "TODAS AS VARAS") and, for the
// classes report, a status or "all".
struct FiltroEstatisticaPeriodo {
    QDate inicio;
    QDate fim;
    std::optional<int> vara;
    QString nomeVara;
    std::optional<int> status;
    QString nomeStatus;
};

// The monthly reports: a year and always one court.
struct FiltroEstatisticaAno {
    int ano = 0;
    int vara = 0;
    QString nomeVara;
};
