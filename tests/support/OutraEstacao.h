#pragma once

#include <QString>

#include "platform/db/Conexao.h"
#include "support/AmbienteSessao.h"

// A demonstration user claiming another sector and registry office than his
// first ones at the logon: those of another profile row of his (the clerk's
// second registry office), or ones he holds no profile in, which the
// database then does not count as his.
inline UsuarioPapel UsuarioNoSetor(const UsuarioDemonstracao& usuario, int setor, int cartorio) {
    return {QString::fromLatin1(usuario.login),
            QString::fromLatin1(usuario.papel),
            usuario.usuarioId,
            usuario.perfilId,
            setor,
            cartorio};
}

// Another workstation of a user, as the logon leaves it: `conexao` opened on
// the user's own login (ParametrosUsuario), then his profile's role and the
// registry office and sector he claims.
inline void EntrarNaEstacao(Conexao& conexao, const UsuarioPapel& usuario) {
    conexao.Executar(QStringLiteral("set role ") + conexao.CitarIdentificador(usuario.papel));
    conexao.Executar(QStringLiteral("select fnDefinirEscopoSessao(%1, %2)")
                         .arg(usuario.cartorioId)
                         .arg(usuario.setorId));
}
