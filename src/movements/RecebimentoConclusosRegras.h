#pragma once

#include <QDate>
#include <optional>

#include "framework/Recusa.h"

// What refuses searching, printing or receiving the cases sent to (or back
// from) the judge: the filter must name the registry office, the judge when
// the user is not the magistrate himself, and a whole period when one is
// asked for.
struct FiltroConclusos {
    bool TemCartorio = false;
    bool ExigeJuiz = true;  // false for the magistrate, who is the judge
    bool TemJuiz = false;
    bool Periodo = false;
    QDate Inicial;  // invalid: not typed
    QDate Final;
};
std::optional<Recusa> RecusaFiltroConclusos(const FiltroConclusos& filtro);

// Receiving also needs at least one case chosen in the list.
struct DadosRecebimentoConclusos {
    FiltroConclusos Filtro;
    int Selecionados = 0;
};
std::optional<Recusa> RecusaRecebimentoConclusos(const DadosRecebimentoConclusos& dados);
