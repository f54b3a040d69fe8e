/*
 * Decides whether the outcome chosen for a returned writ is complete enough to send, and words the
 * failure when receiving it does not succeed. The checks stop at the first refusal, which also
 * names the control concerned.
 */
#include "writs/ReceberMandadoRegras.h"

#include "writs/ResumoExpedienteRegras.h"

namespace recebimento_mandado {

std::optional<Recusa> RecusaResultado(const DadosResultado& dados) {
    if (dados.Situacao <= 0)
        return Recusa{QStringLiteral("Selecione a situação!"), TipoMensagem::Informacao, -1,
                      QStringLiteral("intMandadoHistoricoSituacaoId")};
    if (dados.ExigeJustificativa && dados.Justificativa <= 0)
        return Recusa{QStringLiteral("Selecione a justificativa!"), TipoMensagem::Informacao, -1,
                      QStringLiteral("intTipoJustificativaMandadoId")};
    // Only outcomes that single out the recipients served need a selected one; the others pass
    // with none.
    if (resumo_expediente::SituacaoEscolheIntimados(dados.Situacao) &&
        dados.PartesSelecionadas == 0)
        return Recusa{QStringLiteral("Você deve selecionar pelo menos uma parte intimada \r para "
                                     "devolver com a situação ") +
                          dados.NomeSituacao + QStringLiteral("."),
                      TipoMensagem::Simples, -1, QStringLiteral("grdMandadoParte")};
    return std::nullopt;
}

// The message goes in last, so a "%1" inside it is not taken for a place still to fill.
QString MensagemFalhaRecebimento(int mandado, int erro, const QString& mensagem) {
    return QStringLiteral(
               "Não foi possível Receber o mandado!%1\rErro N.:%2\rOcorreu um erro no "
               "%3\r")
        .arg(mandado)
        .arg(erro)
        .arg(mensagem);
}

}  // namespace recebimento_mandado
