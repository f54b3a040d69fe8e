#pragma once

#include <optional>

#include "framework/FormRelatorioBasico.h"

// "Relatório de Processos Ativos e Parados na Secretaria": the active cases
// of a court (or of all) without a movement for at least some days, the
// longest idle first within each court.
class TFormRelatorioProcessosParadosNaSecretaria : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessosParadosNaSecretaria();

    void Preparar(std::optional<int> vara, int diasParados);
};
