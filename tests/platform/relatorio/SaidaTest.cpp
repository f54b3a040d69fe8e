// Where laid-out pages go: the PDF file, the painter of the preview and the
// printers, and how their failures are told.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "platform/relatorio/EscolhaArquivo.h"
#include "platform/relatorio/EscritorPdf.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "platform/relatorio/Relatorio.h"
#include "platform/relatorio/Saida.h"
#include "support/EscolhaArquivoRoteiro.h"
#include "support/ImpressorasTeste.h"

using namespace relatorio;

namespace {

// A report of `linhas` rows with "Página n de m" in the footer.
struct RelatorioDeLinhas {
    explicit RelatorioDeLinhas(int linhas) : dados({"n", "strNome"}) {
        for (int i = 1; i <= linhas; ++i)
            dados.AdicionarLinha({i, QStringLiteral("Ação nº %1 (São João)").arg(i)});
        rel.Dados(dados).NomeDocumento("Relatório de teste");
        rel.CabecalhoPagina().Altura(10).Rotulo("PODER JUDICIÁRIO", 0, 0, 100, 5).Negrito();
        auto& det = rel.Detalhe().Altura(5);
        det.Campo("n", 0, 0, 15, 5).Direita();
        det.Campo("strNome", 20, 0, 100, 5).Familia("Arial Narrow");
        det.Linha(0, 5, 190, 5);
        rel.RodapePagina()
            .Altura(8)
            .Sistema(ValorSistema::PaginaDeTotal, 150, 2, 40, 5, "Página ")
            .Direita();
        rel.Sumario().Altura(10).Retangulo(0, 0, 50, 8).Preenchimento(Qt::lightGray);
    }
    DadosLista dados;
    Relatorio rel;
};

int PaginasDoPdf(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

// The decompressed page contents of the file, in order (pictures have
// dictionaries of their own).
QList<QByteArray> Conteudos(const QByteArray& pdf) {
    QList<QByteArray> fluxos;
    static const QRegularExpression comprimido(
        QStringLiteral("<</Filter /FlateDecode /Length (\\d+)>>\nstream\n"));
    auto it = comprimido.globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        const auto achado = it.next();
        const qsizetype inicio = achado.capturedEnd();
        const int tamanho = achado.captured(1).toInt();
        // qUncompress wants the size first; a small hint grows as needed.
        const QByteArray tamanhoPrevisto("\x00\x00\x10\x00", 4);
        fluxos.append(qUncompress(tamanhoPrevisto + pdf.mid(inicio, tamanho)));
    }
    return fluxos;
}

TEST(SaidaRelatorio, PdfComPaginasCopiasTextosETabelaDeObjetos) {
    RelatorioDeLinhas r(120);
    r.rel.Copias(2);
    const Documento doc = r.rel.Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 3);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("relatorio.pdf");

    SalvarPdf(doc, arquivo);

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
    EXPECT_TRUE(pdf.endsWith("%%EOF\n"));
    // Three pages, twice.
    EXPECT_EQ(PaginasDoPdf(pdf), 6);
    EXPECT_TRUE(pdf.contains("/Count 6"));
    EXPECT_TRUE(pdf.contains("/BaseFont /Helvetica-Bold"));
    // Every object stands where the cross-reference table says.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
    const QList<QByteArray> entradas = pdf.mid(xref).split('\n');
    ASSERT_GE(entradas.size(), 3);
    const QList<QByteArray> faixa = entradas[1].split(' ');
    ASSERT_EQ(faixa.size(), 2);
    const int objetos = faixa[1].toInt();
    ASSERT_GE(entradas.size(), 2 + objetos);
    for (int objeto = 1; objeto < objetos; ++objeto) {
        const qsizetype deslocamento = entradas[2 + objeto].left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(deslocamento).startsWith(QByteArray::number(objeto) + " 0 obj"))
            << objeto;
    }
    // The pages' texts, in the standard encoding (ã, ç, º as single bytes),
    // and the narrow family drawn at 82 %.
    const QList<QByteArray> conteudos = Conteudos(pdf);
    ASSERT_EQ(conteudos.size(), 3);
    EXPECT_TRUE(conteudos[0].contains("(P\xE1gina 1 de 3) Tj"));
    EXPECT_TRUE(conteudos[2].contains("(P\xE1gina 3 de 3) Tj"));
    EXPECT_TRUE(conteudos[0].contains("(A\xE7\xE3o n\xBA 1 \\(S\xE3o Jo\xE3o\\)) Tj"));
    EXPECT_TRUE(conteudos[0].contains("82 Tz"));
    EXPECT_TRUE(conteudos[2].contains("re B"));  // the summary's filled and framed box
}

