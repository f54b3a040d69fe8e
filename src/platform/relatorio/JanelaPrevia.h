#pragma once

#include <QDialog>

#include "platform/relatorio/Documento.h"

class QSpinBox;

namespace relatorio {

class FolhasPrevia;

// The print preview of laid-out pages: the sheets one under the other, each
// painted only while it is in view, so a report of thousands of pages opens
// as fast as one of a page. The tool bar moves between pages, fits the sheet
// to the width or the whole page, zooms, prints the pages (the printer
// dialog) and saves them as PDF ("acaoSalvarPdf"). The document must outlive
// the window.
class JanelaPrevia : public QDialog {
    Q_OBJECT

  public:
    explicit JanelaPrevia(const Documento& documento, QWidget* pai = nullptr);

    int Paginas() const;
    // The page at the top of the view, 1-based (0 when there is none).
    int PaginaAtual() const;
    // Brings the top of the page (1-based, kept within the document) into view.
    void IrParaPagina(int pagina);

    // Zoom: 1 is the sheet's real size on the screen.
    double Zoom() const;
    void DefinirZoom(double zoom);
    void AjustarLargura();
    void AjustarPagina();
    // Where the sheet (1-based) lies on the sheets' view, in its coordinates.
    QRect RetanguloDaPagina(int pagina) const;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    enum class Ajuste { Largura, Pagina, Livre };
    // The zoom, keeping the page in view, and how it follows the window.
    void Ampliar(double zoom, Ajuste ajuste);
    void Reajustar();
    void AtualizarPagina();

    const Documento& documento_;
    FolhasPrevia* folhas_;
    QSpinBox* numeroPagina_;
    Ajuste ajuste_ = Ajuste::Largura;
};

}  // namespace relatorio
