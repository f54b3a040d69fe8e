// Layout of banded reports over rows built in memory: what lands on which
// page, in which order, where.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/relatorio/Relatorio.h"

using namespace relatorio;

namespace {

// Rows of (court, case, value, remark).
DadosLista Processos(const QVector<QVector<QVariant>>& linhas) {
    // The order of these names gives each value in a row its meaning. Tests pass `{}` for a remark
    // that is null.
    DadosLista dados({QStringLiteral("strVara"), QStringLiteral("strProcesso"),
                      QStringLiteral("monValor"), QStringLiteral("strObservacao")});
    for (const auto& linha : linhas) dados.AdicionarLinha(linha);
    return dados;
}

// Page numbers (0-based) of every text item equal to `texto`.
QVector<int> PaginasDe(const Documento& doc, const QString& texto) {
    // One entry per occurrence, not per page: a text printed twice on page 0 gives {0, 0}.
    // Comparing with a one-element list thus also checks that the text appears once.
    QVector<int> paginas;
    for (const auto& o : doc.Procurar(texto)) paginas.append(o.pagina);
    return paginas;
}

// Concatenates in page order, so page breaks leave no trace in the list; tests that care about
// pages use `PaginasDe` or read a single page.
QStringList TodosOsTextos(const Documento& doc) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p) textos += doc.Textos(p);
    return textos;
}

// The texts of the detail rows, elements named "linha".
QStringList TextosDoElemento(const Documento& doc, const QString& nome) {
    // An element name can also belong to items that are not text, so those are skipped. A memo
    // split into lines gives one entry for each line.
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const ItemPagina& item : doc.ItensDoElemento(p, nome))
            if (item.tipo == ItemPagina::Tipo::Texto) textos.append(item.texto);
    return textos;
}

// The group sums are 10.50 + 20.25 = 30.75, then 1,000.00, then 1 + 2 + 3 = 6.00. The summary has
// to show their total, 1,036.75, and 6 rows, so closing a group must not reset the totals that
// belong to the whole report.
TEST(RelatorioLayout, GruposComSomasPorGrupoEContagemGeral) {
    DadosLista dados = Processos({{"1ª Vara", "P1", 10.5, {}},
                                  {"1ª Vara", "P2", 20.25, {}},
                                  {"2ª Vara", "P3", 1000, {}},
                                  {"3ª Vara", "P4", 1, {}},
                                  {"3ª Vara", "P5", 2, {}},
                                  {"3ª Vara", "P6", 3, {}}});
    Relatorio rel;
    rel.Dados(dados);
    auto& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    porVara.Cabecalho().Altura(6).Campo("strVara", 0, 0, 100, 5).Nome("cabecalho");
    rel.Detalhe().Altura(5).Campo("strProcesso", 0, 0, 40, 5).Nome("linha");
    auto& somaVara = rel.Somar("monValor", &porVara);
    auto& linhasVara = rel.Contar(&porVara);
    auto& rodape = porVara.Rodape().Altura(6);
    rodape.ValorTotal(somaVara, "#,##0.00", 100, 0, 40, 5).Nome("soma");
    rodape.ValorTotal(linhasVara, "0", 150, 0, 20, 5).Nome("quantidade");
    auto& geral = rel.Contar();
    auto& somaGeral = rel.Somar("monValor");
    rel.Sumario().Altura(6).ValorTotal(geral, "0", 0, 0, 20, 5).Nome("total");
    // Asking for the summary again returns the same band, so this element joins the one above and
    // the height set there still holds.
    rel.Sumario().ValorTotal(somaGeral, "#,##0.00", 100, 0, 40, 5).Nome("somaGeral");

    const Documento doc = rel.Gerar();

    EXPECT_EQ(TodosOsTextos(doc), (QStringList{"1ª Vara", "P1", "P2", "30,75", "2",       //
                                               "2ª Vara", "P3", "1.000,00", "1",          //
                                               "3ª Vara", "P4", "P5", "P6", "6,00", "3",  //
                                               "6", "1.036,75"}));
}

