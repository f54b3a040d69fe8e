#pragma once

#include <QString>

#include "platform/db/Conexao.h"
#include "support/AmbienteSessao.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

// A connection of another workstation to the test database `banco`, logged
// on as a profile's user the way the logon leaves it: the user's own login,
// the profile's role taken with SET ROLE and the registry office and sector
// the session claims. What the test runs on it has that profile's rights,
// not the administrator's.
inline void AbrirComoPerfil(Conexao& conexao, const QString& banco, const UsuarioPapel& usuario) {
    conexao.Open(ParametrosConexao{ClusterTeste::Atual().servidor, banco, usuario.login,
                                   QStringLiteral("lumora")});
    conexao.Executar(QStringLiteral("set role ") + conexao.CitarIdentificador(usuario.papel));
    conexao.Executar(QStringLiteral("select fnDefinirEscopoSessao(%1, %2)")
                         .arg(usuario.cartorioId)
                         .arg(usuario.setorId));
}

inline void AbrirComoPerfil(Conexao& conexao, const QString& banco,
                            const UsuarioDemonstracao& usuario) {
    AbrirComoPerfil(conexao, banco,
                    UsuarioPapel{QString::fromLatin1(usuario.login),
                                 QString::fromLatin1(usuario.papel), usuario.usuarioId,
                                 usuario.perfilId, usuario.setorId, usuario.cartorioId});
}
