// The variable register as the configuration profile keeps it: names
// normalised and unique, free-text variables without a statement, and the
// statement test that never writes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "framework/AmbienteFormularios.h"
#include "movements/FormDocumentoVariaveis.h"
#include "support/MensagensRoteiro.h"

namespace {

// Logs on under the configuration role instead of as a named user. Each test opens its own form,
// and drives it by filling the fields and calling the button handlers.
class FormDocumentoVariaveisTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // Stops before the logon when the base environment could not be set up.
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    }

    FormCriado<TFormDocumentoVariaveis> Abrir() {
        auto form = TFormModelo::Criar<TFormDocumentoVariaveis>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }
    MensagensRoteiro mensagens;
};

TEST_F(FormDocumentoVariaveisTest, NomesNormalizadosEUnicos) {
    auto f = Abrir();
    // Taken first, so the later comparison counts only the rows added here.
    const int antes = f->grdVariaveis->rowCount();
    // The order matters: the last name is a duplicate only because the third was saved. "  data
    // da audiência " is trimmed, its inner spaces reduced to one, upper-cased and stripped of
    // accents, giving DATA DA AUDIENCIA.
    const struct {
        const char* nome;
        const char* mensagem;  // empty: saved
    } casos[] = {
        {"   ", "Variável Inválida."},
        {" prazo ", "Esta variável já Existe."},
        {"  data   da audiência ", ""},
        {"DATA DA AUDIENCIA", "Esta variável já Existe."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        f->NovoClick();
        f->strdocumentovariavel->setText(QString::fromUtf8(c.nome));
        f->SalvarClick();
        // A successful save shows no message, so the empty text also proves that nothing was
        // refused.
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(f->grdVariaveis->rowCount(), antes + 1);
    // coalesce turns a null statement into "-", as joining a null would make the whole result
    // null. "N-" thus means free text without a statement.
    EXPECT_EQ(
        Valor(QStringLiteral("select bolTipo || coalesce(strSql, '-') from tblDocumentoVariaveis"
                             " where strDocumentoVariavel = 'DATA DA AUDIENCIA'"))
            .toString(),
        QStringLiteral("N-"));
    // Changing a variable keeps its own name without calling it a duplicate.
    const auto achados =
        f->grdVariaveis->findItems(QStringLiteral("DATA DA AUDIENCIA"), Qt::MatchExactly);
    ASSERT_EQ(achados.size(), 1);
    // Loads the saved row for editing, so the uniqueness check has to leave out the row itself.
    f->CarregarLinha(achados[0]->row());
    mensagens.Limpar();
    f->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QString());
}

TEST_F(FormDocumentoVariaveisTest, TestaSqlNuncaGrava) {
    auto f = Abrir();
    f->NovoClick();
    // A new variable starts as free text; this click turns it into one with a statement and
    // enables the related fields.
    f->boltipo->click();
    EXPECT_TRUE(f->bolmultiplo->isEnabled());
    f->strsql->setPlainText(QStringLiteral(
        "select strNumeroUnico as campo from tblProcesso where intProcessoId = :intprocessoid"));
    f->TestaSqlClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Tudo Ok!"));
    const int documentos = Contar(QStringLiteral("select count(*) from tblProcessoDocumento"));
    // The returning clause supplies the same campo column as the accepted query, so a missing
    // column cannot be what makes this one fail.
    f->strsql->setPlainText(
        QStringLiteral("delete from tblProcessoDocumento returning 1 as campo"));
    f->TestaSqlClick();
    // Only the fixed start is compared, since the rest of the message varies with the error.
    EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("Falha!\r\r")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoDocumento")), documentos);
    // The second click goes back to free text, which locks both statement fields again.
    f->boltipo->click();
    EXPECT_FALSE(f->bolmultiplo->isEnabled());
    EXPECT_FALSE(f->strsql->isEnabled());
}

}  // namespace
