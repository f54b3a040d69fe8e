// The competence and class window as the registry office uses it: the tree
// of a competence's classes, its search, the save and its refusals, F5 to
// another case, and the hook through which the lower screens open it.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "distribution/FormAlterarCompetenciaClasseCNJ.h"
#include "distribution/InstalacaoDistribuicao.h"
#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/AmbienteFormularios.h"
#include "shell/FormVerificaProcessosInformacoesPendentes.h"
#include "support/PapeisTeste.h"

namespace {

using Form = TFormAlterarCompetenciaClasseCNJ;

const QString kArvore = QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!");
const QString kSucesso = QStringLiteral("Operação feita com sucesso");
// Unlike the other texts this is a question, so what the save does next depends on the answer
// prepared in the test.
const QString kJuizado =
    QStringLiteral("Atenção, a competência selecionada é de juizado especial. Confirma a seleção?");

// Case 1501 of the demonstration district: competence 1 ("Cível"), no class,
// registry office 1 (which takes competences 1, 3 and 4). Case 123: class 7,
// competence 1. The registry office's clerk opens the window from his
// "Gerar Expediente" and movement form.
class FormAlterarCompetenciaClasseCNJTest : public AmbienteFormularios {
  protected:
    // The login comes after the base has set up its environment, and is skipped if that failed.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }
    // The form was created with the main window as its parent, so it is released before the base
    // tears its environment down. The hook is static and would outlive the test; clearing it keeps
    // a later test from finding it installed.
    void TearDown() override {
        form.reset();
        AlteracaoCompetenciaClasse::Abrir = nullptr;
        AmbienteFormularios::TearDown();
    }

    // The case is handed over before the window is shown, so its values are already there on
    // opening.
    void Abrir(int processo) {
        form = TFormModelo::Criar<Form>(janela.get());
        form->Preparar(2101, processo);
        form->show();
    }
    // Setting the text does not by itself look the competence up; the exit handler does that and
    // fills the tree, so both steps are needed.
    void Competencia(const QString& codigo) {
        form->intCompetenciaId->setText(codigo);
        form->intCompetenciaIdExit();
    }
    // Needs the tree of a competence that has this class. On a missing node the assertion leaves
    // this helper but not the calling test, which goes on with the old selection.
    void Escolher(int classe) {
        QTreeWidgetItem* no = form->NoDaClasse(classe);
        ASSERT_TRUE(no) << classe;
        form->ArvoreClasseCNJ->setCurrentItem(no);
    }
    QString Atual() const {
        const QTreeWidgetItem* no = form->ArvoreClasseCNJ->currentItem();
        return no ? no->text(0) : QString();
    }
    // Direct children only, in the order shown, so a comparison also checks the sorting.
    static QStringList Filhos(const QTreeWidgetItem* no) {
        QStringList textos;
        for (int i = 0; i < no->childCount(); ++i) textos << no->child(i)->text(0);
        return textos;
    }
    // The iterator walks all levels, not just the top one. It takes a non-const tree, hence the
    // cast; nothing is changed here.
    static int Nos(const QTreeWidget& arvore) {
        int total = 0;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&arvore)); *it; ++it) ++total;
        return total;
    }
    // The item must exist, since first() is called without checking for an empty result.
    void Marcar(const QString& item) {
        form->cklPesquisa2->findItems(item, Qt::MatchExactly).first()->setCheckState(Qt::Checked);
    }
    void Pesquisar(const QString& valor) {
        form->strValor->setText(valor);
        form->btnPesquisarClick();
    }
    // Gives "class/competence/history rows", so "-/1/0" is no class, competence 1 and no change
    // recorded. Without the coalesce a case without class would turn the whole text into null.
    QString Estado(int processo) {
        return Valor(QStringLiteral("select coalesce(intClasseCNJId::text, '-') || '/' || "
                                    "intCompetenciaId || '/' || (select count(*) from "
                                    "tblProcessoClasseCNJHistorico h where h.intProcessoId = %1) "
                                    "from tblProcesso where intProcessoId = %1")
                         .arg(processo))
            .toString();
    }

    FormCriado<Form> form;
};

