#include "distribution/AberturasDistribuicao.h"

#include "distribution/FormAlterarDistribuicao.h"
#include "distribution/FormCadastrarCertidao.h"
#include "distribution/FormCancelarDistribuicao.h"
#include "distribution/FormConexaoProcesso.h"
#include "distribution/FormDesmembrar.h"
#include "distribution/FormPeriodoExcepcional.h"
#include "distribution/FormReativarProcesso.h"
#include "distribution/FormRedistribuicao.h"
#include "distribution/FormTransferirProcesso.h"
#include "framework/AbridoresMenu.h"

namespace {

// A form of one case on the case-chooser loop, with the item's options as
// they are.
template <class TForm>
AbridorItem NoLacoDoProcesso() {
    return [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
        j.EscolherProcessoEAbrir(TFormModelo::Criar<TForm>(j.JanelaPrincipal()).release(),
                                 i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                                 i.opcoes & FiltrarPorSetor);
    };
}

}  // namespace

void RegistrarAberturasDistribuicao(AbridoresMenu& a) {
    // "Redistribuição de Processo" and "Redistribuição Especial" of the pre-distribution menu;
    // one form serves every case of the loop.
    a.Registrar(QStringLiteral("TFormRedistribuicao"), NoLacoDoProcesso<TFormRedistribuicao>());
    a.Registrar(QStringLiteral("RedistribuioEspecialLC1401Click"), [](ServicosJanelaPrincipal& j,
                                                                      const ItemMenuPrincipal& i) {
        auto form = TFormModelo::Criar<TFormRedistribuicao>(j.JanelaPrincipal());
        form->RedistribuicaoEspecial = true;
        j.EscolherProcessoEAbrir(form.release(), i.opcoes & ConsultaAmpliada,
                                 i.opcoes & ConsultaExcepcional, i.opcoes & FiltrarPorSetor);
    });
    // "Cancelar Distribuição" of the distribution and of the external distribution.
    a.Registrar(QStringLiteral("TFormCancelarDistribuicao"),
                NoLacoDoProcesso<TFormCancelarDistribuicao>());
    // "Reativar Processo" of the distribution, and of the secretariat and the
    // magistrate, whose chooser finds the archived and written-off cases too.
    a.Registrar(QStringLiteral("TFormReativarProcesso"), NoLacoDoProcesso<TFormReativarProcesso>());
    a.Registrar(QStringLiteral("ReativarProcesso1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    j.EscolherProcessoEAbrir(
                        TFormModelo::Criar<TFormReativarProcesso>(j.JanelaPrincipal()).release(),
                        true, false, false);
                });
    // "Alterar Motivo da Distribuição" and "Alterar Juiz da Distribuição" of the
    // pre-distribution menu.
    a.Registrar(QStringLiteral("AlterarMotivodaReDistribuio1Click"),
                NoLacoDoProcesso<TFormAlterarDistribuicao>());
    a.Registrar(QStringLiteral("AlterarJuizProcesso1Click"),
                NoLacoDoProcesso<TFormAlterarDistribuicaoJuiz>());
    // "Desmembramento de Autos" of the pre-distribution and of the external distribution.
    a.Registrar(QStringLiteral("TFormDesmembrar"), NoLacoDoProcesso<TFormDesmembrar>());
    a.Registrar(QStringLiteral("DesmembramentodeAutos2Click"), NoLacoDoProcesso<TFormDesmembrar>());
    // "Transferência de Processos Entre Juízes, Secretários e Oficiais de Justiça" of the
    // distribution.
    a.Registrar(QStringLiteral("TFormTransferirProcesso"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TFormModelo::Criar<TFormTransferirProcesso>(j.JanelaPrincipal())->exec();
                });
    // "Certidões" of the distribution.
    a.Registrar(QStringLiteral("TFormCadastrarCertidao"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TFormModelo::Criar<TFormCadastrarCertidao>(j.JanelaPrincipal())->exec();
                });
    // "Conectar Processo" of the secretariat.
    a.Registrar(QStringLiteral("TFormConexaoProcesso"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TFormModelo::Criar<TFormConexaoProcesso>(j.JanelaPrincipal())->exec();
                });
    // "Criação de Novo Período Excepcional" of the administration and of the configuration.
    a.Registrar(QStringLiteral("TFormPeriodoExcepcional"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TFormModelo::Criar<TFormPeriodoExcepcional>(j.JanelaPrincipal())->exec();
                });
}
