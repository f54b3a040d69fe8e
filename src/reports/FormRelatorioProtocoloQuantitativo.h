#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/FormRelatorioProtocoloRelacao.h"

// "QUANTITATIVO DE PROCESSOS": per pair of sectors, how many cases the
// reception status counts in the period.
class TFormRelatorioProtocoloQuantitativo : public TFormRelatorioBasico {
  public:
    TFormRelatorioProtocoloQuantitativo();

    void Preparar(const FiltroProtocolo& filtro);

    relatorio::Texto* lblPeriodo;
    relatorio::Texto* lblSetor;
    relatorio::Texto* lblStatus;
    relatorio::Total* soma;
};
