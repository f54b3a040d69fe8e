// Cancelling a distribution and reactivating a case on screen, as the
// distribution desk does: what the rules refuse before anything is sent,
// what each form sends and shows, and the case in progress that the
// reactivation form closes on at once.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "distribution/FormCancelarDistribuicao.h"
#include "distribution/FormReativarProcesso.h"
#include "distribution/StatusDistribuicaoRegras.h"
#include "framework/AmbienteFormularios.h"
#include "support/EscolhaLista.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(StatusDistribuicaoRegras, CancelamentoRecusaNaOrdem) {
    // Each row pairs the input with the whole refusal expected: the message and the control it
    // points at. The status refusals name no control, since nothing typed on the form can answer
    // them.
    struct Caso {
        const char* nome;
        DadosCancelamento dados;
        QString mensagem;  // empty: accepted
        QString controle;
    };
    // A filled variant stands for a chosen judge, and a default one, written {} in the rows, for
    // no judge at all.
    const QVariant juiz(QStringLiteral("90"));
    // The rows pin which check wins. The extinct row has neither judge nor reason and still
    // expects the status message, so the status is looked at before the fields. The other refused
    // statuses come with both fields filled, leaving the status as the sole ground. The reason
    // made of spaces and a line break counts as blank, so testing for an empty string would not be
    // enough.
    const Caso casos[] = {
        {"cancelado",
         {5, QStringLiteral("Distribuição Cancelada"), juiz, QStringLiteral("x")},
         QStringLiteral("Processo já está com Distribuição Cancelada"),
         {}},
        {"extinto",
         {4, QStringLiteral("Extinto"), {}, {}},
         QStringLiteral("Este Processo está Extinto"),
         {}},
        {"arquivado",
         {6, QStringLiteral("Arquivado Provisoriamente"), juiz, QStringLiteral("x")},
         QStringLiteral("Este Processo está Arquivado Provisoriamente"),
         {}},
        {"baixado",
         {7, QStringLiteral("Baixado"), juiz, QStringLiteral("x")},
         QStringLiteral("Este Processo está Baixado"),
         {}},
        {"definitivo",
         {8, QStringLiteral("Arquivado Definitivamente"), juiz, QStringLiteral("x")},
         QStringLiteral("Este Processo está Arquivado Definitivamente"),
         {}},
        {"sem juiz",
         {0, {}, {}, QStringLiteral("x")},
         QStringLiteral("Informe o juiz"),
         QStringLiteral("intJuizId")},
        {"justificativa em branco",
         {0, {}, juiz, QStringLiteral(" \n ")},
         QStringLiteral("Informe a justificativa"),
         QStringLiteral("strMotivo")},
        {"válido", {0, {}, juiz, QStringLiteral("Nunca preparado")}, {}, {}},
    };
    for (const Caso& c : casos) {
        // An accepted case returns no value. Falling back to a default Recusa turns that into two
        // empty strings, so refused and accepted rows go through the same two comparisons.
        const std::optional<Recusa> recusa = RecusaCancelamento(c.dados);
        EXPECT_EQ(recusa.value_or(Recusa{}).Mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(recusa.value_or(Recusa{}).Controle, c.controle) << c.nome;
    }
    // The prefix is put on apart from the check, so the reason is judged as typed and a blank one
    // cannot pass on the strength of the prefix.
    EXPECT_EQ(MotivoCancelamento(QStringLiteral("Nunca preparado")),
              QStringLiteral("CANCELADA A DISTRIBUIÇÃO - Nunca preparado"));
}