TEST(SaidaRelatorio, PdfLevaImagensComTransparencia) {
    QImage brasao(30, 20, QImage::Format_ARGB32);
    brasao.fill(Qt::transparent);
    for (int x = 0; x < 30; ++x) brasao.setPixelColor(x, 10, Qt::red);
    Relatorio rel;
    rel.Detalhe().Altura(30).Imagem(brasao, 0, 0, 30, 20);

    const QByteArray pdf = EscreverPdf(rel.Gerar());

    EXPECT_TRUE(pdf.contains("/Subtype /Image /Width 30 /Height 20 /ColorSpace /DeviceRGB"));
    EXPECT_TRUE(pdf.contains("/ColorSpace /DeviceGray"));  // its alpha, as a soft mask
    EXPECT_TRUE(pdf.contains("/SMask "));
    const QList<QByteArray> conteudos = Conteudos(pdf);
    ASSERT_EQ(conteudos.size(), 1);
    EXPECT_TRUE(conteudos[0].contains("cm /Im1 Do Q"));
}

TEST(SaidaRelatorio, PdfQueNaoPodeSerGravadoDizPorque) {
    RelatorioDeLinhas r(3);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("nao/existe/relatorio.pdf");
    try {
        r.rel.SalvarPdf(arquivo);
        FAIL() << "sem exceção";
    } catch (const ErroRelatorio& erro) {
        EXPECT_TRUE(erro.mensagem().startsWith(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(arquivo)))
            << erro.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST(SaidaRelatorio, PintorDesenhaOsItensNaEscalaDoDispositivo) {
    Relatorio rel;
    auto& det = rel.Margens(0).Detalhe().Altura(100);
    det.Retangulo(20, 20, 30, 10).Preenchimento(Qt::black).Espessura(0);
    det.Rotulo("TEXTO", 100, 50, 50, 10).Tamanho(30);
    const Documento doc = rel.Gerar();
    const double escala = 4;  // pixels per mm
    QImage imagem(QSize(210 * 4, 297 * 4), QImage::Format_RGB32);
    imagem.setDotsPerMeterX(4000);
    imagem.setDotsPerMeterY(4000);
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        PintarPagina(doc, 0, pintor, escala);
    }
    EXPECT_EQ(imagem.pixelColor(35 * 4, 25 * 4), QColor(Qt::black));
    EXPECT_EQ(imagem.pixelColor(55 * 4, 25 * 4), QColor(Qt::white));
    EXPECT_EQ(imagem.pixelColor(15 * 4, 25 * 4), QColor(Qt::white));
    // Some ink where the text is, none far from it.
    int tinta = 0;
    for (int x = 100 * 4; x < 150 * 4; ++x)
        for (int y = 50 * 4; y < 62 * 4; ++y) tinta += imagem.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(tinta, 100);
    int fora = 0;
    for (int x = 100 * 4; x < 150 * 4; ++x)
        for (int y = 70 * 4; y < 80 * 4; ++y) fora += imagem.pixelColor(x, y).lightness() < 128;
    EXPECT_EQ(fora, 0);
}

TEST(SaidaRelatorio, ImpressoraRecebeTodasAsPaginasPeloPintor) {
    RelatorioDeLinhas r(120);
    r.rel.Paisagem();
    const Documento doc = r.rel.Gerar();
    QTemporaryDir pasta;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath("impresso.pdf"));
    ConfigurarImpressora(impressora, doc);

    ImprimirEm(doc, impressora);

    QFile f(pasta.filePath("impresso.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(PaginasDoPdf(f.readAll()), doc.NumeroPaginas());
    EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(SaidaRelatorio, ImpressoraQueNaoIniciaDizPorque) {
    RelatorioDeLinhas r(3);
    const Documento doc = r.rel.Gerar();
    QTemporaryDir pasta;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath("nao/existe/impresso.pdf"));
    ConfigurarImpressora(impressora, doc);
    try {
        ImprimirEm(doc, impressora);
        FAIL() << "sem exceção";
    } catch (const ErroRelatorio& erro) {
        EXPECT_EQ(erro.mensagem(), "Não foi possível iniciar a impressão do relatório.");
    }
}

// With no printer installed, printing (through the dialog or straight to
// the default printer) opens the preview with every page, and the sheet is
// saved as PDF from there.
TEST(SaidaRelatorio, SemImpressoraImprimirAbreAPreviaQueSalvaPdf) {
    const ImpressorasDoTeste nenhuma({});
    RelatorioDeLinhas r(120);
    QTemporaryDir pasta;
    for (const bool escolher : {true, false}) {
        SCOPED_TRACE(escolher ? "pelo diálogo" : "direto");
        const QString arquivo =
            pasta.filePath(escolher ? QStringLiteral("dialogo.pdf") : QStringLiteral("direto.pdf"));
        EscolhaArquivoRoteiro escolha;
        escolha.resposta = arquivo;
        int paginasNaPrevia = -1;
        bool salvou = false;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            auto* previa =
                qobject_cast<relatorio::JanelaPrevia*>(QApplication::activeModalWidget());
            if (!previa) return;
            if (previa->Paginas() == 0) return;
            paginasNaPrevia = previa->Paginas();
            auto* salvar = previa->findChild<QAction*>(QStringLiteral("acaoSalvarPdf"));
            // Reached by the user: on the preview's tool bar.
            auto* barra = previa->findChild<QToolBar*>();
            if (salvar && barra && barra->actions().contains(salvar)) {
                salvar->trigger();
                salvou = true;
            }
            previa->reject();
        });
        vigia.start(20);

        EXPECT_TRUE(r.rel.Imprimir(escolher));

        vigia.stop();
        EXPECT_EQ(paginasNaPrevia, 3);
        ASSERT_TRUE(salvou);
        EXPECT_EQ(escolha.filtros, QStringList{QStringLiteral("PDF (*.pdf)")});
        ASSERT_EQ(escolha.sugestoes.size(), 1);
        EXPECT_TRUE(escolha.sugestoes[0].endsWith(QStringLiteral("/Relatório de teste.pdf")))
            << escolha.sugestoes[0].toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(PaginasDoPdf(f.readAll()), 3);
    }
}

