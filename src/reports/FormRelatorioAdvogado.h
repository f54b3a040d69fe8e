#pragma once

#include "framework/FormRelatorioBasico.h"

// "Pesquisa por Advogado": the cases of the session's district in which one
// lawyer stands for a party, each once, by distribution date, under the
// lawyer's name, OAB and id.
class TFormRelatorioAdvogado : public TFormRelatorioBasico {
  public:
    TFormRelatorioAdvogado();

    void Preparar(int advogadoId);

    relatorio::Texto* strAdvogado;
};
