#include "writs/AberturasMandados.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormERMandadoSecretaria.h"
#include "writs/FormExpedirMandado.h"

void RegistrarAberturasMandados(AbridoresMenu& a) {
    // A form of one case: the case chooser's loop offers the next case when
    // it closes.
    a.Registrar(QStringLiteral("TFormExpedirMandado"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
                    j.EscolherProcessoEAbrir(
                        TFormModelo::Criar<TFormExpedirMandado>(j.JanelaPrincipal()).release(),
                        i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                        i.opcoes & FiltrarPorSetor);
                });
    // "Protocolo Eletrônico" of the registry office's, the magistrate's and
    // the two centrals' menus: one desk, the session's sector.
    a.Registrar(QStringLiteral("TFormERMandadoSecretaria"),
                AbrirCriado<TFormERMandadoSecretaria>());
}
