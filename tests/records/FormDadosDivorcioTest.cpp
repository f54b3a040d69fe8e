// The divorce data dialog on the real database: the refusals in order, new
// data only confirmed, stored data shown and updated, No changing nothing, and
// the children counts that typing cannot change nor the arrows take below 0.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "records/FormDadosDivorcio.h"

namespace {

// Each test runs in a judge's session and works on one dialog held in form, which Abrir creates
// and TearDown releases. Inserir and Linha share the fixed id 7, so a test can compare what the
// dialog shows with what the table holds after OkClick.
class FormDadosDivorcioTest : public AmbienteFormularios {
  protected:
    // A fatal assertion in the base only returns from the base's own SetUp, so it is checked here;
    // without the check the login would run on an environment that did not come up.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        Entrar();
    }

    // The judge fills the divorce data while recording the judgment.
    void Entrar() { EntrarComo(kJuiz); }

    // The dialog is released before the base's teardown. Left to the member's destructor, it would
    // outlive that teardown, although it was built on janela.
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }
    // The id is set before show. An empty id means new data and leaves the button at "Ok"; the id
    // of a stored row turns it into "Alterar".
    void Abrir(const QString& id = {}) {
        form = std::make_unique<TFormDadosDivorcio>(janela.get());
        form->DivorcioIBGEId = id;
        form->show();
    }
    // Writes regime 2, one minor child, two adult children and custody 3, which Linha reads back
    // as "15/09/2001 2 1 2 3".
    int Inserir() {
        ExecutarAdmin(QStringLiteral(
            "insert into tblDivorcioIBGE (intDivorcioIBGEId, dtaCasamento, intTipoRegimeBensId,"
            " intQtdeFilhosMenor, intQtdeFilhosMaior, intTipoGuardaId)"
            " values (7, '2001-09-15', 2, 1, 2, 3)"));
        return 7;
    }
    // Joins the five columns into one string, so that a single comparison also catches a column
    // that should have stayed as it was. In standard SQL one null column makes the whole result
    // null.
    QString Linha() {
        return Valor(QStringLiteral(
                         "select to_char(dtaCasamento, 'DD/MM/YYYY') || ' ' || intTipoRegimeBensId"
                         " || ' ' || intQtdeFilhosMenor || ' ' || intQtdeFilhosMaior || ' ' ||"
                         " intTipoGuardaId from tblDivorcioIBGE where intDivorcioIBGEId = 7"))
            .toString();
    }
    std::unique_ptr<TFormDadosDivorcio> form;
};

TEST_F(FormDadosDivorcioTest, RecusasNaOrdemENovosDadosSoConfirmados) {
    Abrir();
    EXPECT_EQ(form->btnOk->text(), QStringLiteral("Ok"));
    EXPECT_EQ(form->intTipoRegimeBensId->count(), 5);
    EXPECT_EQ(form->intTipoGuardaId->count(), 5);

    // Each step fills what the previous refusal asked for.
    const struct {
        // The steps add up: nothing filled asks for the date, the date alone asks for the regime,
        // and date plus regime asks for the custody.
        std::function<void()> preencher;
        const char* mensagem;
    } passos[] = {
        {[] {}, "A data do casamento deve ser informada."},
        {[this] { form->dtaCasamento->setText(QStringLiteral("10/02/2005")); },
         "O regime de bens deve ser informado."},
        {[this] { form->intTipoRegimeBensId->SetLookupValue(QStringLiteral("3")); },
         "O responsável pela guarda ser informado."},
    };
    // Messages are cleared before each attempt, so the exact list comparison also proves that only
    // one refusal is shown at a time.
    for (const auto& passo : passos) {
        passo.preencher();
        mensagens.Limpar();
        form->OkClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(passo.mensagem)});
        EXPECT_FALSE(form->DadosDivorcioConfirmados);
    }
    // This was the last missing field, so the next OkClick gets past the refusals to the
    // confirmation question.
    form->intTipoGuardaId->SetLookupValue(QStringLiteral("1"));

    // No keeps the dialog open; Yes confirms without writing a row.
    mensagens.Limpar();
    form->OkClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Confirmar dados para inclusão na sentença?"));
    EXPECT_FALSE(form->DadosDivorcioConfirmados);
    EXPECT_TRUE(form->isVisible());
    mensagens.Responder(Resposta::Sim);
    form->OkClick();
    EXPECT_TRUE(form->DadosDivorcioConfirmados);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDivorcioIBGE")), 0);
}

