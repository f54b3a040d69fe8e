// The screens that keep a case's weapons, objects, values and debt certificates, on the
// demonstration district: required fields listed all at once, rows written with the keys
// the database gives, edits and deletes held to the item and the district, the amount's key
// filter and the certificate screen opening ready for a new certificate.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/FormVincularArma.h"
#include "records/FormVincularCda.h"
#include "records/FormVincularObjeto.h"
#include "records/FormVincularValor.h"

namespace {

// Demonstration cases: 201 (criminal, one weapon, one object, one value) and 124 (one
// debt certificate).
constexpr int kCasoCriminal = 201;
constexpr int kCasoCda = 124;

// Each test opens a screen on a case, works its controls and click methods directly, and then
// judges the result by the form's state, the messages collected in mensagens and the rows read
// back from the database. The session in sessao is shared with the forms, so a test that needs
// another district or sector must change it before calling Abrir.
class VincularItensProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the login would run on an environment that is not ready.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // The case is handed over before the form is shown, so anything the form does on being shown
    // already knows its case. The caller owns the form and must keep the result for as long as it
    // uses the controls.
    template <class Form>
    FormCriado<Form> Abrir(int processo) {
        auto form = TFormModelo::Criar<Form>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Typed key by key, as the keyboard sends them.
    static void Digitar(QWidget* alvo, const QString& texto) {
        for (QChar c : texto) {
            // Qt's key codes for letters are those of the capitals, so 'a' goes out with the code
            // of 'A' while the event's text keeps the small letter. Setting the text directly
            // would send no key events and leave the key filter untried.
            QKeyEvent tecla(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &tecla);
        }
    }
};

TEST_F(VincularItensProcessoTest, CamposVaziosListadosNaOrdemDeCadaTela) {
    const QString cabecalho = QStringLiteral("Os campos de cor azul tem de ser preenchidos!");
    struct Caso {
        const char* tela;
        const char* tabela;
        // Every screen is returned as the common base form, which lets one loop insert and save on
        // all four.
        std::function<std::unique_ptr<TFormVincularItemProcesso, LiberarFormulario>()> abrir;
        QStringList linhas;
    } casos[] = {
        {"arma",
         "tblProcessoArma",
         [&] { return Abrir<TFormVincularArma>(kCasoCriminal); },
         {QStringLiteral(" * Favor preencher o campo \"Tipo Arma\""),
          QStringLiteral(" * Favor preencher o campo \"Descrição\"")}},
        {"objeto",
         "tblProcessoObjeto",
         [&] { return Abrir<TFormVincularObjeto>(kCasoCriminal); },
         {QStringLiteral(" * Favor preencher o campo Objeto"),
          QStringLiteral(" * Favor preencher o campo Tipo Objeto")}},
        {"valor",
         "tblProcessoValor",
         [&] { return Abrir<TFormVincularValor>(kCasoCriminal); },
         {QStringLiteral(" * Favor preencher o campo Valor")}},
        {"cda",
         "tblProcessoCda",
         [&] { return Abrir<TFormVincularCda>(kCasoCda); },
         {QStringLiteral(" * Favor preencher o campo \"Número CDA\"")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tela);
        // Messages add up across the rows, so they are cleared for Ultima to speak of this screen
        // only.
        mensagens.Limpar();
        const QString contar = QStringLiteral("select count(*) from ") + caso.tabela;
        const int antes = Contar(contar);
        auto form = caso.abrir();
        form->InserirClick();
        form->SalvarClick();
        // The heading and the missing fields are joined by carriage returns into a single message:
        // for the weapon, the heading, then the type, then the description. A save that stopped at
        // the first empty field would fail here.
        EXPECT_EQ(mensagens.Ultima(), cabecalho + u'\r' + caso.linhas.join(QStringLiteral("\r")));
        EXPECT_EQ(form->PageControl1->currentWidget(), form->TabVincular);
        EXPECT_EQ(Contar(contar), antes);
    }
}

TEST_F(VincularItensProcessoTest, ArmaSemTipoNemDescricaoDepoisPreenchida) {
    auto form = Abrir<TFormVincularArma>(kCasoCriminal);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vincular Arma"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabLista);
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    form->InserirClick();
    // The delete button doubles as the cancel button while a new item is being entered, and its
    // text tells which of the two it is.
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(form->focusWidget(), form->strNumeroInquerito);
    form->SalvarClick();
    // The message asks for the blue fields: the empty ones are painted blue.
    EXPECT_EQ(CorDe(form->intTipoArmaId), clCampoAzul);
    EXPECT_EQ(CorDe(form->strArma), clCampoAzul);
    // The focus goes to the first missing field in the order of the message, not to the last one
    // checked.
    EXPECT_EQ(form->focusWidget(), form->intTipoArmaId);

    form->intTipoArmaId->SetLookupValue(QStringLiteral("1"));
    form->strArma->setPlainText(QStringLiteral("Pistola .40"));
    form->SalvarClick();
    // The colour for an empty field must not outlive the save: both fields go back to the usual
    // colour of required ones.
    EXPECT_EQ(CorDe(form->intTipoArmaId), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->strArma), clCampoObrigatorio);
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabLista);
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 2);
    // The other texts are stored empty, never NULL; the key is the database's.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select intTipoArmaId || '|' || strNumeroInquerito || strModelo || strMarca"
                  " || strNumeroRegistro || strNumeroSerie || '|' || intMunicipioComarcaId"
                  "  from tblProcessoArma where strArma = 'Pistola .40' and intProcessoId = 201"))
            .toString(),
        QStringLiteral("1||2101"));
}

