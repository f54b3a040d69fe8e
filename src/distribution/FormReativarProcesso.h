#pragma once

#include "framework/FormBasicoProcesso.h"

// "Reativar Processo": brings back into progress a case that was suspended
// or extinguished, written off, definitively archived or whose distribution
// was cancelled, through SP_ReativarProcesso. A case in progress or
// provisionally archived closes the form at once.
class TFormReativarProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormReativarProcesso(QWidget* dono = nullptr);

    TwwDBLookupCombo* intJuizId;
    TCheckBox* bolJuizExterno;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;  // never shown
    TADOQuery* sqlJuiz;          // Tag 1: the judges sitting at the case's court

    // interro of the last call; -1 while the procedure has not answered.
    int UltimoErro = -1;

    void FormShow() override;
    void SalvarClick() override;
    void bolJuizExternoClick();

  private:
    int StatusAtual() const;
};
