#pragma once

#include <QString>
#include <memory>

#include "framework/Sessao.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/EntradaPerfil.h"
#include "support/PapeisTeste.h"

// The appeal panel's distribution login of the demonstration data (RECURSAL,
// the distribution profile in sector 71 of the panel, district 2110), whose
// pre-distribution menu offers "Distribuir Recurso".
inline UsuarioPapel UsuarioRecursal() {
    return UsuarioPapel{
        QStringLiteral("recursal"), QStringLiteral("perfil_distribuicao"), 7101, 3, 71, -1};
}

// A workstation of its own, as the logon leaves it: the user's own login,
// his profile's role and the registry office and sector the session claims.
inline std::unique_ptr<Conexao> Estacao(const QString& banco, const UsuarioPapel& usuario) {
    auto conexao = std::make_unique<Conexao>();
    AbrirComoPerfil(*conexao, banco, usuario);
    return conexao;
}

inline std::unique_ptr<Conexao> Estacao(const QString& banco, const UsuarioDemonstracao& usuario) {
    return Estacao(banco, UsuarioDe(usuario));
}

// The id of the user a workstation logged on as.
inline int UsuarioDaConexao(Conexao& conexao) {
    Query q(conexao, QStringLiteral("select intUsuarioId from tblUsuario where lower(strUsuario) = "
                                    "session_user::text"));
    q.Open();
    return q.FieldByName("intUsuarioId").AsInteger();
}

// A session of its own (a main window's) logged on as that user the way
// EntrarComo leaves the test's session, and made the current one: the
// demonstration district, the registry-office terms, the user's ids.
inline void PrepararSessaoPerfil(TSessao& sessao, const QString& banco,
                                 const UsuarioPapel& usuario) {
    EntrarNaSessaoComo(sessao, banco, usuario);
    DarDistritoDeTeste(sessao);
    sessao.Registrar();
}

inline void PrepararSessaoPerfil(TSessao& sessao, const QString& banco,
                                 const UsuarioDemonstracao& usuario) {
    PrepararSessaoPerfil(sessao, banco, UsuarioDe(usuario));
}

// A test database whose statements run, like a screen's, on a connection of
// the user who works with them: the database tests of the procedures that
// the screens call. The administrator's connection (Admin()) still prepares
// what no screen writes and reads the results back.
class BancoTestePerfil : public BancoTeste {
  protected:
    void Conectar(Conexao& conexao, const UsuarioPapel& usuario) {
        AbrirComoPerfil(conexao, Banco(), usuario);
    }

    void Conectar(Conexao& conexao, const UsuarioDemonstracao& usuario) {
        Conectar(conexao, UsuarioDe(usuario));
    }

    // The test user of one menu role ("rolCartorio", ...).
    void ConectarPapel(Conexao& conexao, const QString& papelMenu) {
        Conectar(conexao, UsuarioDoPapel(Admin(), papelMenu));
    }
};
