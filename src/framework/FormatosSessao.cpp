/*
 * Converts dates, numbers and money between text and values under fixed Brazilian Portuguese
 * rules, whatever the system's locale. Typed numbers go through FormatosNumero, which neither
 * writes nor accepts group separators, while displayed money uses the plain locale, which groups
 * thousands. CompletarDataDigitada leans on TextoParaDataHora to confirm that the date it builds
 * exists.
 */
#include "framework/FormatosSessao.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

QLocale FormatosNumero() {
    QLocale formatos(QLocale::Portuguese, QLocale::Brazil);
    formatos.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return formatos;
}

}  // namespace

QDateTime TextoParaDataHora(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch partes = forma.match(texto);
    if (!partes.hasMatch()) return {};
    const QDate data(partes.captured(3).toInt(), partes.captured(2).toInt(),
                     partes.captured(1).toInt());
    QTime hora(0, 0);
    if (partes.hasCaptured(4))
        hora = QTime(partes.captured(4).toInt(), partes.captured(5).toInt(),
                     partes.hasCaptured(6) ? partes.captured(6).toInt() : 0);
    // The pattern checks only the shape: "31/02/2024" matches and is refused here. A text without
    // a time gets midnight.
    if (!data.isValid() || !hora.isValid()) return {};
    return QDateTime(data, hora);
}

QString CompletarDataDigitada(const QString& texto) {
    static const QRegularExpression digitos(
        QStringLiteral(R"(^\s*(\d{2})(\d{2})(\d{2}|\d{4})\s*$)"));
    const QRegularExpressionMatch partes = digitos.match(texto);
    if (!partes.hasMatch()) return texto;
    QString ano = partes.captured(3);
    // "010224" becomes "01/02/2024", while "310224" comes back unchanged because 31 February does
    // not exist.
    if (ano.size() == 2) ano.prepend(QStringLiteral("20"));
    const QString data = partes.captured(1) + u'/' + partes.captured(2) + u'/' + ano;
    return TextoParaDataHora(data).isValid() ? data : texto;
}

bool TextoParaNumero(const QString& texto, double& numero) {
    // An amount also comes back as the screens show it, thousands grouped
    // ("1.000,00"); only whole groups of three count as grouping.
    static const QRegularExpression agrupado(QStringLiteral(R"(^-?\d{1,3}(?:\.\d{3})+(?:,\d*)?$)"));
    QString limpo = texto.trimmed();
    // "1.000,50" becomes "1000,50" and parses as 1000.5. "1.00" is not grouped by threes, so its
    // dot stays and the parse fails.
    if (agrupado.match(limpo).hasMatch()) limpo.remove(u'.');
    bool ok = false;
    const double valor = FormatosNumero().toDouble(limpo, &ok);
    // "inf" and "nan" are words, not numbers, for the clerk.
    if (!ok || !std::isfinite(valor)) return false;
    numero = valor;
    return true;
}

QString TextoDeNumero(double numero) {
    return FormatosNumero().toString(numero, 'f', QLocale::FloatingPointShortest);
}

QString TextoDeValor(double valor) {
    // A rounded zero has no sign: "-0,00" is no amount.
    const double centavos = std::round(valor * 100.0);
    const QLocale formatos(QLocale::Portuguese, QLocale::Brazil);
    return formatos.toString(centavos == 0.0 ? 0.0 : centavos / 100.0, 'f', 2);
}

QString TextoDeMoeda(double valor) {
    return QStringLiteral("R$ ") + TextoDeValor(valor);
}

bool ColunaDeValor(QStringView nome, TipoCampo tipo) {
    // The name must go on after the prefix: "mon" alone is not money.
    return tipo == TipoCampo::Decimal && nome.size() > 3 &&
           nome.startsWith(u"mon", Qt::CaseInsensitive);
}
