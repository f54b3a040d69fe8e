#pragma once

#include <memory>

#include "framework/AmbienteFormularios.h"
#include "shell/FormPrincipal.h"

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

// The clerk's session held by a main window of its own, for the work that
// belongs to the window (menu launchers, case-chooser loops).
class AmbientePrincipalEscrivao : public AmbienteEscrivao {
  protected:
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        if (HasFatalFailure()) return;
        principal = std::make_unique<TFormPrincipal>();
        PrepararSessaoTeste(principal->Sessao, ParametrosAdmin());
        DadosEscrivao(principal->Sessao);
    }

    void TearDown() override {
        principal.reset();
        AmbienteEscrivao::TearDown();
    }

    std::unique_ptr<TFormPrincipal> principal;
};
