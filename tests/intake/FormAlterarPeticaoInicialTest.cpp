// The petition alteration screen on the demonstration cases (123: civil, competence 1, class 7,
// an 11-digit slip; 201: a 17-digit slip), with the class and subject trees read from a
// reference-table cache built for the test, as the distribution desk opens it from its
// pre-distribution menu, on an installation of its own (segment 8, court 26).

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QValidator>
#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/PesquisaClasse.h"
#include "framework/dmXML.h"
#include "intake/FormAlterarPeticaoInicial.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/PaginaAlteracaoAssuntos.h"
#include "intake/PaginaAlteracaoClassificacao.h"
#include "intake/PaginaAlteracaoCustas.h"
#include "intake/PaginaAlteracaoProcesso.h"
#include "intake/PaginasAlteracaoCartaInquerito.h"
#include "intake/PartesPeticao.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"
#include "support/ConexaoPerfil.h"
#include "support/InstalacaoTeste.h"

namespace {

// Opens the alteration form on a logged-on desk session and drives it either through its widgets
// or by calling its event handlers directly. What was saved is then read from the database with
// Valor, and what was told to the user from mensagens.
class FormAlterarPeticaoInicialTest : public AmbienteFormularios {
  protected:
    // The order matters: the cache variable is set before TdmXML is built, and the login comes
    // before it too, because TdmXML is given the session's connection and district.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta_.isValid());
        // The environment belongs to the whole process, so the former value is kept and put back
        // in TearDown; otherwise later tests would look for their cache in a folder that is gone.
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        EntrarComo(kDistribuidor);
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }

    void TearDown() override {
        // The form is released while its session still exists. Left to the member's destructor, it
        // would outlive the base teardown, since a fixture's members are destroyed only after
        // TearDown.
        form.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }

    // Each call creates a new form and puts it in place of the one held before, so nothing typed
    // earlier is carried over. The case is loaded before the form is shown.
    void Abrir(int processo = 123) {
        form = TFormModelo::Criar<TFormAlterarPeticaoInicial>();
        form->AbrirProcesso(processo);
        form->show();
    }

    FormCriado<TFormAlterarPeticaoInicial> form;

  private:
    // As a member it is built before SetUp runs and destroyed after TearDown, so segment 8 and
    // court 26 are in force from login to cleanup.
    InstalacaoTeste instalacao_{QStringLiteral("8"), QStringLiteral("26")};
    // QTemporaryDir deletes its folder when destroyed, which happens after TearDown has pointed
    // the cache variable elsewhere.
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(FormAlterarPeticaoInicialTest, LoadsTheCaseWithItsSlipLayoutAndTabs) {
    Abrir(123);
    // Only the fixed beginning and the id at the end are compared; the text between them depends
    // on the case.
    EXPECT_TRUE(
        form->Titulo->text().startsWith(QStringLiteral("Alterar Petição Inicial - Processo nº ")));
    EXPECT_TRUE(form->Titulo->text().endsWith(QStringLiteral(" - 123")));
    EXPECT_EQ(
        form->PaginaProcesso->Partes->strParteAtiva->text(),
        Valor(QStringLiteral("select strParteAtiva from tblProcesso where intProcessoId = 123"))
            .toString());
    // A recorded 11-digit slip: its layout, and the Costs tab closed to changes.
    EXPECT_EQ(form->PaginaCustas->rdgTipoBoleto->ItemIndex(), 0);
    EXPECT_EQ(form->PaginaCustas->intNumeroBoleto->width(), 120);
    EXPECT_TRUE(
        form->PaginaCustas->intNumeroBoleto->text().startsWith(QStringLiteral("12345678901")));
    EXPECT_FALSE(form->TabCustas->isEnabled());
    EXPECT_EQ(form->PaginaClassificacao->strCompetencia->LookupValue(), QStringLiteral("1"));
    // The competences offered are among those the district's cases have, and
    // hold the case's own; the others of the list are left out.
    const TabelaLookup& competencias = form->PaginaClassificacao->strCompetencia->Linhas();
    // The key column is looked up by name without regard to case, as PostgreSQL folds unquoted
    // names to lower case. If it is missing, find_if gives end() and the subtraction yields the
    // number of columns, which the assertion below catches before the index is used.
    const auto chave =
        std::find_if(competencias.Colunas.begin(), competencias.Colunas.end(),
                     [](const QString& c) {
                         return c.compare(u"intCompetenciaId", Qt::CaseInsensitive) == 0;
                     }) -
        competencias.Colunas.begin();
    ASSERT_LT(chave, competencias.Colunas.size());
    // The list comes as one text such as "1,6" and is split so that contains() compares whole ids:
    // "1" is then not found inside "11".
    const QStringList daComarca =
        Valor(QStringLiteral(
                  "select string_agg(distinct intCompetenciaId::text, ',') from tblProcesso "
                  "where intMunicipioComarcaId = 2101"))
            .toString()
            .split(u',');
    QStringList oferecidas;
    for (const QStringList& linha : competencias.Linhas) oferecidas << linha.value(chave);
    EXPECT_TRUE(oferecidas.contains(QStringLiteral("1")));
    for (const QString& id : oferecidas) EXPECT_TRUE(daComarca.contains(id)) << id.toStdString();
    // Being strictly shorter than the full table proves that some competences were really left
    // out; the loop above would also pass if the district used them all.
    EXPECT_LT(oferecidas.size(),
              Valor(QStringLiteral("select count(*) from tblCompetencia")).toInt());
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("7"));
    EXPECT_FALSE(form->AbaVisivel(AbaAlteracaoCartaPrecatoria));
    EXPECT_FALSE(form->AbaVisivel(AbaAlteracaoInquerito));
    EXPECT_TRUE(form->Salvar->isEnabled());
    // A normal load must be silent; any message that did appear is printed with the failure.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();

