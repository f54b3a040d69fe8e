#pragma once

#include "reports/RelatorioMensalVara.h"

// "Relatório Estatístico por Tipo Movimento": the movements of a court's year
// per month, by national movement type.
class TFormRelatorioEstatisticaQuantitativosPorMovimento : public TRelatorioMensalVara {
  public:
    TFormRelatorioEstatisticaQuantitativosPorMovimento();

    void Preparar(const FiltroEstatisticaAno& filtro);
};
