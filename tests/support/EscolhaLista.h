#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "framework/ControlesDados.h"

// Chooses the row of a look-up list whose key is `chave`, as the clerk's
// click does (the list's own reaction runs); a key the list lacks fails the
// test.
inline void Escolher(TwwDBLookupCombo* lista, const QString& chave) {
    const int coluna =
        static_cast<int>(lista->Linhas().Colunas.indexOf(lista->LookupField.toLower()));
    for (int i = 0; i < lista->Linhas().Linhas.size(); ++i)
        if (lista->Linhas().Linhas[i].value(coluna) == chave) {
            lista->setCurrentIndex(i);
            emit lista->activated(i);
            return;
        }
    ADD_FAILURE() << "sem a linha " << chave.toStdString();
}
