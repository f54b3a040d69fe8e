/*
 * Holds the rules for saving and deleting a series of slip numbers, answering the first refusal or
 * none. The functions do no lookup: the caller finds out about overlaps and used slips and passes
 * the answers in.
 */
#include "costs/RegistroBoletoRegras.h"

namespace {

Recusa Recusar(const QString& mensagem, const QString& controle) {
    return Recusa{mensagem, TipoMensagem::Simples, -1, controle};
}

const QString kInicial = QStringLiteral("intSerieInicial");
const QString kFinal = QStringLiteral("intSerieFinal");

}  // namespace

std::optional<Recusa> RecusaTamanhoSerie(const QString& serie, const QString& controle) {
    const qsizetype tamanho = serie.trimmed().size();
    if (tamanho == 11 || tamanho == 17) return std::nullopt;
    return Recusar(QStringLiteral("Tamanho de série de boleto inválido"), controle);
}

std::optional<Recusa> RecusaSerieBoleto(const DadosSerieBoleto& d) {
    const QString inicial = d.SerieInicial.trimmed();
    const QString final_ = d.SerieFinal.trimmed();
    // Blank ends are caught before the length check, which would otherwise report them as a wrong
    // size.
    if (inicial.isEmpty() || final_.isEmpty())
        return Recusar(QStringLiteral("Preencha todos os campos."), kInicial);
    if (auto recusa = RecusaTamanhoSerie(inicial, kInicial)) return recusa;
    if (auto recusa = RecusaTamanhoSerie(final_, kFinal)) return recusa;
    // Compared as numbers, not as text; 17 digits fit in 64 bits. Equal ends pass, which makes a
    // series of one number.
    if (final_.toLongLong() < inicial.toLongLong())
        return Recusar(QStringLiteral("A série final não pode ser inferior a série inicial."),
                       kInicial);
    if (d.Sobreposta) return Recusar(QStringLiteral("Série já cadastrada"), kInicial);
    return std::nullopt;
}

std::optional<Recusa> RecusaExclusaoSerie(bool boletoUtilizado) {
    if (!boletoUtilizado) return std::nullopt;
    return Recusar(QStringLiteral("Existe boleto utilizado nesta sequência"), kInicial);
}
