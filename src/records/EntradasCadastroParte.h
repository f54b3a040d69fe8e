#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QLineEdit;
class QWidget;
class TwwDBLookupCombo;

// How the party register and its pages build their lists and read their entries.
namespace entradas_parte {

// A lookup list keyed by chave that shows colunas.
TwwDBLookupCombo* Lookup(QWidget* pai, const QString& nome, const QString& chave,
                         const QStringList& colunas);

// The text of a masked edit without its mask's blank places; empty when no
// character was typed.
QString TextoDigitado(const QLineEdit* edit);

// An edit's text as a statement takes it: NULL when empty.
QVariant TextoOuNulo(const QString& texto);

// A lookup's value: NULL when none (or the "none chosen" value 0) is chosen.
QVariant IdOuNulo(const TwwDBLookupCombo* lista);

}  // namespace entradas_parte
