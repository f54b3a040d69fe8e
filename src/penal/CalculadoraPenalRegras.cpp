#include "penal/CalculadoraPenalRegras.h"

#include <QRegularExpression>
#include <limits>

namespace {

bool MesDe31Dias(qint64 mes) {
    switch (mes) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return true;
        default:
            return false;
    }
}

bool MesDe30Dias(qint64 mes) {
    return mes == 4 || mes == 6 || mes == 9 || mes == 11;
}

// One month back from the date's month, December of the year before after
// January.
void MesAnterior(qint64& mes, qint64& ano) {
    --mes;
    if (mes <= 0) {
        mes = 12;
        --ano;
    }
}

// A sentence counted in days, 30 a month and 12 months a year.
qint64 TotalEmDias(qint64 anos, qint64 meses, qint64 dias) {
    return (anos * 12 + meses) * 30 + dias;
}

// Sentence minus sentence by the court's steps: one borrow of 30 days, one of
// 12 months. Nothing when a step would leave a negative count.
std::optional<TriploPena> DiferencaDePenasPorPassos(qint64 a1, qint64 a2, qint64 m1, qint64 m2,
                                                    qint64 d1, qint64 d2) {
    TriploPena r;
    if (d1 == d2) {
        r.Dias = 0;
    } else if (d1 > d2) {
        r.Dias = d1 - d2;
    } else {
        r.Dias = d1 + 30 - d2;
        --m1;
    }
    if (m1 == -1) {
        m1 = 11;
        --a1;
    }
    if (m1 == m2) {
        r.Meses = 0;
    } else if (m1 > m2) {
        r.Meses = m1 - m2;
    } else {
        r.Meses = m1 + 12 - m2;
        --a1;
    }
    if (r.Dias < 0 || r.Meses < 0 || m1 < 0 || a1 < a2) return std::nullopt;
    r.Anos = a1 - a2;
    return r;
}

}  // namespace

bool AnoBis(qint64 ano) {
    return ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
}

qint64 DtParametro(qint64 mes, qint64 ano) {
    if (MesDe31Dias(mes)) return 31;
    if (MesDe30Dias(mes)) return 30;
    if (mes == 2) return AnoBis(ano) ? 29 : 28;
    return 0;
}

TriploPena ValidacaoData(qint64 dia, qint64 mes, qint64 ano) {
    if (dia == 31 && MesDe30Dias(mes)) {
        dia = 1;
        ++mes;
    }
    if (dia == 0) dia = DtParametro(mes, ano);
    if (mes == 2) {
        // The days February lacks run into March.
        const qint64 ultimo = AnoBis(ano) ? 29 : 28;
        if (dia > ultimo && dia <= 31) {
            dia -= ultimo;
            mes = 3;
        }
    }
    while (dia > 30 && !(dia == 31 && MesDe31Dias(mes))) {
        dia -= 30;
        ++mes;
        if (mes > 12) {
            mes -= 12;
            ++ano;
        }
    }
    return TriploPena{ano, mes, dia};
}

std::optional<TriploPena> DifPenas(qint64 anos1, qint64 anos2, qint64 meses1, qint64 meses2,
                                   qint64 dias1, qint64 dias2, TipoOperacaoPena tipo) {
    if (tipo == TipoOperacaoPena::PenaEPena) {
        if (TotalEmDias(anos1, meses1, dias1) < TotalEmDias(anos2, meses2, dias2)) {
            return std::nullopt;
        }
        if (const auto r = DiferencaDePenasPorPassos(anos1, anos2, meses1, meses2, dias1, dias2)) {
            return r;
        }
        // A step would go below zero (45 days taken from none): both
        // sentences carry their whole months of days and whole years of
        // months first, and the steps cannot go below zero any more.
        const auto carregar = [](qint64& a, qint64& m, qint64& d) {
            m += d / 30;
            d %= 30;
            a += m / 12;
            m %= 12;
        };
        carregar(anos1, meses1, dias1);
        carregar(anos2, meses2, dias2);
        return DiferencaDePenasPorPassos(anos1, anos2, meses1, meses2, dias1, dias2);
    }

    qint64 d1 = dias1, m1 = meses1, a1 = anos1;
    const qint64 d2 = dias2;
    TriploPena r;
    if (tipo == TipoOperacaoPena::DataMenosData) {
        if (d1 == d2) {
            r.Dias = 0;
        } else if (d1 > d2) {
            r.Dias = d1 - d2;
        } else {
            MesAnterior(m1, a1);
            r.Dias = d1 + DtParametro(m1, a1) - d2;
            while (r.Dias < 0) {
                MesAnterior(m1, a1);
                r.Dias += DtParametro(m1, a1);
            }
        }
        const qint64 m2 = meses2;
        if (m1 == m2) {
            r.Meses = 0;
        } else if (m1 > m2) {
            r.Meses = m1 - m2;
        } else {
            r.Meses = m1 + 12 - m2;
            --a1;
        }
        r.Anos = a1 > anos2 ? a1 - anos2 : 0;
        return r;
    }

    // Date minus sentence: days first, then months, then years. The
    // sentence's whole years of months go to its years.
    const qint64 a2 = anos2 + meses2 / 12;
    const qint64 m2 = meses2 % 12;
    qint64 dia = 0;
    if (d1 == d2) {
        // Day 0 of January stays 0 here and is the last day of the result's
        // month below.
        --m1;
        dia = DtParametro(m1, a1);
    } else if (d1 > d2) {
        dia = d1 - d2;
    } else {
        dia = d1;
        do {
            MesAnterior(m1, a1);
            dia += DtParametro(m1, a1);
        } while (dia < d2);
        dia -= d2;
        if (dia == 0) {
            // The days borrowed were used up to the first of the month: the
            // last day of the month before, as equal days give.
            MesAnterior(m1, a1);
            dia = DtParametro(m1, a1);
        }
    }
    qint64 mes = 0;
    if (m1 == m2) {
        mes = 12;
        --a1;
    } else if (m1 > m2) {
        mes = m1 - m2;
    } else {
        mes = m1 + 12 - m2;
        --a1;
    }
    const qint64 ano = a1 > a2 ? a1 - a2 : 0;
    if (dia == 29 && mes == 2 && !AnoBis(ano)) {
        dia = 1;
        mes = 3;
    }
    return ValidacaoData(dia, mes, ano);
}

