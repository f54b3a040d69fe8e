/*
 * Holds the calculations behind a payment slip's number and value, as functions without shared
 * state. A number goes from typed text to its first 11 or 17 characters, and back to display form
 * with a computed check digit.
 */
#include "intake/UltimaDistribuicaoRegras.h"

#include "framework/FormatosSessao.h"

QString TextoCodigoBoletoUltimaDistribuicao(int codigo) {
    switch (codigo) {
        case -7:
            return QStringLiteral(" Já existe um processo para este boleto.");
        case -6:
            return QStringLiteral(" Não Existem custas para este boleto.");
        case -5:
            return QStringLiteral(" O boleto não foi encontrado em tblRegistroBoleto.");
        case -4:
            return QStringLiteral(" O boleto não foi encontrado em tblBoleto");
        case -3:
            return QStringLiteral(" Tamanho de Numero do Boleto Invalido");
        case -2:
            return QStringLiteral(" Dv Inválido");
        case -1:
            return QStringLiteral(" Usuario nao existe/ nao tem permissao");
        default:
            return {};
    }
}

int DigitosDoTipoBoleto(int indiceTipo) {
    return indiceTipo == 1 ? 17 : 11;
}

// Only a trimmed length of exactly 17 gives type 1; any other length, even 16 or 18, falls to type
// 0.
int TipoDoNumeroBoleto(const QString& numeroSemDigito) {
    return numeroSemDigito.trimmed().size() == 17 ? 1 : 0;
}

int LarguraNumeroBoleto(int digitos) {
    return digitos == 17 ? 150 : 120;
}

// A text shorter than the limit comes back whole, without padding.
QString NumeroBoletoSemDigito(const QString& digitado, int digitos) {
    return digitado.trimmed().left(digitos);
}

// Expects digits only, since any other character would enter the sum by its character code. For
// "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 11 - 5 = 6.
int DigitoVerificadorBoleto(const QString& numeroSemDigito) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = numeroSemDigito.size() - 1; i >= 0; --i) {
        soma += peso * (numeroSemDigito.at(i).unicode() - u'0');
        // After 9 the weight starts again at 2, so the ninth digit from the right weighs 2.
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return (resto == 0 || resto == 1) ? 0 : 11 - resto;
}

QString NumeroBoletoComDigito(const QString& numeroSemDigito) {
    const QString numero = numeroSemDigito.trimmed();
    if (numero.isEmpty()) return {};
    return numero + u'-' + QString::number(DigitoVerificadorBoleto(numero));
}

// Empty input yields a present but empty string, which a caller can tell from the missing result
// of a text that is no number.
std::optional<QString> ValorBoletoFormatado(const QString& digitado) {
    const QString texto = digitado.trimmed();
    if (texto.isEmpty()) return QString();
    double valor = 0.0;
    if (!TextoParaNumero(texto, valor)) return std::nullopt;
    return TextoDeValor(valor);
}

std::optional<double> ValorBoletoParaBanco(const QString& digitado) {
    double valor = 0.0;
    const QString texto = digitado.trimmed();
    if (texto.isEmpty() || !TextoParaNumero(texto, valor)) return std::nullopt;
    return valor;
}
