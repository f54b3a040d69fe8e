// The rules of the outcome change on a writ's summary, without widgets or
// database: each refusal in its order with its message, box and control.

#include <gtest/gtest.h>

#include "writs/ResumoExpedienteRegras.h"

// Runs RecusaAlteracao over a table of change requests and compares message, box type and control,
// then checks the small text and situation helpers. Several cases carry more than one problem, so
// the expected refusal also fixes the order: fulfilment, then situation, then justification. The
// 114 pair differs only in the number of parties, 0 refused and 1 accepted.
TEST(ResumoExpedienteRegras, RecusasDaAlteracao) {
    const QString nome114 = QStringLiteral("Cumprido Parcialmente (Central)");
    const struct {
        const char* nome;
        // Filled by position: fulfilled, situation, situation name, justification required,
        // justification id, parties selected. The last two are both integers, so swapping them
        // would still compile.
        resumo_expediente::DadosAlteracao dados;
        const char* mensagem;  // nullptr: accepted
        TipoMensagem tipo;
        const char* controle;
    } casos[] = {
        {"sem cumprimento, antes de tudo",
         {false, 0, {}, false, 0, 0},
         "Só podem ser alterados os status dos mandados já devolvidos e recebidos pela central de "
         "mandados",
         TipoMensagem::Simples,
         ""},
        {"sem situação",
         {true, 0, {}, true, 0, 0},
         "Selecione a situação!",
         TipoMensagem::Informacao,
         "intMandadoHistoricoSituacaoId"},
        {"justificativa exigida e vazia",
         {true, 110, {}, true, 0, 1},
         "Por favor, confirme a justificativa!",
         TipoMensagem::Informacao,
         "intTipoJustificativaMandadoId"},
        {"114 sem parte",
         {true, 114, nome114, false, 0, 0},
         "Você deve selecionar pelo menos uma parte intimada \rpara devolver com a situação "
         "Cumprido Parcialmente (Central).",
         TipoMensagem::Simples,
         "grdMandadoParte"},
        {"114 com parte",
         {true, 114, nome114, false, 0, 1},
         nullptr,
         TipoMensagem::Simples,
         nullptr},
        {"110 justificada", {true, 110, {}, true, 3, 0}, nullptr, TipoMensagem::Simples, nullptr},
        {"109 sem parte", {true, 109, {}, false, 0, 0}, nullptr, TipoMensagem::Simples, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::optional<Recusa> r = resumo_expediente::RecusaAlteracao(caso.dados);
        if (!caso.mensagem) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(r->Tipo, caso.tipo);
        EXPECT_EQ(r->Controle, QString::fromLatin1(caso.controle));
    }
}

TEST(ResumoExpedienteRegras, Textos) {
    // The positive text ends in a space, which the comparison includes; a null string counts as
    // not urgent.
    EXPECT_EQ(resumo_expediente::TextoUrgente(QStringLiteral("S")), QStringLiteral("Sim "));
    EXPECT_EQ(resumo_expediente::TextoUrgente(QStringLiteral("N")), QStringLiteral("Não"));
    EXPECT_EQ(resumo_expediente::TextoUrgente(QString()), QStringLiteral("Não"));
    const struct {
        int situacao;
        bool alteravel;
    } situacoes[] = {{105, false}, {108, false}, {109, true}, {110, true},
                     {111, true},  {112, false}, {114, true}, {18, false}};
    // The changeable codes are not one range: 112 is refused between 111 and 114, so a simple
    // bounds check would not do.
    for (const auto& s : situacoes)
        EXPECT_EQ(resumo_expediente::SituacaoAlteravel(s.situacao), s.alteravel) << s.situacao;
}
