#pragma once

#include <QString>

// The search parameter of the juror register: names that begin with the text.
QString ParametroBuscaJurado(const QString& nome);

// The secrecy flag as the link stores it.
QString SegredoJusticaJurado(bool marcado);
