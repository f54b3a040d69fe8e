#pragma once

#include <QString>

// The text in capitals with the accents of Portuguese (and the other accented
// capitals of Windows-1252) folded to their plain letter, so searches compare
// "indenizacao" with "Indenização". Sharp s and micro keep their own letter,
// as they have no capital there.
QString MaiusculasSemAcento(const QString& texto);
