#pragma once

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
