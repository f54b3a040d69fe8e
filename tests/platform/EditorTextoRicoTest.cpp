// The template editor's tool bar: find and replace, tables and borders,
// outline levels, zoom and the page-width layout, the rulers, page moves and
// the printer set-up taken as the document's.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>

#include "platform/EditorTextoRico.h"
#include "support/MensagensRoteiro.h"

namespace {

// Each test gets a fresh editor, already sized and shown, because the zoom, fit and scroll checks
// depend on a real viewport.
class EditorTextoRicoTest : public ::testing::Test {
  protected:
    EditorTextoRicoTest() {
        editor.resize(900, 600);
        editor.show();
    }
    QTextEdit* Texto() { return editor.Texto(); }
    void CursorEm(int posicao) {
        // textCursor() returns a copy, so the move takes effect only once the cursor is set back.
        // setPosition also drops any selection, which gives the searches a known starting point.
        QTextCursor c = Texto()->textCursor();
        c.setPosition(posicao);
        Texto()->setTextCursor(c);
    }
    // Declared before the editor, so it is built first and destroyed last: the scripted answers
    // exist for the editor's whole life.
    MensagensRoteiro mensagens;
    EditorTextoRico editor{nullptr, QStringLiteral("txtDocumentoModelo")};
};

TEST_F(EditorTextoRicoTest, LocalizarVoltaAoInicioESubstituirTodosDesfazEmUmPasso) {
    editor.Carregar(QStringLiteral("<p>Cite-se o RÉU. Intime-se o réu.</p><p>O réu, idem.</p>"));
    const QString original = editor.TextoPlano();
    CursorEm(0);
    // Case-insensitive by default; the hits come in order and wrap round.
    const struct {
        bool maiusculas;
        // Offsets in the plain text: "RÉU" at 10, "réu" at 27 and, past the paragraph break, at
        // 34. Each search goes on from the hit before it, so the fourth returns to 10; the two
        // case-sensitive ones then find only 27 and 34.
        int inicio;
    } casos[] = {{false, 10}, {false, 27}, {false, 34}, {false, 10}, {true, 27}, {true, 34}};
    for (const auto& c : casos) {
        ASSERT_TRUE(editor.Localizar(QStringLiteral("réu"), c.maiusculas));
        EXPECT_EQ(Texto()->textCursor().selectionStart(), c.inicio);
    }
    EXPECT_FALSE(editor.Localizar(QStringLiteral("sentença")));
    EXPECT_FALSE(editor.Localizar(QString()));

    // Substituir replaces only the selected hit and moves on.
    CursorEm(0);
    // With nothing selected the first call only finds and selects the hit at 10, and returns
    // false. The second replaces that selection, returns true and selects the next hit.
    EXPECT_FALSE(editor.Substituir(QStringLiteral("réu"), QStringLiteral("autor")));
    EXPECT_TRUE(editor.Substituir(QStringLiteral("réu"), QStringLiteral("autor")));
    EXPECT_EQ(editor.TextoPlano(),
              QStringLiteral("Cite-se o autor. Intime-se o réu.\nO réu, idem."));
    EXPECT_EQ(Texto()->textCursor().selectedText(), QStringLiteral("réu"));

    // The only upper-case occurrence was replaced above, so the case-sensitive search finds none.
    EXPECT_EQ(editor.SubstituirTodos(QStringLiteral("RÉU"), QStringLiteral("executado"), true), 0);
    // The new text contains the searched word, so the count of 2 also shows that replaced text is
    // not searched again, which would never end.
    EXPECT_EQ(editor.SubstituirTodos(QStringLiteral("réu"), QStringLiteral("réu e outro")), 2);
    EXPECT_EQ(editor.TextoPlano(),
              QStringLiteral("Cite-se o autor. Intime-se o réu e outro.\nO réu e outro, idem."));
    EXPECT_TRUE(editor.Modificado());
    Texto()->undo();  // the whole replacement is one step
    EXPECT_EQ(editor.TextoPlano(),
              QStringLiteral("Cite-se o autor. Intime-se o réu.\nO réu, idem."));
    // This second undo takes back the single replacement. Reaching the original text in two steps
    // shows that the searches and the replace-all without hits left no undo step of their own.
    Texto()->undo();
    EXPECT_EQ(editor.TextoPlano(), original);
}

TEST_F(EditorTextoRicoTest, TabelaComBordasSobreviveAoGuardar) {
    editor.Carregar(QStringLiteral("<p>Partes:</p>"));
    QTextCursor fim = Texto()->textCursor();
    fim.movePosition(QTextCursor::End);
    Texto()->setTextCursor(fim);
    // Outside a table the table buttons do nothing.
    EXPECT_FALSE(editor.InserirLinhaTabela());
    EXPECT_FALSE(editor.AlternarBordas());

    // The button asks rows and columns; a refused answer inserts nothing.
    mensagens.Digitar(QStringLiteral("0"));
    mensagens.Digitar(QStringLiteral("3"));
    editor.findChild<QToolButton*>(QStringLiteral("btnTabela"))->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Informe de 1 a 100 linhas e colunas."));
    EXPECT_EQ(Texto()->textCursor().currentTable(), nullptr);
    EXPECT_EQ(mensagens.perguntas, QStringList({QStringLiteral("Número de linhas:"),
                                                QStringLiteral("Número de colunas:")}));
    mensagens.Digitar(QStringLiteral("2"));
    mensagens.Digitar(QStringLiteral("3"));
    editor.findChild<QToolButton*>(QStringLiteral("btnTabela"))->click();
    QTextTable* tabela = Texto()->textCursor().currentTable();
    ASSERT_NE(tabela, nullptr);
    EXPECT_EQ(std::pair(tabela->rows(), tabela->columns()), std::pair(2, 3));
    // The cursor stands in the first cell after the insertion. The row and column added next must
    // not come before it, since the text is looked for at cell (0, 0) after the reload.
    Texto()->textCursor().insertText(QStringLiteral("Autor"));
    EXPECT_TRUE(editor.InserirLinhaTabela());
    EXPECT_TRUE(editor.InserirColunaTabela());
    EXPECT_EQ(std::pair(tabela->rows(), tabela->columns()), std::pair(3, 4));
    EXPECT_GT(tabela->format().border(), 0);

    // Borders off, stored and read back: still a 3 x 4 table, without borders.
    EXPECT_TRUE(editor.AlternarBordas());
    EXPECT_EQ(tabela->format().border(), 0);
    const QString guardado = editor.Guardar();
    EditorTextoRico outro(nullptr, QStringLiteral("outro"));
    outro.Carregar(guardado);
    // A cursor built on the document starts at position 0, in the "Partes:" paragraph, so the next
    // block is the one in the table's first cell.
    QTextCursor c(outro.Texto()->document());
    ASSERT_TRUE(c.movePosition(QTextCursor::NextBlock));
    QTextTable* lida = c.currentTable();
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(std::pair(lida->rows(), lida->columns()), std::pair(3, 4));
    EXPECT_EQ(lida->format().border(), 0);
    EXPECT_EQ(lida->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("Autor"));
}

TEST_F(EditorTextoRicoTest, NiveisDeTopicos) {
    editor.Carregar(QStringLiteral("<p>um</p><p>dois</p>"));
    CursorEm(0);
    // Outside a list a level is an indent.
    editor.AumentarNivel();
    EXPECT_EQ(Texto()->textCursor().blockFormat().indent(), 1);
    editor.DiminuirNivel();
    // The second call starts from indent 0 and must leave it there instead of going negative.
    editor.DiminuirNivel();
    EXPECT_EQ(Texto()->textCursor().blockFormat().indent(), 0);

    editor.findChild<QToolButton*>(QStringLiteral("btnNumeracao"))->click();
    ASSERT_NE(Texto()->textCursor().currentList(), nullptr);
    // Numbering starts at level 1 with decimal numbers. Each row gives the state after its step,
    // so the table goes down to level 3 and back and checks that the style follows the level both
    // ways.
    const struct {
        void (EditorTextoRico::*acao)();
        int nivel;
        QTextListFormat::Style estilo;
    } passos[] = {{&EditorTextoRico::AumentarNivel, 2, QTextListFormat::ListLowerAlpha},
                  {&EditorTextoRico::AumentarNivel, 3, QTextListFormat::ListLowerRoman},
                  {&EditorTextoRico::DiminuirNivel, 2, QTextListFormat::ListLowerAlpha},
                  {&EditorTextoRico::DiminuirNivel, 1, QTextListFormat::ListDecimal}};
    for (const auto& p : passos) {
        (editor.*p.acao)();
        // The list is fetched again after each step rather than kept, so the check holds whether a
        // level change alters the list or moves the paragraph to another one.
        QTextList* lista = Texto()->textCursor().currentList();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->format().indent(), p.nivel);
        EXPECT_EQ(lista->format().style(), p.estilo);
    }
    // From the first level the paragraph leaves the list.
    editor.DiminuirNivel();
    EXPECT_EQ(Texto()->textCursor().currentList(), nullptr);
    EXPECT_EQ(editor.TextoPlano(), QStringLiteral("um\ndois"));
}

