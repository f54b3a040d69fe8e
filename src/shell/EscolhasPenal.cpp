#include "shell/EscolhasPenal.h"

#include "penal/FormEscolherApenado.h"
#include "penal/FormEscolherProcessoVEC.h"
#include "shell/FormPrincipal.h"

void InstalarEscolhasPenal() {
    TFormPrincipal::EscolhaProcessoVEC = {
        [](TFormPrincipal& principal) -> QWidget* {
            return TFormModelo::Criar<TFormEscolherProcessoVEC>(&principal).release();
        },
        {},
        [](const QWidget& escolha) {
            return static_cast<const TFormEscolherProcessoVEC&>(escolha).ProcessoEscolhido;
        },
        [](const QWidget& escolha) {
            return static_cast<const TFormEscolherProcessoVEC&>(escolha).Cancelado;
        }};
    TFormPrincipal::EscolhaApenado = {
        [](TFormPrincipal& principal) -> QWidget* {
            return TFormModelo::Criar<TFormEscolherApenado>(&principal).release();
        },
        {},
        [](const QWidget& escolha) {
            return static_cast<const TFormEscolherApenado&>(escolha).ApenadoEscolhido;
        },
        [](const QWidget& escolha) {
            return static_cast<const TFormEscolherApenado&>(escolha).Cancelado;
        }};
}
