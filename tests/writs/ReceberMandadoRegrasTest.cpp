// What refuses taking in a returned writ before the database is asked: each
// refusal with its message, box and control, in the order the form checks.

#include <gtest/gtest.h>

#include "writs/ReceberMandadoRegras.h"

namespace {

using recebimento_mandado::DadosResultado;

// Runs RecusaResultado over a table of form states and checks the optional refusal it returns. A
// case without a message must yield no refusal; otherwise both the message and the control name
// must match exactly.
TEST(ReceberMandadoRegras, RecusaResultado) {
    const struct {
        const char* nome;
        // Filled by position: situation id, its name, whether it demands a justification, the
        // justification chosen, and how many parties are selected. Zero means nothing chosen, so
        // {110, ..., true, 0, 0} is refused while {110, ..., true, 2, 0} passes.
        DadosResultado dados;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    } casos[] = {
        {"sem situação",
         {0, {}, false, 0, 0},
         "Selecione a situação!",
         "intMandadoHistoricoSituacaoId"},
        {"justificativa exigida e não escolhida",
         {110, QStringLiteral("Não Cumprido"), true, 0, 0},
         "Selecione a justificativa!",
         "intTipoJustificativaMandadoId"},
        {"parcial sem parte",
         {114, QStringLiteral("Cumprido Parcialmente (Central)"), false, 0, 0},
         "Você deve selecionar pelo menos uma parte intimada \r para devolver com a situação "
         "Cumprido Parcialmente (Central).",
         "grdMandadoParte"},
        {"parcial com uma parte", {114, QStringLiteral("Parcial"), false, 0, 1}, nullptr, ""},
        {"cumprido sem parte escolhida",
         {109, QStringLiteral("Cumprido"), false, 0, 0},
         nullptr,
         ""},
        {"justificado", {110, QStringLiteral("Não Cumprido"), true, 2, 0}, nullptr, ""},
    };
    // The party count matters for 114 but not for 109, which passes with zero selected.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto recusa = recebimento_mandado::RecusaResultado(caso.dados);
        if (!caso.mensagem) {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        // Fatal on purpose, because the next lines dereference the optional.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(caso.controle));
    }
}

}  // namespace
