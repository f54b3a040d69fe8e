/*
 * Sends a laid-out document to one of three places: a preview window, a printer or a PDF file.
 * Imprimir picks the route: with no printer installed it falls back to Visualizar, otherwise it
 * sets up a QPrinter, may show the print dialog and calls ImprimirEm, which walks the pages and
 * has PintarPagina draw each one. PDF files bypass QPainter here, since SalvarPdf writes the bytes
 * built by EscreverPdf. Page coordinates are millimetres until PintarPagina multiplies them by the
 * scale. The functions started from the preview show an ErroRelatorio to the user, while Imprimir,
 * ImprimirEm and SalvarPdf let it reach their caller.
 */
#include "platform/relatorio/Saida.h"

#include <QDir>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

#include "platform/Mensagens.h"
#include "platform/relatorio/ErroRelatorio.h"
#include "platform/relatorio/EscolhaArquivo.h"
#include "platform/relatorio/EscritorPdf.h"
#include "platform/relatorio/JanelaPrevia.h"

namespace relatorio {

namespace {

QPageLayout LayoutDoDocumento(const Documento& documento) {
    return QPageLayout(QPageSize(documento.papel), documento.orientacao, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

QPen Caneta(const QColor& cor, double espessuraMm, double escala) {
    QPen caneta(cor);
    // Never thinner than one device pixel, so fine rules stay visible at low resolution: 0.1 mm at
    // 3.78 pixels per mm would be 0.38 and becomes 1, while at 23.6 pixels per mm it stays 2.36.
    caneta.setWidthF(std::max(espessuraMm * escala, 1.0));
    // Flat caps end a line exactly at its end points, without adding half the pen's width.
    caneta.setCapStyle(Qt::FlatCap);
    caneta.setJoinStyle(Qt::MiterJoin);
    return caneta;
}

// Holds the replacement source of printer names, shared by the reader and the setter below, hence
// the returned reference. It starts empty, which means the system's list is used.
std::function<QStringList()>& OrigemImpressoras() {
    static std::function<QStringList()> origem;
    return origem;
}

// Where the preview suggests saving: the user's documents, under the
// document's title.
QString ArquivoSugerido(const Documento& documento) {
    QString nome = documento.titulo.isEmpty() ? QStringLiteral("Relatorio") : documento.titulo;
    // A title may carry characters a file name cannot.
    nome.replace(QLatin1Char('/'), QLatin1Char('-'));
    // A documents folder that was never created would leave the dialog in
    // the program's working folder.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QDir::homePath();
    // The title "Pauta 3/2020" gives "Pauta 3-2020.pdf" in the chosen folder.
    return QDir(pasta).filePath(nome + QStringLiteral(".pdf"));
}

}  // namespace

QStringList ImpressorasInstaladas() {
    const auto& origem = OrigemImpressoras();
    return origem ? origem() : QPrinterInfo::availablePrinterNames();
}

void DefinirImpressorasInstaladas(std::function<QStringList()> origem) {
    OrigemImpressoras() = std::move(origem);
}

void SalvarPdfEscolhido(const Documento& documento) {
    QString arquivo = ArquivoSugerido(documento);
    // The path goes in as the suggestion and is the one written afterwards; a false answer ends
    // here with nothing written.
    if (!EscolhaArquivo().Salvar(QStringLiteral("Salvar em PDF"), QStringLiteral("PDF (*.pdf)"),
                                 arquivo))
        return;
    try {
        SalvarPdf(documento, arquivo);
    } catch (const ErroRelatorio& erro) {
        MensagemErro(erro.mensagem());
    }
}

void PintarPagina(const Documento& documento, int pagina, QPainter& pintor, double escala) {
    // The fonts are converted once per page, in the document's order, because items refer to them
    // by index.
    QVector<QFont> fontes;
    fontes.reserve(documento.fontes.size());
    for (const Fonte& fonte : documento.fontes) fontes.append(FonteQt(fonte));
    const auto px = [escala](const QRectF& r) {
        return QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala);
    };

    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, true);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // No item has font -1, so the first text always sets its font; later texts set it only when
    // the index changes.
    int fonteAtual = -1;
    for (const ItemPagina& item : documento.paginas[pagina].itens) {
        switch (item.tipo) {
            case ItemPagina::Tipo::Texto: {
                if (item.fonte != fonteAtual) {
                    pintor.setFont(fontes[item.fonte]);
                    fonteAtual = item.fonte;
                }
                pintor.setPen(item.cor);
                if (item.recortar) {
                    // Saved after the font is set, so the restore drops the clip but keeps the
                    // font that fonteAtual records.
                    pintor.save();
                    // The clip is one height taller above and below, so it cuts the text at the
                    // sides but spares accents and descenders: a box from 20 to 25 mm clips from
                    // 15 to 30 mm.
                    pintor.setClipRect(px(item.ret).adjusted(0, -item.ret.height() * escala, 0,
                                                             item.ret.height() * escala));
                }
                pintor.drawText(item.origem * escala, item.texto);
                if (item.recortar) pintor.restore();
                break;
            }
            case ItemPagina::Tipo::Linha:
                pintor.setPen(Caneta(item.cor, item.espessura, escala));
                pintor.drawLine(item.ret.topLeft() * escala, item.ret.bottomRight() * escala);
                break;
            case ItemPagina::Tipo::Retangulo:
                // Zero thickness means no outline. It is tested here because Caneta would turn it
                // into a one-pixel line.
                if (item.espessura > 0)
                    pintor.setPen(Caneta(item.cor, item.espessura, escala));
                else
                    pintor.setPen(Qt::NoPen);
                pintor.setBrush(item.preenchimento.isValid() ? QBrush(item.preenchimento)
                                                             : QBrush(Qt::NoBrush));
                pintor.drawRect(px(item.ret));
                pintor.setBrush(Qt::NoBrush);
                break;
            case ItemPagina::Tipo::Imagem:
                // The image is stretched to fill the rectangle, whatever its own proportions.
                pintor.drawImage(px(item.ret), documento.imagens[item.imagem]);
                break;
        }
    }
    pintor.restore();
}

void ConfigurarImpressora(QPrinter& impressora, const Documento& documento) {
    // Puts the origin at the paper's corner instead of the printable area's, as PintarPagina
    // expects.
    impressora.setFullPage(true);
    impressora.setPageLayout(LayoutDoDocumento(documento));
    // The printer makes the copies; ImprimirEm paints each page once.
    impressora.setCopyCount(documento.copias);
    impressora.setCollateCopies(true);
    if (!documento.titulo.isEmpty()) impressora.setDocName(documento.titulo);
}

void ImprimirEm(const Documento& documento, QPagedPaintDevice& dispositivo) {
    // Leaves before the painter begins, so an empty document starts no print job.
    if (documento.paginas.isEmpty()) return;
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw ErroRelatorio(QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    // Dots per inch to dots per millimetre: 600 dpi gives about 23.62, so a 210 mm sheet is about
    // 4961 pixels wide.
    const double escala = dispositivo.logicalDpiX() / 25.4;
    for (int p = 0; p < documento.NumeroPaginas(); ++p) {
        // Beginning the painter already opens the first page, so a new one is asked for only
        // before the later ones; three pages take two calls and leave no blank sheet at the end.
        if (p > 0 && !dispositivo.newPage()) {
            pintor.end();
            throw ErroRelatorio(
                QStringLiteral("A impressão do relatório foi interrompida na página %1.")
                    .arg(p + 1));
        }
        PintarPagina(documento, p, pintor, escala);
    }
    if (!pintor.end())
        throw ErroRelatorio(QStringLiteral("Não foi possível concluir a impressão do relatório."));
}

void ImprimirDaPrevia(const Documento& documento, QWidget* pai) {
    QPrinter impressora(QPrinter::HighResolution);
    // Done before the dialog, so that it opens with the document's paper and copy count.
    ConfigurarImpressora(impressora, documento);
    QPrintDialog dialogo(&impressora, pai);
    if (dialogo.exec() != QDialog::Accepted) return;
    // Runs inside the window's event handling: an exception must not cross
    // Qt, so it is shown here.
    try {
        // The page again (the user may have changed it in the print dialog);
        // the copies stay as the user chose them.
        impressora.setFullPage(true);
        impressora.setPageLayout(LayoutDoDocumento(documento));
        ImprimirEm(documento, impressora);
    } catch (const ErroRelatorio& erro) {
        MensagemErro(erro.mensagem());
    } catch (const std::exception& erro) {
        MensagemErro(QString::fromUtf8(erro.what()));
    }
}

void Visualizar(const Documento& documento, QWidget* pai) {
    JanelaPrevia previa(documento, pai);
    // The whole screen also where no window manager maximises it.
    if (QScreen* tela = pai ? pai->screen() : QGuiApplication::primaryScreen())
        previa.setGeometry(tela->availableGeometry());
    previa.setWindowState(previa.windowState() | Qt::WindowMaximized);
    // Blocks until the window closes, so the local window and the caller's document outlive its
    // use.
    previa.exec();
}

bool Imprimir(const Documento& documento, bool escolherImpressora, QWidget* pai) {
    // Without a printer the sheet is still wanted: the preview shows it and
    // saves it as PDF.
    if (ImpressorasInstaladas().isEmpty()) {
        Visualizar(documento, pai);
        return true;
    }
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    // Printers but none chosen as default: the user picks one.
    if (padrao.isNull()) escolherImpressora = true;
    QPrinter impressora(QPrinter::HighResolution);
    // The printer is named first, so that the page setup below is applied to the device that will
    // print.
    if (!padrao.isNull()) impressora.setPrinterName(padrao.printerName());
    ConfigurarImpressora(impressora, documento);
    if (escolherImpressora) {
        QPrintDialog dialogo(&impressora, pai);
        if (dialogo.exec() != QDialog::Accepted) return false;
    }
    ImprimirEm(documento, impressora);
    return true;
}

void SalvarPdf(const Documento& documento, const QString& arquivo) {
    // The whole PDF is built in memory before the file is opened, so a failure while building it
    // touches nothing on disk.
    const QByteArray pdf = EscreverPdf(documento);
    QSaveFile saida(arquivo);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open, short write or failed commit leaves an existing file as it was.
    if (!saida.open(QIODevice::WriteOnly) || saida.write(pdf) != pdf.size() || !saida.commit())
        throw ErroRelatorio(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                .arg(arquivo, saida.errorString()));
}

}  // namespace relatorio
