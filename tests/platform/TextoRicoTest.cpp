// Rich-text documents: the stored envelope, page set-ups, headers and
// footers by range, and the pages the pager lays out.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

#include "platform/TextoRico.h"

namespace {

// A body of `paginas` pages, one paragraph each, page breaks between them.
QString Corpo(int paginas) {
    QString html;
    // The first paragraph carries no break, so paragraph i lands on page i: Corpo(3) gives "Folha
    // 1" plain, then "Folha 2" and "Folha 3", each opening a new page.
    for (int i = 1; i <= paginas; ++i)
        html += QStringLiteral("<p%1>Folha %2</p>")
                    .arg(i > 1 ? QStringLiteral(" style=\"page-break-before:always\"") : QString())
                    .arg(i);
    return html;
}

TEST(TextoRico, EnvelopeGuardaConfiguracaoECabecalhos) {
    // A plain A4 document is stored as its HTML alone.
    DocumentoRico simples;
    simples.corpoHtml = QStringLiteral("<p>Vistos.</p>");
    // The default page set-up must therefore count as A4, and an empty header list as nothing to
    // store; otherwise Salvar would add an envelope here.
    EXPECT_EQ(simples.Salvar(), simples.corpoHtml);

    DocumentoRico doc;
    doc.corpoHtml = QStringLiteral("<p>Texto -- com traços</p>");
    doc.pagina = ConfiguracaoPagina::Carta();
    // The body has "--" and this header "-->", the marks that end an HTML comment; both must
    // survive Salvar and Carregar unchanged.
    doc.cabecalhos = {{FaixaPaginas::Primeira, false, QStringLiteral("<p>-- topo --></p>")},
                      {FaixaPaginas::Pares, true, QStringLiteral("<p>par</p>")}};
    const QString guardado = doc.Salvar();
    const DocumentoRico lido = DocumentoRico::Carregar(guardado);
    EXPECT_EQ(lido.corpoHtml, doc.corpoHtml);
    EXPECT_EQ(lido.pagina, doc.pagina);
    EXPECT_EQ(lido.cabecalhos, doc.cabecalhos);
    EXPECT_EQ(lido.Salvar(), guardado);  // saving again keeps it

    // Without an envelope: an A4 page; not HTML: its characters as text.
    EXPECT_EQ(DocumentoRico::Carregar(QStringLiteral("<p>x</p>")).pagina, ConfiguracaoPagina::A4());
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Vistos <<NOME>>}");
    QTextDocument texto;
    // Left raw in the HTML, the angle brackets of <<NOME>> could be parsed as a tag and lost.
    // Reading the result back through QTextDocument shows that Carregar escaped them.
    texto.setHtml(DocumentoRico::Carregar(rtf).corpoHtml);
    EXPECT_EQ(texto.toPlainText(), rtf);
}

TEST(TextoRico, TamanhosA4ECarta) {
    const ConfiguracaoPagina a4 = ConfiguracaoPagina::A4();
    const ConfiguracaoPagina ca = ConfiguracaoPagina::Carta();
    // Lengths are in twips, 1440 to the inch: A4's 210 mm give 210 / 25.4 * 1440 = 11906, rounded,
    // and the letter page below is 8.5 * 1440 = 12240 wide.
    EXPECT_EQ(std::tuple(a4.largura, a4.altura, a4.margemEsquerda, a4.margemSuperior),
              std::tuple(11906, 16838, 1882, 720));
    EXPECT_EQ(std::tuple(ca.largura, ca.altura, ca.margemDireita, ca.margemCabecalho),
              std::tuple(12240, 15840, 1882, 720));
}

