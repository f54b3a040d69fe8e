/*
 * Judges the filter and the selection in memory, answering the first refusal, or nullopt when
 * nothing stands in the way.
 */
#include "movements/RecebimentoConclusosRegras.h"

std::optional<Recusa> RecusaFiltroConclusos(const FiltroConclusos& filtro) {
    // Dates count only when a period is asked for; equal bounds pass, as a one-day period.
    const bool periodoRuim =
        filtro.Periodo &&
        (!filtro.Inicial.isValid() || !filtro.Final.isValid() || filtro.Final < filtro.Inicial);
    if (!filtro.TemCartorio || (filtro.ExigeJuiz && !filtro.TemJuiz) || periodoRuim)
        return Recusa{QStringLiteral("Existem campos não preenchidos. Por favor, verifique.")};
    return std::nullopt;
}

std::optional<Recusa> RecusaRecebimentoConclusos(const DadosRecebimentoConclusos& dados) {
    if (std::optional<Recusa> recusa = RecusaFiltroConclusos(dados.Filtro)) return recusa;
    if (dados.Selecionados <= 0) return Recusa{QStringLiteral("Nenhum processo selecionado")};
    return std::nullopt;
}
