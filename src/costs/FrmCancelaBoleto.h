#pragma once

#include "framework/FormModelo.h"

class QPushButton;
class TEdit;
class TMaskEdit;
class TwwRadioGroup;

// "Cancelamento de Boleto": removes a slip issued by mistake, on the
// authority of an official letter, through sp_CancelarBoleto: the slip leaves
// its case, its cost account and its revenue row, and the letter, the user
// and the moment stay on record.
class TFrmCancelaBoleto : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFrmCancelaBoleto(QWidget* dono = nullptr);

    TwwRadioGroup* rdgTipoBoleto;
    TMaskEdit* StrNumeroBoleto;
    TEdit* StrNumeroProcesso;
    TEdit* StrNumeroOficio;
    TMaskEdit* dtaOficio;
    QPushButton* BtnOK;
    QPushButton* BtnCancela;

    // The id of the validated slip; 0 when none, the check's error when it refused.
    int BoletoId = 0;

    // Handlers.
    void FormShow() override;
    void rdgTipoBoletoClick();
    void StrNumeroBoletoExit();
    void StrNumeroProcessoExit();
    void BtnOKClick();

  private:
    void ValidarNumero();
    void Limpar();
};
