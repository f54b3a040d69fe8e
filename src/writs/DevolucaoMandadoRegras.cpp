/*
 * Checks a writ's return from the bailiff and words its messages. RecusaDevolucao reports the
 * first obstacle it meets, naming the control concerned, and asks SituacaoEscolheIntimados whether
 * the number of selected parties matters.
 */
#include "writs/DevolucaoMandadoRegras.h"

#include "writs/SituacaoMandado.h"

namespace devolucao {

std::optional<Recusa> RecusaDevolucao(const DadosDevolucao& dados) {
    if (!dados.HaMandado)
        return Recusa{QStringLiteral("Não há documento(s) recebido(s) para o oficial de justiça "
                                     "selecionado !"),
                      TipoMensagem::Simples, -1, QStringLiteral("intOficialJusticaId")};
    if (dados.Situacao <= 0)
        return Recusa{QStringLiteral("Selecione a situação!"), TipoMensagem::Simples, -1,
                      QStringLiteral("intMandadoHistoricoSituacaoId")};
    // The count is looked at only for an outcome that depends on chosen recipients; with any
    // other, zero selected parties is accepted.
    if (SituacaoEscolheIntimados(dados.Situacao) && dados.PartesSelecionadas == 0)
        return Recusa{QStringLiteral("Você deve selecionar pelo menos uma parte intimada \rpara "
                                     "devolver com a situação ") +
                          dados.NomeSituacao + QStringLiteral("."),
                      TipoMensagem::Simples, -1, QStringLiteral("grdMandadoParte")};
    return std::nullopt;
}

bool SituacaoEscolheIntimados(int situacao) {
    return situacao == mandado::kCumpridoSelecionados;
}

QString PerguntaDevolver(int mandado, int processo) {
    return QStringLiteral("Deseja devolver o mandado nº %1 do processo nº %2 !")
        .arg(mandado)
        .arg(processo);
}

// The database's text is filled in last, so a "%1" inside it is left as it is and not taken for a
// placeholder.
QString MensagemFalhaDevolucao(int erro, const QString& mensagem) {
    return QStringLiteral("Erro N.:%1\rOcorreu um erro no %2\r").arg(erro).arg(mensagem);
}

}  // namespace devolucao
