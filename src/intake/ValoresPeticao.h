#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// What the petition's pages keep as text, in the types the distribution takes. A text that is
// no such value throws ErroBanco (a parameter error naming `nome`), so that the distribution
// stops before anything is sent.
namespace ValoresPeticao {

// An id or count; an empty text is 0.
int Inteiro(const QString& nome, const QString& texto);
// An id; an empty text is none.
std::optional<int> IdOpcional(const QString& nome, const QString& texto);
// A date typed as "dd/mm/yyyy" (with the time of day); a masked edit with no digit holds none.
QDateTime DataHora(const QString& nome, const QString& texto);
// An amount typed as "1.234,56" (see ValorDigitado); empty is none.
double Valor(const QString& nome, const QString& texto);

}  // namespace ValoresPeticao
