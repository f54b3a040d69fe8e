/*
 * Reads the numbers typed for the petition alteration and decides whether the alteration must be
 * refused. Both rule functions work only on the facts the caller gathered in their argument; they
 * query nothing and keep no state. Each stops at its first refusal, which carries the message, the
 * tab and the name of the control concerned, and answers nullopt when there is nothing to refuse.
 * The order of the checks therefore decides which problem the user is told about first.
 */
#include "intake/AlterarPeticaoRegras.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Builds the refusals of kind Simples; those of kind Aviso are written out where they arise.
Recusa Falha(const QString& mensagem, int aba, const QString& controle) {
    return Recusa{mensagem, TipoMensagem::Simples, aba, controle};
}

// Text made only of spaces counts as empty.
bool Vazio(const QString& texto) {
    return texto.trimmed().isEmpty();
}

}  // namespace

// Tries three patterns in turn, then rebuilds the number from sign, whole part and decimals.
// "1.234,56" gives 1234.56, while "12.34,5" fits no pattern and gives nullopt, because its dot
// does not group three digits.
std::optional<double> ValorDigitado(const QString& texto) {
    // With the decimal comma, every dot groups thousands; without it, dots in groups of three
    // do ("1.000" is a thousand), and a single dot otherwise is the decimal point the numeric
    // keypad gives ("1234.5").
    static const QRegularExpression comVirgula(
        QStringLiteral(R"(^(-?)(\d{1,3}(?:\.\d{3})+|\d+),(\d*)$)"));
    static const QRegularExpression milhares(QStringLiteral(R"(^(-?)(\d{1,3}(?:\.\d{3})+)$)"));
    // Every part is optional here, so ".5" is read as 0.5, but empty text, "-" and "." match as
    // well and are turned away further down.
    static const QRegularExpression pontoDecimal(QStringLiteral(R"(^(-?)(\d*)(?:\.(\d*))?$)"));
    const QString limpo = texto.trimmed();
    QRegularExpressionMatch partes = comVirgula.match(limpo);
    // The thousands pattern must come before the decimal point one: "1.000" fits both, and the
    // latter would read it as 1.
    if (!partes.hasMatch()) partes = milhares.match(limpo);
    if (!partes.hasMatch()) partes = pontoDecimal.match(limpo);
    if (!partes.hasMatch()) return std::nullopt;
    const QString inteiro = partes.captured(2).remove(QLatin1Char('.'));
    // The thousands pattern has no third group; captured then gives an empty string and the
    // decimals become "0".
    const QString decimais = partes.captured(3);
    if (inteiro.isEmpty() && decimais.isEmpty()) return std::nullopt;
    bool ok = false;
    const double valor = (partes.captured(1) + (inteiro.isEmpty() ? QStringLiteral("0") : inteiro) +
                          QLatin1Char('.') + (decimais.isEmpty() ? QStringLiteral("0") : decimais))
                             .toDouble(&ok);
    // A run of digits too large for a double ends here.
    if (!ok) return std::nullopt;
    return valor;
}

// Keeps the first digitos characters and ignores the rest: with digitos 5, "123456" gives 12345.
// The cut comes before the trim, so leading spaces use up places. Text that is not a number, or
// overflows 64 bits, gives 0, which ExecutarAlteracaoPeticao sends as NULL.
qint64 NumeroBoletoEnviado(const QString& texto, int digitos) {
    const QString numero = texto.left(digitos).trimmed();
    bool ok = false;
    const qint64 valor = numero.toLongLong(&ok);
    return ok ? valor : 0;
}