// From the third row to the fourth, `a` changes from X to Y while `b` stays "2". The inner group
// must break all the same, because a new outer group starts new inner ones: the list shows "/B:3",
// "/A:3" and then "A:Y", "B:2".
TEST(RelatorioLayout, GruposAninhadosFechamDeDentroParaForaNaUltimaLinha) {
    DadosLista dados({"a", "b", "n"});
    for (const auto& [a, b, n] : std::vector<std::tuple<QString, QString, int>>{
             {"X", "1", 1}, {"X", "1", 2}, {"X", "2", 3}, {"Y", "2", 4}})
        dados.AdicionarLinha({a, b, n});
    Relatorio rel;
    rel.Dados(dados);
    auto& externo = rel.AgruparPor(QStringLiteral("a"));
    // Groups nest in the order they are declared, so this one lies inside the group on `a`. Its
    // key comes from a function instead of a column name, and both kinds break on a changed value.
    auto& interno = rel.AgruparPor([](const Contexto& c) { return c.Texto("b"); });
    externo.Cabecalho().Altura(5).Formula([](const Contexto& c) { return "A:" + c.Texto("a"); }, 0,
                                          0, 50, 5);
    interno.Cabecalho().Altura(5).Formula([](const Contexto& c) { return "B:" + c.Texto("b"); }, 0,
                                          0, 50, 5);
    rel.Detalhe().Altura(5).Formula(
        [](const Contexto& c) {
            // The number counts within the innermost group: n3 is the third row of X but the first
            // of its `b`, hence "n3#1".
            return QStringLiteral("n%1#%2").arg(c.Texto("n")).arg(c.OrdemNoGrupo());
        },
        0, 0, 50, 5);
    // Footers show the group's last row.
    interno.Rodape().Altura(5).Formula([](const Contexto& c) { return "/B:" + c.Texto("n"); }, 0, 0,
                                       50, 5);
    externo.Rodape().Altura(5).Formula([](const Contexto& c) { return "/A:" + c.Texto("n"); }, 0, 0,
                                       50, 5);

    const Documento doc = rel.Gerar();

    EXPECT_EQ(TodosOsTextos(doc),
              (QStringList{"A:X", "B:1", "n1#1", "n2#2", "/B:2", "B:2", "n3#1", "/B:3", "/A:3",
                           "A:Y", "B:2", "n4#1", "/B:4", "/A:4"}));
}

// The total number of pages is known only once the last row is placed, yet page 1 must already
// read "Página 1 de 3". The 150 rows fall as 51, 51 and 48.
TEST(RelatorioLayout, PaginaNDeMCertaEmTodasAsPaginas) {
    DadosLista dados({"n"});
    for (int i = 1; i <= 150; ++i) dados.AdicionarLinha({i});
    Relatorio rel;
    rel.Dados(dados);
    rel.CabecalhoPagina()
        .Altura(10)
        .Sistema(ValorSistema::NumeroPagina, 0, 0, 40, 5, "Folha ")
        .Nome("folha");
    rel.Detalhe().Altura(5).Campo("n", 0, 0, 20, 5).Nome("linha");
    rel.RodapePagina()
        .Altura(8)
        .Sistema(ValorSistema::PaginaDeTotal, 150, 2, 40, 5, "Página ")
        .Direita()
        .Nome("pagina");

    const Documento doc = rel.Gerar();

    // 297 - 20 margins - 10 header - 8 footer = 259 mm: 51 rows of 5 mm a page.
    ASSERT_EQ(doc.NumeroPaginas(), 3);
    for (int p = 0; p < doc.NumeroPaginas(); ++p) {
        SCOPED_TRACE(p);
        const auto pagina = doc.ItensDoElemento(p, "pagina");
        ASSERT_EQ(pagina.size(), 1);
        EXPECT_EQ(pagina[0].texto, QStringLiteral("Página %1 de 3").arg(p + 1));
        // Right-aligned at the element's right edge (10 mm margin + 190).
        EXPECT_NEAR(pagina[0].origem.x() + pagina[0].largura, 200.0, 0.01);
        // The footer band starts at 297 - 10 - 8 = 279 mm and the element sits 2 mm inside it, so
        // its top is at 281.
        EXPECT_NEAR(pagina[0].ret.top(), 297 - 10 - 8 + 2, 0.01);
        EXPECT_EQ(doc.ItensDoElemento(p, "folha")[0].texto, QStringLiteral("Folha %1").arg(p + 1));
    }
    const QStringList linhas = TextosDoElemento(doc, "linha");
    ASSERT_EQ(linhas.size(), 150);
    EXPECT_EQ(linhas.front(), "1");
    EXPECT_EQ(linhas.back(), "150");
    // Checks the break itself: row 51 still fits on the first page and row 52 opens the second.
    EXPECT_EQ(PaginasDe(doc, "51"), QVector<int>{0});
    EXPECT_EQ(PaginasDe(doc, "52"), QVector<int>{1});
}

