// The case registration screen on the demonstration cases (123: civil,
// competence 1, class 7, sector 2; 126: archived, sector 2), with the class
// tree read from a reference-table cache built for the test, as the registry
// office's clerk opens it (the distribution desk where its opener's leave is
// the subject).

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QValidator>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "framework/ArvoreClasses.h"
#include "framework/PesquisaClasse.h"
#include "framework/dmXML.h"
#include "intake/AbaCartaPrecatoriaProcesso.h"
#include "intake/AbaInqueritoProcesso.h"
#include "intake/AbaPartesProcesso.h"
#include "intake/AbaUltimaDistribuicaoProcesso.h"
#include "intake/FormCadastrarProcesso.h"
#include "intake/PaginaClassificacaoProcesso.h"
#include "records/FormCadastrarParte.h"
#include "records/FormVincularAdvogado.h"
#include "records/FormVincularObjeto.h"
#include "records/FormVincularValor.h"
#include "support/ClassificacaoTeste.h"

namespace {

// Expected word for word when archived case 126 is opened from another sector while the
// exceptional period is open. In that row the save buttons stay enabled, so this text stands for
// admission with a warning, unlike the sector message, which comes with the buttons disabled.
const QString kAvisoExcepcional = QStringLiteral(
    "ATENÇÃO: Este processo está arquivado, baixado ou suspenso e está acessível apenas para "
    "atualização cadastral, conforme período excepcional definido.");

// Fixture that gives a test its own cache folder, a logged-on clerk and a slot for the form. Tests
// first arrange rows and session fields and then call Abrir, because what they check is the state
// the form takes from them while opening. Changing the session afterwards would not exercise that
// path.
class FormCadastrarProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Checked before the path is used: an invalid QTemporaryDir gives an empty file path, and
        // the cache variable would then point nowhere.
        ASSERT_TRUE(pasta_.isValid());
        // The environment belongs to the whole test process, so the earlier value is kept here for
        // TearDown to put back. Without that, later tests would look for a folder that goes away
        // with this fixture.
        cacheAnterior_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta_.filePath(QStringLiteral("xml")).toUtf8());
        // The registry office's clerk (sector 2), whose menu opens the registration.
        EntrarComo(kEscrivao);
        // Built last on purpose: it takes the connection and the district from the session as they
        // stand after the login, and by now the cache variable already names the temporary folder.
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
    }

    void TearDown() override {
        // The form goes first, while the session, the window and the cache folder it was opened
        // with still exist. The base's TearDown runs last for the same reason.
        form.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior_);
        AmbienteFormularios::TearDown();
    }

    // `alterarCadastro`: the opener's leave to change the registration.
    void Abrir(int processo = 123, bool alterarCadastro = false) {
        form = TFormModelo::Criar<TFormCadastrarProcesso>();
        // Set between creation and AbrirProcesso so that the leave is in place when the case is
        // loaded. AcessoPorSetorEPeriodoExcepcional expects ExcluirParte and Enviar to reflect it
        // as soon as Abrir returns.
        form->PermiteAlterarCadastro = alterarCadastro;
        form->AbrirProcesso(processo);
        form->show();
    }

    // Answers by tab visibility, not by which page is current. A widget that is no page of the tab
    // control has index -1 and also yields false, so a false expectation alone does not prove that
    // the page exists.
    bool PaginaVisivel(QWidget* pagina) {
        return form->PaginaProcesso->isTabVisible(form->PaginaProcesso->indexOf(pagina));
    }

    // Clicks the node of a class in the tree, as the user would.
    void Escolher(int classe) {
        // Needs a competence whose classes are already in the tree. A case without a competence
        // opens with an empty tree, as GrupoDaCompetenciaConformeOProcesso shows, and then there
        // is no node to click.
        EscolherClasseNaArvore(form->PaginaClassificacao->tv1, *form->Arvore(), classe);
    }

    // A key as the keyboard sends it: to the focused control of the form.
    void TeclaNoForm(int tecla) {
        // focusWidget() remembers the child that last asked for focus even when the window is not
        // active, so the key reaches the right control without activating the window. With no such
        // child the form itself receives it.
        QWidget* focado = form->focusWidget();
        Tecla(focado ? focado : form.get(), tecla);
    }

    // Chooses a competence in the combo, as the user would.
    void EscolherCompetencia(const QString& competencia) {
        EscolherCompetenciaNaLista(form->PaginaClassificacao->strCompetencia, competencia);
    }

    // Reads the stored row, not the screen, as competence/class, for example "1/7". Tests use it
    // to tell a choice merely shown from one that was saved. In PostgreSQL a null on either side
    // of || makes the whole text null, so a case without a competence would not read as "/7".
    QString Classificacao(int processo) {
        return Valor(QStringLiteral("select intCompetenciaId || '/' || intClasseCNJId"
                                    "  from tblProcesso where intMunicipioComarcaId = 2101"
                                    "   and intProcessoId = %1")
                         .arg(processo))
            .toString();
    }

    FormCriado<TFormCadastrarProcesso> form;

  private:
    // QTemporaryDir removes its folder when the fixture object is destroyed, which happens after
    // TearDown has dropped the form and restored the variable.
    QTemporaryDir pasta_;
    QByteArray cacheAnterior_;
};

