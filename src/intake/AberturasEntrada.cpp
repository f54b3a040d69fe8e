#include "intake/AberturasEntrada.h"

#include "framework/AbridoresMenu.h"
#include "intake/FormAlterarPeticaoInicial.h"
#include "intake/FormBuscaProcessoJE.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormCadastrarPeticaoInicialExterna.h"
#include "intake/FormCadastrarPeticaoIntermediaria.h"
#include "intake/FormCadastrarPeticaoIntermediariaAdmin.h"
#include "intake/FormCadastrarPeticaoIntermediariaExterna.h"
#include "intake/FormCadastrarProcesso.h"
#include "intake/FormCadastrarProcessoExcepcional.h"
#include "intake/FormEnviarPeticaoIntermediaria.h"
#include "intake/FormListarClasseCNJ.h"
#include "intake/FormReceberRecurso.h"

namespace {

// An intermediate petition form on the case loop, the chooser widened by the
// item's option.
template <class TForm>
AbridorItem PeticaoIntermediaria() {
    return [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
        j.AbrirFormularioProcesso(TFormModelo::Criar<TForm>(j.JanelaPrincipal()).release(),
                                  i.opcoes & ConsultaAmpliada);
    };
}

// The case registration: the registry office only completes the case;
// distribution may also unlink parties and change the party register; the
// exceptional cases' item may unlink parties only.
AbridorItem CadastrarProcesso(bool menuParte, bool alterarCadastro) {
    return [menuParte, alterarCadastro](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
        auto form = TFormModelo::Criar<TFormCadastrarProcesso>(j.JanelaPrincipal());
        form->PermiteMenuParte = menuParte;
        form->PermiteAlterarCadastro = alterarCadastro;
        j.EscolherProcessoEAbrir(form.release(), ConsultaAmpliadaDoItem(j, i),
                                 i.opcoes & ConsultaExcepcional, i.opcoes & FiltrarPorSetor);
    };
}

}  // namespace

void RegistrarAberturasEntrada(AbridoresMenu& a) {
    // "Listar &Classes CNJ": a competence, then its classes to browse.
    a.Registrar(QStringLiteral("TFormEscolherCompetencia"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TFormEscolherCompetencia escolha(j.JanelaPrincipal());
                    escolha.exec();
                });
    // The intermediate petitions of a case, on the case loop: the reception
    // (the external desk's and the administration's with the widened chooser).
    a.Registrar(QStringLiteral("TFormCadastrarPeticaoIntermediaria"),
                PeticaoIntermediaria<TFormCadastrarPeticaoIntermediaria>());
    a.Registrar(QStringLiteral("TFormCadastrarPeticaoIntermediariaExterna"),
                PeticaoIntermediaria<TFormCadastrarPeticaoIntermediariaExterna>());
    a.Registrar(QStringLiteral("TFormCadastrarPeticaoIntermediariaAdmin"),
                PeticaoIntermediaria<TFormCadastrarPeticaoIntermediariaAdmin>());
    // The sending of the petitions received in the sector, a dialog of its own.
    a.Registrar(QStringLiteral("TFormEnviarPeticaoIntermediaria"),
                AbrirCriado<TFormEnviarPeticaoIntermediaria>());
    // The petition alteration: on the case loop, the chooser widened while an exceptional
    // period is open (or over the user's sector, for the external desk).
    a.Registrar(QStringLiteral("TFormAlterarPeticaoInicial"), [](ServicosJanelaPrincipal& j,
                                                                 const ItemMenuPrincipal& i) {
        j.EscolherProcessoEAbrir(
            TFormModelo::Criar<TFormAlterarPeticaoInicial>(j.JanelaPrincipal()).release(),
            ConsultaAmpliadaDoItem(j, i), i.opcoes & ConsultaExcepcional,
            i.opcoes & FiltrarPorSetor);
    });
    a.Registrar(QStringLiteral("TFormCadastrarPeticaoInicial"),
                AbrirCriado<TFormCadastrarPeticaoInicial>());
    // The appeal panel: the small-claims case the appeal comes from,
    // then the appeal received from it.
    a.Registrar(QStringLiteral("DistribuirRecursoClick"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    auto busca = TFormModelo::Criar<TFormBuscaProcessoJE>(j.JanelaPrincipal());
                    if (!busca->EscolherProcessoJuizado()) return;
                    auto recurso = TFormModelo::Criar<TFormReceberRecurso>(j.JanelaPrincipal());
                    recurso->AbrirProcessoOrigem(busca->Processo, busca->Comarca);
                });
    a.Registrar(QStringLiteral("TFormCadastrarPeticaoInicialExterna"),
                AbrirCriado<TFormCadastrarPeticaoInicialExterna>());
    a.Registrar(QStringLiteral("TFormCadastrarProcessoExcepcional"),
                AbrirCriado<TFormCadastrarProcessoExcepcional>());
    a.Registrar(QStringLiteral("CadastrarProcesso2Click"), CadastrarProcesso(false, false));
    a.Registrar(QStringLiteral("CadastrarProcesso1Click"), CadastrarProcesso(true, true));
    a.Registrar(QStringLiteral("CadastrarInformaesdeProcessoExcepcional1Click"),
                CadastrarProcesso(true, false));
}