TEST(RelatorioLayout, MemoQueAtravessaAQuebraContinuaNaProximaPagina) {
    QStringList frases;
    for (int i = 1; i <= 120; ++i)
        frases.append(QStringLiteral("frase%1 de uma observação muito longa").arg(i));
    // Only the middle row has a long remark. The rows around it show that the memo starts after a
    // normal row and that the next row waits for its end.
    DadosLista dados =
        Processos({{"V", "P1", 1, {}}, {"V", "P2", 2, frases.join(u' ')}, {"V", "P3", 3, {}}});
    Relatorio rel;
    rel.Dados(dados);
    rel.CabecalhoPagina().Altura(10).Rotulo("CABEÇALHO", 0, 0, 100, 5);
    rel.RodapePagina().Altura(10).Rotulo("RODAPÉ", 0, 0, 100, 5).Nome("rodape");
    // The title and the first row push the memo down to 10 + 10 + 200 + 12 = 232 mm. The footer
    // begins at 277, so about 45 mm are left for a text that needs far more.
    auto& det = rel.Detalhe().Altura(12);
    det.Campo("strProcesso", 0, 0, 30, 5).Nome("processo");
    det.Memo("strObservacao", 30, 0, 80, 5).Nome("memo");
    det.Rotulo("abaixo", 0, 6, 30, 5).Nome("abaixo");  // below the memo: moves with it
    // Fill most of the first page so the memo starts near its bottom.
    rel.Titulo().Altura(200).Rotulo("TÍTULO", 0, 0, 50, 5);

    const Documento doc = rel.Gerar();

    ASSERT_GE(doc.NumeroPaginas(), 2);
    // The memo's lines: all of them, in order, spread over more than one page.
    QStringList linhas;
    QVector<int> paginasDoMemo;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const ItemPagina& item : doc.ItensDoElemento(p, "memo")) {
            linhas.append(item.texto);
            paginasDoMemo.append(p);
            // Never over the page footer, never over the page header.
            EXPECT_LE(item.ret.bottom(), 297 - 10 - 10 + 0.01);
            EXPECT_GE(item.ret.top(), 10 + 10 - 0.01);
            EXPECT_LE(item.origem.x() + item.largura, 10 + 30 + 80 + 0.01);
        }
    // Wrapping breaks at the spaces, so joining the lines with one space must rebuild the original
    // text. A line lost, repeated or swapped at the page break would show here.
    EXPECT_EQ(linhas.join(u' '), frases.join(u' '));
    EXPECT_EQ(paginasDoMemo.front(), 0);
    EXPECT_GE(paginasDoMemo.back(), 1);
    // The first part fills page 1 down to the footer.
    double fundoNaPrimeira = 0;
    for (const ItemPagina& item : doc.ItensDoElemento(0, "memo"))
        fundoNaPrimeira = std::max(fundoNaPrimeira, item.ret.bottom());
    // The bound is 262 mm, 15 mm above the footer: it allows for a last line that did not fit but
    // fails if the memo leaves the page early.
    EXPECT_GT(fundoNaPrimeira, 297 - 20 - 10 - 5);
    // The next page continues right under its header.
    const auto continuacao = doc.ItensDoElemento(1, "memo");
    ASSERT_FALSE(continuacao.isEmpty());
    // 20 mm is the 10 mm margin plus the 10 mm page header, so no gap is left for the part of the
    // row already printed.
    EXPECT_NEAR(continuacao.front().ret.top(), 20, 0.01);
    // What lay below the memo comes after its last line; the next row after that.
    const auto abaixo = doc.Procurar("abaixo");
    // Each of the three rows prints this caption, so index 1 is the one in the row with the long
    // memo.
    ASSERT_EQ(abaixo.size(), 3);
    EXPECT_EQ(abaixo[1].pagina, paginasDoMemo.back());
    const auto& ultimaLinha = doc.ItensDoElemento(paginasDoMemo.back(), "memo").back();
    EXPECT_GE(doc.Item(abaixo[1]).ret.top(), ultimaLinha.ret.bottom() - 0.01);
    const auto p3 = doc.Procurar("P3");
    ASSERT_EQ(p3.size(), 1);
    EXPECT_GE(doc.Item(p3[0]).ret.top(), doc.Item(abaixo[1]).ret.bottom() - 0.01);
    // Every page has its footer.
    EXPECT_EQ(doc.Procurar("RODAPÉ").size(), doc.NumeroPaginas());
}

