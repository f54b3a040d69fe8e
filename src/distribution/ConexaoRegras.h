#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses adding a case to the cases to connect to a main case, from
// what the form fetched about it.

// The status of a case in progress: by its code, whatever its name reads.
inline constexpr int kStatusTramitando = 1;

struct DadosConexao {
    int Principal = 0;  // 0: no main case loaded
    int Processo = -1;  // -1: the number typed names no case
    bool NaLista = false;
    bool TemDistribuicao = false;
    int PrincipalDoProcesso = 0;  // the main case it is connected to; 0 none
    int VaraDoProcesso = 0;
    int VaraPrincipal = 0;
    int StatusDoProcesso = 0;
};

// In order: no main case, no case, the main case itself, already listed, no
// distribution, connected elsewhere, another court, not in progress. The
// control named is the entry to focus ("edtProcessoPrincipal" or "edtProcesso").
std::optional<Recusa> RecusaConexao(const DadosConexao& dados);
