/*
 * Turns numbers and dates into Brazilian text by following a mask. A number's mask is split into
 * sections by sign, and the chosen section is scanned twice: once to count its digit places, so
 * the value can be rounded to decimal digits, and once to write those digits among the literals. A
 * date's mask is read in a single pass, each run of equal letters giving one field, and composite
 * fields call the same function again with a longer mask. Nothing is kept between calls.
 */
#include "platform/relatorio/Formatos.h"

#include <QStringList>
#include <cmath>

namespace relatorio {

namespace {

// In a mask the point marks the decimals and the comma asks for grouping; the output uses them the
// other way round, whatever the system locale.
const QChar kSeparadorMilhar = u'.';
const QChar kSeparadorDecimal = u',';

// The masks' sections, split at ";" outside quoted text.
QStringList Secoes(const QString& mascara) {
    QStringList secoes;
    QString atual;
    QChar aspas;
    for (const QChar c : mascara) {
        if (!aspas.isNull()) {
            if (c == aspas) aspas = QChar();
        } else if (c == u'"' || c == u'\'') {
            aspas = c;
        } else if (c == u';') {
            secoes.append(atual);
            atual.clear();
            continue;
        }
        // Quotes stay in the section, since the scans in FormatarNumero need them to tell literals
        // from digit places. The mask 0;"a;b" gives two sections, 0 and "a;b".
        atual.append(c);
    }
    // The last section is added even when empty, so the list has at least one entry and callers
    // may read secoes[0].
    secoes.append(atual);
    return secoes;
}

// The decimal digits of |valor| rounded to `casas` decimals, halves away from
// zero, read from its 15 significant digits (so 2.675 is 2.675, not
// 2.67499999...). Integer and fraction parts separately; the integer part
// without leading zeros ("" for zero).
void DigitosArredondados(double valor, int casas, QString& inteiros, QString& fracao) {
    // The usual case, money with two decimals: scaled to an integer, unless
    // the value lies too near a half for the binary number to tell.
    const double absoluto = std::fabs(valor);
    // The first limit keeps the index inside kPotencias; the second, with the 1e13 check below,
    // keeps the scaled value well within a qint64 and precise enough to judge its remainder.
    if (casas <= 6 && absoluto < 1e12) {
        static constexpr double kPotencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
        const double escalado = absoluto * kPotencias[casas];
        const double resto = escalado - std::floor(escalado);
        if (escalado < 1e13 && std::fabs(resto - 0.5) > 1e-6) {
            // Padding to casas + 1 digits leaves at least one integer digit to cut off: 0.05 with
            // two decimals scales to 5, becomes "005" and splits into "0" and "05", after which
            // the lone "0" is cleared.
            const QString digitos = QString::number(static_cast<qint64>(std::floor(escalado + 0.5)))
                                        .rightJustified(casas + 1, u'0');
            inteiros = digitos.left(digitos.size() - casas);
            fracao = digitos.right(casas);
            if (inteiros == u"0") inteiros.clear();
            return;
        }
    }
    // Near a half the decimal text decides. 2.675 with two decimals gives the digits 2675 and
    // zeros, with one digit before the point; three are kept, the next is a 5, and the result is
    // "2" and "68".
    const QString cientifico = QString::number(std::fabs(valor), 'e', 14);  // d.dddddddddddddde±x
    const int e = cientifico.indexOf(u'e');
    QString digitos = cientifico.left(1) + cientifico.mid(2, e - 2);
    const int expoente = cientifico.mid(e + 1).toInt();
    // Digit i of `digitos` stands for 10^(expoente - i).
    int posicaoPonto = expoente + 1;  // digits before the decimal point
    if (posicaoPonto < 0) {
        // Leading zeros bring a small value's digits into place: 0.0005 has exponent -4, so three
        // zeros go in front and all digits fall after the point.
        digitos.prepend(QString(-posicaoPonto, u'0'));
        posicaoPonto = 0;
    }
    const int manter = posicaoPonto + casas;  // digits kept after rounding
    // Guarantees that the digit deciding the rounding exists, even when more decimals are asked
    // for than the 15 digits supply.
    if (digitos.size() < manter + 1) digitos.append(QString(manter + 1 - digitos.size(), u'0'));
    const bool sobe = digitos[manter] >= u'5';
    digitos.truncate(manter);
    if (sobe) {
        int i = manter - 1;
        while (i >= 0 && digitos[i] == u'9') digitos[i--] = u'0';
        if (i >= 0) {
            digitos[i] = QChar(digitos[i].unicode() + 1);
        } else {
            // The carry ran past the first digit, so the number gains one: 9.995 with two decimals
            // goes from "999" to "000" to "1000", and the point moves to give "10" and "00". It
            // also serves when no digit was kept, as 0.5 with no decimals becomes 1.
            digitos.prepend(u'1');
            ++posicaoPonto;
        }
    }
    inteiros = digitos.left(posicaoPonto);
    fracao = digitos.mid(posicaoPonto);
    int zeros = 0;
    while (zeros < inteiros.size() && inteiros[zeros] == u'0') ++zeros;
    inteiros.remove(0, zeros);
}

QString NumeroGeral(double valor) {
    QString texto = QString::number(valor, 'g', 15);
    texto.replace(u'.', kSeparadorDecimal);
    return texto;
}

}  // namespace

QString FormatarNumero(const QString& mascara, double valor) {
    // Infinities and NaN have no decimal digits to place, so they leave here, before
    // DigitosArredondados.
    if (mascara.isEmpty() || !std::isfinite(valor)) return NumeroGeral(valor);
    const QStringList secoes = Secoes(mascara);
    QString secao = secoes[0];
    bool sinalDaSecao = false;
    // The section is chosen by the value before rounding. A negative value with its own section
    // gets no automatic minus, as that section supplies the sign: -5 under 0.00;(0.00) gives
    // "(5,00)". An empty section falls back to the first.
    if (valor < 0 && secoes.size() >= 2 && !secoes[1].isEmpty()) {
        secao = secoes[1];
        sinalDaSecao = true;
    } else if (valor == 0 && secoes.size() >= 3 && !secoes[2].isEmpty()) {
        secao = secoes[2];
    }

    // What the section asks for.
    int posicoesInteiras = 0, primeiroZero = -1, posicoesDecimais = 0, ultimoZeroDecimal = 0;
    // Counts the places without writing: #,##0.00 has four integer places, the first zero at index
    // 3, two decimals, both compulsory, and grouping.
    bool agrupar = false, depoisDoPonto = false;
    {
        QChar aspas;
        for (const QChar c : secao) {
            if (!aspas.isNull()) {
                if (c == aspas) aspas = QChar();
                continue;
            }
            if (c == u'"' || c == u'\'') {
                aspas = c;
            } else if (c == u'0' || c == u'#') {
                if (depoisDoPonto) {
                    ++posicoesDecimais;
                    if (c == u'0') ultimoZeroDecimal = posicoesDecimais;
                } else {
                    if (c == u'0' && primeiroZero < 0) primeiroZero = posicoesInteiras;
                    ++posicoesInteiras;
                }
            } else if (c == u'.' && !depoisDoPonto) {
                depoisDoPonto = true;
            } else if (c == u',' && !depoisDoPonto) {
                agrupar = true;
            }
        }
    }
    // Every place from the first zero rightwards must show a digit, including a # after it: 0##
    // asks for three digits, #,##0 for one.
    const int minimoInteiros = primeiroZero < 0 ? 0 : posicoesInteiras - primeiroZero;

    QString inteiros, fracao;
    DigitosArredondados(valor, posicoesDecimais, inteiros, fracao);
    // Tested before the zero padding below, which would make the integer part non-empty. It keeps
    // -0.001 under 0.00 from printing as "-0,00".
    bool zeroArredondado = inteiros.isEmpty();
    for (const QChar d : fracao) zeroArredondado = zeroArredondado && d == u'0';
    if (inteiros.size() < minimoInteiros)
        inteiros.prepend(QString(minimoInteiros - inteiros.size(), u'0'));
    while (fracao.size() > ultimoZeroDecimal && fracao.endsWith(u'0')) fracao.chop(1);
    const bool negativo = valor < 0 && !sinalDaSecao && !zeroArredondado;

    QString saida;
    const int n = static_cast<int>(inteiros.size());
    // Digits beyond the integer places, or a negative count when the mask has places to spare.
    const int excesso = n - posicoesInteiras;
    const auto escreverDigito = [&](int j) {
        saida.append(inteiros[j]);
        // Grouping counts from the right over the padded digits, so 5 under 0,000 gives "0.005".
        const int aDireita = n - 1 - j;
        if (agrupar && aDireita > 0 && aDireita % 3 == 0) saida.append(kSeparadorMilhar);
    };
    int inteiraAtual = 0, decimalAtual = 0;
    bool sinalEscrito = false, pontoVisto = false;
    QChar aspas;
    for (const QChar c : secao) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            else
                saida.append(c);
            continue;
        }
        if (c == u'"' || c == u'\'') {
            aspas = c;
        } else if ((c == u'0' || c == u'#') && !pontoVisto) {
            // The minus goes right before the first digit place, after any literal prefix, and is
            // written even if that place itself stays blank.
            if (negativo && !sinalEscrito) {
                saida.append(u'-');
                sinalEscrito = true;
            }
            // The first place takes all surplus digits and each later one takes one. With 1234567
            // under #,##0 the surplus is 3, so the first place writes "1.234." and the others 5, 6
            // and 7. With 5 the surplus is -3: fim runs -2, -1, 0, 1, and only the last place
            // writes.
            const int fim = inteiraAtual + excesso + 1;  // digits up to here are written
            const int inicio = inteiraAtual == 0 ? 0 : fim - 1;
            for (int j = qMax(0, inicio); j < fim; ++j) escreverDigito(j);
            ++inteiraAtual;
        } else if ((c == u'0' || c == u'#') && pontoVisto) {
            // Places whose trailing zeros were trimmed write nothing: 1.5 under 0.0## gives "1,5".
            if (decimalAtual < fracao.size()) saida.append(fracao[decimalAtual]);
            ++decimalAtual;
        } else if (c == u'.' && !pontoVisto) {
            pontoVisto = true;
            // Needed for a section with no integer place, where the sign has not been written yet:
            // -0.5 under .00 gives "-,50".
            if (negativo && !sinalEscrito) {
                saida.append(u'-');
                sinalEscrito = true;
            }
            // The comma appears only if decimals remain, so 3 under 0.## is "3".
            if (!fracao.isEmpty()) saida.append(kSeparadorDecimal);
        } else if (c == u',' && !pontoVisto) {
            // grouping only; the separators go where the digits fall
        } else {
            saida.append(c);
        }
    }
    return saida;
}