// Walks through the window without saving: the tree, the choice of a class, and the search by text
// and by code.
TEST_F(FormAlterarCompetenciaClasseCNJTest, ArvoreDaCompetenciaEPesquisa) {
    Abrir(1501);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Alterar Competência e Classe CNJ"));
    EXPECT_FALSE(form->Salvar->isHidden());
    EXPECT_TRUE(form->Inserir->isHidden());
    // The case's values; the tree waits for a competence.
    EXPECT_EQ(form->intCompetenciaId->text(), QStringLiteral("1"));
    EXPECT_TRUE(form->intClasseCNJId->text().isEmpty());
    EXPECT_EQ(form->ArvoreClasseCNJ->topLevelItemCount(), 0);

    // An unknown code gives a message and must not leave a tree to choose from.
    Competencia(QStringLiteral("99"));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Competência inexistente. Tente novamente."));
    EXPECT_EQ(form->ArvoreClasseCNJ->topLevelItemCount(), 0);

    Competencia(QStringLiteral("1"));
    EXPECT_EQ(form->strCompetencia->DisplayValue(), QStringLiteral("Cível"));
    // Every level of every class path once: the classes of a group share its node.
    EXPECT_EQ(Nos(*form->ArvoreClasseCNJ),
              Contar(QStringLiteral(
                  "with recursive c (id, pai) as (select k.intClasseCNJId, k.intClasseCNJPaiId "
                  "from tblClasseCNJ k join tblCompetenciaClasseCNJ cc using (intClasseCNJId) "
                  "where cc.intCompetenciaId = 1 union select p.intClasseCNJId, "
                  "p.intClasseCNJPaiId from c join tblClasseCNJ p on p.intClasseCNJId = c.pai) "
                  "select count(distinct id) from c")));
    // The classes of this competence share one root, so a second top-level node would mean that a
    // path was split.
    ASSERT_EQ(form->ArvoreClasseCNJ->topLevelItemCount(), 1);
    EXPECT_EQ(form->ArvoreClasseCNJ->topLevelItem(0)->text(0),
              QStringLiteral("Processo Cível e do Trabalho"));
    // The first node is selected: a group, so no class details.
    EXPECT_EQ(Atual(), QStringLiteral("Processo Cível e do Trabalho"));
    EXPECT_TRUE(form->strClasseCNJ->text().isEmpty());
    // A group shows its name, a class its name and id, sorted by text.
    EXPECT_EQ(form->NoDaClasse(1450)->text(0), QStringLiteral("Cartas"));
    // The order ignores case: "de Ordem" comes before "Precatória", whereas a comparison by
    // character code would put the capital P first.
    EXPECT_EQ(Filhos(form->NoDaClasse(1450)),
              (QStringList{QStringLiteral("Carta de Ordem Cível - 258"),
                           QStringLiteral("Carta Precatória Cível - 261"),
                           QStringLiteral("Carta Rogatória Cível - 1451")}));

    // Choosing a class shows its row.
    Escolher(7);
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("7"));
    EXPECT_EQ(form->strClasseCNJ->text(), QStringLiteral("Procedimento Comum Cível - 7"));
    // The article may be null in the table; the coalesce makes that equal to an empty field.
    EXPECT_EQ(form->strArtigo->text(),
              Valor(QStringLiteral("select coalesce(strArtigo, '') from tblClasseCNJ where "
                                   "intClasseCNJId = 7"))
                  .toString());

    // The search: a value, then at least one text to search.
    mensagens.Limpar();
    // Both the value and the field to search are missing here, and the message names the value, so
    // that one is checked first.
    Pesquisar(QString());
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Digite um valor para a pesquisa."));
    Pesquisar(QStringLiteral("carta"));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Selecione o(s) campo(s) para a pesquisa."));
    EXPECT_TRUE(form->panNumOcorrencias->isHidden());
    Marcar(QStringLiteral("Classe"));
    // Upper case finds "Carta", so the search ignores case. The first hit is selected at once, and
    // it is a class, not the group "Cartas" above it.
    Pesquisar(QStringLiteral("CARTA"));
    EXPECT_FALSE(form->panNumOcorrencias->isHidden());
    EXPECT_EQ(form->lblNumOcorrencias->text(), QStringLiteral("Item 1 de 4"));
    EXPECT_EQ(Atual(), QStringLiteral("Carta de Ordem Cível - 258"));
    // Counter and selection in the tree must move together.
    form->btnAvancarClick();
    EXPECT_EQ(form->lblNumOcorrencias->text(), QStringLiteral("Item 2 de 4"));
    EXPECT_EQ(Atual(), QStringLiteral("Carta Precatória Cível - 261"));
    // Two steps back from item 2: the first reaches item 1 and the second stays there, without
    // going round to item 4.
    form->btnVoltarClick();
    form->btnVoltarClick();
    EXPECT_EQ(form->lblNumOcorrencias->text(), QStringLiteral("Item 1 de 4"));

    // By code: the texts are hidden, the value takes digits only.
    form->rbCodigo->click();
    EXPECT_TRUE(form->cklPesquisa2->isHidden());
    form->strValor->setText(QStringLiteral("15"));
    // setText bypasses the field's key handling, so a real key event is sent to test it. The
    // letter must be swallowed and "15" stay as it was.
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(form->strValor, &letra);
    EXPECT_EQ(form->strValor->text(), QStringLiteral("15"));
    Pesquisar(QStringLiteral("159"));
    // One hit, with its class shown: a search by code selects the node just as a click would.
    EXPECT_EQ(form->lblNumOcorrencias->text(), QStringLiteral("Item 1 de 1"));
    EXPECT_EQ(Atual(), QStringLiteral("Execução de Título Extrajudicial - 159"));
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("159"));

    // Back to text: the list stays hidden, its checked item still counts.
    form->rbTexto->click();
    EXPECT_TRUE(form->cklPesquisa2->isHidden());
    // The check on "Classe" made earlier still applies, otherwise this would ask for a field
    // again. Part of a word is enough to match.
    Pesquisar(QStringLiteral("usucap"));
    EXPECT_EQ(Atual(), QStringLiteral("Usucapião - 49"));
    Pesquisar(QStringLiteral("xyz"));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhuma Classe encontrada com o termo xyz"));
    // The counter of the previous search must not stay on the screen after one that finds nothing.
    EXPECT_TRUE(form->panNumOcorrencias->isHidden());
    // No class, competence 1 and no history: browsing and searching wrote nothing.
    EXPECT_EQ(Estado(1501), QStringLiteral("-/1/0"));
}

