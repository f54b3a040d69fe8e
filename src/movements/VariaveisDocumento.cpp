/*
 * Finds the "<<name>>" tokens of a document, normalises their names and replaces them with values
 * obtained through a callback. Both walks work on cursor positions in the live text, so after each
 * edit they compute where to resume from the length of what was inserted. JuntarValoresEscolhidos
 * prepares a value in the form that PercorrerVariaveis then turns into paragraphs.
 */
#include "movements/VariaveisDocumento.h"

#include <QTextCursor>
#include <QTextDocument>
#include <array>

namespace {

constexpr int kNomeMaximo = 102;

// Words kept in lower case when a value is capitalised.
const std::array<QStringView, 31> kMinusculas = {
    u"de",       u"da",      u"as",        u"às",       u"do",      u"dos",
    u"das",      u"em",      u"com",       u"para",     u"s/n",     u"pessoa",
    u"endereço", u"seu",     u"na",        u"no",       u"s/a",     u"representante",
    u"legal,",   u"janeiro", u"fevereiro", u"março",    u"abril",   u"maio",
    u"junho",    u"julho",   u"agosto",    u"setembro", u"outubro", u"novembro",
    u"dezembro"};

// Expects a word already in lower case and compares it whole, punctuation included.
bool EhMinuscula(const QString& minuscula) {
    for (QStringView p : kMinusculas)
        if (p == minuscula) return true;
    return false;
}

QString SemBrancosDuplos(QString texto) {
    // One pass is not enough for longer runs: four blanks become two, then one.
    while (texto.contains(QStringLiteral("  ")))
        texto.replace(QStringLiteral("  "), QStringLiteral(" "));
    return texto;
}

}  // namespace

QString RetiraAcento(const QString& texto) {
    // The two strings pair up by index, so they must keep the same length and order: "Ç" is at 10
    // in the first and "C" at 10 in the second. Letters not listed stay as they are.
    static const QString com = QStringLiteral("ÁÀÃÂÊÉÍÓÕÚÇ");
    static const QString sem = QStringLiteral("AAAAEEIOOUC");
    QString r = texto.toUpper().trimmed();
    for (qsizetype i = 0; i < r.size(); ++i) {
        const qsizetype k = com.indexOf(r[i]);
        if (k >= 0) r[i] = sem[k];
    }
    return SemBrancosDuplos(r.trimmed());
}

QString IniciaisMaiuscula(const QString& texto) {
    const QStringList palavras = SemBrancosDuplos(texto.trimmed()).split(u' ', Qt::SkipEmptyParts);
    QStringList saida;
    for (const QString& palavra : palavras) {
        const QString minuscula = palavra.toLower();
        // Single letters, words with "@" or "wwww" and the listed small words are not capitalised.
        // They come out in lower case, except "legal,", kept as typed, and "s/a", put in upper
        // case.
        if (palavra.size() >= 2 && !palavra.contains(QStringLiteral("wwww")) &&
            !palavra.contains(u'@') && !EhMinuscula(minuscula)) {
            saida << palavra.left(1).toUpper() + palavra.mid(1).toLower();
        } else if (minuscula == QStringLiteral("legal,")) {
            saida << palavra;
        } else {
            saida << (minuscula == QStringLiteral("s/a") ? palavra.toUpper() : minuscula);
        }
    }
    return saida.join(u' ').trimmed();
}

int ValidaVariaveis(QTextDocument& documento) {
    int tokens = 0;
    QTextCursor posicao(&documento);
    for (;;) {
        const QTextCursor abre = documento.find(QStringLiteral("<<"), posicao);
        // Without an opening mark the search starts at the current position, so a leftover ">>" is
        // still found and refused.
        const QTextCursor fecha = documento.find(
            QStringLiteral(">>"), abre.isNull() ? posicao.position() : abre.selectionEnd());
        if (abre.isNull() && fecha.isNull()) return tokens;
        if (abre.isNull() || fecha.isNull()) return -1;
        const int i = abre.selectionEnd();
        const int n = fecha.selectionStart();
        if (n - i > kNomeMaximo) return -1;
        QTextCursor nome(&documento);
        nome.setPosition(i);
        nome.setPosition(n, QTextCursor::KeepAnchor);
        const QString normalizado = RetiraAcento(nome.selectedText());
        // A name already normal is not rewritten, which leaves the document unmodified.
        if (normalizado != nome.selectedText()) nome.insertText(normalizado);
        posicao = QTextCursor(&documento);
        // Counts the normalised length, as trimming can shorten the name. For "<<réu>>" at 0, i is
        // 2 and the walk resumes at 2 + 3 + 2 = 7, past the ">>".
        posicao.setPosition(i + int(normalizado.size()) + 2);
        ++tokens;
    }
}

bool PercorrerVariaveis(QTextDocument& documento,
                        const std::function<RespostaVariavel(const QString& token)>& perguntar) {
    int inicio = 0;
    for (;;) {
        const QTextCursor abre = documento.find(QStringLiteral("<<"), inicio);
        if (abre.isNull()) return true;
        const QTextCursor fecha = documento.find(QStringLiteral(">>"), abre.selectionEnd());
        if (fecha.isNull()) return true;
        QTextCursor token(&documento);
        token.setPosition(abre.selectionStart());
        token.setPosition(fecha.selectionEnd(), QTextCursor::KeepAnchor);
        const QString textoToken = token.selectedText();
        const RespostaVariavel resposta = perguntar(textoToken);
        if (resposta.acao == RespostaVariavel::Acao::Cancelar) return false;
        QString valor = resposta.resultado;
        // Repeated because one pass can leave a new pair: "a, , , b" becomes "a, , b" and then "a,
        // b".
        while (valor.contains(QStringLiteral(", , ")))
            valor.replace(QStringLiteral(", , "), QStringLiteral(", "));
        // Line breaks become a single "\n", which insertText turns into a new paragraph.
        valor.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        valor.replace(u'\r', u'\n');
        const int comeco = token.selectionStart();
        token.insertText(valor);
        const int fim = token.position();
        if (resposta.acao == RespostaVariavel::Acao::Todos) {
            // Later occurrences only: the text before this token holds none.
            int busca = fim;
            for (;;) {
                QTextCursor outro =
                    documento.find(textoToken, busca, QTextDocument::FindCaseSensitively);
                if (outro.isNull()) break;
                outro.insertText(valor);
                // Resuming after the inserted value keeps a value that contains the token from
                // being replaced endlessly.
                busca = outro.position();
            }
        }
        // The next search starts after the value: a token at 10 replaced by three letters resumes
        // at 13. The smaller of the two positions is taken, so following text is not skipped.
        inicio = comeco + int(valor.size());
        if (fim < inicio) inicio = fim;
        documento.setModified(true);
    }
}

QString JuntarValoresEscolhidos(const QStringList& valores, bool todos, bool iniciais) {
    QStringList saida;
    for (const QString& v : valores) {
        // Empty values are dropped before joining, so "CASA", "" and "RUA" with capitals give
        // "Casa, Rua".
        if (v.isEmpty()) continue;
        saida << (iniciais ? IniciaisMaiuscula(v) : v);
    }
    return saida.join(todos ? QStringLiteral("\r") : QStringLiteral(", "));
}
