// The refusals of the slip series register, judged from plain inputs: no
// form, no database.

#include <gtest/gtest.h>

#include <vector>

#include "costs/RegistroBoletoRegras.h"

namespace {

// Passes plain values to RecusaSerieBoleto and RecusaExclusaoSerie and compares the complete
// answer, either nullopt for acceptance or a Recusa with its text, kind and the control it names.
// R builds the expected refusal with the kind and the -1 that all of them share, so each case
// states only what differs.
Recusa R(const char* mensagem, const char* controle) {
    return Recusa{QString::fromUtf8(mensagem), TipoMensagem::Simples, -1,
                  QString::fromUtf8(controle)};
}

TEST(RegistroBoletoRegras, CadaRecusaDaSerie) {
    struct Caso {
        const char* nome;
        DadosSerieBoleto dados;
        std::optional<Recusa> esperada;
    };
    const QString onze = QStringLiteral("21010000001");
    const QString onzeFim = QStringLiteral("21010000999");
    const QString dezessete = QStringLiteral("21010000000000001");
    // The two ends are judged separately for length, 11 or 17 digits, and a wrong length names the
    // end at fault. They may differ in length: 21010000999 after a 17-digit start is refused for
    // its order, not its size. The third value says whether the series overlaps another, and the
    // last row breaks two rules at once to fix which refusal comes first.
    const std::vector<Caso> casos = {
        {"série de 11 dígitos", {onze, onzeFim, false}, std::nullopt},
        {"série de 17 dígitos",
         {dezessete, QStringLiteral("21010000000000900"), false},
         std::nullopt},
        {"um só número", {onze, onze, false}, std::nullopt},
        {"sem inicial",
         {QString(), onzeFim, false},
         R("Preencha todos os campos.", "intSerieInicial")},
        {"sem final",
         {onze, QStringLiteral(" "), false},
         R("Preencha todos os campos.", "intSerieInicial")},
        {"inicial curta",
         {QStringLiteral("2101000000"), onzeFim, false},
         R("Tamanho de série de boleto inválido", "intSerieInicial")},
        {"final de 12 dígitos",
         {onze, QStringLiteral("210100009999"), false},
         R("Tamanho de série de boleto inválido", "intSerieFinal")},
        {"final antes da inicial",
         {onzeFim, onze, false},
         R("A série final não pode ser inferior a série inicial.", "intSerieInicial")},
        {"final de 11 antes da inicial de 17",
         {dezessete, onzeFim, false},
         R("A série final não pode ser inferior a série inicial.", "intSerieInicial")},
        {"sobreposta a outra da comarca",
         {onze, onzeFim, true},
         R("Série já cadastrada", "intSerieInicial")},
        {"tamanho errado vem antes da sobreposição",
         {onze, QStringLiteral("1"), true},
         R("Tamanho de série de boleto inválido", "intSerieFinal")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaSerieBoleto(caso.dados), caso.esperada);
    }
}

// The flag alone decides: true, for a slip already used, refuses the deletion.
TEST(RegistroBoletoRegras, SerieComBoletoUsadoNaoSeApaga) {
    EXPECT_EQ(RecusaExclusaoSerie(true),
              R("Existe boleto utilizado nesta sequência", "intSerieInicial"));
    EXPECT_EQ(RecusaExclusaoSerie(false), std::nullopt);
}

}  // namespace
