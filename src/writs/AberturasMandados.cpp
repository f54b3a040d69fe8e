#include "writs/AberturasMandados.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormControlarMandadoCM.h"
#include "writs/FormERMandadoCentral.h"
#include "writs/FormERMandadoSecretaria.h"
#include "writs/FormEscolherExpediente.h"
#include "writs/FormExpedirMandado.h"
#include "writs/FormExpedirMandadoCM.h"
#include "writs/FormRedistribuirMandadoCM.h"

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
    a.Registrar(QStringLiteral("TFormExpedirMandadoCM"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
                    j.EscolherProcessoEAbrir(
                        TFormModelo::Criar<TFormExpedirMandadoCM>(j.JanelaPrincipal()).release(),
                        i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                        i.opcoes & FiltrarPorSetor);
                });
    // The writs of one case, read only: the loop offers the next case when it
    // closes.
    a.Registrar(QStringLiteral("TFormControlarMandadoCM"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
                    j.AbrirFormularioProcesso(
                        TFormModelo::Criar<TFormControlarMandadoCM>(j.JanelaPrincipal()).release(),
                        i.opcoes & ConsultaAmpliada);
                });
    // "Consultar Mandado(s)" of the secretariat's, the magistrate's, the
    // central's and the bailiff's menus.
    a.Registrar(QStringLiteral("TFormEscolherExpediente"), AbrirCriado<TFormEscolherExpediente>());
    // "Protocolo Eletrônico" of the registry office's, the magistrate's and
    // the two centrals' menus: one desk, the session's sector.
    a.Registrar(QStringLiteral("TFormERMandadoSecretaria"),
                AbrirCriado<TFormERMandadoSecretaria>());
    // "Protocolo Eletrônico" of the central of writs' menu.
    a.Registrar(QStringLiteral("TFormERMandadoCentral"), AbrirCriado<TFormERMandadoCentral>());
    // "Redistribuir Mandado" of the central's menu.
    a.Registrar(QStringLiteral("TFormRedistribuirMandadoCM"),
                AbrirCriado<TFormRedistribuirMandadoCM>());
}
