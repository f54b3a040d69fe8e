#pragma once

#include "framework/FormRelatorioBasico.h"

// "RELATÓRIO DE VARAS E JUÍZES": the judges linked to each court of the
// session district, grouped by court, with their situation and period, and
// the count of links at the end.
class TFormRelatorioVaraJuiz : public TFormRelatorioBasico {
  public:
    TFormRelatorioVaraJuiz();
    void QuickRepBeforePrint() override;
};
