#pragma once

#include <QGroupBox>
#include <QString>
#include <initializer_list>

#include "framework/ControlesDados.h"

class QLabel;

// The costs of an intermediate petition: whether the lawyer brought no paid costs, the
// kind of slip and whether it was paid online, its number, value and payment date, and the
// items of its costs with their total.
class TPainelCustasPeticao : public QGroupBox {
    Q_OBJECT
  public:
    explicit TPainelCustasPeticao(QWidget* pai = nullptr);

    // Whether the slip is of the 17-digit kind.
    bool Dezessete() const;
    // The typed slip number: what the mask shows, without its blanks; empty when nothing
    // was typed.
    QString NumeroDigitado() const;
    // The number's mask and width follow the kind of slip.
    void AjustarMascara();
    // Enables or disables what describes the slip (its kind, number, value, payment and
    // total); the items' grid and the typed value follow their own rules.
    void HabilitarBoleto(bool sim);
    void MostrarTotal(double total);

    TCheckBox* bolSemCustas;
    TwwRadioGroup* rgTipoBoleto;
    TCheckBox* chkInternet;
    QLabel* lblNumeroBoleto;
    TMaskEdit* edtNumeroBoleto;
    QLabel* lblValorBoleto;
    TwwDBEdit* monValorBoleto;
    QLabel* lblPagamento;
    TwwDBDateTimePicker* edtPagamento;
    TwwDBGrid* GridCustas;
    QLabel* lblTituloTotalCustas;
    QLabel* lblTotalCustas;
};
