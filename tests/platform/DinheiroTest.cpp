/*
 * Checks that Dinheiro holds an amount as a whole number of cents and converts it exactly between
 * typed Brazilian text, the server's numeric text and the masked text shown on screen. Both
 * parsers return an empty optional for text they refuse, so the tables check has_value before
 * reading the cents. The last test chains the conversions, writing an amount out and reading it
 * back, up to eighteen nines of cents in either sign.
 */
#include <gtest/gtest.h>

#include "platform/Dinheiro.h"

namespace {

// Typed texts, rounded half away from zero to the cent; what a double would
// get wrong ("1,005" and "2,675" are below the half for it).
TEST(Dinheiro, LeOQueOUsuarioDigita) {
    struct Caso {
        const char16_t* texto;
        qint64 centavos;
    };
    // Rounding looks at the whole fraction: 1,005 is 100.5 cents and goes to 101, while 1,004999
    // is 100.4999 and stays at 100. Parentheses negate like a minus sign, and -0,001 ends as plain
    // zero. Thousands points are optional, as the last two rows give the same amount.
    const Caso casos[] = {
        {u"1,005", 101},
        {u"2,675", 268},
        {u"-1,005", -101},
        {u"1,004999", 100},
        {u"0,5", 50},
        {u"12", 1200},
        {u"1.234,56", 123456},
        {u"  R$ 1.234,5 ", 123450},
        {u"(3,00)", -300},
        {u"-0,001", 0},
        {u",99", 99},
        {u"9.999.999.999.999.999,99", 999999999999999999},
        {u"9999999999999999,99", 999999999999999999},
    };
    for (const Caso& caso : casos) {
        const auto valor = Dinheiro::DoTexto(caso.texto);
        ASSERT_TRUE(valor.has_value()) << QString::fromUtf16(caso.texto).toStdString();
        EXPECT_EQ(valor->Centavos(), caso.centavos) << QString::fromUtf16(caso.texto).toStdString();
    }
}

TEST(Dinheiro, RecusaOQueNaoEValor) {
    // Points must separate full groups of three with digits before them, which rules out
    // "1.23,00", "12.3456,00" and ".123,00". The twenty nines exceed what a qint64 can count in
    // cents. The last text uses full-width digits, which QChar::isDigit accepts, so only ASCII
    // digits may count.
    const char16_t* const textos[] = {
        u"",       u"abc", u"1,2,3", u"1.23,00", u"12.3456,00",
        u"1e5",    u"--1", u"1,0x",  u".123,00", u"99999999999999999999,00",
        u"１２,00"};
    for (const char16_t* texto : textos)
        EXPECT_FALSE(Dinheiro::DoTexto(texto).has_value())
            << QString::fromUtf16(texto).toStdString();
}

// The server's numeric text, and the text bound back to it.
TEST(Dinheiro, NumericDoServidorIdaEVolta) {
    struct Caso {
        const char16_t* numeric;
        qint64 centavos;
        const char* volta;
    };
    // Here the point is the decimal mark and the text written back has two decimals, so "12"
    // returns as "12.00". Extra decimals round as in typed text: 0.125 is 12.5 cents, becomes 13
    // and returns as "0.13".
    const Caso casos[] = {
        {u"1234.56", 123456, "1234.56"},
        {u"-0.05", -5, "-0.05"},
        {u"12", 1200, "12.00"},
        {u"0.125", 13, "0.13"},
        {u"9999999999999999.99", 999999999999999999, "9999999999999999.99"},
        {u"-9999999999999999.99", -999999999999999999, "-9999999999999999.99"},
    };
    for (const Caso& caso : casos) {
        const auto valor = Dinheiro::DoNumeric(caso.numeric);
        ASSERT_TRUE(valor.has_value()) << QString::fromUtf16(caso.numeric).toStdString();
        EXPECT_EQ(valor->Centavos(), caso.centavos);
        EXPECT_EQ(valor->TextoNumerico().toStdString(), caso.volta);
    }
    EXPECT_FALSE(Dinheiro::DoNumeric(u"1,5").has_value());
    EXPECT_FALSE(Dinheiro::DoNumeric(u"NaN").has_value());
}

// The pictures of the costs screens and reports.
TEST(Dinheiro, EscreveComAsMascaras) {
    struct Caso {
        qint64 centavos;
        const char16_t* mascara;
        const char* texto;
    };
    // Masks are written with comma for groups and point for decimals, but the output swaps them. A
    // second section after ";" serves negative amounts and replaces the minus sign. Fewer decimals
    // round the amount, so 150 cents under "#,##0" give 2, and -1 cent under "#,##0.0" gives "0,0"
    // with no sign left.
    const Caso casos[] = {
        {123456, u"#,##0.00", "1.234,56"},
        {-123456, u"#,##0.00", "-1.234,56"},
        {-123456, u"#,##0.00;(#,##0.00)", "(1.234,56)"},
        {123456, u"#,##0.00;(#,##0.00)", "1.234,56"},
        {123456, u"###0.00;(###0.00)", "1234,56"},
        {5, u"###0.00;(###0.00)", "0,05"},
        {0, u"###0.00", "0,00"},
        {123456789, u"#,###,##0.00", "1.234.567,89"},
        {-1, u"#,##0.0", "0,0"},
        {149, u"#,##0", "1"},
        {150, u"#,##0", "2"},
        {999999999999999999, u"#,##0.00", "9.999.999.999.999.999,99"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Dinheiro::DeCentavos(caso.centavos).Formatar(caso.mascara).toStdString(),
                  caso.texto)
            << caso.centavos << " " << QString::fromUtf16(caso.mascara).toStdString();
}

// What the screen writes reads back as the same amount, the largest a
// numeric(18,2) holds included.
TEST(Dinheiro, TextoDaTelaVoltaAoMesmoValor) {
    for (const qint64 centavos :
         {0LL, 1LL, -1LL, 101LL, 268LL, 123456789LL, 999999999999999999LL, -999999999999999999LL}) {
        const Dinheiro valor = Dinheiro::DeCentavos(centavos);
        const auto lido = Dinheiro::DoTexto(TextoDeValor(valor));
        ASSERT_TRUE(lido.has_value()) << centavos;
        EXPECT_EQ(*lido, valor) << TextoDeValor(valor).toStdString();
        // Comparing the optional with a plain amount also fails when it is empty, so no separate
        // has_value check is needed.
        EXPECT_EQ(Dinheiro::DoNumeric(valor.TextoNumerico()), valor);
    }
    EXPECT_EQ(Dinheiro::DoTexto(u"1,005")->Formatar(u"#,##0.00"), QStringLiteral("1,01"));
    EXPECT_EQ(Dinheiro::DoTexto(u"2,675")->Formatar(u"#,##0.00"), QStringLiteral("2,68"));
}

}  // namespace
