/*
 * Refuses a witness link that lacks its witness or its "Arrolado Por:" key, and builds the pattern
 * of the witness search.
 */
#include "records/VincularTestemunhaRegras.h"

std::optional<Recusa> RecusaVinculoTestemunha(const DadosVinculoTestemunha& dados) {
    if (dados.TestemunhaId <= 0) return Recusa{{}, TipoMensagem::Simples, -1, {}};
    // toInt gives 0 for text that is no number, so such a key is refused like a blank one.
    if (dados.Arrolamento.trimmed().isEmpty() || dados.Arrolamento.toInt() <= 0)
        return Recusa{QStringLiteral("Campo Arrolamento tem de ser preenchido!"),
                      TipoMensagem::Simples, -1, QStringLiteral("intTipoArrolamentoID")};
    return std::nullopt;
}

QString ParametroBuscaTestemunha(const QString& nome) {
    return u'%' + nome.trimmed() + u'%';
}
