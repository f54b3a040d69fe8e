/*
 * Judges the cancelling of a slip without touching the database or the screen: the handler gathers
 * the facts and these functions return the first refusal, or nothing. A refusal names the control
 * it concerns.
 */
#include "costs/CancelaBoletoRegras.h"

#include <QRegularExpression>

namespace {

const QString kNumero = QStringLiteral("StrNumeroBoleto");
const QString kProcesso = QStringLiteral("StrNumeroProcesso");

}  // namespace

std::optional<int> ProcessoDigitado(const QString& texto) {
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    // Text that is no number and a value beyond int, such as 3000000000, also give nothing, so the
    // caller can't tell them from an empty field.
    if (!ok) return std::nullopt;
    return valor;
}

std::optional<Recusa> RecusaNumeroProcesso(const QString& texto) {
    // Tests for empty first, because ProcessoDigitado gives nothing for an empty field and for a
    // bad one alike.
    if (texto.trimmed().isEmpty() || ProcessoDigitado(texto)) return std::nullopt;
    return Recusa{QStringLiteral("Número de processo inválido"), TipoMensagem::Erro, -1, kProcesso};
}

std::optional<Recusa> RecusaCancelaBoleto(const DadosCancelaBoleto& d) {
    static const QRegularExpression digito(QStringLiteral("\\d"));
    if (!d.Numero.contains(digito) || d.BoletoId <= 0)
        return Recusa{QStringLiteral("Valor Inválido para Boleto"), TipoMensagem::Simples, -1,
                      kNumero};
    if (d.Oficio.trimmed().isEmpty())
        return Recusa{QStringLiteral("Número do Ofício não pode ser branco."),
                      TipoMensagem::Informacao, -1, QStringLiteral("StrNumeroOficio")};
    // A typed 0 or negative case counts as not typed.
    const bool digitado = d.ProcessoDigitado.has_value() && *d.ProcessoDigitado > 0;
    // Compares the optionals themselves: a slip held by no case differs from a typed 15 and is
    // refused too.
    if (digitado && d.ProcessoDoBoleto != d.ProcessoDigitado)
        return Recusa{QStringLiteral("O Boleto não esta vinculado ao processo informado."),
                      TipoMensagem::Informacao, -1, kProcesso};
    if (!digitado && d.ProcessoDoBoleto)
        return Recusa{QStringLiteral("O Boleto esta vinculado ao processo") +
                          QString::number(*d.ProcessoDoBoleto) + QStringLiteral("."),
                      TipoMensagem::Informacao, -1, kProcesso};
    return std::nullopt;
}
