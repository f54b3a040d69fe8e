// Reports over the rows of real queries of the test database.
#include <gtest/gtest.h>

#include <QSet>

#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"
#include "support/BancoTeste.h"

using namespace relatorio;

namespace {

// Stays on the administrator's connection: the report engine over generated rows, no table of a
// screen.
class RelatorioBancoTest : public BancoTeste {
  protected:
    // The base set-up runs first, then the connection opens. The queries in the test bodies are
    // built on `conexao`, so it has to be open before any of them runs.
    void SetUp() override {
        BancoTeste::SetUp();
        conexao.Open(ParametrosAdmin());
    }
    // Joins the texts page after page into one list, so an expected list compares content and
    // order without depending on where a page breaks.
    QStringList Textos(const Documento& doc) const {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p) textos += doc.Textos(p);
        return textos;
    }
    Conexao conexao;
};

// The `order by 2, 1` puts the rows of one `strVara` next to each other. With g from 1 to 7, "Vara
// 0" holds 3 and 6, so its sum is 4.50 + 9.00 = 13.50; "Vara 1" holds 1, 4 and 7 and gives 18.00;
// "Vara 2" holds 2 and 5 and gives 10.50.
TEST_F(RelatorioBancoTest, GruposSomasEContagemSobreUmaConsulta) {
    Query consulta(conexao,
                   "select g as intProcessoId, 'Vara ' || (g % 3) as strVara, (g * "
                   "1.5)::numeric(12,2) as monValor, "
                   "date '2024-01-31' + g as dtaDistribuicao "
                   "from generate_series(1, 7) g where g <= :ate order by 2, 1");
    consulta.ParamByName("ate") = 7;
    // Closed: the report opens it. Each printed row passes through AfterScroll.
    QSet<int> linhasVistas;
    // The Eof check keeps the handler from reading a field when a scroll ends past the last row.
    consulta.AfterScroll = [&linhasVistas](Query& q) {
        if (!q.Eof()) linhasVistas.insert(q.FieldByName("intProcessoId").AsInteger());
    };
    Relatorio rel;
    rel.Dados(consulta);
    auto& vara = rel.AgruparPor(QStringLiteral("strVara"));
    vara.Cabecalho().Altura(5).Campo("strVara", 0, 0, 50, 5);
    auto& det = rel.Detalhe().Altura(5);
    det.Campo("intProcessoId", 0, 0, 20, 5);
    det.Campo("dtaDistribuicao", 20, 0, 30, 5);
    det.Campo("monValor", 60, 0, 30, 5).Formato("#,##0.00").Direita();
    // Passing the group limits the sum to that group's rows, so it starts again at each court. The
    // count further down takes no group and runs over the whole report, giving 7.
    auto& somaVara = rel.Somar("monValor", &vara);
    vara.Rodape().Altura(5).ValorTotal(somaVara, "#,##0.00", 60, 0, 30, 5);
    auto& geral = rel.Contar();
    rel.Sumario().Altura(5).ValorTotal(geral, "#,### processo(s)", 0, 0, 50, 5);

    const Documento doc = rel.Gerar();

    EXPECT_EQ(
        Textos(doc),
        (QStringList{
            "Vara 0",     "3",     "03/02/2024", "4,50",         "6", "06/02/2024", "9,00", "13,50",
            "Vara 1",     "1",     "01/02/2024", "1,50",         "4", "04/02/2024", "6,00", "7",
            "07/02/2024", "10,50", "18,00",      "Vara 2",       "2", "02/02/2024", "3,00", "5",
            "05/02/2024", "7,50",  "10,50",      "7 processo(s)"}));
    EXPECT_EQ(linhasVistas, (QSet<int>{1, 2, 3, 4, 5, 6, 7}));
}

