// The history forms on demonstration case 123 (natural persons José, link 1,
// and Maria, link 2): events added to the marked parties through the event
// form, the refusals it shows, only the latest event's complement changing,
// and removing an event from the history form freeing the party.

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Query.h"
#include "records/FormHistoricoParteProcesso.h"
#include "records/FormVincularHistorico.h"

namespace {

// Drives the event form and the history form in a logged-in session and reads flags and events
// back from the tables. A test either opens the event form with AbrirEvento, fills it with
// Preencher and saves, or reaches it through the history form, whose MostrarFormEvento callback
// then plays the user. Evento records through the stored procedure when a history must exist
// before a form opens. The messages shown are read from mensagens, which also supplies the answers
// to questions.
class HistoricoParteFormTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);  // case 123 lies in his sector
    }

    FormCriado<TFormVincularHistorico> AbrirEvento(const QList<int>& partes) {
        auto form = TFormModelo::Criar<TFormVincularHistorico>();
        // Parties and case are given before show, so the form appears with its data already
        // chosen.
        form->SelecionarPartes(partes);
        form->IdProcesso = QStringLiteral("123");
        form->show();
        return form;
    }

    static void Preencher(TFormVincularHistorico& form, int tipo, const QDate& data,
                          const QString& hora, const QString& complemento = {}) {
        form.intTipoEventoId->SetLookupValue(QString::number(tipo));
        // The date field carries midnight, because the time of day comes from HorEvento: 1 May
        // with "10:30" is stored as 01/05/2025 10:30:00.
        form.dtaDtaEvento->SetDate(QDateTime(data, QTime(0, 0)));
        form.HorEvento->setText(hora);
        form.strComplemento->setText(complemento);
    }

    QString Presos() {
        // The flag after the bar is the case's own: "1:S,2:N|S" reads as link 1 in custody, link 2
        // not, and the case still marked.
        return Valor(QStringLiteral(
                         "select string_agg(intProcessoParteId || ':' || bolPreso, ','"
                         " order by intProcessoParteId) || '|' || (select bolReuPreso from"
                         " tblProcesso where intProcessoId = 123 and intMunicipioComarcaId = 2101)"
                         "  from tblProcessoParte where intProcessoId = 123"
                         "   and intProcessoParteId in (1, 2)"))
            .toString();
    }
    // An event of link 1 recorded as the event form records it.
    void Evento(const QDateTime& data, int tipo, const QString& complemento = {}) {
        Query q(sessao->Conexao,
                QStringLiteral("select erro, msg from sp_VincularHistoricoParte(123, 2101,"
                               " array[1], :tipo, :data, null, null, :complemento)"));
        q.ParamByName("tipo") = tipo;
        q.ParamByName("data") = data;
        q.ParamByName("complemento") = complemento;
        q.Open();
        // A refused event would leave the test without the history it builds on, so the failure
        // shows the procedure's message. ASSERT only leaves this helper, not the test that called
        // it.
        ASSERT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("msg").AsString().toStdString();
    }
    int Eventos() {
        return Contar(QStringLiteral("select count(*) from tblProcessoParteHistorico"));
    }
};

TEST_F(HistoricoParteFormTest, EventoParaDuasPartesPrendeAmbasEOProcesso) {
    auto form = AbrirEvento({1, 2});
    EXPECT_EQ(form->SqlPartesProcesso->RecordCount(), 2);
    Preencher(*form, 2, QDate(2025, 5, 1), QStringLiteral("10:30"),
              QStringLiteral("Mandado cumprido"));
    form->SalvarClick();
    EXPECT_TRUE(form->OperacaoOk);
    // A successful inclusion is silent, unlike a change, which answers "Registro alterado.".
    EXPECT_EQ(mensagens.Textos(), QStringList());
    EXPECT_EQ(Presos(), QStringLiteral("1:S,2:S|S"));
    // The aggregate has no order, which does no harm here because both parties' rows must read the
    // same.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(to_char(dtaEvento, 'DD/MM/YYYY HH24:MI:SS')"
                                   " || ' ' || strComplemento, ',') from tblProcessoParteHistorico"
                                   " where intProcessoParteId in (1, 2)"))
                  .toString(),
              QStringLiteral(
                  "01/05/2025 10:30:00 Mandado cumprido,01/05/2025 10:30:00 Mandado cumprido"));
    // The form is ready for the next event.
    EXPECT_EQ(form->intTipoEventoId->LookupValue(), QString());
    // Two rows were written, one for each party, but the form's list has a single record.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 1);
}

