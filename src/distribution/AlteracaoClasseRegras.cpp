/*
 * Decides whether a change of competence and class may be saved, working only on the values it is
 * given. The caller fills in CompetenciaDoCartorio, asks PerguntarJuizadoEspecial whether a
 * confirmation is due, stores the answer in JuizadoConfirmado and then calls
 * RecusaAlteracaoClasse. Both functions start from RecusaDaEscolha, so the question is not put to
 * the user while an earlier check still refuses.
 */
#include "distribution/AlteracaoClasseRegras.h"

namespace {

const QString kProcessoTrocado = QStringLiteral(
    "Não foi possível salvar a alteração. O número de processo carregado para esta tela é "
    "diferente do processo escolhido na tela anterior. Por favor, feche a tela sem salvar e "
    "tente novamente!");
const QString kSemCompetencia = QStringLiteral("Por favor, selecione uma competência!");
const QString kSemClasse = QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!");
const QString kCompetenciaDeOutroCartorio =
    QStringLiteral("A competência selecionada não pode deve escolhida para esta secretaria. ");
const QString kSemMotivo = QStringLiteral(
    "A Classe CNJ foi escolhida, mas não foi informado o motivo. Por favor, informe o motivo da "
    "alteração e salve novamente.");

// Steps before the office's competences are looked at.
std::optional<Recusa> RecusaDaEscolha(const DadosAlteracaoClasse& dados) {
    if (dados.ProcessoCarregado != dados.ProcessoEsperado) return Recusa{kProcessoTrocado};
    // Text and id must both be present: a blank text with id 21 is refused, and so is a filled
    // text with id 0.
    if (dados.Competencia.trimmed().isEmpty() || dados.CompetenciaId <= 0)
        return Recusa{kSemCompetencia, TipoMensagem::Simples, -1,
                      QStringLiteral("intCompetenciaId")};
    // With an empty tree NoComFilhos is ignored and this check passes.
    if (dados.ArvoreComNos && dados.NoComFilhos)
        return Recusa{kSemClasse, TipoMensagem::Simples, -1, QStringLiteral("ArvoreClasseCNJ")};
    return std::nullopt;
}

}  // namespace

bool CompetenciaDeJuizadoEspecial(int competenciaId) {
    return competenciaId == 21 || competenciaId == 22;
}

bool PerguntarJuizadoEspecial(const DadosAlteracaoClasse& dados) {
    // Competence 21 outside the office gives true; 21 within it, or 30 outside it, gives false.
    return !RecusaDaEscolha(dados) && !dados.CompetenciaDoCartorio &&
           CompetenciaDeJuizadoEspecial(dados.CompetenciaId);
}

std::optional<Recusa> RecusaAlteracaoClasse(const DadosAlteracaoClasse& dados) {
    if (std::optional<Recusa> recusa = RecusaDaEscolha(dados)) return recusa;
    if (!dados.CompetenciaDoCartorio) {
        // Declining the question was already the answer: only the focus moves.
        if (CompetenciaDeJuizadoEspecial(dados.CompetenciaId)) {
            if (!dados.JuizadoConfirmado)
                return Recusa{{}, TipoMensagem::Simples, -1, QStringLiteral("intCompetenciaId")};
        } else {
            return Recusa{kCompetenciaDeOutroCartorio, TipoMensagem::Simples, -1,
                          QStringLiteral("intCompetenciaId")};
        }
    }
    // A new competence alone needs no reason: class 7 kept as 7 passes with a blank one, while 7
    // to 9 with only spaces is refused.
    if (dados.ClasseEscolhida != dados.ClasseAtual && dados.Motivo.trimmed().isEmpty())
        return Recusa{kSemMotivo, TipoMensagem::Informacao, -1, QStringLiteral("strMotivo")};
    return std::nullopt;
}

bool AlteracaoSemEfeito(int classeGravada, int competenciaGravada, int classeEscolhida,
                        int competenciaEscolhida) {
    return classeGravada == classeEscolhida && competenciaGravada == competenciaEscolhida;
}
