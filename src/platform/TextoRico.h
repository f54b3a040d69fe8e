#pragma once

#include <QList>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// Rich-text documents (templates, case documents, certificates, hearing
// terms): the body as Qt HTML, with its page set-up and headers/footers kept
// beside it in a small envelope of ours, and a pager that lays the document
// out into pages for the preview, the printer and PDF.
//
//   DocumentoRico doc = DocumentoRico::Carregar(textoGuardado);
//   doc.pagina = ConfiguracaoPagina::Carta();
//   QString guardar = doc.Salvar();              // what goes into the column
//   PaginadorRico paginas(doc, htmlBrasao);      // heading on every page
//   paginas.NumeroPaginas(); paginas.Modelo();   // page model (tests)
//   paginas.Pintar(&impressora);                 // printer or QPdfWriter

// Page set-up in twips (1/1440 inch).
struct ConfiguracaoPagina {
    int largura = 11906;
    int altura = 16838;
    int margemEsquerda = 1882;
    int margemDireita = 1882;
    int margemSuperior = 1140;
    int margemInferior = 1140;
    int margemCabecalho = 720;  // from the top edge to the header
    int margemRodape = 720;     // from the bottom edge to the footer

    static ConfiguracaoPagina A4();     // 11906 x 16838, top margin 720
    static ConfiguracaoPagina Carta();  // "Ca": 12240 x 15840, the same margins
    bool operator==(const ConfiguracaoPagina&) const = default;
};

// The pages a header or footer is printed on ("C / R").
enum class FaixaPaginas {
    Todas,
    Impares,
    Pares,
    Primeira,
    Ultima,
    NemPrimeiraNemUltima,
    NaoNaUltima,
};
// The caption of a range, as the header/footer manager lists it.
QString NomeFaixa(FaixaPaginas faixa);
// Whether page `pagina` (1-based) of `total` lies in the range.
bool PaginaNaFaixa(FaixaPaginas faixa, int pagina, int total);

struct CabecalhoRodape {
    FaixaPaginas faixa = FaixaPaginas::Todas;
    bool rodape = false;
    QString html;
    bool operator==(const CabecalhoRodape&) const = default;
};

struct DocumentoRico {
    QString corpoHtml;
    ConfiguracaoPagina pagina = ConfiguracaoPagina::A4();
    QList<CabecalhoRodape> cabecalhos;

    // The stored text: the body's HTML, preceded by the envelope when the
    // set-up or the headers differ from a plain A4 page.
    QString Salvar() const;
    // A stored text: with the envelope, without it (A4, no headers), or not
    // HTML at all (kept as plain text).
    static DocumentoRico Carregar(const QString& guardado);

    // The header (rodape false) or footer of a page: of the ranges that
    // hold the page, the most specific one (first/last page, then odd/even,
    // then "not on first and last", "not on last", all pages). Empty: none.
    QString CabecalhoDaPagina(int pagina, int total, bool rodape) const;
};

// One laid-out page, as the tests read it.
struct PaginaRica {
    int numero = 0;
    QString topo;       // the heading above the header (plain text)
    QString cabecalho;  // plain text
    QString rodape;     // plain text
    QString corpo;      // plain text of the body blocks that start on this page
};

// Lays a document out into pages of its set-up. `htmlTopo` is drawn above
// the header on every page (the court's heading); it is never stored.
class PaginadorRico {
  public:
    explicit PaginadorRico(const DocumentoRico& documento, QString htmlTopo = {});
    ~PaginadorRico();

    int NumeroPaginas() const;  // at least 1
    QList<PaginaRica> Modelo() const;
    // For each page, the number of the first text block that starts on it
    // (-1 when a block runs over the whole page): where "next page" goes.
    QList<int> PrimeiroBlocoDasPaginas() const;
    // Paints every page on a printer or PDF writer whose page size the
    // caller set from the document's set-up (AjustarDispositivo).
    void Pintar(QPagedPaintDevice* destino) const;
    // Paints one page (0-based) scaled to `largura` pixels, for the preview.
    void PintarPagina(QPainter& pintor, int pagina, double escala) const;
    static void AjustarDispositivo(QPagedPaintDevice* destino, const ConfiguracaoPagina& pagina);

  private:
    DocumentoRico documento_;
    QString htmlTopo_;
    std::unique_ptr<QTextDocument> corpo_;
    double alturaReservadaTopo_ = 0;  // points the heading takes from the body
};
