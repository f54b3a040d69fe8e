#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/FiltrosEstatisticas.h"

// "SENTENÇAS, DECISÕES E DESPACHOS DO MAGISTRADO": a judge's decisions,
// dispatches and sentences of a period counted per court and month, with
// the court's and the judge's totals ("#,###": a zero total prints empty).
class TFormRelatorioEstatisticoMovimentoMagistradoNovo : public TFormRelatorioBasico {
  public:
    TFormRelatorioEstatisticoMovimentoMagistradoNovo();

    void Preparar(const FiltroEstatisticaMagistrado& filtro);

    relatorio::Texto* Periodo;
};
