// The case-chooser loops of the main window: most menu items that work on
// one case create their form once and let the main window ask for the case,
// show the form on it, and ask again when the form closes, so that the user
// works through several cases without going back to the menu.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <stdexcept>

#include "framework/EntregaProcesso.h"
#include "framework/FormModelo.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "shell/FormPrincipal.h"

TFormPrincipal::EscolhaEmLaco TFormPrincipal::EscolhaProcessoVEC;
TFormPrincipal::EscolhaEmLaco TFormPrincipal::EscolhaApenado;

namespace {

QDialog& Dialogo(QWidget* form) {
    auto* dialogo = qobject_cast<QDialog*>(form);
    if (!dialogo) throw std::logic_error("O formulário do laço de escolha não é um diálogo.");
    return *dialogo;
}

// The penal-execution case loop and the convict loop: no F5 switch and no
// "BolEscolherProcesso" there.
void LacoSimples(TFormPrincipal& principal, const TFormPrincipal::EscolhaEmLaco& escolhaDoLaco,
                 QWidget* form, const QString& campo) {
    if (!escolhaDoLaco.Criar || !escolhaDoLaco.Escolhido || !escolhaDoLaco.Fechado) {
        LiberarJanela(form);
        throw std::logic_error("O seletor deste laço de escolha não foi instalado.");
    }
    QWidget* escolha = escolhaDoLaco.Criar(principal);
    try {
        for (;;) {
            if (escolhaDoLaco.AntesDeMostrar) escolhaDoLaco.AntesDeMostrar(*escolha);
            Dialogo(escolha).exec();
            const int id = escolhaDoLaco.Escolhido(*escolha);
            if (id < 0 || escolhaDoLaco.Fechado(*escolha)) break;
            EntregarProcesso(form, campo, id, false);
            Dialogo(form).exec();
            if (escolhaDoLaco.Fechado(*escolha)) break;
        }
    } catch (...) {
        LiberarJanela(escolha);
        LiberarJanela(form);
        throw;
    }
    LiberarJanela(escolha);
    LiberarJanela(form);
}

}  // namespace

void TFormPrincipal::EscolherProcessoEAbrir(QWidget* form, bool ConsultaAmpliada,
                                            bool ConsultaExcepcional, bool FiltrarPorSetor) {
    Sessao.AlternarPendente = false;
    TFormEscolherProcessoNovo2* escolha =
        TFormModelo::Criar<TFormEscolherProcessoNovo2>(this).release();
    DefinirFormEscolherProcessoNovo2(escolha);
    escolha->ConsultaAmpliada = ConsultaAmpliada;
    escolha->ConsultaExcepcional = ConsultaExcepcional;
    escolha->FiltrarPorSetor = FiltrarPorSetor;
    escolha->ModoEscolha = true;
    const auto terminar = [&] {
        DefinirFormEscolherProcessoNovo2(nullptr);
        LiberarJanela(escolha);
        LiberarJanela(form);
    };
    try {
        for (;;) {
            // After the F5 switch of the form the next case is already chosen.
            if (Sessao.AlternarPendente)
                Sessao.AlternarPendente = false;
            else
                escolha->exec();
            if (escolha->ProcessoEscolhido < 0 || escolha->Cancelado) break;
            EntregarProcesso(form, QStringLiteral("intProcessoId"), escolha->ProcessoEscolhido,
                             true);
            Dialogo(form).exec();
            if (escolha->Cancelado) break;
        }
    } catch (...) {
        terminar();
        throw;
    }
    terminar();
}

void TFormPrincipal::AbrirFormularioProcesso(QWidget* form, bool ConsultaAmpliada) {
    EscolherProcessoEAbrir(form, ConsultaAmpliada, false, false);
}

void TFormPrincipal::AbrirFormularioProcessoOpcoes(QWidget* form, bool ConsultaAmpliada,
                                                   bool ConsultaExcepcional) {
    EscolherProcessoEAbrir(form, ConsultaAmpliada, ConsultaExcepcional, false);
}

void TFormPrincipal::EscolherProcessoVECEAbrir(QWidget* form) {
    LacoSimples(*this, EscolhaProcessoVEC, form, QStringLiteral("intProcessoVECId"));
}

void TFormPrincipal::EscolherApenadoEAbrir(QWidget* form) {
    LacoSimples(*this, EscolhaApenado, form, QStringLiteral("intApenadoId"));
}
