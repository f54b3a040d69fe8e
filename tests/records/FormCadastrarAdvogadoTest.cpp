// The lawyer register driven as a clerk drives it: the kinds open and close
// the bar number, each refusal names its field and writes nothing, a found
// person is re-saved under its own key, and a linked person cannot be
// deleted.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormPesquisar.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarAdvogado.h"

namespace {

// Works the lawyer form through its controls and handlers and checks the rows left in tblAdvogado.
// Each test opens its form with Abrir; Localizar loads a person without going through the search
// dialog, and Advogados counts rows around saves that must not add one. Values are set on the
// controls first and the matching handler is called next, since the reaction is what is being
// tested. Replies to questions are queued in mensagens before the click that asks them.
const QString kSalvo = QStringLiteral("Registro salvo com sucesso.");

class FormCadastrarAdvogadoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormCadastrarAdvogado> Abrir() {
        auto form = TFormModelo::Criar<TFormCadastrarAdvogado>();
        form->show();
        // QApplication::focusWidget() is null while no window is active, and several tests check
        // which field has the focus.
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Shows the person found by the name's beginning, as a search leaves it.
    static void Localizar(TFormCadastrarAdvogado& form, const QString& inicio) {
        form.SqlPrincipal->setSql(form.ComandoPesquisa);
        // The wildcard makes the text a prefix pattern: "LUCIANA" is sent as "LUCIANA%".
        form.SqlPrincipal->ParamByName("Nome") = inicio + u'%';
        form.SqlPrincipal->Open();
        // Called by hand so that the controls show the row the query stands on; the tests read the
        // key from them right afterwards.
        form.SqlPrincipalAfterScroll();
    }

    int Advogados() { return Contar(QStringLiteral("select count(*) from tblAdvogado")); }
};

TEST_F(FormCadastrarAdvogadoTest, DefensorEsvaziaOABEGravaSemEla) {
    auto form = Abrir();
    form->strAdvogado->setText(QStringLiteral("Paula Souza"));
    // The number and its state are filled in before the kind changes, so the handler has something
    // to clear.
    form->strOAB->setText(QStringLiteral("77777"));
    form->intUFOABId->SetLookupValue(QStringLiteral("10"));
    form->bolDefensor->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the handler is called explicitly. It empties and
    // locks the bar number, locks the state and unticks bolAdvogado.
    form->bolDefensorClick();
    EXPECT_TRUE(form->strOAB->text().isEmpty());
    EXPECT_FALSE(form->strOAB->isEnabled());
    EXPECT_FALSE(form->intUFOABId->isEnabled());
    EXPECT_FALSE(form->bolAdvogado->isChecked());

    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kSalvo);
    // The name was typed in mixed case and is stored in capitals. The number must be null and not
    // an empty string, because in PostgreSQL '' does not satisfy "is null".
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAdvogado where strAdvogado = "
                                    "'PAULA SOUZA' and bolDefensor = 'S' and strOAB is null "
                                    "and intUFOABId is null and intMunicipioComarcaId = 2101")),
              1);
    // Blank again, waiting for a search.
    EXPECT_TRUE(form->strAdvogado->text().isEmpty());
    // Saving brings back the default kind, Advogado, although the saved person was a defender.
    EXPECT_TRUE(form->bolAdvogado->isChecked());
    EXPECT_FALSE(form->Salvar->isEnabled());
}

TEST_F(FormCadastrarAdvogadoTest, AdvogadoEProcuradorGuardaOABECPF) {
    auto form = Abrir();
    form->strAdvogado->setText(QStringLiteral("Rui Barros"));
    form->strOAB->setText(QStringLiteral("55501"));
    form->intUFOABId->SetLookupValue(QStringLiteral("10"));
    // bolAdvogado is already ticked on a new form, so this adds a second kind. The bar number
    // therefore stays open, and the saved row has 'S' in both columns.
    form->bolProcurador->setChecked(true);
    form->bolProcuradorClick();
    EXPECT_TRUE(form->strOAB->isEnabled());
    // The mask is dropped on saving, leaving eleven digits. The check digits are right: weights 10
    // to 2 over the first nine digits sum to 162, 162 mod 11 is 8 and 11 - 8 = 3; with that 3
    // included the second sum is 204, 204 mod 11 is 6 and 11 - 6 = 5. The refusal test's ending of
    // 36 breaks the second digit.
    form->edtCPF->setText(QStringLiteral("111.444.777-35"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kSalvo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAdvogado where strOAB = '55501' and "
                                    "intUFOABId = 10 and bolAdvogado = 'S' and bolProcurador = "
                                    "'S' and strCPF = '11144477735'")),
              1);
}