TEST_F(FormCadastrarProcessoTest, PaginasSeguemAClasseDoProcesso) {
    struct Caso {
        int classe;
        bool inquerito, carta, cda;
    };
    // One class for each optional page, plus class 7 as the control that shows none of them. Each
    // row checks all three pages, so a page left visible by mistake fails as surely as one that is
    // missing.
    const Caso casos[] = {
        {279, true, false, false},
        {1455, false, true, false},
        {1116, false, false, true},
        {7, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        // The class is written to the row before Abrir, because the form decides on its pages from
        // the case it loads. Each turn ends by dropping the form, so no page state carries over to
        // the next class.
        Admin().Executar(
            QStringLiteral("update tblProcesso set intClasseCNJId = %1"
                           " where intProcessoId = 123 and intMunicipioComarcaId = 2101")
                .arg(c.classe));
        Abrir();
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro do Processo"));
        EXPECT_EQ(PaginaVisivel(form->TabInquerito), c.inquerito);
        EXPECT_EQ(PaginaVisivel(form->TabCartaPrecatoria), c.carta);
        EXPECT_EQ(PaginaVisivel(form->TabCda), c.cda);
        EXPECT_EQ(form->intClasseCNJId->text(), QString::number(c.classe));
        form.reset();
    }
}

// The letter and the inquiry are read when their page is opened; the last
// distribution when the case is shown.
TEST_F(FormCadastrarProcessoTest, PaginasDoProcessoLidasAoAbrir) {
    struct Caso {
        int processo;
        int classe;
        // A pointer to member, because the table is built before any form exists. It is applied to
        // the open form with .* further down, and the lambda in the next field reads the number
        // from that same form.
        QWidget* TFormCadastrarProcesso::*pagina;
        std::function<QString(TFormCadastrarProcesso&)> numero;
        const char* esperado;
    };
    const Caso casos[] = {
        {124, 1455, &TFormCadastrarProcesso::TabCartaPrecatoria,
         [](TFormCadastrarProcesso& f) { return f.AbaCartaPrecatoria->strNumero->text(); },
         "0457/2024"},
        {201, 279, &TFormCadastrarProcesso::TabInquerito,
         [](TFormCadastrarProcesso& f) { return f.AbaInquerito->strNumero->text(); },
         "IP 112/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.processo);
        // Gives the case a class that shows the page under test: 1455 for the letter, 279 for the
        // inquiry. Otherwise the tab would be hidden and making it current would not stand for a
        // clerk opening it.
        Admin().Executar(
            QStringLiteral("update tblProcesso set intClasseCNJId = %1"
                           " where intProcessoId = %2 and intMunicipioComarcaId = 2101")
                .arg(c.classe)
                .arg(c.processo));
        Abrir(c.processo);
        // The empty number before the tab is entered is the proof of the late reading. If it were
        // already filled here, the comparison after setCurrentWidget would pass without showing
        // that opening the page did the work.
        EXPECT_TRUE(c.numero(*form).isEmpty());
        EXPECT_EQ(form->AbaUltimaDistribuicao->ProcessoId(), c.processo);
        EXPECT_GT(form->AbaUltimaDistribuicao->DistribuicaoId(), 0);
        form->PaginaProcesso->setCurrentWidget((*form).*c.pagina);
        EXPECT_EQ(c.numero(*form), QString::fromUtf8(c.esperado));
        form.reset();
    }
}

TEST_F(FormCadastrarProcessoTest, AcessoPorSetorEPeriodoExcepcional) {
    struct Caso {
        const char* nome;
        int processo;
        int setor;
        bool periodo;
        bool gravavel;
        QString mensagem;  // empty: none
    };
    // %1 is the name of the sector that holds the case, not of the sector logged on. The rows
    // below fill it with the same name for cases 123 and 126, since both are in sector 2.
    const QString outroSetor =
        QStringLiteral("O processo está no setor %1. Algumas funcionalidades foram inativadas.");
    const QString setor2 =
        Valor(QStringLiteral("select strSetor from viewProcesso where intProcessoId = 123"))
            .toString();
    // Rows one to three vary one fact at a time. Archived, other sector and open period gives a
    // writable case with the notice; closing the period makes it read-only; keeping the period but
    // taking an active case is read-only too. The last two are writable without any message:
    // sector 205, and the case's own sector 2 with the period closed.
    const Caso casos[] = {
        {"arquivado de outro setor no período", 126, 3, true, true, kAvisoExcepcional},
        {"arquivado de outro setor fora do período", 126, 3, false, false, outroSetor.arg(setor2)},
        {"ativo de outro setor no período", 123, 3, true, false, outroSetor.arg(setor2)},
        {"setor sem restrição", 123, 205, false, true, {}},
        {"setor do processo", 123, 2, false, true, {}},
    };
    for (const Caso& c : casos)
        for (const bool alterar : {false, true}) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(alterar ? "pode alterar o cadastro" : "sem alterar o cadastro");
            // Sector and period go into the session before Abrir, since the buttons are judged
            // right after the opening. The five rows run with and without the opener's leave, ten
            // openings in all, each with an emptied message list so that the exact comparison
            // holds.
            sessao->SetorId = c.setor;
            sessao->PeriodoExcepcionalAberto = c.periodo;
            mensagens.Limpar();
            Abrir(c.processo, alterar);
            EXPECT_EQ(mensagens.Textos(),
                      c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
            EXPECT_EQ(form->PaginaClassificacao->btnSalvarClassificacao->isEnabled(), c.gravavel);
            EXPECT_EQ(form->Vincular->isEnabled(), c.gravavel);
            EXPECT_EQ(form->Desvincular->isEnabled(), c.gravavel);
            EXPECT_EQ(form->AbaPartes->btnSalvarParte->isEnabled(), c.gravavel);
            for (QPushButton* b : {form->AbaCartaPrecatoria->btnSalvarPrecatoria,
                                   form->AbaInquerito->btnSalvarInquerito,
                                   form->AbaUltimaDistribuicao->btnSalvarUltimaDistribuicao})
                EXPECT_EQ(b->isEnabled(), c.gravavel) << b->objectName().toStdString();
            // Excluding parties and sending the case need the opener's leave and a case that
            // may be written.
            EXPECT_EQ(form->ExcluirParte->isEnabled(), c.gravavel && alterar);
            // Both conditions are needed. The archived case in the open period with alterar false
            // has gravavel true, so saving is enabled while sending stays disabled; the active
            // case of another sector with alterar true has both disabled.
            EXPECT_EQ(form->Enviar->isEnabled(), c.gravavel && alterar);
            form.reset();
        }
}

TEST_F(FormCadastrarProcessoTest, GrupoDaCompetenciaConformeOProcesso) {
    Abrir();
    EXPECT_TRUE(form->PaginaClassificacao->gbCompetencia->isEnabled());
    EXPECT_EQ(form->PaginaClassificacao->intCompetenciaId->text(), QStringLiteral("1"));
    EXPECT_FALSE(form->PaginaClassificacao->memClasseCNJ->toPlainText().isEmpty());
    form.reset();

    // Only the competence differs between these openings of case 123. With 1 the group can be
    // changed, with 50 it is locked, and with null it is open again so that a first competence can
    // be chosen.
    Admin().Executar(
        QStringLiteral("update tblProcesso set intCompetenciaId = 50"
                       " where intProcessoId = 123 and intMunicipioComarcaId = 2101"));
    Abrir();
    EXPECT_FALSE(form->PaginaClassificacao->gbCompetencia->isEnabled());
    form.reset();

    Admin().Executar(
        QStringLiteral("update tblProcesso set intCompetenciaId = null"
                       " where intProcessoId = 123 and intMunicipioComarcaId = 2101"));
    Abrir();
    EXPECT_TRUE(form->PaginaClassificacao->gbCompetencia->isEnabled());
    EXPECT_TRUE(form->PaginaClassificacao->intCompetenciaId->text().isEmpty());
    // Without a competence there is nothing to fill the tree from, so it must be empty and not
    // show the classes of a case opened earlier.
    EXPECT_EQ(form->PaginaClassificacao->tv1->topLevelItemCount(), 0);
}

TEST_F(FormCadastrarProcessoTest, SalvarClassificacao) {
    Abrir();
    // Empties both the class text and the tree selection, so the save finds no class chosen. The
    // refusal must leave the row at 1/7, which is read back from the database.
    form->PaginaClassificacao->memClasseCNJ->clear();
    form->PaginaClassificacao->tv1->clearSelection();
    form->btnSalvarClassificacaoClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Selecione uma Competência e uma Classe para o processo."));
    EXPECT_EQ(Classificacao(123), QStringLiteral("1/7"));

    // Same competence, another class: always allowed. The letter page follows
    // the chosen class.
    mensagens.Limpar();
    Escolher(261);
    EXPECT_TRUE(PaginaVisivel(form->TabCartaPrecatoria));
    form->btnSalvarClassificacaoClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    EXPECT_EQ(Classificacao(123), QStringLiteral("1/261"));
    // A successful save locks the competence group, although the same case opened with it enabled.
    // A test that wants to change the competence must therefore do so before saving, or open the
    // case again.
    EXPECT_FALSE(form->PaginaClassificacao->gbCompetencia->isEnabled());
}

// The class search of the classification page: Enter searches, the code mode takes digits
// only, "<" and ">" step through what a search by text found, counted beside them.
TEST_F(FormCadastrarProcessoTest, PesquisaDeClasseNaClassificacao) {
    Abrir();
    form->PaginaProcesso->setCurrentWidget(form->TabClassificacao);
    TCaixaPesquisaClasse* caixa = form->PaginaClassificacao->PesquisaClasse;
    // The page's own members are further names for parts of the search box, so they must be the
    // very same objects. Were the page to keep a separate label, the counter checks below would
    // read one that the search does not update.
    ASSERT_EQ(form->PaginaClassificacao->gbPesquisaClasse, caixa);
    EXPECT_EQ(form->PaginaClassificacao->lblResultado, caixa->lblResultado);
    EXPECT_EQ(form->PaginaClassificacao->btn1->text(), QStringLiteral("<"));
    EXPECT_EQ(form->PaginaClassificacao->btn2->text(), QStringLiteral(">"));

    form->PaginaClassificacao->rbCodigo->click();
    EXPECT_TRUE(form->PaginaClassificacao->cklPesquisa->isHidden());
    ASSERT_NE(form->PaginaClassificacao->strValor->validator(), nullptr);
    // validate() takes both arguments by non-const reference, hence the named variables. The
    // result must be Invalid: a line edit refuses typed input in that state, while Intermediate
    // would let the letter in.
    QString letras = QStringLiteral("7a");
    int posicao = 0;
    EXPECT_EQ(form->PaginaClassificacao->strValor->validator()->validate(letras, posicao),
              QValidator::Invalid);
    form->PaginaClassificacao->strValor->setText(QStringLiteral("261"));
    // The dialog makes a button its default when shown; Enter in the search must not press it.
    form->PaginaClassificacao->btnSalvarClassificacao->setDefault(true);
    Tecla(form->PaginaClassificacao->strValor, Qt::Key_Return);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    // The search moves the tree and the form's class to 261, yet the stored row is still 1/7.
    // Finding a class is a choice on the screen, and only the save button writes it.
    EXPECT_EQ(Classificacao(123), QStringLiteral("1/7"));
    ASSERT_NE(form->PaginaClassificacao->tv1->currentItem(), nullptr);
    EXPECT_EQ(TArvoreClasses::EstadoDoNo(form->PaginaClassificacao->tv1->currentItem()), 261);
    EXPECT_EQ(form->PaginaClassificacao->lblResultado->text(), QStringLiteral("Item 1 de 1"));
    EXPECT_EQ(form->intClasseCNJId->text(), QStringLiteral("261"));

    // Every class of the competence whose name has an "a": more than one to step through.
    form->PaginaClassificacao->rbTexto->click();
    EXPECT_FALSE(form->PaginaClassificacao->cklPesquisa->isHidden());
    form->PaginaClassificacao->strValor->setText(QStringLiteral("a"));
    form->PaginaClassificacao->btnPesquisar->click();
    // The label reads "Item 1 de N". Split at spaces, the fields are 0 "Item", 1 "1", 2 "de" and 3
    // the total, so section(' ', 3) leaves N. Another wording would give a text that toInt() turns
    // into 0, and the next assertion would stop the test.
    const QString total = form->PaginaClassificacao->lblResultado->text().section(u' ', 3);
    ASSERT_GT(total.toInt(), 1) << form->PaginaClassificacao->lblResultado->text().toStdString();
    form->PaginaClassificacao->btn2->click();
    EXPECT_EQ(form->PaginaClassificacao->lblResultado->text(),
              QStringLiteral("Item 2 de ") + total);
    form->PaginaClassificacao->btn1->click();
    EXPECT_EQ(form->PaginaClassificacao->lblResultado->text(),
              QStringLiteral("Item 1 de ") + total);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
}

TEST_F(FormCadastrarProcessoTest, OutraCompetenciaExigeVaraForaDoPeriodo) {
    // A case registered without a distribution has no court.
    Admin().Executar(
        QStringLiteral("insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intSetorId,"
                       " intCompetenciaId, intClasseCNJId) values (990, 2101, 2, 1, 7)"));
    // The refused turn has to come first. It leaves case 990 at 1/7, which the second turn can
    // start from; the other way round the row would already be 2/355 and the check for an
    // unchanged 1/7 would fail.
    for (bool periodo : {false, true}) {
        SCOPED_TRACE(periodo);
        sessao->PeriodoExcepcionalAberto = periodo;
        mensagens.Limpar();
        Abrir(990);
        // A criminal competence, which the district's cases also use.
        EscolherCompetencia(QStringLiteral("2"));
        // Confirms that choosing in the list also set the code before a class is clicked. Class
        // 355 is looked for in the tree of competence 2, so going on without this would fail later
        // with a less clear cause.
        ASSERT_EQ(form->PaginaClassificacao->intCompetenciaId->text(), QStringLiteral("2"));
        Escolher(355);
        form->btnSalvarClassificacaoClick();
        if (periodo) {
            EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"));
            EXPECT_EQ(Classificacao(990), QStringLiteral("2/355"));
        } else {
            EXPECT_EQ(mensagens.Ultima(),
                      QStringLiteral("Não há informação de vara para este processo. Este "
                                     "procedimento somente deve ser feito pela redistribuição."));
            EXPECT_EQ(Classificacao(990), QStringLiteral("1/7"));
        }
        form.reset();
    }
}

TEST_F(FormCadastrarProcessoTest, TeclasDeVinculoAbremSoOSeuFormulario) {
    // Case 201 (sector 3) has an object and a value.
    sessao->SetorId = 3;
    Abrir(201);
    // Opened by the case loop: the base's F5 would ask for another case.
    form->BolEscolherProcesso->setChecked(true);
    struct Caso {
        int tecla;
        const char* classe;
    };
    const Caso casos[] = {{Qt::Key_F3, "TFormVincularObjeto"}, {Qt::Key_F5, "TFormVincularValor"}};
    // The handler is installed before the key is sent, because the key opens the form modally and
    // returns after it closes. The handler notes the class name and rejects the dialog, which lets
    // TeclaNoForm come back.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        mensagens.Limpar();
        QString aberto;
        QString processo;
        AoAbrirModal<QDialog>([&](QDialog* d) {
            aberto = QString::fromUtf8(d->metaObject()->className());
            // The cast gives null for a dialog that is not a case form. The number then stays
            // empty and the comparison with "201" fails, instead of the test reading a field that
            // is not there.
            if (auto* f = qobject_cast<TFormBasicoProcesso*>(d))
                processo = f->intProcessoId->text();
            d->reject();
        });
        TeclaNoForm(c.tecla);
        EXPECT_EQ(aberto, QString::fromUtf8(c.classe));
        EXPECT_EQ(processo, QStringLiteral("201"));
        // Shows that F5 went to the linking form alone: with BolEscolherProcesso checked, the key
        // must neither ask for another case nor close the screen.
        EXPECT_TRUE(mensagens.perguntas.isEmpty());
        EXPECT_TRUE(form->isVisible());
    }
    // A party-level key with no party chosen opens nothing.
    for (int tecla : {Qt::Key_F8, Qt::Key_F9, Qt::Key_F10}) {
        mensagens.Limpar();
        bool abriu = false;
        AoAbrirModal<QDialog>([&](QDialog* d) {
            abriu = true;
            d->reject();
        });
        TeclaNoForm(tecla);
        EXPECT_FALSE(abriu) << tecla;
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("Você deve selecionar as partes antes.")});
    }
}