TEST_F(EditorTextoRicoTest, ZoomLarguraDaPaginaEReguas) {
    // The 240 characters are there to wrap over several lines, without which the height
    // comparisons would say nothing about line breaks.
    QString longo;
    for (int i = 0; i < 30; ++i) longo += QStringLiteral("palavra ");
    editor.Carregar(QStringLiteral("<p style=\"font-size:12pt\">%1</p>").arg(longo));
    const double dpi = Texto()->logicalDpiX();
    // The text is as wide as the page's printable width, at the zoom.
    const auto larguraTexto = [&](const ConfiguracaoPagina& p, int zoom) {
        // Page measures are in twips, 1440 to the inch. At 96 dpi the letter width of 12240 twips
        // is 8.5 inches, or 816 pixels at 100% and 1632 at 200%, before the margins are taken off.
        return qRound((p.largura - p.margemEsquerda - p.margemDireita) / 1440.0 * dpi * zoom / 100);
    };
    EXPECT_EQ(editor.Zoom(), 100);
    EXPECT_EQ(Texto()->lineWrapColumnOrWidth(), larguraTexto(ConfiguracaoPagina::A4(), 100));
    EXPECT_NEAR(editor.ReguaHorizontal->ComprimentoCm(), 21.0, 0.01);
    EXPECT_NEAR(editor.ReguaVertical->ComprimentoCm(), 29.7, 0.01);
    EXPECT_NEAR(editor.ReguaHorizontal->PixelsPorCm(), dpi / 2.54, 0.01);
    const double altura100 = Texto()->document()->size().height();

    // Twice the zoom: twice as wide, the same lines twice as tall, rulers alike.
    editor.findChild<QToolButton*>(QStringLiteral("btnZoomMais"))->click();
    EXPECT_EQ(editor.Zoom(), 110);
    editor.DefinirZoom(200);
    EXPECT_EQ(editor.lblZoom->text(), QStringLiteral("Zoom: 200%"));
    EXPECT_EQ(Texto()->lineWrapColumnOrWidth(), larguraTexto(ConfiguracaoPagina::A4(), 200));
    // A ratio near 2 needs font and wrap width to grow together. If only the font doubled, about
    // twice as many lines, each twice as tall, would bring it near 4.
    EXPECT_NEAR(Texto()->document()->size().height() / altura100, 2.0, 0.25);
    EXPECT_NEAR(editor.ReguaHorizontal->PixelsPorCm(), 2 * dpi / 2.54, 0.01);
    EXPECT_FALSE(editor.Modificado());  // a zoom is no edit
    // A text loaded later is laid out at the zoom as well.
    editor.Carregar(QStringLiteral("<p style=\"font-size:12pt\">%1</p>").arg(longo));
    EXPECT_NEAR(Texto()->document()->size().height() / altura100, 2.0, 0.25);

    // The letter page: its own width and rulers.
    editor.BotaoCarta->click();
    EXPECT_EQ(Texto()->lineWrapColumnOrWidth(), larguraTexto(ConfiguracaoPagina::Carta(), 200));
    EXPECT_NEAR(editor.ReguaHorizontal->ComprimentoCm(), 21.59, 0.01);
    EXPECT_NEAR(editor.ReguaVertical->ComprimentoCm(), 27.94, 0.01);

    // Fit to width or height: the page fills the view.
    editor.AjustarLarguraPagina();
    // 12240 and, below, 15840 are the letter page's twips. The fitted page may not exceed the
    // viewport and may fall short by less than 2% of its own size, so a zoom that is merely small
    // enough fails too.
    const double paginaLargura = 12240 / 1440.0 * dpi * editor.Zoom() / 100;
    EXPECT_LE(paginaLargura, Texto()->viewport()->width());
    EXPECT_GT(paginaLargura, Texto()->viewport()->width() - 0.02 * paginaLargura);
    editor.AjustarAlturaPagina();
    const double paginaAltura = 15840 / 1440.0 * dpi * editor.Zoom() / 100;
    EXPECT_LE(paginaAltura, Texto()->viewport()->height());
    EXPECT_GT(paginaAltura, Texto()->viewport()->height() - 0.02 * paginaAltura);
    // A zoom below the minimum is raised to 10 rather than refused.
    editor.DefinirZoom(1);
    EXPECT_EQ(editor.Zoom(), 10);

    // The horizontal ruler's page starts a left margin before the text and
    // moves with the horizontal scrolling.
    editor.DefinirZoom(300);
    // At 300% the left margin of 1882 twips is about 376 pixels at 96 dpi, more than the frame and
    // document margin together, so the page starts at a negative position, left of the widget's
    // edge.
    const double inicio = editor.ReguaHorizontal->Inicio();
    EXPECT_NEAR(
        inicio,
        Texto()->frameWidth() + Texto()->document()->documentMargin() - 1882 / 1440.0 * dpi * 3,
        0.5);
    // setValue() clamps to the maximum, so with less room the bar would stop short of 50 and the
    // ruler check would fail for the wrong reason.
    ASSERT_GT(Texto()->horizontalScrollBar()->maximum(), 50);
    Texto()->horizontalScrollBar()->setValue(50);
    EXPECT_NEAR(editor.ReguaHorizontal->Inicio(), inicio - 50, 0.5);
}

