#pragma once

#include "distribution/RelatoriosDistribuicaoRegras.h"
#include "framework/FormRelatorioBasico.h"

// "Processos por Grupo de Ação", analytic (letter, portrait): per group and
// court the cases with their distribution date and action type, "Total por
// Vara" per court and each group's own count in its footer, and "Total
// Geral" of the whole report in the summary.
class TRelGrupoAcaoVara : public TFormRelatorioBasico {
  public:
    TRelGrupoAcaoVara();
    relatorio::Texto* periodo;
    void Preparar(const relatorios_distribuicao::FiltroGrupoAcao& filtro);
};
