/*
 * Converts money between text and a whole number of cents, without floating point. DoNumeric reads
 * a point as the decimal mark and DoTexto the Brazilian form; both take off the sign, leave
 * digits, limits and rounding to Ler, and put the sign back last, so negative amounts round like
 * positive ones. TextoNumerico and Formatar go the other way from the absolute value. Unreadable
 * or too large text gives an empty optional, not zero.
 */
#include "platform/Dinheiro.h"

#include <limits>

namespace {

constexpr qint64 kMaximo = std::numeric_limits<qint64>::max();

// Digits with one decimal separator, already stripped of sign and grouping:
// whole part, then decimals rounded half away from zero to two.
std::optional<qint64> Ler(QStringView inteiros, QStringView decimais) {
    // One side may be missing: ".5" is 50 cents and "5." is 500.
    if (inteiros.isEmpty() && decimais.isEmpty()) return std::nullopt;
    qint64 valor = 0;
    for (const QChar c : inteiros) {
        // isDigit also accepts digits of other scripts, which the second test rejects.
        if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
        const int d = c.unicode() - u'0';
        // Tested before multiplying, because signed overflow is undefined.
        if (valor > (kMaximo - d) / 10) return std::nullopt;
        valor = valor * 10 + d;
    }
    int centavos = 0;
    bool subir = false;
    for (qsizetype i = 0; i < decimais.size(); ++i) {
        const QChar c = decimais[i];
        if (!c.isDigit() || c.unicode() > u'9') return std::nullopt;
        const int d = c.unicode() - u'0';
        // The third decimal alone settles the rounding: 1.005 gives 101 cents and 1.0049 gives
        // 100. Later digits are still checked for being digits.
        if (i < 2)
            centavos = centavos * 10 + d;
        else if (i == 2)
            subir = d >= 5;
    }
    // A single decimal means tenths: "12.5" has read 5 and needs 50.
    if (decimais.size() == 1) centavos *= 10;
    // Leaves room for the most that can be added below, 99 cents plus 1 from rounding. The carry
    // needs no special case: 1.999 is 100 + 99 + 1 = 200.
    if (valor > (kMaximo - 100) / 100) return std::nullopt;
    return valor * 100 + centavos + (subir ? 1 : 0);
}

QString Agrupar(const QString& digitos) {
    QString saida;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A point goes in wherever a multiple of three digits remains: "1234567" becomes
        // "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) saida += u'.';
        saida += digitos[i];
    }
    return saida;
}

}  // namespace

std::optional<Dinheiro> Dinheiro::DoNumeric(QStringView texto) {
    texto = texto.trimmed();
    bool negativo = false;
    if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
        negativo = texto.front() == u'-';
        texto = texto.mid(1);
    }
    const qsizetype ponto = texto.indexOf(u'.');
    // "-12.345" gives 1235 cents, then -1235. A second point lands among the decimals and is
    // refused there.
    const auto centavos = ponto < 0 ? Ler(texto, {}) : Ler(texto.left(ponto), texto.mid(ponto + 1));
    if (!centavos) return std::nullopt;
    return DeCentavos(negativo ? -*centavos : *centavos);
}

std::optional<Dinheiro> Dinheiro::DoTexto(QStringView texto) {
    texto = texto.trimmed();
    // The currency sign comes off before the sign is looked for, so "R$ -5,00" is read and "-R$
    // 5,00" is refused.
    if (texto.startsWith(u"R$")) texto = texto.mid(2).trimmed();
    bool negativo = false;
    // Parentheses mean negative, "(12,50)" being -1250 cents; a further sign inside them is
    // refused.
    if (texto.size() >= 2 && texto.startsWith(u'(') && texto.endsWith(u')')) {
        negativo = true;
        texto = texto.mid(1, texto.size() - 2).trimmed();
    } else if (texto.startsWith(u'-') || texto.startsWith(u'+')) {
        negativo = texto.front() == u'-';
        texto = texto.mid(1).trimmed();
    }
    const qsizetype virgula = texto.indexOf(u',');
    if (virgula >= 0 && texto.indexOf(u',', virgula + 1) >= 0) return std::nullopt;
    QStringView inteiros = virgula < 0 ? texto : texto.left(virgula);
    const QStringView decimais = virgula < 0 ? QStringView() : texto.mid(virgula + 1);
    // Points group the thousands: each group after the first has three digits.
    QString limpo;
    // "1.234,5" gives 123450 cents, while "12.34" is refused, so a point is never taken for the
    // decimal mark.
    if (inteiros.contains(u'.')) {
        const auto grupos = inteiros.split(u'.');
        for (qsizetype i = 0; i < grupos.size(); ++i) {
            const QStringView g = grupos[i];
            if ((i == 0 && (g.isEmpty() || g.size() > 3)) || (i > 0 && g.size() != 3))
                return std::nullopt;
            limpo += g;
        }
        // inteiros now views limpo, which is why limpo is declared outside this block and must
        // outlive the call to Ler.
        inteiros = limpo;
    }
    const auto centavos = Ler(inteiros, decimais);
    if (!centavos) return std::nullopt;
    return DeCentavos(negativo ? -*centavos : *centavos);
}

