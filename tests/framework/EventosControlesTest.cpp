/*
 * Checks the framework's event table and its required-field group on small scratch forms. In the
 * first half, rows registered in a form's Eventos tie a control's name and a moment to a handler;
 * the handlers write notes, and the tests move the focus or send keys and compare the notes in
 * order. In the second half, a group of declared fields is filled step by step and asked for its
 * first empty one, with colours, page, focus and message compared after each step. Many case
 * tables run on one form without resetting it, so the order of their rows matters and the notes or
 * messages are cleared before each step.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/AmbienteFormularios.h"
#include "framework/CamposObrigatorios.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormModelo.h"

namespace {

// Three edits in a row; the table notes what ran, in order.
class TFormEventos : public TFormModelo {
  public:
    // The rows are uneven on purpose for the tests below: edit A has no row for being entered, B
    // has none for keys, and C has one for keys alone. Moving to C therefore adds no note of its
    // own.
    TFormEventos() {
        auto* layout = new QVBoxLayout(AreaCliente);
        for (const char* nome : {"edtA", "edtB", "edtC"}) {
            auto* edit = new TEdit(AreaCliente, QString::fromLatin1(nome));
            layout->addWidget(edit);
            edits.append(edit);
        }
        Eventos->Registrar({
            {QStringLiteral("edtA"), QuandoControle::Sair, [this] { notas << "sair A"; }},
            {QStringLiteral("edtB"), QuandoControle::Entrar, [this] { notas << "entrar B"; }},
            {QStringLiteral("edtB"), QuandoControle::Sair, [this] { notas << "sair B"; }},
            {QStringLiteral("edtA"), QuandoControle::Tecla,
             [this](QKeyEvent& tecla) {
                 // False lets the key go on to the control; true keeps it.
                 if (tecla.key() != Qt::Key_F5) return false;
                 notas << "F5 em A";
                 return true;
             }},
            {QStringLiteral("edtC"), QuandoControle::Tecla,
             [this](QKeyEvent& tecla) {
                 // Enter handled here does not move on.
                 if (tecla.key() != Qt::Key_Return) return false;
                 notas << "Enter em C";
                 return true;
             }},
        });
    }
    // In layout order, so indexes 0, 1 and 2 are edtA, edtB and edtC; the case tables name the
    // controls by these indexes.
    QList<TEdit*> edits;
    QStringList notas;
};

// Stays on the administrator's session: the events of a scratch form, no statement.
class EventosControlesTest : public AmbienteFormularios {
  protected:
    // A fatal assertion in the base SetUp only leaves that function, so its result is asked for
    // before a form is built. The window is made active because QApplication::focusWidget()
    // answers for the active window.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        form = TFormModelo::Criar<TFormEventos>();
        form->show();
        QApplication::setActiveWindow(form.get());
    }
    // The form goes before the environment it was created in is taken down.
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }

  public:
    // Public because lambdas in the tests call it through an EventosControlesTest&: a TEST_F body
    // belongs to a derived class, which may not reach protected members through a reference to its
    // base. The index must be 0 to 2.
    TEdit* Edit(int i) const { return form->edits[i]; }
    FormCriado<TFormEventos> form;
};

// Each way the focus can leave the first edit, and whether it is the user leaving it.
TEST_F(EventosControlesTest, SairDoCampo) {
    // A second top-level window, there to take the activation away from the form.
    QWidget outraJanela;
    struct Caso {
        const char* nome;
        std::function<void(EventosControlesTest&)> mover;
        QStringList notas;
    };
    // The expected notes depend on the focus reason. Tab, Backtab, mouse and Enter count as the
    // user leaving; a change of window, a popup and a plain setFocus(), whose reason is
    // OtherFocusReason, note nothing. Backtab goes to edit C, which has no row for being entered,
    // so "sair A" stands alone.
    const Caso casos[] = {
        {"Tab",
         [](EventosControlesTest& t) { t.Edit(1)->setFocus(Qt::TabFocusReason); },
         {"sair A", "entrar B"}},
        {"Shift+Tab para trás",
         [](EventosControlesTest& t) { t.Edit(2)->setFocus(Qt::BacktabFocusReason); },
         {"sair A"}},
        {"clique em outro controle",
         [](EventosControlesTest& t) { t.Edit(1)->setFocus(Qt::MouseFocusReason); },
         {"sair A", "entrar B"}},
        {"Enter, que passa ao próximo",
         [](EventosControlesTest& t) { Tecla(t.Edit(0), Qt::Key_Return); },
         {"sair A", "entrar B"}},
        {"janela desativada",
         [&outraJanela](EventosControlesTest&) {
             // Activating another window takes the focus from the edit with
             // ActiveWindowFocusReason.
             outraJanela.show();
             QApplication::setActiveWindow(&outraJanela);
         },
         {}},
        {"lista que se abre",
         [](EventosControlesTest& t) {
             // The event alone is delivered, with the reason Qt gives when a popup opens; the
             // focus itself stays on the edit.
             QFocusEvent saida(QEvent::FocusOut, Qt::PopupFocusReason);
             QApplication::sendEvent(t.Edit(0), &saida);
         },
         {}},
        {"o programa move o foco", [](EventosControlesTest& t) { t.Edit(1)->setFocus(); }, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Undoes the case that activated the other window, so that each case starts from the form.
        outraJanela.hide();
        QApplication::setActiveWindow(form.get());
        Edit(0)->setFocus();
        // Without this, the cases that expect no notes would pass even if edit A had never held
        // the focus.
        ASSERT_EQ(QApplication::focusWidget(), Edit(0));
        // Cleared after the focus is placed, so what is compared comes from the move alone.
        form->notas.clear();
        caso.mover(*this);
        EXPECT_EQ(form->notas, caso.notas);
    }
}

// A key row runs before the control and the form's own keys; one that keeps the key stops
// it, one that lets it pass leaves it to the control.
TEST_F(EventosControlesTest, Teclas) {
    struct Caso {
        const char* nome;
        // An index into the form's edits, as is focoDepois.
        int controle;
        int tecla;
        QString texto;
        QStringList notas;
        int focoDepois;
        QString textoDepois;
    };
    // Enter shows both outcomes: on C the row returns true and the focus stays on 2; on B there is
    // no key row, so the form's own handling moves from 1 to 2 and B notes that it was left. F5 on
    // B adds no note, since the F5 row belongs to A.
    const Caso casos[] = {
        {"tecla tratada no campo", 0, Qt::Key_F5, {}, {"F5 em A"}, 0, {}},
        {"letra chega ao campo", 0, Qt::Key_X, QStringLiteral("x"), {}, 0, QStringLiteral("x")},
        {"Enter tratado não passa adiante",
         2,
         Qt::Key_Return,
         QStringLiteral("\r"),
         {"Enter em C"},
         2,
         {}},
        {"Enter sem linha passa adiante",
         1,
         Qt::Key_Return,
         QStringLiteral("\r"),
         {"sair B"},
         2,
         {}},
        {"F5 em outro campo não é de A", 1, Qt::Key_F5, {}, {}, 1, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Text typed in an earlier case, such as the "x" left in A, must not count in this one.
        for (TEdit* edit : form->edits) edit->clear();
        Edit(caso.controle)->setFocus();
        form->notas.clear();
        // The text is given beside the key code because a line edit inserts the event's text, not
        // its key.
        QKeyEvent tecla(QEvent::KeyPress, caso.tecla, Qt::NoModifier, caso.texto);
        QApplication::sendEvent(Edit(caso.controle), &tecla);
        EXPECT_EQ(form->notas, caso.notas);
        EXPECT_EQ(QApplication::focusWidget(), Edit(caso.focoDepois));
        EXPECT_EQ(Edit(caso.controle)->text(), caso.textoDepois);
    }
}

// Rows name controls of their own form: a control of the same name in another window is not
// theirs.
TEST_F(EventosControlesTest, SoOsControlesDoProprioFormulario) {
    // The same class again, so both forms have controls and rows with identical names.
    auto outro = TFormModelo::Criar<TFormEventos>();
    outro->show();
    QApplication::setActiveWindow(outro.get());
    outro->edits[0]->setFocus();
    form->notas.clear();
    outro->edits[1]->setFocus(Qt::TabFocusReason);
    Tecla(outro->edits[0], Qt::Key_F5);
    // Both halves are needed: the other form's notes prove that the rows ran, and the empty list
    // here proves that they ran for that form alone.
    EXPECT_TRUE(form->notas.isEmpty());
    EXPECT_EQ(outro->notas, QStringList({"sair A", "entrar B", "F5 em A"}));
}

// Recebeu and Perdeu follow every focus change, the program's included, and Recebeu runs
// after the control has taken the focus (an edit entered by Tab has selected its text), so the
// row has the last word and may pass the focus on. Soltar sees a key released, not the repeats.
TEST_F(EventosControlesTest, FocoEmQualquerMudancaETeclaSolta) {
    // Separate from the form's own notas. The handlers hold this local by reference while their
    // rows stay on the form, so edit B should see no more focus changes or keys after the body
    // returns.
    QStringList notas;
    // These rows add to the ones from the constructor: "sair A" and "entrar B" still come in the
    // Tab case.
    form->Eventos->Registrar({
        {QStringLiteral("edtB"), QuandoControle::Recebeu,
         [this, &notas] {
             // The selection is noted before it is dropped: "abc" after Tab, which selects the
             // whole text, and nothing after a focus set by the program.
             notas << QStringLiteral("recebeu B, selecionado: ") + Edit(1)->selectedText();
             Edit(1)->deselect();
             // Moves the focus from inside the handler, so "perdeu B" follows this row's own note.
             if (Edit(1)->text() == QLatin1String("pula")) Edit(2)->setFocus();
         }},
        {QStringLiteral("edtB"), QuandoControle::Perdeu, [&notas] { notas << "perdeu B"; }},
        {QStringLiteral("edtB"), QuandoControle::Soltar,
         [&notas](QKeyEvent& tecla) {
             notas << QStringLiteral("soltou %1").arg(tecla.key());
             return false;
         }},
    });
    struct Caso {
        const char* nome;
        QString texto;
        Qt::FocusReason razao;
        QStringList notas;  // the table's own notes, then these
        int focoDepois;
    };
    const Caso casos[] = {
        {"Tab",
         QStringLiteral("abc"),
         Qt::TabFocusReason,
         {"sair A", "entrar B", "recebeu B, selecionado: abc"},
         1},
        {"o programa move o foco",
         QStringLiteral("abc"),
         Qt::OtherFocusReason,
         {"recebeu B, selecionado: "},
         1},
        {"a linha passa o foco adiante",
         QStringLiteral("pula"),
         Qt::OtherFocusReason,
         {"recebeu B, selecionado: ", "perdeu B"},
         2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // From the second case on this takes the focus from B and notes "perdeu B", so both lists
        // are cleared after it.
        Edit(0)->setFocus();
        Edit(1)->setText(caso.texto);
        form->notas.clear();
        notas.clear();
        Edit(1)->setFocus(caso.razao);
        // The two lists are joined, not interleaved: order is checked within each list, not
        // between the form's notes and these.
        EXPECT_EQ(form->notas + notas, caso.notas);
        EXPECT_EQ(QApplication::focusWidget(), Edit(caso.focoDepois));
        // Holds after Tab too, since the row's deselect() comes after the edit's own selecting.
        EXPECT_FALSE(Edit(1)->hasSelectedText());
    }

    // The last case left "pula" in the edit, which would send the focus on to C again; emptied, B
    // keeps it.
    Edit(1)->clear();
    Edit(1)->setFocus();
    notas.clear();
    // The last argument marks an auto-repeat, as sent while a key is held down; it must leave no
    // note.
    QKeyEvent repetida(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
    QApplication::sendEvent(Edit(1), &repetida);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(Edit(1), &solta);
    // Moved by the program, which Sair would ignore but Perdeu reports. The list is then "soltou
    // 55", Qt::Key_7 being 55, and "perdeu B".
    Edit(0)->setFocus();
    EXPECT_EQ(notas, QStringList({QStringLiteral("soltou %1").arg(Qt::Key_7), "perdeu B"}));
}

// A row whose handler does not fit its moment is refused when the row is written.
TEST(EventoControle, HandlerDeveCaberNoMomento) {
    // The explicit AcaoControle or AcaoTecla chooses the kind of handler. Tecla and Soltar refuse
    // one that takes no key event; Sair and Recebeu refuse one that does.
    EXPECT_THROW(EventoControle(QStringLiteral("edt"), QuandoControle::Tecla, AcaoControle([] {})),
                 std::logic_error);
    EXPECT_THROW(EventoControle(QStringLiteral("edt"), QuandoControle::Sair,
                                AcaoTecla([](QKeyEvent&) { return false; })),
                 std::logic_error);
    EXPECT_THROW(EventoControle(QStringLiteral("edt"), QuandoControle::Soltar, AcaoControle([] {})),
                 std::logic_error);
    EXPECT_THROW(EventoControle(QStringLiteral("edt"), QuandoControle::Recebeu,
                                AcaoTecla([](QKeyEvent&) { return false; })),
                 std::logic_error);
}

// ---------------------------------------------------------------- required fields

// Two pages; a name and a kind on the first, a date on the second.
class TFormObrigatorios : public TFormModelo {
  public:
    TFormObrigatorios() {
        abas = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
        tsDados = NovaAba(abas, QStringLiteral("tsDados"), QStringLiteral("Dados"));
        tsDatas = NovaAba(abas, QStringLiteral("tsDatas"), QStringLiteral("Datas"));
        auto* dados = new QVBoxLayout(tsDados);
        strNome = new TwwDBEdit(tsDados, QStringLiteral("strNome"));
        intTipo = new TwwRadioGroup(tsDados, QStringLiteral("intTipo"), QStringLiteral("Tipo"));
        intTipo->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        // No option chosen, which is how the group counts as empty.
        intTipo->SetItemIndex(-1);
        strApelido = new TEdit(tsDados, QStringLiteral("strApelido"));
        dados->addWidget(strNome);
        dados->addWidget(intTipo);
        dados->addWidget(strApelido);
        auto* datas = new QVBoxLayout(tsDatas);
        dtaNascimento = new TMaskEdit(tsDatas, QStringLiteral("dtaNascimento"));
        // With an input mask, a line edit's text() still returns the two slashes when nothing is
        // typed, so emptiness cannot be read from the text's length.
        dtaNascimento->setInputMask(QStringLiteral("99/99/9999;_"));
        datas->addWidget(dtaNascimento);
        // The order declared here is the order of checking: name, kind, date. strApelido stays
        // out, as the field the group must leave alone.
        campos.Declarar({{strNome, QStringLiteral("O Nome é Obrigatório!"), tsDados},
                         {intTipo, QStringLiteral("Escolha o tipo!"), tsDados},
                         {dtaNascimento, QStringLiteral("A Data é Obrigatória!"), tsDatas}});
    }
    QTabWidget* abas;
    QWidget* tsDados;
    QWidget* tsDatas;
    TwwDBEdit* strNome;
    TwwRadioGroup* intTipo;
    TEdit* strApelido;
    TMaskEdit* dtaNascimento;
    TCamposObrigatorios campos;
};

using CamposObrigatoriosTest = AmbienteFormularios;

// Filled step by step, the group names the first empty field with its page, paints it
// refused and the others required, and says nothing once all are filled.
TEST_F(CamposObrigatoriosTest, PrimeiroVazioComSuaAba) {
    auto form = TFormModelo::Criar<TFormObrigatorios>();
    form->show();
    QApplication::setActiveWindow(form.get());
    // The required colour is there from the declaration, before any check has run.
    EXPECT_EQ(CorDe(form->strNome), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->dtaNascimento), clCampoObrigatorio);
    EXPECT_NE(CorDe(form->strApelido), clCampoObrigatorio);

    struct Caso {
        const char* nome;
        std::function<void(TFormObrigatorios&)> preencher;
        QString recusado;  // empty: none
        QString aba;
        QString mensagem;
    };
    // The steps build on each other, so their order cannot change: the name goes from blanks to
    // "Maria", then a kind is chosen, then the digits 01022000 fill the date mask. Each step
    // leaves the next declared field as the first empty one.
    const Caso casos[] = {
        {"nada preenchido, nome só com brancos",
         [](TFormObrigatorios& f) { f.strNome->setText(QStringLiteral("   ")); },
         QStringLiteral("strNome"), QStringLiteral("tsDados"),
         QStringLiteral("O Nome é Obrigatório!")},
        {"nome dado, tipo não",
         [](TFormObrigatorios& f) { f.strNome->setText(QStringLiteral("Maria")); },
         QStringLiteral("intTipo"), QStringLiteral("tsDados"), QStringLiteral("Escolha o tipo!")},
        {"data com a máscara vazia, na outra aba",
         [](TFormObrigatorios& f) {
             f.intTipo->SetItemIndex(0);
             // Goes back to the first page, so that the date's page showing afterwards is the work
             // of Verificar.
             f.abas->setCurrentWidget(f.tsDados);
         },
         QStringLiteral("dtaNascimento"), QStringLiteral("tsDatas"),
         QStringLiteral("A Data é Obrigatória!")},
        {"tudo preenchido",
         [](TFormObrigatorios& f) { f.dtaNascimento->setText(QStringLiteral("01022000")); },
         {},
         {},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        caso.preencher(*form);
        // Verificar runs first, as it is what paints, changes the page and gives the message.
        // PrimeiroVazio is then asked for the same field and must add no second message, since
        // exactly one is expected below.
        EXPECT_EQ(form->campos.Verificar(), caso.recusado.isEmpty());
        const std::optional<CampoRecusado> vazio = form->campos.PrimeiroVazio();
        for (QWidget* campo :
             {static_cast<QWidget*>(form->strNome), static_cast<QWidget*>(form->intTipo),
              static_cast<QWidget*>(form->dtaNascimento)}) {
            // One field at most is refused. In the first case the kind and the date are empty too
            // but keep the required colour, and a field refused earlier goes back to it once
            // filled.
            EXPECT_EQ(CorDe(campo),
                      campo->objectName() == caso.recusado ? clCampoRecusado : clCampoObrigatorio)
                << campo->objectName().toStdString();
        }
        if (caso.recusado.isEmpty()) {
            EXPECT_FALSE(vazio.has_value());
            EXPECT_TRUE(mensagens.registros.isEmpty());
            continue;
        }
        ASSERT_TRUE(vazio.has_value());
        EXPECT_EQ(vazio->controle->objectName(), caso.recusado);
        EXPECT_EQ(vazio->aba->objectName(), caso.aba);
        EXPECT_EQ(form->abas->currentWidget()->objectName(), caso.aba);
        // A group of options takes no focus itself.
        if (vazio->controle->focusPolicy() != Qt::NoFocus) {
            EXPECT_EQ(QApplication::focusWidget(), vazio->controle);
        }
        EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
    }
}

// A field refused by a check of the form's own (an invalid date) shows its page and keeps the
// refused colour until the next check; a field outside the group keeps its own colour.
TEST_F(CamposObrigatoriosTest, RecusaDoFormularioAteAProximaVerificacao) {
    auto form = TFormModelo::Criar<TFormObrigatorios>();
    form->show();
    form->strApelido->setText(QStringLiteral("x"));
    // Yellow is neither of the group's two colours, so a repaint by the group would show.
    DefinirCor(form->strApelido, Qt::yellow);
    form->campos.Recusar(form->dtaNascimento);
    EXPECT_EQ(CorDe(form->dtaNascimento), clCampoRecusado);
    EXPECT_EQ(form->abas->currentWidget(), form->tsDatas);
    // Brings the declared fields back to the required colour without checking them.
    form->campos.RestaurarCores();
    EXPECT_EQ(CorDe(form->dtaNascimento), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->strApelido), QColor(Qt::yellow));
}

// A field required only in some cases is passed over while its condition says no and is
// checked in its declared place once it says yes; a control that tells its own emptiness (a
// list, which CampoVazio cannot read) is checked by it. All of them wear the one required
// colour.
TEST(CamposObrigatorios, CondicaoEVazioDoFormulario) {
    QWidget pai;
    auto* oab = new TEdit(&pai, QStringLiteral("strOab"));
    auto* partes = new QListWidget(&pai);
    partes->addItem(QStringLiteral("Autor"));
    auto* nome = new TEdit(&pai, QStringLiteral("strNome"));
    // Captured by reference, so the condition is asked again at each check and follows later
    // changes.
    bool advogado = false;
    // A row holds the control, its message, its page (null when there is none), the condition that
    // makes it required, and its own test for emptiness. An empty condition means always required.
    TCamposObrigatorios campos{
        {oab, QStringLiteral("A OAB!"), nullptr, [&advogado] { return advogado; }},
        {partes,
         QStringLiteral("Uma parte!"),
         nullptr,
         {},
         [partes] { return partes->selectedItems().isEmpty(); }},
        {nome, QStringLiteral("O nome!")}};
    // Without a test of its own the list is refused when declared, not when checked; the row
    // already declared for it keeps working, as the cases below show.
    EXPECT_THROW(campos.Declarar({partes, QStringLiteral("sem como ler")}), std::logic_error);
    // The OAB field is painted as well, though its condition says no at this point.
    for (QWidget* campo :
         {static_cast<QWidget*>(oab), static_cast<QWidget*>(partes), static_cast<QWidget*>(nome)})
        EXPECT_EQ(CorDe(campo), clCampoObrigatorio);

    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        QString mensagem;  // empty: nothing missing
    };
    // Each step keeps what the earlier ones did. The OAB is passed over, so the list comes first,
    // then the name; with advogado true the OAB comes before the name. Clearing the selection at
    // the end makes the list empty again, so an earlier pass is not remembered.
    const Caso casos[] = {
        {"a OAB não é pedida", [] {}, QStringLiteral("Uma parte!")},
        {"a parte escolhida", [&] { partes->item(0)->setSelected(true); },
         QStringLiteral("O nome!")},
        {"o advogado pede a OAB, antes do resto", [&] { advogado = true; },
         QStringLiteral("A OAB!")},
        {"tudo dado",
         [&] {
             oab->setText(QStringLiteral("1234"));
             nome->setText(QStringLiteral("Ana"));
         },
         {}},
        {"a parte desmarcada", [&] { partes->clearSelection(); }, QStringLiteral("Uma parte!")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.preparar();
        const std::optional<CampoRecusado> vazio = campos.PrimeiroVazio();
        EXPECT_EQ(vazio ? vazio->mensagem : QString(), caso.mensagem);
    }
}

// What counts as empty depends on the kind of control, and a kind that cannot be read throws
// instead of passing for filled or empty.
TEST(CampoVazio, PorTipoDeControle) {
    QWidget pai;
    auto* edit = new TEdit(&pai, QStringLiteral("edit"));
    auto* mascara = new TMaskEdit(&pai, QStringLiteral("mascara"));
    mascara->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* caixa = new QCheckBox(&pai);
    auto* memo = new TMemo(&pai, QStringLiteral("memo"));
    EXPECT_TRUE(CampoVazio(edit));
    edit->setText(QStringLiteral(" a "));
    EXPECT_FALSE(CampoVazio(edit));
    EXPECT_TRUE(CampoVazio(mascara));
    // One digit of the eight is enough: the check asks whether something was typed, not whether
    // the date is complete.
    mascara->setText(QStringLiteral("1"));
    EXPECT_FALSE(CampoVazio(mascara));
    // The box is unchecked, yet not empty: either state is an answer.
    EXPECT_FALSE(CampoVazio(caixa));
    EXPECT_TRUE(CampoVazio(memo));
    memo->setPlainText(QStringLiteral("linha"));
    EXPECT_FALSE(CampoVazio(memo));
    EXPECT_THROW(CampoVazio(&pai), std::logic_error);
}

}  // namespace
