// The rules of the productivity reports: the bailiff filter's refusals in
// their order, the default period, the refused periods of the central's
// dialogs and the month columns of the month-by-month report.

#include <gtest/gtest.h>

#include "writs/ProdutividadeOficiaisRegras.h"

using namespace produtividade;

namespace {

DadosFiltroProdutividade Valido() {
    DadosFiltroProdutividade d;
    d.DataInicialPreenchida = d.DataFinalPreenchida = true;
    d.Inicio = QDate(2025, 1, 1);
    d.Fim = QDate(2025, 1, 31);
    d.TodasSecretarias = d.TodosOficiais = true;
    return d;
}

TEST(ProdutividadeOficiaisRegras, RecusasNaOrdemComOControleDeCadaUma) {
    struct Caso {
        const char* nome;
        void (*mudar)(DadosFiltroProdutividade&);
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    };
    const Caso casos[] = {
        {"valido", [](DadosFiltroProdutividade&) {}, nullptr, ""},
        {"um dia", [](DadosFiltroProdutividade& d) { d.Fim = d.Inicio; }, nullptr, ""},
        {"sem inicial",
         [](DadosFiltroProdutividade& d) {
             d.DataInicialPreenchida = false;
             d.DataFinalPreenchida = false;
         },
         "A data inicial deve ser preenchida", "DataInicial"},
        {"sem final", [](DadosFiltroProdutividade& d) { d.DataFinalPreenchida = false; },
         "A data final deve ser preenchida", "DataFinal"},
        {"final antes",
         [](DadosFiltroProdutividade& d) {
             d.Fim = d.Inicio.addDays(-1);
             d.TodasSecretarias = false;
         },
         "A data final deve ser maior ou igual a data inicial", "DataFinal"},
        {"sem secretaria",
         [](DadosFiltroProdutividade& d) {
             d.TodasSecretarias = false;
             d.TodosOficiais = false;
         },
         "A secretaria deve ser informada", "intCartorioId"},
        {"secretaria escolhida",
         [](DadosFiltroProdutividade& d) {
             d.TodasSecretarias = false;
             d.SecretariaEscolhida = true;
         },
         nullptr, ""},
        {"sem oficial", [](DadosFiltroProdutividade& d) { d.TodosOficiais = false; },
         "O oficial de justiça deve ser informado", "intOficialJusticaId"},
        {"oficial escolhido",
         [](DadosFiltroProdutividade& d) {
             d.TodosOficiais = false;
             d.OficialEscolhido = true;
         },
         nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosFiltroProdutividade d = Valido();
        c.mudar(d);
        const std::optional<Recusa> r = RecusaFiltroProdutividade(d);
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value()) << r->Mensagem.toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r->Controle, QString::fromLatin1(c.controle));
    }
}

// The default period runs 31 days from the first of the month, into the next
// month when the month is short; the caption joins the dates with " de ".
TEST(ProdutividadeOficiaisRegras, PeriodoPadraoELegenda) {
    EXPECT_EQ(PeriodoPadraoProdutividade(QDate(2025, 2, 17)),
              std::make_pair(QDate(2025, 2, 1), QDate(2025, 3, 3)));
    EXPECT_EQ(PeriodoPadraoProdutividade(QDate(2025, 12, 1)),
              std::make_pair(QDate(2025, 12, 1), QDate(2025, 12, 31)));
    EXPECT_EQ(LegendaPeriodoProdutividade(QDate(2025, 1, 5), QDate(2025, 2, 4)),
              QStringLiteral("Período: 05/01/2025 de 04/02/2025"));
}

// "Datas Inválidas" both ways: a final day before the first moves the first
// to it, a final day after today comes back to today.
TEST(ProdutividadeOficiaisRegras, DatasInvalidasNosDoisSentidos) {
    const QDate hoje(2025, 6, 10);
    const auto antes = CorrecaoDatasInvalidas(QDate(2025, 6, 5), QDate(2025, 6, 4), hoje);
    ASSERT_TRUE(antes.has_value());
    EXPECT_EQ(antes->Inicio, QDate(2025, 6, 4));
    EXPECT_EQ(antes->Fim, QDate(2025, 6, 4));
    const auto depois = CorrecaoDatasInvalidas(QDate(2025, 6, 1), QDate(2025, 6, 11), hoje);
    ASSERT_TRUE(depois.has_value());
    EXPECT_EQ(depois->Inicio, QDate(2025, 6, 1));
    EXPECT_EQ(depois->Fim, hoje);
    EXPECT_FALSE(CorrecaoDatasInvalidas(hoje, hoje, hoje).has_value());
}

// Twelve headings from the first month on, across the year; counted columns
// are the months the period touches, each cut to the period.
TEST(ProdutividadeOficiaisRegras, ColunasDosMesesQueOPeriodoToca) {
    const auto ano = ColunasMeses(QDate(2010, 11, 1), QDate(2011, 10, 31));
    const QStringList esperados = {"Nov/2010", "Dez/2010", "Jan/2011", "Fev/2011",
                                   "Mar/2011", "Abr/2011", "Mai/2011", "Jun/2011",
                                   "Jul/2011", "Ago/2011", "Set/2011", "Out/2011"};
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(ano[k].Titulo, esperados[k]);
        EXPECT_TRUE(ano[k].Contada) << k;
    }
    EXPECT_EQ(ano[11].Fim, QDate(2011, 10, 31));

    const auto tres = ColunasMeses(QDate(2011, 1, 15), QDate(2011, 3, 14));
    EXPECT_EQ(tres[0].Inicio, QDate(2011, 1, 15));
    EXPECT_EQ(tres[0].Fim, QDate(2011, 1, 31));
    EXPECT_EQ(tres[1].Inicio, QDate(2011, 2, 1));
    EXPECT_EQ(tres[1].Fim, QDate(2011, 2, 28));
    EXPECT_EQ(tres[2].Titulo, QStringLiteral("Mar/2011"));
    EXPECT_EQ(tres[2].Inicio, QDate(2011, 3, 1));
    EXPECT_EQ(tres[2].Fim, QDate(2011, 3, 14));
    for (int k = 3; k < 12; ++k) EXPECT_FALSE(tres[k].Contada) << k;
    EXPECT_EQ(tres[11].Titulo, QStringLiteral("Dez/2011"));

    // A period longer than a year counts only the twelve headed months.
    const auto longo = ColunasMeses(QDate(2024, 3, 10), QDate(2025, 6, 1));
    EXPECT_TRUE(longo[11].Contada);
    EXPECT_EQ(longo[11].Fim, QDate(2025, 2, 28));
}

}  // namespace
