/*
 * Builds the date filter as a group box with two date pickers, a button and a status line in one
 * grid. The widgets belong to the box and the box to pai, so the returned struct only points at
 * them and can be copied freely.
 */
#include "framework/FiltroPorData.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"

FiltroPorData CriarFiltroPorData(QWidget* pai, const QString& titulo) {
    FiltroPorData filtro;
    filtro.Caixa = new QGroupBox(titulo, pai);
    filtro.Caixa->setObjectName(QStringLiteral("grpFiltroData"));
    auto* grade = new QGridLayout(filtro.Caixa);
    filtro.DtaInicio = new TwwDBDateTimePicker(filtro.Caixa, QStringLiteral("DtaInicio"));
    filtro.DtaFim = new TwwDBDateTimePicker(filtro.Caixa, QStringLiteral("DtaFim"));
    filtro.BtnFiltrar = new QPushButton(QStringLiteral("Filtrar"), filtro.Caixa);
    filtro.BtnFiltrar->setObjectName(QStringLiteral("BtnFiltrar"));
    filtro.BtnFiltrar->setToolTip(QStringLiteral("Ativar/Desativar o Filtro"));
    // Push buttons inside a QDialog are auto-default in Qt, so Enter in a date field could
    // otherwise press this one.
    filtro.BtnFiltrar->setAutoDefault(false);
    filtro.LblFiltroStatus = new QLabel(filtro.Caixa);
    filtro.LblFiltroStatus->setObjectName(QStringLiteral("LblFiltroStatus"));
    grade->addWidget(Rotulo(filtro.Caixa, QStringLiteral("lblDtaInicio"), QStringLiteral("De")), 0,
                     0);
    grade->addWidget(filtro.DtaInicio, 0, 1);
    grade->addWidget(Rotulo(filtro.Caixa, QStringLiteral("lblDtaFim"), QStringLiteral("Até")), 0,
                     2);
    grade->addWidget(filtro.DtaFim, 0, 3);
    grade->addWidget(filtro.BtnFiltrar, 0, 4);
    // The status line takes the second row across all five columns.
    grade->addWidget(filtro.LblFiltroStatus, 1, 0, 1, 5);
    return filtro;
}
