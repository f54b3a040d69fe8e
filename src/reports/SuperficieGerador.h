#pragma once

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

class TGBand;
class TGViewer;
class TGViewerObj;
class TSuperficieGerador;

// The generator's design surface: one strip per band stacked from the top
// (group header, principal band, group footer), each as wide as the
// printable page with the right-margin line drawn on it, holding a label
// per placed field and caption where the model puts them. The surface only
// draws the model and reports what the user does to it (a press selects, a
// drop from the palette or of a label moves something); the window applies
// the change to the model and draws it again.

// A placed field's or caption's label on a strip.
class TRotuloGerador : public QLabel {
  public:
    TRotuloGerador(TSuperficieGerador& superficie, TGViewerObj& objeto, QWidget* pai);
    TGViewerObj& objeto;

  protected:
    void mousePressEvent(QMouseEvent* evento) override;

  private:
    TSuperficieGerador& superficie_;
};

// A band's strip. It takes drags from the palette and of its own labels;
// while one is over it a red dotted outline follows the mouse and the strip
// grows to hold it.
class TFaixaGerador : public QFrame {
  public:
    TFaixaGerador(TSuperficieGerador& superficie, TGBand& banda, QWidget* pai);
    TGBand& banda;
    // The outline of the drag over the strip (empty when none).
    QRect Contorno() const { return contorno_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dragLeaveEvent(QDragLeaveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

  private:
    // The dragged field or caption of this band, or null for a palette drag.
    TGViewerObj* Arrastado(const QDropEvent* evento) const;
    bool Aceita(const QDropEvent* evento) const;
    void Crescer(const QRect& contorno);

    TSuperficieGerador& superficie_;
    QRect contorno_;
};

class TSuperficieGerador : public QWidget {
  public:
    explicit TSuperficieGerador(QWidget* pai = nullptr);

    // Draws the report's bands (nothing when null), `selecionado` highlighted.
    void Mostrar(TGViewer* relatorio, const TGViewerObj* selecionado);
    TGViewer* Relatorio() const { return relatorio_; }
    const TGViewerObj* Selecionado() const { return selecionado_; }

    // The strip of a band and the label of a field or caption as drawn now
    // (null when not on the surface).
    TFaixaGerador* Faixa(const TGBand& banda) const;
    TRotuloGerador* Rotulo(const TGViewerObj& objeto) const;
    const std::vector<TFaixaGerador*>& Faixas() const { return faixas_; }

    // Where palette drags come from (the palette tree).
    QWidget* paleta = nullptr;
    // A press on a strip or a label.
    std::function<void(TGViewerObj*)> AoSelecionar;
    // The palette's current node dropped on a band, at a point of its strip.
    std::function<void(TGBand&, const QPoint&)> AoSoltarDaPaleta;
    // A label dragged to a point of its own band's strip.
    std::function<void(TGViewerObj&, const QPoint&)> AoMover;

    // Strips placed one below the other from their heights.
    void Empilhar();

    // Drags a field or caption of the surface. The surface is the drag's
    // source, not the label: the drop draws the surface again, and the
    // label goes while its drag is still on the stack.
    void Arrastar(TRotuloGerador& rotulo, const QPoint& pegada);
    // What is being dragged, and at what size (null when nothing).
    TGViewerObj* Arrastado() const { return arrastado_; }
    QSize TamanhoArrastado() const { return tamanhoArrastado_; }

  private:
    void Colorir();

    TGViewer* relatorio_ = nullptr;
    const TGViewerObj* selecionado_ = nullptr;
    TGViewerObj* arrastado_ = nullptr;
    QSize tamanhoArrastado_;
    std::vector<TFaixaGerador*> faixas_;
    QHash<const TGViewerObj*, TRotuloGerador*> rotulos_;
};
