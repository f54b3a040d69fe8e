/*
 * Finds cost accounts and loads them into the form's own account query. Pesquisar lets the user
 * search in the generic dialog and reads the choice back from that query, while AbrirConta loads
 * one known account without a dialog. Both use the same select, kSqlPesquisa, completed with a
 * different condition, so the form gets the same columns either way.
 */
#include "costs/PesquisaCustasIniciais.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "costs/CustasIniciaisSql.h"
#include "framework/ControlesDados.h"
#include "framework/FormBasico.h"
#include "framework/FormPesquisar.h"

using namespace custas_iniciais;

TPesquisaCustasIniciais::TPesquisaCustasIniciais(TFormBasico* form) : QObject(form), form_(form) {
    MenuLocalizar = new QMenu(form);
    MenuLocalizar->setObjectName(QStringLiteral("MenuLocalizar"));
    PorBoleto1 = MenuLocalizar->addAction(QStringLiteral("Por Boleto"));
    PorBoleto1->setObjectName(QStringLiteral("PorBoleto1"));
    PorPagante1 = MenuLocalizar->addAction(QStringLiteral("Por &Pagante"));
    PorPagante1->setObjectName(QStringLiteral("PorPagante1"));
    // The button does not take ownership of the menu; its parent, the form, does. MenuButtonPopup
    // opens the menu from the arrow alone, so a click on the button itself keeps its own action.
    form->Localizar->setMenu(MenuLocalizar);
    form->Localizar->setPopupMode(QToolButton::MenuButtonPopup);
}

QString TPesquisaCustasIniciais::ComandoPesquisa(bool porBoleto) {
    return kSqlPesquisa.arg(porBoleto ? kCondicaoBoleto : kCondicaoPagante);
}

QString TPesquisaCustasIniciais::ComandoConta() {
    return kSqlPesquisa.arg(kCondicaoConta);
}

int TPesquisaCustasIniciais::Pesquisar(bool porBoleto) {
    TADOQuery* contas = form_->SqlPrincipal;
    // Closed before the dialog opens, so that rows of an earlier search cannot pass for a choice
    // when the user leaves without searching.
    contas->Close();
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(form_);
    dialogo->ComandoPesquisa = ComandoPesquisa(porBoleto);
    dialogo->FormChamador = form_;
    dialogo->CuringasLiterais = !porBoleto;
    const QString titulo = porBoleto ? QStringLiteral("Pesquisar por Boleto")
                                     : QStringLiteral("Pesquisar por Pagante");
    dialogo->setWindowTitle(titulo);
    dialogo->Titulo->setText(titulo);
    dialogo->Label1->setText(porBoleto ? QStringLiteral("Boleto:") : QStringLiteral("Pagante: "));
    if (porBoleto)
        dialogo->wwDBGrid1->SetSelected({QStringLiteral("intNumeroBoleto\t20\tN.Boleto"),
                                         QStringLiteral("strTipoAcao\t35\tTipo Ação"),
                                         QStringLiteral("strParte\t70\tAutor")});
    else
        dialogo->wwDBGrid1->SetSelected({QStringLiteral("strPagante\t70\tPagante"),
                                         QStringLiteral("strclassecnj\t35\tTipo Ação"),
                                         QStringLiteral("intNumeroBoleto\t20\tN.Boleto")});
    dialogo->exec();
    // The dialog is destroyed before the result is read; the answer lies in the form's query, not
    // in the dialog.
    dialogo.reset();
    if (!contas->Active() || contas->IsEmpty()) return 0;
    return contas->FieldByName("intCustasId").AsInteger();
}

void TPesquisaCustasIniciais::AbrirConta(int custasId, int comarca) {
    TADOQuery* contas = form_->SqlPrincipal;
    contas->Close();
    // The query may still hold the statement of a search, whose parameters differ, so the text is
    // set before the parameters.
    contas->setSql(ComandoConta());
    contas->ParamByName("intMunicipioComarcaId") = comarca;
    contas->ParamByName("intCustasId") = custasId;
    contas->Open();
}
