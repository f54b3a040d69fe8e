#pragma once

#include "reports/RelatorioProcessosSecretaria.h"

// "Relatorio de Improbidade Administrativa": the improbity actions (national
// class 64) of the session's district opened in a period, per registry
// office, optionally only those whose judgment became final (a movement of
// national type 848).
class TFormRelatorioImprobidadeAdministrativa : public TRelatorioProcessosSecretaria {
  public:
    TFormRelatorioImprobidadeAdministrativa();

    void Preparar(const FiltroPeriodoVara& filtro);

    relatorio::Texto* qrlMovimentacao;
    relatorio::Texto* lblClasseCNJ;
};
