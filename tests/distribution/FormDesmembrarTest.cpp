// Splitting a case on screen, as the distribution desk does: the rules that
// refuse before anything is sent, the parties chosen in the order of the
// clicks, the new case announced, and its receipt printed or not.

#include <gtest/gtest.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "distribution/DesmembramentoRegras.h"
#include "distribution/FormDesmembrar.h"
#include "distribution/MarcacaoGrade.h"
#include "framework/AmbienteFormularios.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "support/EscolhaLista.h"
#include "support/ImpressorasTeste.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(DesmembramentoRegras, RecusasNaOrdem) {
    const QVariant juiz(QStringLiteral("90"));
    const QString motivo = QStringLiteral("Ordem judicial");
    // The rows follow the order of the rules, and in the refused ones the data after the failing
    // value is mostly valid. A default QVariant stands for no judge, and a reason made of spaces
    // and a line break counts as missing.
    const struct {
        const char* nome;
        // The values are, in order: whether the sector allows it, parties chosen, parties still in
        // the case, whether an excluded one was chosen, the judge and the reason.
        DadosDesmembramento dados;
        QString mensagem;  // empty: accepted
        // Name of the control the refusal points to. It is empty for the sector refusal, which no
        // entry on the form can cure, and for the accepted row.
        QString controle;
    } casos[] = {
        {"fora do setor",
         {false, 1, 3, false, juiz, motivo},
         QStringLiteral("Este processo não poderá ser desmembrado por não se encontrar na "
                        "Distribuição ou no setor apropriado"),
         {}},
        {"nenhuma",
         {true, 0, 3, false, juiz, motivo},
         QStringLiteral("Favor escolher pelo menos uma Parte para o desmembramento de autos do "
                        "processo!"),
         QStringLiteral("dbgProcessoParte")},
        {"todo o polo",
         {true, 3, 3, false, juiz, motivo},
         QStringLiteral("Não é possível escolher todas as Partes para o desmembramento de autos "
                        "do processo!"),
         QStringLiteral("dbgProcessoParte")},
        // Every party still in the case plus an excluded one passes the count.
        {"todo o polo e uma excluída",
         {true, 4, 3, true, juiz, motivo},
         QStringLiteral("Não é possível desmembrar Parte(s) excluída(s)!"),
         QStringLiteral("dbgProcessoParte")},
        {"sem juiz",
         {true, 1, 3, false, {}, motivo},
         QStringLiteral("Favor informar o juiz que autorizou o desmembramento de autos do "
                        "processo!"),
         QStringLiteral("intJuizId")},
        {"sem motivo",
         {true, 1, 3, false, juiz, QStringLiteral(" \n ")},
         QStringLiteral("Favor informar o motivo para o desmembramento de autos do processo!"),
         QStringLiteral("strMotivo")},
        {"válido", {true, 2, 3, false, juiz, motivo}, {}, {}},
    };
    for (const auto& c : casos) {
        // No value means accepted; the default Recusa then gives the empty message and control
        // that the last row expects.
        const std::optional<Recusa> recusa = RecusaDesmembramento(c.dados);
        EXPECT_EQ(recusa.value_or(Recusa{}).Mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(recusa.value_or(Recusa{}).Controle, c.controle) << c.nome;
    }
    // The ids keep the order given and are not sorted, since that order decides how the parties
    // are listed in the new case.
    EXPECT_EQ(IdsDesmembramento({30, 7, 12}), QStringLiteral("30,7,12"));
    EXPECT_EQ(IdsDesmembramento({}), QString());
    EXPECT_EQ(FalhaDesmembramento(QStringLiteral("X")),
              QStringLiteral("Não foi possível finalizar o desmembramento de autos do processo! "
                             "\n\rOcorreu o erro X.\n\rPor favor, tente novamente.\n\rSe esse "
                             "erro repetir várias vezes, entre em contato com a Administração "
                             "do sistema."));
}

// ---------------------------------------------------------------- the form

