#pragma once

#include <functional>
#include <optional>

#include "framework/DialogoFiltroRelatorio.h"
#include "reports/FormRelatorioPrisaoDecretada.h"

class QCheckBox;
class QRadioButton;
class TwwDBLookupCombo;

// "Relatório de Réus Presos": the grouping, court, status and remitted-cases
// filter of the prisoners report, which it prints itself.
class TFormFiltroRelatorioPrisaoDecretada : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormFiltroRelatorioPrisaoDecretada(QWidget* dono = nullptr);

    // Only prisoners held more than this many whole days (set by the
    // start-up notice of long arrests); none lists every prisoner.
    std::optional<int> MaisDeDiasPreso;
    // How the built report reaches the clerk: previewed over the dialog
    // unless set otherwise.
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    QRadioButton* rbParte;
    QRadioButton* rbVaraParte;
    QCheckBox* chkTodasVaras;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* chkTodosStatus;
    TwwDBLookupCombo* IntProcessoStatusId;
    QCheckBox* chkIncluirRemetidos;

    void FormShow() override;
    void btnImprimirClick() override;
    // The choices; none when they are incomplete (the clerk was told).
    std::optional<FiltroReusPresos> Filtro();
};
