// "Receber Boleto" on screen, as the registry office's clerk: the case's
// unpaid slips with their accounts and items, finding a slip by its number,
// the payment date refused when leaving it, and a save that pays the slip.

#include <gtest/gtest.h>

#include <QToolButton>

#include "costs/FormReceberBoleto.h"
#include "costs/ReceberBoletoRegras.h"
#include "framework/AmbienteFormularios.h"
#include "platform/Dinheiro.h"

namespace {

// ---------------------------------------------------------------- the rules

TEST(ReceberBoletoRegras, DataDePagamento) {
    // Today is passed in as a fixed date, so the result does not depend on the day the test runs.
    const QDate hoje(2025, 6, 10);
    const QString kUtil = QStringLiteral("A data de pagameneto do boleto tem que ser dia útil!");
    const QString kHoje =
        QStringLiteral("A data de pagameneto do boleto não pode ser maior que hoje!");
    struct Caso {
        const char* porque;
        QDate data;
        // Three outcomes of the business day lookup: true, false, and no value when the lookup
        // itself failed. The failure is refused with its own message instead of being taken for a
        // yes or a no.
        std::optional<bool> util;
        QString mensagem;  // empty: accepted
    };
    // Tomorrow is marked as a business day so that the limit of today is what refuses it. Today
    // itself passes, so the limit is inclusive.
    const Caso casos[] = {
        {"today", hoje, true, {}},
        {"last month", QDate(2025, 5, 13), true, {}},
        {"not a business day", QDate(2025, 6, 7), false, kUtil},
        {"tomorrow", hoje.addDays(1), true, kHoje},
        {"a failed lookup", hoje, std::nullopt,
         QStringLiteral("Não foi possível verificar se a data de pagamento é dia útil.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        const auto recusa = RecusaDataPagamento({caso.data, caso.util, hoje});
        // No refusal is turned into an empty text, which lets accepted and refused cases share one
        // comparison.
        EXPECT_EQ(recusa ? recusa->Mensagem : QString(), caso.mensagem);
        if (recusa) {
            EXPECT_EQ(recusa->Controle, QStringLiteral("dtaPagamento"));
        }
    }

    // The issue time is 10:00 on purpose: a payment date taken as midnight would fall before it on
    // the same day.
    const QDateTime dez(QDate(2025, 6, 10), QTime(10, 0));
    struct Salvar {
        const char* texto;
        QDateTime emissao;
        QString mensagem;
    };
    // The payment counts to the end of its day, so 09/06 at 23:59:59 is still before the issue on
    // 10/06 at 10:00 and is refused. 31/02 has the right shape but is no calendar day, and the
    // blank mask is refused with the same message. Without an issue date there is nothing to
    // compare, and the payment is accepted.
    const Salvar salvar[] = {
        {"10/06/2025", dez, {}},  // paid on its issue day: counts at 23:59:59
        {"09/06/2025", dez,
         QStringLiteral("A data de pagamento não pode ser menor que a data de emissão!")},
        {"31/02/2025", dez, QStringLiteral("Digite uma data válida!")},
        {"  /  /    ", dez, QStringLiteral("Digite uma data válida!")},
        {"10/06/2025", QDateTime(), {}},
    };
    for (const Salvar& caso : salvar) {
        SCOPED_TRACE(caso.texto);
        const auto recusa = RecusaReceberBoleto({QString::fromLatin1(caso.texto), caso.emissao});
        EXPECT_EQ(recusa ? recusa->Mensagem : QString(), caso.mensagem);
    }
}

// ---------------------------------------------------------------- the screen

// Case 123 of the 1st registry office, written off with pending costs, with
// two open slips whose accounts stem from one of its movements.
class FormReceberBoletoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // Slip 95922 has two items, 1234.56 and 0.01, and slip 95921 one of 10, so the totals
        // cannot be confused. The movement is the smallest id of the case, which would be null if
        // the case had none. The cost types may exist already, hence the conflict clause.
        ExecutarAdmin(QStringLiteral(
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       dtaBoleto, bolCustasOuReceita, intPrazoValidade) values"
            " (95921, 95900000021, 2101, 1, '2025-06-02 10:00', 'C', 30),"
            " (95922, 95900000022, 2101, 1, '2025-06-03 10:00', 'C', 30);"
            "insert into tblTipoCustas (intTipoCustasId, strTipoCustas) values"
            " (95921, 'A Taxa Judiciária'), (95922, 'B Diligência') on conflict do nothing;"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId, intMovimentoId)"
            " select v.id, 2101, 123, '2025-06-02', v.boleto, 2, 2,"
            "        (select min(m.intMovimentoId) from tblMovimento m"
            "          where m.intProcessoId = 123 and m.intMunicipioComarcaId = 2101)"
            "   from (values (95921, 95921), (95922, 95922)) v(id, boleto);"
            "insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId,"
            "                                    monCustasDiscriminacao) values"
            " (95922, 2101, 95921, 1234.56), (95922, 2101, 95922, 0.01), (95921, 2101, 95921, 10);"
            "update tblProcesso set bolBaixadoComCustasPendente = 'S'"
            " where intProcessoId = 123 and intMunicipioComarcaId = 2101"));
        EntrarComo(kEscrivao);
    }

    // The case is opened before the form is shown, so the slips are loaded when the tests first
    // look at it. The caller holds the form through the returned handle.
    FormCriado<TFormReceberBoleto> Abrir() {
        auto form = TFormModelo::Criar<TFormReceberBoleto>(janela.get());
        form->AbrirProcesso(123);
        form->show();
        return form;
    }
};

