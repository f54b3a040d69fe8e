// The juror register driven as a clerk drives it: its refusals write
// nothing, a found juror edited twice stays one row, "&Apagar" on the data
// page never deletes, and the documents grid has no issuing body.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarJurado.h"
#include "records/GradeDocumentosPessoa.h"

namespace {

// Registers, edits and clears jurors through the form and checks tblJurado and tblJuradoDocumento.
// Localizar loads an existing juror without the search dialog, and Jurados counts rows around
// operations that must not change their number. The current page matters throughout: a new juror's
// save moves to the documents page, and ApagarClick clears the form on the data page but deletes a
// document on the other.
class FormCadastrarJuradoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormCadastrarJurado> Abrir() {
        auto form = TFormModelo::Criar<TFormCadastrarJurado>();
        form->show();
        // The document test sends its keys to QApplication::focusWidget(), which is null while no
        // window is active.
        QApplication::setActiveWindow(form.get());
        return form;
    }

    static void Localizar(TFormCadastrarJurado& form, const QString& inicio) {
        form.SqlPrincipal->setSql(TFormCadastrarJurado::ComandoLista());
        form.SqlPrincipal->ParamByName("Nome") = inicio + u'%';
        form.SqlPrincipal->Open();
        // Fills the controls from the row found; JuradoId() is read from the form straight
        // afterwards.
        form.SqlPrincipalAfterScroll();
    }

    int Jurados() { return Contar(QStringLiteral("select count(*) from tblJurado")); }
};

TEST_F(FormCadastrarJuradoTest, RecusasDoSalvarNaoGravam) {
    // Each case passes the checks that the earlier ones fail: first no name, then a name without a
    // sex, then both with 31/02/1980, a day that does not exist.
    struct Caso {
        const char* nome;
        const char* sexo;
        const char* nascimento;
        const char* mensagem;
    } casos[] = {
        {"", "Masculino", "", "Favor Informar o Nome do Jurado!"},
        {"Rita Lopes", "", "", "Favor informar corretamente o sexo do Jurado!"},
        {"Rita Lopes", "Feminino", "31/02/1980", "Data Inválida!"},
    };
    // One form serves all the cases, because each round overwrites the three fields and leaves
    // nothing over from the round before.
    auto form = Abrir();
    const int antes = Jurados();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        form->strJurado->setText(QString::fromUtf8(c.nome));
        form->bolSexo->setCurrentText(QString::fromUtf8(c.sexo));
        form->dtaNascimento->setText(QString::fromUtf8(c.nascimento));
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(c.mensagem));
        // A refused save must not leave a key behind, or the next save would be taken for a change
        // to an existing juror.
        EXPECT_TRUE(form->intJuradoId->text().isEmpty());
    }
    EXPECT_EQ(Jurados(), antes);
}

TEST_F(FormCadastrarJuradoTest, NovoEditadoDuasVezesFicaUmaLinha) {
    auto form = Abrir();
    const int antes = Jurados();
    form->strJurado->setText(QStringLiteral("Rita Lopes"));
    form->bolSexo->setCurrentText(QStringLiteral("Feminino"));
    // A valid leap day: 1980 is divisible by 4 and not by 100. It is stored as 1980-02-29.
    form->dtaNascimento->setText(QStringLiteral("29/02/1980"));
    form->SalvarClick();
    const int id = form->JuradoId();
    // Key 3 already belongs to a juror in the demonstration data, so a new one must lie above it.
    ASSERT_GT(id, 3);
    EXPECT_EQ(form->pgJurado->currentWidget(), form->tabDocumentacao);
    EXPECT_EQ(form->lblNomeCompleto->text(), QStringLiteral("RITA LOPES"));

    for (const char* endereco : {"RUA NOVA, 1", "RUA NOVA, 2"}) {
        // Saving the new juror moved the form to the documents page, so each edit goes back to the
        // data page first.
        form->pgJurado->setCurrentWidget(form->tabDadosJurado);
        form->strEndereco->setText(QString::fromUtf8(endereco));
        form->SalvarClick();
        EXPECT_EQ(form->JuradoId(), id);
    }
    // Three saves add one row in total: one insert followed by two updates under the same key.
    EXPECT_EQ(Jurados(), antes + 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblJurado where intJuradoId = %1 and "
                                    "strEndereco = 'RUA NOVA, 2' and bolSexo = 'F' and "
                                    "dtaNascimento = '1980-02-29'")
                         .arg(id)),
              1);
}

