#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What the redistribution screen checks before it asks the database.
namespace redistribuir {

struct DadosRedistribuicao {
    QString Justificativa;
    bool Direcionado = false;  // "Direcionar mandado": "Sim"
    QString Zona;              // the zone combo's value (automatic mode)
    QString Oficial;           // the bailiff combo's value (directed mode)
};

// The first refusal: a blank justification; in automatic mode no zone (the
// zone's choice needs one, urgent writ or not); in directed mode no bailiff.
std::optional<Recusa> RecusaRedistribuicao(const DadosRedistribuicao& dados);

}  // namespace redistribuir