// Case 123 has no weapon: the empty list must not lose the case the form was
// opened on, so the first weapon is written to it.
TEST_F(VincularItensProcessoTest, PrimeiroItemDeUmProcessoSemItens) {
    auto form = Abrir<TFormVincularArma>(123);
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 0);
    EXPECT_EQ(form->ProcessoId(), 123);
    form->InserirClick();
    form->intTipoArmaId->SetLookupValue(QStringLiteral("1"));
    form->strArma->setPlainText(QStringLiteral("Faca de cozinha"));
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoArma where intProcessoId ="
                                    " 123 and strArma = 'Faca de cozinha'")),
              1);
}

TEST_F(VincularItensProcessoTest, ValorAlteradoFicaNoMesmoProcesso) {
    auto form = Abrir<TFormVincularValor>(kCasoCriminal);
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    // The item's key is what makes the save below an edit. Were it empty, the final count of one
    // row would no longer tell an update from an insert, so the test stops here in that case.
    const QString chave = form->ChaveItem->text();
    ASSERT_FALSE(chave.isEmpty());
    // The page is changed directly, without InserirClick, so that the item listed stays the one
    // being edited.
    form->PageControl1->setCurrentWidget(form->TabVincular);
    form->strValor->setPlainText(QStringLiteral("R$ 800,00 em espécie"));
    form->strNumeroInquerito->setText(QStringLiteral("IP 9/2024"));
    // Another case id in the hidden edit never moves the value.
    form->AbrirProcesso(kCasoCda);
    form->SalvarClick();
    EXPECT_EQ(Valor(QStringLiteral("select intProcessoId || '|' || strValor || '|' || "
                                   "strNumeroInquerito from tblProcessoValor where "
                                   "intProcessoValorId = ") +
                    chave)
                  .toString(),
              QStringLiteral("201|R$ 800,00 em espécie|IP 9/2024"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoValor")), 1);
}

TEST_F(VincularItensProcessoTest, ValorEntraPelaPaginaNoInquerito) {
    auto form = Abrir<TFormVincularValor>(kCasoCriminal);
    // Qt delivers focus events only within the active window; without this, setFocus would merely
    // note the widget and the page's focus handling would not run.
    QApplication::setActiveWindow(form.get());
    // The focus has to start on the list's page, since it is its leaving a page being hidden that
    // is tried here.
    form->wwDBGrid1->setFocus();
    // The list's page hides and the focus enters the page from outside.
    form->PageControl1->setCurrentWidget(form->TabVincular);
    EXPECT_EQ(form->focusWidget(), form->strNumeroInquerito);
    // Within the page the focus goes where the user sends it.
    form->strValor->setFocus();
    EXPECT_EQ(form->focusWidget(), form->strValor);
}

TEST_F(VincularItensProcessoTest, ApagarSoNoDistritoDaSessao) {
    const QString chave =
        Valor(QStringLiteral(
                  "select intProcessoObjetoId from tblProcessoObjeto where intProcessoId = 201"))
            .toString();
    ASSERT_FALSE(chave.isEmpty());
    struct Caso {
        int comarca;
        int restantes;
    } casos[] = {{9999, 1}, {2101, 0}};
    // The order of the rows matters: district 9999 must leave the object in place for 2101 to
    // delete it. The other way round, the object would be gone before the foreign district was
    // tried.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comarca);
        sessao->ComarcaId = caso.comarca;
        auto form = Abrir<TFormVincularObjeto>(kCasoCriminal);
        // The key and the button's text are set by hand, so the delete is attempted under both
        // districts whatever the list shows.
        form->ChaveItem->setText(chave);
        form->Apagar->setText(QStringLiteral("&Apagar"));
        // The answer is given beforehand because the confirmation is asked inside ApagarClick,
        // which does not return until it has one.
        mensagens.Responder(Resposta::Sim);
        form->ApagarClick();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoObjeto where "
                                        "intProcessoObjetoId = ") +
                         chave),
                  caso.restantes);
    }
}

