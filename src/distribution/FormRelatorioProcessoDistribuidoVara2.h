#pragma once

#include <optional>

#include "distribution/RelatoriosDistribuicaoRegras.h"
#include "framework/FormRelatorioBasico.h"

// "Relatório Estatístico de Processos Distribuídos": the cases of the
// session district opened or distributed in a period (by their current
// distribution) counted by court type, court, competence or nature and
// status, and per court the cases still in progress that came before the
// period, which enter no total.
class TFormRelatorioProcessoDistribuidoVara2 : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessoDistribuidoVara2();

    relatorio::Texto* periodo;
    relatorio::Texto* status;
    relatorio::Texto* compnat;
    relatorio::Texto* classetip;
    relatorio::Texto* assistencia;

    // The dialog's choices; `situacao` none: every status.
    void Preparar(const relatorios_distribuicao::FiltroProcessoTipoAcao& filtro,
                  const std::optional<int>& situacao, const QString& nomeSituacao);
};
