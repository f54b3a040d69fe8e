#pragma once

#include "framework/FormBasicoProcesso.h"

class QLabel;

// "Receber Boleto": records that a slip of the case was paid. The clerk finds
// the slip among the case's unpaid slips (by its number, or taking it from
// the grid), types the payment date and saves through sp_ReceberBoleto,
// which checks the date again under the case's lock, pays only a slip still
// unpaid and clears the case's pending-costs mark with its last open slip.
//
// Screen state (Estado): 0 browsing, 2 a slip taken from the grid, 3 a slip
// found by its number.
class TFormReceberBoleto : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormReceberBoleto(QWidget* dono = nullptr);

    TwwDBGrid* gridBoletos;
    TwwDBGrid* gridCustas;
    TwwDBGrid* gridDiscriminadas;
    TEdit* intNumeroBoleto;
    QLabel* lblDtaPagamento;
    TMaskEdit* dtaPagamento;
    TCheckBox* chkLocalizar;
    QToolButton* Pesquisar;

    TADOQuery* SqlBoletosProcesso;
    TDataSource* DsSqlBoletosProcesso;
    TADOQuery* SqlCustasBoleto;
    TDataSource* DsSqlCustasBoleto;
    TADOQuery* SqlCustasDiscriminadas;
    TDataSource* DsSqlCustasDiscriminadas;

    int Estado() const { return estado_; }

    // Handlers.
    void FormShow() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void PesquisarClick();
    void gridBoletosDblClick();
    void intNumeroBoletoExit();
    void dtaPagamentoEnter();
    // False (after telling why, the focus kept) when the typed date cannot pay.
    bool dtaPagamentoExit();

  private:
    void MudarEstado(int estado);
    void AtualizarBotoes();
    void LerBoletos();
    void LerCustas();
    void LerDiscriminadas();
    int estado_ = 0;
};
