/*
 * Folds a text one UTF-16 unit at a time, capital first and accent second, so the result has as
 * many units as the input.
 */
#include "framework/MaiusculasSemAcento.h"

namespace {

// The accented capitals of Windows-1252 and the letter each one folds to.
QChar LetraSemAcento(QChar letra) {
    const ushort codigo = letra.unicode();
    if (codigo >= 0xC0 && codigo <= 0xC4) return u'A';
    if (codigo >= 0xC8 && codigo <= 0xCB) return u'E';
    if (codigo >= 0xCC && codigo <= 0xCF) return u'I';
    if (codigo >= 0xD2 && codigo <= 0xD6) return u'O';
    if (codigo >= 0xD9 && codigo <= 0xDC) return u'U';
    if (codigo == 0xC7) return u'C';
    return letra;
}

}  // namespace

QString MaiusculasSemAcento(const QString& texto) {
    QString resultado(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar letra = texto.at(i);
        const bool semMaiuscula = letra.unicode() == 0xDF || letra.unicode() == 0xB5;
        // 'ç' (0xE7) becomes 'Ç' (0xC7), then 'C'. Without the exception, toUpper would turn micro
        // into the Greek capital U+039C.
        resultado[i] = LetraSemAcento(semMaiuscula ? letra : letra.toUpper());
    }
    return resultado;
}
