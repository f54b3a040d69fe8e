#pragma once

#include "framework/FormRelatorioBasico.h"

// "CONSOLIDAÇÃO DE SOLICITAÇÃO": a consolidated request with its origin and
// case, the judge's observation, and one line per diligence, destination
// and commissioner sent. A4 portrait.
class TFormRelSolicitacaoConsolidada : public TFormRelatorioBasico {
  public:
    TFormRelSolicitacaoConsolidada();

    Query sqlDiligencias;

    void Abrir(int solicitacaoId);
};