// Closes any print preview that opens while it lives, counting its pages.
class VigiaPrevia {
  public:
    // A modal preview holds up the caller in its own event loop, so the test could not close it
    // after SalvarClick. The timer fires inside that loop and does it from there. The lambda keeps
    // a pointer to this object, which must therefore stay where it was built.
    VigiaPrevia() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast gives null when no modal window is active or when it is another kind of
            // dialog, so those are left to their own handlers.
            if (auto* previa =
                    qobject_cast<relatorio::JanelaPrevia*>(QApplication::activeModalWidget())) {
                // Pages are counted before reject closes the preview.
                paginas += previa->Paginas();
                ++abertas;
                previa->reject();
            }
        });
        timer_.start(10);
    }
    int abertas = 0;
    int paginas = 0;

  private:
    QTimer timer_;
};

// Unlike a fixture that keeps one form, this leaves each test to open its own through Abrir, so
// the case can be changed in the database first.
class FormDesmembrar : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
        // Case 123 has its author, one defendant and one excluded defendant;
        // two more defendants join it.
        ExecutarAdmin(QStringLiteral(
            "insert into tblParte (intParteId, strParte) values (95710, 'RÉU DOIS'), (95711, "
            "'RÉU TRÊS');"
            "insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, intParteId, "
            "intTipoParticipacaoId, bolParteAutora) values (2101, 123, 95710, 2, 'N'), (2101, "
            "123, 95711, 2, 'N');"));
    }

    // The case is loaded before the form is shown. The caller owns the returned form, which lives
    // until the end of the test.
    auto Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormDesmembrar>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Moves case 123 to a sector where splitting is allowed. Call it before Abrir, as the form
    // disables its controls on opening a case from elsewhere.
    void NaDistribuicao() {
        ExecutarAdmin(
            QStringLiteral("update tblProcesso set intSetorId = 205 where intProcessoId = 123 and "
                           "intMunicipioComarcaId = 2101"));
    }

    // The grid's rows by party name.
    static int Linha(TFormDesmembrar& form, const QString& parte) {
        // Looks in all the columns, so the test does not depend on where the name is shown. A
        // missing party is recorded as a failure without stopping the test, and -1 then gives an
        // invalid index.
        auto* modelo = form.dbgProcessoParte->model();
        for (int r = 0; r < modelo->rowCount(); ++r)
            for (int c = 0; c < modelo->columnCount(); ++c)
                if (modelo->index(r, c).data().toString() == parte) return r;
        ADD_FAILURE() << "sem a parte " << parte.toStdString();
        return -1;
    }
    static void Marcar(TFormDesmembrar& form, const QString& parte) {
        // Places the cursor, then toggles that row. Calling it again for the same party takes the
        // party out of the choice.
        form.dbgProcessoParte->setCurrentIndex(
            form.dbgProcessoParte->model()->index(Linha(form, parte), 0));
        form.AlternarLinhaAtual();
    }

    QString Juiz() {
        // The lowest judge id linked to the case's court, as text, ready to be picked in the
        // form's judge list.
        return Valor(QStringLiteral("select min(intJuizId) from tblVaraJuiz where "
                                    "intMunicipioComarcaId = 2101 and intVaraId = (select "
                                    "intVaraId from viewResumoProcesso where intProcessoId = 123 "
                                    "and intMunicipioComarcaId = 2101)"))
            .toString();
    }

    QString PartesDoNovo(int novo) {
        // Ordered by the key of the party rows rather than by name or party id, so the text shows
        // the order in which the split stored them.
        return Valor(QStringLiteral("select string_agg(p.strParte, ', ' order by "
                                    "pp.intProcessoParteId) from tblProcessoParte pp join "
                                    "tblParte p using (intParteId) where pp.intProcessoId = %1 "
                                    "and pp.intMunicipioComarcaId = 2101")
                         .arg(novo))
            .toString();
    }
};

