// The rules of the recipients' and bailiff's tabs without widgets or
// database: what each situation opens, the refusals of each "Incluir" with
// their page and control, the bailiff's four outcomes and the questions.

#include <gtest/gtest.h>

#include "writs/DestinatariosMandadoRegras.h"
#include "writs/ExpedirMandadoRegras.h"

using namespace destinos;

// HabilitadosNaSituacao is called once for each row and both flags of its answer are compared. A
// writ that is not in the list opens nothing, even in situation 1. With prisao set, the
// recipients' flag is false in each row, while the bailiff's flag still follows the situation: 1
// opens it, 2 does not.
TEST(DestinatariosMandadoRegras, HabilitadosPorSituacao) {
    struct Caso {
        bool naLista;
        int situacao;
        bool prisao;
        bool destinatarios, oficial;
    } casos[] = {
        {false, 1, false, false, false},  // composing: saved first
        {true, 1, false, true, true},
        {true, 2, false, true, false},  // with the bailiff: only recipients
        {true, 1, true, false, true},   // a warrant takes no recipients
        {true, 2, true, false, false},
        {true, 16, false, false, false},  // cancelled
        {true, 18, false, false, false},  // returned
        {true, 101, false, true, false},  // issued for the central: the central gives the bailiff
        {true, 102, false, true, false},  // on its way to the central
        {true, 101, true, false, false},
        {true, 103, false, false, false},  // received by the central
        {true, 0, false, false, false},
    };
    for (const Caso& c : casos) {
        // The rows have no name, so a failure is identified by its three inputs, such as "1 101 0"
        // for a listed writ in situation 101 that is not a warrant.
        SCOPED_TRACE(testing::Message() << c.naLista << " " << c.situacao << " " << c.prisao);
        const Habilitados h = HabilitadosNaSituacao(c.naLista, c.situacao, c.prisao);
        EXPECT_EQ(h.destinatarios, c.destinatarios);
        EXPECT_EQ(h.oficial, c.oficial);
    }
}

TEST(DestinatariosMandadoRegras, RecusasDasInclusoes) {
    // The refusals are computed while the table is being built, so each row already holds the
    // result and the loop only compares it.
    struct Caso {
        const char* nome;
        std::optional<Recusa> recusa;
        // An empty text also selects the branch of the loop: a new row that expects a refusal must
        // carry its message, or it is checked as an accepted inclusion.
        QString mensagem;  // empty: linked
        QString controle;
    } casos[] = {
        {"parte sem escolha", RecusaIncluirParte({QStringLiteral(" "), false}),
         QStringLiteral("Escolha uma parte para vincular ao expediente."),
         QStringLiteral("intProcessoParteID")},
        // Nothing chosen comes before the list.
        {"parte vazia e listada", RecusaIncluirParte({QString(), true}),
         QStringLiteral("Escolha uma parte para vincular ao expediente."),
         QStringLiteral("intProcessoParteID")},
        {"parte ja no expediente", RecusaIncluirParte({QStringLiteral("7"), true}),
         QStringLiteral("Parte já vinculada ao expediente! Escolha outra parte."),
         QStringLiteral("intProcessoParteID")},
        {"parte nova", RecusaIncluirParte({QStringLiteral("7"), false}), {}, {}},
        {"testemunha sem escolha", RecusaIncluirTestemunha({QString(), false}),
         QStringLiteral("Escolha uma testemunha para vincular ao expediente."),
         QStringLiteral("intProcessoTestemunhaId")},
        {"testemunha ja no expediente", RecusaIncluirTestemunha({QStringLiteral("4"), true}),
         QStringLiteral("Testemunha já vinculada ao expediente! Escolha outra testemunha."),
         QStringLiteral("intProcessoTestemunhaId")},
        {"testemunha nova", RecusaIncluirTestemunha({QStringLiteral("4"), false}), {}, {}},
        {"outro sem tipo", RecusaIncluirOutro({QString(), QStringLiteral("PERITO X"), true}),
         QStringLiteral("Informe o tipo de Outro Destinatário a vincular ao expediente."),
         QStringLiteral("IntTipoOutraParteId")},
        {"outro sem nome", RecusaIncluirOutro({QStringLiteral("2"), QStringLiteral("   "), false}),
         QStringLiteral("Informe o nome do Outro Destinatário a vincular ao expediente."),
         QStringLiteral("strOutraParte")},
        {"outro repetido", RecusaIncluirOutro({QStringLiteral("2"), QStringLiteral("x"), true}),
         QStringLiteral("Destinatário já vinculada ao expediente! Escolha outro Destinatário."),
         QStringLiteral("strOutraParte")},
        {"outro novo",
         RecusaIncluirOutro({QStringLiteral("2"), QStringLiteral("x"), false}),
         {},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(c.recusa);
            continue;
        }
        // The lines below dereference the optional, so a missing refusal has to stop here. That
        // ends the whole test, and the later rows are not run.
        ASSERT_TRUE(c.recusa);
        EXPECT_EQ(c.recusa->Mensagem, c.mensagem);
        // The recipients' refusals share one page, so the table has no column for it; the
        // bailiff's table further down needs one because its refusals fall on two pages.
        EXPECT_EQ(c.recusa->Aba, expedir::AbaParteTestemunha);
        EXPECT_EQ(c.recusa->Controle, c.controle);
    }
    // The name is trimmed at both ends and put in capitals, accented letters included: "ã" becomes
    // "Ã", while the blank between the two words stays.
    EXPECT_EQ(NomeOutroDestinatario(QStringLiteral("  perito joão ")),
              QStringLiteral("PERITO JOÃO"));
}

