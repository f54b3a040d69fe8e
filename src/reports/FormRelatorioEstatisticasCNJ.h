#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/FiltrosEstatisticas.h"

// "Relatório Estatístico - Justiça em Números": the figures of a semester by
// court, area and section. A row of -1 is undefined ("Indefinido"); a yearly
// row (bolAno 'S') prints one figure under "Ano " and the year, the others
// two under the semesters.
class TFormRelatorioEstatisticasCNJ : public TFormRelatorioBasico {
  public:
    TFormRelatorioEstatisticasCNJ();

    void Preparar(const FiltroEstatisticaPeriodo& filtro);

    relatorio::Texto* JusticaEstadual;
    relatorio::Texto* Vara;
    relatorio::Texto* Periodo;
    relatorio::Texto* Colunas;
    relatorio::Texto* tipo;
    relatorio::Texto* Indefinido;
    relatorio::Texto* totalSemestre1;
    relatorio::Texto* totalSemestre2;

  private:
    // The year of the period's first day, for the yearly heading.
    int ano_ = 0;
};
