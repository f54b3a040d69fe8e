/*
 * Checks the masks that turn numbers and dates into report text, using tables of mask and expected
 * result. The output is Brazilian whatever the mask's own punctuation: comma for decimals, point
 * for thousands, Portuguese day and month names.
 */
#include <gtest/gtest.h>

#include "platform/relatorio/Formatos.h"

using namespace relatorio;

namespace {

TEST(FormatosRelatorio, MascarasNumericas) {
    struct Caso {
        const char* mascara;
        double valor;
        const char* esperado;
    };
    // A # prints only digits that are there, so "#,###" gives nothing for 0, while each 0 forces
    // one: "0000" turns 12 into 0012. Semicolons separate the positive, negative and zero
    // sections, and the negative section supplies its own sign, here parentheses.
    const Caso casos[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", -1234.567, "-1.234,57"},
        {"#,##0.00", 2.675, "2,68"},  // halves away from zero, on the decimal value
        {"#,##0.00", 0.004, "0,00"},
        {"#,##0.00", -0.004, "0,00"},  // no "-0,00"
        {"###,##0.00", 1234567.891, "1.234.567,89"},
        {"#,###", 0, ""},
        {"#,###", 1234567, "1.234.567"},
        {"#,### audiência(s)", 3, "3 audiência(s)"},
        {"#,### audiência(s)", 0, " audiência(s)"},
        {"0000", 12, "0012"},
        {"0", 1234.6, "1235"},
        {"#.##", 5, "5"},
        {"0.0#", 1.234, "1,23"},
        {"0.0#", 1.2, "1,2"},
        {"R$ #,##0.00", 99.9, "R$ 99,90"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0.00;(#,##0.00);'zero'", 0, "zero"},
        {"\"Total: \"0", 7, "Total: 7"},
        {"", 1.5, "1,5"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.mascara) + " " + std::to_string(caso.valor));
        EXPECT_EQ(FormatarNumero(QString::fromUtf8(caso.mascara), caso.valor),
                  QString::fromUtf8(caso.esperado));
    }
}

TEST(FormatosRelatorio, MascarasDeDataEHora) {
    // One-digit fields and 45 milliseconds make padding visible: d gives 5, dd gives 05, zzz gives
    // 045.
    const QDateTime momento(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    struct Caso {
        const char* mascara;
        const char* esperado;
    };
    // Words such as 'de' are quoted because a bare d would be read as the day.
    const Caso casos[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
        {"d/m/yy", "5/3/24"},
        {"hh:mm", "14:07"},  // minutes right after the hour
        {"dddd, d 'de' mmmm 'de' yyyy", "terça-feira, 5 de março de 2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"ddddd", "05/03/2024"},
        {"ddd mmm", "ter mar"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"c", "05/03/2024 14:07:09"},
        {"tt", "14:07:09"},
        {"DD/MM/YYYY", "05/03/2024"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mascara);
        EXPECT_EQ(FormatarDataHora(QString::fromUtf8(caso.mascara), momento),
                  QString::fromUtf8(caso.esperado));
    }
    // At exactly midnight "c" leaves the time out, and an invalid date gives empty text rather
    // than an error.
    EXPECT_EQ(FormatarDataHora("c", QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
    EXPECT_EQ(FormatarDataHora("dd/mm/yyyy", QDateTime()), "");
}

}  // namespace
