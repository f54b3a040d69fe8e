/*
 * Supplies the main window with the penal-execution choice dialogs and the screens opened after a
 * choice. One function fills two static records of TFormPrincipal with small functions that create
 * a dialog and later read its result and its cancelled flag. The other registers menu actions that
 * build a screen and hand it to the main window's choose-then-open methods.
 */
#include "shell/EscolhasPenal.h"

#include "framework/AbridoresMenu.h"
#include "penal/FormApensoProcessoVEC.h"
#include "penal/FormCentralApenados.h"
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
            // The cast is unchecked, so this function may only be given a widget made by the
            // creating function of the same record.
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

void RegistrarAberturasLacoPenal(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormApensoProcessoVEC"),
                [](TFormPrincipal& principal, const ItemMenuPrincipal&) {
                    // release() gives up the smart pointer's hold, so the screen reaches the main
                    // window as a bare pointer.
                    principal.EscolherProcessoVECEAbrir(
                        TFormModelo::Criar<TFormApensoProcessoVEC>(&principal).release());
                });
    // The convict loop shows the central for each convict chosen.
    a.Registrar(QStringLiteral("CentraldeApenados1Click"),
                [](TFormPrincipal& principal, const ItemMenuPrincipal&) {
                    principal.EscolherApenadoEAbrir(
                        TFormModelo::Criar<TFormCentralApenados>(&principal).release());
                });
}
