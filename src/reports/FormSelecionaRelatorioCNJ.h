#pragma once

#include <functional>

#include "framework/DialogoFiltroRelatorio.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TFormRelatorioBasico;
class TwwDBLookupCombo;

// "Relatório CNJ - Processos Concluso ao Juiz": the competence or nature,
// the CNJ class or action type, the days since the conclusion, the type of
// conclusion and the judge of the cases still with the judge.
class TFormSelecionaRelatorioCNJ : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormSelecionaRelatorioCNJ(QWidget* dono = nullptr);

    // How the report reaches the clerk; the preview when empty.
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    TwwDBLookupCombo* dbLkpCompetenciaNatureza;
    QCheckBox* chkTodosCompetencia;
    TwwDBLookupCombo* dbLkpCNJTipo;
    QCheckBox* chkTodosClasse;
    QLineEdit* edDiasConcluso;
    QRadioButton* rbMaisDe;
    QRadioButton* rbMenosDe;
    QRadioButton* rbTodosTipos;
    QRadioButton* rbTipoConclusao;
    TwwDBLookupCombo* cbTipos;
    QGroupBox* grpJuiz;
    QCheckBox* chkTodosJuizes;
    TwwDBLookupCombo* intJuizId;

    void FormShow() override;
    void btnImprimirClick() override;

  private:
    void TodosCompetenciaMudou(bool todos);
    void CompetenciaMudou();
    void TodosClasseMudou(bool todos);
};
