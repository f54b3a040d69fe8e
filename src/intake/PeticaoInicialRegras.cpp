/*
 * Decides whether a petition may be distributed, working on values already read from the form and
 * on callbacks for whatever must be asked or looked up at that moment. The checks run in a fixed
 * order and stop at the first failure, which comes back as a refusal holding the message, its
 * kind, the tab and the name of the control to focus; no value means that nothing stands in the
 * way. The parts and the slip have checks of their own, which the full check calls in their turn.
 * Before showing a refusal, the form passes it through RecusaNaAbaAlcancada, which moves it to a
 * tab the clerk has reached.
 */
#include "intake/PeticaoInicialRegras.h"

namespace {

// Text made only of spaces counts as blank.
bool Vazio(const QString& texto) {
    return texto.trimmed().isEmpty();
}

// A step left unset counts as passed; calling an empty std::function would throw.
bool Passa(const std::function<bool()>& passo) {
    return !passo || passo();
}

// A tab of -1 means the refusal is only a message: the form shows it and leaves the tab and focus
// alone.
Recusa Recusar(TipoMensagem tipo, const QString& mensagem, int aba = -1,
               const QString& controle = QString()) {
    return Recusa{mensagem, tipo, aba, controle};
}

}  // namespace

// The slip a distribution takes: a refusal goes to the costs tab with the
// focus on the number.
std::optional<Recusa> RecusaBoletoPeticao(const DadosDistribuicaoPeticao& d,
                                          const PassosDistribuicaoPeticao& passos) {
    if (d.BoletoDispensado) return std::nullopt;
    const auto recusar = [](const QString& mensagem) {
        return Recusa{mensagem, TipoMensagem::Simples, AbaCustas, QStringLiteral("intBoletoId")};
    };
    const bool numeroDigitado = !Vazio(d.NumeroBoleto);
    // An optional slip may be left blank, but once its number is typed the value and the payment
    // date must come with it.
    if (d.BoletoOpcional && numeroDigitado && (Vazio(d.ValorAcao) || Vazio(d.DataPagamento)))
        return recusar(QStringLiteral(
            "Boleto informado deve ter valor e data de pagamento válidos. Por favor, informe-os"));
    if (!d.BoletoOpcional && d.CustasDevidas && !numeroDigitado)
        return recusar(QStringLiteral("Por favor, informe o número do boleto!"));
    // A typed number goes with the case only as its lookup judged it; the
    // lookup has told why it failed.
    if (d.CustasDevidas && numeroDigitado && !Passa(passos.BoletoConsultado)) return recusar({});
    // Also reached with a number typed while no costs are due: the lookup is not consulted then.
    return std::nullopt;
}

std::optional<Recusa> RecusaPartesPeticao(const DadosDistribuicaoPeticao& d) {
    if (Vazio(d.ParteAtiva))
        return Recusar(TipoMensagem::Simples, QStringLiteral("Defina o nome da parte ativa."),
                       AbaProcesso, QStringLiteral("strParteAtiva"));
    if (!d.PartePassivaOpcional && Vazio(d.PartePassiva))
        return Recusar(TipoMensagem::Simples, QStringLiteral("Defina o nome da parte passiva."),
                       AbaProcesso, QStringLiteral("strPartePassiva"));
    return std::nullopt;
}

// Names the control that gets the focus when a refusal is moved back to an earlier tab. A tab
// without an entry, such as the distribution tab, gives an empty name, and the form then opens the
// tab without moving the focus.
QString BotaoAvancarDaAba(int aba) {
    switch (aba) {
        case AbaProcesso:
            return QStringLiteral("SBProcesso");
        case AbaClassificacao:
            return QStringLiteral("SBClassificacao");
        case AbaCartaPrecatoria:
            return QStringLiteral("SBCartaPrecatoria");
        case AbaInquerito:
            return QStringLiteral("SBInquerito");
        case AbaCustas:
            return QStringLiteral("SBCustas");
        default:
            return {};
    }
}

// Only the tab and the control are replaced; the message and its kind stay as the rule gave them.
// A refusal on the costs tab is left alone even when that tab is hidden, because the form shows it
// on its own.
Recusa RecusaNaAbaAlcancada(Recusa recusa, const std::function<bool(int)>& abaVisivel) {
    if (recusa.Aba < 0 || recusa.Aba == AbaCustas || abaVisivel(recusa.Aba)) return recusa;
    // A later tab may show before the classification is reached (the costs tab follows the
    // legal-aid box); it counts only once the first tab's advance has passed.
    const bool classificacaoAlcancada = abaVisivel(AbaClassificacao);
    // Walks back from the tab before the refused one, relying on the tab constants following the
    // page order. With the classification still hidden, a refusal for the distribution tab skips a
    // visible costs tab and lands on the first tab, with the focus on SBProcesso.
    for (int aba = recusa.Aba - 1; aba >= AbaProcesso; --aba)
        if (abaVisivel(aba) && (aba <= AbaClassificacao || classificacaoAlcancada)) {
            recusa.Aba = aba;
            recusa.Controle = BotaoAvancarDaAba(aba);
            return recusa;
        }
    return recusa;
}

