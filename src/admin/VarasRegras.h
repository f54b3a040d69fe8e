#pragma once

#include <optional>

#include "framework/Recusa.h"

// A court's link to a registry office: both chosen, and the pair once.
struct DadosVaraCartorio {
    int VaraId = 0;
    int CartorioId = 0;
    bool Repetido = false;  // another link of the district holds the same pair
};
std::optional<Recusa> RecusaVaraCartorio(const DadosVaraCartorio& dados);