TEST(SaidaRelatorio, PreviaMostraTodasAsPaginas) {
    RelatorioDeLinhas r(120);
    int paginasNaPrevia = -1;
    QString titulo;
    QTimer fechar;
    QObject::connect(&fechar, &QTimer::timeout, [&] {
        auto* previa = qobject_cast<relatorio::JanelaPrevia*>(QApplication::activeModalWidget());
        if (!previa) return;
        if (previa->Paginas() == 0) return;
        paginasNaPrevia = previa->Paginas();
        titulo = previa->windowTitle();
        previa->reject();
    });
    fechar.start(20);

    r.rel.Visualizar();

    EXPECT_EQ(paginasNaPrevia, 3);
    EXPECT_EQ(titulo, "Relatório de teste");
}

}  // namespace

namespace {

// A document of `paginas` A4 sheets with one black bar across each, laid
// out without the report engine.
Documento DocumentoDeBarras(int paginas) {
    Documento documento;
    documento.titulo = QStringLiteral("Barras");
    documento.tamanho = QSizeF(210, 297);
    for (int p = 0; p < paginas; ++p) {
        ItemPagina barra;
        barra.tipo = ItemPagina::Tipo::Retangulo;
        barra.ret = QRectF(20, 20, 170, 20);
        barra.preenchimento = Qt::black;
        Pagina pagina;
        pagina.itens.append(barra);
        documento.paginas.append(pagina);
    }
    return documento;
}

// The preview of such a document, shown at 900 x 700.
struct PreviaAberta {
    explicit PreviaAberta(int paginas) : documento(DocumentoDeBarras(paginas)), janela(documento) {
        janela.resize(900, 700);
        janela.show();
        QApplication::processEvents();
    }
    QAbstractScrollArea* Folhas() {
        return janela.findChild<QAbstractScrollArea*>(QStringLiteral("folhasPrevia"));
    }
    const Documento documento;
    JanelaPrevia janela;
};

}  // namespace

