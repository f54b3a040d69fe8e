#pragma once

#include "framework/FormBasico.h"

class QAction;
class QLabel;
class QMenu;

// "Cadastrar Receita Diversa": the revenue items of one payer on one day
// (fees of certificates), each of one type with its value and its own slip,
// saved and cancelled one at a time in a transaction; "&Imprimir" prints the
// payer's revenue account of the day. Works with queries of its own: the
// base form gives only its tool bar.
class TFormCadastrarReceitaDiversa : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormCadastrarReceitaDiversa(QWidget* dono = nullptr);

    TMaskEdit* dtaReceita;
    TEdit* strPagante;
    TwwDBLookupCombo* IntTipoReceitaId;
    TEdit* monValorBoleto;
    TwwRadioGroup* rdgTipoBoleto;
    TMaskEdit* strNumeroBoleto;
    TEdit* strObservacao;
    QToolButton* BtnIncluirReceita;
    QToolButton* btnCancelarReceita;
    TwwDBGrid* grdReceita;
    TADOQuery* SqlReceitaDiscriminacao;
    TDataSource* DsSqlReceitaDiscriminacao;
    TADOQuery* SqlTipoReceita;
    QMenu* MenuLocalizar;
    QAction* PorPagante1;
    QAction* PorBoleto1;

    // The search of earlier revenue: valid items with a slip still open in
    // the session district, newest first, by the payer's name (contained) or
    // by the slip's number (whole). Places :intMunicipioComarcaId and :Nome.
    static QString ComandoPesquisa(bool porBoleto);

    // The default revenue type.
    static constexpr int kTipoPadrao = 52;

    // The day of the revenue; invalid while the date is no date.
    QDate DataReceita() const;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void LocalizarClick() override;
    void PesquisarReceita(bool porBoleto);
    void ImprimirClick();
    bool strPaganteExit();
    bool IntTipoReceitaIdExit();
    bool monValorBoletoExit();
    bool strNumeroBoletoExit();
    void rdgTipoBoletoClick();
    void BtnIncluirReceitaClick();
    void btnCancelarReceitaClick();
    void grdReceitaDblClick();

  private:
    void LerItens();
    void LimparItem();
    QString NumeroSemDigito() const;
};