TEST_F(FormDesmembrar, ProcessoDeOutroSetorAbreComAvisoEDesligado) {
    // NaDistribuicao is deliberately not called: the case stays in its original sector.
    auto form = Abrir(123);
    EXPECT_EQ(form->lblAviso->text(),
              QStringLiteral("ATENÇÃO: Processo 0000123-77.2024.8.26.4101 NÃO poderá ser "
                             "desmembrado por não se encontrar na Distribuição ou no setor "
                             "apropriado."));
    // The list's type is spelled out because the controls have different classes and no common
    // type could be deduced.
    for (QWidget* controle :
         std::initializer_list<QWidget*>{form->Salvar, form->dbgProcessoParte, form->bolParteAtiva,
                                         form->intJuizId, form->strMotivo})
        EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
    // Calls the handler directly, past the disabled button, to show that the rule also refuses
    // there and asks for no confirmation.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Este processo não poderá ser desmembrado por não se "
                                         "encontrar na Distribuição ou no setor apropriado")});
}

// The mouse chooses parties as in any list: a click the row alone, Ctrl+click
// toggles one, Shift+click the rows from the last one clicked; moving the
// cursor after it keeps them.
TEST_F(FormDesmembrar, MouseEscolhePartesComoEmQualquerLista) {
    NaDistribuicao();
    auto form = Abrir(123);
    ASSERT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    TwwDBGrid* grade = form->dbgProcessoParte;
    // The steps below click rows 0 to 3, so four rows are a precondition.
    ASSERT_EQ(grade->model()->rowCount(), 4);
    // Party ids by grid row, used to turn the row numbers of the steps into the ids that
    // Escolhidas returns.
    const QList<int> id = form->PartesMarcadas->Linhas();
    // Mouse events go to the viewport, and visualRect gives coordinates relative to it.
    const auto clicar = [&](int linha, Qt::KeyboardModifiers teclas = {}) {
        const QRect celula = grade->visualRect(grade->model()->index(linha, 0));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, teclas, celula.center());
    };
    // Sorted because the selection model promises no row order; what is compared is which rows are
    // painted.
    const auto pintadas = [&] {
        QList<int> linhas;
        for (const QModelIndex& i : grade->selectionModel()->selectedRows()) linhas << i.row();
        std::sort(linhas.begin(), linhas.end());
        return linhas;
    };
    // Each step starts from the state left by the one before, so rows cannot be moved or removed
    // alone. After Ctrl+click takes out row 2, that row is the start of the next range:
    // Shift+click on 0 gives 2, 1, 0 and drops row 3.
    const struct {
        int linha;
        Qt::KeyboardModifiers teclas;
        // Ranges run from the starting row towards the click, so going upwards gives a descending
        // order. Ctrl+Shift keeps what was chosen and appends the missing rows: 2, 1, 0 becomes 2,
        // 1, 0, 3.
        QList<int> escolhidas;  // by row, in the order chosen
    } passos[] = {
        {2, {}, {2}},
        {0, Qt::ControlModifier, {2, 0}},
        {1, {}, {1}},
        {3, Qt::ShiftModifier, {1, 2, 3}},
        {2, Qt::ControlModifier, {1, 3}},
        {0, Qt::ShiftModifier, {2, 1, 0}},
        {3, Qt::ControlModifier | Qt::ShiftModifier, {2, 1, 0, 3}},
    };
    for (const auto& p : passos) {
        clicar(p.linha, p.teclas);
        QList<int> esperado;
        for (int linha : p.escolhidas) esperado << id[linha];
        EXPECT_EQ(form->Escolhidas(), esperado) << "linha " << p.linha;
        // Two views of one choice are checked: the ids in click order above, and here the same
        // rows sorted, as the grid paints them.
        QList<int> linhas = p.escolhidas;
        std::sort(linhas.begin(), linhas.end());
        EXPECT_EQ(pintadas(), linhas) << "linha " << p.linha;
    }
    // The space bar still toggles the row under the cursor, the last clicked.
    QTest::keyClick(grade, Qt::Key_Space);
    // The cursor was on row 3, so that one leaves and the others keep their order.
    EXPECT_EQ(form->Escolhidas(), (QList<int>{id[2], id[1], id[0]}));
}