// Case 123: link 1 (active, plaintiff), link 2 (passive) and link 24 (passive,
// excluded with a reason).
TEST_F(FormCadastrarProcessoTest, ExcluirParteConfereSelecaoELados) {
    // The distribution desk's opener, which may change the register.
    EntrarComo(kDistribuidor);
    Abrir();
    form->PermiteAlterarCadastro = true;
    TAbaPartesProcesso* aba = form->AbaPartes;
    EXPECT_EQ(form->PaginaProcesso->currentWidget(), form->TabPartes);
    EXPECT_TRUE(form->PaginaProcesso->isTabEnabled(0));
    EXPECT_TRUE(form->pnlAviso->isVisible());
    struct Caso {
        const char* nome;
        QList<int> selecionar;
        QString mensagem;
    };
    // Link 24 is passive too but already excluded, so it does not count as a remaining party.
    // Selecting link 2 therefore leaves no passive side and is refused, just as selecting link 1
    // leaves no active side.
    const Caso casos[] = {
        {"nenhuma", {}, QStringLiteral("Você deve selecionar as partes antes.")},
        {"a única ativa", {1}, QStringLiteral("Esse processo não pode ficar sem parte ativa")},
        {"a única passiva", {2}, QStringLiteral("Esse processo não pode ficar sem parte passiva")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        aba->LimparSelecao();
        for (int id : c.selecionar) {
            // Enter acts on the current row, so the row has to be located first. The selection was
            // cleared at the top of the turn; otherwise link 1 would still be selected when link 2
            // is tried.
            ASSERT_TRUE(aba->SqlParte->Locate("intProcessoParteId", id));
            // Enter on the grid toggles the current row.
            Tecla(aba->grdPartes, Qt::Key_Return);
        }
        EXPECT_EQ(aba->Selecionadas(), c.selecionar);
        mensagens.Limpar();
        bool abriu = false;
        AoAbrirModal<QDialog>([&](QDialog* d) {
            abriu = true;
            d->reject();
        });
        form->ExcluirParteClick();
        // The refusal must come before any dialog. The handler is there so that a dialog opened by
        // mistake is recorded and closed, and does not leave the test waiting.
        EXPECT_FALSE(abriu);
        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem});
    }
    // Enter again leaves the row out.
    aba->LimparSelecao();
    ASSERT_TRUE(aba->SqlParte->Locate("intProcessoParteId", 1));
    Tecla(aba->grdPartes, Qt::Key_Return);
    Tecla(aba->grdPartes, Qt::Key_Return);
    EXPECT_TRUE(aba->Selecionadas().isEmpty());
}

