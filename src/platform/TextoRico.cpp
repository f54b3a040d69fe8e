/*
 * Converts rich-text documents to and from their stored text and lays them out into pages.
 * Carregar splits a stored text into body, page set-up and headers, and Salvar joins them again.
 * PaginadorRico copies the document, measures the heading first, and then lays the body out once
 * in the height that is left; the page count, the page model and the painting all read that one
 * layout. Measures are kept in twips and turned into points for layout, and painting scales points
 * to device pixels.
 */
#include "platform/TextoRico.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <array>

namespace {

// The envelope: an HTML comment at the very start of the stored text, so the
// text stays plain HTML for anything else that reads it. Its JSON travels in
// base64 because a header's HTML may hold "--", which would end a comment.
const QString kInicioEnvelope = QStringLiteral("<!--lumorapg-documento:");
const QString kFimEnvelope = QStringLiteral("-->");

struct NomeDeFaixa {
    FaixaPaginas faixa;
    const char* chave;    // in the envelope
    const char* legenda;  // on screen
    int especificidade;   // the larger wins where ranges overlap
};
// Each key is written by Salvar and looked up by Carregar, so changing one makes stored headers
// with the old key fall back to all pages.
constexpr std::array<NomeDeFaixa, 7> kFaixas = {{
    {FaixaPaginas::Todas, "todas", "Todas as páginas", 0},
    {FaixaPaginas::Impares, "impares", "Páginas ímpares", 3},
    {FaixaPaginas::Pares, "pares", "Páginas pares", 3},
    {FaixaPaginas::Primeira, "primeira", "Primeira página", 4},
    {FaixaPaginas::Ultima, "ultima", "Última página", 4},
    {FaixaPaginas::NemPrimeiraNemUltima, "nemprimeiranemultima", "Exceto na primeira e na última",
     2},
    {FaixaPaginas::NaoNaUltima, "naonaultima", "Exceto na última", 1},
}};

const NomeDeFaixa& Faixa(FaixaPaginas f) {
    for (const NomeDeFaixa& n : kFaixas)
        if (n.faixa == f) return n;
    // A value outside the table is treated as all pages, so that entry has to stay first.
    return kFaixas[0];
}

// An inch is 1440 twips or 72 points, hence 20: the A4 width of 11906 twips is 595.3 points.
constexpr double kTwipsPorPonto = 20.0;
double Pontos(int twips) {
    return twips / kTwipsPorPonto;
}

// A paint device of 72 dots per inch: laid out on it, one pixel is one point,
// so the pages come out the same on every screen and printer.
QPaintDevice* DispositivoPontos() {
    // QImage takes its density in dots per metre: 72 / 0.0254 = 2834.6, rounded to 2835. The image
    // is static because a document layout keeps only the pointer to its paint device.
    static QImage imagem = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(2835);  // 72 dpi
        i.setDotsPerMeterY(2835);
        return i;
    }();
    return &imagem;
}

// With the default height of -1 the text is not broken into pages, so size() gives its full
// height, as headings, headers and footers need. A positive height makes Qt break the text into
// pages of that height. The document margin is zero because the painting code places the text at
// the page margins itself.
std::unique_ptr<QTextDocument> Diagramar(const QString& html, double largura, double altura = -1) {
    auto d = std::make_unique<QTextDocument>();
    d->documentLayout()->setPaintDevice(DispositivoPontos());
    d->setDocumentMargin(0);
    d->setHtml(html);
    d->setPageSize(QSizeF(largura, altura));
    return d;
}

QString TextoDe(const QString& html) {
    if (html.isEmpty()) return {};
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

}  // namespace

ConfiguracaoPagina ConfiguracaoPagina::A4() {
    ConfiguracaoPagina p;
    // Differs from the member's default of 1140. DocumentoRico starts from A4(), so 720 is what a
    // text stored without an envelope gets and what Salvar compares with.
    p.margemSuperior = 720;
    return p;
}

ConfiguracaoPagina ConfiguracaoPagina::Carta() {
    ConfiguracaoPagina p = A4();
    p.largura = 12240;
    p.altura = 15840;
    return p;
}

QString NomeFaixa(FaixaPaginas faixa) {
    return QString::fromUtf8(Faixa(faixa).legenda);
}

