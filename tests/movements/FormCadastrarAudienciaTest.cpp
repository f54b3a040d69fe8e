// The hearing form as a clerk of the registry office uses it on case 123:
// a new hearing typed into the date mask and saved through the procedure
// with one question and the outcome, its movement's type text filled,
// listed with its weekday and counted; an empty free filter lists the form's case; the kind and
// situation filters together, and the captions that empty each filter; a
// held hearing is read-only; the form's own refusals reach the clerk before
// any call; a hearing saved at another workstation since it was read is not
// overwritten; another case's hearing is not shown under this case.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "movements/AudienciaRegras.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FrmCadastrarSentenca.h"
#include "movements/PaginaCadastroAudiencia.h"
#include "movements/PaginaListaAudiencias.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarParte.h"

namespace {

class CadastrarAudiencia : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormCadastrarAudiencia> Abrir(int processo = 123) {
        auto form = TFormModelo::Criar<TFormCadastrarAudiencia>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Fills the editing tab of a new hearing.
    static void Preencher(TFormCadastrarAudiencia& f, const QDateTime& designada) {
        f.tsCadastrar->intJuizId->setCurrentIndex(0);
        f.tsCadastrar->intJuizId->SetLookupValue(
            f.tsCadastrar->intJuizId->Linhas().Linhas.value(0).value(0));
        f.tsCadastrar->intTipoAudienciaId->SetLookupValue(QStringLiteral("100"));
        f.tsCadastrar->dtaDesignada->setText(
            designada.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        f.tsCadastrar->strLocal->setText(QStringLiteral("SALA 3"));
        f.tsCadastrar->strObservacao->setPlainText(QStringLiteral("Intimar as partes d'aqui."));
    }
};

TEST_F(CadastrarAudiencia, NovaAudienciaGravadaListadaEFiltrada) {
    auto form = Abrir();
    EXPECT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("0 Audiência(s)"));
    form->Inserir->click();
    EXPECT_EQ(form->pgcAudiencia->currentWidget(), form->tsCadastrar);
    EXPECT_EQ(form->tsCadastrar->intAudienciaSituacaoId->LookupValue(), QStringLiteral("100"));
    mensagens.Limpar();

    const QDateTime designada(QDate::currentDate().addDays(7), QTime(14, 0));
    Preencher(*form, designada);
    // The date typed as digits into its mask, key by key.
    form->tsCadastrar->dtaDesignada->clear();
    form->tsCadastrar->dtaDesignada->setFocus();
    form->tsCadastrar->dtaDesignada->setCursorPosition(0);
    for (QChar c : designada.toString(QStringLiteral("ddMMyyyyHHmm"))) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(form->tsCadastrar->dtaDesignada, &tecla);
    }
    EXPECT_EQ(form->tsCadastrar->dtaDesignada->text(),
              designada.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    const QString prazo = QStringLiteral(
        "Esta situação de audiência requer que a audiência seja atualizada no prazo de 5 dias, "
        "após a data designada. \rApós esse prazo, a situação da audiência será alterada "
        "automaticamente para Pendente de Atualização");
    // One question, which also tells the deadline, and the outcome.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{prazo + QStringLiteral("\r\rDeseja salvar o registro?"),
                           QStringLiteral("Operação feita com sucesso")}));
    EXPECT_EQ(mensagens.registros.value(0).tipo, TipoMensagem::Confirmacao);
    EXPECT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("1 Audiência(s)"));
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strDiaSemana").AsString(),
              audiencia::NomeDiaSemana(designada.date()));
    // The movement's text and type text: the kind and situation in the template, the date at
    // the end of the text; the remarks keep their apostrophe as "´" once a movement is recorded.
    EXPECT_EQ(Valor(QStringLiteral("select m.strTipoMovimento || '|' || m.strMovimento || '|' || "
                                   "a.strObservacao from tblAudiencia a join tblMovimento m on "
                                   "m.intMovimentoId = a.intMovimentoId"))
                  .toString(),
              QStringLiteral("Audiência de Instrução e Julgamento Designada.|Audiência de "
                             "Instrução e Julgamento Designada - ") +
                  designada.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                  QString::fromUtf8(".|Intimar as partes d´aqui."));

    // A second hearing while the first is open: the clerk leaving the situation hears of the
    // deadline once; the save then asks only, with the open hearing said in the question.
    form->Inserir->click();
    Preencher(*form, designada.addDays(1));
    mensagens.Limpar();
    form->AvisarPrazoAtualizacao();
    form->AvisarPrazoAtualizacao();
    EXPECT_EQ(mensagens.Textos(), QStringList{prazo});
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Atenção: existe uma audiência em aberto para esse "
                                          "processo.\r\rDeseja salvar o registro?"),
                           QStringLiteral("Operação feita com sucesso")}));
    ASSERT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("2 Audiência(s)"));

    // Free filter with everything empty: the form's case.
    form->tsAudiencias->chkAudienciasProcessoSelecionado->setChecked(false);
    form->tsAudiencias->medtProcessoId->clear();
    form->btnPesquisarClick();
    EXPECT_EQ(form->tsAudiencias->medtProcessoId->text(), QStringLiteral("123"));
    EXPECT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("2 Audiência(s)"));
    // Kind and situation together both restrict.
    form->tsAudiencias->medtProcessoId->clear();
    form->tsAudiencias->intTipoAudienciaId2->SetLookupValue(QStringLiteral("100"));
    form->tsAudiencias->intAudienciaSituacaoId2->SetLookupValue(QStringLiteral("101"));
    form->btnPesquisarClick();
    EXPECT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("0 Audiência(s)"));
    form->tsAudiencias->intAudienciaSituacaoId2->SetLookupValue(QStringLiteral("100"));
    form->btnPesquisarClick();
    EXPECT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("2 Audiência(s)"));
}