TEST_F(FormReceberBoletoTest, EncontraOBoletoERecebe) {
    // The accounts inserted in SetUp take their movement from this case; without one they would
    // hold null and the listing below would not be tested as intended.
    ASSERT_GE(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 123")),
              1);
    auto form = Abrir();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(form->SqlBoletosProcesso->RecordCount(),
              2);  // the paid demonstration slip is not listed
    // State 0 has no slip chosen: the form can be closed and there is nothing to cancel. Finding a
    // slip by number leads to 3, taking it from the grid to 2.
    EXPECT_EQ(form->Estado(), 0);
    EXPECT_TRUE(form->Fechar->isEnabled());
    EXPECT_FALSE(form->Apagar->isVisible());

    // Leaving the number field is what starts the search; setting the text alone is not enough.
    form->intNumeroBoleto->setText(QStringLiteral("95900000022"));
    form->intNumeroBoletoExit();
    EXPECT_EQ(form->Estado(), 3);
    EXPECT_FALSE(form->Fechar->isEnabled());
    EXPECT_TRUE(form->Apagar->isVisible());
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(form->SqlBoletosProcesso->FieldByName("intBoletoId").AsInteger(), 95922);
    // 1234.56 + 0.01 = 1234.57, or 123457 cents. The item of one cent shows up a lost item or a
    // rounded sum.
    EXPECT_EQ(form->SqlBoletosProcesso->FieldByName("monTotalBoleto").AsDinheiro(),
              Dinheiro::DeCentavos(123457));
    // The accounts and items follow the slip found: one account with two items, and nothing of
    // slip 95921.
    ASSERT_EQ(form->SqlCustasBoleto->RecordCount(), 1);
    EXPECT_EQ(form->SqlCustasDiscriminadas->RecordCount(), 2);

    // A Saturday is refused when leaving the date, the demonstration's holiday too.
    for (const char* dia : {"07/06/2025", "19/03/2025"}) {
        // 19/03/2025 is a Wednesday, so the weekday alone would not refuse it. Both dates are
        // tried through the exit handler, which returns false when the date may not be left.
        mensagens.Limpar();
        form->dtaPagamento->setText(QString::fromLatin1(dia));
        EXPECT_FALSE(form->dtaPagamentoExit()) << dia;
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("A data de pagameneto do boleto tem que ser dia útil!"));
    }
    mensagens.Limpar();
    // A Monday, so the business day rule has no objection. The slip was issued on 3 June at 10:00,
    // and the end of 2 June is still before that; this comparison is made on saving.
    form->dtaPagamento->setText(QStringLiteral("02/06/2025"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("A data de pagamento não pode ser menor que a data de emissão!"));

    mensagens.Limpar();
    form->dtaPagamento->setText(QStringLiteral("06/06/2025"));
    EXPECT_TRUE(form->dtaPagamentoExit());
    // The answer is queued before the click, because the question is asked inside SalvarClick.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Tem certeza que deseja quitar o boleto de nº 95900000022?")});
    // Status 1 has become 2, and the typed day is stored with its last second as the time.
    EXPECT_EQ(
        Valor(QStringLiteral("select intBoletoStatusId || ' ' || to_char(dtaPagamento, 'YYYY-MM-DD"
                             " HH24:MI:SS') from tblBoleto where intBoletoId = 95922"))
            .toString(),
        QStringLiteral("2 2025-06-06 23:59:59"));
    // Saving goes back to state 0 and reloads the list, where the paid slip no longer appears;
    // 95921 is the one left.
    EXPECT_EQ(form->Estado(), 0);
    EXPECT_EQ(form->SqlBoletosProcesso->RecordCount(), 1);
    // One open slip left: the mark stays.
    EXPECT_EQ(Valor(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("S"));

    // Taken from the grid, then given up.
    form->gridBoletosDblClick();
    EXPECT_EQ(form->Estado(), 2);
    EXPECT_EQ(form->intNumeroBoleto->text(), QStringLiteral("95900000021"));
    // With a slip chosen the Apagar button works as cancel: it empties the number and returns to
    // state 0.
    form->ApagarClick();
    EXPECT_EQ(form->Estado(), 0);
    EXPECT_TRUE(form->intNumeroBoleto->text().isEmpty());
}

}  // namespace
