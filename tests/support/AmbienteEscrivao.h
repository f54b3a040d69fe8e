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
        principal->CartorioId = 1;
        principal->SetorId = 2;
        principal->UsuarioId = 3;
        principal->PerfilId = 4;
    }
};
