/*
 * Registers the openers of the costs screens, each under a text key, in the menu registry it
 * receives. Plain forms go through AbrirCriado, forms about one case through the main window's
 * case choice, and reports through a small lambda that remembers which report to launch. The
 * lambdas built here create their form or report only when they are invoked, with the main
 * window's services and the menu item as input.
 */
#include "costs/AberturasCustas.h"

#include "costs/FormCadastrarCustasIniciaisManual.h"
#include "costs/FormCadastrarCustasIntermediariasManual.h"
#include "costs/FormCadastrarReceitaDiversa.h"
#include "costs/FormPesquisasCustas.h"
#include "costs/FormQuitarProcessosCustasPendentes.h"
#include "costs/FormReceberBoleto.h"
#include "costs/FormRegistroBoleto.h"
#include "costs/FrmCancelaBoleto.h"
#include "costs/RelatoriosContasCustas.h"
#include "framework/AbridoresMenu.h"
#include "framework/FormModelo.h"

namespace {

// A form about one case, handed to the main window's case loop with the
// item's options.
// A report of the costs office, one preview per condition of the builder.
AbridorItem RelatorioDoConstrutor(RelatorioCustas qual) {
    // The report is captured by value because the lambda outlives this call; a reference to the
    // parameter would dangle by the time the item is opened.
    return [qual](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
        LancarRelatorioCustas(j.JanelaPrincipal(), qual);
    };
}

template <class TForm>
AbridorItem NoLacoDoProcesso() {
    return [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
        // After release() nothing in this lambda frees the form, so its lifetime rests with the
        // case loop. Each mask picks one option of the menu item, and the three travel as separate
        // arguments.
        j.EscolherProcessoEAbrir(TFormModelo::Criar<TForm>(j.JanelaPrincipal()).release(),
                                 i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                                 i.opcoes & FiltrarPorSetor);
    };
}

}  // namespace

// The compiler does not tie a key to the class beside it: renaming a form class changes the
// template argument but leaves the text key as it was.
void RegistrarAberturasCustas(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormRegistroBoleto"), AbrirCriado<TFormRegistroBoleto>());
    a.Registrar(QStringLiteral("TFormReceberBoleto"), NoLacoDoProcesso<TFormReceberBoleto>());
    a.Registrar(QStringLiteral("TFrmCancelaBoleto"), AbrirCriado<TFrmCancelaBoleto>());
    a.Registrar(QStringLiteral("TFormQuitarProcessosCustasPendentes"),
                AbrirCriado<TFormQuitarProcessosCustasPendentes>());
    a.Registrar(QStringLiteral("TFormCadastrarReceitaDiversa"),
                AbrirCriado<TFormCadastrarReceitaDiversa>());
    a.Registrar(QStringLiteral("TformPesquisarCustasReceitas"),
                AbrirCriado<TformPesquisarCustasReceitas>());
    a.Registrar(QStringLiteral("TformPesquisaBoleto"), AbrirCriado<TformPesquisaBoleto>());
    a.Registrar(QStringLiteral("TFormCadastrarCustasIniciaisManual"),
                AbrirCriado<TFormCadastrarCustasIniciaisManual>());
    a.Registrar(QStringLiteral("TFormCadastrarCustasIntermediariasManual"),
                NoLacoDoProcesso<TFormCadastrarCustasIntermediariasManual>());
    // This item has no form class to create here; its options are ignored and the lookup gets only
    // the main window.
    a.Registrar(QStringLiteral("ConsultarCustasIntermediariaporBoleto1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    ConsultarCustasIntermediariaPorBoleto(j.JanelaPrincipal());
                });
    a.Registrar(QStringLiteral("RelatrioGeraldasContasdeCustas1Click"),
                RelatorioDoConstrutor(RelatorioCustas::Geral));
    a.Registrar(QStringLiteral("RelatriodeMovimentaesdeCustasGEradas1Click"),
                RelatorioDoConstrutor(RelatorioCustas::MovimentacaoGeradora));
    a.Registrar(QStringLiteral("RelatrioGeraldasContasdeReceitaDiversa1Click"),
                RelatorioDoConstrutor(RelatorioCustas::ReceitaDiversa));
}
