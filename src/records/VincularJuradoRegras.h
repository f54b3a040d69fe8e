#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The search parameter of the juror register: names that begin with the text.
QString ParametroBuscaJurado(const QString& nome);

// The secrecy flag as the link stores it.
QString SegredoJusticaJurado(bool marcado);

// What "Salvar" of linking a juror judges.
struct DadosVinculoJurado {
    int JuradoId = 0;            // the juror chosen in the register
    bool JuradoListado = false;  // the search shows that juror
};

// The refusal of a save with no juror chosen: the same words the screen
// says when the clerk declines the link.
std::optional<Recusa> RecusaVinculoJurado(const DadosVinculoJurado& dados);

// What the screen says when no juror was linked.
extern const QString kJuradoNaoVinculado;
