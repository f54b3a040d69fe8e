#pragma once

#include <functional>

#include "framework/FiltrosRelatorio.h"
#include "framework/FormSelecionarData.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TwwDBLookupCombo;

// The period dialog with a court: the distribution, improbity, crimes
// against life and divorce reports. The Tag (set by the launcher) chooses
// the report; "&Imprimir" checks the choices and then hands the dialog to
// ImprimirRelatorio, which the launcher sets.
class TFormSelecionarDataVara : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataVara(QWidget* dono = nullptr);

    // Builds and shows the report of the Tag from the dialog's choices;
    // false, or an exception, when no report could be made. Unset: the
    // dialog only closes and the launcher reads Filtro().
    std::function<bool(TFormSelecionarDataVara&)> ImprimirRelatorio;

    // The choices: "Listar todas as Varas" gives no court and the caption
    // "TODAS AS VARAS".
    FiltroPeriodoVara Filtro() const;

    QLabel* lblVara;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* CkVara;
    QGroupBox* rdgAssistenciaJudiciaria;
    QRadioButton* rbAssistencia[3];
    QCheckBox* cbTransitoJulgado;

    // The chosen item of "Assistência Judiciária " (0 to 2).
    int AssistenciaItemIndex() const;
    void SetAssistenciaItemIndex(int item);

    void FormShow() override;
    void btnImprimirClick() override;
    void CkVaraClick();
};
