#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/FormSelecionarData.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TwwDBLookupCombo;

// The choices of the court-and-judge dialog. A filter left out ("Todas as
// Varas", "Todos os Juízes", "Todos os Status", or a section the launcher
// did not show) is none; no period when the movement-period box is shown
// and unchecked.
struct FiltroPeriodoVaraJuiz {
    std::optional<QDate> inicio;
    std::optional<QDate> fim;
    std::optional<int> vara;
    QString nomeVara;  // "TODAS AS VARAS" without a court
    std::optional<int> juiz;
    QString nomeJuiz;
    std::optional<int> status;
    QString tipoCompetencia;  // "TODOS", "CÍVIL" or "CRIMINAL"
    bool conclusos = false;   // "Conclusos ao Juiz" rather than "Devolvidos para a Secretaria"
    // 0 "Recebidos", 1 "Não Recebidos", 2 "Todos".
    int recebimento = 1;
};

// The period dialog with a court, a judge and, shown by the launchers that
// need them, a process status, a semester of a year and the options of the
// report of cases sent to the judge.
class TFormSelecionarDataVaraJuiz : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataVaraJuiz(QWidget* dono = nullptr);

    // The judge is required when the judge section is shown.
    bool ExigirJuiz = true;

    FiltroPeriodoVaraJuiz Filtro() const;

    // What a launcher does to choose a semester instead of free dates: the
    // year list shown, the dates hidden, the first semester of this year.
    void UsarAnoSemestre();
    // Opens the status list (for the launchers that show its section).
    void AbrirStatus();

    QGroupBox* grbVara;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* chkVara;
    QGroupBox* grbJuiz;
    TwwDBLookupCombo* intJuizId;
    QCheckBox* chkJuiz;
    QLabel* lblTipoCompetencia;
    QComboBox* cbTipoCompetencia;
    QGroupBox* grbStatusProcesso;
    TwwDBLookupCombo* intProcessoStatusId;
    QCheckBox* chkStatus;
    QLabel* lblAno;
    QComboBox* cbbxAno;
    QRadioButton* rbPrimSemestre;
    QRadioButton* rbSegSemestre;
    QGroupBox* grbOpcoes;
    QRadioButton* rbDevolvidos;
    QRadioButton* rbConclusos;
    QRadioButton* rbRecebidos;
    QRadioButton* rbNaoRecebidos;
    QRadioButton* rbTodos;
    QCheckBox* bolFiltraPeriodo;

    void FormCreate() override;
    void FormShow() override;
    void btnImprimirClick() override;
    void btnCancelarClick() override;
    void chkVaraClick();
    void chkJuizClick();
    void chkStatusClick();
    void rbPrimSemestreClick();
    void rbSegSemestreClick();
    void cbbxAnoChange();
    void bolFiltraPeriodoClick();

  private:
    void PreencherAnos();
    // The year list in place of the dates, the period of the checked semester.
    void MostrarAno();
    bool PeriodoExigido() const;
    void AbrirJuizes(std::optional<int> vara);
};