TEST_F(VincularItensProcessoTest, CdaAbreEmNovaDatadaAgoraEGrava) {
    // One second of slack on each side allows for a field that drops fractions: a form opened at
    // 10:00:00.700 and showing 10:00:00 would otherwise seem older than the test.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    auto form = Abrir<TFormVincularCda>(kCasoCda);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vincular CDA"));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabVincular);
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(form->StrCda->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), form->StrCda);
    // Kept now, before the save, because the stored date must be the one shown on opening and not
    // the moment of saving.
    const QDateTime cadastro = form->DtaCadastro->Date();
    EXPECT_GE(cadastro, antes);
    EXPECT_LE(cadastro, QDateTime::currentDateTime().addSecs(1));
    EXPECT_FALSE(form->DtaCadastro->isEnabled());
    // The list is loaded even though the screen opens on the other page.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 1);

    form->StrCda->setText(QStringLiteral("2024000999"));
    form->DtaEmissao->SetDate(QDateTime(QDate(2023, 6, 30), QTime(0, 0)));
    // The comma is the decimal mark on screen; the database gives the same amount back as 1500.50.
    form->MonDivida->setText(QStringLiteral("1500,5"));
    form->BolCancelado->setChecked(true);
    // Long enough to show, through the length read back, that the note is stored whole.
    form->StrObservacao->setPlainText(QString(200, u'x'));
    form->SalvarClick();
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabLista);
    EXPECT_EQ(Valor(QStringLiteral("select IntMunicipioComarcaId || '|' || MonDivida || '|' || "
                                   "BolCancelado || '|' || length(StrObservacao) || '|' || "
                                   "to_char(DtaCadastro, 'YYYY-MM-DD HH24:MI:SS')"
                                   "  from tblProcessoCda where StrCda = '2024000999'"))
                  .toString(),
              QStringLiteral("2101|1500.50|S|200|") +
                  cadastro.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Listed by date of issue: the new one, issued first, comes first.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 2);
    form->SqlPrincipal->First();
    EXPECT_EQ(form->SqlPrincipal->FieldByName("StrCda").AsString(), QStringLiteral("2024000999"));
}

TEST_F(VincularItensProcessoTest, ValorDaCdaDigitado) {
    auto form = Abrir<TFormVincularCda>(kCasoCda);
    form->MonDivida->setFocus();
    // The point is dropped as it is typed, so the digits close up into 15, and no message is shown
    // for it.
    Digitar(form->MonDivida, QStringLiteral("1.5"));
    EXPECT_EQ(form->MonDivida->text(), QStringLiteral("15"));
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    form->MonDivida->clear();
    // The letter is dropped but the second comma is let in, so the box can hold text that is not
    // an amount. The next digit makes it "1,5,3", which brings the message, and the box goes back
    // to "1,5", losing the extra comma along with the 3.
    Digitar(form->MonDivida, QStringLiteral("1,5a,"));
    EXPECT_EQ(form->MonDivida->text(), QStringLiteral("1,5,"));
    Digitar(form->MonDivida, QStringLiteral("3"));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Valor incorreto"));
    EXPECT_EQ(form->MonDivida->text(), QStringLiteral("1,5"));
}

TEST_F(VincularItensProcessoTest, LocalizacaoNoSetorDoProcesso) {
    const int setorDoCaso =
        Contar(QStringLiteral("select intSetorId from ViewResumoProcesso where intProcessoId = 124"
                              " and intMunicipioComarcaId = 2101"));
    // Any sector other than the case's will do: if the case is in 5 the session is in 6, and the
    // location form must still receive 5. With equal sectors the test could not tell which of the
    // two was passed on.
    sessao->SetorId = setorDoCaso + 1;
    auto form = Abrir<TFormVincularCda>(kCasoCda);
    EXPECT_TRUE(form->Localizacao->isVisible());
    auto localizacao = form->CriarLocalizacao();
    EXPECT_EQ(localizacao->ProcessoId(), 124);
    EXPECT_EQ(localizacao->SetorItens, setorDoCaso);
}

}  // namespace