TEST(DestinatariosMandadoRegras, DecisaoDoOficial) {
    // One text serves two rows: an empty choice and "x", which is no number, are refused alike, on
    // the same page and control.
    const QString kEscolha =
        QStringLiteral("Escolha um oficial de justiça para vincular ao expediente.");
    // The rows follow the decision from its first condition on: a recipient must exist, the chosen
    // id must be valid, and only then is it compared with the bailiffs already linked. Choosing 1
    // against {1} does nothing, against {1, 2} it is refused; choosing 2 against an empty list
    // links, and against {1} replaces.
    struct Caso {
        const char* nome;
        DadosOficial dados;
        AcaoOficial acao;
        QString mensagem;
        // Rows without a refusal carry -1, which is not compared, because the loop leaves them
        // before it reaches the page.
        int aba;
        QString controle;
    } casos[] = {
        // No recipient is refused even with a bailiff chosen, on the other page.
        {"sem destinatario",
         {false, QStringLiteral("2"), {}},
         AcaoOficial::Recusar,
         QStringLiteral("Primeiro inclua uma parte/testemunha."),
         expedir::AbaParteTestemunha,
         QStringLiteral("intProcessoParteID")},
        {"sem oficial",
         {true, QString(), {1}},
         AcaoOficial::Recusar,
         kEscolha,
         expedir::AbaOficial,
         QStringLiteral("intOficialJusticaId")},
        {"oficial invalido",
         {true, QStringLiteral("x"), {}},
         AcaoOficial::Recusar,
         kEscolha,
         expedir::AbaOficial,
         QStringLiteral("intOficialJusticaId")},
        {"o mesmo", {true, QStringLiteral("1"), {1}}, AcaoOficial::Nada, {}, -1, {}},
        {"um de varios",
         {true, QStringLiteral("1"), {1, 2}},
         AcaoOficial::Recusar,
         QStringLiteral("Oficial de Justiça já vinculado ao expediente! Escolha outro oficial de "
                        "justiça."),
         expedir::AbaOficial,
         QStringLiteral("intOficialJusticaId")},
        {"primeiro oficial", {true, QStringLiteral("2"), {}}, AcaoOficial::Vincular, {}, -1, {}},
        {"outro oficial", {true, QStringLiteral("2"), {1}}, AcaoOficial::Substituir, {}, -1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const DecisaoOficial d = DecidirOficial(c.dados);
        EXPECT_EQ(d.acao, c.acao);
        // The message column says whether a refusal must be present, so an action other than
        // Recusar that still brought a refusal would fail here, as would Recusar without one.
        EXPECT_EQ(d.recusa.has_value(), !c.mensagem.isEmpty());
        // Reading the fields of an empty optional would be undefined; if a refusal was due and is
        // missing, the line above has already recorded the failure and the next row still runs.
        if (!d.recusa) continue;
        EXPECT_EQ(d.recusa->Mensagem, c.mensagem);
        EXPECT_EQ(d.recusa->Aba, c.aba);
        EXPECT_EQ(d.recusa->Controle, c.controle);
    }
}
