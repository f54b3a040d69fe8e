#pragma once

#include <optional>

#include "framework/FormRelatorioBasico.h"

// "Relatório Distribuição Anual por Competência" (landscape): the
// distributions of a year of the session district counted by month, one
// line per competence and court (only the pairs that had any), a subtotal
// per competence and the year's total.
class TFormRelatorioDistribuicaoCompetencia : public TFormRelatorioBasico {
  public:
    TFormRelatorioDistribuicaoCompetencia();

    relatorio::Texto* Periodo;

    // The year and one competence (none: every competence).
    void Preparar(int ano, const std::optional<int>& competencia);
};
