// "Listar Classes CNJ": the competence chooser and the class tree of the
// chosen competence, to browse or to choose a class.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "framework/dmXML.h"
#include "intake/FormListarClasseCNJ.h"

namespace {

class FormListarClasseCNJTest : public AmbienteFormularios {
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

  private:
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

// A code that names no competence, then none at all: refused, the list
// painted; a known code: its classes, to browse only.
TEST_F(FormListarClasseCNJTest, EscolherCompetenciaEListar) {
    TFormEscolherCompetencia escolha(janela.get());
    escolha.FormShow();
    struct Caso {
        QString codigo;
        bool lista;
    };
    const Caso casos[] = {
        {QStringLiteral("999"), false}, {QString(), false}, {QStringLiteral("2"), true}};
    for (const Caso& c : casos) {
        mensagens.Limpar();
        escolha.edtCodigo->setText(c.codigo);
        escolha.edtCodigoExit();
        bool abriu = false;
        if (c.lista)
            AoAbrirModal<TFormListarClasseCNJ>([&](TFormListarClasseCNJ* f) {
                abriu = true;
                EXPECT_EQ(f->Competencia, 2);
                EXPECT_FALSE(f->btnSelecionar->isEnabled());
                EXPECT_EQ(f->lblCompetencia->text(), QStringLiteral("Criminal"));
                EXPECT_GT(f->ArvoreClasseCNJ->topLevelItemCount(), 0);
                f->Close();
            });
        escolha.btnListarClick();
        EXPECT_EQ(abriu, c.lista) << c.codigo.toStdString();
        if (!c.lista) {
            EXPECT_EQ(mensagens.Textos(),
                      QStringList{QStringLiteral("Você deve selecionar uma competência !")})
                << c.codigo.toStdString();
            EXPECT_TRUE(escolha.intCompetenciaId->styleSheet().contains(QStringLiteral("#87CEEB")));
        } else {
            EXPECT_TRUE(mensagens.registros.isEmpty());
            EXPECT_EQ(escolha.intCompetenciaId->currentText(), QStringLiteral("Criminal"));
        }
    }
}

// Choosing: a leaf found by its code is the class chosen; a node with
// children shows no details.
TEST_F(FormListarClasseCNJTest, EscolhaDeUmaClasse) {
    auto f = TFormModelo::Criar<TFormListarClasseCNJ>(janela.get());
    f->Competencia = 2;
    f->FormShow();
    f->Arvore()->PesquisarCodigo(283);
    f->ArvoreClasseCNJClick();
    EXPECT_EQ(f->ClasseSelecionada, QStringLiteral("283"));
    EXPECT_FALSE(f->memClasseCNJ->toPlainText().isEmpty());
    f->Arvore()->PesquisarCodigo(308);
    f->ArvoreClasseCNJClick();
    if (!f->Arvore()->ClasseValidaSelecionada()) {
        EXPECT_TRUE(f->memClasseCNJ->toPlainText().isEmpty());
    }
    f->ArvoreClasseCNJDblClick();
    EXPECT_TRUE(f->Selecionado);
}

// The lookup by old action type: a nature lists only its action types; the
// code edit and the list mirror each other; "Pesquisar" shows the first
// mapped class's description and chooses its node as a click would; a class
// outside the competence's tree, or a code no type has, leaves the tree's
// choice as it was.
TEST_F(FormListarClasseCNJTest, LocalizarClassePorTipoAcao) {
    ExecutarAdmin(
        QStringLiteral("delete from tblTipoAcaoClasseCNJ;"
                       " insert into tblTipoAcaoClasseCNJ values (2, 10943), (2, 283), (1, 7)"));
    auto f = TFormModelo::Criar<TFormListarClasseCNJ>(janela.get());
    f->Competencia = 2;
    f->FormShow();
    EXPECT_EQ(f->gbTipoAcao->title(),
              QStringLiteral("Localizar Classe CNJ por Tipo Ação (Classificação Antiga)"));
    ASSERT_GE(f->lcbNatureza->count(), 2);

    const struct {
        const char* natureza;
        QStringList tipos;
    } naturezas[] = {{"1", {QStringLiteral("Indenização")}}, {"2", {QStringLiteral("Ação Penal")}}};
    for (const auto& n : naturezas) {
        f->lcbNatureza->SetLookupValue(QString::fromLatin1(n.natureza));
        f->lcbNaturezaChange();
        QStringList tipos;
        for (int i = 0; i < f->lcbTipoAcao->count(); ++i) tipos << f->lcbTipoAcao->itemText(i);
        EXPECT_EQ(tipos, n.tipos) << n.natureza;
        EXPECT_EQ(f->lcbTipoAcao->currentIndex(), -1) << n.natureza;
    }

    // The list writes its type's code into the edit ...
    f->lcbTipoAcao->SetLookupValue(QStringLiteral("2"));
    f->lcbTipoAcaoCloseUp();
    EXPECT_EQ(f->wwDBEdit1->text(), QStringLiteral("2"));
    // ... and a code typed in the edit chooses its type: one of no type of
    // the nature chooses none, and "Pesquisar" then finds nothing.
    f->wwDBEdit1->setText(QStringLiteral("1"));
    f->wwDBEdit1Exit();
    EXPECT_EQ(f->lcbTipoAcao->currentIndex(), -1);
    f->btnPesquisarTipoAcaoClick();
    EXPECT_TRUE(f->DBMemo1->toPlainText().isEmpty());
    EXPECT_TRUE(f->ClasseSelecionada.isEmpty());

    f->wwDBEdit1->setText(QStringLiteral("2"));
    f->wwDBEdit1Exit();
    EXPECT_EQ(f->lcbTipoAcao->currentText(), QStringLiteral("Ação Penal"));
    f->btnPesquisarTipoAcaoClick();
    EXPECT_EQ(f->DBMemo1->toPlainText(),
              QStringLiteral("PROCESSO CRIMINAL | AÇÃO PENAL - PROCEDIMENTO ORDINÁRIO"));
    EXPECT_EQ(f->DBMemo1->toolTip(), QStringLiteral("Ação Penal - Procedimento Ordinário"));
    ASSERT_NE(f->ArvoreClasseCNJ->currentItem(), nullptr);
    EXPECT_EQ(TArvoreClasses::EstadoDoNo(f->ArvoreClasseCNJ->currentItem()), 283);
    EXPECT_EQ(f->ClasseSelecionada, QStringLiteral("283"));
    EXPECT_FALSE(f->memClasseCNJ->toPlainText().isEmpty());

    // A civil type's class is no node of the criminal tree: its description
    // shows, the tree keeps the class chosen before.
    f->lcbNatureza->SetLookupValue(QStringLiteral("1"));
    f->lcbNaturezaChange();
    EXPECT_TRUE(f->wwDBEdit1->text().isEmpty());
    f->wwDBEdit1->setText(QStringLiteral("1"));
    f->wwDBEdit1Exit();
    f->btnPesquisarTipoAcaoClick();
    EXPECT_EQ(f->DBMemo1->toPlainText(),
              QStringLiteral("PROCESSO CÍVEL E DO TRABALHO | PROCEDIMENTO COMUM CÍVEL"));
    EXPECT_EQ(TArvoreClasses::EstadoDoNo(f->ArvoreClasseCNJ->currentItem()), 283);
    EXPECT_EQ(f->ClasseSelecionada, QStringLiteral("283"));
}

}  // namespace
