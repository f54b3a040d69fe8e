/*
 * Decides whether the outcome of a returned writ may be changed, and words the question, the
 * failure text and the urgency. RecusaAlteracao tests plain values in a fixed order and returns
 * the first refusal, or nullopt when none applies.
 */
#include "writs/ResumoExpedienteRegras.h"

namespace resumo_expediente {

bool SituacaoAlteravel(int situacao) {
    return situacao == 109 || situacao == 110 || situacao == 111 || situacao == 114;
}

bool SituacaoEscolheIntimados(int situacao) {
    return situacao == 114;
}

std::optional<Recusa> RecusaAlteracao(const DadosAlteracao& dados) {
    // The fulfilment date comes first, since without it no choice on the screen could make the
    // change possible. This refusal is also the only one with no control name.
    if (!dados.TemCumprimento)
        return Recusa{
            QStringLiteral("Só podem ser alterados os status dos mandados já devolvidos e "
                           "recebidos pela central de mandados"),
            TipoMensagem::Simples, -1, QString()};
    if (dados.Situacao <= 0)
        return Recusa{QStringLiteral("Selecione a situação!"), TipoMensagem::Informacao, -1,
                      QStringLiteral("intMandadoHistoricoSituacaoId")};
    if (dados.ExigeJustificativa && dados.Justificativa <= 0)
        return Recusa{QStringLiteral("Por favor, confirme a justificativa!"),
                      TipoMensagem::Informacao, -1,
                      QStringLiteral("intTipoJustificativaMandadoId")};
    // Outcome 114 with PartesSelecionadas 0 is refused here, while outcome 110 with 0 passes,
    // because only 114 depends on the recipients chosen.
    if (SituacaoEscolheIntimados(dados.Situacao) && dados.PartesSelecionadas == 0)
        return Recusa{QStringLiteral("Você deve selecionar pelo menos uma parte intimada \rpara "
                                     "devolver com a situação ") +
                          dados.NomeSituacao + QStringLiteral("."),
                      TipoMensagem::Simples, -1, QStringLiteral("grdMandadoParte")};
    return std::nullopt;
}

QString PerguntaAlterar(int mandado) {
    return QStringLiteral("Receber mandado nº %1 ?").arg(mandado);
}

QString MensagemFalhaAlteracao(int mandado, int erro, const QString& mensagem) {
    // The free text goes in last: an earlier arg() would let a "%1" or "%2" inside it be taken for
    // a placeholder.
    return QStringLiteral(
               "Não foi possível alterar o recebimento do mandado nº %1\rErro N.:%2\r"
               "Ocorreu um erro no %3\r")
        .arg(mandado)
        .arg(erro)
        .arg(mensagem);
}

QString TextoUrgente(const QString& bolMandadoUrgente) {
    // Only an exact "S" counts as urgent; an empty value or a lower-case "s" reads as "Não".
    return bolMandadoUrgente == QLatin1String("S") ? QStringLiteral("Sim ") : QStringLiteral("Não");
}

}  // namespace resumo_expediente
