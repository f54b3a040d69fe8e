#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarData.h"

namespace {

const QString kPreencher = QStringLiteral("O(s) campos com data deve(m) ser preenchido(s).");
const QString kOrdem = QStringLiteral("A data inicial NÃO pode ser maior que a data final.");

class FormSelecionarDataTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The period dialog of the remittance reports, as the clerk opens it.
        EntrarComo(kEscrivao);
        dialogo = TFormSelecionarData::Criar<TFormSelecionarData>();
        dialogo->show();
    }
    void TearDown() override {
        dialogo.reset();
        AmbienteFormularios::TearDown();
    }
    std::unique_ptr<TFormSelecionarData> dialogo;
};

struct CasoPeriodo {
    const char* nome;
    QString inicial;
    QString final_;
    QString mensagem;  // empty: the period is accepted
};

// "&Imprimir" with each kind of period: refused ones keep the dialog open,
// cancelled, with the focus on the initial date; accepted ones close it.
TEST_F(FormSelecionarDataTest, ConfereOPeriodoAoImprimir) {
    const CasoPeriodo casos[] = {
        {"ambas em branco", "", "", kPreencher},
        {"inicial em branco", "  ", "10/03/2025", kPreencher},
        {"final em branco", "10/03/2025", "", kPreencher},
        {"data inexistente", "31/02/2025", "10/03/2025", kPreencher},
        {"final antes da inicial", "11/03/2025", "10/03/2025", kOrdem},
        {"mesmo dia, hora final antes", "10/03/2025 14:00", "10/03/2025 09:30", kOrdem},
        {"datas iguais", "10/03/2025", "10/03/2025", {}},
        {"periodo normal", "01/01/2025", "31/12/2025", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogo->show();
        dialogo->activateWindow();
        mensagens.Limpar();
        dialogo->Cancelado = true;
        dialogo->DataInicial->setText(caso.inicial);
        dialogo->DataFinal->setText(caso.final_);
        dialogo->btnCancelar->setFocus();
        dialogo->btnImprimir->click();
        if (caso.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens.Textos().isEmpty());
            EXPECT_FALSE(dialogo->Cancelado);
            EXPECT_FALSE(dialogo->isVisible());
        } else {
            EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
            EXPECT_TRUE(dialogo->Cancelado);
            EXPECT_TRUE(dialogo->isVisible());
            EXPECT_EQ(dialogo->focusWidget(), dialogo->DataInicial);
        }
    }
}

// The close icon after a refused "&Imprimir" still leaves it cancelled, and
// the flags are back to their defaults for the next showing.
TEST_F(FormSelecionarDataTest, FecharPeloIconeCancela) {
    dialogo->DataInicial->setText(QStringLiteral("11/03/2025"));
    dialogo->DataFinal->setText(QStringLiteral("10/03/2025"));
    dialogo->btnImprimirClick();
    ASSERT_EQ(mensagens.Ultima(), kOrdem);
    dialogo->close();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->Cancelado);
    EXPECT_TRUE(dialogo->FecharAoImprimir);
    EXPECT_TRUE(dialogo->FecharCancela);
}

// A valid period first accepted, then the dialog shown again and cancelled:
// Cancelado follows the last way it was closed.
TEST_F(FormSelecionarDataTest, CancelarDepoisDeUmPeriodoValido) {
    dialogo->DataInicial->setText(QStringLiteral("01/02/2025"));
    dialogo->DataFinal->setText(QStringLiteral("28/02/2025"));
    dialogo->btnImprimirClick();
    ASSERT_FALSE(dialogo->Cancelado);
    dialogo->show();
    dialogo->btnCancelar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->Cancelado);
}

// Enter in the final date confirms like "&Imprimir"; refusals show the
// same message.
TEST_F(FormSelecionarDataTest, EnterNaDataFinalImprime) {
    dialogo->DataInicial->setText(QStringLiteral("05/05/2025"));
    Tecla(dialogo->DataFinal, Qt::Key_Return);
    EXPECT_EQ(mensagens.Textos(), QStringList{kPreencher});
    EXPECT_TRUE(dialogo->isVisible());

    dialogo->DataFinal->setText(QStringLiteral("06/05/2025"));
    Tecla(dialogo->DataFinal, Qt::Key_Return);
    EXPECT_EQ(mensagens.Textos().size(), 1);
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_FALSE(dialogo->isVisible());
}

// A dialog that prints from inside itself stays open, confirmed, and a
// later close with the icon cancels it again.
TEST_F(FormSelecionarDataTest, SemFecharAoImprimirFicaAberto) {
    dialogo->FecharAoImprimir = false;
    dialogo->DataInicial->setText(QStringLiteral("01/01/2025"));
    dialogo->DataFinal->setText(QStringLiteral("02/01/2025"));
    dialogo->btnImprimirClick();
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->Cancelado);
    dialogo->close();
    EXPECT_TRUE(dialogo->Cancelado);
    EXPECT_TRUE(dialogo->FecharAoImprimir);
}

// The title follows the dialog's Tag when it is shown.
TEST_F(FormSelecionarDataTest, TituloPelaTag) {
    const struct {
        int tag;
        QString titulo;
    } casos[] = {
        {1, QStringLiteral("Relatorio de Improbidade Administrativa")},
        {2, QStringLiteral("Relatorio de Crimes Contra a Vida")},
        {3, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tag);
        auto outro = TFormSelecionarData::Criar<TFormSelecionarData>();
        outro->Tag = caso.tag;
        outro->show();
        EXPECT_EQ(outro->lblTitulo->text(), caso.titulo);
        EXPECT_EQ(outro->windowTitle(), QStringLiteral("Selecionar Data"));
    }
}

}  // namespace
