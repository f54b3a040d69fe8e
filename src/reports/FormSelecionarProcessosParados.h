#pragma once

#include <functional>

#include "framework/DialogoFiltroRelatorio.h"

class QCheckBox;
class QSpinBox;
class TFormRelatorioBasico;
class TwwDBLookupCombo;

// "Selecionar Data e Secretaria": the court (fixed for a registry office's
// user) and the days without movement of the idle-cases report.
class TFormSelecionarProcessosParados : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormSelecionarProcessosParados(QWidget* dono = nullptr);

    std::function<void(TFormRelatorioBasico&)> Mostrar;

    TwwDBLookupCombo* intVaraId;
    QCheckBox* chkVara;
    QSpinBox* edtDiasParados;

    void FormShow() override;
    void btnImprimirClick() override;
};