bool PaginaNaFaixa(FaixaPaginas faixa, int pagina, int total) {
    // In a one-page document page 1 is both first and last: Primeira and Ultima hold it, while
    // NemPrimeiraNemUltima and NaoNaUltima do not.
    switch (faixa) {
        case FaixaPaginas::Todas:
            return true;
        case FaixaPaginas::Impares:
            return pagina % 2 == 1;
        case FaixaPaginas::Pares:
            return pagina % 2 == 0;
        case FaixaPaginas::Primeira:
            return pagina == 1;
        case FaixaPaginas::Ultima:
            return pagina == total;
        case FaixaPaginas::NemPrimeiraNemUltima:
            return pagina != 1 && pagina != total;
        case FaixaPaginas::NaoNaUltima:
            return pagina != total;
    }
    return false;
}

QString DocumentoRico::Salvar() const {
    // The envelope can be left out here because Carregar starts from this same set-up and an empty
    // header list.
    if (pagina == ConfiguracaoPagina::A4() && cabecalhos.isEmpty()) return corpoHtml;
    QJsonObject p{{"largura", pagina.largura},
                  {"altura", pagina.altura},
                  {"margemEsquerda", pagina.margemEsquerda},
                  {"margemDireita", pagina.margemDireita},
                  {"margemSuperior", pagina.margemSuperior},
                  {"margemInferior", pagina.margemInferior},
                  {"margemCabecalho", pagina.margemCabecalho},
                  {"margemRodape", pagina.margemRodape}};
    QJsonArray lista;
    for (const CabecalhoRodape& c : cabecalhos)
        lista.append(QJsonObject{{"faixa", QString::fromLatin1(Faixa(c.faixa).chave)},
                                 {"rodape", c.rodape},
                                 {"html", c.html}});
    const QByteArray json = QJsonDocument(QJsonObject{{"pagina", p}, {"cabecalhos", lista}})
                                .toJson(QJsonDocument::Compact);
    return kInicioEnvelope + QString::fromLatin1(json.toBase64()) + kFimEnvelope + corpoHtml;
}

DocumentoRico DocumentoRico::Carregar(const QString& guardado) {
    DocumentoRico doc;
    QString corpo = guardado;
    if (guardado.startsWith(kInicioEnvelope)) {
        // Base64 has no "-", so the first "-->" after the prefix is the envelope's own end, even
        // if the body holds comments too. Without an end mark the whole text is treated as body.
        const qsizetype fim = guardado.indexOf(kFimEnvelope, kInicioEnvelope.size());
        if (fim > 0) {
            const QByteArray json = QByteArray::fromBase64(
                guardado.mid(kInicioEnvelope.size(), fim - kInicioEnvelope.size()).toLatin1());
            const QJsonObject raiz = QJsonDocument::fromJson(json).object();
            const QJsonObject p = raiz.value("pagina").toObject();
            // A measure that is missing, not a whole number or not above zero keeps the A4 value
            // already in doc.pagina. Broken JSON gives empty objects, so every measure then takes
            // this path.
            auto valor = [&](const char* nome, int padrao) {
                const int v = p.value(QLatin1StringView(nome)).toInt(padrao);
                return v > 0 ? v : padrao;
            };
            doc.pagina.largura = valor("largura", doc.pagina.largura);
            doc.pagina.altura = valor("altura", doc.pagina.altura);
            doc.pagina.margemEsquerda = valor("margemEsquerda", doc.pagina.margemEsquerda);
            doc.pagina.margemDireita = valor("margemDireita", doc.pagina.margemDireita);
            doc.pagina.margemSuperior = valor("margemSuperior", doc.pagina.margemSuperior);
            doc.pagina.margemInferior = valor("margemInferior", doc.pagina.margemInferior);
            doc.pagina.margemCabecalho = valor("margemCabecalho", doc.pagina.margemCabecalho);
            doc.pagina.margemRodape = valor("margemRodape", doc.pagina.margemRodape);
            for (const QJsonValue& v : raiz.value("cabecalhos").toArray()) {
                const QJsonObject o = v.toObject();
                CabecalhoRodape c;
                const QString chave = o.value("faixa").toString();
                // An unknown key matches nothing and leaves the range at Todas, the struct's
                // default.
                for (const NomeDeFaixa& n : kFaixas)
                    if (chave == QLatin1StringView(n.chave)) c.faixa = n.faixa;
                c.rodape = o.value("rodape").toBool();
                c.html = o.value("html").toString();
                doc.cabecalhos << c;
            }
            corpo = guardado.mid(fim + kFimEnvelope.size());
        }
    }
    // An empty body is let through as it is: mightBeRichText would reject it, and toHtml would
    // turn it into markup around an empty paragraph.
    if (corpo.isEmpty() || Qt::mightBeRichText(corpo)) {
        doc.corpoHtml = corpo;
    } else {
        // Not HTML (an old RTF text or plain words): its characters, as text.
        QTextDocument texto;
        texto.setPlainText(corpo);
        doc.corpoHtml = texto.toHtml();
    }
    return doc;
}

