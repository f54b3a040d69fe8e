// The rules of linking a subject to a case: the code typed, the keys the
// code box takes, what stops a save, and where a move takes a subject.

#include <gtest/gtest.h>

#include "records/VincularAssuntoRegras.h"

namespace {

// Checks four small rules with tables of values: reading the typed code, filtering its keys,
// refusing a link and moving a subject up or down the order. The code rule answers 0 for text that
// is not a whole number, and 0 is also what the link rule takes as no subject chosen.
TEST(VincularAssuntoRegras, CodigoDaPesquisa) {
    const std::pair<const char*, int> casos[] = {
        {"10431", 10431}, {" 3417 ", 3417}, {"abc", 0}, {"", 0}, {"12a", 0}, {"1.5", 0},
    };
    for (const auto& [texto, codigo] : casos)
        EXPECT_EQ(CodigoDaPesquisa(QString::fromUtf8(texto)), codigo) << texto;
}

TEST(VincularAssuntoRegras, TeclasDoCodigo) {
    // The filter is wider than the reading: "1.5" can be typed but reads as 0. Backspace must
    // pass, or a typed code could not be corrected.
    for (QChar c : QStringLiteral("0123456789-,./\b"))
        EXPECT_TRUE(CaractereAceitoNoCodigo(c)) << int(c.unicode());
    for (QChar c : QStringLiteral(" :aZé"))
        EXPECT_FALSE(CaractereAceitoNoCodigo(c)) << int(c.unicode());
}

TEST(VincularAssuntoRegras, RecusaVinculo) {
    // A default Recusa is still a refusal: it has no text of its own here but differs from
    // nullopt, which lets the link through.
    const Recusa silenciosa{};
    const Recusa jaCadastrado{QStringLiteral("Assunto já cadastrado para esse processo."),
                              TipoMensagem::Informacao, -1, QString()};
    struct Caso {
        const char* nome;
        DadosVinculoAssunto dados;
        std::optional<Recusa> recusa;
    };
    const Caso casos[] = {
        {"nenhum assunto", {0, false, 0}, silenciosa},
        {"já vinculado", {10431, false, 1}, jaCadastrado},
        {"com subníveis", {7681, true, 0}, silenciosa},
        {"folha nova", {10439, false, 0}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaVinculoAssunto(caso.dados), caso.recusa);
    }
}

TEST(VincularAssuntoRegras, OrdemMovida) {
    struct Caso {
        int ordem, total, passo, destino;
    };
    // The result is held between 1 and the total: 3 of 3 with step 1 stays 3, and 1 of 3 with step
    // -1 stays 1. An empty list gives 0.
    const Caso casos[] = {
        {3, 3, -1, 2}, {1, 3, -1, 1}, {3, 3, 1, 3}, {1, 3, 1, 2},
        {2, 2, 1, 2},  {1, 1, -1, 1}, {0, 0, 1, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(OrdemMovida(c.ordem, c.total, c.passo), c.destino)
            << c.ordem << " de " << c.total << " passo " << c.passo;
}

}  // namespace
