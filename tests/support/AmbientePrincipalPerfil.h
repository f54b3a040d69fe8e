#pragma once

#include "support/AmbienteEscrivao.h"
#include "support/EntradaPerfil.h"
#include "support/PapeisTeste.h"

// The clerk's main window of AmbientePrincipalEscrivao with both sessions, the
// fixture's and the window's, logged on as the user himself (his own
// connection, his profile's role and the session scope that the procedures
// and the secrecy rule read), as the logon leaves them: what the window's
// launchers run reaches the database with the profile's rights only.
class AmbientePrincipalPerfil : public AmbientePrincipalEscrivao {
  protected:
    void SetUp() override {
        AmbientePrincipalEscrivao::SetUp();
        if (HasFatalFailure()) return;
        EntrarNaJanelaComo(kEscrivao);
    }

    void EntrarNaJanelaComo(const UsuarioDemonstracao& usuario) {
        EntrarNaJanelaComo(UsuarioDe(usuario));
    }

    // As the test user of one menu role ("rolVara", ...).
    void EntrarNaJanelaComoPapel(const QString& papelMenu) {
        EntrarNaJanelaComo(UsuarioDoPapel(Admin(), papelMenu));
    }

    void EntrarNaJanelaComo(const UsuarioPapel& usuario) {
        EntrarComo(usuario);
        EntrarNaSessaoComo(principal->Sessao, Banco(), usuario);
    }
};
