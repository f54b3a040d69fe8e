#pragma once

#include "reports/RelatorioArvoreCNJ.h"

// "Relatório Estatístico por Assunto CNJ": the new cases of a period by
// their principal national subject, of one court or all.
class TFormRelatorioEstatisticaCNJAssuntos : public TRelatorioArvoreCNJ {
  public:
    TFormRelatorioEstatisticaCNJAssuntos();

    void Preparar(const FiltroEstatisticaPeriodo& filtro);
};
