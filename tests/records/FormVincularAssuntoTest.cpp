// The subject-linking form on the demonstration case 123 (subjects 10431
// and 10433), with the subject tree read from a reference-table cache built
// for the test.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/ArvoreAssuntos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/dmXML.h"
#include "records/FormVincularAssunto.h"

namespace {

// Drives the subject-linking form through its widgets and click handlers, then checks the widgets
// and the rows left in tblProcessoAssunto. SetUp logs in and sends the cache to a temporary
// folder, and each test calls Abrir before it touches form. Grade turns the form's own query into
// one string, so content and order are compared together, while Contar and Valor look at the
// tables behind it. Answers to the form's questions are queued in mensagens before the click that
// asks them.
class FormVincularAssuntoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // An ASSERT failing in the base SetUp only leaves that function, so without this test the
        // lines below would run on a half-prepared session.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        EntrarComo(kEscrivao);
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        // Set before the TdmXML is built, so that a path read during its construction already
        // points to the temporary folder. The variable belongs to the whole process, which is why
        // the old value is kept for TearDown.
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }

    void TearDown() override {
        // The form goes before the base TearDown, so it is never destroyed after the fixture it
        // was opened on.
        form.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }

    void Abrir(int processo = 123) {
        form = TFormModelo::Criar<TFormVincularAssunto>();
        form->AbrirProcesso(processo);
        form->show();
    }

    // "subject:order" of the grid, in its order.
    QString Grade() {
        QStringList partes;
        TADOQuery& q = *form->qryProcessoAssunto;
        // The walk moves the cursor of the dataset that the form itself uses. Without putting the
        // record number back, SubirEDescer could not check RecNo() after calling this.
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next())
            partes << q.FieldByName("intAssuntoId").AsString() + u':' +
                          q.FieldByName("intOrdem").AsString();
        q.setRecNo(atual);
        return partes.join(u' ');
    }

    void Escolher(int assunto) {
        QTreeWidgetItem* no = form->Arvore()->NoDoAssunto(assunto);
        ASSERT_NE(no, nullptr) << assunto;
        // Current item and selection are separate states in Qt, and the selection mode decides
        // whether one brings the other, so both are set.
        form->tvAssuntos->setCurrentItem(no);
        no->setSelected(true);
    }

    FormCriado<TFormVincularAssunto> form;

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(FormVincularAssuntoTest, MostraOsAssuntosEAArvore) {
    Abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vincular Assunto ao Processo"));
    EXPECT_TRUE(form->Apagar->isHidden());
    EXPECT_TRUE(form->BitBtn2->isHidden());
    EXPECT_EQ(Grade(), QStringLiteral("10431:1 10433:2"));
    EXPECT_TRUE(form->BolEscolherProcesso->isChecked());
    EXPECT_TRUE(form->rbTexto->isChecked());
    EXPECT_FALSE(form->gbCampos->isHidden());
    // Every subject whose chain reaches a root is in the tree.
    const int alcancaveis = Contar(QStringLiteral(
        "with recursive r (id) as (select intAssuntoCNJId from tblAssuntoCNJ"
        "   where coalesce(intAssuntoCNJPaiId, 0) = 0"
        " union select a.intAssuntoCNJId from tblAssuntoCNJ a join r on a.intAssuntoCNJPaiId = r.id)"
        " select count(*) from r"));
    // Guards the next comparison, which would also pass with 0 on both sides. A subject whose
    // parent ids form a loop or lead to a missing row is not reached by the recursion and is not
    // counted.
    EXPECT_GT(alcancaveis, 20);
    EXPECT_EQ(form->lblTotal->text(), QStringLiteral("Assuntos na lista: %1").arg(alcancaveis));
    // The demonstration tree: Indenização two levels below its root.
    const QTreeWidgetItem* no = form->Arvore()->NoDoAssunto(10439);
    // Each level is asserted before it is dereferenced. A top-level item has a null parent, so the
    // third step up from 10439 must give null.
    ASSERT_NE(no, nullptr);
    ASSERT_NE(no->parent(), nullptr);
    ASSERT_NE(no->parent()->parent(), nullptr);
    EXPECT_EQ(no->parent()->parent()->parent(), nullptr);
}