TEST_F(CadastrarAudiencia, RecusasDoFormularioEAudienciaRealizadaSomenteLeitura) {
    auto form = Abrir();
    form->Inserir->click();
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Favor escolher o Juiz responsável pela Audiência.")});
    Preencher(*form, QDateTime(QDate::currentDate().addDays(-1), QTime(10, 0)));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "A data designada para a audiência deve ser posterior à data atual.")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAudiencia")), 0);

    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, intJuizId, "
        "dtaDesignada, intTipoAudienciaId, intAudienciaSituacaoId, dtaRealizada) "
        "select 9001, 2101, 123, min(intJuizId), getdate() - interval '2 days', 100, 104, "
        "getdate() - interval '2 days' from tblJuiz"));
    form->ApagarClick();  // cancels the new one and lists again
    ASSERT_EQ(form->tsAudiencias->lblAudiencias->text(), QStringLiteral("1 Audiência(s)"));
    EXPECT_FALSE(form->tsCadastrar->dtaDesignada->isEnabled());
    EXPECT_FALSE(form->tsCadastrar->intAudienciaSituacaoId->isEnabled());
    EXPECT_FALSE(form->Salvar->isEnabled());
}

// Two workstations of the registry office on hearing 9001, neither saving a
// movement: the other one changes the place after this form read the row;
// this form's save of its own place is refused with the procedure's message
// and leaves the other's place; listed again, the clerk's save goes through.
TEST_F(CadastrarAudiencia, AudienciaSalvaEmOutraEstacaoNaoESobreposta) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, intJuizId, "
        "dtaDesignada, intTipoAudienciaId, intAudienciaSituacaoId, strLocal) "
        "select 9001, 2101, 123, min(intJuizId), date_trunc('day', getdate()) + interval '3 days "
        "14 hours', 100, 100, 'SALA 1' from tblJuiz"));
    const QString kLocal =
        QStringLiteral("select strLocal from tblAudiencia where intAudienciaId = 9001");
    auto form = Abrir();
    ASSERT_EQ(form->tsCadastrar->intAudienciaId->text(), QStringLiteral("9001"));

    // The same clerk at another computer saves the hearing as he reads it
    // there, with another place.
    Conexao outra;
    outra.Open(ParametrosUsuario(QStringLiteral("escrivao"), QStringLiteral("lumora")));
    EntrarNaConexao(outra, UsuarioDe(kEscrivao));
    Query salvar(
        outra,
        QStringLiteral("select r.* from tblAudiencia a, lateral sp_CadastrarAudiencia(2101, "
                       "a.intProcessoId, a.intJuizId, a.dtaDesignada, a.intTipoAudienciaId, "
                       "'SALA 9', null, 0, 0, a.intAudienciaSituacaoId, '', null, null, 0, '', "
                       "getdate(), getdate(), :u, 'N', a.intAudienciaId, a.intMovimentoId, "
                       "a.intVersao) r where a.intAudienciaId = 9001"));
    salvar.ParamByName("u") = kEscrivao.usuarioId;
    salvar.Open();
    ASSERT_EQ(salvar.FieldByName("erro").AsInteger(), 0)
        << salvar.FieldByName("MSG").AsString().toStdString();
    ASSERT_EQ(Valor(kLocal).toString(), QStringLiteral("SALA 9"));

    const int movimentos = Contar(QStringLiteral("select count(*) from tblMovimento"));
    form->tsCadastrar->strLocal->setText(QStringLiteral("SALA 5"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);  // "Deseja salvar o registro?"
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível Inserir Audiência!\rErro N.:5\rOcorreu um erro no "
                             "A audiência foi alterada por outro usuário. Pesquise novamente.\r "
                             "Por favor, tente novamente."))
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Valor(kLocal).toString(), QStringLiteral("SALA 9"));

    form->btnPesquisarClick();
    EXPECT_EQ(form->tsCadastrar->strLocal->text(), QStringLiteral("SALA 9"));
    form->tsCadastrar->strLocal->setText(QStringLiteral("SALA 5"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"))
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Valor(kLocal).toString(), QStringLiteral("SALA 5"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), movimentos);
}

