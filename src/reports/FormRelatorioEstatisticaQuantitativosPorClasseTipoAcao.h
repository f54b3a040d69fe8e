#pragma once

#include "reports/RelatorioMensalVara.h"

// "Relatório Estatístico por  Classe CNJ / Tipo Ação": the distributions of a
// court's year per month, by national class or action type.
class TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao : public TRelatorioMensalVara {
  public:
    TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao();

    void Preparar(const FiltroEstatisticaAno& filtro);
};
