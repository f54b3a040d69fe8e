#include "writs/AberturasEntrega.h"

#include "framework/AbridoresMenu.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "writs/FormDevolverMandado.h"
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
                    form->OficialInicial = oficial.FieldByName("intOficialJusticaId").AsInteger();
                    form->exec();
                });
}
