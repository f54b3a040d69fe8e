#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <ostream>

#include "support/AmbienteSessao.h"
#include "support/ImpressaoQt.h"

// The forms' tests run on a session of their own, with no main window.
using AmbienteFormularios = AmbienteSessao;

// A key pressed on a control, as the keyboard would send it.
inline void Tecla(QWidget* alvo, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    const QString texto = (tecla == Qt::Key_Return) ? QStringLiteral("\r") : QString();
    QKeyEvent pressionada(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(alvo, &pressionada);
    QKeyEvent solta(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(alvo, &solta);
}

// Runs `acao` on the modal dialog that the next call opens (waiting up to
// a second for it to show).
template <typename Dialogo>
void AoAbrirModal(std::function<void(Dialogo*)> acao, int tentativas = 100) {
    QTimer::singleShot(10, [acao, tentativas] {
        if (auto* dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) {
            acao(dialogo);
            return;
        }
        if (tentativas > 0) {
            AoAbrirModal<Dialogo>(acao, tentativas - 1);
            return;
        }
        ADD_FAILURE() << "o diálogo modal esperado não apareceu";
        if (QWidget* outro = QApplication::activeModalWidget()) outro->close();
    });
}