// Goes through the case data, the classification and the subject, then the two tabs that may be
// hidden.
std::optional<Recusa> RecusaValidacaoAlteracao(const DadosValidacaoAlteracao& d) {
    // One side is enough; the refusal needs both to be blank.
    if (Vazio(d.ParteAtiva) && Vazio(d.PartePassiva))
        return Falha(QStringLiteral("Por favor, informe o Autor ou o Réu Ação!"),
                     AbaAlteracaoProcesso, QStringLiteral("strParteAtiva"));
    // The text shows whether something was typed and the number whether it is negative; zero is
    // accepted. Volumes follows the same rule.
    if (Vazio(d.QuantidadeDocumentos) || d.ValorQuantidadeDocumentos < 0)
        return Falha(QStringLiteral("Informação sobre Quantidade de Documento está inválido!"),
                     AbaAlteracaoProcesso, QStringLiteral("intQuantidadeDocumentos"));
    if (Vazio(d.Volumes) || d.ValorVolumes < 0)
        return Falha(QStringLiteral("Informação sobre Volumes está inválido!"),
                     AbaAlteracaoProcesso, QStringLiteral("intVolumes"));
    // An empty or unreadable amount comes back as nullopt and is refused; "-5" is read as -5 and
    // refused for its sign, while "0" passes.
    const std::optional<double> valor = ValorDigitado(d.ValorAcao);
    if (!valor || *valor < 0)
        return Falha(QStringLiteral("Informações sobre o valor da ação estão inválidas"),
                     AbaAlteracaoProcesso, QStringLiteral("monAcao"));
    if (d.Plantao && Vazio(d.DataPlantao))
        return Falha(QStringLiteral("Data de Plantão Inválida"), AbaAlteracaoProcesso,
                     QStringLiteral("dtaPlantao"));
    if (!d.CompetenciaEscolhida)
        return Falha(QStringLiteral("Por favor, selecione uma competência!"),
                     AbaAlteracaoClassificacao, QStringLiteral("strCompetencia"));
    if (!d.ClasseValida)
        return Falha(QStringLiteral("Por favor, selecione uma Classe CNJ válida na árvore!"),
                     AbaAlteracaoClassificacao, QStringLiteral("tv1"));
    // All three conditions are needed: an empty tree, a selected subject without children, or a
    // case that already has a subject lets the alteration through.
    if (d.ArvoreAssuntosComNos && d.AssuntoSelecionadoComFilhos && !d.ProcessoComAssunto)
        return Falha(QStringLiteral("Por favor, selecione um assunto!"), AbaAlteracaoAssunto,
                     QStringLiteral("tvAssuntos"));
    // Judged only while the tab is shown, so what a hidden tab holds cannot block the alteration.
    if (d.AbaCartaVisivel) {
        if (Vazio(d.NumeroCartaPrecatoria))
            return Falha(QStringLiteral("Por favor, informe o número da carta precatória!"),
                         AbaAlteracaoCartaPrecatoria, QStringLiteral("strNumeroCartaPrecatoria"));
        if (!d.ExpedicaoValida)
            return Falha(QStringLiteral("Por favor, data inválida!"), AbaAlteracaoCartaPrecatoria,
                         QStringLiteral("dtaExpedicao"));
        if (!d.ComarcaCartaEscolhida)
            return Falha(QStringLiteral("Por favor, informe a Comarca de Origem!"),
                         AbaAlteracaoCartaPrecatoria,
                         QStringLiteral("intMunicipioCartaPrecatoriaId"));
        if (Vazio(d.Deprecante))
            return Falha(QStringLiteral("Por favor, informe o Juiz da Comarca!"),
                         AbaAlteracaoCartaPrecatoria, QStringLiteral("strDeprecante"));
        if (Vazio(d.PrazoCumprimento))
            return Falha(QStringLiteral("Por favor, informe o prazo de cumprimento!"),
                         AbaAlteracaoCartaPrecatoria, QStringLiteral("strPrazoCumprimento"));
    }
    // Independent of the previous tab: with both visible, the letter's problems are reported
    // first.
    if (d.AbaInqueritoVisivel) {
        if (!d.DistritoEscolhido)
            return Falha(QStringLiteral("Por favor, informe o distrito policial!"),
                         AbaAlteracaoInquerito, QStringLiteral("intDistritoPolicialId"));
        if (!d.DataInqueritoValida)
            return Falha(QStringLiteral("Por favor, data inválida!"), AbaAlteracaoInquerito,
                         QStringLiteral("dtaInquerito"));
        if (Vazio(d.NumeroInquerito))
            return Falha(QStringLiteral("Por favor, informe o número do inquérito!"),
                         AbaAlteracaoInquerito, QStringLiteral("strNumeroInquerito"));
    }
    return std::nullopt;
}

// A changed competence has to pass three checks of its own; the class is checked in either case.
// Going from 5 to 7 is refused, while going from 0 to 7 passes if the case has a vara and
// CompetenciaDaVara is set.
std::optional<Recusa> RecusaForaDoPeriodoExcepcional(const DadosRegrasAlteracao& d) {
    if (d.CompetenciaEscolhida != d.CompetenciaCarregada) {
        // Comes first because the last of these checks compares the competence with the case's
        // vara.
        if (d.VaraId == 0)
            return Recusa{
                QStringLiteral("Não há informação de vara para este processo. Este "
                               "procedimento somente deve ser feito pela redistribuição."),
                TipoMensagem::Aviso, AbaAlteracaoClassificacao, QStringLiteral("strCompetencia")};
        // Beyond this point the loaded competence is 0, so the only change left is giving a first
        // one.
        if (d.CompetenciaCarregada != 0)
            return Recusa{QStringLiteral("Este processo já tem uma competência informada. Este "
                                         "procedimento somente deverá ser feito pela "
                                         "redistribuição."),
                          TipoMensagem::Aviso, AbaAlteracaoClassificacao,
                          QStringLiteral("strCompetencia")};
        if (!d.CompetenciaDaVara)
            return Recusa{QStringLiteral("A competência escolhida não esta vinculada à vara do "
                                         "processo ou não é exclusiva dessa vara.\nEste "
                                         "procedimento somente deverá ser feito pela "
                                         "redistribuição."),
                          TipoMensagem::Aviso, AbaAlteracaoClassificacao,
                          QStringLiteral("strCompetencia")};
    }
    // Also reached when the competence did not change, so a new class alone can be refused.
    if (!d.ClasseDistribuivel)
        return Recusa{QStringLiteral("A classe escolhida não pode ser distribuída para esta "
                                     "secretaria. \nVá a redistribuição para alterar esta ação."),
                      TipoMensagem::Simples, AbaAlteracaoClassificacao, QStringLiteral("tv1")};
    return std::nullopt;
}