TriploPena SomaPenas(qint64 anos1, qint64 anos2, qint64 meses1, qint64 meses2, qint64 dias1,
                     qint64 dias2, TipoOperacaoPena tipo) {
    qint64 m1 = meses1, a1 = anos1;
    qint64 dia = 0;
    if (tipo != TipoOperacaoPena::DataEPena) {
        dia = dias1 + dias2;
        while (dia > 30) {
            dia -= 30;
            ++m1;
        }
        qint64 mes = m1 + meses2;
        if (mes >= 12) {
            mes -= 12;
            ++a1;
        }
        return TriploPena{a1 + anos2, mes, dia};
    }

    if (dias1 == 31 && dias2 == 0) {
        dia = 31;
    } else {
        dia = dias1 + dias2;
        if (dia == 31) {
            // The plain sum of the month numbers, before a wrap past
            // December, tells whether day 31 stays.
            if (!MesDe31Dias(meses1 + meses2)) {
                dia = 1;
                ++m1;
            }
        } else if (dia > 31) {
            dia -= 30;
            ++m1;
        }
    }
    qint64 mes = m1 + meses2;
    while (mes > 12) {
        mes -= 12;
        ++a1;
    }
    const qint64 ano = a1 + anos2;
    if (dia == 29 && mes == 2 && !AnoBis(ano)) {
        dia = 1;
        mes = 3;
    }
    return ValidacaoData(dia, mes, ano);
}

TriploPena CalculaUmTerco(qint64 anos, qint64 meses, qint64 dias, qint64 divisor) {
    const qint64 meses_total = (anos % divisor) * 12 + meses;
    return TriploPena{anos / divisor, meses_total / divisor,
                      ((meses_total % divisor) * 30 + dias) / divisor};
}

TriploPena FracaoDaPena(const TriploPena& pena, FracaoPena fracao) {
    switch (fracao) {
        case FracaoPena::Metade:
            return CalculaUmTerco(pena.Anos, pena.Meses, pena.Dias, 2);
        case FracaoPena::Terco:
            return CalculaUmTerco(pena.Anos, pena.Meses, pena.Dias, 3);
        case FracaoPena::Sexto:
            return CalculaUmTerco(pena.Anos, pena.Meses, pena.Dias, 6);
        case FracaoPena::DoisTercos:
            break;
    }
    // Two thirds are the sentence less its third, which is never the longer.
    const TriploPena terco = CalculaUmTerco(pena.Anos, pena.Meses, pena.Dias, 3);
    return *DifPenas(pena.Anos, terco.Anos, pena.Meses, terco.Meses, pena.Dias, terco.Dias,
                     TipoOperacaoPena::PenaEPena);
}

std::optional<qint64> ContagemDigitada(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    qint64 valor = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') return std::nullopt;
        valor = valor * 10 + (c.unicode() - u'0');
        if (valor > std::numeric_limits<qint32>::max()) return std::nullopt;
    }
    return valor;
}

std::optional<QDate> DataDaCalculadora(const QString& texto) {
    static const QRegularExpression forma(
        QStringLiteral(R"(^\s*(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})\s*$)"));
    const QRegularExpressionMatch partes = forma.match(texto);
    if (!partes.hasMatch()) return std::nullopt;
    int ano = partes.captured(3).toInt();
    if (partes.captured(3).size() == 2) ano += ano < 50 ? 2000 : 1900;
    const QDate data(ano, partes.captured(2).toInt(), partes.captured(1).toInt());
    if (!data.isValid()) return std::nullopt;
    return data;
}

std::optional<QDate> DataDoResultado(const TriploPena& data) {
    if (data.Anos < 1 || data.Anos > 9999 || data.Meses < 1 || data.Meses > 12 || data.Dias < 1 ||
        data.Dias > 31)
        return std::nullopt;
    const QDate d(static_cast<int>(data.Anos), static_cast<int>(data.Meses),
                  static_cast<int>(data.Dias));
    if (!d.isValid()) return std::nullopt;
    return d;
}
