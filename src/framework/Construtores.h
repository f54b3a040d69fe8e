#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

// The pieces every form builds its controls from, with one argument order: the parent first,
// then the objectName (empty for a label nobody looks up), then the caption.

QLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto);

// A captioned button of a screen's body; Enter does not press it (on the
// screens Enter moves on to the next field).
QPushButton* BotaoTexto(QWidget* pai, const QString& nome, const QString& texto);

// A small button beside a field (a search, a new record), with its hint.
QToolButton* BotaoFerramenta(QWidget* pai, const QString& nome, const QString& texto,
                             const QString& dica = {});

// A caption and its control on one row of a grid: the caption in `coluna`, the control in the
// columns after it (`colunasControle` of them). Returns the control.
template <typename Controle>
Controle* LinhaRotulada(QGridLayout* grade, int linha, int coluna, QLabel* rotulo,
                        Controle* controle, int colunasControle = 1);
void ColocarLinhaRotulada(QGridLayout* grade, int linha, int coluna, QLabel* rotulo,
                          QWidget* controle, int colunasControle);

// A set of pages that fills `area` (under a vertical layout of its own, made when the area has
// none), and its pages, in the order they are added.
QTabWidget* NovasAbas(QWidget* area, const QString& nome);
QWidget* NovaAba(QTabWidget* abas, const QString& nome, const QString& titulo);

template <typename Controle>
Controle* LinhaRotulada(QGridLayout* grade, int linha, int coluna, QLabel* rotulo,
                        Controle* controle, int colunasControle) {
    ColocarLinhaRotulada(grade, linha, coluna, rotulo, controle, colunasControle);
    return controle;
}
