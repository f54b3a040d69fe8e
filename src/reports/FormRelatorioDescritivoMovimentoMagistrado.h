#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/FiltrosEstatisticas.h"

// "RELATÓRIO DESCRITIVO DE SENTENÇA, DECISÃO e DESPACHO": a judge's acts of
// a period listed by court, month and kind, with the counts of each group
// and of the whole (landscape).
class TFormRelatorioDescritivoMovimentoMagistrado : public TFormRelatorioBasico {
  public:
    TFormRelatorioDescritivoMovimentoMagistrado();

    void Preparar(const FiltroEstatisticaMagistrado& filtro);

    relatorio::Texto* Periodo;
};