TEST_F(HistoricoParteFormTest, RecusasDoSalvarNaoGravam) {
    // Recorded before the form opens; the last two refusals collide with it, one by type and day,
    // the other by exact date and time.
    Evento(QDateTime(QDate(2025, 5, 1), QTime(8, 0)), 2);
    auto form = AbrirEvento({1});
    const int antes = Eventos();
    const QDate amanha = QDate::currentDate().addDays(1);
    const struct {
        const char* descricao;
        int tipo;
        QDate data;
        const char* hora;
        const char* mensagem;
    } casos[] = {
        {"hora 24:00", 2, QDate(2025, 5, 2), "24:00",
         "Hora Inválida. Por favor, informe um Hora válida no Formato 99:99"},
        {"flagrante amanhã", 6, amanha, "10:00",
         "Esse tipo de evento não pode ser cadastrado em data futura."},
        {"mesmo tipo no mesmo dia", 2, QDate(2025, 5, 1), "17:00",
         "Ja existe este tipo de evento cadastrado nesta data."},
        {"outro tipo na mesma hora", 4, QDate(2025, 5, 1), "08:00",
         "Ja existe este Evento cadastrado nesta data e hora, diferencia a hora."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The same form serves all the cases. Preencher sets every field it covers, so nothing
        // typed for one refusal is left over for the next.
        Preencher(*form, caso.tipo, caso.data, QString::fromLatin1(caso.hora));
        form->SalvarClick();
        EXPECT_FALSE(form->OperacaoOk);
        EXPECT_EQ(mensagens.Ultima(), QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(Eventos(), antes);
    }
    // Another type dated tomorrow goes in.
    Preencher(*form, 4, amanha, QStringLiteral("10:00"));
    // The refusal of future dates concerns type 6, so type 4 passes. It also shows that the form
    // still saves after four refusals.
    form->SalvarClick();
    EXPECT_TRUE(form->OperacaoOk);
    EXPECT_EQ(Eventos(), antes + 1);
}

TEST_F(HistoricoParteFormTest, SoOUltimoEventoDeUmaParteEAlterado) {
    Evento(QDateTime(QDate(2025, 5, 1), QTime(8, 0)), 2, QStringLiteral("antigo"));
    Evento(QDateTime(QDate(2025, 5, 3), QTime(9, 15)), 4, QStringLiteral("solto"));
    {
        // The inner block destroys this form before the one for a single party is opened.
        auto duas = AbrirEvento({1, 2});
        duas->dbgHistoricoDblClick();
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Alteração do histórico somente é possível quando se tem "
                                 "selecionada apenas uma parte."));
        EXPECT_EQ(duas->ModoAtual(), TFormVincularHistorico::Modo::Incluindo);
    }
    auto form = AbrirEvento({1});
    EXPECT_EQ(form->lblAviso->text(),
              QStringLiteral(">>> ATENÇÃO: Click Duplo para alterar este historico."));
    // The list runs from newest to oldest, so Last() is the arrest of 1 May and First() the
    // release of 3 May, the only one that may be changed.
    form->SqlPrincipal->Last();
    form->dbgHistoricoDblClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Alteração somente é possível para o último histórico cadastrado."));
    EXPECT_EQ(form->ModoAtual(), TFormVincularHistorico::Modo::Incluindo);

    form->SqlPrincipal->First();
    form->dbgHistoricoDblClick();
    EXPECT_EQ(form->ModoAtual(), TFormVincularHistorico::Modo::Alterando);
    EXPECT_EQ(form->HorEvento->text(), QStringLiteral("09:15"));
    EXPECT_EQ(form->intTipoEventoId->LookupValue(), QStringLiteral("4"));
    // The double click loads the chosen event into the fields, but the type is locked, as only the
    // complement may change.
    EXPECT_FALSE(form->intTipoEventoId->isEnabled());
    form->strComplemento->setText(QStringLiteral("Alvará cumprido"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Registro alterado."));
    // Ordered by event date, oldest first, the reverse of the form's list, so the changed
    // complement comes second.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(strComplemento, ',' order by dtaEvento)"
                                   "  from tblProcessoParteHistorico where intProcessoParteId = 1"))
                  .toString(),
              QStringLiteral("antigo,Alvará cumprido"));
    // Saving a change brings the form back to inclusion; otherwise the next save would alter the
    // same event again.
    EXPECT_EQ(form->ModoAtual(), TFormVincularHistorico::Modo::Incluindo);
}

