#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The choices that the period-and-court filter dialog hands to the report it
// prints. "All courts" is no court: the report leaves its court condition out
// and its caption says "TODAS AS VARAS".
struct FiltroPeriodoVara {
    QDate inicio;  // the first day of the period
    QDate fim;     // the last day of the period, counted whole
    std::optional<int> vara;
    QString nomeVara;
    // 0 every case, 1 only cases with legal aid, 2 only cases without it.
    int assistencia = 0;
    // Only cases whose judgment became final (the improbity report).
    bool somenteTransitoJulgado = false;
};

// The choices of the period-and-office filter dialog for the movements
// report. "All offices" is no office: the report counts every office.
struct FiltroPeriodoCartorio {
    QDate inicio;
    QDate fim;
    std::optional<int> cartorio;
    QString nomeCartorio;
};
