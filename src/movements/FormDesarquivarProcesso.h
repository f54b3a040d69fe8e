#pragma once

#include "framework/FormBasicoProcesso.h"

// "Desarquivar Processo": reopens a provisionally archived case, which goes
// back to the status it held before, through SP_DesarquivarProcesso.
class TFormDesarquivarProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormDesarquivarProcesso(QWidget* dono = nullptr);

    TwwDBLookupCombo* intJuizId;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;  // never shown
    TADOQuery* sqlJuiz;          // Tag 1: the judges of the case's court

    // interro of the last call; -1 while the procedure has not answered.
    int UltimoErro = -1;

    void FormShow() override;
    void SalvarClick() override;
};