TEST(StatusDistribuicaoRegras, ReativacaoSoDosEstadosPermitidos) {
    // The \r and # marks belong to the expected text: the comparison is exact, so a change to the
    // line layout of the message fails here too.
    const QString estados = QStringLiteral(
        "Este processo não se encontra em um desses estados: \r#sobrestado/extinto/baixado\r"
        "#arquivado definitivamente\r#ou com a distribuição cancelada");
    // The range takes in 0 and 9, which are neither reactivable nor closing: both get the refusal
    // on saving, yet FechaReativacao is false for them. Status 6 is refused and also closes the
    // form, while status 4 does neither.
    for (int status = 0; status <= 9; ++status) {
        const bool permitido =
            status == 3 || status == 4 || status == 5 || status == 7 || status == 8;
        // Judge and reason are filled and the outside judge flag is off, so the status alone
        // decides the result in this loop.
        const std::optional<Recusa> recusa =
            RecusaReativacao({status, QStringLiteral("90"), false, QStringLiteral("x")});
        EXPECT_EQ(recusa.value_or(Recusa{}).Mensagem, permitido ? QString() : estados) << status;
        EXPECT_EQ(FechaReativacao(status), status == 1 || status == 2 || status == 6) << status;
    }
    // Status 3 may be reactivated, so the check goes on to the fields, and a missing judge is
    // refused while the outside judge flag is off.
    EXPECT_EQ(RecusaReativacao({3, {}, false, QStringLiteral("x")})->Mensagem,
              QStringLiteral("Informe o juiz"));
    // With the flag on, the same empty judge is accepted. The next check shows that the flag
    // waives the judge but not the reason, and that spaces alone are no reason.
    EXPECT_FALSE(RecusaReativacao({3, {}, true, QStringLiteral("x")}));
    EXPECT_EQ(RecusaReativacao({3, {}, true, QStringLiteral("   ")})->Mensagem,
              QStringLiteral("Informe a justificativa"));
    // The login goes after the text even when the text already names someone.
    EXPECT_EQ(
        JustificativaReativacao(QStringLiteral("Resp: fulano"), QStringLiteral("distribuidor")),
        QStringLiteral("Resp: fulano\r\n\r\n   Resp: distribuidor"));
}

// ---------------------------------------------------------------- the forms