// The sheet is divided into three equal parts inside the margins: (297 - 12.7) / 3 = 94.77 mm
// each, so the copies start at 6.35, 101.12 and 195.88. The 60 mm detail fits in a part, which
// keeps all three on one page.
TEST(RelatorioLayout, TresViasNumaPagina) {
    DadosLista dados({"strNumero"});
    dados.AdicionarLinha({"0001234-56.2024.8.06.0001"});
    Relatorio rel;
    rel.Dados(dados).Vias(3).Margens(6.35);
    auto& det = rel.Detalhe().Altura(60);
    det.Rotulo("PROTOCOLO DE ENTREGA", 0, 0, 100, 5).Nome("titulo");
    det.Campo("strNumero", 0, 10, 100, 5);
    // `Via` counts from 1, and the formula is evaluated anew for each copy, so the single data row
    // yields three different texts.
    det.Formula([](const Contexto& c) { return QStringLiteral("%1ª via").arg(c.Via()); }, 150, 0,
                40, 5)
        .Nome("via");

    const Documento doc = rel.Gerar();

    ASSERT_EQ(doc.NumeroPaginas(), 1);
    const auto titulos = doc.ItensDoElemento(0, "titulo");
    ASSERT_EQ(titulos.size(), 3);
    const double parte = (297 - 2 * 6.35) / 3;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(titulos[i].ret.top(), 6.35 + i * parte, 0.01);
        EXPECT_EQ(doc.ItensDoElemento(0, "via")[i].texto, QStringLiteral("%1ª via").arg(i + 1));
    }
    EXPECT_EQ(doc.Procurar("0001234-56.2024.8.06.0001").size(), 3);
}

// Labels fill a row from left to right before moving down. Each column is (190 - 10) / 3 = 60 mm
// wide and the next starts 65 mm further on. E5, with i = 4, lies in column 1 of row 1: left 10 +
// 65 + 2 = 77, top 10 + 30 + 2 = 42.
TEST(RelatorioLayout, EtiquetasLadoALadoEmColunas) {
    DadosLista dados({"nome"});
    for (int i = 1; i <= 7; ++i) dados.AdicionarLinha({QStringLiteral("E%1").arg(i)});
    Relatorio rel;
    rel.Dados(dados).Colunas(3, 5).Margens(10);
    rel.Detalhe().Altura(30).Campo("nome", 2, 2, 40, 5).Nome("etiqueta");
    rel.Sumario().Altura(5).Rotulo("FIM", 0, 0, 20, 5);

    const Documento doc = rel.Gerar();

    const double largura = (190 - 2 * 5) / 3.0;
    const auto etiquetas = doc.ItensDoElemento(0, "etiqueta");
    ASSERT_EQ(etiquetas.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(etiquetas[i].ret.left(), 10 + (i % 3) * (largura + 5) + 2, 0.01);
        // `i / 3` is an integer division and gives the row of labels, while `i % 3` above gives
        // the column.
        EXPECT_NEAR(etiquetas[i].ret.top(), 10 + (i / 3) * 30 + 2, 0.01);
    }
    // The summary goes below the last row of labels, full width.
    const auto fim = doc.Procurar("FIM");
    ASSERT_EQ(fim.size(), 1);
    // Seven labels take three rows, the last holding only E7. The summary must clear that
    // unfinished row, so it starts at 10 + 90 = 100 mm.
    EXPECT_NEAR(doc.Item(fim[0]).ret.top(), 10 + 3 * 30, 0.01);
}

TEST(RelatorioLayout, PapelEOrientacao) {
    struct Caso {
        QPageSize::PageSizeId papel;
        bool paisagem;
        double largura, altura;
    };
    // Width and height are those of the sheet as it lies, so a landscape page has the two sides
    // exchanged.
    const Caso casos[] = {
        {QPageSize::A4, false, 210, 297},
        {QPageSize::A4, true, 297, 210},
        {QPageSize::Letter, false, 215.9, 279.4},
        {QPageSize::Legal, true, 355.6, 215.9},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(QPageSize(caso.papel).name().toStdString() +
                     (caso.paisagem ? " paisagem" : " retrato"));
        Relatorio rel;
        rel.Papel(caso.papel).Paisagem(caso.paisagem).Margens(10);
        rel.Detalhe().Altura(5).Rotulo("x", 0, 0, 10, 5);
        rel.RodapePagina().Altura(5).Rotulo("rodapé", 0, 0, 20, 5);
        const Documento doc = rel.Gerar();
        EXPECT_NEAR(doc.tamanho.width(), caso.largura, 0.2);
        EXPECT_NEAR(doc.tamanho.height(), caso.altura, 0.2);
        EXPECT_EQ(doc.orientacao, caso.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The footer stands at the bottom margin of the sheet as it lies.
        const auto rodape = doc.Procurar("rodapé");
        ASSERT_EQ(rodape.size(), 1);
        // For A4 in landscape the footer top is 210 - 10 - 5 = 195 mm. Measuring from the portrait
        // height would put it at 282, off the sheet.
        EXPECT_NEAR(doc.Item(rodape[0]).ret.top(), caso.altura - 10 - 5, 0.2);
    }
}

// With no rows the detail prints nothing, but the page header and the summary still do, and the
// totals show "0" and "0,00" instead of blanks.
TEST(RelatorioLayout, RelatorioVazioImprimeCabecalhoESumarioComTotalZero) {
    DadosLista vazio({"strProcesso", "monValor"});
    Relatorio rel;
    rel.Dados(vazio);
    rel.CabecalhoPagina().Altura(10).Rotulo("RELATÓRIO", 0, 0, 50, 5);
    rel.Detalhe().Altura(5).Campo("strProcesso", 0, 0, 40, 5);
    auto& quantos = rel.Contar();
    auto& soma = rel.Somar("monValor");
    auto& sumario = rel.Sumario().Altura(6);
    sumario.Rotulo("Total", 0, 0, 20, 5);
    sumario.ValorTotal(quantos, "0", 20, 0, 20, 5).Nome("quantos");
    sumario.ValorTotal(soma, "#,##0.00", 60, 0, 30, 5).Nome("soma");

    const Documento doc = rel.Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 1);
    EXPECT_EQ(doc.Textos(0), (QStringList{"RELATÓRIO", "Total", "0", "0,00"}));

    // The same report is generated a second time with only this switch changed. The result is a
    // document without pages, not one blank page, so callers must not assume that page 0 exists.
    rel.imprimirSeVazio = false;
    EXPECT_EQ(rel.Gerar().NumeroPaginas(), 0);
}

