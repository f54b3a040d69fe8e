#pragma once

#include "framework/FormBasico.h"
#include "movements/ProtocoloEnvioReceber.h"

class TPesquisaRapida;

// "Receber Processos": the user gathers the cases dispatched to his sector
// into his reception batch and receives them; each received case comes to
// rest in his sector with its appended cases.
class TFormReceberProcesso : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormReceberProcesso(QWidget* dono = nullptr);

    TwwDBGrid* dbgAReceber;
    TwwDBGrid* dbgRecebidos;
    TPesquisaRapida* pesquisaRapida;
    TADOQuery* SqlAReceber;
    TDataSource* DsSqlAReceber;
    TADOQuery* SqlRecebidos;
    TDataSource* DsSqlRecebidos;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    void dbgAReceberDblClick();
    void dbgRecebidosDblClick();
    void AtualizarListas();

    int ProcessoAtual() const { return processoAtual_; }

  private:
    TProtocoloEnvioReceber protocolo_{2};
    int processoAtual_ = 0;
};
