#pragma once

#include "framework/FormBasicoProcesso.h"

// "Cancelar Distribuição": cancels the distribution of a case on the order
// of a judge, through SP_CancelarDistribuicao; the case takes status 5.
class TFormCancelarDistribuicao : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormCancelarDistribuicao(QWidget* dono = nullptr);

    TwwDBLookupCombo* intJuizId;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;            // never shown
    TMemo* StrJustificativaIsencaoCustas;  // never shown
    TADOQuery* sqlJuiz;                    // Tag 1: the judges sitting in the district

    // interro of the last call; -1 while the procedure has not answered.
    int UltimoErro = -1;

    void FormShow() override;
    void SalvarClick() override;
    void ckIsentarCustasClick();
};
