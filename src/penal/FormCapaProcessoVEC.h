#pragma once

#include "framework/FormRelatorioBasico.h"

// The printed cover of an execution case: the case, the sentenced person,
// the crime, the sentence and its regime and status, the sentence's start and
// forecast end and where the file lies. It prints no total.
class TFormCapaProcessoVEC : public TFormRelatorioBasico {
  public:
    TFormCapaProcessoVEC();

    // Opens the case of the district; whether it has a row.
    bool Preparar(int processoVECId, int comarcaId);

    void QuickRepBeforePrint() override;
};
