/*
 * Decides whether a save is refused from facts the caller has already gathered; nothing here
 * queries the database. An empty optional lets the save go on, while a Recusa carries the message
 * and the field it concerns.
 */
#include "penal/TabelasVECRegras.h"

namespace tabelas_vec {

std::optional<Recusa> RecusaLocalCumprimentoPena(const DadosDescricao& dados) {
    // Only the flag is read, so the caller must have set repetida before asking.
    if (!dados.repetida) return std::nullopt;
    return Recusa{kLocalRepetido, TipoMensagem::Aviso, -1,
                  QStringLiteral("strLocalCumprimentoPena")};
}

std::optional<Recusa> RecusaTipoMovimentacaoVEC(const DadosDescricao& dados) {
    if (!dados.repetida) return std::nullopt;
    return Recusa{kTipoRepetido, TipoMensagem::Aviso, -1, QStringLiteral("strTipoMovimentacaoVEC")};
}

std::optional<Recusa> RecusaCapaProcessoVEC(bool processoEscolhido) {
    if (processoEscolhido) return std::nullopt;
    return Recusa{kSelecioneProcesso, TipoMensagem::Simples, -1,
                  QStringLiteral("intProcessoVECId")};
}

QString TipoPrograma(const QString& codigo) {
    // The match is exact: "s" or "S " gives an empty string.
    if (codigo == QLatin1String("S")) return QStringLiteral("Convencional");
    if (codigo == QLatin1String("N")) return QStringLiteral("Especial");
    return {};
}

}  // namespace tabelas_vec