TEST_F(EditorTextoRicoTest, ProximaEAnteriorPaginaSeguemOPaginador) {
    QString html;
    // Chained arg() calls fill the lowest-numbered marker left: the style goes into %1, then the
    // number into both %2. The style text must therefore hold no numbered marker itself. From the
    // second sheet on, the style forces a new page.
    for (int i = 1; i <= 3; ++i)
        html += QStringLiteral("<p%1>Folha %2</p><p>continua %2</p>")
                    .arg(i > 1 ? QStringLiteral(" style=\"page-break-before:always\"") : QString())
                    .arg(i);
    editor.Carregar(html);
    CursorEm(0);
    EXPECT_EQ(editor.TotalPaginas(), 3);
    EXPECT_EQ(editor.PaginaAtual(), 1);
    // The repeated 3 and the repeated 1 are the ends of the document, where a further move leaves
    // the page as it is.
    const struct {
        void (EditorTextoRico::*acao)();
        int pagina;
    } passos[] = {{&EditorTextoRico::ProximaPagina, 2},  {&EditorTextoRico::ProximaPagina, 3},
                  {&EditorTextoRico::ProximaPagina, 3},  {&EditorTextoRico::PaginaAnterior, 2},
                  {&EditorTextoRico::PaginaAnterior, 1}, {&EditorTextoRico::PaginaAnterior, 1}};
    for (const auto& p : passos) {
        (editor.*p.acao)();
        EXPECT_EQ(editor.PaginaAtual(), p.pagina);
        // A move puts the cursor in the first paragraph of the page, not in the "continua" one
        // after it.
        EXPECT_EQ(Texto()->textCursor().block().text(), QStringLiteral("Folha %1").arg(p.pagina));
    }
}

