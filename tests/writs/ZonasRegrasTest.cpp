// The refusals and the periods of the zones, assignments and leaves of the
// central of writs, judged from plain inputs: no form, no database.

#include <gtest/gtest.h>

#include <vector>

#include "writs/ZonasRegras.h"

namespace {

// Builds an expected refusal for whole-value comparison, so a row fails on a wrong text, message
// type or control name alike. The literals go through fromUtf8 because the messages carry accents.
// The third member is fixed at -1; a refusal that expects another value there cannot be built with
// this helper.
Recusa R(const char* mensagem, TipoMensagem tipo, const char* controle) {
    return Recusa{QString::fromUtf8(mensagem), tipo, -1, QString::fromUtf8(controle)};
}

constexpr TipoMensagem kAviso = TipoMensagem::Aviso;
constexpr TipoMensagem kSimples = TipoMensagem::Simples;

TEST(ZonasRegras, ValorDigitadoFicaComDuasCasasOuERecusado) {
    // The typed text beside what the field shows afterwards. The point in "1.000,5" is taken as a
    // thousands separator and dropped, giving "1000,50" with no separator put back. "-3,456"
    // rounds to "-3,46", while "-0,001" rounds to zero and must lose its minus sign. "nan" needs
    // its own row because common number parsers accept it.
    const struct {
        const char* digitado;
        const char* mostrado;  // nullptr: "Valor inválido."
    } casos[] = {
        {"12,5", "12,50"},   {"0", "0,00"},      {" 7 ", "7,00"},  {"1.000,5", "1000,50"},
        {"-3,456", "-3,46"}, {"-0,001", "0,00"}, {"abc", nullptr}, {"", nullptr},
        {"12,5,3", nullptr}, {"nan", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const QString digitado = QString::fromUtf8(c.digitado);
        const std::optional<QString> mostrado = ValorComDuasCasas(digitado);
        if (c.mostrado) {
            // The fallback is a text no row expects, so a missing value shows up as a failed
            // comparison instead of a read from an empty optional.
            EXPECT_EQ(mostrado.value_or(QStringLiteral("<nada>")), QString::fromUtf8(c.mostrado));
            // Conversion and refusal must agree on each text: whatever converts is not refused,
            // and the reverse below. Negative amounts pass at this stage; it is RecusaZona that
            // turns them down.
            EXPECT_FALSE(RecusaValorDigitado(digitado));
        } else {
            EXPECT_FALSE(mostrado);
            EXPECT_EQ(RecusaValorDigitado(digitado), R("Valor inválido.", kSimples, "monMandado"));
        }
    }
    // A point typed in the field is the decimal comma; other keys pass.
    EXPECT_EQ(TeclaValor(u'.'), QChar(u','));
    EXPECT_EQ(TeclaValor(u'5'), QChar(u'5'));
}

TEST(ZonasRegras, CadaRecusaDaZonaEDoBairro) {
    // Each refused row spoils one field only, so the table does not settle which refusal wins when
    // both are wrong. Zero is the lowest amount accepted, "-0,01" already being refused. A blank
    // amount gets its own message here, unlike the "Valor inválido." that RecusaValorDigitado
    // gives for an empty text.
    const struct {
        const char* nome;
        DadosZona dados;
        std::optional<Recusa> esperada;
    } zonas[] = {
        {"válida", {QStringLiteral("Centro"), QStringLiteral("45,00")}, std::nullopt},
        {"valor zero", {QStringLiteral("Centro"), QStringLiteral("0")}, std::nullopt},
        {"sem nome",
         {QStringLiteral("  "), QStringLiteral("45,00")},
         R("Favor informar o Distrito!", kAviso, "strZonaGeografica")},
        {"sem valor",
         {QStringLiteral("Centro"), QStringLiteral(" ")},
         R("Favor informar o Valor do Mandado!", kAviso, "monMandado")},
        {"valor negativo",
         {QStringLiteral("Centro"), QStringLiteral("-0,01")},
         R("Valor do Mandado não pode ser menor que zero!", kAviso, "monMandado")},
        {"valor que não é número",
         {QStringLiteral("Centro"), QStringLiteral("R$ 5")},
         R("Valor inválido.", kSimples, "monMandado")},
    };
    for (const auto& c : zonas) {
        SCOPED_TRACE(c.nome);
        // Both sides are optionals: a valid row matches only when no refusal comes back at all.
        EXPECT_EQ(RecusaZona(c.dados), c.esperada);
    }

    // The text is the one RecusaZona gives for a missing name, but the type is Informacao instead
    // of Aviso, so the two refusals are not interchangeable.
    EXPECT_EQ(RecusaBairro({QString(), QStringLiteral("Boa Vista")}),
              R("Favor informar o Distrito!", TipoMensagem::Informacao, "strZonaGeografica"));
    EXPECT_EQ(RecusaBairro({QStringLiteral("Centro"), QStringLiteral(" ")}),
              R("Favor informar o Bairro!", kAviso, "strBairro"));
    EXPECT_FALSE(RecusaBairro({QStringLiteral("Centro"), QStringLiteral("Boa Vista")}));
}

TEST(ZonasRegras, ZonaComBairrosOuOficiaisFica) {
    // Written out without R because it names no control. The comparison is exact, down to the
    // "\n\r" inside the text.
    const Recusa comBairros{
        QStringLiteral(
            "Distrito não pode ser excluída.\n\rHá bairros vinculados a ele ou tabela vazia."),
        kAviso, -1, QString()};
    const Recusa comOficiais{
        QStringLiteral("Distrito não pode ser excluído.\n\rHá oficiais vinculados a ela."), kAviso,
        -1, QString()};
    const struct {
        const char* nome;
        // In order: whether the list of neighbourhoods is open, how many it holds, and whether the
        // zone has bailiffs. Neighbourhoods are judged first, so {true, 2, true} gives comBairros.
        // A closed list also refuses, even with a count of 0; the bailiffs decide only for an
        // open, empty list.
        DadosExclusaoZona dados;
        std::optional<Recusa> esperada;
    } casos[] = {
        {"sem bairros nem oficiais", {true, 0, false}, std::nullopt},
        {"com bairros, qualquer que seja o oficial", {true, 2, true}, comBairros},
        {"lista de bairros fechada", {false, 0, false}, comBairros},
        {"só oficiais", {true, 0, true}, comOficiais},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaExclusaoZona(c.dados), c.esperada);
    }
}

TEST(ZonasRegras, PeriodosDeAtribuicaoEAfastamento) {
    const QDate dia(2026, 3, 10);
    // One day: from its first second to its last.
    const LimitesPeriodo umDia = LimitesAtribuicao(dia, dia);
    EXPECT_EQ(umDia.Inicio, QDateTime(dia, QTime(0, 0)));
    EXPECT_EQ(umDia.Termino, QDateTime(dia, QTime(23, 59, 59)));
    // The end is inclusive: 23:59:59 on 10 March is inside, and midnight of the 11th, one second
    // later, is outside.
    EXPECT_TRUE(PeriodoContem(umDia, QDateTime(dia, QTime(23, 59, 59))));
    EXPECT_FALSE(PeriodoContem(umDia, QDateTime(dia.addDays(1), QTime(0, 0))));
    EXPECT_FALSE(PeriodoContem(umDia, QDateTime(dia.addDays(-1), QTime(23, 59, 59))));

    // No end: current from the start on, and read back as no end.
    const LimitesPeriodo aberto = LimitesAtribuicao(dia, std::nullopt);
    EXPECT_TRUE(PeriodoContem(aberto, QDateTime(QDate(2090, 1, 1), QTime(12, 0))));
    EXPECT_FALSE(PeriodoContem(aberto, QDateTime(dia.addDays(-1), QTime(12, 0))));
    // LimitesAtribuicao and TerminoLido must agree on how an absent end is held in Termino.
    // Changing one without the other would make an open assignment read back with an end date.
    EXPECT_FALSE(TerminoLido(aberto.Termino.date()));
    EXPECT_EQ(TerminoLido(dia), dia);

    // A leave keeps its days; without an end it is open too.
    const LimitesPeriodo licenca = LimitesAfastamento(dia, dia.addDays(4));
    EXPECT_EQ(licenca.Inicio, QDateTime(dia, QTime(0, 0)));
    // A leave ends at midnight opening its last day, here 14 March 00:00, where an assignment over
    // the same days would end at 23:59:59.
    EXPECT_EQ(licenca.Termino, QDateTime(dia.addDays(4), QTime(0, 0)));
    EXPECT_FALSE(TerminoLido(LimitesAfastamento(dia, std::nullopt).Termino.date()));
}

TEST(ZonasRegras, CadaRecusaDaAtribuicaoEDoAfastamento) {
    const QDate inicio(2026, 3, 10);
    const QString zona = QStringLiteral("1");
    const QString oficial = QStringLiteral("11");
    // The start is a fixed date, so the outcome does not depend on the day of the run. The end may
    // equal the start: 10 to 10 March passes, 10 to 9 March is refused. The row without a start
    // still has an end, and must be refused for the missing start, not for the order of the dates.
    const struct {
        const char* nome;
        DadosAtribuicao dados;
        std::optional<Recusa> esperada;
    } atribuicoes[] = {
        {"válida", {inicio, inicio.addDays(30), zona, oficial}, std::nullopt},
        {"um dia só", {inicio, inicio, zona, oficial}, std::nullopt},
        {"sem término", {inicio, std::nullopt, zona, oficial}, std::nullopt},
        {"sem início",
         {std::nullopt, inicio, zona, oficial},
         R("Campo obrigatório.\rInforme a data inicial", kSimples, "dtaInicio")},
        {"término antes do início",
         {inicio, inicio.addDays(-1), zona, oficial},
         R("A data de término não pode ser menor que o início", kSimples, "dtaTermino")},
        {"sem distrito",
         {inicio, inicio, QString(), oficial},
         R("Campo obrigatório.\rInforme o Distrito.", kSimples, "intZonaGeograficaId")},
        {"sem oficial",
         {inicio, inicio, zona, QString()},
         R("Campo obrigatório.\rInforme o Oficial de Justiça", kSimples, "intOficialJusticaId")},
    };
    for (const auto& c : atribuicoes) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaAtribuicao(c.dados), c.esperada);
    }

    const QString tipo = QStringLiteral("1");
    // The bailiff and the leave type come first here, before the dates. Both are plain strings, so
    // swapping them would still compile; the rows that empty one at a time are what tell them
    // apart.
    const struct {
        const char* nome;
        DadosAfastamento dados;
        std::optional<Recusa> esperada;
    } afastamentos[] = {
        {"válido", {oficial, tipo, inicio, inicio.addDays(14)}, std::nullopt},
        {"sem término", {oficial, tipo, inicio, std::nullopt}, std::nullopt},
        {"sem oficial",
         {QString(), tipo, inicio, inicio},
         R("Campo obrigatório.\rInforme o Oficial de Justiça", kSimples, "intOficialJusticaId")},
        {"sem tipo",
         {oficial, QString(), inicio, inicio},
         R("Campo obrigatório.\rInforme o Tipo de Afastamento", kSimples, "intTipoAfastamentoId")},
        {"sem início",
         {oficial, tipo, std::nullopt, std::nullopt},
         R("Campo obrigatório.\rInforme a data inicial", kSimples, "dtaInicio")},
        {"término antes do início",
         {oficial, tipo, inicio, inicio.addDays(-1)},
         R("A data de término não pode ser menor que o início", kSimples, "dtaTermino")},
    };
    for (const auto& c : afastamentos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaAfastamento(c.dados), c.esperada);
    }
}

}  // namespace