QString DocumentoRico::CabecalhoDaPagina(int pagina, int total, bool rodape) const {
    const CabecalhoRodape* melhor = nullptr;
    for (const CabecalhoRodape& c : cabecalhos) {
        if (c.rodape != rodape || !PaginaNaFaixa(c.faixa, pagina, total)) continue;
        // Strictly greater, so of two equally specific entries the first in the list wins. On page
        // 1 of 3, with entries for Todas (0), Impares (3) and Primeira (4), the last one is
        // chosen.
        if (!melhor || Faixa(c.faixa).especificidade > Faixa(melhor->faixa).especificidade)
            melhor = &c;
    }
    return melhor ? melhor->html : QString();
}

PaginadorRico::PaginadorRico(const DocumentoRico& documento, QString htmlTopo)
    : documento_(documento), htmlTopo_(std::move(htmlTopo)) {
    const ConfiguracaoPagina& p = documento_.pagina;
    // The A4 set-up gives 11906 - 1882 - 1882 = 8142 twips, or 407.1 points. The heading is laid
    // out at this same width, since its wrapping decides the height it takes from the body.
    const double largura = Pontos(p.largura - p.margemEsquerda - p.margemDireita);
    if (!htmlTopo_.isEmpty()) alturaReservadaTopo_ = Diagramar(htmlTopo_, largura)->size().height();
    // A4 leaves 16838 - 720 - 1140 = 14978 twips, or 748.9 points; a heading 50 points high
    // reduces that to 698.9. The floor of 36 keeps the height positive when margins and heading
    // use up the page, because the page index is later found by dividing by it.
    const double altura = std::max(
        36.0, Pontos(p.altura - p.margemSuperior - p.margemInferior) - alturaReservadaTopo_);
    corpo_ = Diagramar(documento_.corpoHtml, largura, altura);
}

// Defined here because unique_ptr needs the complete QTextDocument to delete it, and the header
// only declares that class.
PaginadorRico::~PaginadorRico() = default;

int PaginadorRico::NumeroPaginas() const {
    return std::max(1, corpo_->pageCount());
}

QList<PaginaRica> PaginadorRico::Modelo() const {
    const int total = NumeroPaginas();
    QList<PaginaRica> paginas;
    const QString topo = TextoDe(htmlTopo_);
    for (int i = 1; i <= total; ++i)
        paginas << PaginaRica{i,
                              topo,
                              TextoDe(documento_.CabecalhoDaPagina(i, total, false)),
                              TextoDe(documento_.CabecalhoDaPagina(i, total, true)),
                              {}};
    const double altura = corpo_->pageSize().height();
    auto* layout = corpo_->documentLayout();
    for (QTextBlock b = corpo_->begin(); b.isValid(); b = b.next()) {
        // The layout stacks its pages in one tall column, so a block's top divided by the page
        // height is its 0-based page: with 748.9 points, a top of 800 gives 1. The clamp keeps the
        // index inside the list. A block that runs on to the next page counts only where it
        // starts.
        const int indice =
            std::clamp(int(layout->blockBoundingRect(b).top() / altura), 0, total - 1);
        QString& corpo = paginas[indice].corpo;
        if (!corpo.isEmpty()) corpo += u'\n';
        corpo += b.text();
    }
    return paginas;
}

