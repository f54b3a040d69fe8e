/*
 * Drives the period dialog through its real widgets and checks three things: the messages it
 * shows, whether it stays open and cancelled, and the filter it hands back. Each test opens its
 * own dialog through the fixture, which first logs in as the judge, then sets fields and triggers
 * the print or cancel button. Messages accumulate in the fixture's recorder, so a test clears it
 * before comparing a later step. The filter is read after an accepted print, while the closed
 * dialog object is still owned by the test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataVaraJuiz.h"

namespace {

const QString kPreenchidos = QStringLiteral("Os campos precisam ser preenchidos.");

// The period dialog of the magistrate's menu (the conclusions report), as the
// judge opens it, with no office of his own; where a test asks for an
// office, the session claims it (the dialog reads only that claim and the
// reference lists).
class FormSelecionarDataVaraJuizTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the login would run on a half-built environment.
        if (HasFatalFailure()) return;
        EntrarComo(kJuiz);
    }

    // Creates the dialog on the fixture's window and runs preparar before show(), so the optional
    // groups and modes are already set when it appears, as a calling menu would have them. The
    // caller owns the result; destroying it discards the dialog.
    std::unique_ptr<TFormSelecionarDataVaraJuiz> Abrir(
        const std::function<void(TFormSelecionarDataVaraJuiz&)>& preparar = {}) {
        auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraJuiz>(janela.get());
        if (preparar) preparar(*dialogo);
        dialogo->show();
        return dialogo;
    }

    // Reads one column over all rows of the lookup list. A row too short for the column yields an
    // empty string instead of being skipped, so two columns read from the same list stay aligned
    // by index.
    static QStringList Coluna(const TwwDBLookupCombo* lista, int coluna) {
        QStringList valores;
        for (const QStringList& linha : lista->Linhas().Linhas) valores << linha.value(coluna);
        return valores;
    }
};

// Every refusal shows its message, then "Os campos precisam ser
// preenchidos.", and leaves the dialog open and cancelled.
TEST_F(FormSelecionarDataVaraJuizTest, RecusasDeixamODialogoAberto) {
    // Each row supplies what the other checks need and leaves out one thing. "sem juiz", for
    // instance, has valid dates and all courts checked, so only the judge is missing.
    const struct {
        const char* nome;
        QString inicial, final_;
        bool juiz, status, todasVaras;
        QString mensagem;
    } casos[] = {
        {"datas em branco", "", "", false, false, true, QStringLiteral("Informe o Período.")},
        {"final antes da inicial", "10/05/2024", "01/05/2024", false, false, true,
         QStringLiteral("A data inicial NÃO pode ser maior que a data final.")},
        {"sem status", "01/05/2024", "10/05/2024", false, true, true,
         QStringLiteral("Informe o Status do Processo.")},
        {"sem vara", "01/05/2024", "10/05/2024", false, false, false,
         QStringLiteral("Informe a Vara.")},
        {"sem juiz", "01/05/2024", "10/05/2024", true, false, true,
         QStringLiteral("Informe um Juiz.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto dialogo = Abrir([&](TFormSelecionarDataVaraJuiz& d) {
            d.grbJuiz->setVisible(caso.juiz);
            d.grbStatusProcesso->setVisible(caso.status);
            if (caso.status) d.AbrirStatus();
        });
        // The comparison below is on the exact list, so anything recorded while opening must go
        // first.
        mensagens.Limpar();
        dialogo->DataInicial->setText(caso.inicial);
        dialogo->DataFinal->setText(caso.final_);
        dialogo->chkVara->setChecked(caso.todasVaras);
        dialogo->btnImprimir->click();
        EXPECT_EQ(mensagens.Textos(), (QStringList{caso.mensagem, kPreenchidos}));
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(dialogo->Cancelado);
    }
}

// With the movement-period box shown and unchecked the dates are off and
// empty ones pass; checked, they are required again.
TEST_F(FormSelecionarDataVaraJuizTest, PeriodoDaMovimentacaoOpcional) {
    auto dialogo = Abrir([](TFormSelecionarDataVaraJuiz& d) { d.bolFiltraPeriodo->show(); });
    EXPECT_FALSE(dialogo->DataInicial->isEnabled());
    dialogo->bolFiltraPeriodo->click();
    EXPECT_TRUE(dialogo->DataInicial->isEnabled());
    dialogo->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Informe o Período."), kPreenchidos}));
    EXPECT_TRUE(dialogo->isVisible());

    // This second click unchecks the box again, so the dates that were just refused as blank are
    // now accepted blank.
    dialogo->bolFiltraPeriodo->click();
    mensagens.Limpar();
    dialogo->btnImprimirClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_FALSE(dialogo->isVisible());
    const FiltroPeriodoVaraJuiz filtro = dialogo->Filtro();
    // An empty start date is how the filter says that no period applies; likewise an empty court
    // goes with the "all courts" caption.
    EXPECT_FALSE(filtro.inicio.has_value());
    EXPECT_FALSE(filtro.vara.has_value());
    EXPECT_EQ(filtro.nomeVara, QStringLiteral("TODAS AS VARAS"));
}

// The semester and year set the period; back to the first semester the
// year is this year again.
TEST_F(FormSelecionarDataVaraJuizTest, SemestreDefineOPeriodo) {
    auto dialogo = Abrir([](TFormSelecionarDataVaraJuiz& d) { d.UsarAnoSemestre(); });
    EXPECT_TRUE(dialogo->cbbxAno->isVisible());
    EXPECT_FALSE(dialogo->DataInicial->isVisible());
    EXPECT_EQ(dialogo->cbbxAno->itemText(0), QStringLiteral("1950"));
    EXPECT_EQ(dialogo->cbbxAno->itemText(dialogo->cbbxAno->count() - 1), QStringLiteral("2030"));

    dialogo->rbSegSemestre->click();
    // A year other than the current one, so that the reset on returning to the first semester can
    // be seen.
    dialogo->cbbxAno->setCurrentText(QStringLiteral("2015"));
    EXPECT_EQ(dialogo->DataInicial->text(), QStringLiteral("01/07/2015"));
    EXPECT_EQ(dialogo->DataFinal->text(), QStringLiteral("31/12/2015"));

    dialogo->rbPrimSemestre->click();
    const int ano = QDate::currentDate().year();
    EXPECT_EQ(dialogo->cbbxAno->currentText(), QString::number(ano));
    EXPECT_EQ(dialogo->DataInicial->Date().date(), QDate(ano, 1, 1));
    EXPECT_EQ(dialogo->DataFinal->Date().date(), QDate(ano, 6, 30));

    dialogo->btnImprimirClick();
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_EQ(dialogo->Filtro().fim, QDate(ano, 6, 30));
}

// Judges: one row each, active ones first; the user's office fixes its
// court and limits the judges to it.
TEST_F(FormSelecionarDataVaraJuizTest, JuizesEVaraDoCartorio) {
    // Judge 90 has only a link that ended in 2010, which makes him inactive. Judge 11 gets a link
    // to court 10 with no end.
    ExecutarAdmin(QStringLiteral(
        "insert into tblJuiz (intJuizId, strJuiz) values (90, 'Abel Aposentado');"
        "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio,"
        " dtaTermino) values (10, 2101, 90, '2001-01-01', '2010-01-01'),"
        " (10, 2101, 11, '2020-01-01', null)"));
    const auto comJuiz = [](TFormSelecionarDataVaraJuiz& d) { d.grbJuiz->show(); };

    auto livre = Abrir(comJuiz);
    EXPECT_TRUE(livre->chkVara->isChecked());
    const QStringList nomes = Coluna(livre->intJuizId, 0);
    // Counted rather than merely found, since a row for each link would repeat the name.
    EXPECT_EQ(nomes.count(QStringLiteral("Otávio Nogueira Falcão")), 1);
    const QStringList situacoes = Coluna(livre->intJuizId, 2);
    const int abel = nomes.indexOf(QStringLiteral("Abel Aposentado"));
    // Must be fatal: indexOf gives -1 for a missing name, which would then index the situations
    // out of range.
    ASSERT_GE(abel, 0);
    EXPECT_EQ(situacoes[abel], QStringLiteral("Inativo"));
    // The last active row standing before the first inactive one proves the whole order: Ativo,
    // Ativo, Inativo gives 1 < 2, while Ativo, Inativo, Ativo gives 2 < 1 and fails.
    EXPECT_LT(situacoes.lastIndexOf(QStringLiteral("Ativo")),
              situacoes.indexOf(QStringLiteral("Inativo")));
    livre.reset();

    // The claim has to be in place before Abrir, because the dialog settles its court while
    // opening. Office 11 leads to court 12, so confusing the two ids would show.
    sessao->CartorioId = 11;
    auto fixada = Abrir(comJuiz);
    EXPECT_FALSE(fixada->chkVara->isChecked());
    EXPECT_EQ(fixada->intVaraId->LookupValue(), QStringLiteral("12"));
    EXPECT_EQ(Coluna(fixada->intJuizId, 0), QStringList{QStringLiteral("Lúcia Helena Barreto")});
    fixada->DataInicial->setText(QStringLiteral("01/01/2024"));
    fixada->DataFinal->setText(QStringLiteral("31/01/2024"));
    // With the judge group shown a judge is required; choosing all judges satisfies that and
    // leaves the filter's judge empty.
    fixada->chkJuiz->click();
    fixada->btnImprimirClick();
    ASSERT_FALSE(fixada->Cancelado);
    const FiltroPeriodoVaraJuiz filtro = fixada->Filtro();
    EXPECT_EQ(filtro.vara, std::optional<int>(12));
    EXPECT_FALSE(filtro.juiz.has_value());
}

// "&Cancelar" leaves it cancelled, also after a refusal.
TEST_F(FormSelecionarDataVaraJuizTest, CancelarDeixaCancelado) {
    auto dialogo = Abrir();
    // No dates were entered, so this print is refused and the cancel that follows acts on a dialog
    // that has already shown its messages.
    dialogo->btnImprimirClick();
    dialogo->btnCancelar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->Cancelado);
}

}  // namespace
