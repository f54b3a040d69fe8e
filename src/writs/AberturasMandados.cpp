#include "writs/AberturasMandados.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormEscolherExpediente.h"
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
    // "Consultar Mandado(s)" of the secretariat's, the magistrate's, the
    // central's and the bailiff's menus.
    a.Registrar(QStringLiteral("TFormEscolherExpediente"), AbrirCriado<TFormEscolherExpediente>());
}