TEST_F(HistoricoParteFormTest, HistoricoDaParteVinculaEDesvincula) {
    auto form = TFormModelo::Criar<TFormHistoricoParteProcesso>();
    form->AbrirProcesso(123);
    form->show();
    EXPECT_TRUE(form->Inserir->isEnabled());

    form->InserirClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Você deve selecionar as partes antes."));

    // Links 1 and 2 marked; the event form offers only custody events.
    ASSERT_TRUE(form->SqlParte->Locate("intProcessoParteId", 1));
    // Marking acts on the current record of SqlParte, hence the Locate before each mark. Link 1 is
    // marked by the direct call and link 2 by the double click, so both ways are covered.
    form->AlternarSelecao();
    ASSERT_TRUE(form->SqlParte->Locate("intProcessoParteId", 2));
    form->GridPartesDblClick();
    EXPECT_EQ(form->PartesSelecionadas(), (QList<int>{1, 2}));
    QStringList tipos;
    // Called from within InserirClick, so filling and saving are over when that returns. It only
    // collects the types offered; they are checked afterwards.
    form->MostrarFormEvento = [&](TFormVincularHistorico& evento) {
        evento.show();
        for (const QStringList& linha : evento.intTipoEventoId->Linhas().Linhas)
            tipos << linha.value(0);
        Preencher(evento, 3, QDate(2025, 4, 1), QStringLiteral("07:00"));
        evento.SalvarClick();
    };
    form->InserirClick();
    // Type 1, the accusation, and type 9, without effect on custody, must be absent, while the
    // release, type 4, must be offered.
    EXPECT_FALSE(tipos.contains(QStringLiteral("1")));
    EXPECT_FALSE(tipos.contains(QStringLiteral("9")));
    EXPECT_TRUE(tipos.contains(QStringLiteral("4")));
    EXPECT_EQ(Presos(), QStringLiteral("1:S,2:S|S"));
    // The grid shows the new flag of the current party.
    EXPECT_EQ(form->SqlParte->FieldByName("bolPreso").AsString(), QStringLiteral("S"));

    // Removing Maria's only arrest frees her; José keeps the case's flag.
    ASSERT_TRUE(form->SqlParte->Locate("intProcessoParteId", 2));
    // Called by hand after the move, so that the history belongs to link 2 before its events are
    // counted and one is removed.
    form->SqlParteAfterScroll();
    ASSERT_EQ(form->SqlParteHistorico->RecordCount(), 1);
    // Queued before the click, because ApagarClick asks its question before it returns.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Deseja desvincular o Historico da parte MARIA DAS GRAÇAS PEREIRA?"));
    EXPECT_EQ(Presos(), QStringLiteral("1:S,2:N|S"));
    EXPECT_EQ(form->SqlParteHistorico->RecordCount(), 0);

    // Answering No removes nothing.
    ASSERT_TRUE(form->SqlParte->Locate("intProcessoParteId", 1));
    form->SqlParteAfterScroll();
    mensagens.Responder(Resposta::Nao);
    form->ApagarClick();
    EXPECT_EQ(Presos(), QStringLiteral("1:S,2:N|S"));
    // The same event is still there to be removed, which confirms that No left it alone. With it
    // goes the last arrest, so the case's flag falls too.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(Presos(), QStringLiteral("1:N,2:N|N"));
}

TEST_F(HistoricoParteFormTest, ForaDoSetorNaoVincula) {
    // Changed before the form opens. The same case and user have Inserir enabled in the test
    // above, so the sector alone makes the difference.
    sessao->SetorId = 999;
    auto form = TFormModelo::Criar<TFormHistoricoParteProcesso>();
    form->AbrirProcesso(123);
    form->show();
    EXPECT_FALSE(form->Inserir->isEnabled());
    EXPECT_FALSE(form->Apagar->isEnabled());
}

}  // namespace