// Each caption beside a filter empties that filter and no other; the
// period's empties both dates.
TEST_F(CadastrarAudiencia, RotulosQueLimpamOsFiltros) {
    auto form = Abrir();
    form->tsAudiencias->chkAudienciasProcessoSelecionado->setChecked(false);
    TFormCadastrarAudiencia& f = *form;
    const auto primeira = [](TwwDBLookupCombo* lista) {
        return [lista] { lista->SetLookupValue(lista->Linhas().Linhas.value(0).value(0)); };
    };
    const auto vaziaLista = [](TwwDBLookupCombo* lista) {
        return [lista] { return lista->LookupValue().isEmpty(); };
    };
    const QDateTime dia(QDate::currentDate(), QTime(0, 0));
    const struct {
        QToolButton* rotulo;
        const char* texto;
        std::function<void()> preencher;
        std::function<bool()> vazio;
    } filtros[] = {
        {f.tsAudiencias->lblTodosProcessos, "Todos processos",
         [&f] { f.tsAudiencias->medtProcessoId->setText(QStringLiteral("124")); },
         [&f] { return f.tsAudiencias->medtProcessoId->text().isEmpty(); }},
        {f.tsAudiencias->lblTodasDatas, "Vazio assume todas",
         [&f, dia] {
             f.tsAudiencias->DataInicial->SetDate(dia);
             f.tsAudiencias->DataFinal->SetDate(dia);
         },
         [&f] {
             return !f.tsAudiencias->DataInicial->Date().isValid() &&
                    !f.tsAudiencias->DataFinal->Date().isValid();
         }},
        {f.tsAudiencias->lblTodosJuizes, "Vazio assume todos", primeira(f.tsAudiencias->intJuizId2),
         vaziaLista(f.tsAudiencias->intJuizId2)},
        {f.tsAudiencias->lblTodosTipos, "Vazio assume todos",
         primeira(f.tsAudiencias->intTipoAudienciaId2),
         vaziaLista(f.tsAudiencias->intTipoAudienciaId2)},
        {f.tsAudiencias->lblTodasSituacoes, "Vazio assume todas",
         primeira(f.tsAudiencias->intAudienciaSituacaoId2),
         vaziaLista(f.tsAudiencias->intAudienciaSituacaoId2)},
        {f.tsAudiencias->lblTodosConciliadores, "Vazio assume todos",
         primeira(f.tsAudiencias->intConciliadorId2),
         vaziaLista(f.tsAudiencias->intConciliadorId2)},
    };
    for (const auto& filtro : filtros) {
        filtro.preencher();
        ASSERT_FALSE(filtro.vazio()) << filtro.texto;
    }
    for (size_t i = 0; i < std::size(filtros); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filtros[i].rotulo->text(), QString::fromUtf8(filtros[i].texto));
        filtros[i].rotulo->click();
        EXPECT_TRUE(filtros[i].vazio());
        for (size_t j = i + 1; j < std::size(filtros); ++j) EXPECT_FALSE(filtros[j].vazio()) << j;
    }
}