class FormStatusDistribuicao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion inside the base SetUp returns from that function alone, so without
        // this test the login would still be tried on an environment that failed to come up.
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }

    // The case is loaded before the form is shown, so messages raised by the loading are already
    // recorded when this returns, and a form that refuses the case must still end up closed after
    // show().
    template <typename T>
    auto Abrir(int processo) {
        auto form = TFormModelo::Criar<T>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Reads the status back from the database rather than from the form, as text, so callers
    // compare it with a quoted number. The district is fixed at 2101, as the case number is looked
    // up together with it.
    QString Status(int processo) {
        return Valor(QStringLiteral("select intProcessoStatusId from viewProcesso where "
                                    "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }

    // Gives the newest movement of one type as "judge|text", newest meaning the highest id. The
    // coalesce matters: in SQL, joining a null to a text gives null, so a movement without a judge
    // would otherwise lose its text as well. For judge 12 and text "abc" the result is "12|abc",
    // and without a judge "externo|abc".
    QString Movimento(int processo, int tipo) {
        return Valor(QStringLiteral("select coalesce(intJuizId::text, 'externo') || '|' || "
                                    "strMovimento from tblMovimento where intProcessoId = %1 and "
                                    "intMunicipioComarcaId = 2101 and intTipoMovimentoCNJId = %2 "
                                    "order by intMovimentoId desc limit 1")
                         .arg(processo)
                         .arg(tipo))
            .toString();
    }
};

// Refused without a judge, asked, then cancelled with the judge and the
// reason; the same case again is refused as already cancelled, and the
// reactivation brings it back by an outside judge.
TEST_F(FormStatusDistribuicao, CancelaEReativa) {
    // The judge must still be serving, with no end date or one not yet past. Taking the lowest id
    // gives the same judge on each run over the same data, and if there is none min() yields null,
    // which the assertion below catches as an empty string.
    const QString juiz = Valor(QStringLiteral("select min(intJuizId) from tblVaraJuiz where "
                                              "intMunicipioComarcaId = 2101 and (dtaTermino is "
                                              "null or dtaTermino >= now())"))
                             .toString();
    ASSERT_FALSE(juiz.isEmpty());
    {
        auto form = Abrir<TFormCancelarDistribuicao>(123);
        // Judge and reason are both missing here, yet one message is expected: the check stops at
        // the first refusal, and the judge comes before the reason.
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o juiz")});
        EXPECT_EQ(CorDe(form->intJuizId), clCampoRecusado);
        // The judge given, the blank reason is painted and the judge no longer.
        Escolher(form->intJuizId, juiz);
        // Recorded messages pile up until cleared, so each step that compares the full list clears
        // it first.
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe a justificativa")});
        EXPECT_EQ(CorDe(form->strMotivo), clCampoRecusado);
        EXPECT_NE(CorDe(form->intJuizId), clCampoRecusado);
        form->strMotivo->setPlainText(QStringLiteral("Nunca preparado"));
        mensagens.Limpar();
        // The answer has to be set before the click, because the question is asked and answered
        // inside SalvarClick.
        mensagens.Responder(Resposta::Nao);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("Deseja Cancelar a Distribuição ?")});
        // Answering No leaves the case in progress, and the form stays usable: the next save uses
        // the same judge and reason without typing them again.
        EXPECT_EQ(Status(123), QStringLiteral("1"));
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(),
                  (QStringList{QStringLiteral("Deseja Cancelar a Distribuição ?"),
                               QStringLiteral("Operação feita com sucesso")}));
        EXPECT_EQ(form->UltimoErro, 0);
        // A successful save also closes the form, which is why the next attempt opens a new one.
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(Status(123), QStringLiteral("5"));
        // The movement must carry the chosen judge and the prefixed reason, not the bare text
        // typed on the form.
        EXPECT_EQ(Movimento(123, 488),
                  juiz + QStringLiteral("|CANCELADA A DISTRIBUIÇÃO - Nunca preparado"));
    }
    {
        mensagens.Limpar();
        auto form = Abrir<TFormCancelarDistribuicao>(123);
        // Both fields are filled so that nothing but the status can be refused. The single message
        // also shows that the question is not reached, so no answer is set.
        Escolher(form->intJuizId, juiz);
        form->strMotivo->setPlainText(QStringLiteral("De novo"));
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("Processo já está com Distribuição Cancelada")});
    }
    mensagens.Limpar();
    auto form = Abrir<TFormReativarProcesso>(123);
    // Status 5 is not one of the closing statuses 1, 2 and 6, so opening the form has to be
    // silent. The messages were cleared before opening to make this check meaningful.
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    form->strMotivo->setPlainText(QStringLiteral("Decisão do tribunal"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o juiz")});
    // Ticking the outside judge stands in for the judge just asked for: the combo is disabled and
    // the same save now gets as far as the question.
    form->bolJuizExterno->setChecked(true);
    EXPECT_FALSE(form->intJuizId->isEnabled());
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Deseja Reativar este Processo ?"),
                                               QStringLiteral("Operação feita com sucesso")}));
    // Reactivation leads to status 2, not back to the 1 the case had before it was cancelled.
    // Status 2 is itself a closing status for this form.
    EXPECT_EQ(Status(123), QStringLiteral("2"));
    // The outside judge is stored as no judge, read back here as "externo". The login comes from
    // the session opened in SetUp and is added after the typed reason.
    EXPECT_EQ(Movimento(123, 849),
              QStringLiteral("externo|Decisão do tribunal\r\n\r\n   Resp: ") + Sessao().Login);
}

// A case in progress, reactivated or provisionally archived closes the
// form before anything can be typed.
TEST_F(FormStatusDistribuicao, ReativacaoFechaNosStatusSemReativacao) {
    for (int processo : {124, 126}) {
        mensagens.Limpar();
        auto form = Abrir<TFormReativarProcesso>(processo);
        // Fatal, because the checks below read the last message and would mean nothing if none had
        // been shown.
        ASSERT_EQ(mensagens.Textos().size(), 1) << processo;
        // The status name sits in the middle of the message and differs from case to case, so the
        // fixed start and end are compared instead.
        EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("Processo com status ")))
            << processo;
        EXPECT_TRUE(mensagens.Ultima().endsWith(QStringLiteral(" não pode ser reativado")));
        // The controls are checked before any event is processed: they must already be disabled
        // while the form may still be on screen.
        EXPECT_FALSE(form->Salvar->isEnabled());
        EXPECT_FALSE(form->strMotivo->isEnabled());
        // Pending events run first so that a close waiting in the queue can take effect. Checking
        // visibility before this line could find the form still shown.
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible()) << processo;
    }
}

}  // namespace
