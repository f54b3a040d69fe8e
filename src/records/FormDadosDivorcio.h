#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Dados do Divórcio": the statistical data of a divorce judgment (marriage
// date, property regime, minor and adult children, custody). For a new
// judgment it only collects and confirms the values, which the opener reads
// from the controls when DadosDivorcioConfirmados is set; with DivorcioIBGEId
// set before showing it shows the stored row and updates it itself.
class TFormDadosDivorcio : public QDialog {
    Q_OBJECT
  public:
    explicit TFormDadosDivorcio(QWidget* dono = nullptr);

    // The id of an existing row; empty for new data.
    QString DivorcioIBGEId;
    // Set by "Ok" (new data confirmed, or existing data handled); cleared by
    // "Cancelar". Closing the window any other way leaves it false.
    bool DadosDivorcioConfirmados = false;

    TwwDBDateTimePicker* dtaCasamento;
    TwwDBLookupCombo* intTipoRegimeBensId;
    QSpinBox* intQtdeFilhosMenor;
    QSpinBox* intQtdeFilhosMaior;
    TwwDBLookupCombo* intTipoGuardaId;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    void FormShow();
    void OkClick();
    void CancelarClick();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void CarregarListas();
    bool Gravar();
    bool mostrado_ = false;
};
