// The older case chooser's judgements on plain values: which searches are
// refused before anything is read, the like pattern, the unique number's
// parts as integers (an origin of zeros is no value) and the ids read out of
// a line's text (a masked line gives none).

#include <gtest/gtest.h>

#include "records/EscolhaProcessoAntigaRegras.h"

using namespace escolha_antiga;

namespace {

// Checks the chooser's rules as plain functions, from what the user types to what is read back out
// of a result line. Typed text is first judged for refusal by search mode, with extra filters for
// one mode, then turned into a like pattern or into integers. The last test goes the other way and
// takes ids out of line and group texts. An empty optional means "not refused" from the refusal
// rule, but "no usable value" from the parsing functions.
struct CasoRecusa {
    Modo modo;
    const char* texto;
    // Points at the message constant so that a null can stand for no refusal. The texts are
    // compared, not the addresses.
    const QString* recusa;  // null: the search runs
};

// Length is counted after trimming, so " ab " has two characters and is refused. The two number
// modes have no such minimum: "1" and "12" run. Boleto accepts 11 or 17 digits here and refuses 10
// and 12, but an empty one gets the general message first.
TEST(EscolhaProcessoAntigaRegras, RecusasAntesDaPesquisa) {
    const CasoRecusa casos[] = {
        {Modo::NumeroUnico, "", &kDigiteValor},
        {Modo::NumeroUnico, "1", nullptr},
        {Modo::NumeroAntigo, "   ", &kDigiteValor},
        {Modo::NumeroAntigo, "12", nullptr},
        {Modo::Parte, " ab ", &kTresCaracteres},
        {Modo::Parte, "abc", nullptr},
        {Modo::Advogado, "ab", &kTresCaracteres},
        {Modo::Oab, "12", &kTresCaracteres},
        {Modo::Cda, "12", &kTresCaracteres},
        {Modo::Precatoria, "045", nullptr},
        {Modo::Boleto, "1234567890", &kBoletoDigitos},
        {Modo::Boleto, "12345678901", nullptr},
        {Modo::Boleto, "123456789012", &kBoletoDigitos},
        {Modo::Boleto, "12345678901234567", nullptr},
        {Modo::Boleto, "", &kDigiteValor},
    };
    for (const CasoRecusa& c : casos) {
        SCOPED_TRACE(c.texto);
        // Called without filters: "abc" in Parte mode runs, so leaving the argument out must not
        // cause a filter refusal.
        const std::optional<QString> recusa = RecusaPesquisa(c.modo, QString::fromUtf8(c.texto));
        // An empty optional never equals a text, so the first branch also fails when no refusal
        // comes back. In the other branch the streamed text is read only on failure, when the
        // optional does hold a value.
        if (c.recusa)
            EXPECT_EQ(recusa, *c.recusa);
        else
            EXPECT_FALSE(recusa.has_value()) << recusa->toStdString();
    }
}

TEST(EscolhaProcessoAntigaRegras, FiltrosDaParte) {
    const struct {
        Modo modo;
        const char* texto;
        // Four flags given by position, in two pairs. The first pair needs at least one true or
        // kEscolhaCompetencia is returned, then the second pair likewise or kEscolhaStatus is. So
        // {true, false, false, false} passes the first check and stops at the second, while all
        // false stops at the first.
        FiltrosParte filtros;
        std::optional<QString> recusa;
    } casos[] = {
        // The empty text is told first; the filters before the length.
        {Modo::Parte, " ", {false, false, true, false}, kDigiteValor},
        {Modo::Parte, "ab", {false, false, true, false}, kEscolhaCompetencia},
        {Modo::Parte, "silva", {true, false, false, false}, kEscolhaStatus},
        {Modo::Parte, "silva", {false, false, false, false}, kEscolhaCompetencia},
        {Modo::Parte, "ab", {false, true, false, true}, kTresCaracteres},
        {Modo::Parte, "silva", {false, true, false, true}, std::nullopt},
        // Other modes have no filters.
        {Modo::Advogado, "silva", {false, false, false, false}, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Comparing whole optionals checks both whether there is a refusal and which one.
        EXPECT_EQ(RecusaPesquisa(c.modo, QString::fromUtf8(c.texto), c.filtros), c.recusa);
    }
}

TEST(EscolhaProcessoAntigaRegras, PadraoEContagem) {
    // Outer spaces go and inner ones stay. The closing % is always added here, and the flag only
    // decides on the leading one, which lets the text match anywhere instead of just at the start.
    EXPECT_EQ(Padrao(QStringLiteral("  josé silva "), false), QStringLiteral("josé silva%"));
    EXPECT_EQ(Padrao(QStringLiteral("  josé silva "), true), QStringLiteral("%josé silva%"));
    EXPECT_EQ(TextoContagem(0), kNenhumProcesso);
    EXPECT_EQ(TextoContagem(3), QStringLiteral("Foram encontrados 3 processos."));
}

struct CasoNumero {
    const char* sequencial;
    const char* dv;
    const char* ano;
    const char* origem;
    std::optional<NumeroUnicoPesquisa> esperado;
};

// Leading zeros vanish in the conversion: 0000123 gives 123 and 0041 gives 41. One bad part voids
// the whole number, so "12a" is not read as 12 and an empty dv yields nothing.
TEST(EscolhaProcessoAntigaRegras, PartesDoNumeroUnico) {
    const CasoNumero casos[] = {
        {"123", "77", "2024", "4101", NumeroUnicoPesquisa{123, 77, 2024, 4101}},
        {"0000123", "07", "2024", "0041", NumeroUnicoPesquisa{123, 7, 2024, 41}},
        {"123", "77", "2024", "0000", std::nullopt},
        {"123", "77", "2024", "", std::nullopt},
        {"12a", "77", "2024", "4101", std::nullopt},
        {"123", "", "2024", "4101", std::nullopt},
        {"123", "77", "20-4", "4101", std::nullopt},
    };
    for (const CasoNumero& c : casos) {
        // The std::string around the first part is needed, because two char pointers cannot be
        // added.
        SCOPED_TRACE(std::string(c.sequencial) + "-" + c.dv + "." + c.ano + "." + c.origem);
        const auto n =
            NumeroUnicoDaPesquisa(QString::fromUtf8(c.sequencial), QString::fromUtf8(c.dv),
                                  QString::fromUtf8(c.ano), QString::fromUtf8(c.origem));
        // Once both sides agree on having a value, the check on n below also protects the reads of
        // esperado.
        ASSERT_EQ(n.has_value(), c.esperado.has_value());
        if (!n) continue;
        EXPECT_EQ(n->sequencial, c.esperado->sequencial);
        EXPECT_EQ(n->dv, c.esperado->dv);
        EXPECT_EQ(n->ano, c.esperado->ano);
        EXPECT_EQ(n->origem, c.esperado->origem);
    }
    EXPECT_EQ(NumeroAntigoDaPesquisa(QStringLiteral(" 125 ")), 125);
    // Refused outright, not cut down to 12.
    EXPECT_EQ(NumeroAntigoDaPesquisa(QStringLiteral("12.5")), std::nullopt);
}

// A line's id is the number at its very start, with or without text after it. A leading space is
// enough to lose it, and the 202 inside a masked line is not picked up.
TEST(EscolhaProcessoAntigaRegras, IdsDoTextoDaLinha) {
    const std::pair<const char*, std::optional<int>> linhas[] = {
        {"123 - 0000123-77.2024.8.26.4101 - Cível - 1ª Vara Cível", 123},
        {"123", 123},
        {"Processo em Segredo de Justiça ", std::nullopt},
        {"Processo em Segredo de Justiça na 2ª VARA CRIMINAL", std::nullopt},
        {"Segredo de Justiça na 2ª VARA CRIMINAL - 202 - 000020", std::nullopt},
        {" 123 - x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [texto, id] : linhas) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(IdDaLinha(QString::fromUtf8(texto)), id);
    }
    // A group's id is the number after "Id:" at the end, so the line with OAB 1234 gives 7. Digits
    // without that label, as in the CDA line, give none.
    const std::pair<const char*, std::optional<int>> grupos[] = {
        {"JOSÉ APARECIDO DA SILVA  Id: 1001", 1001},
        {"BEATRIZ SOUZA CAMPOS - OAB: 1234/SV  Id: 7", 7},
        {" SEGREDO DE JUSTIÇA ", std::nullopt},
        {"CDA: 2024/0001", std::nullopt},
    };
    for (const auto& [texto, id] : grupos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(IdDoGrupo(QString::fromUtf8(texto)), id);
    }
}

}  // namespace
