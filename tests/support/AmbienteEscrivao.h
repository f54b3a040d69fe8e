#pragma once

#include "framework/AmbienteFormularios.h"

// The session of the demonstration district's clerk (user 3, ESCRIVAO):
// profile 4, sector 2, at the Cartório do 1º Ofício (registry office 1), as
// the demonstration data register him.
class AmbienteEscrivao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        DadosEscrivao(*sessao);
    }

  public:
    static void DadosEscrivao(TSessao& sessao) {
        sessao.CartorioId = 1;
        sessao.SetorId = 2;
        sessao.UsuarioId = 3;
        sessao.PerfilId = 4;
    }
};
