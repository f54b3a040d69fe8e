// The sentence arithmetic of the penal-execution calculator, from plain
// counts: every routine over the court's own worked cases and the ones
// counted by hand, no form, no database.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "penal/CalculadoraPenalRegras.h"

namespace {

// "dd/mm/yyyy" as (year, month, day).
TriploPena Data(const char* texto) {
    // The text must hold three parts split by slashes, as the parts are taken by position without
    // a check. The day isn't held to the calendar either, so an impossible date would pass through
    // as plain counts.
    const QStringList partes = QString::fromLatin1(texto).split(u'/');
    return TriploPena{partes[2].toLongLong(), partes[1].toLongLong(), partes[0].toLongLong()};
}

// "1y2m3d" as (years, months, days).
TriploPena Pena(const char* texto) {
    // The anchors make the whole text match, and all three counts must be present, zeros included:
    // "0y1m0d", not "1m".
    static const QRegularExpression re(QStringLiteral("^(\\d+)y(\\d+)m(\\d+)d$"));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(texto));
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // A text that doesn't match is reported and then read as 0/0/0, since empty captures convert
    // to zero.
    EXPECT_TRUE(m.hasMatch()) << texto;
    return TriploPena{m.captured(1).toLongLong(), m.captured(2).toLongLong(),
                      m.captured(3).toLongLong()};
}

// Results are compared as text so that a failure shows readable counts. The order is years,
// months, days without padding: 01/03/2021 reads "2021/3/1".
std::string Texto(const TriploPena& t) {
    return std::to_string(t.Anos) + "/" + std::to_string(t.Meses) + "/" + std::to_string(t.Dias);
}

