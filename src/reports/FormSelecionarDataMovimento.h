#pragma once

#include <functional>
#include <optional>

#include "framework/FormSelecionarData.h"
#include "reports/FormRelatorioProcessosParados.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TwwDBLookupCombo;

// "Selecionar Data e Vara" of the last-movement report: the kind of the last
// movement (old module, CNJ or any), its type, the destination of a send or
// the addressee of a carga, the days idle and the status. The report has no
// period, so the base's dates are hidden. It stays open after each preview.
class TFormSelecionarDataMovimento : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataMovimento(QWidget* dono = nullptr);

    // The movement-type tree: given the type list's statement, answers the
    // chosen type (none when the clerk gave up). Set by the launcher.
    std::function<std::optional<int>(QWidget*, const QString&)> EscolherNaArvore;
    // Shows the made report; the preview unless a caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    QGroupBox* rgTipoMovimento;
    QRadioButton* rbAntigo;
    QRadioButton* rbCNJ;
    QRadioButton* rbTodos;
    QWidget* pnlAntigo;
    QLabel* lblTipoMovimentoAntigo;
    TwwDBLookupCombo* intTipoMovimentacaoId;
    QCheckBox* chkTodosTipoMovimentoAntigo;
    QWidget* pnlCNJ;
    QLabel* lblTipoMovimentoCNJ;
    QLineEdit* inttipomovimentocnj;
    TwwDBLookupCombo* intTipoMovimentoCNJId;
    QToolButton* btnArvore;
    QCheckBox* chkTodosTipoMovimento;
    QLabel* lblDestino;
    TwwDBLookupCombo* intSetorId;
    QLabel* lblDestinatario;
    TwwDBLookupCombo* IntDestinatarioId;
    QLabel* lblDiasParado;
    QLineEdit* edDiasParado;
    QGroupBox* rgDias;
    QRadioButton* rbMaisDe;
    QRadioButton* rbMenosDe;
    QLabel* lblStatus;
    TwwDBLookupCombo* dblProcessoStatus;
    QLabel* pnlAguarde;

    void FormShow() override;
    void btnImprimirClick() override;
    void rgTipoMovimentoClick();
    void chkTodosTipoMovimentoClick();
    void chkTodosTipoMovimentoAntigoClick();
    // The national type chosen: the code follows it and the destination or
    // addressee list shows for the types that carry one.
    void intTipoMovimentoCNJIdClick();
    void inttipomovimentocnjExit();
    void btnArvoreClick();

    // The choices as the report takes them (after btnImprimirClick's checks).
    FiltroUltimoMovimento Filtro() const;
    // The national type's caption with the quoted placeholder replaced by
    // the chosen sector's or addressee's name.
    QString LegendaMovimento() const;
};
