#pragma once

#include <QByteArray>
#include <QStringView>

namespace relatorio {

// The text in the Windows single-byte code page of the workstations
// (Windows-1252, which PDF calls WinAnsiEncoding): what the exported text
// files are written in and what the PDF writer puts in its text strings.
// A character the code page lacks becomes "?".
QByteArray ParaWindows1252(QStringView texto);
// One UTF-16 unit in that code page ("?" for what it lacks, surrogates
// included).
char ByteWindows1252(char16_t caractere);

}  // namespace relatorio
