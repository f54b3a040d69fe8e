#pragma once

#include <functional>

#include "framework/FormSelecionarData.h"

class TFormRelatorioBasico;

// "Selecionar Datas Distribuição": the period of the report of distributions
// by dependency or prevention. "&Imprimir" (and Enter in the final date)
// previews the report and leaves the dialog open for another period.
class TFormSelecionarDataDistribuicao : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataDistribuicao(QWidget* dono = nullptr);

    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    void FormShow() override;
    void btnImprimirClick() override;
};
