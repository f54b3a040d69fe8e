// The printed form of a generator report, laid out into pages from rows
// made in the test: the frame, the placed fields at their places, amounts
// with two decimals, and footers that count, sum and average each group.

#include <gtest/gtest.h>

#include "platform/relatorio/Dados.h"
#include "reports/GeradorImpressao.h"
#include "reports/MapaGeradorTeste.h"

namespace {

// The test map with a table of amounts.
std::unique_ptr<TGerador> GeradorComValores() {
    // Decoding makes a fresh QString, so the edit below leaves the shared constant as it is for
    // the other tests.
    QString mapa = QString::fromUtf8(kMapaGeradorTeste);
    // The table goes in just before the closing tag, after the tables the map already has. Its
    // alias is what the data rows must use: the column is tblCustas.monValor when placed, but
    // x.monvalor in the data.
    mapa.replace(QStringLiteral("</tables>"),
                 QStringLiteral("<table name=\"tblCustas\" alias=\"x\" visibility=\"show\"><fields>"
                                "<field name=\"monValor\" type=\"float\" title=\"Valor\"/>"
                                "</fields></table></tables>"));
    return GeradorDeTeste(mapa);
}

// Joins the texts of the pages in page order. Page limits are lost, but a text's index still tells
// what was printed before what.
QStringList Textos(const relatorio::Documento& d) {
    QStringList todos;
    for (int p = 0; p < d.NumeroPaginas(); ++p) todos << d.Textos(p);
    return todos;
}

TEST(GeradorImpressao, MolduraCamposEValores) {
    auto g = GeradorComValores();
    TGViewer r(*g);
    r.NovoRelatorio();
    // Set before the fields are placed, since in tabular mode placing a principal field also
    // creates its heading.
    r.tabular = false;
    r.titulo = QStringLiteral("Valores por processo");
    Colocar(r, "tblProcesso.strNumeroUnico");
    TGLabel& valor = Colocar(r, "tblCustas.monValor");
    valor.esquerda = 300;
    valor.alinhamento = Qt::AlignRight;
    relatorio::DadosLista dados({QStringLiteral("p.strnumerounico"), QStringLiteral("x.monvalor")});
    dados.AdicionarLinha({QStringLiteral("0000001-00.2025"), 1234.5});
    // The null amount must not cost the row its place: its process number is still expected in
    // print.
    dados.AdicionarLinha({QStringLiteral("0000002-00.2025"), QVariant()});
    // The first name is expected in capitals inside the heading, as COMARCA DE VILA QUIRAZ, while
    // the other two print as given.
    const MolduraGerador moldura{QStringLiteral("Vila Quiraz"), QStringLiteral("Fórum da Vila"),
                                 QStringLiteral("Rua A, 1")};
    auto rel = TGPrinter(r).Montar(dados, moldura);
    const relatorio::Documento d = rel->Gerar();
    ASSERT_EQ(d.NumeroPaginas(), 1);
    const QStringList t = Textos(d);
    for (const char* esperado : {"PODER JUDICIÁRIO DO ESTADO DO SERRAVELA",
                                 "COMARCA DE VILA QUIRAZ", "Valores por processo", "Fórum da Vila",
                                 "Rua A, 1", "0000001-00.2025", "0000002-00.2025", "1.234,50"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n"
                                                             << t.join('|').toStdString();
    // The field stands where it was placed: 300 pixels from the band's left.
    for (const auto& item : d.paginas[0].itens)
        if (item.texto == QStringLiteral("1.234,50")) {
            // The band itself starts at 6.35, so the converted pixels are added to that. The left
            // edge of the item's box is compared, which right alignment of the text does not move.
            EXPECT_NEAR(item.ret.left(), 6.35 + TGPrinter::Milimetros(300), 0.01);
        }
    // Each build is new: a second one prints the same, not twice as much.
    auto outro = TGPrinter(r).Montar(dados, moldura);
    const QStringList segunda = Textos(outro->Gerar());
    EXPECT_EQ(segunda.size(), t.size());
    EXPECT_EQ(segunda.count(QStringLiteral("1.234,50")), 1);
}

TEST(GeradorImpressao, RodapeContaSomaEMediaPorGrupo) {
    auto g = GeradorComValores();
    TGViewer r(*g);
    r.NovoRelatorio();
    r.titulo = QStringLiteral("Por classe");
    Colocar(r, "tblProcesso.strNumeroUnico");
    // On the group header, the class prints once ahead of its rows: 7, then A and B.
    Colocar(r, "tblProcesso.intClasseCNJId", &r.principal->Cabecalho());
    r.principal->campoGrupo = g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId");
    TGBand& rodape = r.principal->Rodape();
    // Sets the summary kind straight on the label, without DefinirResumo. The labels run left to
    // right in the order their texts are expected below.
    auto resumo = [&](const char* coluna, ResumoGerador tipo, int esquerda) {
        TGLabel& l = Colocar(r, coluna, &rodape);
        l.resumo = tipo;
        l.esquerda = esquerda;
    };
    resumo("tblProcesso.strNumeroUnico", ResumoGerador::Contagem, 0);
    resumo("tblCustas.monValor", ResumoGerador::Soma, 150);
    // This column stands only in the footer, yet the data must still carry it. The averages are (1
    // + 2) / 2 = 1,50 and (10 + 20 + 30) / 3 = 20,00.
    resumo("tblProcesso.intProcessoId", ResumoGerador::Media, 300);
    relatorio::DadosLista dados({QStringLiteral("p.strnumerounico"),
                                 QStringLiteral("p.intclassecnjid"), QStringLiteral("x.monvalor"),
                                 QStringLiteral("p.intprocessoid")});
    // Rows of one class are adjacent. Added as plain doubles, 0.1 and 0.2 give
    // 0.30000000000000004; the footer must show 0,30.
    dados.AdicionarLinha({QStringLiteral("A"), 7, 0.1, 1});
    dados.AdicionarLinha({QStringLiteral("B"), 7, 0.2, 2});
    dados.AdicionarLinha({QStringLiteral("C"), 9, 1000000.05, 10});
    dados.AdicionarLinha({QStringLiteral("D"), 9, 0.05, 20});
    // A whole number among decimals: 1000000.05 + 0.05 + 1 prints as 1.000.001,10.
    dados.AdicionarLinha({QStringLiteral("E"), 9, 1, 30});
    auto rel = TGPrinter(r).Montar(dados, {});
    const QStringList t = Textos(rel->Gerar());
    // Each group restarts its count, its exact sum and its average.
    const QString esperado[] = {
        QStringLiteral("7"),    QStringLiteral("A"),    QStringLiteral("B"),
        QStringLiteral("2"),    QStringLiteral("0,30"), QStringLiteral("1,50"),
        QStringLiteral("9"),    QStringLiteral("C"),    QStringLiteral("D"),
        QStringLiteral("E"),    QStringLiteral("3"),    QStringLiteral("1.000.001,10"),
        QStringLiteral("20,00")};
    // Each search starts after the previous match, so the order is checked while titles and
    // headings may stand in between. Entries are compared whole, so "7" cannot match inside a
    // longer text.
    qsizetype desde = 0;
    for (const QString& e : esperado) {
        const qsizetype achado = t.indexOf(e, desde);
        // Must stop the test here: a miss is -1, which would put the next search back at 0.
        ASSERT_GE(achado, 0) << e.toStdString() << " depois de " << desde << "\n"
                             << t.join('|').toStdString();
        desde = achado + 1;
    }
}

// "Quebrar página de grupo": each group on a page of its own, and only then.
TEST(GeradorImpressao, QuebraDePaginaPorGrupo) {
    auto g = GeradorComValores();
    TGViewer r(*g);
    r.NovoRelatorio();
    Colocar(r, "tblProcesso.strNumeroUnico");
    r.principal->campoGrupo = g->CampoPorNomeQualificado("tblProcesso.intClasseCNJId");
    r.principal->Cabecalho();
    // Only the flag changes between the passes. The last one leaves it true, which the stored
    // definition below relies on.
    for (const bool quebra : {false, true}) {
        r.quebraPaginaGrupo = quebra;
        relatorio::DadosLista dados(
            {QStringLiteral("p.strnumerounico"), QStringLiteral("p.intclassecnjid")});
        // Classes 7, 7, 9 and 11 make three groups from four rows, so three pages tell a break
        // between groups from a break at each row.
        for (const auto& [numero, classe] :
             {std::pair{"A", 7}, std::pair{"B", 7}, std::pair{"C", 9}, std::pair{"D", 11}})
            dados.AdicionarLinha({QString::fromLatin1(numero), classe});
        const relatorio::Documento d = TGPrinter(r).Montar(dados, {})->Gerar();
        EXPECT_EQ(d.NumeroPaginas(), quebra ? 3 : 1);
    }
    // Kept with the stored report.
    auto g2 = GeradorComValores();
    TGViewer lido(*g2);
    lido.NovoRelatorio();
    lido.LerDefinicao(r.DefinicaoXml());
    EXPECT_TRUE(lido.quebraPaginaGrupo);
    // When off, the setting is left out of the XML altogether rather than written as false.
    r.quebraPaginaGrupo = false;
    EXPECT_FALSE(r.DefinicaoXml().contains(QStringLiteral("quebrapagina")));
}

}  // namespace
