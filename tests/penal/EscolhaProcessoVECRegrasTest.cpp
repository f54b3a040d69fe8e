// The execution-case numbers as the chooser and the appended cases read
// them, the search parameters and the unique-number parts: plain values.

#include <gtest/gtest.h>

#include "penal/EscolhaProcessoVECRegras.h"

using namespace escolha_vec;

namespace {

// Each row feeds one typed text to both functions, so a change to one screen's rule shows up
// beside the other's. In "1232009AB" the slash goes before the last four digits and a hyphen
// before the letters; the chooser then keeps a single letter, the appended cases keep both.
TEST(EscolhaProcessoVECRegras, NumeroDigitadoNasDuasTelas) {
    const struct {
        const char* digitado;
        const char* pesquisado;  // the chooser's number mode
        const char* apenso;      // the appended cases; nullptr: too short
    } casos[] = {
        {"1232009", "123/2009", "123/2009"},
        {"123/2009", "123/2009", "123/2009"},
        {"123/2009-B", "123/2009-B", "123/2009-B"},
        {"123/2009-AB", "123/2009-A", "123/2009-AB"},
        {"1232009AB", "123/2009-A", "123/2009-AB"},
        {" 45/2008 ", "45/2008", "45/2008"},
        // Convict and sequence: as typed.
        {"57.1", "57.1", "57.1"},
        {"123456.1", "123456.1", "123456.1"},
        // Short numbers: the chooser searches them as they are; the
        // appended cases refuse them.
        {"12/3", "12/3", nullptr},
        {"12-34", "12-34", nullptr},
        {"123", "123", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const QString digitado = QString::fromLatin1(c.digitado);
        EXPECT_EQ(NumeroVECPesquisado(digitado), QString::fromLatin1(c.pesquisado));
        const std::optional<QString> apenso = NumeroVECDoApenso(digitado);
        // An empty result becomes "<nada>", so a number wrongly refused fails as a readable
        // mismatch and not on reading an empty optional.
        if (c.apenso)
            EXPECT_EQ(apenso.value_or(QStringLiteral("<nada>")), QString::fromLatin1(c.apenso));
        else
            EXPECT_FALSE(apenso) << apenso->toStdString();
    }
}

TEST(EscolhaProcessoVECRegras, ParametrosDaPesquisa) {
    // True anchors the search at the start, false finds the text anywhere; the blanks typed around
    // it are dropped first in both cases.
    EXPECT_EQ(ParametroPesquisa(QStringLiteral(" 12 "), true), QStringLiteral("12%"));
    EXPECT_EQ(ParametroPesquisa(QStringLiteral(" 12 "), false), QStringLiteral("%12%"));

    const struct {
        const char *seq, *dv, *ano, *uo;
        // Empty when the parts are refused as a whole. An origin unit of "0000" or "" only leaves
        // that one part unset, while "x" there, an empty check digit or a sequence of eleven
        // digits voids everything.
        std::optional<PartesConhecimento> partes;
    } casos[] = {
        {"0001234", "56", "2009", "0001", PartesConhecimento{1234, 56, 2009, 1}},
        {"1234", "56", "2009", "0000", PartesConhecimento{1234, 56, 2009, std::nullopt}},
        {"1234", "56", "2009", "", PartesConhecimento{1234, 56, 2009, std::nullopt}},
        {"1234", "", "2009", "1", std::nullopt},
        {"12a4", "56", "2009", "1", std::nullopt},
        {"1234", "56", "2009", "x", std::nullopt},
        {"12345678901", "56", "2009", "1", std::nullopt},
    };
    for (const auto& c : casos) {
        // The first operand must be a std::string, since two plain char pointers cannot be added.
        SCOPED_TRACE(std::string(c.seq) + "-" + c.dv + "." + c.ano + "." + c.uo);
        const auto partes =
            PartesDoConhecimento(QString::fromLatin1(c.seq), QString::fromLatin1(c.dv),
                                 QString::fromLatin1(c.ano), QString::fromLatin1(c.uo));
        // Stops here on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(partes.has_value(), c.partes.has_value());
        if (!partes) continue;
        EXPECT_EQ(partes->sequencial, c.partes->sequencial);
        EXPECT_EQ(partes->dv, c.partes->dv);
        EXPECT_EQ(partes->ano, c.partes->ano);
        EXPECT_EQ(partes->unidadeOrigem, c.partes->unidadeOrigem);
    }
    EXPECT_EQ(TextoContagem(0), QStringLiteral("Não foram encontrados processos."));
    EXPECT_EQ(TextoContagem(2), QStringLiteral("Foram encontrados 2 processos."));
}

}  // namespace
