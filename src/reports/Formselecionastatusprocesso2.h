#pragma once

#include <functional>

#include "framework/FormSelecionarData.h"
#include "reports/FiltroStatusProcesso.h"

class QCheckBox;
class QRadioButton;
class TFormRelatorioBasico;
class TwwDBLookupCombo;

// "Seleção de Status do Processo": the filters of the three case-status
// reports (Modo 2 current status, 3 status at a past date, 4 status
// changes). Its "&Imprimir" checks the choices, builds the mode's report and
// previews it; the dialog stays open for the next one.
class Tformselecionastatusprocesso2 : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit Tformselecionastatusprocesso2(QWidget* dono = nullptr);

    int Modo = 2;
    bool MostrarDataFinal = false;
    bool RestringirCartorio = false;
    bool FiltrarJuiz = false;

    // What a built report is shown by: the preview over the dialog unless
    // set otherwise.
    std::function<void(TFormRelatorioBasico&)> AoMostrar;

    FiltroStatusProcesso Filtro() const;

    QLabel* lblPeriodo;
    TwwDBLookupCombo* intCartorioId;
    QCheckBox* chkTodosCartorios;
    QLabel* lblCompetencia;
    TwwDBLookupCombo* dbLkpCompetenciaNatureza;
    QCheckBox* chkTodosCompetencia;
    QLabel* lblCNJTipo;
    TwwDBLookupCombo* dbLkpCNJTipo;
    QCheckBox* chkTodosCNJTipo;
    QLabel* lblProcessoStatus;
    TwwDBLookupCombo* dbLkpProcessoStatus;
    QCheckBox* chkProcessoStatus;
    TwwDBLookupCombo* dbLkpJuiz;
    QCheckBox* chkTodosJuiz;
    QRadioButton* RbOrdemProc;
    QRadioButton* RbOrdemClasse;
    QRadioButton* rbOrdemDataDistribuicao;
    QCheckBox* chkMostraParte;
    QCheckBox* chkMostrarJuiz;
    QCheckBox* ChkBaixadoCustaPendente;

    void FormShow() override;
    void btnImprimirClick() override;
    void FormClose(TCloseAction& Action) override;
    void chkTodosCartoriosClick();
    void intCartorioIdChange();
    void chkTodosCompetenciaClick();
    void dbLkpCompetenciaNaturezaChange();
    void chkTodosCNJTipoClick();
    void chkProcessoStatusClick();
    void dbLkpProcessoStatusChange();
    void chkTodosJuizClick();

  private:
    QWidget* MontarFiltros();
    // The court of the office shown; none for "Todas" or no office.
    std::optional<int> VaraDoCartorio() const;
    bool CartorioDefinido() const;
    void CarregarCompetencias();
    void CarregarJuizes();
    // Stops "&Imprimir" with the message and the focus.
    bool Recusar(const QString& mensagem, QWidget* foco);
};