// The free filter lists case 124's hearing on case 123's form: entering the
// editing tab on it asks; No stays on the list under case 123, Yes takes
// case 124 and shows its hearing.
TEST_F(CadastrarAudiencia, AudienciaDeOutroProcessoNaAbaDeEdicao) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, intJuizId, "
        "dtaDesignada, intTipoAudienciaId, intAudienciaSituacaoId, strLocal) "
        "select 9101, 2101, 124, min(intJuizId), getdate() + interval '5 days', 100, 100, "
        "'SALA 124' from tblJuiz"));
    const QString kPergunta = QStringLiteral(
        "Impossível visualizar a audiência selecionada, pois ela pertence \ra um processo "
        "diferente do processo pesquisado para entrar nessa tela.\r\rDeseja alternar para o "
        "processo da audiência selecionada? ");
    auto form = Abrir();
    form->tsAudiencias->chkAudienciasProcessoSelecionado->setChecked(false);
    form->tsAudiencias->medtProcessoId->setText(QStringLiteral("124"));
    form->btnPesquisarClick();
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    ASSERT_EQ(form->tsCadastrar->intAudienciaId->text(), QStringLiteral("9101"));
    mensagens.Limpar();
    form->pgcAudiencia->setCurrentWidget(form->tsCadastrar);  // unanswered: No
    EXPECT_EQ(mensagens.Textos(), QStringList{kPergunta});
    EXPECT_EQ(form->pgcAudiencia->currentWidget(), form->tsAudiencias);
    EXPECT_EQ(form->ProcessoId(), 123);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->pgcAudiencia->setCurrentWidget(form->tsCadastrar);
    EXPECT_EQ(mensagens.Textos(), QStringList{kPergunta});
    EXPECT_EQ(form->pgcAudiencia->currentWidget(), form->tsCadastrar);
    EXPECT_EQ(form->ProcessoId(), 124);
    EXPECT_EQ(form->tsCadastrar->strLocal->text(), QStringLiteral("SALA 124"));
}

const QString kPerguntaCpf = QStringLiteral(
    "Este processo possui partes sem CPF/CNPJ cadastrados. Deseja informa-los agora?");

// Case 123's parties all have a CPF (one also an identity card): nothing is
// asked. With two parties lacking it (one with an identity card only, one
// with no document), each is offered once, the last first, and the loop ends
// even though the register is closed without a CPF; No ends it at once. The
// judgments form asks the same; a form opened after a distribution does not.
TEST_F(CadastrarAudiencia, PartesSemCpfCnpjOferecidasUmaVezCada) {
    {
        auto form = Abrir();
        EXPECT_FALSE(mensagens.Textos().contains(kPerguntaCpf));
    }
    ExecutarAdmin(QStringLiteral(
        "insert into tblParte (intParteId, strParte) values (9001, 'PARTE SEM DOCUMENTO');"
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, "
        "intParteId, bolParteExcluida) values (9001, 2101, 123, 9001, 'N'), "
        "(9002, 2101, 123, 8, 'N')"));

    QStringList abertas;
    std::function<void()> fecharCadastro = [&] {
        AoAbrirModal<TFormCadastrarParte>([&](TFormCadastrarParte* cadastro) {
            abertas << cadastro->intParteId->text();
            cadastro->Close();
            if (abertas.size() < 2) fecharCadastro();
        });
    };
    fecharCadastro();
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Sim);
    {
        auto form = Abrir();
        EXPECT_EQ(mensagens.Textos().count(kPerguntaCpf), 2);
        EXPECT_EQ(abertas, (QStringList{QStringLiteral("8"), QStringLiteral("9001")}));
    }

    mensagens.Limpar();
    {
        auto form = Abrir();  // unanswered: No
        EXPECT_EQ(mensagens.Textos().count(kPerguntaCpf), 1);
    }

    // The judgments form is the judge's.
    EntrarComo(kJuiz);
    mensagens.Limpar();
    {
        auto sentencas = TFormModelo::Criar<TfrmCadastrarSentenca>(janela.get());
        sentencas->AbrirProcesso(123);
        sentencas->show();
        EXPECT_EQ(mensagens.Textos().count(kPerguntaCpf), 1);
    }

    mensagens.Limpar();
    {
        auto form = TFormModelo::Criar<TFormCadastrarAudiencia>(janela.get());
        form->AbrirProcesso(123);
        form->AbertaAposDistribuicao = true;
        form->show();
        EXPECT_FALSE(mensagens.Textos().contains(kPerguntaCpf));
    }
}

