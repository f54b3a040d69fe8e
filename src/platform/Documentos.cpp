/*
 * Checks, strips and masks CPF and CNPJ numbers and makes MD5 texts, in free functions that share
 * no state. For validation, ValidarDigitosCPFCNPJ picks the weights of the kind and
 * ConferirDigitos computes both check digits in one pass, reading each character through Digito,
 * which throws on a non-digit. FormatarCPFCNPJ is lenient instead: it drops what is not a digit
 * and chooses the mask by the count left.
 */
#include "platform/Documentos.h"

#include <QCryptographicHash>

ErroConversao::ErroConversao(const QString& mensagem)
    : std::invalid_argument(mensagem.toStdString()), mensagem_(mensagem) {}

QString AparadoNasPontas(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20) ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20) --fim;
    return texto.mid(inicio, fim - inicio);
}

QString DigestoMD5(const QByteArray& bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QString CalcularMD5(const QString& texto) {
    return DigestoMD5(AparadoNasPontas(texto).toLatin1());
}

QString LimparDocumento(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (const QChar c : texto)
        if (c != u'.' && c != u'-' && c != u'/') limpo.append(c);
    return limpo;
}

QString SomenteDigitos(const QString& texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') digitos.append(c);
    return digitos;
}

namespace {

int Digito(const QString& texto, qsizetype posicao) {
    const QChar c = texto.at(posicao);
    if (c < u'0' || c > u'9')
        throw ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
    return c.unicode() - u'0';
}

// 11 minus the weighted sum modulo 11; 0 where that gives 10 or 11.
int DigitoVerificador(int soma) {
    // The remainder is 0 to 10, so the subtraction gives 1 to 11, and 10 and 11 become 0 to fit in
    // one digit. A sum of 54 leaves 10 and gives 1.
    const int digito = 11 - soma % 11;
    return digito >= 10 ? 0 : digito;
}

// The two check digits over the first pesos.size() digits: the first with
// the weights, the second with the weights moved one place (a leading weight
// added) plus twice the first digit.
bool ConferirDigitos(const QString& digitos, const std::initializer_list<int>& pesosPrimeiro,
                     const std::initializer_list<int>& pesosSegundo) {
    const qsizetype base = static_cast<qsizetype>(pesosPrimeiro.size());
    // Tested before any character is read, so the positions used below exist. A longer text passes
    // here, and what follows the second check digit is not looked at.
    if (digitos.size() < base + 2) return false;
    int somaPrimeiro = 0;
    int somaSegundo = 0;
    qsizetype i = 0;
    // Advances together with pesosPrimeiro, so pesosSegundo must hold at least as many weights.
    auto pesoSegundo = pesosSegundo.begin();
    for (const int peso : pesosPrimeiro) {
        const int d = Digito(digitos, i++);
        somaPrimeiro += d * peso;
        somaSegundo += d * *pesoSegundo++;
    }
    const int primeiro = DigitoVerificador(somaPrimeiro);
    // Takes the computed first digit, not the one in the text. Nine ones as a CPF base sum to 54
    // and give 1; the second sum is 63 + 2 = 65, which leaves 10 and gives 1 again.
    const int segundo = DigitoVerificador(somaSegundo + 2 * primeiro);
    return Digito(digitos, base) == primeiro && Digito(digitos, base + 1) == segundo;
}

}  // namespace

bool ValidarDigitosCPFCNPJ(const QString& digitos, int tipo) {
    switch (tipo) {
        case kDocumentoCPF:
            return ConferirDigitos(digitos, {10, 9, 8, 7, 6, 5, 4, 3, 2},
                                   {11, 10, 9, 8, 7, 6, 5, 4, 3});
        case kDocumentoCNPJ:
            return ConferirDigitos(digitos, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                                   {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3});
        default:
            return false;
    }
}

QString FormatarCPFCNPJ(const QString& texto) {
    const QString digitos = SomenteDigitos(texto);
    QString mascara;
    if (digitos.size() == 11)
        mascara = kFormatoCPF;
    else if (digitos.size() == 14)
        mascara = kFormatoCNPJ;
    else
        return texto;
    QString formatado;
    formatado.reserve(mascara.size());
    qsizetype proximo = 0;
    // The sizes tested above equal the number of zeros in each mask, 11 and 14, so proximo cannot
    // run past the digits.
    for (const QChar c : mascara) formatado.append(c == u'0' ? digitos.at(proximo++) : c);
    return formatado;
}