// Each save corrects the fault just reported and runs into the next check: competence, class,
// reason, office, and finally the special court's question.
TEST_F(FormAlterarCompetenciaClasseCNJTest, SalvarRecusaNaOrdemEJuizadoPergunta) {
    // The special court's competence takes class 7 here; office 1 does not hold it.
    ExecutarAdmin(QStringLiteral(
        "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (21, 7)"));
    Abrir(1501);
    // No competence chosen yet.
    form->SalvarClick();
    // The field already shows the case's competence 1, but that does not count as a choice until
    // the field has been left and the tree loaded.
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Por favor, selecione uma competência!"));

    Competencia(QStringLiteral("1"));
    // 1450 is the group "Cartas". A node is selected, yet a group is not a class, so the save asks
    // for one.
    Escolher(1450);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kArvore);
    EXPECT_EQ(form->focusWidget(), form->ArvoreClasseCNJ);

    Escolher(7);
    // The case has no class, so giving it one is a change and needs a reason.
    form->SalvarClick();
    EXPECT_EQ(mensagens.registros.back().tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("A Classe CNJ foi escolhida, mas não foi informado o motivo. Por "
                             "favor, informe o motivo da alteração e salve novamente."));

    // A competence the office does not take, picked in the list.
    form->strCompetencia->SetLookupValue(QStringLiteral("2"));
    // Picking from the list takes effect when it closes: that copies the value into the code field
    // and loads the tree from which class 279 is chosen next.
    form->strCompetenciaCloseUp();
    EXPECT_EQ(form->intCompetenciaId->text(), QStringLiteral("2"));
    Escolher(279);
    // The reason is filled in so that the office's refusal is the one check left to fail. It stays
    // in the field for the saves that follow.
    form->strMotivo->setPlainText(QStringLiteral("Classe informada"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("A competência selecionada não pode deve escolhida para esta "
                             "secretaria. "));
    EXPECT_EQ(Estado(1501), QStringLiteral("-/1/0"));

    // The special court asks: No keeps everything as it was.
    Competencia(QStringLiteral("21"));
    Escolher(7);
    // Cleared so that the next comparison sees the messages of this save alone.
    mensagens.Limpar();
    form->SalvarClick();
    // The question is the sole message. Competence 21 is not one the office takes, yet the refusal
    // given for competence 2 does not appear.
    EXPECT_EQ(mensagens.Textos(), QStringList{kJuizado});
    EXPECT_EQ(form->focusWidget(), form->intCompetenciaId);
    EXPECT_EQ(Estado(1501), QStringLiteral("-/1/0"));
    // The flag must stay false after a No, since it tells whether a change was saved.
    EXPECT_FALSE(form->ClasseAlterada);

    // The answer is prepared before the click because the question is asked and answered inside
    // SalvarClick.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kSucesso);
    EXPECT_TRUE(form->ClasseAlterada);
    // After a successful save the window closes by itself.
    EXPECT_FALSE(form->isVisible());
    // Class 7, competence 21 and one history row: the refused attempts left no history.
    EXPECT_EQ(Estado(1501), QStringLiteral("7/21/1"));
    EXPECT_EQ(Valor(QStringLiteral("select strMotivo from tblProcessoClasseCNJHistorico where "
                                   "intProcessoId = 1501"))
                  .toString(),
              QStringLiteral("Classe informada"));
}

