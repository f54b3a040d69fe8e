#pragma once

#include <QDateTime>
#include <QString>

// Dates and numbers as the clerk types and reads them: "dd/mm/yyyy" with an
// optional "hh:mm[:ss]", and decimals with a comma and no group separator.

// The date and time of a text; invalid when the text is no date.
QDateTime TextoParaDataHora(const QString& texto);
// The number of a text; false when the text is no number.
bool TextoParaNumero(const QString& texto, double& numero);
// A number written back as text (no group separator, shortest form).
QString TextoDeNumero(double numero);