// The century years are the telling cases: 1900 and 2100 divide by 100 but not by 400 and have 28
// days in February, while 2000 and 2400 divide by 400 and have 29.
TEST(CalculadoraPenalRegras, AnoBissextoEDuracaoDoMes) {
    const struct {
        qint64 ano;
        bool bissexto;
    } anos[] = {{2020, true}, {2021, false}, {1900, false},
                {2000, true}, {2100, false}, {2400, true}};
    for (const auto& c : anos) {
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(AnoBis(c.ano), c.bissexto);
        EXPECT_EQ(DtParametro(2, c.ano), c.bissexto ? 29 : 28);
    }
    // 2021 is not a leap year, hence 28 for February. The month counts from 1 and the array from
    // 0, so the lookup takes one off.
    const qint64 duracoes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (qint64 mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(DtParametro(mes, 2021), duracoes[mes - 1]) << mes;
    // A month outside 1 to 12 has length 0 instead of failing, so a caller must not rely on a
    // positive length.
    EXPECT_EQ(DtParametro(0, 2021), 0);
    EXPECT_EQ(DtParametro(13, 2021), 0);
}

// ValidacaoData takes day, month, year but gives back year, month, day. A day just past the
// month's end loses that month's length: 30/02/2021 is 30 - 28 = 2 March. The days above 31 come
// out by months of 30 instead: 35 in February gives 5 March, and 65 in December gives 5 February,
// two months on. Day 0 stands for the last day of the month named, not of the one before.
TEST(CalculadoraPenalRegras, DataImpossivelPassaAoMesSeguinte) {
    const struct {
        qint64 dia, mes, ano;
        const char* esperada;
    } casos[] = {
        {29, 2, 2021, "01/03/2021"}, {30, 2, 2021, "02/03/2021"},  {31, 2, 2021, "03/03/2021"},
        {29, 2, 2020, "29/02/2020"}, {30, 2, 2020, "01/03/2020"},  {31, 2, 2020, "02/03/2020"},
        {31, 4, 2020, "01/05/2020"}, {31, 11, 2020, "01/12/2020"}, {31, 12, 2020, "31/12/2020"},
        {0, 2, 2021, "28/02/2021"},  {0, 12, 2019, "31/12/2019"},  {0, 11, 2019, "30/11/2019"},
        {35, 2, 2021, "05/03/2021"}, {65, 12, 2020, "05/02/2021"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperada);
        EXPECT_EQ(Texto(ValidacaoData(c.dia, c.mes, c.ano)), Texto(Data(c.esperada)));
    }
    // A month outside 1 to 12 keeps day 0: no date, which the window refuses.
    EXPECT_EQ(ValidacaoData(0, 13, 2020), (TriploPena{2020, 13, 0}));
}

// Date plus or minus sentence, as the date group of the window computes it.
TEST(CalculadoraPenalRegras, DataMaisOuMenosPena) {
    // Adding works on the counts first and mends the date afterwards: 10/01/2020 plus 2y3m25d is
    // day 35 of April 2022, which becomes 05/05/2022. Taking away borrows the real length of the
    // month before: 05/03/2021 less 10 days is 5 + 28 - 10 = 23 February. With 100 days off
    // 15/06/2020, -85 takes 31, 30 and 31 from May, April and March and ends on 7 March. These
    // results can differ from plain day counting, so don't replace them with QDate arithmetic.
    const struct {
        const char* data;
        char operacao;
        const char* pena;
        const char* esperada;
    } casos[] = {
        // The court's worked cases.
        {"31/01/2020", '+', "0y0m0d", "31/01/2020"},
        {"01/01/2020", '+', "0y0m30d", "31/01/2020"},
        {"31/01/2021", '+', "0y1m0d", "03/03/2021"},
        {"31/03/2020", '+', "0y1m0d", "01/05/2020"},
        {"29/02/2020", '+', "1y0m0d", "01/03/2021"},
        {"15/01/2021", '+', "0y1m14d", "01/03/2021"},
        {"20/12/2020", '+', "0y1m15d", "05/02/2021"},
        {"20/01/2021", '+', "0y0m45d", "05/03/2021"},
        {"01/12/2020", '+', "0y1m30d", "01/02/2021"},
        {"10/01/2020", '+', "2y3m25d", "05/05/2022"},
        {"10/01/2020", '-', "0y0m10d", "31/12/2019"},
        {"10/03/2021", '-', "0y0m10d", "28/02/2021"},
        {"10/03/2020", '-', "0y0m10d", "29/02/2020"},
        {"05/03/2021", '-', "0y0m10d", "23/02/2021"},
        {"10/05/2020", '-', "0y1m10d", "30/03/2020"},
        {"10/08/2020", '-', "0y2m10d", "31/05/2020"},
        {"30/03/2021", '-', "0y1m0d", "02/03/2021"},
        {"29/03/2021", '-', "0y1m0d", "01/03/2021"},
        {"31/05/2020", '-', "0y1m0d", "01/05/2020"},
        {"10/08/2020", '-', "0y1m10d", "01/07/2020"},
        {"15/06/2020", '-', "1y6m0d", "15/12/2018"},
        // Twelve months or more wrap into years whole.
        {"10/06/2020", '+', "0y20m0d", "10/02/2022"},
        {"10/05/2020", '-', "0y20m0d", "10/09/2018"},
        {"10/05/2020", '-', "0y12m0d", "10/05/2019"},
        {"10/11/2020", '+', "0y37m0d", "10/12/2023"},
        // A borrow that uses the days up to the first of a month gives the
        // last day of the month before, as equal days do.
        {"01/03/2021", '-', "0y0m29d", "31/01/2021"},
        {"10/05/2020", '-', "0y0m40d", "31/03/2020"},
        // Counted by hand.
        {"28/02/2020", '+', "0y0m1d", "29/02/2020"},
        {"16/02/2020", '+', "0y0m14d", "01/03/2020"},
        {"31/12/2020", '+', "0y0m1d", "02/01/2021"},
        {"31/03/2020", '-', "0y1m0d", "02/03/2020"},
        {"10/01/2020", '-', "0y1m10d", "30/11/2019"},
        {"01/03/2020", '-', "0y0m29d", "01/02/2020"},
        // Many days borrow month after month.
        {"15/06/2020", '-', "0y0m100d", "07/03/2020"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + c.operacao + " " + c.pena);
        const TriploPena d = Data(c.data);
        const TriploPena p = Pena(c.pena);
        // The arguments go in pairs, years, months, then days, with the date's count first in each
        // pair. For the subtraction that order matters, as the first of each pair is what the
        // second is taken from.
        const std::optional<TriploPena> r =
            c.operacao == '+' ? SomaPenas(d.Anos, p.Anos, d.Meses, p.Meses, d.Dias, p.Dias,
                                          TipoOperacaoPena::DataEPena)
                              : DifPenas(d.Anos, p.Anos, d.Meses, p.Meses, d.Dias, p.Dias,
                                         TipoOperacaoPena::DataEPena);
        // An empty result ends the test here, before the dereference below.
        ASSERT_TRUE(r);
        EXPECT_EQ(Texto(*r), Texto(Data(c.esperada)));
    }
    // Taking more years than the date has leaves year 0, no date.
    EXPECT_EQ(DifPenas(2020, 2020, 5, 0, 10, 0, TipoOperacaoPena::DataEPena)->Anos, 0);
}

// Borrowed days have the length of the real months: 05/08/2021 less 20/03/2019 is 5 - 20 + 31 = 16
// days, with July lending the 31, then 7 - 3 = 4 months and 2 years. From 31/01 to 01/03 one month
// isn't enough: 1 - 31 + 28 is still -2, so January lends 31 more, which gives 29 days and no
// months. In the leap year 2024 the same span gives 30.
TEST(CalculadoraPenalRegras, DiferencaEntreDatas) {
    const struct {
        const char* maior;
        const char* menor;
        const char* esperada;
    } casos[] = {
        {"15/08/2021", "10/03/2019", "2y5m5d"},  {"05/08/2021", "20/03/2019", "2y4m16d"},
        {"05/01/2021", "20/11/2020", "0y1m16d"}, {"01/03/2021", "31/01/2021", "0y0m29d"},
        {"12/12/2012", "12/12/2012", "0y0m0d"},  {"29/02/2024", "28/02/2023", "1y0m1d"},
        {"01/03/2024", "31/01/2024", "0y0m30d"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.maior) + " - " + c.menor);
        const TriploPena a = Data(c.maior);
        const TriploPena b = Data(c.menor);
        // The later date supplies the first of each pair. The cases include equal dates, which
        // give zeros, but no earlier date minus a later one.
        const auto r = DifPenas(a.Anos, b.Anos, a.Meses, b.Meses, a.Dias, b.Dias,
                                TipoOperacaoPena::DataMenosData);
        ASSERT_TRUE(r);
        EXPECT_EQ(Texto(*r), Texto(Pena(c.esperada)));
    }
}

