#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TFormBasico;

// The searches of "Cadastrar Custas Iniciais": the district's draft and
// valid initial accounts by the payer (a prefix) or by the slip's whole
// number, in the generic search dialog. The search runs in the form's own
// account query, so the form's navigator then moves over what was found.
// It builds the drop-down menu of the form's Local. button ("Por Boleto",
// "Por &Pagante"); the form connects the two entries to its own handler and
// asks Pesquisar.
class TPesquisaCustasIniciais : public QObject {
  public:
    explicit TPesquisaCustasIniciais(TFormBasico* form);

    QMenu* MenuLocalizar;
    QAction* PorBoleto1;
    QAction* PorPagante1;

    // The searches' statement: by the slip or by the payer. Places
    // :intMunicipioComarcaId and :Nome.
    static QString ComandoPesquisa(bool porBoleto);
    // The same list over one account, as the form reloads it after a save.
    // Places :intMunicipioComarcaId and :intCustasId.
    static QString ComandoConta();

    // Shows the dialog over the form's account query; answers the id of
    // the account picked (the query's current row), 0 when nothing was.
    int Pesquisar(bool porBoleto);
    // Points the form's account query at account `custasId` of district
    // `comarca` and opens it.
    void AbrirConta(int custasId, int comarca);

  private:
    TFormBasico* form_;
};
