#include "penal/AberturasPenal.h"

#include <QCoreApplication>

#include "framework/AbridoresMenu.h"
#include "framework/FormBasicoVEC.h"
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

// The penal-execution base forms reach the calculator and the consultation
// of execution cases through these.
static void InstalarBotoesVEC() {
    TFormBasicoVEC::AbrirCalculadora = [](QWidget* dono) {
        TFormModelo::Criar<TFormCalculadoraExecucaoPenal>(dono)->exec();
    };
    TFormBasicoVEC::ConsultarProcessoVEC = ConsultarProcessoVEC;
}
Q_COREAPP_STARTUP_FUNCTION(InstalarBotoesVEC)
