#pragma once

#include "reports/RelatorioArvoreCNJ.h"

// "Relatório Estatístico por Classes CNJ": the new cases of a period by
// national class, of one court or all, of one status or all.
class TFormRelatorioEstatisticaCNJClasses : public TRelatorioArvoreCNJ {
  public:
    TFormRelatorioEstatisticaCNJClasses();

    void Preparar(const FiltroEstatisticaPeriodo& filtro);
};
