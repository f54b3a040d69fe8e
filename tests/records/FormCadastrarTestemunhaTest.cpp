// The witness register driven as a clerk drives it: the name required, a new
// witness numbered by its own insert and its documents entered right after,
// the document rules of the shared grid, and deletes that leave nothing
// half-done.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarTestemunha.h"
#include "records/GradeDocumentosPessoa.h"

namespace {

class FormCadastrarTestemunhaTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormCadastrarTestemunha> Abrir() {
        auto form = TFormModelo::Criar<TFormCadastrarTestemunha>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Shows the witness found by the name's beginning, as a search leaves it.
    static void Localizar(TFormCadastrarTestemunha& form, const QString& inicio) {
        form.SqlPrincipal->setSql(TFormCadastrarTestemunha::ComandoLista());
        form.SqlPrincipal->ParamByName("Nome") = inicio + u'%';
        form.SqlPrincipal->Open();
        form.SqlPrincipalAfterScroll();
    }

    // A new witness saved with the name only; the documents page current.
    static void SalvarNova(TFormCadastrarTestemunha& form, const QString& nome) {
        form.strTestemunha->setText(nome);
        form.SalvarClick();
    }

    // A key pressed in the control that has the focus.
    static void Tecla(int codigo, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QKeyEvent aperto(QEvent::KeyPress, codigo, modificadores);
        QApplication::sendEvent(QApplication::focusWidget(), &aperto);
    }

    static void Documento(TGradeDocumentosPessoa& grade, int tipo, const QString& numero) {
        grade.intTipoDocumentoId->SetLookupValue(QString::number(tipo));
        grade.strNumeroDocumento->setText(numero);
    }
};

TEST_F(FormCadastrarTestemunhaTest, SemNomeRecusaEPintaOCampo) {
    auto form = Abrir();
    const int antes = Contar(QStringLiteral("select count(*) from tblTestemunha"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Os campos de cor azul tem de ser preenchidos!\r"
                                                 " * Favor preencher o campo Testemunha"));
    EXPECT_NE(form->strTestemunha->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunha")), antes);
    EXPECT_FALSE(
        form->pgTestemunha->isTabVisible(form->pgTestemunha->indexOf(form->tabDocumentos)));
}

// The key shown is the one the insert gave, and the witness keeps no birth date.
TEST_F(FormCadastrarTestemunhaTest, NovaTestemunhaRecebeSuaChaveEVaiAosDocumentos) {
    auto form = Abrir();
    SalvarNova(*form, QStringLiteral("Rosa Maria Teixeira"));
    const int id = form->TestemunhaId();
    ASSERT_GT(id, 4);
    EXPECT_EQ(Valor(QStringLiteral("select max(intTestemunhaId) from tblTestemunha")).toInt(), id);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunha where intTestemunhaId = %1"
                                    " and strTestemunha = 'ROSA MARIA TEIXEIRA' and dtaNascimento"
                                    " is null")
                         .arg(id)),
              1);
    EXPECT_EQ(form->pgTestemunha->currentWidget(), form->tabDocumentos);
    EXPECT_EQ(form->NomeTestemunha(), QStringLiteral("ROSA MARIA TEIXEIRA"));
    EXPECT_EQ(form->Documentos->SqlDocumentos->RecordCount(), 0);
}

TEST_F(FormCadastrarTestemunhaTest, DocumentosGravamDigitosOuRecusam) {
    auto form = Abrir();
    SalvarNova(*form, QStringLiteral("Rosa Maria Teixeira"));
    const int id = form->TestemunhaId();
    TGradeDocumentosPessoa& grade = *form->Documentos;
    const QString documentos =
        QStringLiteral(
            "select string_agg(intTipoDocumentoId || ':' || strNumeroDocumento, ',' "
            "order by intTestemunhaDocumentoId) from tblTestemunhaDocumento where "
            "intTestemunhaId = %1")
            .arg(id);

    Documento(grade, 1, QStringLiteral("529.982.247-26"));
    EXPECT_FALSE(grade.Postar());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("CPF ou CNPJ inválido"));
    EXPECT_TRUE(Valor(documentos).isNull());

    Documento(grade, 1, QStringLiteral("529.982.247-25"));
    EXPECT_TRUE(grade.Postar());
    grade.btnNovoDocumento->click();
    Documento(grade, 3, QStringLiteral("2004.567-890"));
    grade.strOrgaoExpedidor->setText(QStringLiteral("SSP/CE"));
    EXPECT_TRUE(grade.Postar());
    EXPECT_EQ(Valor(documentos).toString(), QStringLiteral("1:52998224725,3:2004567-890"));
    EXPECT_EQ(grade.SqlDocumentos->RecordCount(), 2);
}

