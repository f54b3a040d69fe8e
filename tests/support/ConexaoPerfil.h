#pragma once

#include <QString>

#include "framework/Sessao.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

// The appeal panel's distribution login of the demonstration data (RECURSAL,
// the distribution profile in sector 71 of the panel, district 2110), whose
// pre-distribution menu offers "Distribuir Recurso".
inline UsuarioPapel UsuarioRecursal() {
    return UsuarioPapel{
        QStringLiteral("recursal"), QStringLiteral("perfil_distribuicao"), 7101, 3, 71, -1};
}

// The test user of a demonstration profile, as UsuarioDoPapel gives a menu role's.
inline UsuarioPapel UsuarioDe(const UsuarioDemonstracao& usuario) {
    return UsuarioPapel{QString::fromLatin1(usuario.login),
                        QString::fromLatin1(usuario.papel),
                        usuario.usuarioId,
                        usuario.perfilId,
                        usuario.setorId,
                        usuario.cartorioId};
}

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
    AbrirComoPerfil(conexao, banco, UsuarioDe(usuario));
}

// A session of its own (a main window's) logged on as that user the way
// EntrarComo leaves the test's session, and made the current one: the
// demonstration district, the registry-office terms, the user's ids.
inline void PrepararSessaoPerfil(TSessao& sessao, const QString& banco,
                                 const UsuarioPapel& usuario) {
    sessao.Conexao.AfterConnect = nullptr;
    AbrirComoPerfil(sessao.Conexao, banco, usuario);
    Query config(sessao.Conexao,
                 QStringLiteral("select intMunicipioId from tblConfig order by intConfigId"));
    config.Open();
    sessao.ComarcaId = config.FieldByName("intMunicipioId").AsInteger();
    sessao.TermoCartorio = QStringLiteral("Cartório");
    sessao.TermoEscrivao = QStringLiteral("Escrivão");
    sessao.UsuarioId = usuario.usuarioId;
    sessao.SetorId = usuario.setorId;
    sessao.PerfilId = usuario.perfilId;
    sessao.CartorioId = usuario.cartorioId;
    sessao.Login = usuario.login;
    sessao.Registrar();
}

inline void PrepararSessaoPerfil(TSessao& sessao, const QString& banco,
                                 const UsuarioDemonstracao& usuario) {
    PrepararSessaoPerfil(sessao, banco, UsuarioDe(usuario));
}
