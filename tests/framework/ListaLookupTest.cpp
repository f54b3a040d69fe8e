// A lookup list's width: a short list is as wide as its longest row; a long
// one (tens of thousands of lawyers) is not measured row by row, so adding
// a longer row does not widen it, and its rows and chosen key work as in a
// short one.

#include <gtest/gtest.h>

#include "framework/ControlesDados.h"

namespace {

TabelaLookup Linhas(int quantas, const QString& maisLonga) {
    TabelaLookup tabela;
    tabela.Colunas = {QStringLiteral("intAdvogadoId"), QStringLiteral("strAdvogado")};
    for (int i = 1; i <= quantas; ++i)
        tabela.Linhas.append({QString::number(i), QStringLiteral("ADVOGADO %1").arg(i)});
    tabela.Linhas.append({QString::number(quantas + 1), maisLonga});
    return tabela;
}

int LarguraCom(int quantas, const QString& maisLonga) {
    TwwDBLookupCombo lista(nullptr, QStringLiteral("lkpAdvogado"));
    lista.LookupField = QStringLiteral("intAdvogadoId");
    lista.Selected = {QStringLiteral("strAdvogado\t40\tAdvogado")};
    lista.DefinirLinhas(Linhas(quantas, maisLonga));
    return lista.sizeHint().width();
}

TEST(ListaLookup, SoAListaCurtaTomaALarguraDaLinhaMaisLonga) {
    const QString media = QStringLiteral("ADVOGADA DE NOME MEDIANO");
    const QString longa =
        QStringLiteral("ADVOGADA DE NOME MUITO MAIS LONGO DO QUE QUALQUER OUTRO DA LISTA INTEIRA");
    EXPECT_GT(LarguraCom(10, longa), LarguraCom(10, media));
    EXPECT_EQ(LarguraCom(2000, longa), LarguraCom(2000, media));

    TwwDBLookupCombo lista(nullptr, QStringLiteral("lkpAdvogado"));
    lista.LookupField = QStringLiteral("intAdvogadoId");
    lista.Selected = {QStringLiteral("strAdvogado\t40\tAdvogado")};
    lista.DefinirLinhas(Linhas(2000, longa));
    EXPECT_EQ(lista.count(), 2001);
    lista.SetLookupValue(QStringLiteral("2001"));
    EXPECT_EQ(lista.DisplayValue(), longa);
}

}  // namespace
