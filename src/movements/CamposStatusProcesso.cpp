/*
 * Builds the judge, justification and cost exemption fields on a screen's grid and returns
 * pointers to them. It loads no judges, so the list behind the combo has to come from elsewhere.
 */
#include "movements/CamposStatusProcesso.h"

#include <QGridLayout>
#include <QLabel>

#include "framework/ControlesDados.h"

CamposStatusProcesso CriarCamposStatusProcesso(QWidget* pai, QGridLayout* grade,
                                               int colunasJustificativa) {
    CamposStatusProcesso campos;
    campos.Juiz = new TwwDBLookupCombo(pai, QStringLiteral("intJuizId"));
    campos.Juiz->Tag = 1;
    campos.Juiz->LookupField = QStringLiteral("intJuizId");
    campos.Juiz->Selected = {QStringLiteral("strJuiz\t40\tJuiz")};
    auto* lblJuiz = new QLabel(QStringLiteral("Juiz"), pai);
    lblJuiz->setBuddy(campos.Juiz);
    grade->addWidget(lblJuiz, 0, 0);
    grade->addWidget(campos.Juiz, 1, 0);

    campos.Justificativa = new TMemo(pai, QStringLiteral("strMotivo"));
    campos.Justificativa->Tag = 1;
    auto* lblMotivo = new QLabel(QStringLiteral("Justificativa"), pai);
    lblMotivo->setBuddy(campos.Justificativa);
    // The label and the text span the same columns, so the caller's count sets the width of both.
    grade->addWidget(lblMotivo, 2, 0, 1, colunasJustificativa);
    grade->addWidget(campos.Justificativa, 3, 0, 1, colunasJustificativa);
    grade->setRowStretch(3, 1);

    // The check box is not added to the grid; until the caller places it, no layout positions it.
    campos.IsentarCustas =
        new TCheckBox(pai, QStringLiteral("ckIsentarCustas"), QStringLiteral("Isentar Custas"));
    campos.IsentarCustas->Tag = 1;
    return campos;
}