TEST(RelatorioLayout, CondicoesEHandlersDeBandasEElementos) {
    DadosLista dados = Processos({{"V", "P1", 5, "S"}, {"V", "P2", -3, "N"}, {"V", "P3", 7, "S"}});
    Relatorio rel;
    rel.Dados(dados);
    auto& det = rel.Detalhe().Altura(5);
    auto& processo = det.Campo("strProcesso", 0, 0, 30, 5).Nome("processo");
    // The condition is tested for each row and drops only this element; the rest of the band
    // prints as usual. Only P2, with -3, shows the caption.
    det.Rotulo("NEGATIVO", 40, 0, 30, 5).ImprimirSe([](const Contexto& c) {
        return c.Campo("monValor").AsFloat() < 0;
    });
    // The handler sets a caption, as report handlers do, and hides the third row.
    det.AntesDeImprimir([&processo](EventoBanda& e) {
        // One element serves all rows, so a colour set for one row stays until it is changed. Both
        // branches assign it; setting only the red would leave P2 red after P1.
        processo.cor = e.contexto.Texto("strObservacao") == "S" ? Qt::red : Qt::black;
        if (e.contexto.Texto("strProcesso") == "P3") e.imprimir = false;
    });
    // The count covers printed rows: P3 is in the data but its band is cancelled by the handler,
    // so the summary says 2.
    auto& impressas = rel.Contar();
    rel.Sumario().Altura(5).ValorTotal(impressas, "0 linha(s)", 0, 0, 40, 5);

    const Documento doc = rel.Gerar();

    EXPECT_EQ(doc.Textos(0), (QStringList{"P1", "P2", "NEGATIVO", "2 linha(s)"}));
    // P1 must still be red although the element turned black for P2: each printed item keeps the
    // colour it had when its row was placed.
    EXPECT_EQ(doc.Item(doc.Procurar("P1")[0]).cor, QColor(Qt::red));
    EXPECT_EQ(doc.Item(doc.Procurar("P2")[0]).cor, QColor(Qt::black));
}

// The first page takes 8 + 53 * 5 = 273 of 277 mm, so rows 54 and 55 go to the second. Page 2 has
// ample room for B, so it is the group's own break that sends it to page 3. The first group starts
// no extra page, or there would be four.
TEST(RelatorioLayout, NovaPaginaPorGrupoERepeticaoDoCabecalho) {
    DadosLista dados({"grupo", "n"});
    for (int i = 1; i <= 60; ++i) dados.AdicionarLinha({i <= 55 ? "A" : "B", i});
    Relatorio rel;
    rel.Dados(dados);
    auto& grupo = rel.AgruparPor(QStringLiteral("grupo")).NovaPagina().RepetirCabecalho();
    grupo.Cabecalho().Altura(8).Formula(
        [](const Contexto& c) { return "Grupo " + c.Texto("grupo"); }, 0, 0, 50, 5);
    rel.Detalhe().Altura(5).Campo("n", 0, 0, 20, 5);

    const Documento doc = rel.Gerar();

    // 277 mm: header 8 + 53 rows on the first page; the rest of A continues
    // under a repeated header; B starts a page of its own.
    ASSERT_EQ(doc.NumeroPaginas(), 3);
    EXPECT_EQ(PaginasDe(doc, "Grupo A"), (QVector<int>{0, 1}));
    EXPECT_EQ(PaginasDe(doc, "Grupo B"), (QVector<int>{2}));
    EXPECT_EQ(doc.Textos(1).front(), "Grupo A");
    EXPECT_EQ(doc.Textos(2), (QStringList{"Grupo B", "56", "57", "58", "59", "60"}));
}

