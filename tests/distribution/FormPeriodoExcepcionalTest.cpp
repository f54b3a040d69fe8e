// The exceptional periods on screen, as the administration keeps them: the
// refusals before anything is sent, the question that empties the letter,
// the reason built from the letter, the type and district rules while
// editing, the replication the administration may not do, and deleting a
// period of the district.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QString>
#include <QStringList>

#include "distribution/FormPeriodoExcepcional.h"
#include "distribution/PeriodoExcepcionalRegras.h"
#include "framework/AmbienteFormularios.h"

namespace {

// Exercises the rules alone, without form or database. They return an optional refusal, and an
// empty one stands for an accepted period.
TEST(PeriodoExcepcionalRegras, RecusasNaOrdemEMotivo) {
    const QDate inicio(2025, 3, 10);
    const QDate fim(2025, 3, 12);
    const QDate oficio(2025, 2, 28);
    struct Caso {
        const char* nome;
        // Filled by position: first day, last day, number of the letter, date of the letter.
        DadosPeriodoExcepcional dados;
        QString mensagem;
    };
    const QString datas = QStringLiteral("O(s) campos com data deve(m) ser preenchido(s).");
    const QString ordem = QStringLiteral("A data inicial NÃO pode ser maior que a data final.");
    const QString oficioFalta = QStringLiteral("Informe o número e a data do ofício.");
    // Each refused case spoils one point of a valid period. A number made of a single space counts
    // as missing, and equal first and last days are accepted because only a later start is
    // refused.
    const Caso casos[] = {
        {"sem início", {{}, fim, QStringLiteral("12"), oficio}, datas},
        {"sem fim", {inicio, {}, QStringLiteral("12"), oficio}, datas},
        {"fora de ordem", {fim, inicio, QStringLiteral("12"), oficio}, ordem},
        {"sem número", {inicio, fim, QStringLiteral(" "), oficio}, oficioFalta},
        {"sem data do ofício", {inicio, fim, QStringLiteral("12"), {}}, oficioFalta},
        {"um dia só", {inicio, inicio, QStringLiteral("12"), oficio}, {}},
    };
    // An accepted period yields no refusal, so value_or supplies a default one whose empty message
    // matches the empty expectation.
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaPeriodoExcepcional(c.dados).value_or(Recusa{}).Mensagem, c.mensagem)
            << c.nome;
    EXPECT_EQ(MotivoPeriodoExcepcional(QStringLiteral("12"), oficio),
              QStringLiteral("Ofício 12 de 28/02/2025"));
}

// The role matters to the outcome: rolAdministracao may create and delete periods of its own
// district, but the database refuses it the replication to all districts.
class FormPeriodoExcepcionalTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolAdministracao"));
    }

    // Periods are counted by their reason, which is built from the letter. The test uses letters
    // 12 and 13 so that each attempt can be found separately, and the count covers every district.
    int Periodos(const QString& motivo) {
        return Valor(QStringLiteral("select count(*) from tblPeriodoExcepcional where strMotivo = "
                                    "'%1'")
                         .arg(motivo))
            .toInt();
    }

    // Fills only the dates and the letter. Type, district and the replication tick stay as the
    // test left them, and the number is a parameter so that it can be left empty.
    static void Preencher(TFormPeriodoExcepcional* form, const QString& numero) {
        form->dtaInicio->setText(QStringLiteral("10/03/2025"));
        form->dtaTermino->setText(QStringLiteral("12/03/2025"));
        form->strNumeroOficio->setText(numero);
        form->dtaOficio->setText(QStringLiteral("28/02/2025"));
    }
};

