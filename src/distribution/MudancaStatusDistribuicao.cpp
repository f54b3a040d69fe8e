/*
 * Runs a status-change procedure, tells the user the outcome and returns its error code, even for
 * a refusal; nullopt means that the call itself failed.
 */
#include "distribution/MudancaStatusDistribuicao.h"

#include "framework/ChamadaProcedimento.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

std::optional<int> ExecutarMudancaStatus(Query& chamada, const QString& titulo) {
    RespostaProcedimento resposta;
    {
        // The block ends this object's life before a message opens.
        CursorEspera espera;
        resposta = ChamarProcedimento(chamada, {"interro", "msg"});
    }
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return std::nullopt;
    }
    if (!resposta.Ok())
        MostrarRecusa(resposta, titulo);
    else
        ShowMessage(QStringLiteral("Operação feita com sucesso"));
    return resposta.erro;
}
