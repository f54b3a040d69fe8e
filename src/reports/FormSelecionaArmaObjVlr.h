#pragma once

#include <functional>

#include "framework/DialogoFiltroRelatorio.h"

class QCheckBox;
class TFormRelatorioBasico;
class TwwDBLookupCombo;

// "Seleção de Status do Processo": the filter of the weapons, objects and
// values report, which it prints itself. From the main menu a user of a
// registry office (outside the pre-distribution) is held to that office.
class TFormSelecionaArmaObjVlr : public TDialogoFiltroRelatorio {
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

    void FormShow() override;
    void btnImprimirClick() override;
};
