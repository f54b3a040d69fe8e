// Money reads the same on every screen: two decimals, thousands grouped,
// and the currency with its space; grids show their money columns that way
// and never cut a column's caption.

#include <gtest/gtest.h>

#include <QHeaderView>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormatosSessao.h"

namespace {

// Rounding comes before the sign and the grouping: -0.001 rounds to zero and must read "0,00"
// without a minus, while 999999.999 rounds up to a million and so needs two points,
// "1.000.000,00". Half a cent, 0.005, goes up to "0,01".
TEST(TextoDeValor, DuasCasasEMilharesSeparados) {
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {1000.0, "1.000,00"}, {275.5, "275,50"},
        {85.5, "85,50"},      {40.0, "40,00"},
        {0.0, "0,00"},        {-0.001, "0,00"},
        {0.005, "0,01"},      {1234567.891, "1.234.567,89"},
        {-85.5, "-85,50"},    {999999.999, "1.000.000,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(TextoDeValor(caso.valor), QString::fromUtf8(caso.texto));
    }
    EXPECT_EQ(TextoDeMoeda(1000.0), QStringLiteral("R$ 1.000,00"));
    EXPECT_EQ(TextoDeMoeda(275.5), QStringLiteral("R$ 275,50"));
}

// What a screen shows reads back as the same amount; a point that is no
// grouping of thousands is no number.
TEST(TextoParaNumero, AceitaOValorComoATelaMostra) {
    // A point must be followed by exactly three digits and have digits before it, so "12.345" is
    // twelve thousand and not twelve and a fraction, and "1.0000,00" and ".000,00" are refused.
    // Grouping may be left out, and outer blanks are dropped.
    const struct {
        const char* texto;
        bool numero;
        double valor;
    } casos[] = {
        {"1.000,00", true, 1000.0}, {"1000,00", true, 1000.0}, {"-1.234.567,8", true, -1234567.8},
        {"12.345", true, 12345.0},  {" 275,50 ", true, 275.5}, {"1.23,4", false, 0},
        {"1.0000,00", false, 0},    {"1,000.00", false, 0},    {".000,00", false, 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        double valor = 0.0;
        EXPECT_EQ(TextoParaNumero(QString::fromUtf8(caso.texto), valor), caso.numero);
        // The amount is compared for accepted texts alone; what a refused text leaves in valor is
        // not fixed here.
        if (caso.numero) {
            EXPECT_DOUBLE_EQ(valor, caso.valor);
        }
    }
    // These amounts have at most two decimals because TextoDeValor rounds: 1234567.891 would come
    // back as 1234567.89 and fail the comparison.
    for (double valor : {1000.0, 0.5, 1234567.89, -85.5}) {
        double lido = 0.0;
        ASSERT_TRUE(TextoParaNumero(TextoDeValor(valor), lido)) << valor;
        EXPECT_DOUBLE_EQ(lido, valor);
    }
}

// Eight digits are read as day, month and four-digit year, six as day, month and two-digit year,
// with 26 giving 2026. The result must be a real day: 29022024 falls in a leap year and gets its
// slashes, 29022025 does not and comes back as typed. Seven or nine digits, or a time after the
// date, also leave the text alone.
TEST(CompletarDataDigitada, SoDigitosGanhamAsBarras) {
    const struct {
        const char* digitado;
        const char* completo;
    } casos[] = {
        {"01012026", "01/01/2026"},           {"311226", "31/12/2026"},
        {" 29022024 ", "29/02/2024"},         {"29022025", "29022025"},  // no such day
        {"01/01/2026", "01/01/2026"},         {"0101202", "0101202"},
        {"010120261", "010120261"},           {"", ""},
        {"01012026 10:00", "01012026 10:00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        EXPECT_EQ(CompletarDataDigitada(QString::fromUtf8(caso.digitado)),
                  QString::fromUtf8(caso.completo));
    }
}

// Both conditions must hold: a decimal type and a name that starts with "mon", in upper or lower
// case, with something after it. "mon" alone, "strMonitor" and an integer "monQuantidade" each
// miss one of them.
TEST(ColunaDeValor, DecimalComPrefixoDoNome) {
    const struct {
        const char* nome;
        TipoCampo tipo;
        bool valor;
    } casos[] = {
        {"monAcao", TipoCampo::Decimal, true},        {"monacao", TipoCampo::Decimal, true},
        {"MonDivida", TipoCampo::Decimal, true},      {"mon", TipoCampo::Decimal, false},
        {"strMonitor", TipoCampo::Decimal, false},    {"monitoria", TipoCampo::Texto, false},
        {"monQuantidade", TipoCampo::Inteiro, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(ColunaDeValor(QString::fromLatin1(caso.nome), caso.tipo), caso.valor);
    }
}

// Stays on the administrator's session: the grid shows a VALUES row, no table.
using GradeValoresTest = AmbienteFormularios;

TEST_F(GradeValoresTest, ValoresComoDinheiroETitulosInteiros) {
    // The casts fix the field types the grid sees: two "mon" decimals, one of them null, beside a
    // float8 whose name lacks the prefix and which therefore must not be formatted as money.
    TADOQuery consulta(nullptr, QStringLiteral("SqlGrade"), sessao->Conexao,
                       QStringLiteral("select 'A' as strOrdem, 1000.5::numeric(12, 2) as monAcao,"
                                      " null::numeric as monVazio, 85.5::float8 as dblTaxa,"
                                      " 7 as intNumeroAntigo"));
    TDataSource fonte(nullptr, QStringLiteral("dsGrade"), &consulta);
    TwwDBGrid grade(nullptr, QStringLiteral("grdValores"));
    // Declared widths far narrower than the captions.
    const QStringList titulos{QStringLiteral("Ordem"), QStringLiteral("Valor (R$)"),
                              QStringLiteral("Valor Pago"), QStringLiteral("Taxa"),
                              QStringLiteral("Número Antigo")};
    // Each entry holds the field name, the declared width and the caption, parted by tabs.
    grade.SetSelected(
        {QStringLiteral("strOrdem\t1\tOrdem"), QStringLiteral("monAcao\t2\tValor (R$)"),
         QStringLiteral("monVazio\t2\tValor Pago"), QStringLiteral("dblTaxa\t1\tTaxa"),
         QStringLiteral("intNumeroAntigo\t0\tNúmero Antigo")});
    grade.SetDataSource(&fonte);
    consulta.Open();
    grade.resize(900, 300);

    const QAbstractItemModel* modelo = grade.model();
    ASSERT_EQ(modelo->rowCount(), 1);
    EXPECT_EQ(modelo->index(0, 0).data().toString(), QStringLiteral("A"));
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QStringLiteral("1.000,50"));
    // A null amount is shown as an empty cell, not as "0,00".
    EXPECT_EQ(modelo->index(0, 2).data().toString(), QString());
    // A decimal that is no money keeps its own text.
    EXPECT_EQ(modelo->index(0, 3).data().toString(), QStringLiteral("85,5"));

    const QFontMetrics letras(grade.horizontalHeader()->font());
    for (int coluna = 0; coluna < titulos.size(); ++coluna) {
        SCOPED_TRACE(titulos[coluna].toStdString());
        EXPECT_EQ(modelo->headerData(coluna, Qt::Horizontal).toString(), titulos[coluna]);
        // Measured in the header's own font; strictly greater, because a column exactly as wide as
        // its caption would leave no room around the text.
        EXPECT_GT(grade.columnWidth(coluna), letras.horizontalAdvance(titulos[coluna]));
    }

    // Reopened, the widths still hold the captions.
    consulta.Close();
    consulta.Open();
    for (int coluna = 0; coluna < titulos.size(); ++coluna)
        EXPECT_GT(grade.columnWidth(coluna), letras.horizontalAdvance(titulos[coluna]));
}

TEST_F(GradeValoresTest, CampoDeDataCompletaAoTerminarDeDigitar) {
    TwwDBDateTimePicker campo(nullptr, QStringLiteral("dtaInicial"));
    campo.setText(QStringLiteral("15032026"));
    // Return ends the typing, and that is when 15032026 turns into 15/03/2026; text and Date()
    // must then agree on the same day.
    Tecla(&campo, Qt::Key_Return);
    EXPECT_EQ(campo.text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(campo.Date().date(), QDate(2026, 3, 15));
}

}  // namespace
