#pragma once

#include <QDialog>

#include "distribution/RelatoriosDistribuicaoRegras.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QShowEvent;
class TMaskEdit;
class TwwDBLookupCombo;

// "Selecionar Ano e Competência." of the yearly distribution statistics: the
// year (four digits) and one competence or all of them. The caller shows it
// modally and reads Cancelado, then the year and the competence.
class TFormSelecionarAnoCompetencia : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionarAnoCompetencia(QWidget* dono = nullptr);

    // True until "&Imprimir" accepts the choice.
    bool Cancelado = true;

    TMaskEdit* Ano;
    QGroupBox* grpCompetencia;
    QCheckBox* chkCompetencia;
    TwwDBLookupCombo* intCompetenciaId;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    void FormShow();
    void btnImprimirClick();

    relatorios_distribuicao::DadosFiltroAnoCompetencia Dados() const;
    // The accepted choice: the year, and the competence (none: all) with its name.
    int AnoEscolhido() const;
    std::optional<int> Competencia() const;
    QString NomeCompetencia() const;

  protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
