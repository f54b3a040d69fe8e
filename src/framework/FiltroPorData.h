#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TwwDBDateTimePicker;

// The date filter of the screens that send cases or petitions: "De" and
// "Até", the "Filtrar" switch and the line that tells whether the filter is
// on. The screen keeps the pointers under its own names and wires the
// button itself.
struct FiltroPorData {
    QGroupBox* Caixa = nullptr;  // "grpFiltroData"
    TwwDBDateTimePicker* DtaInicio = nullptr;
    TwwDBDateTimePicker* DtaFim = nullptr;
    QPushButton* BtnFiltrar = nullptr;
    QLabel* LblFiltroStatus = nullptr;
};

FiltroPorData CriarFiltroPorData(QWidget* pai, const QString& titulo);