// Header A and 53 rows use 5 + 265 = 270 mm. The 5 mm header of B would fit in the 7 mm left, but
// not together with its 5 mm row, so both move to the next page.
TEST(RelatorioLayout, CabecalhoDeGrupoNaoFicaSozinhoNoFimDaPagina) {
    DadosLista dados({"grupo", "n"});
    for (int i = 1; i <= 55; ++i) dados.AdicionarLinha({i <= 53 ? "A" : "B", i});
    Relatorio rel;
    rel.Dados(dados);
    auto& grupo = rel.AgruparPor(QStringLiteral("grupo"));
    grupo.Cabecalho().Altura(5).Formula(
        [](const Contexto& c) { return "Grupo " + c.Texto("grupo"); }, 0, 0, 50, 5);
    rel.Detalhe().Altura(5).Campo("n", 0, 0, 20, 5);

    const Documento doc = rel.Gerar();

    // After header A and 53 rows, 7 mm remain: B's header goes on with its row.
    EXPECT_EQ(PaginasDe(doc, "Grupo B"), QVector<int>{1});
    EXPECT_EQ(doc.Textos(1).front(), "Grupo B");
}

// Three rows must give exactly three pages. Breaking before the first row as well would leave the
// title alone on a page and make four.
TEST(RelatorioLayout, NovaPaginaAntesNaoDeixaOTituloSozinho) {
    DadosLista dados({"n"});
    for (int i = 1; i <= 3; ++i) dados.AdicionarLinha({i});
    Relatorio rel;
    rel.Dados(dados);
    rel.Titulo().Altura(5).Rotulo("TÍTULO", 0, 0, 50, 5);
    // One case per page: the first stays under the title.
    rel.Detalhe().Altura(20).NovaPaginaAntes().Campo("n", 0, 0, 20, 5);
    const Documento doc = rel.Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 3);
    EXPECT_EQ(doc.Textos(0), (QStringList{"TÍTULO", "1"}));
    EXPECT_EQ(doc.Textos(2), QStringList{"3"});
}

TEST(RelatorioLayout, BandaManterJuntoPassaInteiraParaAProximaPagina) {
    DadosLista dados({"obs"});
    // Cutting the last character removes the final line break, so the memo has ten lines and no
    // empty eleventh.
    dados.AdicionarLinha({QStringLiteral("linha\n").repeated(10).chopped(1)});
    for (const bool manterJunto : {false, true}) {
        SCOPED_TRACE(manterJunto);
        Relatorio rel;
        rel.Dados(dados);
        rel.Titulo().Altura(260).Rotulo("TÍTULO", 0, 0, 50, 5);
        rel.Detalhe().Altura(5).ManterJunto(manterJunto).Memo("obs", 0, 0, 100, 5).Nome("memo");
        const Documento doc = rel.Gerar();
        ASSERT_EQ(doc.NumeroPaginas(), 2);
        // 17 mm left on the first page hold four lines, unless kept together.
        EXPECT_EQ(doc.ItensDoElemento(0, "memo").size(), manterJunto ? 0 : 4);
        // The two pages must add up to ten lines in both runs: 4 + 6 when the band may split, 0 +
        // 10 when it is kept together.
        EXPECT_EQ(doc.ItensDoElemento(1, "memo").size(), manterJunto ? 10 : 6);
    }
}

