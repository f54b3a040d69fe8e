/*
 * Decides whether a court may be linked to a registry office: the first rule broken returns a
 * refusal with its message and field name, and an empty optional accepts the link.
 */
#include "admin/VarasRegras.h"

std::optional<Recusa> RecusaVaraCartorio(const DadosVaraCartorio& dados) {
    if (dados.CartorioId == 0)
        return Recusa{QStringLiteral("Campo obrigatório.\rInforme a secretaria."),
                      TipoMensagem::Simples, -1, QStringLiteral("intCartorioId")};
    if (dados.VaraId == 0)
        return Recusa{QStringLiteral("Campo obrigatório.\rInforme a Vara"), TipoMensagem::Simples,
                      -1, QStringLiteral("intVaraId")};
    // Tested last, so a missing id is reported before a repeated pair.
    if (dados.Repetido)
        return Recusa{QStringLiteral("Esta vara já está vinculada a esta secretaria."),
                      TipoMensagem::Informacao, -1, QStringLiteral("intCartorioId")};
    return std::nullopt;
}
