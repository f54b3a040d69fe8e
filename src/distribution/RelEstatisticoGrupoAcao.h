#pragma once

#include "distribution/RelatoriosDistribuicaoRegras.h"
#include "framework/FormRelatorioBasico.h"

// "Processos por Grupo de Ação", synthetic (letter, portrait): per group the
// count of cases of each action type and the group's total; "Total Geral"
// in the summary.
class TRelEstatisticoGrupoAcao : public TFormRelatorioBasico {
  public:
    TRelEstatisticoGrupoAcao();
    relatorio::Texto* periodo;
    void Preparar(const relatorios_distribuicao::FiltroGrupoAcao& filtro);
};
