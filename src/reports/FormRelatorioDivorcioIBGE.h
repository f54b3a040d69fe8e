#pragma once

#include "framework/FiltrosRelatorio.h"
#include "framework/FormRelatorioBasico.h"

// "Relatório Estatístico de Divórcios para IBGE": the divorce cases of a
// court (or of every court) judged in a period, one row per case with the
// codes the national statistics institute asks for, as sp_DivorcioIBGE
// returns them. The applicant is the husband when bolSexo_REQUERENTE is "M",
// else the wife; the respondent is the other spouse.
class TFormRelatorioDivorcioIBGE : public TFormRelatorioBasico {
  public:
    TFormRelatorioDivorcioIBGE();

    // sp_DivorcioIBGE(d1, d2, court or NULL for all courts, district), the
    // dates as "dd/mm/yyyy" text.
    void Preparar(const FiltroPeriodoVara& filtro);

    relatorio::Texto* lblPeriodo;
    relatorio::Texto* lblVara;
};