// Two limits of what counts as a change: saving the same values does nothing at all, and changing
// just the competence needs no reason.
TEST_F(FormAlterarCompetenciaClasseCNJTest, MesmaClasseNadaGravaECompetenciaSozinhaSemMotivo) {
    // Puts class 7 in the tree of competence 3 as well; without it Escolher(7) would find no node
    // there.
    ExecutarAdmin(QStringLiteral(
        "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (3, 7)"));
    Abrir(123);
    Competencia(QStringLiteral("1"));
    Escolher(7);
    mensagens.Limpar();
    form->SalvarClick();
    // Nothing to save means no message, not even of success, and the window stays open.
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Estado(123), QStringLiteral("7/1/0"));

    // Another competence of the office, the same class: no reason asked.
    Competencia(QStringLiteral("3"));
    Escolher(7);
    form->SalvarClick();
    // The reason was left empty, and success is the sole message.
    EXPECT_EQ(mensagens.Textos(), QStringList{kSucesso});
    // The class is still 7, but the change of competence is also recorded in the history.
    EXPECT_EQ(Estado(123), QStringLiteral("7/3/1"));
}

// The window can show another case through F5, but it saves only for the case it was opened with.
TEST_F(FormAlterarCompetenciaClasseCNJTest, F5ParaOutroProcessoEntaoSalvarRecusado) {
    Abrir(1501);
    // The number is queued first, since F5 asks for it while the key is being handled.
    mensagens.Digitar(QStringLiteral("123"));
    int f5 = Qt::Key_F5;
    form->FormKeyDown(f5, Qt::NoModifier);
    EXPECT_EQ(form->ProcessoId(), 123);
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("7"));
    Competencia(QStringLiteral("1"));
    // Another class than the current 7, together with a reason, gets past the checks on class and
    // reason, so the mismatch of cases is what refuses the save.
    Escolher(65);
    form->strMotivo->setPlainText(QStringLiteral("Classe corrigida"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível salvar a alteração. O número de processo carregado "
                             "para esta tela é diferente do processo escolhido na tela anterior. "
                             "Por favor, feche a tela sem salvar e tente novamente!"));
    // Neither the case loaded by F5 nor the one the window was opened for may change.
    EXPECT_EQ(Estado(123), QStringLiteral("7/1/0"));
    EXPECT_EQ(Estado(1501), QStringLiteral("-/1/0"));
}

// The lower screens open the window through the hook: true only after a
// saved change. The pending check's "Corrigir" of a case without class
// reaches it the same way, and the case leaves the list.
TEST_F(FormAlterarCompetenciaClasseCNJTest, GanchoInstaladoAbreEDizSeAlterou) {
    InstalarAberturasDistribuicao();
    ASSERT_TRUE(AlteracaoCompetenciaClasse::Abrir);
    int processoMostrado = 0;
    // Registered before the hook is called, because the hook does not return until the window has
    // closed. This one closes without saving.
    AoAbrirModal<Form>([&](Form* dialogo) {
        processoMostrado = dialogo->ProcessoId();
        dialogo->FecharClick();
    });
    EXPECT_FALSE(AlteracaoCompetenciaClasse::Abrir(janela.get(), 2101, 1501));
    // Still 0 if the window had never opened, in which case the false above would prove nothing.
    EXPECT_EQ(processoMostrado, 1501);

    // The kind of pending item and the status are set before the list is shown, so that it loads
    // the cases without class.
    auto lista = TFormModelo::Criar<TFormVerificaProcessosInformacoesPendentes>(janela.get());
    lista->TipoPendencia = QStringLiteral("1");
    lista->ProcessoStatusId = 1;
    lista->show();
    // The correction acts on the current row, so the test stops here unless that is case 1501.
    ASSERT_EQ(lista->SqlPrincipal->FieldByName("intProcessoId").AsInteger(), 1501);
    EXPECT_TRUE(lista->btnCorrigir->isEnabled());
    // Follows the user's order: the exit handler must load the tree before NoDaClasse can find
    // class 7, and the reason must be there before the save.
    AoAbrirModal<Form>([](Form* dialogo) {
        dialogo->intCompetenciaId->setText(QStringLiteral("1"));
        dialogo->intCompetenciaIdExit();
        dialogo->ArvoreClasseCNJ->setCurrentItem(dialogo->NoDaClasse(7));
        dialogo->strMotivo->setPlainText(QStringLiteral("Classe faltava"));
        dialogo->SalvarClick();
    });
    lista->CorrigirClick();
    EXPECT_EQ(Estado(1501), QStringLiteral("7/1/1"));
    // The list was read again after the correction. Case 1501 was its one row, so nothing is left
    // to correct and the button goes off.
    EXPECT_TRUE(lista->SqlPrincipal->IsEmpty());
    EXPECT_FALSE(lista->btnCorrigir->isEnabled());
}

}  // namespace
