/*
 * Judges a move of cases from data the caller has already gathered and returns the first refusal
 * found, or nothing when the move may go on. Both functions look for a missing side before
 * comparing the two, so two empty keys are told as a missing choice and not as the same person on
 * both sides.
 */
#include "records/TransferenciaProcessosRegras.h"

namespace {

Recusa Informacao(const QString& mensagem) {
    return Recusa{mensagem, TipoMensagem::Informacao, -1, QString()};
}

}  // namespace

std::optional<Recusa> RecusaTransferenciaAdvogado(const DadosTransferenciaAdvogado& d) {
    if (!d.OrigemComProcessos)
        return Informacao(
            QStringLiteral("Para que a transferencia seja efetuada é necessário a escolha do "
                           "advogado origem com processos!"));
    if (!d.DestinoLido || d.Destino.isEmpty())
        return Informacao(QStringLiteral(
            "Para que a transferencia seja efetuada é necessário a escolha do advogado destino!"));
    // Destino has a key by now, so equality means one lawyer was chosen twice; the keys are
    // compared as exact text.
    if (d.Origem == d.Destino)
        return Informacao(
            QStringLiteral("O Advogado Origem não pode ser igual ao Advogado de Destino!"));
    return std::nullopt;
}

std::optional<Recusa> RecusaTransferenciaParte(const DadosTransferenciaParte& d) {
    if (d.Origem.isEmpty() || d.Destino.isEmpty())
        return Informacao(
            QStringLiteral("Parte Destino/Origem vazios!\rFavor selecionar corretamente a parte."));
    if (d.Origem == d.Destino)
        return Informacao(QStringLiteral("A Parte Origem não pode ser igual à Parte Destino!"));
    return std::nullopt;
}
