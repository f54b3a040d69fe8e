#pragma once

#include <QDateTime>
#include <QString>

namespace relatorio {

// Display masks of the printed reports, read as the reports' masks were
// always read, with the court's separators (thousands ".", decimals ",").

// A number through a numeric mask: "0" a digit always written, "#" a digit
// written only when significant, "." the place of the decimal separator,
// "," anywhere in the integer part groups thousands, text in quotes and any
// other character literal. Up to three sections separated by ";": positive,
// negative (written without a sign of its own), zero. An empty mask writes
// the shortest text of the number. Halves round away from zero.
//   FormatarNumero("#,##0.00", 1234.5)            "1.234,50"
//   FormatarNumero("#,### audiência(s)", 3)       "3 audiência(s)"
//   FormatarNumero("#,###", 0)                    ""   (nothing significant)
QString FormatarNumero(const QString& mascara, double valor);

// A date and time through a date mask: d dd ddd dddd ddddd (dd/mm/yyyy)
// dddddd (the long date), m mm mmm mmmm (minutes right after an hour), yy
// yyyy, h hh, n nn, s ss, z zzz, t (hh:nn), tt (hh:nn:ss), c (date and,
// when not midnight, time), "/" and ":", text in quotes literal. Letters in
// either case; names in Portuguese. An invalid date writes "".
//   FormatarDataHora("dd/mm/yyyy hh:nn:ss", ...)  "05/03/2024 14:07:09"
QString FormatarDataHora(const QString& mascara, const QDateTime& valor);

}  // namespace relatorio