// A sum of a money column is kept to the cent, per group too: amounts a
// double cannot hold come out whole; a column with more decimals, or a
// picture without any, is written from the double sum as before.
TEST_F(RelatorioBancoTest, SomaDeDinheiroExataAoCentavo) {
    // `valores` holds four numbers: the first two make group 1, the last two group 2.
    // `centavosGrupo2` is empty where no exact sum in cents is expected.
    struct Caso {
        const char* nome;
        const char* valores;  // a numeric list
        const char* formato;
        QStringList porGrupo;  // group 1, group 2
        std::optional<qint64> centavosGrupo2;
    };
    // Near 10^16 neighbouring doubles lie 2 apart, and from 2^52 (4503599627370496) they lie 1
    // apart, so the cents of the first two cases would vanish in a double. In the three-decimal
    // case 0.333 + 0.333 = 0.666 prints as 0,67; rounding each amount to the cent first would give
    // 0,66.
    const Caso casos[] = {
        {"limite",
         "9999999999999998.99, 1.00, 0.00, 0.00",
         "#,##0.00",
         {"9.999.999.999.999.999,99", "0,00"},
         0},
        {"centavos grandes",
         "4503599627370496.01, 0.01, 1.10, 2.20",
         "#,##0.00",
         {"4.503.599.627.370.496,02", "3,30"},
         330},
        {"negativos", "-0.05, 0.10, -1234.56, -0.01", "#,##0.00", {"0,05", "-1.234,57"}, -123457},
        {"três casas", "0.333, 0.333, 1.004, 1", "#,##0.00", {"0,67", "2,00"}, std::nullopt},
        {"sem decimais", "2, 3, 4, 0", "#,###", {"5", "4"}, 400},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The ordinality n counts from 1 and the division is between integers, so n = 1, 2 fall in
        // group 1 and n = 3, 4 in group 2.
        Query consulta(conexao, QStringLiteral("select (n + 1) / 2 as intGrupo, v as monValor"
                                               "  from unnest(array[%1]::numeric[]) with ordinality"
                                               "       as t(v, n) order by n")
                                    .arg(QLatin1String(caso.valores)));
        Relatorio rel;
        rel.Dados(consulta);
        auto& grupo = rel.AgruparPor(QStringLiteral("intGrupo"));
        // A detail with no height and no elements prints nothing, which leaves the two group
        // footers as the only texts to compare.
        rel.Detalhe().Altura(0);
        auto& soma = rel.Somar("monValor", &grupo);
        grupo.Rodape().Altura(5).ValorTotal(soma, QLatin1String(caso.formato), 0, 0, 60, 5);
        const Documento doc = rel.Gerar();
        EXPECT_EQ(Textos(doc), caso.porGrupo);
        // Read after the report has run, the total still holds the last group's sum, which is why
        // the case lists cents for group 2 only.
        const std::optional<Dinheiro> exata = soma.ValorDinheiro();
        EXPECT_EQ(exata.has_value(), caso.centavosGrupo2.has_value());
        if (exata && caso.centavosGrupo2) {
            EXPECT_EQ(exata->Centavos(), *caso.centavosGrupo2);
        }
    }
}

TEST_F(RelatorioBancoTest, SubDetalheReabertoParaCadaProcesso) {
    Query processos(conexao, "select g as intProcessoId from generate_series(1, 3) g order by g");
    // The parties of each case: case 2 has none.
    Query partes(conexao,
                 "select :intProcessoId * 10 + s as intParteId from generate_series(1, 3) s "
                 "where :intProcessoId <> 2 and s <= :intProcessoId order by s");
    Relatorio rel;
    rel.Dados(processos);
    rel.Detalhe().Altura(5).Formula(
        [](const Contexto& c) { return "Processo " + c.Texto("intProcessoId"); }, 0, 0, 50, 5);
    // The callback runs for each master row: it binds that row's id and then opens the query, so
    // the parameter is in place before the statement runs. It captures `partes` by reference, so
    // the query must outlive `Gerar`.
    auto& sub = rel.Principal().SubDetalhe(partes).AoIniciar([&partes](const Contexto& mestre) {
        partes.ParamByName("intProcessoId") = mestre.Campo("intProcessoId").AsInteger();
        partes.Open();
    });
    sub.Cabecalho().Altura(5).Rotulo("Partes:", 5, 0, 30, 5);
    sub.Detalhe().Altura(5).Formula(
        [](const Contexto& c) {
            // `Ordem` restarts with each master row: 31 is numbered 1 although 11 was printed
            // before it. `Mestre` reaches the case's row, whose id here equals its number of
            // parties.
            return QStringLiteral("%1 (%2 de %3)")
                .arg(c.Texto("intParteId"))
                .arg(c.Ordem())
                .arg(c.Mestre()->Texto("intProcessoId"));
        },
        10, 0, 50, 5);

    EXPECT_EQ(Textos(rel.Gerar()),
              (QStringList{"Processo 1", "Partes:", "11 (1 de 1)", "Processo 2", "Processo 3",
                           "Partes:", "31 (1 de 3)", "32 (2 de 3)", "33 (3 de 3)"}));
}

