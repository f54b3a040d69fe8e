/*
 * Gives the reception form its own window caption and title line; all behaviour is inherited from
 * the base.
 */
#include "intake/FormCadastrarPeticaoIntermediariaExterna.h"

#include <QLabel>

TFormCadastrarPeticaoIntermediariaExterna::TFormCadastrarPeticaoIntermediariaExterna(QWidget* dono)
    : TFormCadastrarPeticaoIntermediaria(dono) {
    setWindowTitle(QStringLiteral("Receber Petição Intemediária Externa"));
    Titulo->setText(QStringLiteral("Receber Petição Intemediária Externa"));
}