// The filter's case number: typed digits and Backspace pass, other
// characters do not; Ctrl+C and Ctrl+X take the whole number, Ctrl+V pastes
// the clipboard's digits at the cursor.
TEST_F(CadastrarAudiencia, NumeroDoProcessoDoFiltro) {
    auto form = Abrir();
    form->tsAudiencias->chkAudienciasProcessoSelecionado->setChecked(false);
    ASSERT_TRUE(form->tsAudiencias->pnlFiltro->isVisibleTo(form.get()));
    QLineEdit* numero = form->tsAudiencias->medtProcessoId;
    const auto tecla = [numero](int codigo, const QString& texto,
                                Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent pressionada(QEvent::KeyPress, codigo, mods, texto);
        QApplication::sendEvent(numero, &pressionada);
    };
    numero->setText(QStringLiteral("12"));
    numero->setCursorPosition(2);
    const struct {
        int codigo;
        const char* texto;
        const char* esperado;
    } digitados[] = {{Qt::Key_3, "3", "123"},         {Qt::Key_A, "a", "123"},
                     {Qt::Key_Minus, "-", "123"},     {Qt::Key_Space, " ", "123"},
                     {Qt::Key_Backspace, "\b", "12"}, {Qt::Key_4, "4", "124"}};
    for (const auto& d : digitados) {
        tecla(d.codigo, QString::fromLatin1(d.texto));
        EXPECT_EQ(numero->text(), QString::fromLatin1(d.esperado)) << d.texto;
    }

    numero->setSelection(0, 1);
    tecla(Qt::Key_C, {}, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("124"));
    tecla(Qt::Key_X, {}, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("124"));
    EXPECT_TRUE(numero->text().isEmpty());

    QApplication::clipboard()->setText(QStringLiteral("0000125-07.2024"));
    tecla(Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(numero->text(), QStringLiteral("0000125072024"));
}

// The month view: the picker shows the month in Portuguese, as the session
// sets its language, and reads it back, so the district's hearings of this
// month are listed (another case's among them) and last month's are not.
TEST_F(CadastrarAudiencia, AudienciasDoMes) {
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, intJuizId, "
        "dtaDesignada, intTipoAudienciaId, intAudienciaSituacaoId) "
        "select 9101, 2101, 124, min(intJuizId), date_trunc('month', now()) + interval '9 hours', "
        "100, 100 from tblJuiz union all "
        "select 9102, 2101, 124, min(intJuizId), date_trunc('month', now()) - interval '1 day', "
        "100, 100 from tblJuiz"));
    auto form = Abrir();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(form->tsAudiencias->dtaPesquisa->text(),
              QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(hoje.month()) +
                  QStringLiteral(" de ") + QString::number(hoje.year()));
    form->tsAudiencias->chkAudienciasProcessoSelecionado->setChecked(false);
    form->tsAudiencias->chkAudienciasMes->setChecked(true);
    QLocale::setDefault(anterior);
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("intAudienciaId").AsInteger(), 9101);
}

}  // namespace
