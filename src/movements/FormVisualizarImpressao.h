#pragma once

#include <memory>

#include "framework/FormModelo.h"
#include "platform/TextoRico.h"

class QLabel;
class QScrollArea;

// "Visualizar impressão": a rich-text document page by page, read-only, with
// zoom, page moves and printing. The court's heading (the judiciary and the
// district, as the printed reports head their pages) is drawn above the
// header of every page by the pager; the document itself never receives it.
//
//   auto f = TFormModelo::Criar<TFormVisualizarImpressao>(this);
//   f->Carregar(editor->Guardar());
//   f->Imprimir->setEnabled(false);   // certificate mode
//   f->exec();
class TFormVisualizarImpressao : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormVisualizarImpressao(QWidget* dono = nullptr);

    void Carregar(const QString& guardado);
    // Puts the court's heading on the pages being previewed.
    void InsereBrasao();

    int NumeroPaginas() const;
    int PaginaAtual() const { return pagina_; }
    int ZoomAtual() const { return zoom_; }
    const PaginadorRico* Paginador() const { return paginador_.get(); }

    QScrollArea* txtImprime;
    QLabel* Pagina;
    QLabel* NumPagina;
    QLabel* Zoom;
    QToolButton* ZoomMais;
    QToolButton* ZoomMenos;
    QToolButton* Anterior;
    QToolButton* Proxima;
    QToolButton* Imprimir;
    QToolButton* btnFechar;

    void FormShow() override;
    void ImprimirClick();

  private:
    void Montar();
    void Paginar();
    void Mostrar();
    void MudarZoom(int passo);

    DocumentoRico documento_;
    QString brasao_;
    std::unique_ptr<PaginadorRico> paginador_;
    int pagina_ = 0;
    int zoom_ = 100;
    bool carregado_ = false;
    bool brasaoLido_ = false;
};
