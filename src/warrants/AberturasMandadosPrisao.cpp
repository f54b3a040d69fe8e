/*
 * Connects two menu entries to the same warrant report dialog: one asks for a period, the other
 * prints at once. Both create the dialog over the main window and set Enviados first, since that
 * flag tells the reports apart.
 */
#include "warrants/AberturasMandadosPrisao.h"

#include "framework/AbridoresMenu.h"
#include "warrants/FormSelecionaPeriodo.h"

namespace {

void LancarEnviados(ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
    auto dialogo = TFormSelecionarData::Criar<TfrmSelecionaPeriodo>(janela.JanelaPrincipal());
    // Must precede exec, which blocks until the dialog closes.
    dialogo->Enviados = true;
    dialogo->exec();
}

// Needs no period: the list at once, the dialog never shown.
void LancarPendentes(ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
    auto dialogo = TFormSelecionarData::Criar<TfrmSelecionaPeriodo>(janela.JanelaPrincipal());
    dialogo->Enviados = false;
    dialogo->ImprimirRelatorio();
}

}  // namespace

void RegistrarAberturasMandadosPrisao(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("RelatriodeMandadosenviadosaoBNMP1Click"), LancarEnviados);
    a.Registrar(QStringLiteral("RelatriodeMandadospendentesdeenvioaoBNMP1Click"), LancarPendentes);
}
