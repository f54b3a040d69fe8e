#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataCartorio.h"

namespace {

const QString kDispositivo = QStringLiteral("Ocorreu um problema com o dispositivo de impressão.");

// The period dialog of the magistrate's menu (the hearings and the movements per office reports),
// as the judge opens it, with no office of his own; where a test asks for an office, the session
// claims it (the dialog reads only that claim and the reference lists).
class FormSelecionarDataCartorioTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kJuiz);
    }

    std::unique_ptr<TFormSelecionarDataCartorio> Abrir(bool imprimirNoDialogo = true) {
        auto dialogo = TFormSelecionarDataCartorio::Criar(janela.get());
        dialogo->ImprimirNoDialogo = imprimirNoDialogo;
        dialogo->ImprimirMovimentos = [this](TFormSelecionarDataCartorio& d) {
            ++impressoes;
            filtro = d.Filtro();
            return resultadoImpressao();
        };
        dialogo->show();
        return dialogo;
    }

    int impressoes = 0;
    FiltroPeriodoCartorio filtro;
    std::function<bool()> resultadoImpressao = [] { return true; };
};

// The checks in their order, each stopping at its message with nothing
// printed; a valid choice prints inside the dialog, which stays open.
TEST_F(FormSelecionarDataCartorioTest, RecusasNaoImprimem) {
    const struct {
        const char* nome;
        QString inicial, final_;
        bool todas, mostrarVara;
        QString mensagem;
    } casos[] = {
        {"inicial em branco", "", "10/05/2024", true, false,
         QStringLiteral("A data inicial deve ser preenchida")},
        {"final em branco", "01/05/2024", "", true, false,
         QStringLiteral("A data final deve ser preenchida")},
        {"final antes da inicial", "10/05/2024", "01/05/2024", true, false,
         QStringLiteral("A data final deve ser maior ou igual a data inicial")},
        {"sem secretaria", "01/05/2024", "10/05/2024", false, false,
         QStringLiteral("A secretaria deve ser informada")},
        {"sem vara", "01/05/2024", "10/05/2024", true, true,
         QStringLiteral("A Vara deve ser informada ou marcada a opção 'Todas as Varas' ")},
    };
    auto dialogo = Abrir();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        dialogo->DataInicial->setText(caso.inicial);
        dialogo->DataFinal->setText(caso.final_);
        dialogo->CkCartorio->setChecked(caso.todas);
        dialogo->pnlVara->setVisible(caso.mostrarVara);
        dialogo->btnImprimir->click();
        EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
        EXPECT_TRUE(dialogo->isVisible());
    }
    EXPECT_EQ(impressoes, 0);

    mensagens.Limpar();
    dialogo->pnlVara->hide();
    dialogo->btnImprimir->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_EQ(impressoes, 1);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_FALSE(filtro.cartorio.has_value());
    EXPECT_EQ(filtro.nomeCartorio, QStringLiteral("TODAS AS SECRETARIAS"));
    EXPECT_EQ(filtro.fim, QDate(2024, 5, 10));
}

// A failed print says the device failed, never the server's words, and
// the dialog stays open for another try.
TEST_F(FormSelecionarDataCartorioTest, FalhaDaImpressao) {
    const std::function<bool()> falhas[] = {
        [] { return false; },
        []() -> bool {
            throw std::runtime_error("ERROR: permission denied for table tblmovimento");
        },
    };
    for (const auto& falha : falhas) {
        resultadoImpressao = falha;
        auto dialogo = Abrir();
        mensagens.Limpar();
        dialogo->DataInicial->setText(QStringLiteral("01/05/2024"));
        dialogo->DataFinal->setText(QStringLiteral("10/05/2024"));
        dialogo->intCartorioId->SetLookupValue(QStringLiteral("10"));
        dialogo->btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{kDispositivo});
        EXPECT_TRUE(dialogo->isVisible());
    }
}

