#pragma once

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class QShowEvent;

// A printed report's filter dialog: its filter controls, then "&Imprimir" and "&Cancelar" at
// the foot. Its lists are filled the first time it shows (FormShow), not when it is made, so a
// caller can set the dialog up in between; Imprimir runs btnImprimirClick, Cancelar rejects.
class TDialogoFiltroRelatorio : public QDialog {
    Q_OBJECT
  public:
    explicit TDialogoFiltroRelatorio(QWidget* dono, const QString& nome, const QString& titulo);

    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    // Fills the lists and applies what the session fixes; runs once, at the first show.
    virtual void FormShow() = 0;
    virtual void btnImprimirClick() = 0;

  protected:
    // The row of the two buttons, right-aligned, for the foot of the dialog's layout.
    QHBoxLayout* LinhaBotoes();
    void showEvent(QShowEvent* evento) override;

  private:
    bool mostrado_ = false;
};