TEST_F(FormCadastrarAdvogadoTest, RecusasNomeiamOCampoENadaGravam) {
    // preencher spoils one aspect of an otherwise acceptable entry, mensagem is the refusal
    // expected for it, and foco is the objectName of the control that must end up with the focus.
    struct Caso {
        const char* nome;
        std::function<void(TFormCadastrarAdvogado&)> preencher;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"nenhum tipo",
         [](TFormCadastrarAdvogado& f) {
             // Here the handler runs after the untick, as it would on a real click, and the form
             // is left with no kind chosen.
             f.bolAdvogado->setChecked(false);
             f.bolAdvogadoClick();
         },
         "Escolha um tipo", "bolAdvogado"},
        {"OAB de outra pessoa na mesma UF",
         [](TFormCadastrarAdvogado& f) { f.strOAB->setText(QStringLiteral("23456")); },
         "OAB já cadastrada para esta UF. Utilize o botão Localizar.", "strOAB"},
        {"sem OAB", [](TFormCadastrarAdvogado& f) { f.strOAB->clear(); },
         "Favor informar o número da OAB do Advogado.", "strOAB"},
        // As a row whose kinds changed elsewhere loads: the bar number stays.
        {"procurador com OAB",
         [](TFormCadastrarAdvogado& f) {
             // No Click handler runs, so number 66601 survives the change of kind and SalvarClick
             // itself has to refuse the combination.
             f.bolAdvogado->setChecked(false);
             f.bolProcurador->setChecked(true);
         },
         "Não preencher OAB e UF da OAB quando não for Advogado.", "strOAB"},
        {"sem nome", [](TFormCadastrarAdvogado& f) { f.strAdvogado->clear(); },
         "Favor informar o campo nome.", "strAdvogado"},
        {"CPF errado",
         [](TFormCadastrarAdvogado& f) { f.edtCPF->setText(QStringLiteral("111.444.777-36")); },
         "CPF inválido", "edtCPF"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new form for each case keeps one case's spoiled fields out of the next.
        auto form = Abrir();
        // These three values make an entry with nothing to refuse; preencher then alters it, so
        // the message can be traced to that alteration.
        form->strAdvogado->setText(QStringLiteral("Teste Recusa"));
        form->strOAB->setText(QStringLiteral("66601"));
        form->intUFOABId->SetLookupValue(QStringLiteral("10"));
        caso.preencher(*form);
        const int antes = Advogados();
        // Cleared so that Ultima cannot return the previous case's message.
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(Advogados(), antes);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(caso.foco));
    }
}

TEST_F(FormCadastrarAdvogadoTest, PessoaLocalizadaGravaSobreSiMesma) {
    auto form = Abrir();
    Localizar(*form, QStringLiteral("LUCIANA"));
    ASSERT_EQ(form->intAdvogadoId->text(), QStringLiteral("2"));
    // The same number is refused above when another person uses it. The save below succeeds, so
    // the duplicate check must leave out the person's own row.
    EXPECT_EQ(form->strOAB->text(), QStringLiteral("23456"));
    // Lawyer 2 is linked to parties: no "&Apagar".
    EXPECT_TRUE(form->Apagar->isHidden());
    const int antes = Advogados();
    form->strBairro->setText(QStringLiteral("JARDIM"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kSalvo);
    // An unchanged count shows that the save updated the row and did not insert a copy.
    EXPECT_EQ(Advogados(), antes);
    EXPECT_EQ(Valor(QStringLiteral("select strBairro from tblAdvogado where intAdvogadoId = 2")),
              QStringLiteral("JARDIM"));
}

TEST_F(FormCadastrarAdvogadoTest, ApagaSoQuemNaoTemVinculo) {
    auto form = Abrir();
    Localizar(*form, QStringLiteral("JOSÉ RICARDO"));
    ASSERT_EQ(form->intAdvogadoId->text(), QStringLiteral("7"));
    EXPECT_FALSE(form->Apagar->isHidden());
    // Queued before the click, because ApagarClick asks its question while it runs.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja apagar o registro!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAdvogado where intAdvogadoId = 7")),
              0);
    EXPECT_TRUE(form->intAdvogadoId->text().isEmpty());
    EXPECT_TRUE(form->strAdvogado->text().isEmpty());
}

