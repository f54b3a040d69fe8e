#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses a new exceptional period before it is sent, and the reason
// it is recorded with.
struct DadosPeriodoExcepcional {
    QDate Inicio;
    QDate Termino;
    QString NumeroOficio;
    QDate DataOficio;
};

// In order: a date missing, the start after the end, the letter's number
// or date missing.
std::optional<Recusa> RecusaPeriodoExcepcional(const DadosPeriodoExcepcional& dados);

// "Ofício " + number + " de " + the letter's date (dd/mm/yyyy).
QString MotivoPeriodoExcepcional(const QString& numeroOficio, const QDate& dataOficio);
