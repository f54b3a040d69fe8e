/*
 * Judges a location before it is saved and gives back the first refusal found, as a warning, or
 * nothing when no check objects.
 */
#include "records/LocalizacaoProcessoRegras.h"

namespace {

Recusa Aviso(const QString& mensagem, const QString& controle = {}) {
    return Recusa{mensagem, TipoMensagem::Aviso, -1, controle};
}

}  // namespace

std::optional<Recusa> RecusaLocalizacao(const DadosLocalizacao& d) {
    const bool autos = d.Tipo == QLatin1String("P");
    if (!autos && d.ItemId.isEmpty())
        return Aviso(QStringLiteral("Nenhum objeto/arma/valor associado"));
    if (d.Localizacao.trimmed().isEmpty())
        return Aviso(QStringLiteral("Por favor, informe a localização do processo!"),
                     QStringLiteral("strLocalizacao"));
    // An item passes with a count of 0 or 1; from 2 cases on it is refused.
    if (!autos && d.ProcessosNoLote > 1)
        return Aviso(QStringLiteral(
            "A localização em lote vale apenas para os autos do processo (aba \"Processo\")."));
    return std::nullopt;
}
