#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/FormParametroConsulta.h"

namespace {

// The query builder that the complete record of the registry office's
// reports menu opens, as its clerk sees it.
class FormParametroConsultaTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormParametroConsulta> Abrir(const QString& grupo) {
        auto form = TFormModelo::Criar<TFormParametroConsulta>(janela.get());
        form->Grupo = grupo;
        form->show();
        return form;
    }

    // A row entered as the user does: field, operator, value, Enter.
    static void Adicionar(TFormParametroConsulta& form, const QString& campo,
                          const QString& operador, const QString& valor) {
        form.cboCampoEnter();
        form.cboCampo->setCurrentIndex(form.cboCampo->findText(campo));
        form.cboCampoChange();
        form.cboCampoExit();
        form.cboOperadorEnter();
        form.cboOperador->setCurrentIndex(form.cboOperador->findText(operador));
        form.cboOperadorChange();
        form.edtConteudo->setText(valor);
        form.SpeedButton1Click();
    }

    static QString Celula(const TFormParametroConsulta& form, int linha, int coluna) {
        const QTableWidgetItem* item = form.StringGrid1->item(linha, coluna);
        return item ? item->text() : QString();
    }
};

// Rows are entered, refused, changed by double click and removed; Imprimir
// turns them into the condition and its values and closes the dialog.
TEST_F(FormParametroConsultaTest, LinhasViramCondicao) {
    auto form = Abrir(QStringLiteral("ProcessoParteAdvogado"));
    ASSERT_EQ(form->cboCampo->count(), 9);
    EXPECT_EQ(form->cboCampo->itemText(0), QStringLiteral("Advogado"));

    // Nothing to build: the dialog stays open with no condition.
    form->ImprimirClick();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->Condicao.isEmpty());

    Adicionar(*form, QStringLiteral("Parte"), QStringLiteral("Contém"), QStringLiteral("ana"));
    EXPECT_EQ(form->cboCampo->currentIndex(), -1);
    EXPECT_TRUE(form->edtConteudo->text().isEmpty());
    Adicionar(*form, QStringLiteral("Data Abertura"), QStringLiteral("Entre"),
              QStringLiteral("01/02/2000  31/12/2000"));
    EXPECT_EQ(
        form->lblOperador->text(),
        QStringLiteral("Exemplo: 01/02/2000  01/02/2002  |  31/12/2000 05:30  31/12/2000 12:00"));
    Adicionar(*form, QStringLiteral("Réu Preso"), QStringLiteral("Igual"), QStringLiteral("s"));
    Adicionar(*form, QStringLiteral("Processo Antigo"), QStringLiteral("Igual"),
              QStringLiteral("12a"));
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Dados Inválidos!")});
    ASSERT_EQ(form->StringGrid1->rowCount(), 3);
    EXPECT_EQ(Celula(*form, 1, TFormParametroConsulta::ColConteudo),
              QStringLiteral("01/02/2000 31/12/2000"));
    EXPECT_EQ(Celula(*form, 2, TFormParametroConsulta::ColConteudo), QStringLiteral("S"));
    EXPECT_EQ(Celula(*form, 0, TFormParametroConsulta::ColOperador), QStringLiteral("Contém"));

    // An operator left from another field's type is refused where it stands.
    form->cboCampo->setCurrentIndex(form->cboCampo->findText(QStringLiteral("Parte")));
    form->cboCampoExit();
    form->cboOperadorEnter();
    form->cboOperador->setCurrentIndex(form->cboOperador->findText(QStringLiteral("Contém")));
    form->cboCampo->setCurrentIndex(form->cboCampo->findText(QStringLiteral("Data Abertura")));
    form->cboCampoExit();
    EXPECT_FALSE(form->cboOperadorExit());
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("O Operador Escolhido Não pode ser usado para este Tipo de Campo!"));
    form->SpeedButton2Click();

    // Double click on the first row, change its value: that row, no new one.
    form->StringGrid1->setCurrentCell(0, TFormParametroConsulta::ColCampo);
    form->StringGrid1DblClick();
    EXPECT_FALSE(form->Label4->isHidden());
    EXPECT_EQ(form->Label4->text(), QStringLiteral("Atenção: Alterando a linha 1"));
    EXPECT_EQ(form->cboCampo->currentText(), QStringLiteral("Parte"));
    EXPECT_EQ(form->edtConteudo->text(), QStringLiteral("ana"));
    form->edtConteudo->setText(QStringLiteral("maria"));
    form->SpeedButton1Click();
    EXPECT_TRUE(form->Label4->isHidden());
    ASSERT_EQ(form->StringGrid1->rowCount(), 3);
    EXPECT_EQ(Celula(*form, 0, TFormParametroConsulta::ColConteudo), QStringLiteral("maria"));

    // Apagar removes the selected row.
    form->StringGrid1->setCurrentCell(2, TFormParametroConsulta::ColCampo);
    form->ApagarClick();
    ASSERT_EQ(form->StringGrid1->rowCount(), 2);

    form->ImprimirClick();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Fechado);
    EXPECT_EQ(form->Condicao,
              QStringLiteral(" viewProcessoParteAdvogado.dtaAbertura >= :vc1"
                             " And viewProcessoParteAdvogado.dtaAbertura < :vc2"
                             " And (fnNormalizarNome(viewProcessoParteAdvogado.strParte)"
                             " like fnNormalizarNome(:vc3))"));
    EXPECT_EQ(form->ValoresCondicao,
              (ValoresCondicao{QDate(2000, 2, 1), QDate(2001, 1, 1), QStringLiteral("%maria%")}));

    // Shown again, the rows are still there; Novo clears them.
    form->Condicao.clear();
    form->show();
    EXPECT_EQ(form->StringGrid1->rowCount(), 2);
    form->InserirClick();
    EXPECT_EQ(form->StringGrid1->rowCount(), 1);
    EXPECT_TRUE(Celula(*form, 0, TFormParametroConsulta::ColCampo).isEmpty());
    form->FecharClick();
    EXPECT_TRUE(form->Fechado);
    EXPECT_TRUE(form->Condicao.isEmpty());
}