// Between two sentences no calendar applies and a month is 30 days: 3y0m0d less 1y2m10d is 30 - 10
// = 20 days, 11 - 2 = 9 months and 1 year. Sums may keep a full 30 days or 12 months uncarried: 45
// + 45 days give 2m30d, and 12 + 12 months give 1y12m. The comparison is count by count, so 2y0m0d
// would fail there although it is as long.
TEST(CalculadoraPenalRegras, OperacoesEntrePenas) {
    const struct {
        const char* primeira;
        char operacao;
        const char* segunda;
        const char* esperada;  // nullptr: refused, the second is the longer
    } casos[] = {
        {"0y11m20d", '+', "0y11m20d", "1y11m10d"},
        {"0y12m0d", '+', "0y12m0d", "1y12m0d"},
        {"2y6m15d", '+', "1y5m20d", "4y0m5d"},
        {"0y0m45d", '+', "0y0m45d", "0y2m30d"},
        {"3y0m0d", '-', "1y2m10d", "1y9m20d"},
        {"2y0m0d", '-', "0y0m1d", "1y11m29d"},
        {"1y1m1d", '-', "1y1m1d", "0y0m0d"},
        {"0y0m40d", '-', "0y0m5d", "0y0m35d"},
        // A step that would go below zero carries the counts first.
        {"1y0m0d", '-', "0y0m45d", "0y10m15d"},
        {"0y2m0d", '-', "0y0m45d", "0y0m15d"},
        {"0y0m30d", '-', "0y1m0d", "0y0m0d"},
        {"0y0m0d", '-', "0y0m0d", "0y0m0d"},
        // A sentence minus a longer one.
        {"1y0m0d", '-', "1y6m0d", nullptr},
        {"0y0m29d", '-', "0y1m0d", nullptr},
        {"0y0m0d", '-', "0y0m1d", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.primeira) + " " + c.operacao + " " + c.segunda);
        const TriploPena a = Pena(c.primeira);
        const TriploPena b = Pena(c.segunda);
        const std::optional<TriploPena> r =
            c.operacao == '+' ? SomaPenas(a.Anos, b.Anos, a.Meses, b.Meses, a.Dias, b.Dias,
                                          TipoOperacaoPena::PenaEPena)
                              : DifPenas(a.Anos, b.Anos, a.Meses, b.Meses, a.Dias, b.Dias,
                                         TipoOperacaoPena::PenaEPena);
        // A null expected text stands for a refusal, which is an empty optional and so differs
        // from the zero sentence that equal sentences give.
        if (c.esperada) {
            ASSERT_TRUE(r);
            EXPECT_EQ(Texto(*r), Texto(Pena(c.esperada)));
        } else {
            // value_or lets the message show an unexpected result without dereferencing an empty
            // one.
            EXPECT_FALSE(r) << Texto(r.value_or(TriploPena{}));
        }
    }
}

