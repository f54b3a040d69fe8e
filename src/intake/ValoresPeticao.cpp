/*
 * Converts the petition's texts to typed values; each function first settles what a blank text
 * means, then parses, and reports failure by throwing through ValorInvalido.
 */
#include "intake/ValoresPeticao.h"

#include <QRegularExpression>

#include "framework/FormatosSessao.h"
#include "intake/AlterarPeticaoRegras.h"
#include "platform/db/ErroBanco.h"

namespace ValoresPeticao {

namespace {

// Being noreturn, it lets the callers use the parsed value right after their check.
[[noreturn]] void ValorInvalido(const QString& nome, const QString& texto) {
    throw ErroBanco(QStringLiteral("Valor inválido para %1: \"%2\".").arg(nome, texto),
                    ErroBanco::Tipo::Parametro);
}

}  // namespace

// A number too large for int, such as "3000000000", fails like any other bad text.
int Inteiro(const QString& nome, const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) return 0;
    bool ok = false;
    const int numero = limpo.toInt(&ok);
    if (!ok) ValorInvalido(nome, texto);
    return numero;
}

std::optional<int> IdOpcional(const QString& nome, const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return Inteiro(nome, texto);
}

// Looks for a digit because a blank masked edit may still hold its separators.
QDateTime DataHora(const QString& nome, const QString& texto) {
    if (!texto.contains(QRegularExpression(QStringLiteral("\\d")))) return {};
    const QDateTime valor = TextoParaDataHora(texto);
    if (!valor.isValid()) ValorInvalido(nome, texto);
    return valor;
}

double Valor(const QString& nome, const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0.0;
    const std::optional<double> valor = ValorDigitado(texto);
    if (!valor) ValorInvalido(nome, texto);
    return *valor;
}

}  // namespace ValoresPeticao
