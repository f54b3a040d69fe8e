#pragma once

#include <functional>

#include "framework/FormSelecionarData.h"

class TFormRelatorioBasico;

// "Selecionar datas" of the warrant-exchange lists: the sent list for the
// period chosen, as often as the clerk asks, until "&Fechar"; the pending
// list needs no period and is launched without showing the dialog.
class TfrmSelecionaPeriodo : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TfrmSelecionaPeriodo(QWidget* dono = nullptr);

    // True for the sent list, false for the pending one.
    bool Enviados = false;
    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    TwwDBDateTimePicker* dtaInicio;
    TwwDBDateTimePicker* dtaFinal;
    QPushButton* btnConsultar;
    QPushButton* btnFechar;

    void FormCreate() override;
    // "&Consultar": the period checked, the report of the mode; the dialog
    // stays open for another period.
    void btnImprimirClick() override;
    // Builds, shows and frees the report of the mode; false when it failed
    // (the clerk was told).
    bool ImprimirRelatorio();
};