TEST_F(EditorTextoRicoTest, ConfiguracaoDaImpressoraViraAPaginaDoDocumento) {
    editor.Carregar(QStringLiteral("<p>x</p>"));
    int avisos = 0;
    QObject::connect(&editor, &EditorTextoRico::PaginaAlterada, [&] { ++avisos; });
    // Legal paper with 2 cm margins (all in points: twips / 20).
    editor.AplicarLayoutImpressao(QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Portrait,
                                              QMarginsF(56.7, 28.35, 56.7, 85.05),
                                              QPageLayout::Point));
    const ConfiguracaoPagina p = editor.Pagina();
    EXPECT_EQ(std::tuple(p.largura, p.altura), std::tuple(12240, 20160));
    // A point is 20 twips, and QMarginsF takes left, top, right, bottom: 56.7 gives 1134 (2 cm) at
    // the sides, 28.35 gives 567 (1 cm) at the top and 85.05 gives 1701 (3 cm) at the bottom.
    // Unequal values expose swapped margins.
    EXPECT_EQ(std::tuple(p.margemEsquerda, p.margemSuperior, p.margemDireita, p.margemInferior),
              std::tuple(1134, 567, 1134, 1701));
    // Size and four margins change together but are announced once. Unlike a zoom, the change
    // marks the document as modified.
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(editor.Modificado());
    // The page set-up travels in the stored text itself, so reading that text back must give an
    // equal configuration.
    EXPECT_EQ(DocumentoRico::Carregar(editor.Guardar()).pagina, p);
}

}  // namespace
