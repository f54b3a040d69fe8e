/*
 * Refuses a redistribution that lacks its justification or the choice its mode needs, a zone or a
 * bailiff, stopping at the first fault.
 */
#include "writs/RedistribuirMandadoRegras.h"

namespace redistribuir {

namespace {

// A combo value of "0" counts as no choice, even with blanks around it, whereas "00" would pass as
// chosen.
bool Vazio(const QString& valor) {
    return valor.trimmed().isEmpty() || valor.trimmed() == QLatin1String("0");
}

}  // namespace

std::optional<Recusa> RecusaRedistribuicao(const DadosRedistribuicao& dados) {
    if (dados.Justificativa.trimmed().isEmpty())
        return Recusa{QStringLiteral("Preencha a justificativa."), TipoMensagem::Informacao, -1,
                      QStringLiteral("strJustificativa")};
    if (!dados.Direcionado && Vazio(dados.Zona))
        return Recusa{QStringLiteral("Informe o distrito."), TipoMensagem::Informacao, -1,
                      QStringLiteral("intZonaGeograficaId")};
    if (dados.Direcionado && Vazio(dados.Oficial))
        return Recusa{QStringLiteral("Informe o oficial de justiça."), TipoMensagem::Informacao, -1,
                      QStringLiteral("intOficialJusticaId")};
    return std::nullopt;
}

}  // namespace redistribuir
