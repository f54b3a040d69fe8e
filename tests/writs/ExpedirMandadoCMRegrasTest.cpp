// The rules of "Gerar Expediente" through the central of writs: the save's
// refusals in their order, which writs may be cancelled, the reason asked,
// the texts after an issue and the controls of each mode.

#include <gtest/gtest.h>

#include "writs/ExpedirMandadoCMRegras.h"

using namespace expedircm;

// The braces of each case fill the template, the urgent flag, its justification, the flag for the
// central and the zone, in that order. An empty text, "0" and a text that is not a number all
// count as no template, with or without the central.
TEST(ExpedirMandadoCMRegras, RecusasDoSalvar) {
    const QString semModelo = QStringLiteral("Informe o Modelo de Documento do Expediente.");
    const QString semJustificativa = QStringLiteral(
        "A justificativa deve ser informada quando o Expediente é Urgente ou "
        "quando o Expediente é com Prazo Especial.");
    const QString semZona = QStringLiteral("Informe o Distrito do Expediente.");
    struct Caso {
        const char* nome;
        DadosExpedirMandadoCM dados;
        QString mensagem;  // empty: accepted
        // The control the refusal points to. It is empty for a missing template, while the
        // justification and the zone each name their own field.
        QString controle;
    } casos[] = {
        {"sem modelo", {QString(), false, {}, true, QStringLiteral("1")}, semModelo, {}},
        {"modelo zero", {QStringLiteral("0"), false, {}, true, QStringLiteral("1")}, semModelo, {}},
        {"modelo não numérico", {QStringLiteral("x"), false, {}, false, {}}, semModelo, {}},
        // The template comes first, the urgency's justification before the zone.
        {"urgente só com espaços e sem zona",
         {QStringLiteral("9"), true, QStringLiteral("   "), true, {}},
         semJustificativa,
         QStringLiteral("strJustificativaUrgencia")},
        {"central sem zona",
         {QStringLiteral("9"), true, QStringLiteral("réu foragido"), true, QStringLiteral(" ")},
         semZona,
         QStringLiteral("intZonaGeograficaId")},
        {"fora da central não pede zona", {QStringLiteral("9"), false, {}, false, {}}, {}, {}},
        {"não urgente não pede justificativa",
         {QStringLiteral("9"), false, QString(), true, QStringLiteral("5")},
         {},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<Recusa> r = RecusaExpedirMandadoCM(c.dados);
        if (c.mensagem.isEmpty()) {
            // The message is streamed only when the expectation fails, that is, when r holds a
            // refusal, so an accepted case does not read an empty optional.
            EXPECT_FALSE(r.has_value()) << r->Mensagem.toStdString();
            // Leaves out the checks below, which need a refusal to look at.
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(r->Aba, AbaCadastar);
        EXPECT_EQ(r->Controle, c.controle);
    }
}

// Only 101 and 102 of the listed situations allow cancelling. The neighbour 103 marks the limit,
// while 0 and 1 show that a lower number is not enough: the rule is not simply "below 103".
TEST(ExpedirMandadoCMRegras, SoCancelaAntesDaCentralReceber) {
    const QString recusa = QStringLiteral(
        "O expediente não pode ser cancelado.\rPara ser cancelado, não deve ser "
        "recedido pelo oficial de justiça.");
    const struct {
        int situacao;
        bool cancela;
    } casos[] = {{101, true},  {102, true},  {103, false}, {1, false},
                 {112, false}, {104, false}, {0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        const std::optional<Recusa> r = RecusaCancelarMandadoCM(c.situacao);
        // An empty optional means that the writ may be cancelled, hence the negation.
        EXPECT_EQ(!r.has_value(), c.cancela);
        if (r) {
            EXPECT_EQ(r->Mensagem, recusa);
            EXPECT_EQ(r->Tipo, TipoMensagem::Informacao);
        }
    }
    // Spaces and tabs do not make a reason, and a null text is refused in the same way; any real
    // text is accepted.
    EXPECT_TRUE(RecusaMotivoCancelamento(QStringLiteral(" \t ")).has_value());
    EXPECT_EQ(RecusaMotivoCancelamento(QString())->Mensagem,
              QStringLiteral("É necessário informar o motivo do cancelamento."));
    EXPECT_FALSE(RecusaMotivoCancelamento(QStringLiteral("emitido por engano")).has_value());
    EXPECT_EQ(PerguntaCancelarGerado(42),
              QStringLiteral("Deseja cancelar o expediente gerado nº 42?"));
    EXPECT_EQ(TituloCancelamento(42), QStringLiteral("Cancelamento - 42"));
}

TEST(ExpedirMandadoCMRegras, TextosDoSalvar) {
    EXPECT_EQ(PerguntaSalvar(true), QStringLiteral("Deseja salvar e distribuir o expediente?"));
    EXPECT_EQ(PerguntaSalvar(false), QStringLiteral("Deseja salvar o expediente?"));
    // The long warning needs the first flag true and the second false: a writ for the central with
    // no party linked to it yet. The two calls after it change one flag each and get the short
    // text.
    EXPECT_EQ(TextoExpedienteGerado(true, false),
              QStringLiteral("O expediente foi gerado.\rPara entregá-lo à CENTRAL, vincule, no "
                             "mínimo, uma parte/testemunha ao mesmo.\r\rEnquanto isso, o "
                             "expediente não tramitará."));
    EXPECT_EQ(TextoExpedienteGerado(false, false), QStringLiteral("O expediente foi gerado."));
    EXPECT_EQ(TextoExpedienteGerado(true, true), QStringLiteral("O expediente foi gerado."));
    // The same deadlines that the database test finds stored: 1 day for an urgent writ, 10 for a
    // normal one.
    EXPECT_EQ(PrazoDoExpediente(true), 1);
    EXPECT_EQ(PrazoDoExpediente(false), 10);
    EXPECT_EQ(TextoNaoCancelou(3, QStringLiteral("x")),
              QStringLiteral("Não foi possível cancelar este expediente!\rErro N.:3\rOcorreu um "
                             "erro no x\r"));
}

TEST(ExpedirMandadoCMRegras, ControlesPorModo) {
    // One row for each mode, with the flags in the order in which the loop compares them. Saving
    // is possible in Salvo and Compondo but not in Navegando. While composing, navigation is off
    // and the delete button reads "&Cancelar", so the same button abandons the text instead.
    const struct {
        int modo;
        bool novo, salvar, navegacao, navegador, modelo, composicao;
        const char* apagar;
    } casos[] = {
        {Navegando, true, false, true, true, false, false, "&Apagar"},
        {Salvo, false, true, true, false, true, false, "&Apagar"},
        {Compondo, false, true, false, false, true, true, "&Cancelar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        const ControlesDoModo m = ControlesNoModo(c.modo);
        EXPECT_EQ(m.novoImprimirFechar, c.novo);
        EXPECT_EQ(m.salvar, c.salvar);
        EXPECT_EQ(m.navegacao, c.navegacao);
        EXPECT_EQ(m.numeroENavegador, c.navegador);
        EXPECT_EQ(m.modeloBairro, c.modelo);
        EXPECT_EQ(m.composicao, c.composicao);
        EXPECT_EQ(m.apagarTexto, QString::fromLatin1(c.apagar));
    }
}
