#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;
class TFormRelatorioBasico;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;
class TwwRadioGroup;

// "Distribuição/Secretaria" (mode 1: the cases distributed in a period per
// registry office) and "Petição Intermediária/Secretaria" (mode 2: the
// intermediate petitions received in a period); a user of an office cannot
// choose another one. It stays open after each report.
class TfrmRelatorioDistribuicoesCartorio : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmRelatorioDistribuicoesCartorio(int modo, QWidget* dono = nullptr);

    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    TwwDBLookupCombo* intCartorioId;
    QCheckBox* chkCartorio;
    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    TwwDBLookupCombo* intProcessoStatusId;
    QCheckBox* chkTodosStatus;
    TwwRadioGroup* rdgPeticaoIntermediaria;
    QLabel* lblTipoPeticao;
    TwwDBLookupCombo* intTipoPeticaoId;
    QCheckBox* chkTodosTipos;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    int Modo() const { return modo_; }
    void FormShow();
    void btnImprimirClick();
    void rdgPeticaoIntermediariaClick();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void CarregarTipos();
    int modo_;
};
