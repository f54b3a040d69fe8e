#pragma once

#include "framework/FiltrosRelatorio.h"
#include "framework/FormRelatorioBasico.h"

// "QUANTITATIVO DE MOVIMENTOS": the movements of the session's district in a
// period, of cases of one registry office or of all of them, counted per
// national movement type and movement wording. Cancelled movements and
// national types kept inside the office are left out.
class TFormRelatorioQuantitativoMovimentoCNJ : public TFormRelatorioBasico {
  public:
    TFormRelatorioQuantitativoMovimentoCNJ();

    void Preparar(const FiltroPeriodoCartorio& filtro);

    relatorio::Texto* Periodo;
    relatorio::Texto* Secretaria;
    relatorio::Texto* total;
    relatorio::Total* somaQuantidade;
};
