#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TADOQuery;
class TDataSource;
class TEdit;
class TwwDBGrid;
class TwwDBLookupCombo;
class Conexao;

// The item panel of an initial cost account: the items the database
// computed, in a grid, with their total, and the corrections a clerk makes
// to a draft (an item's amount corrected, an item of another kind added,
// an item deleted with Ctrl+Delete). The database refuses every change to
// a valid or cancelled account's items; the panel shows that refusal. The
// form asks the panel to write and then totals and judges the account.
class TPainelItensCustas : public QWidget {
  public:
    TPainelItensCustas(QWidget* pai, Conexao& conexao);

    TADOQuery* SqlItens;
    TDataSource* DsSqlItens;
    TADOQuery* SqlTiposItem;
    TwwDBGrid* grdItens;
    TwwDBLookupCombo* cbTipoItem;
    TEdit* edtValorItem;
    QPushButton* btnGravarItem;
    QPushButton* btnIncluirItem;
    QPushButton* btnApagarItem;
    QLabel* lblTotal;

    // The items of account `conta` of district `comarca`; the item kinds
    // are read the first time.
    void AbrirItens(int conta, int comarca);
    void FecharItens();
    // The current row's id; 0 when there is none.
    int ItemAtual() const;

    // Each answers whether it wrote; a refusal or a failure was shown.
    // The current row's amount := the amount typed.
    bool CorrigirValor();
    // A new item of the chosen kind with the amount typed; the grid then
    // stands on it.
    bool Incluir();
    // The current row, after the user confirmed it.
    bool ApagarAtual();

  private:
    void Reabrir(int item);
    Conexao& conexao_;
    int conta_ = 0;
    int comarca_ = 0;
};
