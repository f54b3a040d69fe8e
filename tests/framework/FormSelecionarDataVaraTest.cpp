#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataVara.h"

namespace {

const QString kPreencher = QStringLiteral("O(s) campos com data deve(m) ser preenchido(s).");
const QString kOrdem = QStringLiteral("A data inicial NÃO pode ser maior que a data final.");
const QString kVara = QStringLiteral("Informe a Vara.");
const QString kSemRelatorio = QStringLiteral("Não foi possível gerar o relatório.");

// The period dialog of the registry office's improbity, crimes and divorce
// reports, as a clerk opens it whose profile has no office of its own;
// where a test asks for an office, the session claims it (the dialog reads
// only that claim and the reference lists).
class FormSelecionarDataVaraTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        sessao->CartorioId = 0;
    }

    std::unique_ptr<TFormSelecionarDataVara> Abrir(int tag = 0) {
        auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVara>(janela.get());
        dialogo->Tag = tag;
        dialogo->ImprimirRelatorio = [this](TFormSelecionarDataVara& d) {
            ++impressoes;
            filtro = d.Filtro();
            return resultadoImpressao();
        };
        dialogo->show();
        return dialogo;
    }

    QStringList Varas(const TwwDBLookupCombo* lista) {
        QStringList nomes;
        for (int i = 0; i < lista->count(); ++i) nomes << lista->itemText(i);
        return nomes;
    }

    int impressoes = 0;
    FiltroPeriodoVara filtro;
    std::function<bool()> resultadoImpressao = [] { return true; };
};

// Each refusal keeps the dialog open and cancelled, shows its one message
// and prints nothing; the valid choice prints once and closes.
TEST_F(FormSelecionarDataVaraTest, RecusasNaoImprimem) {
    const struct {
        const char* nome;
        QString inicial, final_;
        bool todas;
        QString mensagem;
    } casos[] = {
        {"datas em branco", "", "", true, kPreencher},
        {"final em branco", "01/05/2024", "", true, kPreencher},
        {"final antes da inicial", "10/05/2024", "01/05/2024", false, kOrdem},
        {"sem vara e sem todas", "01/05/2024", "10/05/2024", false, kVara},
    };
    auto dialogo = Abrir();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        dialogo->DataInicial->setText(caso.inicial);
        dialogo->DataFinal->setText(caso.final_);
        dialogo->CkVara->setChecked(caso.todas);
        dialogo->btnImprimir->click();
        EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(dialogo->Cancelado);
    }
    EXPECT_EQ(impressoes, 0);

    mensagens.Limpar();
    dialogo->DataInicial->setText(QStringLiteral("01/05/2024"));
    dialogo->DataFinal->setText(QStringLiteral("10/05/2024"));
    dialogo->CkVara->click();
    // Enter in the final date prints as "&Imprimir" does.
    Tecla(dialogo->DataFinal, Qt::Key_Return);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_EQ(impressoes, 1);
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_EQ(filtro.inicio, QDate(2024, 5, 1));
    EXPECT_EQ(filtro.fim, QDate(2024, 5, 10));
    EXPECT_FALSE(filtro.vara.has_value());
    EXPECT_EQ(filtro.nomeVara, QStringLiteral("TODAS AS VARAS"));
}

// A chosen court reaches the report with its name, and the legal-aid and
// final-judgment choices with it; the final-judgment box is the
// improbity report's alone.
TEST_F(FormSelecionarDataVaraTest, EscolhasChegamAoRelatorio) {
    for (const int tag : {0, 1}) {
        SCOPED_TRACE(tag);
        auto dialogo = Abrir(tag);
        EXPECT_EQ(dialogo->cbTransitoJulgado->isVisible(), tag == 1);
        EXPECT_FALSE(dialogo->CkVara->isChecked());
        dialogo->DataInicial->setText(QStringLiteral("01/01/2024"));
        dialogo->DataFinal->setText(QStringLiteral("31/01/2024"));
        dialogo->intVaraId->SetLookupValue(QStringLiteral("11"));
        dialogo->SetAssistenciaItemIndex(2);
        dialogo->cbTransitoJulgado->setChecked(true);
        dialogo->btnImprimirClick();
        ASSERT_FALSE(dialogo->Cancelado);
        EXPECT_EQ(filtro.vara, std::optional<int>(11));
        EXPECT_EQ(filtro.nomeVara, QStringLiteral("Vara de Família, Infância e Juventude"));
        EXPECT_EQ(filtro.assistencia, 2);
        EXPECT_EQ(filtro.somenteTransitoJulgado, tag == 1);
    }
}

// A report that fails says so in the system's words, never the server's,
// and leaves the dialog open and cancelled.
TEST_F(FormSelecionarDataVaraTest, FalhaDoRelatorioNaoMostraTextoDoServidor) {
    const std::function<bool()> falhas[] = {
        [] { return false; },
        []() -> bool { throw std::runtime_error("ERROR: relation \"tblx\" does not exist"); },
    };
    for (const auto& falha : falhas) {
        resultadoImpressao = falha;
        auto dialogo = Abrir(2);
        mensagens.Limpar();
        dialogo->DataInicial->setText(QStringLiteral("01/01/2024"));
        dialogo->DataFinal->setText(QStringLiteral("31/01/2024"));
        dialogo->CkVara->click();
        dialogo->btnImprimirClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{kSemRelatorio});
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(dialogo->Cancelado);
    }
}

// The user's office fixes its court: the lowest court linked to it, even
// when another link was made first. A user without office chooses among
// the district's courts, and courts of other districts never show.
TEST_F(FormSelecionarDataVaraTest, VaraFixadaPeloCartorioDoUsuario) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId,"
        " intCartorioId) values (90, 2101, 2, 10);"
        "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara)"
        " select 2, intMunicipioId, 'Vara de Outra Comarca' from tblMunicipio"
        "  where intMunicipioId <> 2101 order by intMunicipioId limit 1"));

    sessao->CartorioId = 10;
    auto fixada = Abrir();
    EXPECT_EQ(fixada->intVaraId->LookupValue(), QStringLiteral("2"));
    EXPECT_EQ(fixada->intVaraId->DisplayValue(), QStringLiteral("2ª Vara Criminal"));
    EXPECT_FALSE(fixada->intVaraId->isEnabled());
    EXPECT_FALSE(fixada->CkVara->isEnabled());
    EXPECT_FALSE(fixada->CkVara->isChecked());
    EXPECT_EQ(fixada->focusWidget(), fixada->DataInicial);
    fixada.reset();

    sessao->CartorioId = 0;
    auto livre = Abrir();
    EXPECT_TRUE(livre->intVaraId->isEnabled());
    EXPECT_TRUE(livre->CkVara->isEnabled());
    EXPECT_EQ(livre->intVaraId->currentIndex(), -1);
    EXPECT_FALSE(Varas(livre->intVaraId).contains(QStringLiteral("Vara de Outra Comarca")));
    EXPECT_TRUE(Varas(livre->intVaraId).contains(QStringLiteral("2ª Vara Criminal")));
    livre->CkVara->click();
    EXPECT_FALSE(livre->intVaraId->isEnabled());
}

// Cancelling prints nothing and leaves the dialog cancelled.
TEST_F(FormSelecionarDataVaraTest, CancelarNaoImprime) {
    auto dialogo = Abrir(1);
    dialogo->DataInicial->setText(QStringLiteral("01/01/2024"));
    dialogo->DataFinal->setText(QStringLiteral("31/01/2024"));
    dialogo->CkVara->click();
    dialogo->btnCancelar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->Cancelado);
    EXPECT_EQ(impressoes, 0);
}

}  // namespace
