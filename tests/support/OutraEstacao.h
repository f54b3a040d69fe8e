#pragma once

#include "support/PapeisTeste.h"

// A demonstration user claiming another sector and registry office than his
// first ones at the logon: those of another profile row of his (the clerk's
// second registry office), or ones he holds no profile in, which the
// database then does not count as his.
inline UsuarioPapel UsuarioNoSetor(const UsuarioDemonstracao& usuario, int setor, int cartorio) {
    UsuarioPapel outro = UsuarioDe(usuario);
    outro.setorId = setor;
    outro.cartorioId = cartorio;
    return outro;
}