TEST_F(FormCadastrarProcessoTest, ItensDaParteAbremSobreAsEscolhidas) {
    Abrir();
    TAbaPartesProcesso* aba = form->AbaPartes;
    for (int id : {1, 2}) {
        ASSERT_TRUE(aba->SqlParte->Locate("intProcessoParteId", id));
        // Toggles whatever row is current, hence the Locate just before it. Two toggles on
        // different rows leave both selected, which is the list {1, 2} that the lawyer form must
        // receive.
        aba->AlternarSelecao();
    }
    struct Caso {
        int tecla;
        const char* classe;
    };
    const Caso casos[] = {{Qt::Key_F8, "TFormVincularAdvogado"},
                          {Qt::Key_F9, "TFormVincularArtigo"},
                          {Qt::Key_F10, "TFormVincularHistorico"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        mensagens.Limpar();
        QString aberto;
        QList<int> partes;
        AoAbrirModal<QDialog>([&](QDialog* d) {
            aberto = QString::fromUtf8(d->metaObject()->className());
            // The lawyer form is the one asked for its parties and case number here. The other two
            // are checked by class name, which is why the comparison of the party list further
            // down is limited to F8.
            if (auto* advogado = qobject_cast<TFormVincularAdvogado*>(d)) {
                partes = advogado->Partes();
                EXPECT_EQ(advogado->IdProcesso, QStringLiteral("123"));
            }
            d->reject();
        });
        TeclaNoForm(c.tecla);
        EXPECT_EQ(aberto, QString::fromUtf8(c.classe));
        if (c.tecla == Qt::Key_F8) {
            EXPECT_EQ(partes, (QList<int>{1, 2}));
        }
    }
    // The selection outlives the reload after the linking form.
    EXPECT_EQ(aba->Selecionadas(), (QList<int>{1, 2}));
}

TEST_F(FormCadastrarProcessoTest, BotaoPartesAbreOCadastroNasPartesDoProcesso) {
    struct Caso {
        int perfil, setor;
        bool alterar;
    };
    // The leave handed to the party registration depends on profile and sector. Profile 3 has it
    // in sector 2; profile 1 has it in sector 205 but not in sector 2.
    const Caso casos[] = {{3, 2, true}, {1, 205, true}, {1, 2, false}};
    for (const Caso& c : casos) {
        // Packs both numbers into one for the failure trace: 3002, 1205 and 1002 for the three
        // rows.
        SCOPED_TRACE(c.perfil * 1000 + c.setor);
        sessao->PerfilId = c.perfil;
        sessao->SetorId = c.setor;
        Abrir();
        ASSERT_TRUE(form->AbaPartes->SqlParte->Locate("intProcessoParteId", 2));
        int linhas = -1;
        // Starts as the opposite of the expected value, as linhas starts at -1. If the
        // registration form never opened, the handler would not run and these comparisons would
        // fail instead of passing by accident.
        bool alterar = !c.alterar;
        QString parte;
        AoAbrirModal<TFormCadastrarParte>([&](TFormCadastrarParte* cadastro) {
            linhas = cadastro->SqlPrincipal->RecordCount();
            alterar = cadastro->PermiteAlterarCadastro;
            parte = cadastro->intParteId->text();
            cadastro->reject();
        });
        form->PartesClick();
        // Parties 1, 2 and 6 (excluded, still on the case).
        EXPECT_EQ(linhas, 3);
        EXPECT_EQ(alterar, c.alterar);
        EXPECT_EQ(parte, QStringLiteral("2"));
        // The registration opened on party 2 because link 2 was the current row, and after it
        // closes the list must still stand on that link.
        EXPECT_EQ(form->AbaPartes->ProcessoParteAtual(), 2);
        form.reset();
    }
}

TEST_F(FormCadastrarProcessoTest, ParteExcluidaMostraMotivo) {
    Abrir();
    TAbaPartesProcesso* aba = form->AbaPartes;
    // Moving the current row is enough to swap the panels; no refresh is asked for. The test goes
    // back to link 1 afterwards to show that the swap also works in the other direction.
    ASSERT_TRUE(aba->SqlParte->Locate("intProcessoParteId", 24));
    EXPECT_TRUE(aba->pnlExclusao->isVisible());
    EXPECT_FALSE(aba->gbDetalheParte->isVisible());
    EXPECT_EQ(aba->strJustificativaExclusao->text(),
              QStringLiteral("Ilegitimidade passiva reconhecida"));
    ASSERT_TRUE(aba->SqlParte->Locate("intProcessoParteId", 1));
    EXPECT_FALSE(aba->pnlExclusao->isVisible());
    EXPECT_TRUE(aba->gbDetalheParte->isVisible());
    EXPECT_TRUE(aba->bolParteAutora->isChecked());
}

TEST_F(FormCadastrarProcessoTest, SalvarParteGravaSoOQueMudou) {
    // xmin is PostgreSQL's number of the transaction that wrote the row version. It changes with
    // an UPDATE even when the values written are the same, so an equal text before and after
    // proves that no write took place.
    const auto linha = [this] {
        return Valor(
                   QStringLiteral("select xmin::text || '/' || bolParteAutora || '/' ||"
                                  " bolSegredoJustica || '/' || intTipoParticipacaoId"
                                  "  from tblProcessoParte"
                                  " where intProcessoParteId = 1 and intMunicipioComarcaId = 2101"))
            .toString();
    };
    Abrir();
    TAbaPartesProcesso* aba = form->AbaPartes;
    ASSERT_TRUE(aba->SqlParte->Locate("intProcessoParteId", 1));
    const QString antes = linha();
    aba->SalvarParteClick();
    EXPECT_EQ(linha(), antes);
    EXPECT_TRUE(mensagens.registros.isEmpty());

    aba->bolSegredoJustica->setChecked(true);
    aba->SalvarParteClick();
    const QStringList depois = linha().split(u'/');
    // The text splits into xmin, plaintiff, secrecy and type of participation. The first part must
    // differ, which shows the write; mid(1) then compares the other three, where the box ticked
    // above must read "S".
    EXPECT_NE(depois.value(0), antes.split(u'/').value(0));
    EXPECT_EQ(depois.mid(1),
              (QStringList{QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("1")}));
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Efetuadas alterações da parte ") +
                                              aba->SqlParte->FieldByName("strParte").AsString()});
    EXPECT_EQ(aba->ProcessoParteAtual(), 1);
}