    // The second case covers the other slip layout: item 1 and a width of 150 for 17 digits,
    // against item 0 and 120 for 11 digits.
    form->close();
    Abrir(201);
    EXPECT_EQ(form->PaginaCustas->rdgTipoBoleto->ItemIndex(), 1);
    EXPECT_EQ(form->PaginaCustas->intNumeroBoleto->width(), 150);
}

TEST_F(FormAlterarPeticaoInicialTest, ACaseThatFailsToLoadCannotBeSaved) {
    Abrir(999999);
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Erro ao carregar informações do processo"));
    EXPECT_FALSE(form->Salvar->isEnabled());
    // The handler is called directly because a click on a disabled button does nothing. The
    // message count staying at 1 shows that the handler returns without a word and without trying
    // to save.
    form->SalvarClick();
    EXPECT_EQ(mensagens.registros.size(), 1);
}

TEST_F(FormAlterarPeticaoInicialTest, CompetenceSixComesUpSecret) {
    // The flag is set to 'N' on purpose, so that the ticked box can only come from the rule for
    // competence 6 and not from the stored value.
    Admin().Executar(
        QStringLiteral("update tblProcesso set intCompetenciaId = 6, bolSegredoJustica = 'N'"
                       " where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    Abrir(124);
    EXPECT_TRUE(form->PaginaProcesso->bolSegredoJustica->isChecked());
}

TEST_F(FormAlterarPeticaoInicialTest, DutyDatesOutsideOfficeHoursAndNotAheadOfTheClock) {
    Abrir(123);
    // The first four rows mark the limits of office hours on a working day: 10:00 is refused,
    // while 07:59 and 18:00 are accepted, so 18:00 already counts as outside. On a Saturday 10:00
    // is accepted too.
    struct Caso {
        const char* data;
        bool aceita;
    };
    // 06/03/2024 is a Wednesday, 09/03/2024 a Saturday.
    const Caso casos[] = {{"06/03/2024 10:00", false},
                          {"06/03/2024 07:59", true},
                          {"06/03/2024 18:00", true},
                          {"09/03/2024 10:00", true},
                          {"09/03/2099 10:00", false}};
    form->PaginaProcesso->bolPlantao->setChecked(true);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.data);
        // Cleared for each row, or the refusal of an earlier date would still be there when an
        // accepted one is checked.
        mensagens.Limpar();
        form->PaginaProcesso->dtaPlantao->setText(QString::fromLatin1(caso.data));
        // Setting the text does not move the focus, so the exit handler that validates the date is
        // called by hand.
        form->dtaPlantaoExit();
        if (caso.aceita)
            EXPECT_TRUE(mensagens.Textos().isEmpty());
        else
            EXPECT_EQ(mensagens.Ultima(), QStringLiteral("A data do plantão não é válida."));
    }
}