// Without printing inside, a valid choice closes the dialog confirmed;
// "&Cancelar" and the close icon leave it cancelled.
TEST_F(FormSelecionarDataCartorioTest, FecharECancelar) {
    auto dialogo = Abrir(false);
    dialogo->DataInicial->setText(QStringLiteral("01/05/2024"));
    dialogo->DataFinal->setText(QStringLiteral("01/05/2024"));
    dialogo->intCartorioId->SetLookupValue(QStringLiteral("11"));
    dialogo->btnImprimirClick();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_EQ(dialogo->Filtro().cartorio, std::optional<int>(11));
    EXPECT_EQ(impressoes, 0);

    dialogo->show();
    dialogo->close();
    EXPECT_TRUE(dialogo->Cancelado);

    auto cancelado = Abrir(true);
    cancelado->btnCancelar->click();
    EXPECT_FALSE(cancelado->isVisible());
    EXPECT_TRUE(cancelado->Cancelado);
    EXPECT_FALSE(cancelado->ImprimirNoDialogo);
    EXPECT_EQ(impressoes, 0);
}

// The user's office is fixed, unless the user works in the
// pre-distribution or the launcher asked not to.
TEST_F(FormSelecionarDataCartorioTest, SecretariaDoUsuario) {
    sessao->CartorioId = 10;
    const struct {
        const char* nome;
        bool preDistribuicao, fixar, fixada;
    } casos[] = {
        {"secretaria comum", false, true, true},
        {"pre-distribuicao", true, true, false},
        {"lancador nao fixa", false, false, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        sessao->AoConsultarMenuVisivel = [&](const QString& menu) {
            return caso.preDistribuicao && menu == QStringLiteral("menuPreDistribuicao");
        };
        auto dialogo = TFormSelecionarDataCartorio::Criar(janela.get());
        dialogo->FixarSecretaria = caso.fixar;
        dialogo->show();
        EXPECT_EQ(dialogo->intCartorioId->isEnabled(), !caso.fixada);
        EXPECT_EQ(dialogo->CkCartorio->isEnabled(), !caso.fixada);
        EXPECT_EQ(dialogo->intCartorioId->LookupValue(),
                  caso.fixada ? QStringLiteral("10") : QString());
        EXPECT_EQ(dialogo->IntProcessoStatusId->LookupValue(), QStringLiteral("1"));
    }
}

// Leaving the office list offers to print; Yes prints.
TEST_F(FormSelecionarDataCartorioTest, SairDaSecretariaPerguntaSeImprime) {
    auto dialogo = Abrir();
    dialogo->DataInicial->setText(QStringLiteral("01/05/2024"));
    dialogo->DataFinal->setText(QStringLiteral("10/05/2024"));
    dialogo->intCartorioId->SetLookupValue(QStringLiteral("10"));
    mensagens.Responder(Resposta::Sim);
    dialogo->intCartorioIdExit();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja imprimir?")});
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(filtro.cartorio, std::optional<int>(10));
    dialogo->intCartorioIdExit();
    EXPECT_EQ(impressoes, 1);
}

// The "all" boxes of the hearing and classification panels hide their
// list while checked; the lists hold both kinds of row.
TEST_F(FormSelecionarDataCartorioTest, PaineisDeClassificacao) {
    auto dialogo = Abrir();
    EXPECT_FALSE(dialogo->dbLkpCNJTipo->isVisible());
    dialogo->chkTodosCNJTipo->click();
    EXPECT_TRUE(dialogo->dbLkpCNJTipo->isVisible());
    dialogo->chkTodosSituacaoAudiencia->click();
    EXPECT_TRUE(dialogo->dbLkpSituacaoAudiencia->isVisible());
    QSet<QString> tipos;
    for (const QStringList& linha : dialogo->dbLkpCompetenciaNatureza->Linhas().Linhas)
        tipos.insert(linha.value(3));
    EXPECT_TRUE(tipos.contains(QStringLiteral("COMPETÊNCIA")));
    EXPECT_TRUE(tipos.contains(QStringLiteral("NATUREZA")));
}

}  // namespace
