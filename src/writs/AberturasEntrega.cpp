/*
 * Ties the menu items for handing writs to the bailiff and taking them back to the functions that
 * open their screens. Two items open their form directly through AbrirCriado. The other two first
 * query the bailiff linked to the session's user: one hands the id found to the return form, the
 * other opens the desk when a row exists and otherwise warns and stops. Both queries run at the
 * click, so they see the user of that moment, not the one at registration.
 */
#include "writs/AberturasEntrega.h"

#include "framework/AbridoresMenu.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/FormDevolverMandado.h"
#include "writs/FormERMandadoOficialJustica.h"
#include "writs/FormERMandadoOficialJusticaSql.h"
#include "writs/FormEntregarMandado.h"
#include "writs/FormEntregarMandadoSql.h"

void RegistrarAberturasEntrega(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormEntregarMandado"), AbrirCriado<TFormEntregarMandado>());
    a.Registrar(QStringLiteral("TFormDevolverMandado"), AbrirCriado<TFormDevolverMandado>());
    // The bailiff's own item starts on the bailiff the user is.
    a.Registrar(QStringLiteral("DevolverExpedienteprasecretaria1Click"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    auto form = TFormModelo::Criar<TFormDevolverMandado>(j.JanelaPrincipal());
                    Query oficial(Sessao().Conexao, sqlentrega::kOficialDoUsuario);
                    oficial.ParamByName("intUsuarioId") = Sessao().UsuarioId;
                    oficial.Open();
                    // Set before exec(), which holds this function until the form closes; a value
                    // given later would come too late to start on.
                    form->OficialInicial = oficial.FieldByName("intOficialJusticaId").AsInteger();
                    form->exec();
                });
    // The bailiff's writ desk: from the magistrate's menu as it is, from the
    // bailiff's own menu only for a user who is a bailiff.
    a.Registrar(QStringLiteral("TFormERMandadoOficialJustica"),
                AbrirCriado<TFormERMandadoOficialJustica>());
    a.Registrar(QStringLiteral("ProtocoloEletrnico13Click"), [](ServicosJanelaPrincipal& j,
                                                                const ItemMenuPrincipal&) {
        Query oficial(Sessao().Conexao, sqlmesaoficial::kOficialDoUsuario);
        oficial.ParamByName("intUsuarioId") = Sessao().UsuarioId;
        oficial.Open();
        // The row only decides whether the desk opens; no bailiff id is passed to the form.
        if (oficial.IsEmpty()) {
            MensagemAviso(QStringLiteral(
                "Usuário não está vinculado a um oficial de justiça. Entre em contato"
                " com a Central de Mandados"));
            return;
        }
        auto form = TFormModelo::Criar<TFormERMandadoOficialJustica>(j.JanelaPrincipal());
        form->exec();
    });
}
