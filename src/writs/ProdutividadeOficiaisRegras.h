#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

#include "framework/Recusa.h"

// The rules of the productivity reports of the bailiffs and of the central
// of writs, apart from their screens.
namespace produtividade {

// ------------------------------------------------ the bailiff productivity filter

// What "Produtividade de Oficial Justiça" holds when "&Imprimir" is pressed.
struct DadosFiltroProdutividade {
    bool DataInicialPreenchida = false;
    bool DataFinalPreenchida = false;
    QDate Inicio;
    QDate Fim;
    bool TodasSecretarias = false;
    bool SecretariaEscolhida = false;
    bool TodosOficiais = false;
    bool OficialEscolhido = false;
};

// The first fault, in the order the clerk is told them, with the control to focus.
std::optional<Recusa> RecusaFiltroProdutividade(const DadosFiltroProdutividade& dados);

// The report's arguments: an empty choice is "all".
struct FiltroProdutividade {
    QDate Inicio;
    QDate Fim;
    int Comarca = 0;
    std::optional<int> Cartorio;
    QString NomeCartorio;  // empty for all offices
    std::optional<int> Oficial;
    bool SomenteCentral = false;  // the synthetic report only
};

// "Período: " d1 " de " d2, the dates as "dd/MM/yyyy".
QString LegendaPeriodoProdutividade(const QDate& inicio, const QDate& fim);

// The default period: the first day of `hoje`'s month and thirty days later.
std::pair<QDate, QDate> PeriodoPadraoProdutividade(const QDate& hoje);

// ------------------------------------------------ the central's period reports

// A period given in the two date pickers of a report dialog: refused with
// "Datas Inválidas" when the final day is before the first (the first day is
// set to the final day) or after today (the final day is set to today).
struct CorrecaoPeriodo {
    QDate Inicio;
    QDate Fim;
};
std::optional<CorrecaoPeriodo> CorrecaoDatasInvalidas(const QDate& inicio, const QDate& fim,
                                                      const QDate& hoje);

// The twelve month columns of the month-by-month report of a period: each
// heading ("Nov/2010") runs on from the first day's month; a column holds
// counts only for a month the period touches, and counts only the part of
// that month inside the period.
struct ColunaMes {
    QString Titulo;
    bool Contada = false;
    QDate Inicio;  // first day of the month counted, inside the period
    QDate Fim;     // last day of the month counted, inside the period
};
std::array<ColunaMes, 12> ColunasMeses(const QDate& inicio, const QDate& fim);

// "Jan" ... "Dez".
QString AbreviaturaMes(int mes);

}  // namespace produtividade
