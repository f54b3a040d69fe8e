#pragma once

#include <functional>
#include <optional>

#include "framework/FormSelecionarData.h"
#include "reports/FormRelatorioMovimentoVaraAgrupado.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TwwDBLookupCombo;

// "Selecionar Data e Vara" of the movements report: period, court,
// movement type (with the types below it), competence or nature, class or
// action type, subject, the sector or addressee of a protocol type and the
// order. It stays open after each preview, so several reports can be made.
class TFormSelecionarDataVaraMovimento : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataVaraMovimento(QWidget* dono = nullptr);

    // The registry office whose court is imposed; 0 leaves the court free.
    int CartorioId = 0;

    // The movement-type tree: given the type list's statement, answers the
    // chosen type (none when the clerk gave up). Set by the launcher.
    std::function<std::optional<int>(QWidget*, const QString&)> EscolherNaArvore;
    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    QLabel* lblVara;
    TwwDBLookupCombo* intVaraId;
    QCheckBox* ChkVara;
    QLabel* lblTipoMovimento;
    QLineEdit* inttipomovimentocnj;
    TwwDBLookupCombo* intTipoMovimentoCNJId;
    QCheckBox* chkTodosTipoMovimento;
    QToolButton* btnArvore;
    QLabel* lblCompetencia;
    TwwDBLookupCombo* dbLkpCompetenciaNatureza;
    QCheckBox* chkTodosCompetencia;
    QLabel* lblCNJTipo;
    TwwDBLookupCombo* dbLkpCNJTipo;
    QCheckBox* chkTodosCNJTipo;
    QLabel* lblAssunto;
    TwwDBLookupCombo* intAssuntoCNJId;
    QCheckBox* chkTodosAssuntoCNJ;
    QGroupBox* grpOrigemDestino;
    QLabel* lblSetor;
    TwwDBLookupCombo* intSetorId;
    TwwDBLookupCombo* intDestinatarioId;
    QCheckBox* chkBaixados;
    QCheckBox* chkCorreicao;
    QGroupBox* rgTipoOrdenacao;
    QRadioButton* rbOrdemData;
    QRadioButton* rbOrdemNumero;

    // The choices as the report takes them (after btnImprimirClick's checks).
    FiltroMovimentosVara Filtro() const;

    void FormShow() override;
    void btnImprimirClick() override;
    void ChkVaraClick();
    void intVaraIdChange();
    void chkTodosCompetenciaClick();
    void dbLkpCompetenciaNaturezaChange();
    // Entering the competence list: with a court to be chosen and none
    // chosen, the court comes first; otherwise the list drops down.
    void dbLkpCompetenciaNaturezaEnter();
    void chkTodosCNJTipoClick();
    void chkTodosAssuntoCNJClick();
    void chkTodosTipoMovimentoClick();
    // The type rule: the code follows the chosen type and the sector or
    // addressee list follows its protocol kind.
    void AplicarTipoMovimento();
    void inttipomovimentocnjExit();
    void btnArvoreClick();

  private:
    void CarregarCompetencias();
    void CarregarClasses();
    int ProtocoloDoTipo() const;
};