// A changed document keeps its key; a row left without a type is dropped.
TEST_F(FormCadastrarTestemunhaTest, DocumentoAlteradoMantemAChave) {
    auto form = Abrir();
    Localizar(*form, QStringLiteral("JOSE CARLOS"));
    TGradeDocumentosPessoa& grade = *form->Documentos;
    ASSERT_EQ(grade.SqlDocumentos->RecordCount(), 1);
    EXPECT_EQ(grade.strOrgaoExpedidor->text(), QStringLiteral("SSP/CE"));
    grade.strNumeroDocumento->setText(QStringLiteral("3.001.234"));
    emit grade.strNumeroDocumento->textEdited(grade.strNumeroDocumento->text());
    ASSERT_TRUE(grade.Editando());
    grade.Sair();
    EXPECT_EQ(Valor(QStringLiteral("select strNumeroDocumento from tblTestemunhaDocumento where "
                                   "intTestemunhaDocumentoId = 2"))
                  .toString(),
              QStringLiteral("3001234"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunhaDocumento")), 4);

    grade.Novo();
    grade.strNumeroDocumento->setText(QStringLiteral("777"));
    emit grade.strNumeroDocumento->textEdited(grade.strNumeroDocumento->text());
    grade.Sair();
    EXPECT_FALSE(grade.Editando());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunhaDocumento")), 4);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// The documents are typed in the grid: the editors lie over the current row's cells (a new
// row under the last one), Enter goes to the next column and on the last one posts the row,
// the form's own keys do not act inside the grid, leaving the grid posts a row with a type,
// and the grid's keys insert a row and delete one.
TEST_F(FormCadastrarTestemunhaTest, DocumentosDigitadosNaGrade) {
    auto form = Abrir();
    Localizar(*form, QStringLiteral("JOSE CARLOS"));
    form->pgTestemunha->setCurrentWidget(form->tabDocumentos);
    TGradeDocumentosPessoa& grade = *form->Documentos;
    TwwDBGrid& grid = *grade.GridDocumentos;
    ASSERT_EQ(grade.SqlDocumentos->RecordCount(), 1);
    const QList<QWidget*> editores{grade.intTipoDocumentoId, grade.strNumeroDocumento,
                                   grade.dtaEmissaoDocumento, grade.strOrgaoExpedidor};
    for (int coluna = 0; coluna < editores.size(); ++coluna) {
        SCOPED_TRACE(coluna);
        EXPECT_TRUE(grid.isAncestorOf(editores[coluna]));
        EXPECT_TRUE(editores[coluna]->isVisible());
        EXPECT_EQ(editores[coluna]->pos(),
                  grid.visualRect(grid.model()->index(0, coluna)).topLeft());
    }

    grade.strNumeroDocumento->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), grade.strNumeroDocumento);
    grade.strNumeroDocumento->setText(QStringLiteral("3.001.234"));
    emit grade.strNumeroDocumento->textEdited(grade.strNumeroDocumento->text());
    Tecla(Qt::Key_F12);
    EXPECT_TRUE(form->isVisible());
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), grade.dtaEmissaoDocumento);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), grade.strOrgaoExpedidor);
    EXPECT_TRUE(grade.Editando());
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(grade.Editando());
    EXPECT_EQ(Valor(QStringLiteral("select strNumeroDocumento from tblTestemunhaDocumento where "
                                   "intTestemunhaDocumentoId = 2"))
                  .toString(),
              QStringLiteral("3001234"));

    // Insert: a new row under the last one; leaving the grid posts it.
    Tecla(Qt::Key_Insert);
    EXPECT_EQ(grade.intTipoDocumentoId->pos().y(), grid.rowViewportPosition(0) + grid.rowHeight(0));
    EXPECT_TRUE(grade.strNumeroDocumento->text().isEmpty());
    Documento(grade, 3, QStringLiteral("4455"));
    emit grade.strNumeroDocumento->textEdited(grade.strNumeroDocumento->text());
    grade.btnNovoDocumento->setFocus();
    EXPECT_FALSE(grade.Editando());
    const QString documentos = QStringLiteral(
        "select count(*) from tblTestemunhaDocumento d join tblTestemunha t using"
        " (intTestemunhaId) where t.strTestemunha like 'JOSE CARLOS%'");
    EXPECT_EQ(Contar(documentos), 2);
    EXPECT_EQ(grade.SqlDocumentos->RecordCount(), 2);

    // Ctrl+Delete: the grid's question, then the current document goes.
    grade.strNumeroDocumento->setFocus();
    mensagens.Responder(Resposta::Sim);
    Tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja apagar o registro?"));
    EXPECT_EQ(Contar(documentos), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunhaDocumento where"
                                    " strNumeroDocumento = '4455'")),
              0);
}

TEST_F(FormCadastrarTestemunhaTest, ApagarLevaOsDocumentosOuRecusaAVinculada) {
    auto form = Abrir();
    // ANTONIO MARCOS SILVA (3) has two documents; link him to a case.
    Localizar(*form, QStringLiteral("ANTONIO MARCOS"));
    ASSERT_EQ(form->TestemunhaId(), 3);
    ExecutarAdmin(QStringLiteral(
        "insert into tblTipoArrolamento values (901, 'Acusação') on conflict do nothing"));
    {
        // Linked to case 123 as the witness link screen links him.
        Query vincular(
            sessao->Conexao,
            QStringLiteral("select erro, MSG from sp_VincularTestemunha(123, 3, 901, 2101)"));
        vincular.Open();
        ASSERT_EQ(vincular.FieldByName("erro").AsInteger(), 0)
            << vincular.FieldByName("MSG").AsString().toStdString();
    }
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("O registro não pode ser excluído nem alterado "
                                                 "porque está em uso em outro cadastro."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunhaDocumento where "
                                    "intTestemunhaId = 3")),
              2);

    sessao->Conexao.Executar(QStringLiteral(
        "delete from tblProcessoTestemunha where intTestemunhaId = 3 and intMunicipioComarcaId = 2101"));
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblTestemunha where intTestemunhaId = 3")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTestemunhaDocumento where "
                                    "intTestemunhaId = 3")),
              0);
    EXPECT_TRUE(form->intTestemunhaId->text().isEmpty());
}

}  // namespace
