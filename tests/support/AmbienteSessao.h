#pragma once

#include <gtest/gtest.h>

#include <QVariant>
#include <QWidget>
#include <memory>

#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/EntradaPerfil.h"
#include "support/ImpressaoQt.h"
#include "support/MensagensRoteiro.h"
#include "support/PapeisTeste.h"

// Gives a session the test database: its connection opened as the cluster's
// administrator (the logon's after-connect step does not run), the
// demonstration district as its district and the registry-office terms; then
// makes it the current session.
inline void PrepararSessaoTeste(TSessao& sessao, const ParametrosConexao& admin) {
    sessao.Conexao.AfterConnect = nullptr;
    sessao.Conexao.Open(admin);
    DarDistritoDeTeste(sessao);
    sessao.Registrar();
}

// A test database with a session on it and no main window: what a form and
// its test need. `janela` stands for the window that owns the forms; the
// scripted message service answers every prompt.
class AmbienteSessao : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        sessao = std::make_unique<TSessao>();
        PrepararSessaoTeste(*sessao, ParametrosAdmin());
        janela = std::make_unique<QWidget>();
    }

    void TearDown() override {
        janela.reset();
        sessao.reset();
        BancoTeste::TearDown();
    }

    // One value read by the administrator's own connection (what another
    // workstation would see).
    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }

    int Contar(const QString& sql) { return Valor(sql).toInt(); }

    // Logs the session on as the demonstration user himself, as the logon
    // leaves him: his own connection, role and session scope. The procedures
    // trust only the connected user and the sector the session claims.
    void EntrarComo(const UsuarioDemonstracao& usuario) { EntrarComo(UsuarioDe(usuario)); }

    // The same as the test user of one menu role ("rolVara", ...): a clerk
    // whose profile shows just that role's menus.
    void EntrarComoPapel(const QString& papelMenu) {
        EntrarComo(UsuarioDoPapel(Admin(), papelMenu));
    }

    void EntrarComo(const UsuarioPapel& usuario) { EntrarNaSessaoComo(*sessao, Banco(), usuario); }

    MensagensRoteiro mensagens;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<QWidget> janela;
};