QList<int> PaginadorRico::PrimeiroBlocoDasPaginas() const {
    const int total = NumeroPaginas();
    QList<int> primeiros(total, -1);
    const double altura = corpo_->pageSize().height();
    auto* layout = corpo_->documentLayout();
    for (QTextBlock b = corpo_->begin(); b.isValid(); b = b.next()) {
        const int indice =
            std::clamp(int(layout->blockBoundingRect(b).top() / altura), 0, total - 1);
        // Blocks come in document order, so the first to reach a page keeps the entry.
        if (primeiros[indice] < 0) primeiros[indice] = b.blockNumber();
    }
    return primeiros;
}

void PaginadorRico::PintarPagina(QPainter& pintor, int pagina, double escala) const {
    const ConfiguracaoPagina& p = documento_.pagina;
    const int total = NumeroPaginas();
    const double largura = Pontos(p.largura - p.margemEsquerda - p.margemDireita);
    const double esquerda = Pontos(p.margemEsquerda);
    pintor.save();
    // From here on all coordinates are points, and escala is the number of device pixels per
    // point; at 1.0 an A4 page is about 595 pixels wide.
    pintor.scale(escala, escala);
    pintor.fillRect(QRectF(0, 0, Pontos(p.largura), Pontos(p.altura)), Qt::white);
    auto desenhar = [&](const QString& html, double topo) {
        if (html.isEmpty()) return 0.0;
        auto d = Diagramar(html, largura);
        pintor.save();
        pintor.translate(esquerda, topo);
        d->drawContents(&pintor);
        pintor.restore();
        return d->size().height();
    };
    const double topoCabecalho = Pontos(p.margemCabecalho);
    desenhar(htmlTopo_, topoCabecalho);
    // Ranges count pages from 1 while pagina counts from 0, hence the + 1. The header starts right
    // below the heading, whose height is 0 when there is none.
    desenhar(documento_.CabecalhoDaPagina(pagina + 1, total, false),
             topoCabecalho + alturaReservadaTopo_);
    const QString rodape = documento_.CabecalhoDaPagina(pagina + 1, total, true);
    if (!rodape.isEmpty()) {
        auto d = Diagramar(rodape, largura);
        pintor.save();
        // The footer is placed by its bottom edge and grows upwards. On A4 that edge is at 16838 -
        // 720 = 16118 twips, or 805.9 points, so a footer 30 points high starts at 775.9.
        pintor.translate(esquerda, Pontos(p.altura - p.margemRodape) - d->size().height());
        d->drawContents(&pintor);
        pintor.restore();
    }
    const double alturaCorpo = corpo_->pageSize().height();
    // Moves the tall column up so that this page's slice lands below the top margin and heading;
    // the rectangle given to drawContents clips away the neighbouring pages. On A4 without a
    // heading, pagina 2 is shifted by 36 - 2 * 748.9 = -1461.8 points.
    pintor.translate(esquerda,
                     Pontos(p.margemSuperior) + alturaReservadaTopo_ - pagina * alturaCorpo);
    corpo_->drawContents(&pintor, QRectF(0, pagina * alturaCorpo, largura, alturaCorpo));
    pintor.restore();
}

void PaginadorRico::AjustarDispositivo(QPagedPaintDevice* destino,
                                       const ConfiguracaoPagina& pagina) {
    // The device's margins are zero because PintarPagina already adds the document's own; any set
    // here would come on top of them.
    destino->setPageLayout(QPageLayout(
        QPageSize(QSizeF(Pontos(pagina.largura), Pontos(pagina.altura)), QPageSize::Point),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void PaginadorRico::Pintar(QPagedPaintDevice* destino) const {
    QPainter pintor(destino);
    // The page is drawn from its top-left corner; margins are ours.
    const double escala = destino->logicalDpiX() / 72.0;
    const QRect papel = destino->pageLayout().fullRectPixels(destino->logicalDpiX());
    const QRect area = destino->pageLayout().paintRectPixels(destino->logicalDpiX());
    // A painter's origin is the corner of the printable area. This shift, in device pixels and
    // made before any scaling, moves it to the corner of the paper.
    pintor.translate(papel.topLeft() - area.topLeft());
    for (int i = 0; i < NumeroPaginas(); ++i) {
        // The painter opens the first page itself, so a new one is asked for only between pages.
        if (i > 0) destino->newPage();
        PintarPagina(pintor, i, escala);
    }
}
