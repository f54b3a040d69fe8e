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
    if (!f->Arvore()->ClasseValidaSelecionada())
        EXPECT_TRUE(f->memClasseCNJ->toPlainText().isEmpty());
    f->ArvoreClasseCNJDblClick();
    EXPECT_TRUE(f->Selecionado);
}

}  // namespace
