#pragma once

#include <QDateTime>
#include <QString>

#include "platform/db/Query.h"

// Dates and numbers as the clerk types and reads them: "dd/mm/yyyy" with an
// optional "hh:mm[:ss]", and decimals with a comma, thousands grouped or not.
// Money as every screen shows it: two decimals, thousands grouped.

// The date and time of a text; invalid when the text is no date.
QDateTime TextoParaDataHora(const QString& texto);
// A date typed as digits only, "ddmmyyyy" or "ddmmyy" (years 2000 to 2099),
// written with its slashes; any other text comes back unchanged, so a date
// with slashes, a time or a wrong text is left for the screen to judge.
QString CompletarDataDigitada(const QString& texto);
// The number of a text ("1000,5", "1.000,50"); false when the text is no number.
bool TextoParaNumero(const QString& texto, double& numero);
// A number written back as text (no group separator, shortest form).
QString TextoDeNumero(double numero);

// Money as shown (not typed): "1.000,00", "-85,50".
QString TextoDeValor(double valor);
// The same after the currency: "R$ 1.000,00".
QString TextoDeMoeda(double valor);
// Whether a column holds money: a decimal whose name starts with "mon" (any
// case; the server gives names in lower case).
bool ColunaDeValor(QStringView nome, TipoCampo tipo);