TEST_F(FormDadosDivorcioTest, CancelarNaoConfirma) {
    Abrir();
    // Preset to true so that the false below can only come from Cancel, not from an initial value.
    form->DadosDivorcioConfirmados = true;
    form->CancelarClick();
    EXPECT_FALSE(form->DadosDivorcioConfirmados);
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(FormDadosDivorcioTest, DadosExistentesMostradosEAtualizados) {
    const int id = Inserir();
    Abrir(QString::number(id));
    EXPECT_EQ(form->btnOk->text(), QStringLiteral("Alterar"));
    EXPECT_EQ(form->dtaCasamento->text(), QStringLiteral("15/09/2001"));
    EXPECT_EQ(form->intTipoRegimeBensId->LookupValue(), QStringLiteral("2"));
    EXPECT_EQ(form->intQtdeFilhosMenor->value(), 1);
    EXPECT_EQ(form->intQtdeFilhosMaior->value(), 2);
    EXPECT_EQ(form->intTipoGuardaId->LookupValue(), QStringLiteral("3"));

    // Date, minor children (1 to 2) and custody (3 to 5) change, while regime 2 and the two adult
    // children stay, hence "03/04/1999 2 2 2 5" once the update runs.
    form->dtaCasamento->setText(QStringLiteral("03/04/1999"));
    form->intQtdeFilhosMenor->stepUp();
    form->intTipoGuardaId->SetLookupValue(QStringLiteral("5"));

    // No closes without touching the row.
    form->OkClick();
    // Unlike with new data, No here still confirms and accepts the dialog; only the update is left
    // out.
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Confirmar alteração dos dados?"));
    EXPECT_TRUE(form->DadosDivorcioConfirmados);
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(Linha(), QStringLiteral("15/09/2001 2 1 2 3"));

    // The first OkClick left the flag true, so it is reset to show that the second one sets it
    // again. The fields still hold the edited values.
    form->DadosDivorcioConfirmados = false;
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->OkClick();
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Confirmar alteração dos dados?"),
                                               QStringLiteral("Dados atualizados")}));
    EXPECT_TRUE(form->DadosDivorcioConfirmados);
    EXPECT_EQ(Linha(), QStringLiteral("03/04/1999 2 2 2 5"));
}

TEST_F(FormDadosDivorcioTest, FalhaAoAtualizarMantemODialogoAberto) {
    const int id = Inserir();
    Abrir(QString::number(id));
    // A regime that no longer exists: the database refuses the update.
    ExecutarAdmin(QStringLiteral("insert into tblTipoRegimeBens values (9, 'Extinto')"));
    // Regime 9 was inserted after the dialog opened, so the control is given its rows by hand: the
    // column names first, then the single row.
    form->intTipoRegimeBensId->DefinirLinhas(
        {{QStringLiteral("intTipoRegimeBensId"), QStringLiteral("strTipoRegimeBens")},
         {{QStringLiteral("9"), QStringLiteral("Extinto")}}});
    form->intTipoRegimeBensId->SetLookupValue(QStringLiteral("9"));
    // Deleted only after it was selected, which leaves the dialog holding a key that has no row
    // behind it.
    ExecutarAdmin(QStringLiteral("delete from tblTipoRegimeBens where intTipoRegimeBensId = 9"));
    mensagens.Responder(Resposta::Sim);
    form->OkClick();
    // Only the start is compared, because the rest of the message is the database's own error
    // text.
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("Erro ao atualizar dados do divórcio\rErro: ")))
        << mensagens.Ultima().toStdString();
    // The judge may change the row: what refuses it is the regime alone.
    EXPECT_FALSE(mensagens.Ultima().contains(QStringLiteral("permissão")))
        << mensagens.Ultima().toStdString();
    // A failed update is not treated like a No: nothing is confirmed and the dialog stays open
    // with its fields.
    EXPECT_FALSE(form->DadosDivorcioConfirmados);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Linha(), QStringLiteral("15/09/2001 2 1 2 3"));
}

TEST_F(FormDadosDivorcioTest, ContagemDeFilhosSoPelasSetasENuncaNegativa) {
    Abrir();
    for (QSpinBox* spin : {form->intQtdeFilhosMenor, form->intQtdeFilhosMaior}) {
        SCOPED_TRACE(spin->objectName().toStdString());
        // sendEvent delivers the key synchronously, so the value can be checked on the next line.
        // A plain QSpinBox would take the digit and show 5.
        QKeyEvent digito(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QApplication::sendEvent(spin, &digito);
        EXPECT_EQ(spin->value(), 0);
        EXPECT_EQ(spin->text(), QStringLiteral("0"));
        spin->stepDown();
        EXPECT_EQ(spin->value(), 0);
        // Setting a value in code is clamped as well: -3 becomes the minimum, 0.
        spin->setValue(-3);
        EXPECT_EQ(spin->value(), 0);
        // One step up to 1 shows that the zeros above do not come from a control that cannot
        // change at all.
        spin->stepUp();
        EXPECT_EQ(spin->value(), 1);
    }
}

}  // namespace