TEST_F(FormCadastrarProcessoTest, DesvincularAssuntoRenumeraOsSeguintes) {
    // A third subject, linked by the clerk as the subject form links it.
    Query vinculo(sessao->Conexao,
                  QStringLiteral("select erro, MSG from sp_CadastrarProcessoAssunto(123, 2101, "
                                 "3419, '', :usuario)"));
    vinculo.ParamByName("usuario") = sessao->UsuarioId;
    vinculo.Open();
    // The procedure reports refusal through its erro column and not through an exception, so the
    // result has to be read. Going on with two subjects would make the numbering check below
    // meaningless.
    ASSERT_EQ(vinculo.FieldByName("erro").AsInteger(), 0)
        << vinculo.FieldByName("MSG").AsString().toStdString();
    Abrir();
    ASSERT_EQ(form->qryAssuntos->RecordCount(), 3);
    // The middle of the three rows is taken on purpose. The first subject, 10431, keeps order 1,
    // and the third, 3419, must move from 3 to 2; removing the last one would leave no gap to
    // close.
    form->qryAssuntos->setRecNo(2);
    const QString removido = form->qryAssuntos->FieldByName("intProcessoAssuntoId").AsString();
    // The answer is queued before the call, because DesvincularItem asks its question and reads
    // the answer before it returns.
    mensagens.Responder(Resposta::Sim);
    form->DesvincularItem(TFormCadastrarProcesso::ItemDesvinculo::Assunto);
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intAssuntoId || ':' || intOrdem, ','"
                                   " order by intOrdem) from tblProcessoAssunto"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("10431:1,3419:2"));
    EXPECT_EQ(form->qryAssuntos->RecordCount(), 2);
    EXPECT_FALSE(removido.isEmpty());
}

