/*
 * Refuses an appeal on the first check that fails: a missing class is reported before an invalid
 * CNJ class, whose refusal also carries the name tv1.
 */
#include "intake/RecebimentoRecursoRegras.h"

std::optional<Recusa> RecusaRecebimentoRecurso(const DadosRecebimentoRecurso& dados) {
    if (!dados.ClasseEscolhida)
        return Recusa{QStringLiteral("Você deve selecionar uma classe"), TipoMensagem::Erro};
    if (!dados.ClasseCnjValida)
        return Recusa{QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                      TipoMensagem::Simples, -1, QStringLiteral("tv1")};
    return std::nullopt;
}