// The same sub-detail from one statement for every case: the cases' ids bound
// as an integer array, each case shown its own rows, the statement run once.
TEST_F(RelatorioBancoTest, SubDetalheAgrupadoLidoNumaSoConsulta) {
    // The ids are out of order and 3 comes twice, so the second case 3 must find its rows again
    // after other cases were shown.
    Query processos(conexao, "select g as intProcessoId from (values (3), (1), (2), (3)) v(g)");
    processos.Open();
    // Ordering by s first mixes the cases: 33, 32, 11, 31. Rows of one case are therefore not
    // adjacent and have to be picked by key. An id bound twice in the array would make the join
    // return its rows twice.
    Query partes(conexao,
                 "select p as intProcessoId, p * 10 + s as intParteId"
                 "  from unnest(:Processos::int[]) as u(p), generate_series(1, 3) s"
                 " where p <> 2 and s <= p order by s desc, p");
    int aberturas = 0;
    partes.AfterOpen = [&aberturas](Query&) { ++aberturas; };
    QSet<int> percorridas;
    partes.AfterScroll = [&percorridas](Query& q) {
        if (!q.Eof()) percorridas.insert(q.FieldByName("intParteId").AsInteger());
    };
    partes.ParamByName("Processos") = ArrayDeInteiros(DadosQuery(processos), u"intProcessoId");
    DadosAgrupados agrupados(partes, QStringLiteral("intProcessoId"));

    Relatorio rel;
    rel.Dados(processos);
    rel.Detalhe().Altura(5).Formula(
        [](const Contexto& c) { return "Processo " + c.Texto("intProcessoId"); }, 0, 0, 50, 5);
    auto& sub =
        rel.Principal().SubDetalhe(agrupados).AoIniciar([&agrupados](const Contexto& mestre) {
            // Only chooses which of the rows already read are shown for this case; no parameter
            // changes and nothing is reopened, as the count of openings confirms.
            agrupados.Filtrar(mestre.Campo("intProcessoId").AsLargeInt());
        });
    sub.Detalhe().Altura(5).Campo("intParteId", 10, 0, 50, 5);

    // Closed: the first case's rows open it; the statement's order holds
    // within each case.
    EXPECT_EQ(Textos(rel.Gerar()), (QStringList{"Processo 3", "33", "32", "31", "Processo 1", "11",
                                                "Processo 2", "Processo 3", "33", "32", "31"}));
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(percorridas, (QSet<int>{11, 31, 32, 33}));
}

// The query is still closed when handed over, so the division by zero surfaces inside `Gerar`. It
// must reach the caller as `ErroBanco`, not as an empty report or as the engine's own error type.
TEST_F(RelatorioBancoTest, FalhaDaConsultaChegaAoChamador) {
    Query quebrada(conexao, "select 1 / 0 as x");
    Relatorio rel;
    rel.Dados(quebrada);
    rel.Detalhe().Altura(5).Campo("x", 0, 0, 10, 5);
    EXPECT_THROW(rel.Gerar(), ErroBanco);
}

}  // namespace
