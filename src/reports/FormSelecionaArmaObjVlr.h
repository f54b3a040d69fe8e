#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class TFormRelatorioBasico;
class QPushButton;
class TwwDBLookupCombo;

// "Seleção de Status do Processo": the filter of the weapons, objects and
// values report, which it prints itself. From the main menu a user of a
// registry office (outside the pre-distribution) is held to that office.
class TFormSelecionaArmaObjVlr : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionaArmaObjVlr(QWidget* dono = nullptr);

    // Set by the main menu's item before the dialog is shown.
    bool AbertoPeloMenu = false;
    // How the built report reaches the clerk: previewed over the dialog
    // unless set otherwise.
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    TwwDBLookupCombo* dbLkpProcessoStatus;
    QCheckBox* chkTodosStatus;
    TwwDBLookupCombo* intCartorioId;
    QCheckBox* chkTodosCartorios;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    void FormShow();
    void btnImprimirClick();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    bool mostrado_ = false;
};