// The competence code takes digits only, and leaving it on a code the list does not hold says
// so and leaves the list without a choice.
TEST_F(FormCadastrarProcessoTest, CodigoDaCompetenciaSoDigitosEInexistenteAvisado) {
    Abrir();
    // hasFocus() is true only in the active window, so the form is activated and the pending
    // events are run before the click. Without this the focus assertion below would fail, and
    // leaving the field would not be simulated.
    QApplication::setActiveWindow(form.get());
    form->PaginaProcesso->setCurrentWidget(form->TabClassificacao);
    QApplication::processEvents();
    const QString escolhida = form->PaginaClassificacao->strCompetencia->currentText();
    form->PaginaClassificacao->intCompetenciaId->clear();
    QTest::mouseClick(form->PaginaClassificacao->intCompetenciaId, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(form->PaginaClassificacao->intCompetenciaId->hasFocus());
    mensagens.Limpar();
    // Typed key by key so that the field's own filter is applied: from "a9x9" the letters are
    // dropped and "99" remains. Code 99 then serves as the one the list does not hold.
    QTest::keyClicks(form->PaginaClassificacao->intCompetenciaId, QStringLiteral("a9x9"));
    EXPECT_EQ(form->PaginaClassificacao->intCompetenciaId->text(), QStringLiteral("99"));
    // Clicking another field takes the focus from the code, and that is what sets off the lookup
    // and its message.
    QTest::mouseClick(form->PaginaClassificacao->strValor, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A competência informada não foi encontrada.")});
    // Shows that the list had a choice to begin with. Otherwise the empty text checked next would
    // prove nothing about the lookup having cleared it.
    EXPECT_FALSE(escolhida.isEmpty());
    EXPECT_TRUE(form->PaginaClassificacao->strCompetencia->currentText().isEmpty());
}

// The unlinking menu's item asks about the current row of its own list and removes it only
// when the clerk says yes.
TEST_F(FormCadastrarProcessoTest, ItemDoMenuDesvincularAgeSobreSuaLista) {
    const QString contagem = QStringLiteral(
        "select count(*) from tblProcessoAssunto"
        " where intProcessoId = 123 and intMunicipioComarcaId = 2101");
    Abrir();
    const int antes = Contar(contagem);
    ASSERT_GT(antes, 0);
    // Found by object name, so renaming the action breaks this test. Triggering it goes through
    // the menu's own connection, whereas other tests call DesvincularItem directly.
    auto* item = form->MenuDesvincular->findChild<QAction*>(QStringLiteral("DesvincularAssunto"));
    ASSERT_NE(item, nullptr);
    // Read before the item is triggered, since the question must name the subject that is current
    // at that moment, and the later "Sim" removes that row.
    const QString assunto = form->qryAssuntos->FieldByName("strProcessoAssunto").AsString();

    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    item->trigger();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja desvincular o assunto ") +
                                              assunto + QStringLiteral(" do processo 123")});
    EXPECT_EQ(Contar(contagem), antes);

    mensagens.Responder(Resposta::Sim);
    item->trigger();
    EXPECT_EQ(Contar(contagem), antes - 1);
    EXPECT_EQ(form->qryAssuntos->RecordCount(), antes - 1);
}