// Two defendants chosen (three, then two), the judge and the reason: the
// new case holds them in that order with the author, the original shows
// them excluded; the receipt is declined.
TEST_F(FormDesmembrar, DesmembraNaOrdemDaEscolha) {
    NaDistribuicao();
    auto form = Abrir(123);
    EXPECT_TRUE(form->lblAviso->text().isEmpty());
    ASSERT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(form->dbgProcessoParte->model()->rowCount(), 4);  // the passive side

    // All the defendants still in the case, then with the excluded one too.
    const auto nome = [&](const char* excluida) {
        // Finds the case's own defendant by its excluded flag: "N" for the one still in the case,
        // "S" for the excluded one. The limit on the id leaves out the two added in SetUp.
        return Valor(QStringLiteral("select p.strParte from tblProcessoParte pp join tblParte p "
                                    "using (intParteId) where pp.intProcessoId = 123 and "
                                    "pp.intMunicipioComarcaId = 2101 and pp.intTipoParticipacaoId "
                                    "= 2 and pp.bolParteExcluida = '%1' and p.intParteId < 95700")
                         .arg(QLatin1String(excluida)))
            .toString();
    };
    Marcar(*form, QStringLiteral("RÉU DOIS"));
    Marcar(*form, QStringLiteral("RÉU TRÊS"));
    Marcar(*form, nome("N"));
    // Judge and reason are filled in so that the refusal can come only from the parties chosen.
    Escolher(form->intJuizId, Juiz());
    form->strMotivo->setPlainText(QStringLiteral("Excesso de litisconsortes"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não é possível escolher todas as Partes para o "
                                         "desmembramento de autos do processo!")});
    mensagens.Limpar();
    // Now four are chosen against three still in the case, so the count rule no longer applies and
    // the excluded party is what gets refused.
    Marcar(*form, nome("S"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não é possível desmembrar Parte(s) excluída(s)!")});
    // Emptied again so that the missing judge and the missing reason can be tested one after the
    // other.
    form->intJuizId->Limpar();
    form->strMotivo->clear();

    // Only three, then two.
    // Moving the cursor keeps the rows chosen; the grid paints them selected.
    form->dbgProcessoParte->setCurrentIndex(form->dbgProcessoParte->model()->index(0, 0));
    // Still four after the cursor moved: the current row and the chosen rows are kept apart.
    EXPECT_EQ(form->Escolhidas().size(), 4);
    EXPECT_EQ(form->dbgProcessoParte->selectionModel()->selectedRows().size(), 4);
    // Marking the same four a second time toggles them all off, leaving an empty choice for the
    // real split.
    for (const QString& parte :
         {QStringLiteral("RÉU DOIS"), QStringLiteral("RÉU TRÊS"), nome("N"), nome("S")})
        Marcar(*form, parte);
    EXPECT_TRUE(form->Escolhidas().isEmpty());
    EXPECT_TRUE(form->dbgProcessoParte->selectionModel()->selectedRows().isEmpty());
    // Chosen against the order of their ids, 95711 before 95710, so the order found later in the
    // new case can only come from the clicks.
    Marcar(*form, QStringLiteral("RÉU TRÊS"));
    Marcar(*form, QStringLiteral("RÉU DOIS"));
    EXPECT_EQ(form->Escolhidas().size(), 2);
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Favor informar o juiz que autorizou o desmembramento "
                                         "de autos do processo!")});
    // The judge is now given and the reason still empty, which moves the refusal on to the next
    // rule.
    Escolher(form->intJuizId, Juiz());
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Favor informar o motivo para o desmembramento de "
                                         "autos do processo!")});
    form->strMotivo->setPlainText(QStringLiteral("Excesso de litisconsortes"));
    mensagens.Limpar();
    // Declining the confirmation creates nothing, and the parties, judge and reason stay in place
    // for the attempt that follows.
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(form->NovoProcesso, 0);

    mensagens.Limpar();
    // The answers are used in the order the boxes open: the confirmation, the success notice, then
    // the offer to print.
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Ok);
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    // The queries below use the new case's number, so the test cannot go on without it.
    ASSERT_GT(form->NovoProcesso, 0) << mensagens.Textos().join(u'|').toStdString();
    const QString numero =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = %1 "
                             "and intMunicipioComarcaId = 2101")
                  .arg(form->NovoProcesso))
            .toString();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Tem certeza que deseja desmembrar a(s) parte(s) "
                                          "selecionada(s)?"),
                           SucessoDesmembramento(numero),
                           QStringLiteral("Deseja imprimir o protocolo do novo processo?")}));
    // The chosen parties come first, in click order, and the author is added after them.
    EXPECT_EQ(PartesDoNovo(form->NovoProcesso),
              QStringLiteral("RÉU TRÊS, RÉU DOIS, JOSÉ APARECIDO DA SILVA"));
    // The list read again: both now excluded, nothing chosen, the entries empty.
    EXPECT_TRUE(form->Escolhidas().isEmpty());
    EXPECT_TRUE(form->strMotivo->Text().isEmpty());
    EXPECT_TRUE(form->intJuizId->LookupValue().isEmpty());
    // Three is the one excluded from the start plus the two that have just moved to the new case.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoParte where intProcessoId = "
                                   "123 and intMunicipioComarcaId = 2101 and bolParteExcluida = "
                                   "'S'"))
                  .toInt(),
              3);
}