// The parties are not in the order of the cases: the one of case 3 comes first. For each master
// row the link picks the rows with an equal key, and those keep their own order, so ANA precedes
// BRUNO.
TEST(RelatorioLayout, SubDetalheLigadoPelaChaveDoMestre) {
    DadosLista processos({"intProcessoId", "strNumero"});
    processos.AdicionarLinha({1, "P1"});
    processos.AdicionarLinha({2, "P2"});
    processos.AdicionarLinha({3, "P3"});
    DadosLista partes({"intProcessoId", "strParte"});
    partes.AdicionarLinha({3, "CARLA"});
    partes.AdicionarLinha({1, "ANA"});
    partes.AdicionarLinha({1, "BRUNO"});
    Relatorio rel;
    rel.Dados(processos);
    rel.Detalhe().Altura(5).Campo("strNumero", 0, 0, 30, 5);
    auto& sub = rel.Principal().SubDetalhe(partes).Ligar("intProcessoId", "intProcessoId");
    sub.Cabecalho().Altura(5).Rotulo("PARTES", 5, 0, 30, 5);
    sub.Detalhe().Altura(5).Campo("strParte", 10, 0, 50, 5);
    // A total created on the sub-detail starts again for each master row, giving 2 for P1 and 1
    // for P3 rather than a running 3.
    auto& partesDoProcesso = sub.Contar();
    sub.Rodape().Altura(5).ValorTotal(partesDoProcesso, "0 parte(s)", 10, 0, 50, 5);

    const Documento doc = rel.Gerar();

    // P2 has no parties: no heading, no footer.
    EXPECT_EQ(doc.Textos(0), (QStringList{"P1", "PARTES", "ANA", "BRUNO", "2 parte(s)", "P2", "P3",
                                          "PARTES", "CARLA", "1 parte(s)"}));
}

// No data source is set, and the detail band still prints once, which lets a test place fixed
// elements without building rows.
TEST(RelatorioLayout, TextoAlinhadoQuebradoERecortado) {
    Relatorio rel;
    auto& det = rel.Detalhe().Altura(30);
    det.Rotulo("direita", 0, 0, 100, 5).Direita().Nome("direita");
    det.Rotulo("centro", 0, 5, 100, 5).Centro().Nome("centro");
    det.Rotulo("um texto largo demais para a caixa", 0, 10, 10, 5).Nome("largo");
    det.Rotulo("palavra palavra palavra palavra", 0, 15, 30, 12).QuebrarLinhas().Nome("quebrado");

    const Documento doc = rel.Gerar();

    const ItemPagina direita = doc.ItensDoElemento(0, "direita")[0];
    // The box runs from the 10 mm margin to 110 mm. A right-aligned text must end exactly there,
    // whatever its own width.
    EXPECT_NEAR(direita.origem.x() + direita.largura, 110, 0.01);
    EXPECT_NEAR(direita.largura, LarguraTexto(Fonte{}, u"direita"), 1e-9);
    const ItemPagina centro = doc.ItensDoElemento(0, "centro")[0];
    // The space left of the text inside the 100 mm box has to equal the space right of it.
    EXPECT_NEAR(centro.origem.x() - 10, 100 - (centro.origem.x() - 10 + centro.largura), 0.01);
    // The text is wider than its 10 mm box and does not wrap, so its item is marked for clipping.
    // One that fits must not carry the mark.
    EXPECT_TRUE(doc.ItensDoElemento(0, "largo")[0].recortar);
    EXPECT_FALSE(direita.recortar);
    const auto quebrado = doc.ItensDoElemento(0, "quebrado");
    ASSERT_GE(quebrado.size(), 2);
    for (const ItemPagina& linha : quebrado) EXPECT_LE(linha.largura, 30.01);
    // Baselines one line height apart, the first one ascent below the top.
    EXPECT_NEAR(quebrado[0].origem.y(), 10 + 15 + Ascendente(Fonte{}), 0.01);
    EXPECT_NEAR(quebrado[1].origem.y() - quebrado[0].origem.y(), AlturaLinha(Fonte{}), 0.01);
}

TEST(RelatorioLayout, ImagemCabeNaCaixaMantendoAProporcao) {
    QImage brasao(100, 50, QImage::Format_ARGB32);
    brasao.fill(Qt::darkGreen);
    Relatorio rel;
    auto& det = rel.Detalhe().Altura(50);
    det.Imagem(brasao, 10, 5, 40, 40).Nome("proporcional");
    det.Imagem(brasao, 60, 5, 40, 40).ManterProporcao(false).Nome("esticada");

    const Documento doc = rel.Gerar();

    const auto proporcional = doc.ItensDoElemento(0, "proporcional");
    ASSERT_EQ(proporcional.size(), 1);
    // The 100 x 50 picture scales by 0.4 to fill the 40 mm width and becomes 20 mm high. The 20 mm
    // left over are split above and below, so the top is 10 + 5 + 10 = 25 mm.
    EXPECT_EQ(proporcional[0].ret, QRectF(20, 15 + 10, 40, 20));
    EXPECT_EQ(doc.ItensDoElemento(0, "esticada")[0].ret, QRectF(70, 15, 40, 40));
    // One picture in the document's table for both.
    EXPECT_EQ(doc.imagens.size(), 1);
    // Items refer to a picture by its index in that table, so two elements using the same image
    // share entry 0.
    EXPECT_EQ(proporcional[0].imagem, 0);
}