// Apagar on the only row empties it and keeps it.
TEST_F(FormParametroConsultaTest, ApagarUnicaLinhaDeixaLinhaVazia) {
    auto form = Abrir(QStringLiteral("ProcessoParteAdvogado"));
    Adicionar(*form, QStringLiteral("OAB"), QStringLiteral("Igual"), QStringLiteral("123"));
    ASSERT_EQ(Celula(*form, 0, TFormParametroConsulta::ColCampo), QStringLiteral("OAB"));
    form->StringGrid1->setCurrentCell(0, TFormParametroConsulta::ColCampo);
    form->ApagarClick();
    EXPECT_EQ(form->StringGrid1->rowCount(), 1);
    EXPECT_TRUE(Celula(*form, 0, TFormParametroConsulta::ColCampo).isEmpty());
    form->ImprimirClick();
    EXPECT_TRUE(form->isVisible());
}

// The hearing fields, with the conciliator first where the court type asks
// for one; an unknown group warns and closes as if the user had left.
TEST_F(FormParametroConsultaTest, GruposDoCatalogo) {
    sessao->ComarcaTipo2 = true;
    auto audiencia = Abrir(QStringLiteral("Audiencia"));
    ASSERT_EQ(audiencia->cboCampo->count(), 12);
    EXPECT_EQ(audiencia->cboCampo->itemText(0), QStringLiteral("Conciliador"));
    EXPECT_EQ(audiencia->cboCampo->itemData(0).toString(),
              QStringLiteral("tblConciliador.strConciliador"));

    auto inexistente = Abrir(QStringLiteral("NaoExiste"));
    QApplication::processEvents();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Grupo de Campos Inexistente.")});
    EXPECT_TRUE(inexistente->Fechado);
    EXPECT_FALSE(inexistente->isVisible());
}

}  // namespace
