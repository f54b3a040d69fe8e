#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

// The sentence arithmetic of the penal-execution court, from plain counts: no
// form, no database, no floating point. A sentence is years, months and days;
// sums, differences and fractions count a month as 30 days and a year as 12
// months. Dates are day, month and year triples; a date result may be no
// calendar date (a month outside 1 to 12, year 0), which the caller refuses.
// Counts are held in 64 bits so that two 32-bit counts never overflow.

struct TriploPena {
    qint64 Anos = 0;   // the year of a date result
    qint64 Meses = 0;  // the month of a date result
    qint64 Dias = 0;   // the day of a date result
    friend bool operator==(const TriploPena&, const TriploPena&) = default;
};

// The kinds of DifPenas and SomaPenas.
enum class TipoOperacaoPena : int {
    DataEPena = 1,     // date minus / plus sentence: the result is a date
    PenaEPena = 2,     // sentence minus / plus sentence
    DataMenosData = 3  // later date minus earlier date (DifPenas only)
};

// The refusal of a sentence minus a longer one.
inline const QString kPenaMaiorPrimeiro =
    QStringLiteral("Informe primeiro a Pena Maior e depois a Pena Menor !");

bool AnoBis(qint64 ano);

// The length of the month in the year; 0 for a month outside 1 to 12.
qint64 DtParametro(qint64 mes, qint64 ano);

// The date with an impossible day rolled into the next month (31 of a
// 30-day month, 29 to 31 of February) and days above 30 carried 30 a month;
// day 0 is the last day of the month. Result: year, month, day.
TriploPena ValidacaoData(qint64 dia, qint64 mes, qint64 ano);

// The difference of two operands, paired field by field (first of each pair
// from the first operand). Kind 1: date (dia1/mes1/anos1) minus sentence;
// kind 2: sentence minus sentence, nothing when the second is the longer
// (kPenaMaiorPrimeiro); kind 3: later date minus earlier date.
std::optional<TriploPena> DifPenas(qint64 anos1, qint64 anos2, qint64 meses1, qint64 meses2,
                                   qint64 dias1, qint64 dias2, TipoOperacaoPena tipo);

// The sum: kind 1 date plus sentence (a date), any other kind sentence plus
// sentence.
TriploPena SomaPenas(qint64 anos1, qint64 anos2, qint64 meses1, qint64 meses2, qint64 dias1,
                     qint64 dias2, TipoOperacaoPena tipo);

// The sentence divided by the divisor (above 0), remainders carried downward
// 12 months a year and 30 days a month; the days' remainder is dropped.
TriploPena CalculaUmTerco(qint64 anos, qint64 meses, qint64 dias, qint64 divisor);

// The fractions of "Porcentagem da Pena", in the order of its radio items.
enum class FracaoPena { Metade, Terco, Sexto, DoisTercos };
TriploPena FracaoDaPena(const TriploPena& pena, FracaoPena fracao);

// A count typed in a field: empty is 0; digits only, within a 32-bit signed
// integer; anything else is nothing.
std::optional<qint64> ContagemDigitada(const QString& texto);

// A date typed in a picker of the calculator, "dd/mm/yyyy" or "dd/mm/yy" (a
// two-digit year read with the epoch 1950: 49 is 2049, 50 is 1950); nothing
// when it is no calendar date. An empty text is an empty date.
std::optional<QDate> DataDaCalculadora(const QString& texto);

// A date result of the routines as a calendar date; nothing when it is none
// (a month outside 1 to 12, day 0 left with such a month, year 0).
std::optional<QDate> DataDoResultado(const TriploPena& data);
