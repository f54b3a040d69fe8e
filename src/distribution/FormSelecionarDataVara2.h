#pragma once

#include "distribution/FormSelecionarProcessoTipoAcao.h"

class QCheckBox;
class QGroupBox;
class TwwDBLookupCombo;

// The filter of "Relatório Estatístico de Processos Distribuídos": the
// period (of the opening or of the distribution), the court, the status,
// the competence or nature, the class or action type and legal aid, whose
// lists follow one another as in the listing by action type. "&Imprimir"
// previews the statistics and leaves the dialog open.
class TFormSelecionarDataVara2 : public TFormSelecionarProcessoTipoAcao {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataVara2(QWidget* dono = nullptr);

    QGroupBox* grpStatus;
    TwwDBLookupCombo* dbLkpProcessoStatus;
    QCheckBox* chkProcessoStatus;

    void FormShow() override;
    void btnImprimirClick() override;
    void chkProcessoStatusClick();

    relatorios_distribuicao::DadosFiltroEstatistica DadosEstatistica() const;
};
