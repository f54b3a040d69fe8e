#pragma once

#include "framework/FormBasicoProcesso.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TEdicaoNaGrade;

// "Cadastrar Custas Intermediárias": the intermediate cost accounts of one
// case, each charged for a cost-generating movement of the case. The
// "Movimentação" tab lists them (older and national movement tables alike,
// newest first); the "Custas" tab keeps one: the movement type, the phase,
// the payer (a party of the case, or a name that is none), the calculation
// inputs (the value of the action, competence and class are the case's) and
// the status. The database computes the items: a new account is created with
// its movement (SP_CadastrarCustas), a changed input recomputes the same
// account in place (SP_AlterarCustas). "Válido" with a slip number registers
// the slip in the save's transaction (open, at the items' sum, under the
// account's lock) and marks it valid; "Cancelado" cancels the slip too. A
// valid account is frozen; a pending one is treated like a draft.
class TFormCadastrarCustasIntermediariasManual : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormCadastrarCustasIntermediariasManual(QWidget* dono = nullptr);

    QTabWidget* abas;
    QWidget* tsMovimentacao;
    QWidget* tsCustas;
    TwwDBGrid* grdContas;
    TwwDBLookupCombo* IntTipoMovimentoCNJId;
    TwwDBLookupCombo* intFaseCustasId;
    QCheckBox* chkNaoVinculada;
    TwwDBLookupCombo* IntProcessoParteId;
    TEdit* strParteNaoVinculada;
    TwwDBLookupCombo* IntRecebimentoId;
    TEdit* strObservacao;
    TwwDBLookupCombo* IntTipoCalculoId;
    QLabel* lblPagante;  // "Autor da Ação:" or, for a name outside the case, "Recorrente:"
    QWidget* pnlContagens;
    QLabel* lblOutras;
    TEdit* IntCitacoesUrbanas;
    TEdit* IntCitacoesRurais;
    TEdit* IntOutras;
    TwwRadioGroup* rdgStatus;
    TwwRadioGroup* rdgTipoBoleto;
    TMaskEdit* intNumeroBoleto;
    TwwDBGrid* grdItens;
    // The amount of the current item, edited over its cell in the grid.
    TEdit* edtValorItem;
    TEdicaoNaGrade* EdicaoItens;
    QPushButton* btnGravarItem;
    QLabel* lblTotal;
    TADOQuery* SqlContas;
    TDataSource* DsSqlContas;
    TADOQuery* SqlItens;
    TDataSource* DsSqlItens;
    TADOQuery* SqlTipoMovimento;
    TADOQuery* SqlFase;
    TADOQuery* SqlPartes;
    TADOQuery* SqlRecebimento;
    TADOQuery* SqlTipoCalculo;

    // The account to show at opening ("Consultar Custas Intermediária por
    // Boleto"): the form then opens on it, with Novo hidden.
    int ContaInicial = 0;
    int IdCustaAtual = 0;
    int StatusAtual = 0;
    int BoletoAtual = 0;
    bool CalculoAlterado = false;

    // The status chosen in the group (1, 2, 4 or 3).
    int StatusEscolhido() const;
    // A new slip typed for a "Válido" account: its number, check digit and
    // series, not used yet (each fault in its own box); any other passes.
    bool BoletoDigitadoValido();

    // Handlers.
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void CarregarConta(int custasId);
    // The count panel and its extra caption by the calculation type.
    void TipoCalculoMudou();
    // The "Custas" tab chosen with the mouse: the account of the case's
    // earliest movement becomes the current one.
    void EscolherAbaCustas();
    // "." in the item grid: the current item deleted once confirmed.
    void ApagarItem();
    // The current item's amount := the amount typed (greater than zero).
    void GravarItem();
    // Whether the amount typed differs from the current item's.
    bool ItemAlterado() const;
    // Leaving an item whose amount was changed (another row, or out of the
    // grid): Yes saves it, Cancel drops what was typed, No keeps the clerk
    // on the row with it.
    void SairDoItemAlterado();
    void CancelarCustas();
    void ImprimirClick();

  private:
    void Construir();
    void ReabrirContas();
    void AbrirItens();
    // The amount editor takes the current item's amount.
    void MostrarValorDoItem();
    void AplicarStatus();
    bool Gravar();
    QString DigitosBoleto() const;
    int itemNoCampo_ = 0;  // the item whose amount the editor took
    QString valorNoCampo_;
};

// "Consultar Custas Intermediária por Boleto": asks for a slip number and
// opens the intermediate form on the case and the account that slip pays
// (the district's accounts of phase 2 or 3); says so when there is none.
void ConsultarCustasIntermediariaPorBoleto(QWidget* dono);