TEST_F(FormPeriodoExcepcionalTest, CriaApagaERecusaReplicacao) {
    auto form = TFormModelo::Criar<TFormPeriodoExcepcional>(janela.get());
    form->show();
    EXPECT_FALSE(form->Salvar->isEnabled());
    // Kept as a starting point because the list may already hold periods; later only the
    // difference of one row is checked.
    const int linhas = form->SqlPrincipal->RecordCount();
    // Browsing, the letter is only shown; entering, it is typed and the reason only shown.
    const QColor branco(Qt::white);
    EXPECT_EQ(CorDe(form->strNumeroOficio), clMoneyGreen);
    EXPECT_EQ(CorDe(form->dtaOficio), clMoneyGreen);
    EXPECT_EQ(CorDe(form->strMotivo), branco);

    form->InserirClick();
    EXPECT_EQ(CorDe(form->strNumeroOficio), branco);
    EXPECT_EQ(CorDe(form->dtaOficio), branco);
    EXPECT_EQ(CorDe(form->strMotivo), clMoneyGreen);
    // With the letter's number missing the save stops at the refusal. The single message shows
    // that the confirmation was not reached.
    Preencher(form.get(), QString());
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Informe o número e a data do ofício.")});

    // No to the question empties the letter's number and writes nothing.
    Preencher(form.get(), QStringLiteral("12"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Confirmar criação do período excepcional de 10/03/2025 a 12/03/2025?")});
    EXPECT_TRUE(form->strNumeroOficio->text().isEmpty());
    EXPECT_EQ(Periodos(QStringLiteral("Ofício 12 de 28/02/2025")), 0);

    // Only the number is typed again. The No emptied nothing else that the save needs, so the
    // dates entered before still serve.
    form->strNumeroOficio->setText(QStringLiteral("12"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Período excepcional criado com sucesso."));
    // No type or district was picked for this period, so P and 2101 are what a new record starts
    // with.
    EXPECT_EQ(Valor(QStringLiteral("select intMunicipioComarcaId || '/' || chrTipo from "
                                   "tblPeriodoExcepcional where strMotivo = 'Ofício 12 de "
                                   "28/02/2025'"))
                  .toString(),
              QStringLiteral("2101/P"));
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), linhas + 1);
    // A successful save takes the form back to browsing, with the buttons and colours it had at
    // the start.
    EXPECT_FALSE(form->Salvar->isEnabled());
    EXPECT_TRUE(form->Inserir->isEnabled());
    EXPECT_EQ(CorDe(form->strNumeroOficio), clMoneyGreen);
    EXPECT_EQ(CorDe(form->strMotivo), branco);

    // While editing: an update period may be replicated, a registration one never.
    form->InserirClick();
    EXPECT_FALSE(form->chkTodos->isEnabled());
    form->bolPeriodoExcepcionalAtualizacao->click();
    EXPECT_TRUE(form->chkTodos->isEnabled());
    EXPECT_TRUE(form->intMunicipioExcecaoId->isEnabled());
    // Ticking replication disables the choice of a single district, as the two exclude each other.
    form->chkTodos->click();
    EXPECT_FALSE(form->intMunicipioExcecaoId->isEnabled());
    // Going back to the registration type has to undo the replication completely: the tick is
    // cleared, its box disabled and the district set to 2101 again.
    form->bolPeriodoExcepcional->click();
    EXPECT_FALSE(form->chkTodos->isChecked());
    EXPECT_FALSE(form->chkTodos->isEnabled());
    EXPECT_EQ(form->intMunicipioExcecaoId->LookupValue(), QStringLiteral("2101"));

    // The administration may not replicate: the procedure refuses.
    form->bolPeriodoExcepcionalAtualizacao->click();
    // Ticked again because the change of type above cleared it.
    form->chkTodos->click();
    Preencher(form.get(), QStringLiteral("13"));
    mensagens.Limpar();
    // Two answers because a replicated period asks two questions before it is sent; the third
    // message is the refusal that comes back from the procedure.
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    ASSERT_EQ(mensagens.Textos().size(), 3);
    // Only the beginning is compared, up to the error number; what follows it is left open.
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("Não foi possível cadastrar o período excepcional!\rErro N.:5\r")))
        << mensagens.Ultima().toStdString();
    EXPECT_EQ(Periodos(QStringLiteral("Ofício 13 de 28/02/2025")), 0);
    // After a refusal the form stays in entry with Salvar enabled, so the typed data can be
    // corrected and sent again.
    EXPECT_TRUE(form->Salvar->isEnabled());

    // Cancelling the new period, then deleting the one created.
    form->ApagarClick();
    EXPECT_TRUE(form->Inserir->isEnabled());
    // Deletion acts on the current record, so failing to find the period must end the test before
    // another one is deleted.
    ASSERT_TRUE(
        form->SqlPrincipal->Locate(u"strMotivo", QStringLiteral("Ofício 12 de 28/02/2025")));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Deseja apagar o registro?"),
                                               QStringLiteral("Registro apagado.")}));
    EXPECT_EQ(Periodos(QStringLiteral("Ofício 12 de 28/02/2025")), 0);
}

}  // namespace
