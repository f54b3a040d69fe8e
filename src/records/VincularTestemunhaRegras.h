#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What "&Salvar" of the witness link judges before asking the user.
struct DadosVinculoTestemunha {
    int TestemunhaId = 0;  // the found witness; 0 when the list has none current
    QString Arrolamento;   // key of "Arrolado Por:" as chosen; empty when none
};

// No found witness gives a refusal without a message of its own (the form
// then says the witness was not linked); no "Arrolado Por:" names that field.
std::optional<Recusa> RecusaVinculoTestemunha(const DadosVinculoTestemunha& dados);

// The search parameter of the witness register: names that contain the text.
QString ParametroBuscaTestemunha(const QString& nome);
