#pragma once

#include <QDialog>
#include <functional>

#include "distribution/RelatoriosDistribuicaoRegras.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;
class TFormRelatorioBasico;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;
class TwwRadioGroup;

// "Relatórios" of the external distribution: the cases of the user's
// registry office distributed in a period under the action types of one
// action group, or of all of them, as a list per group and court
// (analytic) or as counts per action type (synthetic).
class TFormRelsDistExterna : public QDialog {
    Q_OBJECT
  public:
    explicit TFormRelsDistExterna(QWidget* dono = nullptr);

    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    TwwDBLookupCombo* intGrupoAcaoId;
    QCheckBox* chkTodos;
    TwwRadioGroup* rdgRelatorio;
    QPushButton* cmdVisualizar;
    QPushButton* cmdFechar;
    QLabel* LabAguarde;

    void FormShow();
    void chkTodosClick();
    void cmdVisualizarClick();

    relatorios_distribuicao::DadosFiltroGrupoAcao Dados() const;
    relatorios_distribuicao::FiltroGrupoAcao Filtro() const;

  protected:
    void showEvent(QShowEvent* evento) override;
};
