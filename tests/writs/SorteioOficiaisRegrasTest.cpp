// The period of a draw of bailiffs to zones, the period proposed, the year
// the lists stand for and the texts of the draw's screen.

#include <gtest/gtest.h>

#include "writs/SorteioOficiaisRegras.h"

namespace {

using namespace sorteio_oficiais;

TEST(SorteioOficiaisRegras, PeriodoTemTresMeses) {
    struct Caso {
        MesAno periodo;
        QDate inicio, fim;
    };
    const Caso casos[] = {
        {{11, 2026}, QDate(2026, 11, 1), QDate(2027, 1, 31)},
        {{12, 2027}, QDate(2027, 12, 1), QDate(2028, 2, 29)},
        {{1, 2026}, QDate(2026, 1, 1), QDate(2026, 3, 31)},
        {{4, 2026}, QDate(2026, 4, 1), QDate(2026, 6, 30)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.periodo.mes << "/" << c.periodo.ano);
        EXPECT_EQ(InicioPeriodo(c.periodo), c.inicio);
        EXPECT_EQ(FimPeriodo(c.periodo), c.fim);
    }
}

TEST(SorteioOficiaisRegras, PeriodoPropostoSegueOUltimoTermino) {
    const QDate hoje(2026, 12, 19);
    struct Caso {
        const char* nome;
        std::optional<QDate> termino;
        MesAno esperado;
    };
    const Caso casos[] = {
        {"sem período guardado: o mês corrente", std::nullopt, {12, 2026}},
        {"fim em dezembro: janeiro do ano seguinte", QDate(2026, 12, 31), {1, 2027}},
        {"fim em janeiro: fevereiro", QDate(2027, 1, 31), {2, 2027}},
        {"fim em novembro: dezembro do mesmo ano", QDate(2026, 11, 30), {12, 2026}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(PeriodoPadrao(c.termino, hoje), c.esperado);
    }
}

// A month already gone this year stands for next year's, and choosing again
// (the month list, then the year list, then the month list) never raises
// the year any further.
TEST(SorteioOficiaisRegras, AnoDoPeriodoNaoSobeACadaEscolha) {
    const QDate hoje(2026, 5, 10);
    struct Caso {
        int mes, ano;
        MesAno esperado;
    };
    const Caso casos[] = {
        {3, 2026, {3, 2027}},  // gone this year
        {3, 2027, {3, 2027}},  // the same choice made again
        {5, 2026, {5, 2026}},  // the current month
        {12, 2026, {12, 2026}}, {1, 2030, {1, 2030}},
        {7, 2025, {7, 2026}},  // a year before the lists': the current one
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.mes << "/" << c.ano);
        const MesAno escolhido = PeriodoEscolhido(c.mes, c.ano, hoje);
        EXPECT_EQ(escolhido, c.esperado);
        EXPECT_EQ(PeriodoEscolhido(escolhido.mes, escolhido.ano, hoje), escolhido);
    }
}

TEST(SorteioOficiaisRegras, Textos) {
    EXPECT_EQ(TextoQuantidade(1), QStringLiteral("1 oficial"));
    EXPECT_EQ(TextoQuantidade(2), QStringLiteral("2 oficiais"));
    EXPECT_EQ(TextoQuantidade(0), QStringLiteral("0 oficiais"));
    EXPECT_EQ(TextoPeriodo(QDate(2026, 11, 1), QDate(2027, 1, 31)),
              QStringLiteral("PERÍODO DE 01/11/2026 A 31/01/2027"));
    EXPECT_EQ(NomeMes(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
}

}  // namespace
