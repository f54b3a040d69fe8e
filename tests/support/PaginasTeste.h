#pragma once

#include <gtest/gtest.h>

#include "platform/relatorio/Documento.h"

// Every pair of texts that meet on one line of a laid-out document (a
// caption running into its value), told by page and text, or success when
// every text keeps apart from its neighbours.
inline ::testing::AssertionResult TextosSeparados(const relatorio::Documento& documento) {
    const auto encontros = documento.TextosQueSeEncontram();
    if (encontros.isEmpty()) return ::testing::AssertionSuccess();
    auto falha = ::testing::AssertionFailure();
    for (const auto& e : encontros) {
        const auto& a = documento.paginas[e.pagina].itens[e.primeiro];
        const auto& b = documento.paginas[e.pagina].itens[e.segundo];
        falha << "página " << e.pagina + 1 << ": \"" << a.texto.toStdString() << "\" ("
              << a.ret.left() << ".." << a.ret.right() << " mm) encontra \""
              << b.texto.toStdString() << "\" (" << b.ret.left() << ".." << b.ret.right()
              << " mm)\n";
    }
    return falha;
}