// "Sim" to the receipt: the dialog shows the new case's number; cancelled it
// prints nothing, with "3 Vias" the three-copy receipt goes to the preview
// of a computer without printers.
TEST_F(FormDesmembrar, ProtocoloCanceladoNaoImprime) {
    // Simulates a computer with an empty printer list for as long as this object lives, which here
    // is the whole test.
    const ImpressorasDoTeste nenhuma({});
    NaDistribuicao();
    auto form = Abrir(123);
    // Runs one complete split and returns the two texts the receipt dialog showed: the case number
    // and the origin unit.
    const auto desmembrar = [&](const QString& parte, bool imprimir) {
        Marcar(*form, parte);
        Escolher(form->intJuizId, Juiz());
        form->strMotivo->setPlainText(QStringLiteral("Ordem do juiz"));
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        mensagens.Responder(Resposta::Ok);
        mensagens.Responder(Resposta::Sim);
        QStringList numero;
        // Registered before SalvarClick, because the dialog opens and blocks inside that call. The
        // handler fills numero by reference, which works since it runs before this function
        // returns.
        AoAbrirModal<TFormSelecionaProcesso>([&, imprimir](TFormSelecionaProcesso* dialogo) {
            numero << dialogo->edtPesquisa->text() << dialogo->edUO->text();
            EXPECT_TRUE(dialogo->edtPesquisa->isReadOnly());
            if (!imprimir) {
                dialogo->btnCancelar->click();
                return;
            }
            dialogo->rdgImpressao->SetItemIndex(1);
            dialogo->btnImprimir->click();
            // A dialog that refused the print would wait for good.
            if (dialogo->isVisible()) {
                ADD_FAILURE() << mensagens.Ultima().toStdString();
                dialogo->reject();
            }
        });
        // Returns after the dialog, and the preview if there is one, have been closed, so the
        // counters of the watcher can be read straight away.
        form->SalvarClick();
        return numero;
    };
    {
        // Kept in its own block, so this watcher is gone before the second one starts counting
        // from zero.
        VigiaPrevia vigia;
        const QStringList numero = desmembrar(QStringLiteral("RÉU DOIS"), false);
        ASSERT_GT(form->NovoProcesso, 0);
        // The unit is padded to four digits as the dialog shows it: 7 would be 0007. The order is
        // that in which the handler reads the two fields.
        EXPECT_EQ(numero,
                  (QStringList{Valor(QStringLiteral("select intNSequencial from "
                                                    "tblProcesso where intProcessoId = %1")
                                         .arg(form->NovoProcesso))
                                   .toString(),
                               Valor(QStringLiteral("select lpad(intNUnidadeOrigemId::text, "
                                                    "4, '0') from tblProcesso where "
                                                    "intProcessoId = %1")
                                         .arg(form->NovoProcesso))
                                   .toString()}));
        EXPECT_EQ(vigia.abertas, 0);
        // The parties are read again all the same.
        EXPECT_TRUE(form->Escolhidas().isEmpty());
    }
    VigiaPrevia vigia;
    // A second split on the same form, without reopening it: the other added defendant is still
    // available after the parties were read again.
    desmembrar(QStringLiteral("RÉU TRÊS"), true);
    EXPECT_EQ(vigia.abertas, 1);
    // The three copies make up a single page in one preview.
    EXPECT_EQ(vigia.paginas, 1);
}

}  // namespace
