#pragma once

#include <QString>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

// The demonstration user as the test user of a role is described.
inline UsuarioPapel UsuarioDe(const UsuarioDemonstracao& usuario) {
    return {QString::fromLatin1(usuario.login),
            QString::fromLatin1(usuario.papel),
            usuario.usuarioId,
            usuario.perfilId,
            usuario.setorId,
            usuario.cartorioId};
}

// Opens `conexao` as the user himself, as the logon leaves him: his own
// login (`parametros`, with his password), his profile's role and the session
// scope his profile row holds. What another workstation of that user runs.
inline void AbrirComoUsuario(Conexao& conexao, const ParametrosConexao& parametros,
                             const UsuarioPapel& usuario) {
    conexao.Close();
    conexao.AfterConnect = nullptr;
    conexao.Open(parametros);
    conexao.Executar(QStringLiteral("set role ") + conexao.CitarIdentificador(usuario.papel));
    Query escopo(conexao, QStringLiteral("select fnDefinirEscopoSessao(:cartorio, :setor)"));
    escopo.ParamByName("cartorio") = usuario.cartorioId;
    escopo.ParamByName("setor") = usuario.setorId;
    escopo.Open();
}

// A test database whose statements run, like a screen's, on a connection of
// the user who works with them: the database tests of the procedures that
// the screens call. The administrator's connection (Admin()) still prepares
// what no screen writes and reads the results back.
class BancoTestePerfil : public BancoTeste {
  protected:
    void Conectar(Conexao& conexao, const UsuarioPapel& usuario) {
        AbrirComoUsuario(conexao, ParametrosUsuario(usuario.login, QStringLiteral("lumora")),
                         usuario);
    }

    void Conectar(Conexao& conexao, const UsuarioDemonstracao& usuario) {
        Conectar(conexao, UsuarioDe(usuario));
    }

    // The test user of one menu role ("rolCartorio", ...).
    void ConectarPapel(Conexao& conexao, const QString& papelMenu) {
        Conectar(conexao, UsuarioDoPapel(Admin(), papelMenu));
    }
};