TEST(TextoRico, FaixaMaisEspecificaVence) {
    DocumentoRico doc;
    // The flag tells a footer (true) from a header (false). Page 3 of 4 matches Todas and Impares
    // and takes Impares; page 1 also matches Primeira and takes that. Page 4 matches neither
    // footer range, so its footer is empty.
    doc.cabecalhos = {{FaixaPaginas::Todas, false, "<p>todas</p>"},
                      {FaixaPaginas::Impares, false, "<p>impar</p>"},
                      {FaixaPaginas::Primeira, false, "<p>primeira</p>"},
                      {FaixaPaginas::NaoNaUltima, true, "<p>segue</p>"},
                      {FaixaPaginas::NemPrimeiraNemUltima, true, "<p>meio</p>"}};
    const struct {
        int pagina;
        const char* cabecalho;
        const char* rodape;
    } casos[] = {{1, "<p>primeira</p>", "<p>segue</p>"},
                 {2, "<p>todas</p>", "<p>meio</p>"},
                 {3, "<p>impar</p>", "<p>meio</p>"},
                 {4, "<p>todas</p>", ""}};
    for (const auto& c : casos) {
        EXPECT_EQ(doc.CabecalhoDaPagina(c.pagina, 4, false), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(doc.CabecalhoDaPagina(c.pagina, 4, true), QString::fromUtf8(c.rodape));
    }
}

TEST(TextoRico, PaginadorVazioEUmaPagina) {
    EXPECT_EQ(PaginadorRico(DocumentoRico{}).NumeroPaginas(), 1);
    EXPECT_EQ(
        PaginadorRico(DocumentoRico{.corpoHtml = QStringLiteral("<p>Vistos.</p>")}).NumeroPaginas(),
        1);
}

TEST(TextoRico, TrintaPaginasComCabecalhoERodapes) {
    DocumentoRico doc;
    doc.corpoHtml = Corpo(30);
    doc.cabecalhos = {{FaixaPaginas::Primeira, false, "<p>CONCLUSÃO</p>"},
                      {FaixaPaginas::Impares, true, "<p>ímpar</p>"},
                      {FaixaPaginas::Pares, true, "<p>par</p>"}};
    // Taken before the pager exists, to compare with the document once the pager has worked on it.
    const QString guardado = doc.Salvar();
    PaginadorRico paginador(doc, QStringLiteral("<p>PODER JUDICIÁRIO</p>"));
    ASSERT_EQ(paginador.NumeroPaginas(), 30);
    const QList<PaginaRica> paginas = paginador.Modelo();
    ASSERT_EQ(paginas.size(), 30);
    for (const PaginaRica& p : paginas) {
        SCOPED_TRACE(p.numero);
        // The model holds plain text: the heading went in as a paragraph element and comes out
        // without its tags.
        EXPECT_EQ(p.topo, QStringLiteral("PODER JUDICIÁRIO"));
        EXPECT_EQ(p.cabecalho, p.numero == 1 ? QStringLiteral("CONCLUSÃO") : QString());
        EXPECT_EQ(p.rodape, p.numero % 2 ? QStringLiteral("ímpar") : QStringLiteral("par"));
        EXPECT_EQ(p.corpo, QStringLiteral("Folha %1").arg(p.numero));
    }
    // The heading is the pager's; the stored document does not gain it.
    EXPECT_EQ(doc.Salvar(), guardado);

    // A long body flows over pages of its own set-up: the letter page is
    // shorter than A4, so the same text needs at least as many pages.
    QString longo;
    // These paragraphs have no page breaks and are short enough for one line, so the page height
    // alone decides how many pages they fill.
    for (int i = 0; i < 400; ++i) longo += QStringLiteral("<p>Linha %1 do despacho.</p>").arg(i);
    DocumentoRico a4{.corpoHtml = longo};
    DocumentoRico carta{.corpoHtml = longo, .pagina = ConfiguracaoPagina::Carta()};
    EXPECT_GT(PaginadorRico(a4).NumeroPaginas(), 1);
    EXPECT_GE(PaginadorRico(carta).NumeroPaginas(), PaginadorRico(a4).NumeroPaginas());
}

TEST(TextoRico, PdfTemAsPaginasDoModelo) {
    DocumentoRico doc{.corpoHtml = Corpo(3)};
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&saida);
        pdf.setResolution(300);
        // The page layout goes to the device before painting, because the first page takes the
        // layout in force when the painter starts.
        PaginadorRico::AjustarDispositivo(&pdf, doc.pagina);
        PaginadorRico(doc).Pintar(&pdf);
    }
    // The page tree of a PDF gives its number of pages in /Count. The buffer is read after the
    // writer's scope has ended, when the file is complete.
    EXPECT_TRUE(saida.data().contains("/Count 3"));
}

}  // namespace
