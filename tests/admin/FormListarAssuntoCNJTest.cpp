// "Lista de Assuntos CNJ" over the reference-table cache: browsing from the
// menu without the choice, searching by code (digits only) or by text, and
// choosing the warrant's main crime for the warrant's window.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "admin/ArvoreAssuntos.h"
#include "admin/FormListarAssuntoCNJ.h"
#include "admin/PesquisaAssunto.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/dmXML.h"
#include "warrants/FormInformacoesMandadoPrisao.h"

namespace {

class FormListarAssuntoCNJTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        EntrarComoPapel(QStringLiteral("rolConsulta"));
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }
    void TearDown() override {
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }
    FormCriado<TFormListarAssuntoCNJ> Abrir(bool selecao) {
        auto f = TFormModelo::Criar<TFormListarAssuntoCNJ>(janela.get());
        f->PermitirSelecao = selecao;
        f->FormShow();
        return f;
    }

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(FormListarAssuntoCNJTest, PesquisaPorCodigoOuTextoEEscolha) {
    auto f = Abrir(true);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Lista de Assuntos CNJ"));
    EXPECT_TRUE(f->btnSelecionar->isEnabled());
    EXPECT_TRUE(f->rbCodigo->isChecked());
    EXPECT_FALSE(f->gbPesquisa->cklPesquisaAssunto->isVisibleTo(f.get()));
    ASSERT_NE(f->Arvore()->NoDoAssunto(3417), nullptr);

    // Code mode: letters and blanks never reach the value.
    f->strValorAssunto->setFocus();
    QTest::keyClicks(f->strValorAssunto, QStringLiteral("34 x17"));
    EXPECT_EQ(f->strValorAssunto->text(), QStringLiteral("3417"));
    f->btnPesquisarClick();
    EXPECT_EQ(f->AssuntoSelecionado(), 3417);
    EXPECT_EQ(f->Arvore()->NoDoAssunto(3417)->text(0).contains(QStringLiteral("Furto")), true);

    // Nothing to choose while the description is blank.
    f->memAssunto->clear();
    f->btnSelecionarClick();
    EXPECT_FALSE(f->Escolhido);
    f->btnPesquisarClick();
    ASSERT_FALSE(f->memAssunto->toPlainText().trimmed().isEmpty());
    f->btnSelecionarClick();
    EXPECT_TRUE(f->Escolhido);

    // Text mode: every field, and the search finds by name.
    f->rbTexto->click();
    ASSERT_TRUE(f->gbPesquisa->cklPesquisaAssunto->isVisibleTo(f.get()));
    for (int i = 0; i < f->gbPesquisa->cklPesquisaAssunto->count(); ++i)
        EXPECT_EQ(f->gbPesquisa->cklPesquisaAssunto->item(i)->checkState(), Qt::Checked);
    f->strValorAssunto->setText(QStringLiteral("estelionato"));
    f->btnPesquisarClick();
    EXPECT_EQ(f->AssuntoSelecionado(), 3431);
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// From the menu: "&Selecionar(F11)" disabled; a double-click still closes it.
TEST_F(FormListarAssuntoCNJTest, NavegacaoSemEscolha) {
    auto f = Abrir(false);
    EXPECT_FALSE(f->btnSelecionar->isEnabled());
    f->tv1DblClick();
    EXPECT_TRUE(f->Escolhido);
}

// The warrant's window takes the subject chosen in the tree.
TEST_F(FormListarAssuntoCNJTest, JanelaDoMandadoRecebeOAssunto) {
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    TFormInformacoesMandadoPrisao informacoes(
        janela.get(), {123, 1, QStringLiteral("0000123-77.2024.8.26.4101")});
    AoAbrirModal<TFormListarAssuntoCNJ>([](TFormListarAssuntoCNJ* p) {
        EXPECT_TRUE(p->btnSelecionar->isEnabled());
        p->strValorAssunto->setText(QStringLiteral("3418"));
        p->btnPesquisarClick();
        p->btnSelecionarClick();
    });
    informacoes.btnPesquisarAssuntoClasseCNJ->click();
    EXPECT_EQ(informacoes.intAssuntoCNJId->LookupValue(), QStringLiteral("3418"));
    EXPECT_EQ(informacoes.intAssuntoCNJId->currentText(), QStringLiteral("Roubo"));
}

}  // namespace