TEST_F(FormCadastrarAdvogadoTest, EmailRecusadoDesligaOAvisoEVoltaAoCampo) {
    auto form = Abrir();
    form->strEmail->setText(QStringLiteral("ana@@dominio.com"));
    form->strEmailExit();
    EXPECT_TRUE(mensagens.Ultima().endsWith(QStringLiteral("Formato de E-mail não aceitável!!")));
    EXPECT_FALSE(form->BolEnviarEMail->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form->strEmail);

    // The log is emptied so that the check below sees only what the second exit reports.
    mensagens.Limpar();
    form->strEmail->setText(QStringLiteral("ana@Dominio.info"));
    form->strEmailExit();
    EXPECT_TRUE(mensagens.registros.isEmpty());
    EXPECT_TRUE(form->BolEnviarEMail->isEnabled());
}

// Each search item filters its own column: a part of a bar number anywhere in it, the
// beginning of a CPF, the beginning of a name.
TEST_F(FormCadastrarAdvogadoTest, CadaPesquisaFiltraSuaColuna) {
    // item is the objectName of the menu action. nomes is compared as an ordered list, so the row
    // order counts as well. "345" finds LUCIANA because her number, 23456, has it in the middle.
    struct Caso {
        const char* item;
        const char* digitado;
        QStringList nomes;
    } casos[] = {
        {"PorOAB1",
         "345",
         {QStringLiteral("BEATRIZ SOUZA CAMPOS"), QStringLiteral("LUCIANA PRADO REIS"),
          QStringLiteral("ANTÔNIO CARLOS MENDES")}},
        {"porCPF1", "111444", {QStringLiteral("RENATA FONSECA ALVES")}},
        {"PorNome1", "MARCELO", {QStringLiteral("MARCELO VIEIRA LOPES")}},
        {"PorNome1", "RENATA", {QStringLiteral("RENATA FONSECA ALVES")}},
    };
    auto form = Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.item);
        QStringList achados;
        // The callback has to be in place before trigger(), since a modal dialog holds its caller
        // until it closes. It types the text, runs the search and picks a row with the double
        // click.
        AoAbrirModal<TFormPesquisar>([&](TFormPesquisar* dialogo) {
            dialogo->edtNome->setText(QString::fromUtf8(caso.digitado));
            dialogo->PesquisaClick();
            dialogo->wwDBGrid1DblClick();
        });
        form->findChild<QAction*>(QString::fromLatin1(caso.item))->trigger();
        ASSERT_TRUE(form->SqlPrincipal->Active());
        // The query still holds every match after the dialog closes, not just the row picked, so
        // the walk collects the complete result.
        for (form->SqlPrincipal->First(); !form->SqlPrincipal->Eof(); form->SqlPrincipal->Next())
            achados.append(form->SqlPrincipal->FieldByName("strAdvogado").AsString());
        EXPECT_EQ(achados, caso.nomes);
    }
    // The lawyer who is also an attorney reads both kinds.
    form->SqlPrincipal->First();
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strTipo").AsString(),
              QStringLiteral("Advogado e Procurador"));
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));
    EXPECT_TRUE(form->Salvar->isEnabled());
}

TEST_F(FormCadastrarAdvogadoTest, CancelarVoltaAoEmBranco) {
    auto form = Abrir();
    form->strAdvogado->setText(QStringLiteral("Alguém"));
    // With no saved person loaded the button reads "&Cancelar", and the same ApagarClick asks
    // about dropping the changes instead of deleting.
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    form->ApagarClick();  // answered No: nothing changes
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja cancelar as alterações?"));
    EXPECT_EQ(form->strAdvogado->text(), QStringLiteral("Alguém"));
    // No reply was queued for the first question, which therefore came out as No; this one is for
    // the second click.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_TRUE(form->strAdvogado->text().isEmpty());
    EXPECT_FALSE(form->Salvar->isEnabled());
    EXPECT_TRUE(form->Fechar->isEnabled());
}

// The bar number takes letters and digits only; the e-mail also "@", ".", "#", "_" and "-".
TEST_F(FormCadastrarAdvogadoTest, TeclasRecusadasNaoEntram) {
    auto form = Abrir();
    // Sends key events because setText would bypass the filter on typed keys. Qt's codes for
    // letters are the capitals, so 'a' goes out as Key_A while the event's text keeps the lower
    // case.
    const auto digitar = [](QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        for (QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &tecla);
        }
    };
    // The dot, hyphen, slash and space are dropped, and the letters keep the case they were typed
    // in.
    digitar(form->strOAB, QStringLiteral("12.a-B/3 "));
    EXPECT_EQ(form->strOAB->text(), QStringLiteral("12aB3"));
    // Here only the space, the comma and the exclamation mark are lost.
    digitar(form->strEmail, QStringLiteral("a b@c,d.e#f_g-h!"));
    EXPECT_EQ(form->strEmail->text(), QStringLiteral("ab@cd.e#f_g-h"));
}

}  // namespace
