#pragma once

#include <QString>

class QWidget;

// Hands a case to a form as the case-chooser loops do: the text of its first
// edit named exactly `campo` becomes the id, and its check box
// "BolEscolherProcesso" (when asked and when it has one) is checked.
void EntregarProcesso(QWidget* form, const QString& campo, int id, bool marcarEscolha);

// Releases a form as the loops do (FormDestroy first for the program's own
// screens); null is left alone.
void LiberarJanela(QWidget* form);
