#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarAnoVaraJuiz.h"

namespace {

// Stays on the administrator's session: no menu item opens this dialog yet,
// so no profile is the one to log on as.
class FormSelecionarAnoVaraJuizTest : public AmbienteFormularios {
  protected:
    std::unique_ptr<TFormSelecionarAnoVaraJuiz> Abrir() {
        auto dialogo = TFormSelecionarAnoVaraJuiz::Criar(janela.get());
        dialogo->show();
        return dialogo;
    }

    // Chooses a court as a click in the list would.
    static void EscolherVara(TFormSelecionarAnoVaraJuiz& dialogo, const QString& vara) {
        dialogo.intVaraId->SetLookupValue(vara);
        emit dialogo.intVaraId->LookupValueMudou(vara);
    }

    static QStringList Juizes(const TFormSelecionarAnoVaraJuiz& dialogo) {
        QStringList nomes;
        for (int i = 0; i < dialogo.intJuizId->count(); ++i)
            nomes << dialogo.intJuizId->itemText(i);
        return nomes;
    }
};

// The refusals in their order, each leaving the dialog open and cancelled;
// then a valid choice closes it.
TEST_F(FormSelecionarAnoVaraJuizTest, RecusasEAceite) {
    const struct {
        const char* nome;
        QString ano;
        QString vara;
        bool todosJuizes;
        QString mensagem;
    } casos[] = {
        {"ano de dois digitos", "20", "10", true, QStringLiteral("O ano informado é inválido!")},
        {"ano em branco", "", "10", true, QStringLiteral("O ano informado é inválido!")},
        {"sem vara", "2024", "", true, QStringLiteral("Informe a Vara.")},
        {"sem juiz", "2024", "10", false, QStringLiteral("Informe um Juiz.")},
    };
    auto dialogo = Abrir();
    EXPECT_FALSE(dialogo->chkVara->isEnabled());
    EXPECT_FALSE(dialogo->chkVara->isChecked());
    EXPECT_TRUE(dialogo->chkJuiz->isChecked());
    EXPECT_FALSE(dialogo->intJuizId->isEnabled());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        dialogo->Ano->setText(caso.ano);
        EscolherVara(*dialogo, caso.vara);
        dialogo->chkJuiz->setChecked(caso.todosJuizes);
        dialogo->chkJuizClick();
        dialogo->btnImprimir->click();
        EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(dialogo->Cancelado);
    }

    mensagens.Limpar();
    dialogo->intJuizId->SetLookupValue(QStringLiteral("10"));
    Tecla(dialogo->Ano, Qt::Key_Return);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->Cancelado);
    const FiltroAnoVaraJuiz filtro = dialogo->Filtro();
    EXPECT_EQ(filtro.ano, 2024);
    EXPECT_EQ(filtro.vara, 10);
    EXPECT_EQ(filtro.juiz, std::optional<int>(10));
    EXPECT_EQ(filtro.nomeJuiz, QStringLiteral("Marcela Ribeiro Antunes"));
}

// The judge list follows the chosen court; without a court it is empty.
TEST_F(FormSelecionarAnoVaraJuizTest, JuizesDaVaraEscolhida) {
    auto dialogo = Abrir();
    EXPECT_TRUE(Juizes(*dialogo).isEmpty());
    EscolherVara(*dialogo, QStringLiteral("11"));
    EXPECT_EQ(Juizes(*dialogo), QStringList{QStringLiteral("Otávio Nogueira Falcão")});
    EscolherVara(*dialogo, QStringLiteral("12"));
    EXPECT_EQ(Juizes(*dialogo), QStringList{QStringLiteral("Lúcia Helena Barreto")});
}

// The user's office fixes the court (its lowest) and loads its judges.
TEST_F(FormSelecionarAnoVaraJuizTest, VaraFixadaPeloCartorio) {
    sessao->CartorioId = 10;
    auto dialogo = Abrir();
    EXPECT_EQ(dialogo->intVaraId->LookupValue(), QStringLiteral("10"));
    EXPECT_FALSE(dialogo->intVaraId->isEnabled());
    EXPECT_EQ(Juizes(*dialogo), QStringList{QStringLiteral("Marcela Ribeiro Antunes")});
    EXPECT_TRUE(dialogo->chkJuiz->isChecked());
    EXPECT_EQ(dialogo->focusWidget(), dialogo->Ano);
}

// "&Cancelar" and the close icon leave it cancelled.
TEST_F(FormSelecionarAnoVaraJuizTest, CancelarDeixaCancelado) {
    auto dialogo = Abrir();
    dialogo->Ano->setText(QStringLiteral("2024"));
    dialogo->btnCancelar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->Cancelado);
}

}  // namespace
