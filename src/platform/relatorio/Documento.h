#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/relatorio/Fonte.h"

namespace relatorio {

// A report laid out into pages: what the preview, the printer and the PDF
// draw, and what tests read. Every position is in millimetres from the top
// left corner of the sheet.

struct ItemPagina {
    enum class Tipo : quint8 { Texto, Linha, Retangulo, Imagem };
    Tipo tipo = Tipo::Texto;
    // Texto: the box of its element on this line (it clips the text when
    // `recortar`); Retangulo and Imagem: the area; Linha: from topLeft() to
    // bottomRight().
    QRectF ret;
    // Texto: one line of text, drawn from `origem` (the left end of its
    // baseline), `largura` mm wide, in the font Documento::fontes[fonte].
    QString texto;
    QPointF origem;
    double largura = 0;
    int fonte = -1;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop;
    bool recortar = false;
    // Colour of a text, of a line, of a rectangle's border.
    QColor cor = Qt::black;
    // Fill of a rectangle (invalid: none).
    QColor preenchimento;
    // Width of a line or of a rectangle's border (0: no border).
    double espessura = 0;
    // Imagem: Documento::imagens[imagem].
    int imagem = -1;
    // Name of the report element that made it (a bar code's bars and text
    // carry the bar code's name).
    QString elemento;
};

}  // namespace relatorio

// Its members move with their memory: the pages' vectors grow by copying bytes.
Q_DECLARE_TYPEINFO(relatorio::ItemPagina, Q_RELOCATABLE_TYPE);

namespace relatorio {

struct Pagina {
    QVector<ItemPagina> itens;
};

class Documento {
  public:
    QString titulo;
    QPageSize::PageSizeId papel = QPageSize::A4;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QSizeF tamanho;  // of the sheet as it lies (landscape: wider than tall), mm
    // Copies of the whole document that printing and the PDF make.
    int copias = 1;

    QVector<Pagina> paginas;
    QVector<Fonte> fontes;
    QVector<QImage> imagens;

    int NumeroPaginas() const { return static_cast<int>(paginas.size()); }

    // Index of the font (or the image) in the tables, added when new.
    int IndiceFonte(const Fonte& fonte);
    int IndiceImagem(const QImage& imagem);

    // ---- reading the pages (tests, exports)
    struct Ocorrencia {
        int pagina;  // 0-based
        int indice;  // in the page's items
    };
    // Text items whose text equals `texto`, in page order.
    QVector<Ocorrencia> Procurar(const QString& texto) const;
    // Text items whose text contains `trecho`.
    QVector<Ocorrencia> ProcurarTrecho(const QString& trecho) const;
    const ItemPagina& Item(const Ocorrencia& ocorrencia) const {
        return paginas[ocorrencia.pagina].itens[ocorrencia.indice];
    }
    // The texts of a page in the order they were laid out.
    QStringList Textos(int pagina) const;
    // The items a named element made on a page.
    QVector<ItemPagina> ItensDoElemento(int pagina, const QString& nome) const;

    // Two texts of a page that print side by side on one line closer than
    // `espaco` mm, or over each other: a caption that runs into its value, a
    // value into the next caption. A text prints from its origin over its
    // measured width, cut at its box where the box clips it, and on the
    // height of its font's line; blank texts print nothing.
    struct Encontro {
        int pagina;
        int primeiro;  // indices in the page's items, the left one first
        int segundo;
    };
    QVector<Encontro> TextosQueSeEncontram(double espaco = 0.5) const;
};

}  // namespace relatorio
