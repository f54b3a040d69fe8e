/*
 * Answers questions about the workstation, the running executable and the user's files from Qt's
 * system classes and the file system. The two development checks depend only on whether a marker
 * file exists, not on its content. Asking for the log's path also creates the folder that holds
 * it.
 */
#include "platform/Sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

namespace Sistema {

QString NomeComputador() {
    return QSysInfo::machineHostName().left(15);
}

QString TextoVersao(const QString& versao) {
    // Anchored only at the start, so whatever follows the third number is dropped; toInt then
    // removes leading zeros: "3.01.0-beta" gives "3.1.0".
    static const QRegularExpression formato(QStringLiteral(R"(^(\d+)\.(\d+)\.(\d+))"));
    const auto partes = formato.match(versao.trimmed());
    if (!partes.hasMatch()) return {};
    return QStringLiteral("%1.%2.%3")
        .arg(partes.captured(1).toInt())
        .arg(partes.captured(2).toInt())
        .arg(partes.captured(3).toInt());
}

QString VersaoArquivo() {
#ifdef LUMORAPG_VERSAO
    return TextoVersao(QStringLiteral(LUMORAPG_VERSAO));
#else
    return {};
#endif
}

QDateTime DataArquivoExecutavel() {
    return QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
}

QString ArquivoMarcadorDesenvolvimento(const QString& executavel) {
    const QString nome = QFileInfo(executavel).fileName();
    // "LumoraPG.exe" has its dot fourth from the end, so ".exe" is replaced; "lumorapg" has none
    // there and keeps its whole name.
    if (nome.size() > 4 && nome.at(nome.size() - 4) == u'.')
        return executavel.left(executavel.size() - 4) + QStringLiteral(".dpr");
    return executavel + QStringLiteral(".dpr");
}

bool ModoDesenvolvimento() {
    return QFileInfo::exists(
        ArquivoMarcadorDesenvolvimento(QCoreApplication::applicationFilePath()));
}

bool RastreamentoDesenvolvedor() {
    return QFileInfo::exists(QDir::current().filePath(QStringLiteral("LumoraPG3.dpr")));
}

QString PastaDadosUsuario() {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/lumorapg");
    QDir().mkpath(pasta);
    return pasta;
}

QString ArquivoLogErros() {
    return PastaDadosUsuario() + QStringLiteral("/erros.log");
}

}  // namespace Sistema
