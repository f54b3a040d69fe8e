#include "intake/PartesProcessoRegras.h"

AlteracoesParte AlteracoesDoDetalhe(const DetalheParte& gravado, const DetalheParte& tela) {
    AlteracoesParte alteracoes;
    if (tela.Participacao > 0 && tela.Participacao != gravado.Participacao)
        alteracoes.Participacao = tela.Participacao;
    if (tela.Qualificacao > 0 && tela.Qualificacao != gravado.Qualificacao)
        alteracoes.Qualificacao = tela.Qualificacao;
    if (tela.Segredo != gravado.Segredo) alteracoes.Segredo = tela.Segredo;
    if (tela.Autora != gravado.Autora) alteracoes.Autora = tela.Autora;
    return alteracoes;
}

std::optional<Recusa> RecusaAlteracaoParte(const DadosAlteracaoParte& dados) {
    if (dados.ProcessoParteId == 0 || AlteracoesDoDetalhe(dados.Gravado, dados.Tela).Vazia())
        return Recusa{};
    return std::nullopt;
}

QString FaltaParteAoExcluir(const QList<ParteDoProcesso>& partes, const QSet<int>& selecionadas) {
    bool ativaSelecionada = false;
    bool passivaSelecionada = false;
    int ativasRestantes = 0;
    int passivasRestantes = 0;
    for (const ParteDoProcesso& parte : partes) {
        if (selecionadas.contains(parte.ProcessoParteId)) {
            ativaSelecionada = ativaSelecionada || parte.Ativa;
            passivaSelecionada = passivaSelecionada || parte.Passiva;
            continue;
        }
        if (parte.Excluida) continue;
        if (parte.Ativa) ++ativasRestantes;
        if (parte.Passiva) ++passivasRestantes;
    }
    if (ativaSelecionada && ativasRestantes == 0)
        return QStringLiteral("Esse processo não pode ficar sem parte ativa");
    if (passivaSelecionada && passivasRestantes == 0)
        return QStringLiteral("Esse processo não pode ficar sem parte passiva");
    return {};
}