TEST_F(FormVincularAssuntoTest, SubirEDescer) {
    ExecutarAdmin(
        QStringLiteral("select * from sp_CadastrarProcessoAssunto(123, 2101, 10439, "
                       "'Indenização', 1)"));
    Abrir();
    ASSERT_EQ(Grade(), QStringLiteral("10431:1 10433:2 10439:3"));
    // Record numbers start at 1, so 3 is subject 10439. Moving it up swaps orders 3 and 2 with
    // 10433, leaves 10431 at 1, and the cursor follows the moved subject to record 2.
    form->qryProcessoAssunto->setRecNo(3);
    form->btnUpClick();
    EXPECT_EQ(Grade(), QStringLiteral("10431:1 10439:2 10433:3"));
    EXPECT_EQ(form->qryProcessoAssunto->FieldByName("intAssuntoId").AsInteger(), 10439);
    EXPECT_EQ(form->qryProcessoAssunto->RecNo(), 2);

    struct Caso {
        const char* nome;
        int linha;
        bool subir;
    };
    // At either end there is no neighbour to swap with: the order must stay as it was, and no
    // message may appear.
    for (const Caso& caso : {Caso{"o primeiro sobe", 1, true}, Caso{"o último desce", 3, false}}) {
        SCOPED_TRACE(caso.nome);
        form->qryProcessoAssunto->setRecNo(caso.linha);
        caso.subir ? form->btnUpClick() : form->btnDownClick();
        EXPECT_EQ(Grade(), QStringLiteral("10431:1 10439:2 10433:3"));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoAssunto where intProcessoId"
                                    " = 123 and intOrdem = 2 and intAssuntoId = 10439")),
              1);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

TEST_F(FormVincularAssuntoTest, PesquisaPorCodigoETexto) {
    Abrir();
    form->rbCodigo->click();
    EXPECT_TRUE(form->gbCampos->isHidden());
    form->strValorAssunto->setText(QStringLiteral("abc"));
    form->btnPesquisarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe o código do assunto"));

    form->strValorAssunto->setText(QStringLiteral("3417"));
    form->btnPesquisarClick();
    EXPECT_EQ(form->Arvore()->AssuntoSelecionado(), 3417);
    EXPECT_EQ(form->edtArtigo->text(), QStringLiteral("155"));

    form->rbTexto->click();
    // Typed in lower case and without an accent; one subject matches, hence "Item 1 de 1".
    form->strValorAssunto->setText(QStringLiteral("erro medico"));
    form->btnPesquisarClick();
    EXPECT_EQ(form->Arvore()->AssuntoSelecionado(), 10435);
    EXPECT_EQ(form->lblItem->text(), QStringLiteral("Item 1 de 1"));
}

TEST_F(FormVincularAssuntoTest, SalvarRecusaOuVincula) {
    Abrir();
    const int antes = Contar(QStringLiteral("select count(*) from tblProcessoAssunto"));
    // A subject with subjects below it, and none chosen: nothing happens.
    Escolher(7681);
    form->SalvarClick();
    form->tvAssuntos->setCurrentItem(nullptr);
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    // A subject the case has.
    Escolher(10431);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Assunto já cadastrado para esse processo."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoAssunto")), antes);

    // A new one, and Yes to one more: the grid shows it, the form stays ready.
    mensagens.Limpar();
    Escolher(10439);
    // The article and the search mode are moved away from their starting values, so that the
    // checks after the save prove that the form was reset.
    form->edtArtigo->setText(QStringLiteral("944"));
    form->rbCodigo->click();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Assunto vinculado com sucesso. Deseja vincular mais um assunto?")});
    EXPECT_EQ(Grade(), QStringLiteral("10431:1 10433:2 10439:3"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->edtArtigo->text().isEmpty());
    EXPECT_TRUE(form->rbTexto->isChecked());
    EXPECT_FALSE(form->gbCampos->isHidden());
    EXPECT_EQ(form->lstCampos->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(Valor(QStringLiteral("select strProcessoAssunto from tblProcessoAssunto where"
                                   " intProcessoId = 123 and intAssuntoId = 10439"))
                  .toString(),
              QStringLiteral("Indenização"));

    // Another, and No: the form closes.
    Escolher(10434);
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_FALSE(form->isVisible());
    // The demonstration case starts with two subjects; 10439 took order 3 and 10434 takes 4. The
    // answer No refuses only a further subject, as this link is already stored.
    EXPECT_EQ(Contar(QStringLiteral("select max(intOrdem) from tblProcessoAssunto"
                                    " where intProcessoId = 123 and intMunicipioComarcaId = 2101")),
              4);
}

}  // namespace
