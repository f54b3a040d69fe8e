#pragma once

#include <optional>

#include "framework/Recusa.h"

// What "&Distribuir" of the appeal judges, as the class tree holds it.
struct DadosRecebimentoRecurso {
    bool ClasseEscolhida = false;  // a leaf of the tree was chosen as the class
    bool ClasseCnjValida = false;  // the tree's selection is a valid class
};

// The first reason the appeal cannot be distributed; nothing when it can.
std::optional<Recusa> RecusaRecebimentoRecurso(const DadosRecebimentoRecurso& dados);
