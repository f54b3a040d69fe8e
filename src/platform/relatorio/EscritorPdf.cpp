/*
 * Turns a laid-out document into the bytes of a PDF file held in memory. Executar drives the
 * order: object numbers are reserved, fonts and images are written, page contents are built and
 * compressed, and then come the page objects, the page tree, the catalog and the table of offsets.
 * Page contents name fonts and images by the resource numbers settled earlier, so they cannot be
 * built before the fonts are numbered. Building them only reads the writer's state, which lets
 * several threads share it, while the output itself is appended by the calling thread alone.
 */
#include "platform/relatorio/EscritorPdf.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/relatorio/Codificacao.h"

namespace relatorio {

namespace {

constexpr double kPontosPorMm = 72.0 / 25.4;

// Page contents are built in a std::string: many small appends, a dozen per
// text of the report.
using Fluxo = std::string;

// A number given in thousandths, as PDF takes it: no exponent, no trailing
// zeros, followed by a blank.
void EscreverMilesimos(Fluxo& saida, qint64 milesimos) {
    char buffer[32];
    int n = 0;
    if (milesimos < 0) {
        buffer[n++] = '-';
        milesimos = -milesimos;
    }
    // Digits come out lowest first and are copied back reversed. The loop runs at least once, so
    // that -500 gives "-0.5 " with its leading zero.
    char digitos[20];
    int d = 0;
    qint64 resto = milesimos / 1000;
    do {
        digitos[d++] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    } while (resto);
    while (d) buffer[n++] = digitos[--d];
    // Each further decimal is written only when something remains after the one before: 12050 has
    // the fraction 50, which gives '0', then '5', and stops, for "12.05 ".
    int fracao = static_cast<int>(milesimos % 1000);
    if (fracao) {
        buffer[n++] = '.';
        buffer[n++] = static_cast<char>('0' + fracao / 100);
        if (fracao % 100) {
            buffer[n++] = static_cast<char>('0' + fracao / 10 % 10);
            if (fracao % 10) buffer[n++] = static_cast<char>('0' + fracao % 10);
        }
    }
    buffer[n++] = ' ';
    saida.append(buffer, n);
}

// Rounds to the nearest thousandth of a point, halves away from zero.
qint64 Milesimos(double valor) {
    return std::llround(valor * 1000.0);
}

void EscreverNumero(Fluxo& saida, double valor) {
    EscreverMilesimos(saida, Milesimos(valor));
}

// Components go from 0 to 1. The operator chooses what is coloured: "rg" sets the fill, which also
// paints text, and "RG" the stroke.
void EscreverCor(Fluxo& saida, const QColor& cor, const char* operador) {
    EscreverNumero(saida, cor.redF());
    EscreverNumero(saida, cor.greenF());
    EscreverNumero(saida, cor.blueF());
    saida.append(operador);
    saida.push_back('\n');
}

// A literal string of the text in the standard fonts' encoding, written
// straight into the stream (at most two bytes a character).
void EscreverTextoPdf(Fluxo& saida, const QString& texto) {
    const qsizetype n = texto.size();
    const size_t inicio = saida.size();
    // Room for the worst case, every character escaped into two bytes plus the two parentheses, so
    // the loop can write through a raw pointer without checking. The string is cut to the bytes
    // used at the end.
    saida.resize(inicio + 2 * static_cast<size_t>(n) + 2);
    char* p = saida.data() + inicio;
    *p++ = '(';
    const QChar* c = texto.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        // A surrogate pair is one character and gives one byte, so its low half is skipped.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(c[i + 1].unicode()))
            ++i;
        const char byte = ByteWindows1252(u);
        switch (byte) {
            case '(':
            case ')':
            case '\\':
                *p++ = '\\';
                *p++ = byte;
                break;
            // A bare carriage return inside a literal string would be read as a line feed, so line
            // ends are written as escapes.
            case '\r':
                *p++ = '\\';
                *p++ = 'r';
                break;
            case '\n':
                *p++ = '\\';
                *p++ = 'n';
                break;
            default:
                *p++ = byte;
        }
    }
    *p++ = ')';
    saida.resize(static_cast<size_t>(p - saida.data()));
}

// Text outside the standard encoding (document titles) as UTF-16BE.
QByteArray TextoInformacao(const QString& texto) {
    // A hexadecimal string that opens with the byte order mark, by which readers recognise
    // UTF-16BE. Setting bit 16 forces five digits and mid(1) drops the first, which keeps the
    // leading zeros: 'A' is 0x41, becomes "10041" and then "0041".
    QByteArray hex = "<FEFF";
    for (const QChar c : texto)
        hex.append(QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper());
    hex.append('>');
    return hex;
}

// FlateDecode expects the bare zlib stream, so the length that qCompress adds has to go.
QByteArray Comprimir(const QByteArray& dados) {
    // The fastest level: report pages are repetitive text that compresses
    // well at any level. qCompress puts the length in four bytes before the
    // zlib stream.
    return qCompress(dados, 1).mid(4);
}

// Writes one document and is then spent: the output, the offsets and the resource tables only
// grow, so a second Executar on the same object would append to the first.
class Escritor {
  public:
    explicit Escritor(const Documento& documento) : doc_(documento) {}