// The page number follows the view and moves it: the tool bar's buttons,
// the number typed, and pages past either end held at the end.
TEST(SaidaRelatorio, PreviaNavegaPelasPaginas) {
    PreviaAberta aberta(40);
    JanelaPrevia& previa = aberta.janela;
    auto* numero = previa.findChild<QSpinBox*>(QStringLiteral("numeroPagina"));
    ASSERT_NE(numero, nullptr);
    const auto clicar = [&](const char* nome) {
        auto* acao = previa.findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(acao, nullptr) << nome;
        acao->trigger();
    };
    EXPECT_EQ(previa.Paginas(), 40);
    EXPECT_EQ(previa.PaginaAtual(), 1);
    struct Passo {
        const char* acao;
        int pagina;
    };
    for (const Passo& passo : {Passo{"acaoUltimaPagina", 40}, Passo{"acaoPaginaAnterior", 39},
                               Passo{"acaoPrimeiraPagina", 1}, Passo{"acaoPaginaAnterior", 1},
                               Passo{"acaoProximaPagina", 2}}) {
        SCOPED_TRACE(passo.acao);
        clicar(passo.acao);
        EXPECT_EQ(previa.PaginaAtual(), passo.pagina);
        EXPECT_EQ(numero->value(), passo.pagina);
    }
    numero->setValue(17);
    EXPECT_EQ(previa.PaginaAtual(), 17);
    previa.IrParaPagina(500);
    EXPECT_EQ(previa.PaginaAtual(), 40);
    // Zooming keeps the page in view.
    previa.IrParaPagina(12);
    clicar("acaoAmpliar");
    EXPECT_EQ(previa.PaginaAtual(), 12);
    clicar("acaoReduzir");
    clicar("acaoReduzir");
    EXPECT_EQ(previa.PaginaAtual(), 12);
}

// Fitted to the width the sheet fills the view's width and follows the
// window's size; the whole page fits both ways; the sheet in view is painted;
// the last sheet of a long report stays within reach zoomed in.
TEST(SaidaRelatorio, PreviaAjustaAFolhaEPintaAPaginaVisivel) {
    PreviaAberta aberta(3);
    JanelaPrevia& previa = aberta.janela;
    auto* folhas = aberta.Folhas();
    ASSERT_NE(folhas, nullptr);
    const auto vista = [&] { return folhas->viewport()->rect(); };
    const auto larguraUtil = [&] { return vista().width() - 2 * 12; };
    EXPECT_NEAR(previa.RetanguloDaPagina(1).width(), larguraUtil(), 1);
    previa.resize(1200, 700);
    QApplication::processEvents();
    EXPECT_NEAR(previa.RetanguloDaPagina(1).width(), larguraUtil(), 1);

    previa.AjustarPagina();
    QApplication::processEvents();
    EXPECT_TRUE(vista().contains(previa.RetanguloDaPagina(1))) << "página inteira fora da vista";

    // The bar of the first sheet, 20 mm from its top, is black on the screen;
    // the sheet below it white.
    previa.AjustarLargura();
    QApplication::processEvents();
    const QImage imagem = folhas->viewport()->grab().toImage();
    const QRect folha = previa.RetanguloDaPagina(1);
    const double mm = folha.width() / 210.0;
    const QPoint naBarra = folha.topLeft() + QPoint(qRound(100 * mm), qRound(30 * mm));
    const QPoint foraDaBarra = folha.topLeft() + QPoint(qRound(100 * mm), qRound(60 * mm));
    EXPECT_EQ(imagem.pixelColor(naBarra), QColor(Qt::black));
    EXPECT_EQ(imagem.pixelColor(foraDaBarra), QColor(Qt::white));

    // Twenty thousand sheets at four times their size: some thirty million
    // pixels, past what one widget may be tall.
    PreviaAberta longa(20000);
    JanelaPrevia& previaLonga = longa.janela;
    previaLonga.DefinirZoom(4);
    previaLonga.IrParaPagina(20000);
    EXPECT_EQ(previaLonga.PaginaAtual(), 20000);
    auto* folhasLongas = longa.Folhas();
    ASSERT_NE(folhasLongas, nullptr);
    EXPECT_TRUE(previaLonga.RetanguloDaPagina(20000).intersects(folhasLongas->viewport()->rect()))
        << "a última folha não aparece";
}
