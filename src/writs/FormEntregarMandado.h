#pragma once

#include <functional>

#include "framework/FormBasico.h"

class TPesquisaMandado;
class TFormRelatorioProtocoloMandado2;

// "Entregar Documento": the writs of the registry office issued and given to
// the chosen bailiff, delivered to him one procedure call per writ chosen
// (its movement and history together); today's deliveries, one of which can
// be taken back; and the protocol of today's deliveries to print.
class TFormEntregarMandado : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormEntregarMandado(QWidget* dono = nullptr);

    TwwDBLookupCombo* intOficialJusticaId;
    TwwDBGrid* dbgMandadoExpedido;
    TwwDBGrid* dbgMandadoRecebido;
    TPesquisaMandado* pesquisaRapida;
    TADOQuery* SqlOficial;
    TADOQuery* SqlExpedido;
    TADOQuery* SqlRecebido;
    TDataSource* DsExpedido;
    TDataSource* DsRecebido;

    // Shows the protocol; by default a modal preview.
    std::function<void(TFormRelatorioProtocoloMandado2&)> MostrarRelatorio;

    void FormShow() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void ImprimirClick();
    void AtualizarListas();
    int OficialEscolhido() const;

  private:
    QList<int> LinhasEscolhidas() const;
};
