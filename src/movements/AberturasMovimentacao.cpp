#include "movements/AberturasMovimentacao.h"

#include "admin/FormCadastrarTiposCertidaoComarca.h"
#include "framework/AbridoresMenu.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "movements/FormArquivarLote.h"
#include "movements/FormArquivarProcesso.h"
#include "movements/FormBaixarLote.h"
#include "movements/FormBaixarProcesso.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormConsultarAudiencia.h"
#include "movements/FormDesarquivarProcesso.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormDocumentoVariaveis.h"
#include "movements/FormEnviarProcesso.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormReceberProcesso.h"
#include "movements/FormReceberProcessosConclusos.h"
#include "movements/FrmCadastrarSentenca.h"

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

// A form on the case loop whose chooser is widened only while an exceptional
// period is open.
template <class TForm>
AbridorItem AmpliadoNoPeriodoExcepcional() {
    return [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
        j.AbrirFormularioProcesso(
            TFormModelo::Criar<TForm>(j.JanelaPrincipal()).release(),
            (i.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) && j.PeriodoExcepcionalAberto());
    };
}

}  // namespace

void RegistrarAberturasMovimentacao(AbridoresMenu& a) {
    // Receiving conclusions: the secretariat receives what the judge returned, the
    // judge's office what was concluded, for any judge.
    a.Registrar(QStringLiteral("ReceberProcessosConclusos1Click"), [](ServicosJanelaPrincipal& j,
                                                                      const ItemMenuPrincipal&) {
        auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(j.JanelaPrincipal());
        form->PerfilRecebimento = perfil::Cartorio;
        form->exec();
    });
    a.Registrar(QStringLiteral("ReceberProcessosConclusos2Click"), [](ServicosJanelaPrincipal& j,
                                                                      const ItemMenuPrincipal&) {
        auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(j.JanelaPrincipal());
        form->ModoMagistrado = true;
        form->PerfilRecebimento = perfil::Magistrado;
        form->exec();
    });
    // Archiving, writing off and unarchiving one case, on the case loop.
    a.Registrar(QStringLiteral("TFormArquivarProcesso"), NoLacoDoProcesso<TFormArquivarProcesso>());
    a.Registrar(QStringLiteral("TFormBaixarProcesso"), NoLacoDoProcesso<TFormBaixarProcesso>());
    a.Registrar(QStringLiteral("TFormDesarquivarProcesso"),
                NoLacoDoProcesso<TFormDesarquivarProcesso>());
    // The judgments and the hearings of a case, on the case loop; the secretariat's and the
    // magistrate's items widen the chooser while an exceptional period is open.
    a.Registrar(QStringLiteral("TfrmCadastrarSentenca"),
                AmpliadoNoPeriodoExcepcional<TfrmCadastrarSentenca>());
    a.Registrar(QStringLiteral("TFormCadastrarAudiencia"),
                AmpliadoNoPeriodoExcepcional<TFormCadastrarAudiencia>());
    // The hearing lookup, straight from the menu.
    a.Registrar(QStringLiteral("TFormConsultarAudiencia"), AbrirCriado<TFormConsultarAudiencia>());
    // The documents of a case, through the case loop.
    a.Registrar(QStringLiteral("TFormCadastrarDocumentoProcesso_0"),
                NoLacoDoProcesso<TFormCadastrarDocumentoProcesso_0>());
    a.Registrar(QStringLiteral("TFormDocumentoVariaveis"), AbrirCriado<TFormDocumentoVariaveis>());
    // The templates of the sector, and of the district on the configuration menu.
    a.Registrar(QStringLiteral("TFormDocumentoArvoreModeloNovo"),
                AbrirCriado<TFormDocumentoArvoreModeloNovo>());
    a.Registrar(QStringLiteral("CadastrarModeloGenrico1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(j.JanelaPrincipal())
                        ->EditarModelosGenericos();
                });
    // The movement form, on the case chooser's loop of every menu that moves cases.
    for (const char* nome : {"MovimentacaoProcessosClick", "TFormMovimentarProcessoCNJ"})
        a.Registrar(
            QString::fromLatin1(nome), [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                j.AbrirFormularioProcesso(
                    TFormModelo::Criar<TFormMovimentarProcessoCNJ>(j.JanelaPrincipal()).release(),
                    false);
            });
    // Browsing the movement-type table: nothing to choose, the tree opens at
    // its first code.
    a.Registrar(QStringLiteral("ListarTipoMovimentaoCNJ1Click"), [](ServicosJanelaPrincipal& j,
                                                                    const ItemMenuPrincipal&) {
        auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(j.JanelaPrincipal());
        lista->RestringirPerfil = false;
        lista->CodigoInicial = QStringLiteral("1");
        lista->btnSelecionar->setEnabled(false);
        lista->exec();
    });
    // Archiving a batch of the user's office's cases, from the office's and the
    // external distribution's menus; writing off a batch of an office's cases.
    a.Registrar(QStringLiteral("TFormArquivarLote"), AbrirCriado<TFormArquivarLote>());
    a.Registrar(QStringLiteral("TFormBaixarLote"), AbrirCriado<TFormBaixarLote>());
    // Sending and receiving cases between sectors: the send items of these
    // menus list only the cases of the chosen destination's offices.
    a.Registrar(QStringLiteral("TFormReceberProcesso"), AbrirCriado<TFormReceberProcesso>());
    a.Registrar(QStringLiteral("EnviarProcessoPorSetorDestinoClick"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    Sessao().EnvioPorSetorDestino = true;
                    TFormModelo::Criar<TFormEnviarProcesso>(j.JanelaPrincipal())->exec();
                });
    // The certificate kinds of a district take their templates from the
    // sector's template picker.
    TFormCadastrarTiposCertidaoComarca::EscolherModelo =
        [](QWidget* dono) -> std::optional<ModeloEscolhido> {
        auto escolha = TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(dono);
        escolha->FecharAoEscolher = true;
        escolha->exec();
        if (!escolha->Escolheu) return std::nullopt;
        return ModeloEscolhido{escolha->ModeloEscolhidoId, escolha->TituloEscolhido};
    };
}
