/*
 * Turns fields into lines and lines into the bytes of a spreadsheet file, then saves them under a
 * name the user picks.
 */
#include "framework/ArquivoCsv.h"

#include <QSaveFile>

#include "platform/relatorio/EscolhaArquivo.h"

namespace csv {

QString Campo(QString valor) {
    // The apostrophe goes in before the quoting, so it lands inside the quotes: =A;B becomes
    // "'=A;B". An empty field stays empty.
    if (!valor.isEmpty() && QStringLiteral("=+-@").contains(valor[0])) valor.prepend(u'\'');
    if (valor.contains(u';') || valor.contains(u'"') || valor.contains(u'\r') ||
        valor.contains(u'\n'))
        return u'"' + valor.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return valor;
}

QString Linha(const QStringList& campos) {
    QStringList guardados;
    guardados.reserve(campos.size());
    for (const QString& campo : campos) guardados << Campo(campo);
    return guardados.join(u';');
}

QByteArray Conteudo(const QStringList& linhas) {
    QString texto;
    for (const QString& linha : linhas) texto += linha + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
}

bool Gravar(const QString& arquivo, const QByteArray& conteudo) {
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    // The result of the write needs no test here: QSaveFile remembers a write error, and commit
    // then fails and leaves the old file in place.
    saida.write(conteudo);
    return saida.commit();
}

std::optional<QString> EscolherArquivo(const QString& sugestao) {
    TSaveDialog salvar;
    salvar.Filter = QStringLiteral("Arquivo do Excel (*.csv)");
    salvar.FileName = sugestao;
    if (!salvar.Execute()) return std::nullopt;
    QString arquivo = salvar.FileName;
    if (!arquivo.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        arquivo += QStringLiteral(".csv");
    return arquivo;
}

}  // namespace csv
