#include "framework/RecusaNaTela.h"

#include <QTabWidget>
#include <QWidget>

#include "framework/Recusa.h"

void MostrarRecusaNaTela(QWidget* tela, const Recusa& recusa, QTabWidget* abas) {
    MostrarMensagemRecusa(recusa);
    if (abas && recusa.Aba >= 0) abas->setCurrentIndex(recusa.Aba);
    // An empty name would match any child: a refusal that names no control
    // moves no focus.
    if (recusa.Controle.isEmpty()) return;
    if (auto* controle = tela->findChild<QWidget*>(recusa.Controle)) controle->setFocus();
}
