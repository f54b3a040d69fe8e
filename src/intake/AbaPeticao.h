#pragma once

#include <QChar>
#include <QString>
#include <functional>

#include "framework/EventosControles.h"

class QObject;
class TwwDBEdit;

// What the tabs of the initial petition share: the handlers of the form's event table and the
// money edits, written once for every tab.

// A handler of entering or leaving that runs once the move of the focus is complete, in the
// order the moves happened, so that it may move the focus again (or open a list) without
// undoing the move it answers. It does not outlive `contexto`.
AcaoControle AdiadoNaPeticao(QObject* contexto, AcaoControle acao);

// A money edit's key handler: the character `teclar` answers replaces the one typed ("."
// becomes ","); true swallows the key.
AcaoTecla TeclaDeValorNaPeticao(TwwDBEdit* campo, std::function<QChar(QChar)> teclar);

// Amounts as the petition writes them: two decimals, a comma, no thousands separator.
QString TextoDeValorNaPeticao(double valor);

// Leaving a money edit: the amount written back with two decimals, or a text that is no number
// refused with its message and the focus kept on the edit.
void ReescreverValorNaPeticao(TwwDBEdit* campo);
