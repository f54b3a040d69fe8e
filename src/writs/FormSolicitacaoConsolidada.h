#pragma once

#include <functional>

#include "framework/FormModelo.h"

class QPushButton;
class TADOQuery;
class TFormRelSolicitacaoConsolidada;
class TMemo;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;
class TwwRadioGroup;

// "Gerar Solicitação Consolidada": the judge approves or not a request of
// the district whose diligences are complete, and may print it.
class TFormSolicitacaoConsolidada : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormSolicitacaoConsolidada(QWidget* dono = nullptr);

    TwwDBLookupCombo* intSolicitacaoId;
    TMemo* strObservacaoJuiz;
    TwwDBLookupCombo* IntJuizId;
    TwwRadioGroup* rgAprovado;
    TwwDBDateTimePicker* dtaConsolidacao;
    QPushButton* btnConsolidar;
    QPushButton* btnCancelar;
    TADOQuery* qrySolicitacao;
    TADOQuery* qryJuiz;

    // Shows the printed consolidation; the preview unless a test puts its
    // own here.
    std::function<void(TFormRelSolicitacaoConsolidada&)> MostrarRelatorio;

    void FormCreate() override;
    void btnConsolidarClick();

    // Whether the request's diligences are complete; tells why not.
    bool ValidarDiligencias(int solicitacaoId);

  private:
    void LimparCampos();
    void ReabrirSolicitacoes();
    void Imprimir(int solicitacaoId);
};
