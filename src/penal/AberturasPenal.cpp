#include "penal/AberturasPenal.h"

#include "framework/AbridoresMenu.h"
#include "penal/FormCalculadoraExecucaoPenal.h"
#include "penal/FormEscolherProcessoVEC.h"
#include "penal/FormResumoProcessoVEC.h"

void ConsultarProcessoVEC(QWidget* dono) {
    auto escolha = TFormModelo::Criar<TFormEscolherProcessoVEC>(dono);
    auto resumo = TFormModelo::Criar<TFormResumoProcessoVEC>(dono);
    for (;;) {
        escolha->exec();
        if (escolha->ProcessoEscolhido < 0 || escolha->Cancelado) break;
        // A case the district does not have goes back to the chooser.
        if (resumo->Carregar(escolha->ProcessoEscolhido)) resumo->exec();
        if (escolha->Cancelado) break;
    }
}

void RegistrarAberturasPenal(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormCalculadoraExecucaoPenal"),
                AbrirCriado<TFormCalculadoraExecucaoPenal>());
    a.Registrar(QStringLiteral("ConsultarProcessodeExecuo1Click"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    ConsultarProcessoVEC(janela.JanelaPrincipal());
                });
}
