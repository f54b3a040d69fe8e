#pragma once

#include <functional>

#include "distribution/RelatoriosDistribuicaoRegras.h"
#include "framework/FormSelecionarData.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TFormRelatorioBasico;
class TwwDBLookupCombo;

// "Seleção" of "Relatório de Processos Distribuídos": the period (of the
// distribution or of the opening), the court, the competence or nature, the
// class or action type, legal aid and whether to list the parties. Each
// list follows the choice above it. "&Imprimir" previews the report, offers
// its ';' file and leaves the dialog open for the next one.
class TFormSelecionarProcessoTipoAcao : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarProcessoTipoAcao(QWidget* dono = nullptr);

    // The registry office that limits the courts and the cases; 0: none.
    int CartorioFiltro = 0;

    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;
    // Opens the written file; the desktop's program unless a caller sets another.
    std::function<void(const QString&)> AbrirArquivo;

    QGroupBox* grpPeriodo;
    QRadioButton* rbDistribuicao;
    QRadioButton* rbAbertura;
    QGroupBox* grpVara;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* CkVara;
    QGroupBox* grpCompetenciaNatureza;
    TwwDBLookupCombo* dbLkpCompetenciaNatureza;
    QCheckBox* chkTodosCompetencia;
    QGroupBox* grpCNJTipo;
    TwwDBLookupCombo* dbLkpCNJTipo;
    QCheckBox* chkTodosCNJTipo;
    QGroupBox* grpAssistencia;
    QRadioButton* rbAssistSim;
    QRadioButton* rbAssistNao;
    QRadioButton* rbAssistTodos;
    QCheckBox* chkMostraParte;

    void FormShow() override;
    void btnImprimirClick() override;
    void CkVaraClick();
    void intVaraIdChange();
    void chkTodosCompetenciaClick();
    void dbLkpCompetenciaNaturezaChange();
    void dbLkpCompetenciaNaturezaEnter();
    void chkTodosCNJTipoClick();

    // Whether the competence list is loaded (it is closed until a court, or
    // "Todas", gives it rows).
    bool CompetenciasAbertas() const { return competenciasAbertas_; }

    relatorios_distribuicao::DadosFiltroProcessoTipoAcao Dados() const;
    relatorios_distribuicao::FiltroProcessoTipoAcao Filtro() const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void CarregarCompetencias();
    void FecharCompetencias();
    void CarregarClasses(const QString& variante, int id = 0);
    void FecharClasses();
    void Exportar(TFormRelatorioBasico& relatorio);

    bool competenciasAbertas_ = false;
    bool ajustando_ = false;
};