// Case 201 (sector 3): link 14 (party 11, a person) is in custody by its only
// event, an arrest in flagrante, and so is the case.
TEST_F(FormCadastrarProcessoTest, DesvincularHistoricoSoltaParteEProcesso) {
    sessao->SetorId = 3;
    // Joins the party's flag and the case's flag into two letters: "SS" when both are in custody,
    // "NN" when neither is. One text thus shows that both rows were changed by the same unlinking.
    const QString presos = QStringLiteral(
        "select (select bolPreso from tblProcessoParte"
        "         where intProcessoParteId = 14 and intMunicipioComarcaId = 2101) ||"
        "       (select bolReuPreso from tblProcesso"
        "         where intProcessoId = 201 and intMunicipioComarcaId = 2101)");
    ASSERT_EQ(Valor(presos).toString(), QStringLiteral("SS"));
    Abrir(201);
    ASSERT_TRUE(form->AbaPartes->SqlParte->Locate("intProcessoParteId", 14));
    // Exactly one event is required: with a second arrest on record, removing one would not have
    // to release the party.
    ASSERT_EQ(form->AbaPartes->SqlHistorico->RecordCount(), 1);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->DesvincularItem(TFormCadastrarProcesso::ItemDesvinculo::Historico);
    // The question alone: no refusal follows.
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos().first().startsWith(
        QStringLiteral("Deseja desvincular o Historico da parte ")));
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoParteHistorico where intProcessoParteId = 14")),
              0);
    // Without the arrest nobody of the case is in custody.
    EXPECT_EQ(Valor(presos).toString(), QStringLiteral("NN"));
    EXPECT_EQ(form->AbaPartes->ProcessoParteAtual(), 14);
    EXPECT_TRUE(form->AbaPartes->SqlHistorico->IsEmpty());
}

TEST_F(FormCadastrarProcessoTest, DesvincularUltimaParteAtivaMostraRecusa) {
    // Opened step by step instead of through Abrir, because PermiteMenuParte has to be set before
    // AbrirProcesso and Abrir has no argument for it.
    form = TFormModelo::Criar<TFormCadastrarProcesso>();
    form->PermiteMenuParte = true;
    form->AbrirProcesso(123);
    form->show();
    EXPECT_TRUE(form->DesvincularParte->isEnabled());
    ASSERT_TRUE(form->AbaPartes->SqlParte->Locate("intProcessoParteId", 1));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->DesvincularItem(TFormCadastrarProcesso::ItemDesvinculo::Parte);
    // The question is answered with yes first, so the refusal comes from the attempt itself and is
    // the last message. The three links of the case, the excluded one included, must all remain.
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível desvinculara a parte do processo !\rErro N.:2\r"
                             " Ocorreu um erro no Esse processo não pode ficar sem parte ativa\r"
                             " Por favor, tente novamente."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoParte"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toInt(),
              3);
}