QString Dinheiro::TextoNumerico() const {
    // Negated as unsigned because the lowest qint64 has no positive counterpart.
    const quint64 absoluto =
        centavos_ < 0 ? 0 - static_cast<quint64>(centavos_) : static_cast<quint64>(centavos_);
    // The sign is written apart from the whole part, which would lose it below one unit: -5 cents
    // is "-0.05".
    return (centavos_ < 0 ? QStringLiteral("-") : QString()) + QString::number(absoluto / 100) +
           u'.' + QStringLiteral("%1").arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

QString Dinheiro::Formatar(QStringView mascara) const {
    const qsizetype separador = mascara.indexOf(u';');
    // The part after ";" serves negative amounts and supplies its own marks: with "0.00;(0.00)",
    // -1250 cents prints "(12,50)" and no minus.
    const bool secaoNegativa = separador >= 0 && centavos_ < 0;
    const QStringView secao = secaoNegativa    ? mascara.mid(separador + 1)
                              : separador >= 0 ? mascara.left(separador)
                                               : mascara;
    // The picture's literal text before and after its digits ("(" and ")").
    qsizetype inicio = 0;
    while (inicio < secao.size() && !QStringView(u"#0,.").contains(secao[inicio])) ++inicio;
    qsizetype fim = secao.size();
    while (fim > inicio && !QStringView(u"#0,.").contains(secao[fim - 1])) --fim;
    const QStringView digitos = secao.mid(inicio, fim - inicio);
    const bool agrupar = digitos.contains(u',');
    const qsizetype ponto = digitos.indexOf(u'.');
    // The mask uses "." for decimals and "," for grouping, the reverse of what is printed. More
    // than two places are cut to two.
    const int casas = ponto < 0 ? 0 : qMin<int>(2, static_cast<int>(digitos.size() - ponto - 1));

    const quint64 absoluto =
        centavos_ < 0 ? 0 - static_cast<quint64>(centavos_) : static_cast<quint64>(centavos_);
    quint64 inteiro = absoluto / 100;
    quint64 resto = absoluto % 100;
    QString decimais;
    if (casas == 2) {
        decimais = QStringLiteral("%1").arg(resto, 2, 10, QLatin1Char('0'));
    } else {
        // Fewer decimals than cents: rounded half away from zero too.
        const quint64 passo = casas == 1 ? 10 : 100;
        // With no decimals 1250 cents becomes (1250 + 50) / 100 * 100 = 1300, printed "13"; with
        // one, 1995 becomes 2000, printed "20,0".
        const quint64 arredondado = (absoluto + passo / 2) / passo * passo;
        inteiro = arredondado / 100;
        resto = arredondado % 100;
        if (casas == 1) decimais = QString::number(resto / 10);
    }
    QString texto = QString::number(inteiro);
    if (agrupar) texto = Agrupar(texto);
    if (casas > 0) texto += u',' + decimais;
    // Judged after rounding, so -4 cents with one decimal prints "0,0" without a minus.
    const bool zero = inteiro == 0 && (casas == 0 || resto == 0);
    const QString sinal =
        centavos_ < 0 && !secaoNegativa && !zero ? QStringLiteral("-") : QString();
    return secao.left(inicio).toString() + sinal + texto + secao.mid(fim).toString();
}

QString TextoDeValor(Dinheiro valor) {
    // 123456 cents prints "1.234,56"; the mask has no negative part, so a minus marks negative
    // amounts.
    return valor.Formatar(u"#,##0.00");
}