// What the years leave over goes down as 12 months each, and what the months leave as 30 days
// each. Half of 5y3m10d: 2 years and 1 left, 15 months give 7 and 1 left, 40 days give 20. Parts
// of a day are cut, so a sixth of 2y5m27d ends in 29 days, from 177 / 6 = 29.5. Two thirds match
// the whole less one third, not the third doubled: 1y1m1d less 4m10d is 8m21d, where doubling
// would give 8m20d.
TEST(CalculadoraPenalRegras, FracoesDaPena) {
    const struct {
        const char* pena;
        FracaoPena fracao;
        const char* esperada;
    } casos[] = {
        {"5y3m10d", FracaoPena::Metade, "2y7m20d"},
        {"5y3m10d", FracaoPena::Terco, "1y9m3d"},
        {"5y3m10d", FracaoPena::Sexto, "0y10m16d"},
        {"5y3m10d", FracaoPena::DoisTercos, "3y6m7d"},
        {"0y0m10d", FracaoPena::Terco, "0y0m3d"},
        {"8y4m0d", FracaoPena::Sexto, "1y4m20d"},
        {"0y1m0d", FracaoPena::DoisTercos, "0y0m20d"},
        {"1y1m1d", FracaoPena::Terco, "0y4m10d"},
        {"1y1m1d", FracaoPena::DoisTercos, "0y8m21d"},
        {"2y5m27d", FracaoPena::Sexto, "0y4m29d"},
        {"0y0m0d", FracaoPena::DoisTercos, "0y0m0d"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.pena) + " fração " + std::to_string(static_cast<int>(c.fracao)));
        EXPECT_EQ(Texto(FracaoDaPena(Pena(c.pena), c.fracao)), Texto(Pena(c.esperada)));
    }
    // The counts of the largest sentences a field takes do not overflow.
    const TriploPena grande = CalculaUmTerco(2147483647, 2147483647, 2147483647, 6);
    // The last argument is the divisor, so this is a sixth: 2147483647 / 6 is 357913941 with 1
    // year left over.
    EXPECT_EQ(grande.Anos, 357913941);
    // The year left over adds 12 months, which takes the sum to 2147483659, beyond 32 bits. The
    // 1LL keeps the expected value itself in 64 bits.
    EXPECT_EQ(grande.Meses, (1LL * 12 + 2147483647) / 6);
}

// Blank text counts as 0, while text that isn't a plain count gives an empty optional. Outer
// spaces are dropped and leading zeros don't change the base, so "0040" is 40. Signs are refused,
// even the plus, and 2147483647 is the last number accepted.
TEST(CalculadoraPenalRegras, ContagemDigitadaSoDigitosEm32Bits) {
    const struct {
        const char* texto;
        std::optional<qint64> valor;
    } casos[] = {
        {"", 0},
        {"  ", 0},
        {"7", 7},
        {" 12 ", 12},
        {"0040", 40},
        {"2147483647", 2147483647},
        {"2147483648", {}},
        {"-1", {}},
        {"+1", {}},
        {"1,5", {}},
        {"a", {}},
        {"1 2", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ContagemDigitada(QString::fromLatin1(c.texto)), c.valor);
    }
}

}  // namespace

namespace {

// Two-digit years turn at 50: 49 is 2049 and 50 is 1950. Typed dates are held to the calendar, so
// 29/02/2021 is no date here, whereas ValidacaoData moves the same day on to March.
TEST(CalculadoraPenalRegras, DatasDigitadasEResultados) {
    const struct {
        const char* texto;
        QDate data;  // invalid: no date
    } casos[] = {
        {"10/01/2020", QDate(2020, 1, 10)},
        {"1/2/2021", QDate(2021, 2, 1)},
        {"10/01/49", QDate(2049, 1, 10)},
        {"10/01/50", QDate(1950, 1, 10)},
        {"29/02/2021", QDate()},
        {"31/04/2020", QDate()},
        {"10/01/202", QDate()},
        {"", QDate()},
        {"  /  /    ", QDate()},
        {"10-01-2020", QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // An empty optional becomes an invalid QDate, which equals the invalid date the table uses
        // for refused text.
        EXPECT_EQ(DataDaCalculadora(QString::fromLatin1(c.texto)).value_or(QDate()), c.data);
    }
    EXPECT_EQ(DataDoResultado(TriploPena{2021, 3, 1}), QDate(2021, 3, 1));
    // Results that are no date must come back empty: month 13 as ValidacaoData can leave it, year
    // 0 as DifPenas can leave it, and a day past its month's end, which is not rolled on here.
    EXPECT_FALSE(DataDoResultado(TriploPena{2020, 13, 0}));
    EXPECT_FALSE(DataDoResultado(TriploPena{0, 5, 10}));
    EXPECT_FALSE(DataDoResultado(TriploPena{2021, 2, 29}));
}

}  // namespace