    QByteArray Executar();

  private:
    // Gives out the next object number before the object is written, so that others can refer to
    // it. Each number reserved must later go through Abrir, or its -1 would end up in the offset
    // table.
    int Reservar() {
        deslocamentos_.append(-1);
        return static_cast<int>(deslocamentos_.size()) - 1;
    }
    // The offset must be taken before anything of the object is appended, since the table at the
    // end of the file points at the first digit of its number.
    void Abrir(int objeto) {
        deslocamentos_[objeto] = saida_.size();
        saida_.append(QByteArray::number(objeto)).append(" 0 obj\n");
    }
    void Fechar() { saida_.append("endobj\n"); }
    // Length counts the data alone; the line feed before "endstream" is not part of it.
    void EscreverFluxo(int objeto, const QByteArray& dicionario, const QByteArray& dados) {
        Abrir(objeto);
        saida_.append("<<")
            .append(dicionario)
            .append(" /Length ")
            .append(QByteArray::number(dados.size()));
        saida_.append(">>\nstream\n").append(dados).append("\nendstream\n");
        Fechar();
    }

    void EscreverImagens();
    Fluxo ConteudoPagina(const Pagina& pagina) const;
    std::vector<QByteArray> ConteudosComprimidos() const;

    const Documento& doc_;
    QByteArray saida_;
    QVector<qsizetype> deslocamentos_{0};  // object 0 is the free-list head
    // Per font of the document: its resource number and horizontal scale.
    QVector<int> recursoDaFonte_;
    QVector<int> escalaDaFonte_;
    // In the order of the document's images: the object at position i is the resource named /Im
    // followed by i + 1.
    QVector<int> objetoDaImagem_;
};

Fluxo Escritor::ConteudoPagina(const Pagina& pagina) const {
    const double altura = doc_.tamanho.height() * kPontosPorMm;
    const auto x = [](double mm) { return mm * kPontosPorMm; };
    // Pages measure down from the top, PDF up from the bottom. On an A4 sheet 20 mm from the top
    // is 841.89 - 56.69 = 785.20 points.
    const auto y = [altura](double mm) { return altura - mm * kPontosPorMm; };

    Fluxo c;
    c.reserve(pagina.itens.size() * 40 + 64);
    // Font, scale and colours are graphics state: they carry over from one
    // text object to the next. Inside a text object each line is placed
    // relative to the previous one (Td), in exact thousandths of a point.
    bool emTexto = false;
    qint64 linhaX = 0, linhaY = 0;
    // These mirror what a reader assumes at the start of a page, black and a scale of 100, so
    // matching items write nothing. The font -1 and the width -1 match no item, which forces the
    // first text to set a font and the first stroke a width.
    int fonte = -1, escala = 100;
    QColor preenchimento(Qt::black), contorno(Qt::black);
    double espessura = -1;
    // BT puts the line position back at the origin, so the position that Td offsets are counted
    // from must be reset with it.
    const auto entrarNoTexto = [&] {
        if (!emTexto) {
            c.append("BT\n");
            emTexto = true;
            linhaX = linhaY = 0;
        }
    };
    // Paths, images and q/Q are not allowed inside a text object, so everything but text calls
    // this first.
    const auto sairDoTexto = [&] {
        if (emTexto) {
            c.append("ET\n");
            emTexto = false;
        }
    };
    const auto corDePreenchimento = [&](const QColor& cor) {
        if (cor != preenchimento) {
            EscreverCor(c, cor, "rg");
            preenchimento = cor;
        }
    };
    const auto caneta = [&](const QColor& cor, double mm) {
        if (cor != contorno) {
            EscreverCor(c, cor, "RG");
            contorno = cor;
        }
        // A width of 0 would mean the thinnest line the device can draw, nearly invisible on a
        // printer, so no line goes below 0.1 point.
        const double largura = std::max(mm * kPontosPorMm, 0.1);
        if (largura != espessura) {
            EscreverNumero(c, largura);
            c.append("w\n");
            espessura = largura;
        }
    };

    for (const ItemPagina& item : pagina.itens) {
        switch (item.tipo) {
            case ItemPagina::Tipo::Texto: {
                const Fonte& f = doc_.fontes[item.fonte];
                // What Q will bring back after a clipped text.
                const QColor preenchimentoAntes = preenchimento;
                const int fonteAntes = fonte, escalaAntes = escala;
                if (item.recortar) {
                    sairDoTexto();
                    c.append("q ");
                    EscreverNumero(c, x(item.ret.left()));
                    // The clip reaches one box height above and below the box, so it cuts the text
                    // at the sides while ascents and descents have room. A box from 50 to 55 mm
                    // clips from 45 to 60.
                    EscreverNumero(c, y(item.ret.bottom() + item.ret.height()));
                    EscreverNumero(c, x(item.ret.width()));
                    EscreverNumero(c, x(item.ret.height() * 3));
                    // W makes the rectangle the clip and n ends the path without painting it.
                    c.append("re W n\n");
                }
                entrarNoTexto();
                if (item.fonte != fonte) {
                    // Fonts of the document that print alike share a resource.
                    if (fonte < 0 || recursoDaFonte_[item.fonte] != recursoDaFonte_[fonte] ||
                        f.tamanho != doc_.fontes[fonte].tamanho) {
                        c.append("/F")
                            .append(std::to_string(recursoDaFonte_[item.fonte]))
                            .push_back(' ');
                        EscreverNumero(c, f.tamanho);
                        c.append("Tf\n");
                    }
                    // The scale is checked only when the font index changes, since it depends on
                    // the font alone. It is compared apart from the resource because two fonts may
                    // share one and still differ in scale.
                    fonte = item.fonte;
                    if (escalaDaFonte_[item.fonte] != escala) {
                        escala = escalaDaFonte_[item.fonte];
                        c.append(std::to_string(escala)).append(" Tz\n");
                    }
                }
                corDePreenchimento(item.cor);
                // Both positions are rounded before they are subtracted, so the rounding errors of
                // a long page do not add up. After a line at x 100000, one at 150500 writes 50.5.
                const qint64 px = Milesimos(x(item.origem.x())), py = Milesimos(y(item.origem.y()));
                EscreverMilesimos(c, px - linhaX);
                EscreverMilesimos(c, py - linhaY);
                linhaX = px;
                linhaY = py;
                c.append("Td ");
                EscreverTextoPdf(c, item.texto);
                c.append(" Tj\n");
                if (item.recortar) {
                    sairDoTexto();
                    c.append("Q\n");
                    // Q discards the font, scale and fill set since q, so the mirrors go back too;
                    // otherwise the next text would skip an operator it needs. The stroke colour
                    // and width need no copy, as nothing between q and Q changes them.
                    preenchimento = preenchimentoAntes;
                    fonte = fonteAntes;
                    escala = escalaAntes;
                }
                if (f.sublinhado) {
                    sairDoTexto();
                    // Font sizes are in points and the pen takes millimetres, hence the division.
                    // At 10 points the underline is 0.5 point thick and 1 point below the
                    // baseline.
                    caneta(item.cor, f.tamanho * 0.05 / kPontosPorMm);
                    const double base = item.origem.y() + f.tamanho * 0.1 / kPontosPorMm;
                    EscreverNumero(c, x(item.origem.x()));
                    EscreverNumero(c, y(base));
                    c.append("m ");
                    EscreverNumero(c, x(item.origem.x() + item.largura));
                    EscreverNumero(c, y(base));
                    c.append("l S\n");
                }
                break;
            }
            case ItemPagina::Tipo::Linha:
                sairDoTexto();
                caneta(item.cor, item.espessura);
                EscreverNumero(c, x(item.ret.left()));
                EscreverNumero(c, y(item.ret.top()));
                c.append("m ");
                EscreverNumero(c, x(item.ret.right()));
                EscreverNumero(c, y(item.ret.bottom()));
                c.append("l S\n");
                break;
            case ItemPagina::Tipo::Retangulo: {
                sairDoTexto();
                const bool preencher = item.preenchimento.isValid();
                const bool contornar = item.espessura > 0;
                // With neither fill nor border there is nothing to paint, so no path is started.
                if (!preencher && !contornar) break;
                if (preencher) corDePreenchimento(item.preenchimento);
                if (contornar) caneta(item.cor, item.espessura);
                EscreverNumero(c, x(item.ret.left()));
                // The rectangle starts at its lower left corner, which is the bottom of the box
                // once the vertical axis is turned.
                EscreverNumero(c, y(item.ret.bottom()));
                EscreverNumero(c, x(item.ret.width()));
                EscreverNumero(c, x(item.ret.height()));
                c.append(preencher && contornar ? "re B\n" : preencher ? "re f\n" : "re S\n");
                break;
            }
            case ItemPagina::Tipo::Imagem:
                sairDoTexto();
                c.append("q ");
                // An image fills a square of side 1, which this matrix stretches to the box and
                // moves to its lower left corner. Only the matrix changes inside q/Q, so no mirror
                // has to be restored.
                EscreverNumero(c, x(item.ret.width()));
                c.append("0 0 ");
                EscreverNumero(c, x(item.ret.height()));
                EscreverNumero(c, x(item.ret.left()));
                EscreverNumero(c, y(item.ret.bottom()));
                c.append("cm /Im").append(std::to_string(item.imagem + 1)).append(" Do Q\n");
                break;
        }
    }
    sairDoTexto();
    return c;
}

std::vector<QByteArray> Escritor::ConteudosComprimidos() const {
    const int paginas = static_cast<int>(doc_.paginas.size());
    std::vector<QByteArray> comprimidos(paginas);
    // Each worker takes every passo-th page from its own start and writes only those slots of a
    // vector already at full size, so no lock is needed and page order is kept.
    const auto trabalhar = [&](int primeira, int passo) {
        for (int p = primeira; p < paginas; p += passo) {
            const Fluxo conteudo = ConteudoPagina(doc_.paginas[p]);
            // The byte array borrows the string's memory without copying; conteudo outlives the
            // compression, which is done when the call returns.
            comprimidos[p] = Comprimir(
                QByteArray::fromRawData(conteudo.data(), static_cast<qsizetype>(conteudo.size())));
        }
    };
    // hardware_concurrency() may answer 0 when the count is unknown, and the clamp turns that into
    // 1.
    const int linhas = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // One thread more for each eight pages: up to 7 pages stay on the calling thread, while 20
    // pages use at most 3, the first taking pages 0, 3, 6 and so on.
    const int usadas = std::min(linhas, paginas / 8 + 1);
    std::vector<std::thread> ajudantes;
    for (int k = 1; k < usadas; ++k) ajudantes.emplace_back(trabalhar, k, usadas);
    trabalhar(0, usadas);
    // The helpers use this function's locals by reference, so all must finish before it returns.
    for (std::thread& ajudante : ajudantes) ajudante.join();
    return comprimidos;
}

void Escritor::EscreverImagens() {
    for (const QImage& original : doc_.imagens) {
        // Scan lines are padded to four bytes, which PDF does not expect, so only the pixels of
        // each line are copied: 15 bytes of a 16-byte line when the image is 5 wide.
        const QImage rgb = original.convertToFormat(QImage::Format_RGB888);
        QByteArray pixels;
        pixels.reserve(rgb.width() * rgb.height() * 3);
        for (int linha = 0; linha < rgb.height(); ++linha)
            pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(linha)), rgb.width() * 3);
        // 0 means no mask, as object 0 is never an image. PDF keeps opacity apart from colour, in
        // a gray image of its own that the picture refers to as its SMask.
        int mascara = 0;
        if (original.hasAlphaChannel()) {
            const QImage alfa = original.convertToFormat(QImage::Format_Alpha8);
            QByteArray opacidade;
            opacidade.reserve(alfa.width() * alfa.height());
            for (int linha = 0; linha < alfa.height(); ++linha)
                opacidade.append(reinterpret_cast<const char*>(alfa.constScanLine(linha)),
                                 alfa.width());
            mascara = Reservar();
            EscreverFluxo(mascara,
                          "/Type /XObject /Subtype /Image /Width " +
                              QByteArray::number(alfa.width()) + " /Height " +
                              QByteArray::number(alfa.height()) +
                              " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                          Comprimir(opacidade));
        }
        const int objeto = Reservar();
        QByteArray dicionario = "/Type /XObject /Subtype /Image /Width " +
                                QByteArray::number(rgb.width()) + " /Height " +
                                QByteArray::number(rgb.height()) +
                                " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode";
        if (mascara) dicionario += " /SMask " + QByteArray::number(mascara) + " 0 R";
        EscreverFluxo(objeto, dicionario, Comprimir(pixels));
        objetoDaImagem_.append(objeto);
    }
}

