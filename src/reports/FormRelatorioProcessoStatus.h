#pragma once

#include "reports/RelatorioStatusProcesso.h"

// "RELATÓRIO DE STATUS DO PROCESSO": the collection as it stood at a date,
// each case with the status it had then and its current status.
class TFormRelatorioProcessoStatus : public TRelatorioStatusProcesso {
  public:
    TFormRelatorioProcessoStatus();

    void Preparar(const FiltroStatusProcesso& filtro);

    relatorio::Texto* LabInicial;
    relatorio::Texto* labFinal;
};