// The order decides which message the clerk sees when several things are wrong. The checks on
// plain values at the start come before the first callback, so the clerk is not asked to accept a
// warning for a petition that lacks its class, term or type.
std::optional<Recusa> RecusaDistribuicaoPeticao(const DadosDistribuicaoPeticao& d,
                                                const PassosDistribuicaoPeticao& passos) {
    // The class is chosen in the tree of a competence: without a competence the clerk starts
    // from its code.
    if (!d.ClassificacaoEscolhida)
        return Recusar(
            TipoMensagem::Erro, QStringLiteral("Você deve selecionar uma classe"), AbaClassificacao,
            d.CompetenciaEscolhida ? QStringLiteral("tv1") : QStringLiteral("intCompetenciaId"));
    if (!d.TermoEscolhido)
        return Recusar(TipoMensagem::Aviso,
                       QStringLiteral("Por favor, selecione o termo do processo."), AbaProcesso,
                       QStringLiteral("IntMunicipioTermoId"));
    if (d.NumeroOrigemPorValidar)
        return Recusar(
            TipoMensagem::Aviso,
            QStringLiteral("Por favor, confirme a numeração única digitada para o processo "
                           "oriundo de outra comarca\re, em seguida, clique no botão "
                           "\"validar\", ao lado."),
            AbaProcesso, QStringLiteral("edPesquisa2"));
    // This asks whether a type was read at all, not whether it is zero. A confirmed type passes
    // even with no value, and is then taken as 0 below.
    if (!d.TipoConfirmado && !d.TipoDistribuicao)
        return Recusar(TipoMensagem::Simples,
                       QStringLiteral("Você deve selecionar um tipo de distribuição"),
                       AbaDistribuicao, QStringLiteral("intTipoDistribuicaoId"));
    if (!d.ClasseCnjValida)
        return Recusar(TipoMensagem::Simples,
                       QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                       AbaClassificacao, QStringLiteral("tv1"));
    // An empty refusal still stops the distribution. It carries no message because the clerk has
    // just turned down the question.
    if (!Passa(passos.AvisoAmbientalAceito)) return Recusa{};
    // The step highlights the fields itself, so the refusal names no tab or control.
    if (!Passa(passos.CamposObrigatoriosPreenchidos))
        return Recusar(TipoMensagem::Simples,
                       QStringLiteral("Os campos em destaque devem ser preenchidos!"));
    if (auto recusa = RecusaPartesPeticao(d)) return recusa;
    if (!Passa(passos.DentroDoExpediente))
        return Recusar(TipoMensagem::Simples,
                       QStringLiteral("A data da distribuição não é valida."));

    const int tipo = d.TipoDistribuicao.value_or(0);
    // A draw and a single court need no motive. For the other types the raw length counts, spaces
    // included: exactly kMotivoMinimo characters pass, one fewer is refused.
    if (tipo != kTipoSorteio && tipo != kTipoVaraUnica && d.Motivo.size() < kMotivoMinimo)
        return Recusar(TipoMensagem::Informacao,
                       QStringLiteral("Por favor informe o motivo da distribuição!"),
                       AbaDistribuicao, QStringLiteral("strMotivo"));
    // The origin's number, district and term matter only while the box for another district is
    // ticked.
    if (d.ComarcaOrigem) {
        if (Vazio(d.NumeroProcessoOrigem))
            return Recusar(TipoMensagem::Informacao,
                           QStringLiteral("Preencha o número do processo de origem"), AbaProcesso,
                           QStringLiteral("intNumeroProcesso"));
        if (!d.ComarcaOrigemEscolhida)
            return Recusar(TipoMensagem::Informacao,
                           QStringLiteral("Selecione a comarca de origem"), AbaProcesso,
                           QStringLiteral("intMunicipioComarcaOrigemId"));
        if (!d.TermoOrigemEscolhido)
            return Recusar(TipoMensagem::Informacao, QStringLiteral("Selecione o termo de origem"),
                           AbaProcesso, QStringLiteral("IntMunicipioTermoOrigemId"));
    }
    // The flag follows the tab's visibility, so a class without a precatory letter is not held up
    // by its blank number; the inquiry below works the same way.
    if (d.ComCartaPrecatoria && Vazio(d.NumeroCartaPrecatoria))
        return Recusar(TipoMensagem::Simples, QStringLiteral("Informe o nº da carta precatória"),
                       AbaCartaPrecatoria, QStringLiteral("strNumeroCartaPrecatoria"));
    if (d.ComInquerito && Vazio(d.NumeroInquerito))
        return Recusar(TipoMensagem::Simples, QStringLiteral("Informe o nº do inquérito"),
                       AbaInquerito, QStringLiteral("strNumeroInquerito"));
    if (auto recusa = RecusaBoletoPeticao(d, passos)) return recusa;

    // The order of these three matters. The form leaves ProcessoReferenciaExiste false for a blank
    // id as well, so the blank must be caught first to get its own message. It also sets
    // ProcessoReferenciaDaVara to true when no case was found, so that flag says something only
    // once the case is known to exist.
    if (tipo == kTipoDependencia) {
        if (d.ProcessoReferenciaId.isEmpty())
            return Recusar(
                TipoMensagem::Simples,
                QStringLiteral("Distribuição por Dependencia!\rPor favor digite um número "
                               "do processo referencia!"),
                AbaDistribuicao, QStringLiteral("edtPesquisa"));
        if (!d.ProcessoReferenciaExiste)
            return Recusar(TipoMensagem::Simples,
                           QStringLiteral("Não existe nenhum processo com este número!\rPor favor "
                                          "digite um número de processo válido!"),
                           AbaDistribuicao, QStringLiteral("edtPesquisa"));
        if (!d.ProcessoReferenciaDaVara)
            return Recusar(TipoMensagem::Informacao,
                           QStringLiteral("Não existe nenhum processo com este número para a sua "
                                          "vara.!\rPor favor digite um número de processo "
                                          "válido!"),
                           AbaDistribuicao, QStringLiteral("edtPesquisa"));
    }
    // Nothing has been written at this point; the caller starts the distribution on this answer.
    return std::nullopt;
}