TEST_F(FormAlterarPeticaoInicialTest, SavesEveryChangeInOneCallAndCloses) {
    Abrir(123);
    form->PaginaProcesso->Partes->strParteAtiva->setText(QStringLiteral("AUTORA ALTERADA"));
    form->PaginaProcesso->Partes->strPartePassiva->setText(QStringLiteral("RÉU ALTERADO"));
    // Typed the Brazilian way, with a point for thousands and a comma for decimals; it has to
    // reach the column as 2500.75.
    form->PaginaProcesso->monAcao->setText(QStringLiteral("2.500,75"));
    form->PaginaProcesso->intVolumes->setValue(3);
    mensagens.Limpar();
    form->SalvarClick();
    // The whole list is compared, so a second message besides the success one would also fail the
    // test.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    EXPECT_FALSE(form->isVisible());
    // Joining the columns checks the four changes in one comparison. In SQL a null in any of them
    // makes the joined text null, so a lost value cannot go unnoticed.
    EXPECT_EQ(Valor(QStringLiteral("select strParteAtiva || '/' || strPartePassiva || '/' ||"
                                   " monAcao || '/' || intVolumes from tblProcesso"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("AUTORA ALTERADA/RÉU ALTERADO/2500.75/3"));
}

TEST_F(FormAlterarPeticaoInicialTest, RefusalsBeforeTheCallWriteNothingAndKeepTheForm) {
    // Taken before the form is opened and compared again at the end. The coalesce matters because
    // a null defendant would turn the whole text into null and hide a change of the author's name.
    const QString antes =
        Valor(QStringLiteral(
                  "select strParteAtiva || '/' || coalesce(strPartePassiva, '') from tblProcesso"
                  " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    Abrir(123);
    // With a null mensagem the row asks only that some message appears and the form stays open;
    // aba is then not looked at, hence the -1.
    struct Caso {
        const char* nome;
        std::function<void(TFormAlterarPeticaoInicial&)> preparar;
        const char* mensagem;
        int aba;
    };
    const std::vector<Caso> casos = {
        {"sem partes",
         [](auto& f) {
             // Both names are cleared because one of them would be enough to pass this check.
             f.PaginaProcesso->Partes->strParteAtiva->clear();
             f.PaginaProcesso->Partes->strPartePassiva->clear();
         },
         "Por favor, informe o Autor ou o Réu Ação!", AbaAlteracaoProcesso},
        {"valor inválido",
         [](auto& f) {
             // The author is filled in so that the check on the parties passes and the value "x"
             // is what stops the save.
             f.PaginaProcesso->Partes->strParteAtiva->setText(QStringLiteral("AUTORA"));
             f.PaginaProcesso->monAcao->setText(QStringLiteral("x"));
         },
         "Informações sobre o valor da ação estão inválidas", AbaAlteracaoProcesso},
        {"classe mudada sem motivo",
         [](auto& f) {
             // The loaded class is 7; changing it to 8 without giving a motive must be refused.
             f.PaginaProcesso->Partes->strParteAtiva->setText(QStringLiteral("AUTORA"));
             f.intClasseCNJId->setText(QStringLiteral("8"));
         },
         nullptr, -1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A refused save leaves the form open with the row's edits in it, so it is closed and the
        // case loaded again before the next row.
        form->close();
        Abrir(123);
        caso.preparar(*form);
        mensagens.Limpar();
        form->SalvarClick();
        // Asserted, not just expected, since the next check reads the last message.
        ASSERT_FALSE(mensagens.Textos().isEmpty());
        if (caso.mensagem) {
            EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(caso.mensagem));
            // Besides telling the reason, the form must turn to the tab that holds the field to be
            // corrected.
            EXPECT_EQ(form->PagPeticaoInicial->currentIndex(), caso.aba);
        }
        EXPECT_TRUE(form->isVisible());
    }
    // Read once, after all the refusals: had any of them written a name, the text would differ
    // from the one taken at the start.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select strParteAtiva || '/' || coalesce(strPartePassiva, '') from tblProcesso"
                  " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString(),
        antes);
}

TEST_F(FormAlterarPeticaoInicialTest, ASlipOfAnotherCaseIsRefused) {
    // A different case from 123 is opened, because the slip typed below starts with 12345678901,
    // the number the first test finds recorded for 123.
    Abrir(124);
    form->PaginaCustas->rdgTipoBoleto->SetItemIndex(0);
    // The choice is made by code, so its click handler is called to apply the layout before the
    // number is typed.
    form->rdgTipoBoletoClick();
    form->PaginaCustas->intNumeroBoleto->setText(QStringLiteral("123456789012"));
    mensagens.Limpar();
    form->intNumeroBoletoExit();
    // Looks for the message among all those shown, so other messages on the way do not break the
    // test.
    EXPECT_TRUE(mensagens.Textos().contains(
        QStringLiteral("O número de boleto informado já está cadastrado para outro processo.")))
        << mensagens.Textos().join('|').toStdString();
}

TEST_F(FormAlterarPeticaoInicialTest, RemovingTheSecondOfThreeSubjectsRenumbers) {
    // The case without subjects; then three linked by the desk, as Adicionar links them.
    Admin().Executar(QStringLiteral(
        "delete from tblProcessoAssunto where intProcessoId = 123 and intMunicipioComarcaId = "
        "2101"));
    // The desk's own session makes the links, through the same procedure. Subjects that are
    // nobody's parent are the leaves of the tree, and ordering by id before the limit makes the
    // choice of three repeatable.
    sessao->Conexao.Executar(QStringLiteral(
        "select sp_CadastrarProcessoAssunto(123, 2101, a.intAssuntoCNJId, a.strAssuntoCNJ, 1)"
        "  from (select intAssuntoCNJId, strAssuntoCNJ from tblAssuntoCNJ f"
        "         where not exists (select from tblAssuntoCNJ c"
        "                            where c.intAssuntoCNJPaiId = f.intAssuntoCNJId)"
        "         order by intAssuntoCNJId limit 3) a;"));
    Abrir(123);
    // Must stop the test if it fails, because item() returns null for a row that does not exist
    // and the next line dereferences it.
    ASSERT_EQ(form->PaginaAssuntos->grdAssuntos->rowCount(), 3);
    const QString terceiro = form->PaginaAssuntos->grdAssuntos->item(2, 1)->text();
    // Rows count from zero, so this selects the second subject.
    form->PaginaAssuntos->grdAssuntos->selectRow(1);
    // The answer is queued before the click: the removal asks for confirmation while the handler
    // is running.
    mensagens.Responder(Resposta::Sim);
    form->btnRemoverAssuntoClick();
    ASSERT_EQ(form->PaginaAssuntos->grdAssuntos->rowCount(), 2);
    // The third subject has to move up into the second row, which shows that the right one was
    // removed.
    EXPECT_EQ(form->PaginaAssuntos->grdAssuntos->item(1, 1)->text(), terceiro);
    // Without renumbering, the remaining orders would read "1,3".
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intOrdem::text, ',' order by intOrdem)"
                                   "  from tblProcessoAssunto"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("1,2"));
    // Moving the first up changes nothing.
    form->PaginaAssuntos->grdAssuntos->selectRow(0);
    const QString primeiro = form->PaginaAssuntos->grdAssuntos->item(0, 1)->text();
    form->btnSubirAssuntoClick();
    EXPECT_EQ(form->PaginaAssuntos->grdAssuntos->item(0, 1)->text(), primeiro);
}

TEST_F(FormAlterarPeticaoInicialTest, TheClassSearchFindsByCodeOrTextOnTheTree) {
    Abrir(123);
    // Another leaf class of the case's competence.
    const int outra =
        Valor(QStringLiteral("select min(cc.intClasseCNJId) from tblCompetenciaClasseCNJ cc"
                             " where cc.intCompetenciaId = 1 and cc.intClasseCNJId <> 7"
                             "   and not exists (select from tblClasseCNJ f"
                             "                    where f.intClasseCNJPaiId = cc.intClasseCNJId)"))
            .toInt();
    // If no other leaf class exists, min() is null and toInt() gives 0; the test then stops here
    // instead of searching for class 0.
    ASSERT_GT(outra, 0);
    form->PagPeticaoInicial->setCurrentIndex(1);
    TCaixaPesquisaClasse* caixa = form->PaginaClassificacao->PesquisaClasse;
    EXPECT_TRUE(caixa->rbTexto->isChecked());
    // isHidden() tells whether the list itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    EXPECT_FALSE(caixa->cklPesquisa->isHidden());

    // By code: the edit takes digits only and the class found becomes the tree's current node.
    caixa->rbCodigo->click();
    EXPECT_TRUE(caixa->cklPesquisa->isHidden());
    ASSERT_NE(caixa->strValor->validator(), nullptr);
    // The text is copied into a variable that can be changed, since validate() takes both the text
    // and the position by non-const reference. "1 2" covers a space between digits.
    for (QString recusado : {QStringLiteral("a"), QStringLiteral("1 2")}) {
        int posicao = 0;
        EXPECT_EQ(caixa->strValor->validator()->validate(recusado, posicao), QValidator::Invalid);
    }
    caixa->strValor->setText(QString::number(outra));
    mensagens.Limpar();
    // This search is started with the Return key and the later ones with the button, so both ways
    // in are covered.
    Tecla(caixa->strValor, Qt::Key_Return);
    ASSERT_NE(form->PaginaClassificacao->tv1->currentItem(), nullptr);
    // The node is identified by the class id it carries, not by its caption.
    EXPECT_EQ(TArvoreClasses::EstadoDoNo(form->PaginaClassificacao->tv1->currentItem()), outra);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();

    // By text: the loaded class's own name finds it again.
    const QString nome =
        Valor(QStringLiteral("select strClasseCNJ from tblClasseCNJ where intClasseCNJId = 7"))
            .toString();
    caixa->rbTexto->click();
    caixa->strValor->setText(nome);
    caixa->btnPesquisar->click();
    ASSERT_NE(form->PaginaClassificacao->tv1->currentItem(), nullptr);
    // The caption may hold more than the name, so it only has to contain it, in any case.
    EXPECT_TRUE(
        form->PaginaClassificacao->tv1->currentItem()->text(0).contains(nome, Qt::CaseInsensitive))
        << form->PaginaClassificacao->tv1->currentItem()->text(0).toStdString();

    // A code that is no class finds nothing; no code at all is refused with a message.
    caixa->rbCodigo->click();
    caixa->strValor->setText(QStringLiteral("987654"));
    mensagens.Limpar();
    caixa->btnPesquisar->click();
    // A search without a match is told in the label. The messages are not cleared again before the
    // next search, so the single one counted at the end also proves that this one showed none.
    EXPECT_EQ(form->PaginaClassificacao->lblResultado->text(),
              QStringLiteral("Nenhuma ocorrência encontrada"));
    caixa->strValor->clear();
    caixa->btnPesquisar->click();
    EXPECT_EQ(mensagens.Textos().size(), 1);
}

TEST_F(FormAlterarPeticaoInicialTest, TheSubjectSearchFindsTheLeafThatAdicionarLinks) {
    Admin().Executar(QStringLiteral(
        "delete from tblProcessoAssunto where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    // A leaf is taken, the one with the highest id, and its exact name is what gets typed in the
    // search box.
    const QString folha = Valor(QStringLiteral("select strAssuntoCNJ from tblAssuntoCNJ f"
                                               " where not exists (select from tblAssuntoCNJ c"
                                               "   where c.intAssuntoCNJPaiId = f.intAssuntoCNJId)"
                                               " order by intAssuntoCNJId desc limit 1"))
                              .toString();
    ASSERT_FALSE(folha.isEmpty());
    Abrir(124);
    form->PagPeticaoInicial->setCurrentIndex(2);
    form->PaginaAssuntos->PesquisaAssunto->strValorAssunto->setText(folha);
    mensagens.Limpar();
    Tecla(form->PaginaAssuntos->PesquisaAssunto->strValorAssunto, Qt::Key_Return);
    // Fails fatally because the next line dereferences the node; the messages shown, if any,
    // explain why nothing was found.
    ASSERT_NE(form->PaginaAssuntos->tvAssuntos->currentItem(), nullptr)
        << mensagens.Textos().join('|').toStdString();
    EXPECT_EQ(form->PaginaAssuntos->tvAssuntos->currentItem()->text(0), folha);
    // Adds whatever node is current, so this step depends on the search having moved the tree's
    // selection.
    form->btnAdicionarAssuntoClick();
    ASSERT_EQ(form->PaginaAssuntos->grdAssuntos->rowCount(), 1);
    // Column 0 holds the order and column 1 the subject's name. The links were deleted at the
    // start, so the first one gets order 1.
    EXPECT_EQ(form->PaginaAssuntos->grdAssuntos->item(0, 0)->text(), QStringLiteral("1"));

    // No field chosen: the tree's refusal is told.
    form->PaginaAssuntos->PesquisaAssunto->cklPesquisaAssunto->item(0)->setCheckState(
        Qt::Unchecked);
    // Cleared after the box is unticked, so that what is read below comes from the search alone.
    mensagens.Limpar();
    form->PaginaAssuntos->PesquisaAssunto->btnPesquisarAssunto->click();
    EXPECT_TRUE(
        mensagens.Textos().contains(QStringLiteral("Não foi selecionado nenhum tipo de filtro")))
        << mensagens.Textos().join('|').toStdString();
}

// Two workstations add a subject to the same case at once: the form's Adicionar waits for the
// other's order and takes the next one.
TEST_F(FormAlterarPeticaoInicialTest, TwoWorkstationsAddingSubjectsLeaveNoGapOrRepeat) {
    Admin().Executar(QStringLiteral(
        "delete from tblProcessoAssunto where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    // Two different leaves, the first for the other workstation and the second for the form, so
    // that the final text tells who got which order.
    Query folhas(Admin(),
                 QStringLiteral("select intAssuntoCNJId, strAssuntoCNJ from tblAssuntoCNJ f"
                                " where not exists (select from tblAssuntoCNJ c"
                                "   where c.intAssuntoCNJPaiId = f.intAssuntoCNJId)"
                                " order by intAssuntoCNJId limit 2"));
    folhas.Open();
    ASSERT_EQ(folhas.RecordCount(), 2);
    const int daOutra = folhas.FieldByName("intAssuntoCNJId").AsInteger();
    folhas.Next();
    const int doForm = folhas.FieldByName("intAssuntoCNJId").AsInteger();
    Abrir(124);
    // The node is chosen before the other session starts, leaving only the click to run against
    // it.
    QTreeWidgetItem* no = form->ArvoreAssuntos->NoDoAssunto(doForm);
    ASSERT_NE(no, nullptr);
    form->PaginaAssuntos->tvAssuntos->setCurrentItem(no);

    // Signals that the other session has made its link but not yet committed it. It is declared
    // before the future on purpose: the future returned by std::async waits in its destructor, so
    // the thread ends while this promise still exists.
    std::promise<void> vinculou;
    auto outra = std::async(std::launch::async, [this, daOutra, &vinculou] {
        // The thread logs on with a connection of its own, as a second workstation would, and so
        // has its own transaction.
        Conexao estacao;
        AbrirComoPerfil(estacao, Banco(), kDistribuidor);
        // The explicit transaction keeps the new link uncommitted after the call; committed at
        // once, it would leave the form nothing to wait for.
        estacao.Executar(QStringLiteral("begin"));
        Query q(estacao, QStringLiteral("select * from sp_CadastrarProcessoAssunto(124, 2101, "
                                        ":assunto, 'Da outra estação', 1)"));
        q.ParamByName("assunto") = daOutra;
        q.Open();
        // Read in the thread and returned through the future, so the check runs in the main thread
        // after the other session has finished.
        const int erro = q.FieldByName("erro").AsInteger();
        vinculou.set_value();
        // Holds the transaction open for 300 ms, the time in which the form's own addition is
        // meant to run into it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        estacao.Executar(QStringLiteral("commit"));
        return erro;
    });
    // Without this wait the form could add its subject first and take order 1, and the expected
    // text below would be reversed.
    vinculou.get_future().wait();
    // Runs while the other transaction is still open; it can only take order 2 after that one
    // commits.
    form->btnAdicionarAssuntoClick();
    EXPECT_EQ(outra.get(), 0);
    // With ids 10 and 11, for example, the text would be "10:1 11:2". A repeated order or a gap
    // would show in it at once.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intAssuntoId || ':' || intOrdem, ' '"
                                   " order by intOrdem) from tblProcessoAssunto"
                                   " where intProcessoId = 124 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("%1:1 %2:2").arg(daOutra).arg(doForm));
    // The grid must also show the other workstation's subject, although this form never added it.
    ASSERT_EQ(form->PaginaAssuntos->grdAssuntos->rowCount(), 2);
    EXPECT_EQ(form->PaginaAssuntos->grdAssuntos->item(1, 0)->text(), QStringLiteral("2"));
}

TEST_F(FormAlterarPeticaoInicialTest, TheCostsTabSumsTheRecordedSlipsAccount) {
    // The account of case 123's slip: two items, and the petition's own value of the action.
    Admin().Executar(QStringLiteral(
        "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,"
        "  monCustasDiscriminacao) values (1, 2101, 1, 150.00), (1, 2101, 2, 100.40);"
        "update tblCustas c set monAcao = p.monAcao from tblProcesso p"
        " where c.intCustasId = 1 and c.intMunicipioComarcaId = 2101"
        "   and p.intProcessoId = 123 and p.intMunicipioComarcaId = 2101;"));
    Abrir(123);
    mensagens.Limpar();
    // The handler is called directly, because the Costs tab is disabled for a case whose slip is
    // already recorded.
    form->TabCustasShow();
    ASSERT_EQ(form->PaginaCustas->grdCustas->rowCount(), 2);
    // 150.00 plus 100.40. The comparison allows for the tiny rounding of binary fractions, which
    // an exact one would not.
    EXPECT_DOUBLE_EQ(form->SomarCustas(), 250.40);
    EXPECT_EQ(form->PaginaCustas->lblTotalCustas->text(), QStringLiteral("Total: R$250,40"));
    EXPECT_EQ(form->PaginaCustas->monValorBoleto->text(), QStringLiteral("250,40"));
    EXPECT_TRUE(form->PaginaCustas->lblValorAcaoCustas->text().startsWith(
        QStringLiteral("Valor da Ação: R$ ")));
    // The update above made both values of the action equal, so no warning may appear; the second
    // half makes them differ.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();

    // An account whose value of the action differs from the petition's is pointed out.
    Admin().Executar(QStringLiteral(
        "update tblCustas set monAcao = 1.00 where intCustasId = 1 and intMunicipioComarcaId = 2101"));
    // The case is opened again so that the form reads the changed account, and the messages are
    // cleared before the tab's handler runs.
    Abrir(123);
    mensagens.Limpar();
    form->TabCustasShow();
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos().first().startsWith(QStringLiteral("ATENÇÃO: ")));
    // The warning has to quote the account's own value, the 1.00 just stored, in Brazilian format.
    EXPECT_TRUE(
        mensagens.Textos().first().contains(QStringLiteral("Valor da Ação nas Custas = R$ 1,00")));
}

TEST_F(FormAlterarPeticaoInicialTest, InquiryPageGuardAndLetterFieldExits) {
    Abrir(123);
    // The inquiry tab is not visible for case 123, so it is shown and made current first; the
    // guard under test acts on leaving it.
    form->MostrarAba(4, true);
    form->PagPeticaoInicial->setCurrentIndex(4);
    form->PaginaInquerito->strNumeroInquerito->clear();
    form->PaginaInquerito->intDistritoPolicialId->SetLookupValue({});
    struct Caso {
        QString numero;
        QString distrito;
        QString mensagem;  // empty: the page may change
    };
    // The order of the rows matters: the two refused ones leave the form on page 4, where the next
    // row needs it, and the complete one comes last because it does leave the page. The number is
    // checked before the district.
    for (const Caso& caso :
         {Caso{{}, {}, QStringLiteral("O campo NÚMERO DO INQUÉRITO é obrigatório.")},
          Caso{QStringLiteral("12/2026"),
               {},
               QStringLiteral("Deve ser selecionado o distrito policial.")},
          Caso{QStringLiteral("12/2026"), QStringLiteral("1"), {}}}) {
        SCOPED_TRACE(caso.mensagem.toStdString());
        form->PaginaInquerito->strNumeroInquerito->setText(caso.numero);
        form->PaginaInquerito->intDistritoPolicialId->SetLookupValue(caso.distrito);
        mensagens.Limpar();
        // Trying to turn to the first page is what sets off the guard; when it refuses, the
        // current index must be 4 again.
        form->PagPeticaoInicial->setCurrentIndex(0);
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(form->PagPeticaoInicial->currentIndex(), 0);
            EXPECT_TRUE(mensagens.Textos().isEmpty());
        } else {
            EXPECT_EQ(form->PagPeticaoInicial->currentIndex(), 4);
            EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
        }
    }

    // The precatory letter's required fields, each on leaving it empty.
    for (TwwDBEdit* campo :
         {form->PaginaCarta->strNumeroCartaPrecatoria, form->PaginaCarta->strDeprecante,
          form->PaginaCarta->strPrazoCumprimento}) {
        // One handler serves the three fields and receives the field being left, so each is tried
        // empty, which is refused, and then with a text, which passes in silence.
        campo->clear();
        mensagens.Limpar();
        form->CampoCartaObrigatorioExit(campo);
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("O campo é obrigatório.")});
        campo->setText(QStringLiteral("x"));
        mensagens.Limpar();
        form->CampoCartaObrigatorioExit(campo);
        EXPECT_TRUE(mensagens.Textos().isEmpty());
    }
    // An empty lookup value means no district chosen; this field has its own handler and message.
    form->PaginaCarta->intMunicipioCartaPrecatoriaId->SetLookupValue({});
    mensagens.Limpar();
    form->intMunicipioCartaPrecatoriaIdExit();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deve ser selecionado uma comarca de origem.")});
}

TEST_F(FormAlterarPeticaoInicialTest, ChangingTheOriginDistrictReloadsItsTerms) {
    Abrir(123);
    // Uses click() so that the box's handlers run as they do for the clerk.
    form->PaginaProcesso->bolComarcaOrigem->click();
    ASSERT_TRUE(form->PaginaProcesso->bolComarcaOrigem->isChecked());
    // Reset after the tick, so that finding it true later can only be due to the choice of
    // district.
    form->ComarcaOrigemAlterada = false;
    // The clerk picks the district in the list.
    form->PaginaProcesso->intMunicipioComarcaOrigemId->SetLookupValue(QStringLiteral("2101"));
    // QComboBox emits activated only for a choice made by the user, not for one set by code, so
    // the signal is sent by hand.
    emit form->PaginaProcesso->intMunicipioComarcaOrigemId->activated(
        form->PaginaProcesso->intMunicipioComarcaOrigemId->currentIndex());
    EXPECT_TRUE(form->ComarcaOrigemAlterada);
    // The flag only records the change; the terms are counted after this exit handler has run.
    form->intMunicipioComarcaOrigemIdExit();
    const int termos =
        Valor(QStringLiteral(
                  "select count(*) from tblMunicipio where intMunicipioPrincipalId = 2101"))
            .toInt();
    // Makes sure the next comparison is not satisfied by two empty lists.
    ASSERT_GT(termos, 0);
    EXPECT_EQ(form->SqlTermoOrigem->RecordCount(), termos);
    form->PaginaProcesso->intMunicipioTermoOrigemId->SetLookupValue(QStringLiteral("2102"));
    EXPECT_EQ(form->PaginaProcesso->intMunicipioTermoOrigemId->LookupValue(),
              QStringLiteral("2102"));
}

// The re-issue after a redistribution: the chooser holds only the loaded number, and the
// protocol carries the redistribution's title and its motive, three copies on one page.
TEST_F(FormAlterarPeticaoInicialTest, ReissueOfARedistributionShowsItsTitleAndMotive) {
    // Turns the case's distribution into a redistribution with a known motive, before the form
    // loads it.
    Admin().Executar(
        QStringLiteral("update tblDistribuicao set bolDistribuicaoOuRedistribuicao = 'R',"
                       "       strMotivo = 'Impedimento do juiz titular', intUsuarioId = 1"
                       " where intProcessoId = 123 and intMunicipioComarcaId = 2101"));
    Abrir(123);
    TFormSelecionaProcesso dialogo(form.get());
    form->PrepararReemissao(dialogo);
    // These six edits together make up the number; with all of them locked, no other case can be
    // chosen.
    for (TEdit* parte : {dialogo.edtPesquisa, dialogo.edDV, dialogo.edAno, dialogo.edJ,
                         dialogo.edTR, dialogo.edUO})
        EXPECT_TRUE(parte->isReadOnly()) << parte->objectName().toStdString();
    EXPECT_FALSE(dialogo.btnNumeracaoUnica->isEnabled());
    EXPECT_EQ(dialogo.edtPesquisa->text(),
              Valor(QStringLiteral("select intNSequencial::text from tblProcesso"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString());
    dialogo.rdgImpressao->SetItemIndex(1);
    mensagens.Limpar();
    // The handler is called without showing the dialog, which would otherwise wait for the clerk.
    dialogo.btnImprimirClick();
    // A dialog marked as cancelled has no case to print, so the test stops here and prints the
    // messages that explain it.
    ASSERT_FALSE(dialogo.Cancelado) << mensagens.Textos().join('|').toStdString();
    EXPECT_EQ(dialogo.ProcessoEncontradoId(), QStringLiteral("123"));
    // The protocol is generated as a document in memory, so its text can be searched without a
    // printer.
    const relatorio::Documento doc =
        dialogo.PrepararProtocolo({true, QStringLiteral("Sec. de Vara")}).Gerar();
    EXPECT_EQ(doc.NumeroPaginas(), 1);
    // One title for each of the three copies, all on the single page; the title of an ordinary
    // distribution must not appear at all.
    EXPECT_EQ(doc.Procurar(QStringLiteral("PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO")).size(), 3u);
    EXPECT_EQ(
        doc.Procurar(QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO")).size(),
        0u);
    EXPECT_EQ(doc.ProcurarTrecho(QStringLiteral("Impedimento do juiz titular")).size(), 3u);
}

}  // namespace

namespace {

// Every menu role whose item opens the alteration, logged on as its own test
// user, loads the case and saves a change of it.
TEST_F(FormAlterarPeticaoInicialTest, EachMenuRoleLoadsAndSaves) {
    for (const char* papel : {"rolPreDistribuicao", "rolDistribuicaoExterna", "rolAdministracao"}) {
        SCOPED_TRACE(papel);
        // Logs on again in each pass, so loading and saving both run with the rights of that role
        // alone.
        EntrarComoPapel(QString::fromLatin1(papel));
        mensagens.Limpar();
        Abrir(123);
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
        ASSERT_TRUE(form->Salvar->isEnabled());
        // The role is part of the name, so every pass stores a different text; a save that wrote
        // nothing would leave the previous role's name and fail.
        const QString autora = QStringLiteral("AUTORA DE %1").arg(QString::fromLatin1(papel));
        form->PaginaProcesso->Partes->strParteAtiva->setText(autora);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
        EXPECT_EQ(
            Valor(QStringLiteral("select strParteAtiva from tblProcesso"
                                 " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                .toString(),
            autora);
        // Released before the next login, because the form was opened in the session that is about
        // to be replaced.
        form.reset();
    }
}

}  // namespace