// F3 links one object and does nothing after it: the case row, the other
// lists and the classification stay as they were, and the screen asks nothing.
TEST_F(FormCadastrarProcessoTest, F3GravaUmObjetoENadaMais) {
    sessao->SetorId = 3;
    Abrir(201);
    form->BolEscolherProcesso->setChecked(true);
    // A fingerprint of what F3 must leave alone. The xmin of the case row reveals any rewrite of
    // it, and the counts reveal rows added to or removed from the other lists. Objects are left
    // out, as they are expected to grow by one.
    const QString outros = QStringLiteral(
        "select (select xmin::text from tblProcesso where intProcessoId = 201"
        "         and intMunicipioComarcaId = 2101) || '|' ||"
        "       (select count(*) from tblProcessoValor) || '|' ||"
        "       (select count(*) from tblProcessoArma) || '|' ||"
        "       (select count(*) from tblProcessoAssunto) || '|' ||"
        "       (select count(*) from tblProcessoParte)");
    const QString antes = Valor(outros).toString();
    const int objetos = Contar(QStringLiteral("select count(*) from tblProcessoObjeto"));
    const int doProcesso = form->qryObjetos->RecordCount();
    // Runs inside the key press below: it inserts, fills and saves an object, then rejects the
    // form so that control returns to the case screen. The save has already written the row, so
    // rejecting does not undo it.
    AoAbrirModal<TFormVincularObjeto>([](TFormVincularObjeto* objeto) {
        objeto->InserirClick();
        objeto->intTipoObjetoId->SetLookupValue(QStringLiteral("1"));
        objeto->strObjeto->setPlainText(QStringLiteral("Aparelho celular"));
        objeto->SalvarClick();
        objeto->reject();
    });
    mensagens.Limpar();
    TeclaNoForm(Qt::Key_F3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoObjeto")), objetos + 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoObjeto where"
                                    " intProcessoId = 201 and strObjeto = 'Aparelho celular'")),
              1);
    EXPECT_EQ(Valor(outros).toString(), antes);
    EXPECT_TRUE(mensagens.perguntas.isEmpty());
    EXPECT_TRUE(form->isVisible());
    // The hub's list shows the new object at once.
    EXPECT_EQ(form->qryObjetos->RecordCount(), doProcesso + 1);
}

TEST_F(FormCadastrarProcessoTest, CapaSemProcesso) {
    // Zero stands for no case. Printing the cover must then end in the request to find one.
    Abrir(0);
    form->ImprimirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Localize um processo."));
}

}  // namespace

namespace {

// Every menu role whose item opens the registration of a case of its sector,
// logged on as its own test user, loads case 123 with its lists and saves a
// classification.
// (The magistrate's item opens it on the exceptional cases of his office only:
// tests/shell/PerfisNasTelasTest.cpp registers one and saves it as the judge.)
TEST_F(FormCadastrarProcessoTest, CadaPapelDoMenuCarregaEGravaOCadastro) {
    struct Caso {
        const char* papel;
        int classe;
    };
    // The classes alternate because the stored row carries over from one role to the next: 7
    // becomes 261, then 7, then 261 again. Each save therefore has to change the row, and a role
    // whose save wrote nothing would be caught by the final comparison.
    const Caso casos[] = {
        {"rolCartorio", 261},
        {"rolDistribuicaoCadastroProcesso", 7},
        {"rolDistribuicaoExterna", 261},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.papel);
        // The login precedes Abrir so that the lists are loaded and the classification is saved
        // with that role's own rights. An opening message, such as the one about another sector,
        // would fail the next check.
        EntrarComoPapel(QString::fromLatin1(c.papel));
        mensagens.Limpar();
        Abrir();
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
        EXPECT_EQ(form->AbaPartes->SqlParte->RecordCount(), 3);
        EXPECT_EQ(form->qryAssuntos->RecordCount(), 2);
        EXPECT_EQ(form->AbaUltimaDistribuicao->DistribuicaoId(), 1123);
        Escolher(c.classe);
        mensagens.Limpar();
        form->btnSalvarClassificacaoClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
        EXPECT_EQ(Classificacao(123), QStringLiteral("1/%1").arg(c.classe));
        form.reset();
    }
}

}  // namespace

namespace {

// The parties' yes/no columns (excluded, secret, plaintiff, in custody) are
// check boxes: ticked for 'S', with no letter, each as the party's row says.
TEST_F(FormCadastrarProcessoTest, ColunasSimNaoDasPartesSaoMarcas) {
    Abrir();
    QAbstractItemModel* modelo = form->AbaPartes->grdPartes->model();
    TADOQuery* partes = form->AbaPartes->SqlParte;
    ASSERT_GT(partes->RecordCount(), 0);
    // Paired by position with the titles that follow: field i is shown under title i. A new column
    // has to be added at the same place in both lists.
    const QStringList campos{QStringLiteral("bolParteExcluida"),
                             QStringLiteral("bolSegredoJustica"), QStringLiteral("bolParteAutora"),
                             QStringLiteral("bolPreso")};
    const QStringList titulos{QStringLiteral("Excluída"), QStringLiteral("Segredo Justica"),
                              QStringLiteral("Autora"), QStringLiteral("Preso")};
    int linha = 0;
    // The row number advances together with the dataset, so model row n is compared with the n-th
    // party. Both must keep the same order for the comparison to mean anything.
    for (partes->First(); !partes->Eof(); partes->Next(), ++linha) {
        for (int i = 0; i < campos.size(); ++i) {
            // The column is looked up by its title, so moving columns in the grid does not break
            // the test. A title that is not found leaves -1 and stops the test before an invalid
            // cell is read.
            int coluna = -1;
            for (int c = 0; c < modelo->columnCount(); ++c)
                if (modelo->headerData(c, Qt::Horizontal).toString() == titulos[i]) coluna = c;
            ASSERT_GE(coluna, 0) << titulos[i].toStdString();
            const QModelIndex celula = modelo->index(linha, coluna);
            SCOPED_TRACE(campos[i].toStdString());
            EXPECT_TRUE(modelo->data(celula, Qt::DisplayRole).toString().isEmpty());
            // The cell must be ticked exactly when the field holds "S"; any other value, an empty
            // one included, must show an unticked box.
            EXPECT_EQ(modelo->data(celula, Qt::CheckStateRole).toInt() == Qt::Checked,
                      partes->FieldByName(campos[i]).AsString() == u"S");
        }
    }
}

}  // namespace
