// The central's administration menu as its users log on: `central` reaches
// the zones, the assignments, the kinds of leave, the leaves and the report
// of assignments, each opening its own screen; a clerk of the central who
// does not administer it sees none of "Administração da CM".

#include <gtest/gtest.h>

#include <QAction>

#include "support/EntradaDemonstracao.h"
#include "support/EstacaoTeste.h"
#include "support/MotoristaMenus.h"
#include "support/PapeisTeste.h"
#include "writs/FormZonaGeografica.h"

namespace {

class MenuZonasTest : public EstacaoTeste {
  protected:
    MensagensRoteiro mensagens;
};

TEST_F(MenuZonasTest, CentralAlcancaAsTelasDosDistritos) {
    auto principal = EntrarComoDemonstracao(QStringLiteral("central"), mensagens);
    ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
    const struct {
        const char* item;
        const char* janela;  // the first window the item shows
    } itens[] = {
        {"Distrito1", "TFormZonaGeografica"},
        {"DistritoOficialdeJustia1", "TFormZonaGeograficaOficialJustica"},
        {"TiposdeAfastamento1", "TFormTipoAfastamento"},
        {"AfastamentodeOficiaisdeJustia1", "TFormAfastamentoOficialJustica"},
        {"DistritoOficialdeJustia2", "TFormSelecionarData"},
    };
    int zonasListadas = -1;
    for (const auto& c : itens) {
        SCOPED_TRACE(c.item);
        const auto linha =
            std::find_if(principal->Menu->Itens().begin(), principal->Menu->Itens().end(),
                         [&c](const auto& par) { return qstrcmp(par.first->nome, c.item) == 0; });
        ASSERT_NE(linha, principal->Menu->Itens().end());
        ASSERT_TRUE(AoAlcance(*principal, *linha->first, linha->second));
        MotoristaMenus motorista(0, QString::fromLatin1(c.item), [&](QDialog& d) {
            if (auto* zonas = qobject_cast<TFormZonaGeografica*>(&d))
                zonasListadas = zonas->SqlPrincipal->RecordCount();
        });
        linha->second->trigger();
        EXPECT_TRUE(motorista.falhas.isEmpty()) << motorista.falhas.join(u'|').toStdString();
        ASSERT_FALSE(motorista.abertas.isEmpty());
        EXPECT_EQ(motorista.abertas.first(), QString::fromLatin1(c.janela));
    }
    // The zones screen listed the session's district as the central's user.
    EXPECT_EQ(zonasListadas, 5);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

TEST_F(MenuZonasTest, SoOAdministradorDaCentralVeAAdministracao) {
    const struct {
        QString login;
        bool visivel;
    } casos[] = {
        {UsuarioDoPapel(Admin(), QStringLiteral("rolCentralMandados")).login, false},
        {UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio")).login, false},
        {QStringLiteral("central"), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.login.toStdString());
        auto principal = EntrarComoDemonstracao(c.login, mensagens);
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(principal->ItemMenu("AdministraodaCM1")->isVisible(), c.visivel);
        mensagens.Limpar();
    }
}

}  // namespace
