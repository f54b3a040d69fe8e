#pragma once

#include <QChar>
#include <QDialog>
#include <functional>

#include "writs/FormRelatoriosProdutividadeCentral.h"

class QLabel;
class QPushButton;
class QShowEvent;
class TFormRelatorioBasico;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Seleciona Mandado": the period of the central's general ('G') or synthetic
// ('S') productivity, with the template and situation ('G') or the bailiff
// ('S'). Each "&Imprimir" previews one report; the dialog stays open.
class TFormSelecionaMandado : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionaMandado(QChar modo, QWidget* dono = nullptr);

    QChar Modo() const { return modo_; }
    // What the preview is (tests lay the report out instead).
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    TwwDBDateTimePicker* Dt_Inicial;
    TwwDBDateTimePicker* Dt_Final;
    TwwDBLookupCombo* wwDBLookupCombo1;  // template
    TwwDBLookupCombo* wwDBLookupCombo2;  // situation
    TwwDBLookupCombo* wwDBLookupCombo4;  // bailiff
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    void FormShow();
    void btnImprimirClick();
    FiltroProdutividadeCentral Filtro() const;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    QChar modo_;
    bool mostrado_ = false;
};
