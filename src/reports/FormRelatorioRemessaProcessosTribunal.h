#pragma once

#include "reports/FormRelatorioRemessaProcessosDelegacia.h"

// "RELATÓRIO DE PROCESSOS REMETIDOS AO TRIBUNAL DE JUSTIÇA": the same list
// for the appeal court's sectors.
class TFormRelatorioRemessaProcessosTribunal : public TFormRelatorioRemessaProcessosDelegacia {
  public:
    TFormRelatorioRemessaProcessosTribunal();
};