TEST_F(FormCadastrarJuradoTest, ApagarNaPaginaDeDadosSoLimpa) {
    auto form = Abrir();
    Localizar(*form, QStringLiteral("PEDRO HENRIQUE"));
    ASSERT_EQ(form->JuradoId(), 1);
    EXPECT_EQ(form->bolSexo->currentText(), QStringLiteral("Masculino"));
    EXPECT_EQ(form->dtaNascimento->text(), QStringLiteral("28/02/1979"));
    const int antes = Jurados();
    // Called with the data page current and no reply queued; the juror and his document both stay
    // in the database.
    form->ApagarClick();
    EXPECT_EQ(Jurados(), antes);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblJuradoDocumento where intJuradoId = 1")), 1);
    EXPECT_TRUE(form->strJurado->text().isEmpty());
    EXPECT_TRUE(form->intJuradoId->text().isEmpty());
}

TEST_F(FormCadastrarJuradoTest, DocumentosDoJuradoSemOrgaoEmissor) {
    auto form = Abrir();
    Localizar(*form, QStringLiteral("CARLOS EDUARDO"));
    // A reference to the grid held by the form, valid only while the form lives.
    TGradeDocumentosPessoa& grade = *form->Documentos;
    // The shared grid has no issuing body control for jurors, so code that uses this pointer must
    // allow for null.
    EXPECT_EQ(grade.strOrgaoExpedidor, nullptr);
    EXPECT_EQ(grade.SqlDocumentos->RecordCount(), 0);
    grade.intTipoDocumentoId->SetLookupValue(QStringLiteral("1"));
    grade.strNumeroDocumento->setText(QStringLiteral("456.789.123-64"));
    // Qt emits textEdited for typing but not for setText, so it is emitted by hand to make the
    // grid treat the row as being edited.
    emit grade.strNumeroDocumento->textEdited(grade.strNumeroDocumento->text());
    // Typed in the grid: Enter on the date, its last column, posts the row.
    form->pgJurado->setCurrentWidget(form->tabDocumentacao);
    // Qt gives the focus only to a visible widget, so the documents page has to be current by now.
    grade.strNumeroDocumento->setFocus();
    for (int vez = 0; vez < 2; ++vez) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The focused widget is looked up again in each round, because the first Enter moves the
        // focus from the number to the date.
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
    }
    EXPECT_FALSE(grade.Editando());
    // The punctuation is removed on posting: 456.789.123-64 is stored as 45678912364.
    EXPECT_EQ(Valor(QStringLiteral("select strNumeroDocumento from tblJuradoDocumento where "
                                   "intJuradoId = 3"))
                  .toString(),
              QStringLiteral("45678912364"));

    // The type list leads with the type's name, and the civil-state list has its title.
    EXPECT_EQ(grade.intTipoDocumentoId->currentText(),
              Valor(QStringLiteral("select strTipoDocumento from tblTipoDocumento where "
                                   "intTipoDocumentoId = 1"))
                  .toString());
    // Entries of Selected are separated by tabs, and section(u'\t', 2) returns everything from the
    // third part on, which is the column title.
    EXPECT_EQ(grade.intTipoDocumentoId->Selected.first().section(u'\t', 2),
              QStringLiteral("Tipo Documento"));
    EXPECT_EQ(form->intEstadoCivilId->Selected.first().section(u'\t', 2),
              QStringLiteral("Estado Cívil"));

    // Deleting the document asks first.
    ASSERT_EQ(grade.SqlDocumentos->RecordCount(), 1);
    // Puts the documents page in front, so that ApagarClick acts on the document and not on the
    // juror's data.
    form->pgJurado->setCurrentWidget(form->tabDocumentacao);
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja apagar o registro?"));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblJuradoDocumento where intJuradoId = 3")), 0);
}

}  // namespace
