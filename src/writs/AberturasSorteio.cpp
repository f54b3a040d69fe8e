/*
 * Registers the draw of bailiffs, opened maximised with its window buttons restricted, and the
 * reprint of a draw, opened through AbrirModal.
 */
#include "writs/AberturasSorteio.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormSorteioOficiais.h"
#include "writs/FormSorteioOficiaisRelatorio.h"

void RegistrarAberturasSorteio(AbridoresMenu& a) {
    // Held in public: the whole screen, with no way to shrink it away.
    a.Registrar(QStringLiteral("TFormSorteioOficiais"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    auto form = TFormModelo::Criar<TFormSorteioOficiais>(j.JanelaPrincipal());
                    // The parentheses matter: & binds tighter than |, so without them the mask
                    // would clear nothing from the form's existing flags.
                    form->setWindowFlags((form->windowFlags() | Qt::CustomizeWindowHint) &
                                         ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
                    form->setWindowState(form->windowState() | Qt::WindowMaximized);
                    form->exec();
                });
    a.Registrar(QStringLiteral("TFormSorteioOficiaisRelatorio"),
                AbrirModal<TFormSorteioOficiaisRelatorio>());
}
