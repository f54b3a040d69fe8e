#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/EventosControles.h"

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QObject;
class QWidget;
class TEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// What the tabs of the initial petition share: the handlers of the form's event table and the
// money edits, written once for every tab.

// A handler of entering or leaving that runs once the move of the focus is complete, in the
// order the moves happened, so that it may move the focus again (or open a list) without
// undoing the move it answers. It does not outlive `contexto`.
AcaoControle AdiadoNaPeticao(QObject* contexto, AcaoControle acao);

// Entering a money edit selects its amount, so that what the clerk types replaces it (a new
// petition's "0,00" included).
AcaoControle SelecionarValorAoEntrarNaPeticao(TwwDBEdit* campo);

// Amounts as the petition writes them in its fields: the screens' money form, "1.000,00".
QString TextoDeValorNaPeticao(double valor);

// Leaving a money edit: the amount read as the clerk types it ("1.000,00", "1000", "1234,5";
// see ValorDigitado) and written back in the screens' money form, or a text that is no
// amount refused with its message and the focus kept on the edit.
void ReescreverValorNaPeticao(TwwDBEdit* campo);

// On a screen smaller than the page the window's client area scrolls: whatever takes the focus
// inside `janela` (the control a refusal names, the next one after Enter) is brought into view.
void MostrarFocoNaPeticao(QWidget* janela);

// A required choice left empty: its message is shown, the focus goes to the list and the answer
// is false.
bool ExigirEscolhaNaPeticao(TwwDBLookupCombo* lista, const QString& mensagem);

// ---------------------------------------------------------------- six-part case numbers
// A unique case number typed in six parts: sequence, check digits, year, segment, court,
// origin. The petition has two such entries (the origin case on the general tab, the
// reference case on the distribution tab); these are what both do alike.

// The entry added to the line, its parts named by `nomes` and its separators appended to
// `separadores`. The sequence takes up to `tamanhoSequencial` characters.
QList<TEdit*> MontarNumeroUnicoNaPeticao(QWidget* pai, QHBoxLayout* linha, const QStringList& nomes,
                                         int tamanhoSequencial, QList<QLabel*>& separadores);
// Splits 20 digits of the first part over the six; false when the text is no such number.
bool DividirNumeroUnicoNaPeticao(const QList<TEdit*>& partes);
// The keys of a part: Enter, Backspace and the arrows move between the parts while the entry
// is `porPartes`, and only the characters of a number are taken. `aoCompletar` is what Enter
// on a complete number does (the origin entry checks it); without it Enter on the last part
// leaves the edit like any other. True swallows the key.
bool TeclaNumeroUnicoNaPeticao(const QList<TEdit*>& partes, int indice, QKeyEvent& tecla,
                               bool porPartes, const std::function<void()>& aoCompletar);
// A part filled up moves the focus to the next one.
void AvancarNumeroUnicoNaPeticao(const QList<TEdit*>& partes, int indice);
// The characters a case number's part (or an old number) accepts; everything else is refused.
bool CaractereDeNumeroNaPeticao(QChar caractere);
// All characters digits, and at least one.
bool SoDigitosNaPeticao(const QString& texto);
