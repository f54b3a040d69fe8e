/*
 * Judges article data before it is saved or linked: a missing law, number or chosen article gives
 * a refusal naming the message and the control concerned. It also decides which parties get a new
 * link, and everything rests on the arguments alone.
 */
#include "records/ArtigoRegras.h"

namespace {

Recusa Avisar(const QString& mensagem, const QString& controle) {
    return Recusa{mensagem, TipoMensagem::Aviso, -1, controle};
}

const QString kLei = QStringLiteral("intLeiId");
const QString kSemLei = QStringLiteral("Favor escolher a Lei.");

}  // namespace

std::optional<Recusa> RecusaArtigo(const DadosArtigo& dados) {
    if (dados.LeiId.trimmed().isEmpty()) return Avisar(kSemLei, kLei);
    if (dados.NumeroArtigo.trimmed().isEmpty())
        return Avisar(QStringLiteral("Favor informar o número do Artigo."),
                      QStringLiteral("strNumeroArtigo"));
    return std::nullopt;
}

std::optional<Recusa> RecusaEscolhaArtigo(const QString& leiId) {
    if (leiId.trimmed().isEmpty()) return Avisar(kSemLei, kLei);
    return std::nullopt;
}

std::optional<Recusa> RecusaVinculoArtigo(const QString& artigoId) {
    if (!artigoId.trimmed().isEmpty()) return std::nullopt;
    return Avisar(
        QStringLiteral("Favor escolher o Artigo a ser vinculado à(s) parte(s) selecionada(s)."),
        QStringLiteral("intArtigoId"));
}

bool ParteRecebeArtigo(const QList<std::optional<int>>& solicitantesVinculados,
                       std::optional<int> solicitante) {
    // contains(nullopt) would overlook links held under a requester, so the list must be empty
    // here: with 5 already linked, no requester gives false, while requester 7 gives true.
    if (!solicitante) return solicitantesVinculados.isEmpty();
    return !solicitantesVinculados.contains(solicitante);
}
