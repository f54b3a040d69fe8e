#pragma once

#include "reports/RelatorioProcessosSecretaria.h"

// "Relatorio de Crimes Contra a Vida": the cases of the session's district
// opened in a period with a crimes-against-life subject, per registry office,
// each printed once with its pronouncement and judgment movements
// ("Movimento(s) do Processo: " id " --> " dates and types).
class TFormRelatoriodeCrimesContraVida : public TRelatorioProcessosSecretaria {
  public:
    TFormRelatoriodeCrimesContraVida();

    void Preparar(const FiltroPeriodoVara& filtro);

    // The movement line under a case that has movements.
    relatorio::Banda* bandaMovimentos;
    relatorio::Texto* qrlMovimentos;
};
