#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The period of a draw of bailiffs to zones and the texts its screen shows,
// with neither widgets nor database.
namespace sorteio_oficiais {

struct MesAno {
    int mes = 1;  // 1 to 12
    int ano = 0;

    friend bool operator==(const MesAno&, const MesAno&) = default;
};

// A period starts on the first day of its month and ends on the last day of
// the second month after it: a start in November ends on 31 January.
QDate InicioPeriodo(const MesAno& periodo);
QDate FimPeriodo(const MesAno& periodo);

// The period proposed when the screen opens: the month after the latest end
// stored in the district (January of the next year after a December end),
// or the current month when none is stored.
MesAno PeriodoPadrao(const std::optional<QDate>& ultimoTermino, const QDate& hoje);

// The period the month and year lists stand for: a month already gone in the
// current year means that month of the next year. Choosing again never moves
// the year further.
MesAno PeriodoEscolhido(int mes, int ano, const QDate& hoje);

// "1 oficial", "2 oficiais".
QString TextoQuantidade(int oficiais);

// "PERÍODO DE 01/11/2026 A 31/01/2027".
QString TextoPeriodo(const QDate& inicio, const QDate& fim);

// The month names of the month list, "Janeiro" to "Dezembro".
QString NomeMes(int mes);

}  // namespace sorteio_oficiais
