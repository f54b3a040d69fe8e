#pragma once

#include <QString>

class QWidget;
class TMaskEdit;
class TwwRadioGroup;

// The slip of a cost account as both cost-account forms take it: the slip
// type ("Tipo de Boleto ": 11 or 17 digits) and the number with its check
// digit, whose mask follows the type; choosing a type empties the number.
struct CampoBoletoCustas {
    TwwRadioGroup* tipo;
    TMaskEdit* numero;
};

// Both controls, children of `pai` (the form lays them out), named
// rdgTipoBoleto and intNumeroBoleto, on 11 digits.
CampoBoletoCustas MontarCampoBoletoCustas(QWidget* pai);

// The slip of a loaded account (the digits the database keeps, without the
// check digit): its type, its mask and its number. Empty: 11 digits, empty.
void MostrarBoletoCustas(const CampoBoletoCustas& campo, const QString& numero);

// The digits typed, as the database keeps them (without the check digit).
QString DigitosBoletoCustas(const CampoBoletoCustas& campo);
