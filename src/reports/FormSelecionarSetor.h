#pragma once

#include <functional>

#include "framework/DialogoFiltroRelatorio.h"

class QCheckBox;
class QLabel;
class TFormRelatorioBasico;
class TwwDBLookupCombo;

// "Selecionar Setor": the active cases of the court of the user's registry
// office, in one sector or in all; TipoRelatorio 1 lists them, 2 counts them
// per sector.
class TFormSelecionarSetor : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormSelecionarSetor(QWidget* dono = nullptr);

    int TipoRelatorio = 1;
    // How the built report reaches the clerk: previewed unless set otherwise.
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    QLabel* pnlRelatorio;
    TwwDBLookupCombo* intSetorId;
    QCheckBox* chkTodosSetores;

    void FormShow() override;
    void btnImprimirClick() override;
};
