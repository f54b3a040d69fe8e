#include "platform/relatorio/Codificacao.h"

namespace relatorio {

namespace {

// Where Windows-1252 departs from Latin-1: the characters of 0x80..0x9F.
// Zero marks the five codes the page leaves undefined.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char ByteWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c && c != 0) return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray ParaWindows1252(QStringView texto) {
    QByteArray bytes;
    bytes.resize(texto.size());
    char* destino = bytes.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() &&
            QChar::isLowSurrogate(texto[i + 1].unicode()))
            ++i;  // one character beyond the page, one "?"
        destino[n++] = ByteWindows1252(c);
    }
    bytes.truncate(n);
    return bytes;
}

}  // namespace relatorio
