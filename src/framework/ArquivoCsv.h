#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The ';'-separated files the reports write for a spreadsheet: UTF-8 with a
// byte-order mark (so the spreadsheet reads the accents), CR LF line ends,
// RFC 4180 quoting of a field that holds a ';', a quote or a line break, and
// a leading apostrophe on a text the spreadsheet would run as a formula.
namespace csv {

// One field, quoted and guarded as above.
QString Campo(QString valor);
// The fields of one line, each through Campo, joined by ';'.
QString Linha(const QStringList& campos);
// The file's bytes: the mark, then each line followed by CR LF.
QByteArray Conteudo(const QStringList& linhas);
// Writes the bytes to the file, replacing it whole or leaving it as it was;
// false when it cannot.
bool Gravar(const QString& arquivo, const QByteArray& conteudo);
// Asks the user for the file (the suggestion first), with ".csv" added when
// the name lacks it; none when the user cancelled.
std::optional<QString> EscolherArquivo(const QString& sugestao = {});

}  // namespace csv