namespace {

// Indexed by month minus one. The names hold accented letters, so they are read with fromUtf8.
const char* const kMeses[12] = {"janeiro",  "fevereiro", "março",    "abril",
                                "maio",     "junho",     "julho",    "agosto",
                                "setembro", "outubro",   "novembro", "dezembro"};
const char* const kMesesCurtos[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                      "jul", "ago", "set", "out", "nov", "dez"};
// Sunday first, as Qt's dayOfWeek() % 7 counts.
const char* const kDias[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                              "quinta-feira", "sexta-feira",   "sábado"};
const char* const kDiasCurtos[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

QString DoisDigitos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString FormatarDataHora(const QString& mascara, const QDateTime& valor) {
    if (!valor.isValid()) return {};
    const QDate data = valor.date();
    const QTime hora = valor.time();
    QString saida;
    bool depoisDeHora = false;
    const qsizetype n = mascara.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = mascara[i];
        const QChar m = c.toLower();
        // Run length, ignoring case. A field that uses fewer letters than the run lowers this
        // count and the rest is read as another field: hhh at 9 o'clock gives "09" and then "9".
        qsizetype repeticoes = 1;
        while (i + repeticoes < n && mascara[i + repeticoes].toLower() == m) ++repeticoes;
        if (c == u'"' || c == u'\'') {
            const qsizetype fim = mascara.indexOf(c, i + 1);
            // Quoted text is copied without its quotes; with no closing quote, everything to the
            // end of the mask is literal.
            saida += mascara.mid(i + 1, (fim < 0 ? n : fim) - i - 1);
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        // Checked before the letters, or the m would be read as a month or minute. It only picks
        // the suffix; h still writes 0 to 23.
        if (mascara.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            saida += hora.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        bool eraHora = false;
        switch (m.unicode()) {
            case u'd':
                if (repeticoes >= 6) {
                    // The nested mask has at most four d's in a row, so the recursion ends after
                    // one level. 5 March 2024 gives "terça-feira, 5 de março de 2024".
                    saida += FormatarDataHora(QStringLiteral("dddd, d 'de' mmmm 'de' yyyy"), valor);
                    repeticoes = 6;
                } else if (repeticoes == 5) {
                    saida += FormatarDataHora(QStringLiteral("dd/mm/yyyy"), valor);
                } else if (repeticoes == 4) {
                    saida += QString::fromUtf8(kDias[data.dayOfWeek() % 7]);
                } else if (repeticoes == 3) {
                    saida += QString::fromUtf8(kDiasCurtos[data.dayOfWeek() % 7]);
                } else if (repeticoes == 2) {
                    saida += DoisDigitos(data.day());
                } else {
                    saida += QString::number(data.day());
                }
                break;
            case u'm':
                // One or two m's mean minutes only when the previous field was an hour: in
                // dd/mm/yyyy hh:mm the first mm is the month and the second the minutes. Three or
                // more are a month name even after an hour.
                if (depoisDeHora && repeticoes <= 2) {
                    saida += repeticoes == 2 ? DoisDigitos(hora.minute())
                                             : QString::number(hora.minute());
                } else if (repeticoes >= 4) {
                    saida += QString::fromUtf8(kMeses[data.month() - 1]);
                    repeticoes = 4;
                } else if (repeticoes == 3) {
                    saida += QString::fromUtf8(kMesesCurtos[data.month() - 1]);
                } else {
                    saida +=
                        repeticoes == 2 ? DoisDigitos(data.month()) : QString::number(data.month());
                }
                break;
            case u'y':
                if (repeticoes >= 3) {
                    saida += QStringLiteral("%1").arg(data.year(), 4, 10, QLatin1Char('0'));
                    repeticoes = qMin<qsizetype>(repeticoes, 4);
                } else {
                    saida += DoisDigitos(data.year() % 100);
                    repeticoes = 2;
                }
                break;
            case u'h':
                repeticoes = qMin<qsizetype>(repeticoes, 2);
                saida += repeticoes == 2 ? DoisDigitos(hora.hour()) : QString::number(hora.hour());
                eraHora = true;
                break;
            // Minutes wherever it stands, which is why the nested time masks use n and not m.
            case u'n':
                repeticoes = qMin<qsizetype>(repeticoes, 2);
                saida +=
                    repeticoes == 2 ? DoisDigitos(hora.minute()) : QString::number(hora.minute());
                break;
            case u's':
                repeticoes = qMin<qsizetype>(repeticoes, 2);
                saida +=
                    repeticoes == 2 ? DoisDigitos(hora.second()) : QString::number(hora.second());
                break;
            case u'z':
                // Three letters pad the milliseconds, fewer do not: 7 ms is "007" under zzz and
                // "7" under z.
                if (repeticoes >= 3) {
                    saida += QStringLiteral("%1").arg(hora.msec(), 3, 10, QLatin1Char('0'));
                    repeticoes = 3;
                } else {
                    saida += QString::number(hora.msec());
                    repeticoes = 1;
                }
                break;
            case u't':
                repeticoes = qMin<qsizetype>(repeticoes, 2);
                saida += FormatarDataHora(
                    repeticoes == 2 ? QStringLiteral("hh:nn:ss") : QStringLiteral("hh:nn"), valor);
                break;
            case u'c':
                repeticoes = 1;
                // The time is left out only at exact midnight, milliseconds included.
                saida +=
                    FormatarDataHora(hora == QTime(0, 0) ? QStringLiteral("dd/mm/yyyy")
                                                         : QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                     valor);
                break;
            default:
                saida += mascara.mid(i, repeticoes);
                i += repeticoes;
                continue;  // literals keep the hour context: "hh:mm" reads minutes
        }
        // Each field replaces the context, so the seconds in hh:ss:mm make the mm a month again.
        depoisDeHora = eraHora;
        i += repeticoes;
    }
    return saida;
}

}  // namespace relatorio
