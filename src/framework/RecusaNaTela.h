#pragma once

struct Recusa;
class QTabWidget;
class QWidget;

// Shows a refusal on a screen, the one way every Salvar does: its message in
// the box of its kind, its page of `abas` (when the screen has one and the
// refusal names a page) and the focus on the control it names (none when it
// names none).
void MostrarRecusaNaTela(QWidget* tela, const Recusa& recusa, QTabWidget* abas = nullptr);
