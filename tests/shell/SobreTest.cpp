// "Sobre" of the help menu, on the clerk's logged-on window: what the help
// desk asks for on the phone, none of it typed by hand.

#include <gtest/gtest.h>

#include <QAction>

#include "shell/FormPrincipal.h"
#include "support/AmbientePrincipalPerfil.h"

namespace {
using SobreTest = AmbientePrincipalPerfil;
}  // namespace

TEST_F(SobreTest, DizProgramaServidorBancoComarcaEPerfil) {
    mensagens.Limpar();
    principal->ItemMenu("Sobre1")->trigger();
    ASSERT_EQ(mensagens.Textos().size(), 1);
    const QStringList linhas = mensagens.Textos().first().split(u'\n');
    ASSERT_EQ(linhas.size(), 5) << mensagens.Textos().first().toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("LumoraPG "))) << linhas[0].toStdString();
    EXPECT_FALSE(linhas[0].mid(9).trimmed().isEmpty());
    EXPECT_EQ(linhas[2], QStringLiteral("Banco de dados: ") +
                             Valor(QStringLiteral("select current_database()")).toString());
    EXPECT_EQ(linhas[3], QStringLiteral("Comarca: Vila Quiraz"));
    EXPECT_EQ(linhas[4], QStringLiteral("Perfil: Cartório"));
}
