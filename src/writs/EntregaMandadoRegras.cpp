/*
 * Checks a delivery and a quick search before they go ahead, and words the messages of both
 * delivery and its removal. The functions keep no state and work only on what they are given.
 */
#include "writs/EntregaMandadoRegras.h"

namespace entrega {

// Judges a single writ, so a selection needs one call for each; the number in the message tells
// which writ was left out.
std::optional<Recusa> RecusaEntregaMandado(const DadosEntrega& dados) {
    if (dados.Destinatarios > 0) return std::nullopt;
    return Recusa{QStringLiteral("O mandado nº %1 não foi entregue, pois não possui pelo menos uma "
                                 "parte/testemunha vinculada.\rEntre na tela de geração do "
                                 "expediente e finalize seu cadastro")
                      .arg(dados.Mandado),
                  TipoMensagem::Simples, -1, QStringLiteral("dbgMandadoExpedido")};
}

QString MensagemFalhaEntrega(int erro, const QString& mensagem) {
    return QStringLiteral(
               "Não foi possível entregar o mandado para o oficial de justiça! \rErro "
               "N.:%1\rOcorreu um erro no %2\r")
        .arg(erro)
        .arg(mensagem);
}

QString PerguntaExcluirEntrega(int mandado, int processo) {
    return QStringLiteral("Deseja excluir a entrega do mandado nº %1 do processo nº %2?")
        .arg(mandado)
        .arg(processo);
}

// Only blank text is refused here; "abc" passes, so the caller still has to deal with text that is
// no number.
std::optional<Recusa> RecusaPesquisaDocumento(const QString& texto) {
    if (!texto.trimmed().isEmpty()) return std::nullopt;
    return Recusa{kSemNumeroDocumento, TipoMensagem::Simples, -1, QStringLiteral("edExpediente")};
}

}  // namespace entrega
