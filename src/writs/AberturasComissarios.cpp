#include "writs/AberturasComissarios.h"

#include "framework/AbridoresMenu.h"
#include "writs/FormCadastrarAR.h"
#include "writs/FormComissario.h"
#include "writs/FormSituacaoAR.h"
#include "writs/FormSolicitacao.h"

void RegistrarAberturasComissarios(AbridoresMenu& a) {
    // "Aviso de Recebimento (AR)" of the secretariat: the receipts of one
    // case; the case chooser's loop offers the next case when it closes.
    a.Registrar(QStringLiteral("TFormCadastrarAR"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal& i) {
                    j.EscolherProcessoEAbrir(
                        TFormModelo::Criar<TFormCadastrarAR>(j.JanelaPrincipal()).release(),
                        i.opcoes & ConsultaAmpliada, i.opcoes & ConsultaExcepcional,
                        i.opcoes & FiltrarPorSetor);
                });
    // "Situação dos Avisos de Recebimentos (ARs)" of the system configuration.
    a.Registrar(QStringLiteral("SituacaodosARs1Click"), AbrirCriado<TFormSituacaoAR>());
    // "Comissários" of the commissioners' menu: the register.
    a.Registrar(QStringLiteral("TFormComissario"), AbrirCriado<TFormComissario>());
    // "Solicitações": the district's requests.
    a.Registrar(QStringLiteral("TFormSolicitacao"), AbrirCriado<TFormSolicitacao>());
}
