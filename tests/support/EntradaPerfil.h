#pragma once

#include <QString>

#include "framework/Sessao.h"
#include "platform/db/Conexao.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

// The one way the tests log a connection or a session on as a user, as the
// logon leaves him: his own login (with his password), his profile's role
// taken with SET ROLE and the registry office and sector the session claims.
// What such a connection runs has that profile's rights, not the
// administrator's.

// On `conexao`, with the login and password of `parametros`.
inline void AbrirComoUsuario(Conexao& conexao, const ParametrosConexao& parametros,
                             const UsuarioPapel& usuario) {
    conexao.Close();
    conexao.AfterConnect = nullptr;
    conexao.Open(parametros);
    EntrarNaConexao(conexao, usuario);
}

// On the test database `banco`, with the demonstration password.
inline void AbrirComoPerfil(Conexao& conexao, const QString& banco, const UsuarioPapel& usuario) {
    AbrirComoUsuario(conexao,
                     ParametrosConexao{ClusterTeste::Atual().servidor, banco, usuario.login,
                                       QStringLiteral("lumora")},
                     usuario);
}

inline void AbrirComoPerfil(Conexao& conexao, const QString& banco,
                            const UsuarioDemonstracao& usuario) {
    AbrirComoPerfil(conexao, banco, UsuarioDe(usuario));
}

// A session's connection logged on so, and the session holding the user's ids
// (user, sector, profile, registry office, login) as the logon leaves them.
inline void EntrarNaSessaoComo(TSessao& sessao, const QString& banco, const UsuarioPapel& usuario) {
    AbrirComoPerfil(sessao.Conexao, banco, usuario);
    AplicarUsuario(sessao, usuario);
}
