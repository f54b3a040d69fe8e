/*
 * Turns named SQL parameters into numbered ones in a single left-to-right scan, copying everything
 * else unchanged. Each pass of the main loop consumes one piece: a quoted run, a comment, a
 * dollar-quoted body, a colon form or a single character. The regions where a colon is mere text
 * are tested before the colon itself, so that order has to stay. "a = :x AND b = :y OR c = :X"
 * becomes "a = $1 AND b = $2 OR c = $1", with the names x and y.
 */
#include "platform/db/SqlParametros.h"

namespace {

bool InicioDeNome(QChar c) {
    return c.isLetter() || c == u'_';
}
bool ParteDeNome(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Length of a dollar-quote tag ("$$" or "$tag$") starting at i, or 0.
qsizetype TagDolar(const QString& sql, qsizetype i) {
    if (sql[i] != u'$') return 0;
    qsizetype j = i + 1;
    if (j < sql.size() && (sql[j].isDigit())) return 0;  // $1 is a position, not a quote
    while (j < sql.size() && ParteDeNome(sql[j])) ++j;
    // The length counts both dollar signs: "$fn$" gives 4 and "$$" gives 2.
    if (j < sql.size() && sql[j] == u'$') return j - i + 1;
    return 0;
}

}  // namespace

SqlTraduzido TraduzirParametros(const QString& sql) {
    SqlTraduzido saida;
    QString texto;
    texto.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        // Quoted text and names are copied whole.
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote is an escaped one, so 'd''agua' stays a single literal.
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote leaves j at n; qMin keeps the copy within the text.
            texto += QStringView(sql).mid(i, qMin(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            texto += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            texto += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'$') {
            const qsizetype tag = TagDolar(sql, i);
            if (tag > 0) {
                const QString marca = sql.mid(i, tag);
                // Only the same tag closes the body, so "$$" inside "$fn$" is plain content.
                qsizetype fim = sql.indexOf(marca, i + tag);
                fim = fim < 0 ? n : fim + tag;
                texto += QStringView(sql).mid(i, fim - i);
                i = fim;
                continue;
            }
        }
        if (c == u':') {
            // Both colons go at once; otherwise the second one in "x::int" would start a parameter
            // named int.
            if (i + 1 < n && sql[i + 1] == u':') {  // a cast
                texto += QLatin1String("::");
                i += 2;
                continue;
            }
            if (i + 1 < n && sql[i + 1] == u'=') {  // PL/pgSQL assignment
                texto += QLatin1String(":=");
                i += 2;
                continue;
            }
            if (i + 1 < n && InicioDeNome(sql[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && ParteDeNome(sql[j])) ++j;
                const QString nome = sql.mid(i + 1, j - i - 1);
                qsizetype posicao = -1;
                for (qsizetype k = 0; k < saida.parametros.size(); ++k) {
                    if (saida.parametros[k].compare(nome, Qt::CaseInsensitive) == 0) {
                        posicao = k;
                        break;
                    }
                }
                if (posicao < 0) {
                    saida.parametros.append(nome);
                    posicao = saida.parametros.size() - 1;
                }
                texto += u'$';
                texto += QString::number(posicao + 1);
                i = j;
                continue;
            }
        }
        // A colon with no name after it, as in the slice "[1:2]", also ends up here.
        texto += c;
        ++i;
    }
    saida.texto = texto.toUtf8();
    return saida;
}
