/*
 * Works out the three-month period of a draw and its screen texts. Today's date is passed in, so
 * each result depends on the arguments alone.
 */
#include "writs/SorteioOficiaisRegras.h"

namespace sorteio_oficiais {

QDate InicioPeriodo(const MesAno& periodo) {
    return QDate(periodo.ano, periodo.mes, 1);
}

QDate FimPeriodo(const MesAno& periodo) {
    // Going to the first day of the following period and back one day avoids month lengths: 1
    // November gives 1 February, then 31 January.
    return InicioPeriodo(periodo).addMonths(3).addDays(-1);
}

MesAno PeriodoPadrao(const std::optional<QDate>& ultimoTermino, const QDate& hoje) {
    if (!ultimoTermino || !ultimoTermino->isValid()) return {hoje.month(), hoje.year()};
    const QDate seguinte = QDate(ultimoTermino->year(), ultimoTermino->month(), 1).addMonths(1);
    return {seguinte.month(), seguinte.year()};
}

MesAno PeriodoEscolhido(int mes, int ano, const QDate& hoje) {
    // In July 2026, March 2026 becomes March 2027; passed in again, 2027 is past the current year
    // and stays.
    if (ano <= hoje.year() && mes < hoje.month()) return {mes, hoje.year() + 1};
    if (ano < hoje.year()) return {mes, hoje.year()};
    return {mes, ano};
}

QString TextoQuantidade(int oficiais) {
    if (oficiais == 1) return QStringLiteral("1 oficial");
    return QString::number(oficiais) + QStringLiteral(" oficiais");
}

QString TextoPeriodo(const QDate& inicio, const QDate& fim) {
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("PERÍODO DE ") + inicio.toString(formato) + QStringLiteral(" A ") +
           fim.toString(formato);
}

QString NomeMes(int mes) {
    static const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                         "Maio",     "Junho",     "Julho",    "Agosto",
                                         "Setembro", "Outubro",   "Novembro", "Dezembro"};
    // Guards the array index; an outside month gives an empty text.
    if (mes < 1 || mes > 12) return {};
    return QString::fromUtf8(kMeses[mes - 1]);
}

}  // namespace sorteio_oficiais
