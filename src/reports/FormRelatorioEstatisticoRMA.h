#pragma once

#include "reports/RelatorioMensalVara.h"

// "Relatório Estatístico RMA": the movements of a court's year per month by
// movement type, captioned by the type or its nearest named ancestor level.
class TFormRelatorioEstatisticoRMA : public TRelatorioMensalVara {
  public:
    TFormRelatorioEstatisticoRMA();

    void Preparar(const FiltroEstatisticaAno& filtro);
};
