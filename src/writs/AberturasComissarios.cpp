#include "writs/AberturasComissarios.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormCadastrarAR.h"
#include "writs/FormComissario.h"
#include "writs/FormDiligencia.h"
#include "writs/FormSelecionarDiligencia.h"
#include "writs/FormSituacaoAR.h"
#include "writs/FormSolicitacao.h"
#include "writs/FormSolicitacaoConsolidada.h"

void Diligncias1Click(QWidget* dono) {
    auto diligencia = TFormModelo::Criar<TFormDiligencia>(dono);
    auto escolha = TFormModelo::Criar<TFormSelecionarDiligencia>(dono);
    escolha->exec();
    if (escolha->Cancelado()) return;
    if (escolha->DiligenciaSelecionada() > 0)
        diligencia->CarregarDiligencia(escolha->DiligenciaSelecionada());
    diligencia->exec();
}

void RegistrarAberturasComissarios(AbridoresMenu& a) {
    // "Aviso de Recebimento (AR)" of the secretariat: the receipts of one
    // case; the case chooser's loop offers the next case when it closes.
    a.Registrar(QStringLiteral("TFormCadastrarAR"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
                    j.EscolherProcessoEAbrir(
                        TFormModelo::Criar<TFormCadastrarAR>(j.JanelaPrincipal()).release(),
                        i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                        i.opcoes & FiltrarPorSetor);
                });
    // "Situação dos Avisos de Recebimentos (ARs)" of the system configuration.
    a.Registrar(QStringLiteral("SituacaodosARs1Click"), AbrirCriado<TFormSituacaoAR>());
    // "Comissários" of the commissioners' menu: the register.
    a.Registrar(QStringLiteral("TFormComissario"), AbrirCriado<TFormComissario>());
    // "Solicitações": the district's requests.
    a.Registrar(QStringLiteral("TFormSolicitacao"), AbrirCriado<TFormSolicitacao>());
    // "Diligências": the chooser first; a chosen diligence is loaded, "Nova"
    // opens an empty one, "Cancelar" opens nothing.
    // "Gerar Solicitação Consolidada" of its reports.
    a.Registrar(QStringLiteral("TFormSolicitacaoConsolidada"),
                AbrirCriado<TFormSolicitacaoConsolidada>());
    a.Registrar(QStringLiteral("Diligncias1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    Diligncias1Click(j.JanelaPrincipal());
                });
}
