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

// The magistrate's statements: a period, one judge and the competence type
// ("TODOS", "CÍVIL" or "CRIMINAL").
struct FiltroEstatisticaMagistrado {
    QDate inicio;
    QDate fim;
    int juiz = 0;
    QString tipoCompetencia;
};

// The competence type as the statements take it: 'N' civil, 'S' criminal,
// nothing for every competence.
inline std::optional<QString> MarcaCriminal(const QString& tipoCompetencia) {
    if (tipoCompetencia == QStringLiteral("CÍVIL")) return QStringLiteral("N");
    if (tipoCompetencia == QStringLiteral("CRIMINAL")) return QStringLiteral("S");
    return std::nullopt;
}
