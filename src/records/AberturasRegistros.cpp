/*
 * Fills the menu's table of openers, tying each handler or form name to a function that opens the
 * matching window. Forms that need no preparation use AbrirCriado, while the others get a lambda
 * that creates the form on the main window and sets a flag, or hands it to the main window's
 * services together with the menu item's options. Nothing opens during registration; the lambdas
 * capture nothing and receive the services and the menu item when they are called.
 */
#include "records/AberturasRegistros.h"

#include "admin/FormListarAssuntoCNJ.h"
#include "framework/AbridoresMenu.h"
#include "records/FormCadastrarAdvogado.h"
#include "records/FormCadastrarArtigo.h"
#include "records/FormCadastrarJurado.h"
#include "records/FormCadastrarParte.h"
#include "records/FormCadastrarTestemunha.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormHistoricoParteProcesso.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/FormTransferirProcessoAdvogado.h"
#include "records/FormTransferirProcessoParte.h"
#include "records/FormVincularJurado.h"
#include "records/FormVincularTestemunha.h"

void RegistrarAberturasRegistros(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("CadastrarParte1Click"), AbrirCriado<TFormCadastrarParte>());
    // The distribution's party register may also change a party's data.
    a.Registrar(QStringLiteral("CadastrarParte2Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    auto f = TFormModelo::Criar<TFormCadastrarParte>(j.JanelaPrincipal());
                    // Must be set before exec, which returns only when the window has closed.
                    f->PermiteAlterarCadastro = true;
                    f->exec();
                });
    a.Registrar(QStringLiteral("TFormCadastrarAdvogado"), AbrirCriado<TFormCadastrarAdvogado>());
    // "Listar &Assuntos": the national subject tree, to browse.
    a.Registrar(QStringLiteral("TFormListarAssuntoCNJ"), AbrirCriado<TFormListarAssuntoCNJ>());
    a.Registrar(QStringLiteral("TFormTransferirProcessoAdvogado"),
                AbrirCriado<TFormTransferirProcessoAdvogado>());
    a.Registrar(QStringLiteral("TFormTransferirProcessoParte"),
                AbrirCriado<TFormTransferirProcessoParte>());
    a.Registrar(QStringLiteral("TFormCadastrarArtigo"), AbrirCriado<TFormCadastrarArtigo>());
    a.Registrar(QStringLiteral("TFormCadastrarTestemunha"),
                AbrirCriado<TFormCadastrarTestemunha>());
    a.Registrar(QStringLiteral("TFormCadastrarJurado"), AbrirCriado<TFormCadastrarJurado>());
    a.Registrar(QStringLiteral("TFormEscolherProcessoNovo2"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    // No form is created here, since AbrirConsulta is a static function that takes
                    // just the owner window.
                    TFormEscolherProcessoNovo2::AbrirConsulta(j.JanelaPrincipal());
                });
    a.Registrar(QStringLiteral("TFormLocalizacaoProcesso"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
                    // The release gives up the smart pointer's ownership, so the form is not
                    // destroyed when this lambda returns and the service receives a live pointer.
                    j.EscolherProcessoEAbrir(
                        TFormModelo::Criar<TFormLocalizacaoProcesso>(j.JanelaPrincipal()).release(),
                        ConsultaAmpliadaDoItem(j, i), i.opcoes & ConsultaExcepcional,
                        i.opcoes & FiltrarPorSetor);
                });
    a.Registrar(QStringLiteral("TFormHistoricoParteProcesso"), [](ServicosJanelaPrincipal& j,
                                                                  const ItemMenuPrincipal& i) {
        // Same route as the location form, except that the wide search is read directly from the
        // item's option bit.
        j.EscolherProcessoEAbrir(
            TFormModelo::Criar<TFormHistoricoParteProcesso>(j.JanelaPrincipal()).release(),
            i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
            i.opcoes & FiltrarPorSetor);
    });
    // The juror and witness links of a case, on the case loop.
    a.Registrar(QStringLiteral("TFormVincularJurado"), [](ServicosJanelaPrincipal& j,
                                                          const ItemMenuPrincipal&) {
        // The menu item is ignored here: the form goes to AbrirFormularioProcesso with a fixed
        // false, and its ownership is released as above.
        j.AbrirFormularioProcesso(
            TFormModelo::Criar<TFormVincularJurado>(j.JanelaPrincipal()).release(), false);
    });
    a.Registrar(QStringLiteral("TFormVincularTestemunha"), [](ServicosJanelaPrincipal& j,
                                                              const ItemMenuPrincipal&) {
        // Opened exactly as the juror form is, so a change to how one is handed over normally
        // belongs in both.
        j.AbrirFormularioProcesso(
            TFormModelo::Criar<TFormVincularTestemunha>(j.JanelaPrincipal()).release(), false);
    });
}