// An unknown column is accepted while the report is being put together and fails only when a row
// is printed, so the declaration stays outside the `try`.
TEST(RelatorioLayout, CampoAusenteFalhaComMensagem) {
    DadosLista dados({"a"});
    dados.AdicionarLinha({1});
    Relatorio rel;
    rel.Dados(dados);
    rel.Detalhe().Altura(5).Campo("naoExiste", 0, 0, 10, 5);
    try {
        rel.Gerar();
        FAIL() << "sem exceção";
    } catch (const ErroRelatorio& erro) {
        EXPECT_EQ(erro.mensagem(), "Campo 'naoExiste' não encontrado nos dados do relatório.");
    }
}

TEST(RelatorioLayout, AcharElementoPeloNome) {
    Relatorio rel;
    rel.CabecalhoPagina().Altura(10).Rotulo("TÍTULO", 0, 0, 50, 5).Nome("Titulo");
    // `Achar` gives a reference to the element itself, so a caption changed before `Gerar` is the
    // one printed.
    rel.Achar("Titulo").texto = "AUDIÊNCIAS MARCADAS";
    EXPECT_EQ(rel.Gerar().Textos(0), QStringList{"AUDIÊNCIAS MARCADAS"});
    EXPECT_THROW(rel.Achar("Inexistente"), ErroRelatorio);
    // The name exists but belongs to a caption, not to a `Linha`: asking for the wrong kind throws
    // just as an unknown name does.
    EXPECT_THROW(rel.Achar<Linha>("Titulo"), ErroRelatorio);
}

}  // namespace

namespace {

// Texts that meet on one line are found, whatever makes them meet: a
// caption clipped at its box right where its value starts, a right-aligned
// value in a box that reaches under its caption growing left into it.
// Texts apart, on lines above one another or blank are not.
TEST(RelatorioLayout, TextosQueSeEncontramNaMesmaLinha) {
    // The caption starts at 0 and the value's box always ends at 45 mm, so `xValor` sets both its
    // left edge and its width. A `topoValor` of 5 puts the value below the 4 mm high caption.
    struct Caso {
        const char* nome;
        const char* rotulo;
        double larguraRotulo;
        const char* valor;
        double xValor;
        bool valorADireita;
        double topoValor;
        bool encontram;
    };
    // The first two cases differ only in the caption's box: at 20 mm the text is cut right where
    // the value begins, at 40 mm it ends before it. In the right-aligned cases the value's box
    // always overlaps the caption's, so what decides is how far the text reaches, not the boxes.
    const Caso casos[] = {
        {"rótulo recortado colado ao valor", "Resp. pela distribuição", 20, "DISTRIB9", 20, false,
         0, true},
        {"rótulo com a largura que pede", "Resp. pela distribuição", 40, "DISTRIB9", 40, false, 0,
         false},
        {"valor à direita que invade o rótulo", "Vara", 15, "PRIMEIRA VARA CÍVEL DA COMARCA", 5,
         true, 0, true},
        {"valor à direita que cabe", "Vara", 15, "1ª VARA", 5, true, 0, false},
        {"rótulo recortado sobre o valor da linha de baixo", "Resp. pela distribuição", 20,
         "DISTRIB9", 20, false, 5, false},
        {"valor em branco", "Resp. pela distribuição", 20, "   ", 20, false, 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Relatorio rel;
        auto& det = rel.Margens(10).Detalhe().Altura(12);
        det.Rotulo(QString::fromUtf8(caso.rotulo), 0, 0, caso.larguraRotulo, 4).Negrito();
        auto& valor = det.Rotulo(QString::fromUtf8(caso.valor), caso.xValor, caso.topoValor,
                                 45 - caso.xValor, 4);
        if (caso.valorADireita) valor.Direita();
        const Documento doc = rel.Gerar();

        const auto encontros = doc.TextosQueSeEncontram();

        // Stops the test on a wrong count, because the lines below read the first entry.
        ASSERT_EQ(encontros.size(), caso.encontram ? 1 : 0);
        if (!caso.encontram) continue;
        EXPECT_EQ(encontros[0].pagina, 0);
        // `primeiro` and `segundo` are positions in the page's list of items, not texts, and the
        // caption comes first in the pair.
        EXPECT_EQ(doc.paginas[0].itens[encontros[0].primeiro].texto,
                  QString::fromUtf8(caso.rotulo));
        EXPECT_EQ(doc.paginas[0].itens[encontros[0].segundo].texto, QString::fromUtf8(caso.valor));
    }
}

}  // namespace
