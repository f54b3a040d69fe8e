#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;
class QWidget;

// Where the user's own placement of each screen is kept between runs: the file named by
// $LUMORAPG_JANELAS, or Korva/LumoraPG-janelas.ini in the user's configuration folder.
QString ArquivoGeometriaJanelas();

// The size a screen needs to show every control: its layout's wish, with a client area
// that scrolls counted at its content's full size.
QSize TamanhoNecessario(const QWidget* janela);

// The rectangle a screen opens in on an available area: the wished rectangle (the user's
// last, or the screen's default centred) made no larger than the area, less what the window
// manager's frame takes, and moved inside it.
QRect GeometriaNaArea(QRect desejada, const QRect& area);

// The property under which a screen that shares its class with others (one class reading
// several declarations) names the key of its own size and place.
inline constexpr const char* kPropriedadeChaveGeometria = "chaveGeometria";

// Gives a top-level screen the size and place it opens at and keeps the ones the user gives
// it: on its first show, the user's last size and place (clamped to the screen it opens
// on), or else its default size (what its constructor set) grown to what its controls need,
// centred; each time it is hidden, its size, place and maximized state are kept, under the
// screen's class name (or its kPropriedadeChaveGeometria). Owned by the screen.
class TGeometriaJanela : public QObject {
    Q_OBJECT
  public:
    explicit TGeometriaJanela(QWidget* janela);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Posicionar();
    void Guardar();

    QWidget* janela_;
    bool posicionada_ = false;
    QString chave_;
};
