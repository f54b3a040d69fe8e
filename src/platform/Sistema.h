#pragma once

#include <QDateTime>
#include <QString>

// Small facts about the machine and the program that several screens need.
namespace Sistema {

// The workstation's name, at most 15 characters.
QString NomeComputador();

// The program's version as "major.minor.release"; empty when the build
// carries no version.
QString VersaoArquivo();
// The same text from a version such as "3.0.0"; empty when it is not one.
QString TextoVersao(const QString& versao);

// Date and time of the executable file.
QDateTime DataArquivoExecutavel();

// Development mode: a marker file beside the executable, named as the
// executable with ".dpr" in place of a four-character extension (".exe") or,
// as on Linux, appended to the full name.
bool ModoDesenvolvimento();
QString ArquivoMarcadorDesenvolvimento(const QString& executavel);

// Developer tracing: "LumoraPG3.dpr" in the current folder.
bool RastreamentoDesenvolvedor();

// The user's own folder for the files the program keeps (created on demand).
QString PastaDadosUsuario();
// The log of failures that reached the program's last line of defence.
QString ArquivoLogErros();

}  // namespace Sistema