QByteArray Escritor::Executar() {
    saida_.reserve(1 << 20);
    // The second line is a comment with bytes above 127, the usual sign that the file must be
    // handled as binary.
    saida_.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // Reserved before all others because pages refer to their parent and resources before those
    // objects are complete; they are written further down.
    const int catalogo = Reservar();
    const int paginas = Reservar();
    const int informacao = Reservar();
    const int recursos = Reservar();

    // Fonts: one object per standard font used.
    QHash<QByteArray, int> recursoPorNome;
    QByteArray dicionarioFontes;
    for (const Fonte& fonte : doc_.fontes) {
        const QByteArray nome = NomeFontePdf(fonte);
        auto it = recursoPorNome.constFind(nome);
        if (it == recursoPorNome.cend()) {
            // Resource numbers start at 1 and count distinct font names, not the document's fonts.
            const int numero = static_cast<int>(recursoPorNome.size()) + 1;
            const int objeto = Reservar();
            Abrir(objeto);
            saida_.append("<</Type /Font /Subtype /Type1 /BaseFont /" + nome +
                          " /Encoding /WinAnsiEncoding>>\n");
            Fechar();
            dicionarioFontes +=
                " /F" + QByteArray::number(numero) + ' ' + QByteArray::number(objeto) + " 0 R";
            it = recursoPorNome.insert(nome, numero);
        }
        // One entry per font of the document, even when the name is already known, so that an
        // item's font index works directly on both tables.
        recursoDaFonte_.append(*it);
        escalaDaFonte_.append(EscalaHorizontalPdf(fonte));
    }
    // Must precede the resource dictionary, which lists the image objects.
    EscreverImagens();

    Abrir(recursos);
    saida_.append("<</ProcSet [/PDF /Text /ImageC]");
    if (!dicionarioFontes.isEmpty()) saida_.append(" /Font <<" + dicionarioFontes + ">>");
    if (!objetoDaImagem_.isEmpty()) {
        saida_.append(" /XObject <<");
        for (int i = 0; i < objetoDaImagem_.size(); ++i)
            saida_.append(" /Im" + QByteArray::number(i + 1) + ' ' +
                          QByteArray::number(objetoDaImagem_[i]) + " 0 R");
        saida_.append(">>");
    }
    saida_.append(">>\n");
    Fechar();

    // Contents once per page; the copies refer to them again. Pages are
    // independent: long reports build and compress them on several threads.
    const std::vector<QByteArray> comprimidos = ConteudosComprimidos();
    QVector<int> conteudos;
    for (const QByteArray& comprimido : comprimidos) {
        const int objeto = Reservar();
        EscreverFluxo(objeto, "/Filter /FlateDecode", comprimido);
        conteudos.append(objeto);
    }
    Fluxo caixaPagina = "[0 0 ";
    EscreverNumero(caixaPagina, doc_.tamanho.width() * kPontosPorMm);
    EscreverNumero(caixaPagina, doc_.tamanho.height() * kPontosPorMm);
    caixaPagina.push_back(']');
    const QByteArray caixa = QByteArray::fromStdString(caixaPagina);
    QByteArray filhos;
    // At least one copy is made, even for a count of 0. Copies come whole, one after the other: 3
    // pages in 2 copies give 3 content streams and 6 page objects, in the order 1, 2, 3, 1, 2, 3.
    const int copias = std::max(1, doc_.copias);
    for (int copia = 0; copia < copias; ++copia)
        for (const int conteudo : conteudos) {
            const int objeto = Reservar();
            Abrir(objeto);
            saida_.append("<</Type /Page /Parent " + QByteArray::number(paginas) +
                          " 0 R /MediaBox " + caixa + " /Resources " +
                          QByteArray::number(recursos) + " 0 R /Contents " +
                          QByteArray::number(conteudo) + " 0 R>>\n");
            Fechar();
            filhos += QByteArray::number(objeto) + " 0 R ";
        }

    // Written only now, when the number of every page object is known.
    Abrir(paginas);
    saida_.append("<</Type /Pages /Kids [" + filhos + "] /Count " +
                  QByteArray::number(conteudos.size() * copias) + ">>\n");
    Fechar();
    Abrir(catalogo);
    saida_.append("<</Type /Catalog /Pages " + QByteArray::number(paginas) + " 0 R>>\n");
    Fechar();
    Abrir(informacao);
    saida_.append(
        "<</Producer " + TextoInformacao(QStringLiteral("LumoraPG")) + " /CreationDate (D:" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ")");
    if (!doc_.titulo.isEmpty()) saida_.append(" /Title " + TextoInformacao(doc_.titulo));
    saida_.append(">>\n");
    Fechar();

    // Where the offset table begins; the end of the file repeats this number so that a reader can
    // find the table.
    const qsizetype inicioXref = saida_.size();
    saida_.append("xref\n0 " + QByteArray::number(deslocamentos_.size()) +
                  "\n0000000000 65535 f \n");
    // Entries must be exactly 20 bytes, blank and line feed included, because readers jump to them
    // by number: offset 15 gives "0000000015 00000 n ".
    for (int i = 1; i < deslocamentos_.size(); ++i)
        saida_.append(QByteArray::number(deslocamentos_[i]).rightJustified(10, '0') +
                      " 00000 n \n");
    // Size counts object 0 as well, so it is one more than the highest object number.
    saida_.append("trailer\n<</Size " + QByteArray::number(deslocamentos_.size()) + " /Root " +
                  QByteArray::number(catalogo) + " 0 R /Info " + QByteArray::number(informacao) +
                  " 0 R>>\nstartxref\n" + QByteArray::number(inicioXref) + "\n%%EOF\n");
    return saida_;
}

}  // namespace

QByteArray EscreverPdf(const Documento& documento) {
    return Escritor(documento).Executar();
}

}  // namespace relatorio
