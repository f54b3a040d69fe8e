/*
 * Decides whether a party may be linked or added to a case, from the choices on the screen and the
 * links it already has. The choices are judged first and the existing links last, so a missing
 * choice is told before a duplicate. When an addition is not refused, VinculoParaReativar tells
 * whether to revive an old link or write a new one.
 */
#include "records/VinculoParteRegras.h"

namespace {

Recusa Aviso(const QString& mensagem) {
    return Recusa{mensagem, TipoMensagem::Aviso, -1, QString()};
}

}  // namespace

std::optional<Recusa> RecusaVinculosExistentes(const QList<VinculoExistente>& vinculos,
                                               bool turmaRecursal, const QString& lado) {
    for (const VinculoExistente& vinculo : vinculos) {
        // An appeals panel compares sides alone, so an excluded link still blocks its own side:
        // with a link on "A", a new "A" is refused and a "P" passes.
        if (turmaRecursal) {
            if (vinculo.AtivoPassivo == lado)
                return Aviso(QStringLiteral("Parte já consta como ") +
                             (lado == QLatin1String("A") ? QStringLiteral("Ativa")
                                                         : QStringLiteral("Passiva")) +
                             QStringLiteral(" no processo."));
        } else if (!vinculo.Excluida) {
            return Aviso(QStringLiteral("Parte já vinculada ao processo."));
        }
    }
    return std::nullopt;
}

std::optional<Recusa> RecusaVinculoParte(const DadosVinculoParte& d) {
    if (!d.ParteSelecionada) return Aviso(QStringLiteral("Nenhuma Parte Selecionada"));
    if (d.TipoParticipacao.isEmpty() || d.TipoParticipacaoId.isEmpty())
        return Aviso(QStringLiteral("Tipo de Participação Inválido!"));
    if (d.Qualificacao.isEmpty()) return Aviso(QStringLiteral("Qualificação Inválida!"));
    return RecusaVinculosExistentes(d.Vinculos, d.TurmaRecursal, d.Lado);
}

std::optional<Recusa> RecusaAditamentoParte(const DadosAditamentoParte& d) {
    if (!d.ParteSelecionada) return Aviso(QStringLiteral("Nenhuma parte selecionada!"));
    if (d.TipoParticipacaoId.isEmpty())
        return Aviso(QStringLiteral("Tipo de Participação inválido!"));
    if (d.Qualificacao.isEmpty()) return Aviso(QStringLiteral("Qualificação inválida!"));
    if (d.Justificativa.trimmed().isEmpty())
        return Aviso(QStringLiteral("É Necessário Preencher a Justificativa."));
    // One standing link is enough to refuse, whatever its side or the court.
    for (const VinculoExistente& vinculo : d.Vinculos)
        if (!vinculo.Excluida)
            return Aviso(QStringLiteral("Esta parte ja esta vinculada ao processo!"));
    return std::nullopt;
}

// Relies on the list being sorted newest first. It does not look for standing links, so it has
// meaning only after RecusaAditamentoParte has let the addition through.
int VinculoParaReativar(const QList<VinculoExistente>& vinculos) {
    for (const VinculoExistente& vinculo : vinculos)
        if (vinculo.Excluida) return vinculo.ProcessoParteId;
    return 0;
}
