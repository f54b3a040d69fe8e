/*
 * Checks what each screen inherits from the model form: the office's terms in labels and captions,
 * the Enter, Escape and F12 keys, and closing, both when it fails and when the caller holds a
 * transaction. A scratch screen with labels and three inputs serves most tests. Session settings
 * are assigned before the screen is created, because its texts are already adapted when Criar
 * returns. The last test needs no screen and looks at the alignment of the edit alone.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// A screen with the labels and inputs the tests need.
class TFormTeste : public TFormModelo {
  public:
    // The parameter hides the member of the same name, hence this->rotulos. The inputs are created
    // in the order primeiro, memo, segundo, which Qt takes as the tab order; TeclasDaTela relies
    // on it when Enter goes from the first input to the memo.
    explicit TFormTeste(const QStringList& rotulos = {}) {
        auto* layout = new QVBoxLayout(AreaCliente);
        for (const QString& texto : rotulos) {
            auto* rotulo = new QLabel(texto, AreaCliente);
            layout->addWidget(rotulo);
            this->rotulos.append(rotulo);
        }
        primeiro = new TEdit(AreaCliente, QStringLiteral("primeiro"));
        memo = new TMemo(AreaCliente, QStringLiteral("memo"));
        segundo = new TEdit(AreaCliente, QStringLiteral("segundo"));
        layout->addWidget(primeiro);
        layout->addWidget(memo);
        layout->addWidget(segundo);
    }

    // Throws before the base gets its turn, so a failed close has done none of the base's work.
    void FormClose(TCloseAction& Action) override {
        if (falharAoFechar) throw std::runtime_error("falha ao fechar");
        TFormModelo::FormClose(Action);
    }

    QList<QLabel*> rotulos;
    TEdit* primeiro;
    TMemo* memo;
    TEdit* segundo;
    bool falharAoFechar = false;
};

// Stays on the administrator's session: a scratch screen and a scratch table.
using FormModeloTest = AmbienteFormularios;

// The office terms replace any label that mentions the office or the clerk;
// the test only puts the letters a to z in capitals, so an accented capital
// is not recognised.
TEST_F(FormModeloTest, RotulosTomamOTermoDoCartorio) {
    struct Caso {
        const char* termoCartorio;
        const char* termoEscrivao;
        const char* rotulo;
        const char* mostrado;
    };
    // The whole label is replaced, colon and other words included: "1º CARTORIO CRIMINAL" becomes
    // just "Secretaria". "Cartório" is compared as "CARTóRIO", which is recognised, while
    // "CARTÓRIO" keeps its capital accent and stays as it was.
    const Caso casos[] = {
        {"Secretaria", "Secretário(a)", "Escrivão:", "Secretário(a)"},
        {"Secretaria", "Secretário(a)", "Cartório", "Secretaria"},
        {"Secretaria", "Secretário(a)", "Cartório:", "Secretaria"},
        {"Secretaria", "Secretário(a)", "Escrivao", "Secretário(a)"},
        {"Secretaria", "Secretário(a)", "Vara Cartório", "Secretaria"},
        {"Secretaria", "Secretário(a)", "CARTÓRIO DE DISTRIBUIÇÃO", "CARTÓRIO DE DISTRIBUIÇÃO"},
        {"Secretaria", "Secretário(a)", "1º CARTORIO CRIMINAL", "Secretaria"},
        {"Secretaria", "Secretário(a)", "Juiz:", "Juiz:"},
        {"Cartório", "Escrivão", "Cartório:", "Cartório"},
        {"Cartório", "Escrivão", "escrivao do feito", "Escrivão"},
        {"Cartório", "Escrivão", "ESCRIVÃO", "ESCRIVÃO"},
        {"Cartório", "Escrivão", "Secretaria", "Secretaria"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.rotulo);
        sessao->TermoCartorio = QString::fromUtf8(caso.termoCartorio);
        sessao->TermoEscrivao = QString::fromUtf8(caso.termoEscrivao);
        auto form = TFormModelo::Criar<TFormTeste>(QStringList{QString::fromUtf8(caso.rotulo)});
        EXPECT_EQ(form->rotulos[0]->text(), QString::fromUtf8(caso.mostrado));
    }
}

TEST_F(FormModeloTest, TituloNaBarraENoServidorDeTeste) {
    struct Caso {
        bool servidorTeste;
        const char* titulo;
        const char* legenda;
    };
    // The caption is taken from the title after the terms were applied. "Cartório do Feito"
    // mentions the office, so the term replaces the whole title and the caption is just
    // "Cartório".
    const Caso casos[] = {
        {false, "Cadastrar Juiz", "Cadastrar Juiz"},
        {true, "Cadastrar Juiz", "Cadastrar Juiz - Servidor de Teste"},
        {false, "Cartório do Feito", "Cartório"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.legenda);
        sessao->EmServidorTeste = caso.servidorTeste;
        struct TFormTitulado : TFormTeste {
            // The title is set in the constructor so that it is there when the caption is made;
            // the form is never shown in this test.
            explicit TFormTitulado(const QString& titulo) { Titulo->setText(titulo); }
        };
        auto form = TFormModelo::Criar<TFormTitulado>(QString::fromUtf8(caso.titulo));
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(caso.legenda));
    }
}

// Enter moves to the next control, except in a memo and on forms whose Tag
// is 1; F12 closes only through an enabled Fechar.
TEST_F(FormModeloTest, TeclasDaTela) {
    auto form = TFormModelo::Criar<TFormTeste>();
    form->show();
    // Makes the window the active one, so that setting the focus and moving it with the keys take
    // effect.
    QApplication::setActiveWindow(form.get());

    form->primeiro->setFocus();
    Tecla(form->primeiro, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->memo);

    // The memo keeps Enter for itself: the focus stays and the key becomes a line break in its
    // text.
    Tecla(form->memo, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->memo);
    EXPECT_EQ(form->memo->toPlainText(), QStringLiteral("\n"));

    form->Tag = 1;
    form->segundo->setFocus();
    Tecla(form->segundo, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->segundo);
    // Put back, so that the remaining keys are tested on a form with the usual behaviour.
    form->Tag = 0;

    // Escape does not close the screen.
    Tecla(form->segundo, Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());

    // F12 is tried against a disabled button, then an enabled but hidden one, and at last one both
    // enabled and visible. Just the third closes the form.
    form->Fechar->setEnabled(false);
    Tecla(form->segundo, Qt::Key_F12);
    EXPECT_TRUE(form->isVisible());
    form->Fechar->setEnabled(true);
    form->Fechar->hide();
    Tecla(form->segundo, Qt::Key_F12);
    EXPECT_TRUE(form->isVisible());
    form->Fechar->show();
    Tecla(form->segundo, Qt::Key_F12);
    EXPECT_FALSE(form->isVisible());
}

// A failure while closing keeps the screen open with "Erro na tela!".
TEST_F(FormModeloTest, FalhaAoFecharMantemATela) {
    auto form = TFormModelo::Criar<TFormTeste>();
    form->show();
    // Set after show(), so the failure belongs to the closing. The user gets the fixed text as a
    // plain message; the exception's own text is not shown.
    form->falharAoFechar = true;
    form->Fechar->click();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Simples);
    EXPECT_EQ(mensagens.registros[0].texto, QStringLiteral("Erro na tela!"));
}

// A transaction its caller holds goes on across a screen's close and its
// freeing, by its opener or by its owner: nothing is committed, nothing
// rolled back, until the caller decides.
TEST_F(FormModeloTest, FecharEDestruirNaoMexemNaTransacaoAberta) {
    ExecutarAdmin(QStringLiteral("create table rastro (n integer)"));
    const QString gravados = QStringLiteral("select count(*) from rastro");
    // Counts on the session's own connection, which sees its uncommitted row. Contar reads from
    // outside the transaction, so 1 here and 0 there means written but not committed.
    auto vistosPelaSessao = [&] {
        Query q(sessao->Conexao, gravados);
        q.Open();
        return q.Fields(0).AsInteger();
    };
    {
        // Never committed, so the row is rolled back when the block ends. That is the caller's
        // decision the screens must not anticipate.
        Transacao externa(sessao->Conexao);
        Query insercao(sessao->Conexao, QStringLiteral("insert into rastro values (1)"));
        insercao.ExecSQL();
        {
            auto form = TFormModelo::Criar<TFormTeste>();
            form->show();
            form->FecharClick();
            EXPECT_FALSE(form->isVisible());
        }
        auto* dono = new QWidget;
        // The smart pointer gives the form up because its new parent will delete it. Keeping both
        // owners would free it twice.
        TFormModelo::Criar<TFormTeste>(QStringList{}).release()->setParent(dono, Qt::Dialog);
        delete dono;
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 1);
        EXPECT_EQ(Contar(gravados), 0);
        EXPECT_EQ(vistosPelaSessao(), 1);
    }
    // After the rollback the session no longer sees the row either, which shows that neither
    // screen had committed it.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
    EXPECT_EQ(vistosPelaSessao(), 0);
}

TEST_F(FormModeloTest, AlinhamentoDoEdit) {
    TEdit edit(nullptr, QStringLiteral("filtro"));
    EXPECT_EQ(edit.Alignment(), TAlignment::taLeftJustify);
    edit.SetAlignment(TAlignment::taRightJustify);
    EXPECT_EQ(edit.Alignment(), TAlignment::taRightJustify);
    // Tested with & because Qt's alignment may also carry a vertical flag, and an equality would
    // then fail.
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    edit.SetAlignment(TAlignment::taCenter);
    EXPECT_TRUE(edit.alignment() & Qt::AlignHCenter);
}

}  // namespace
