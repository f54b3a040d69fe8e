#pragma once

// A clerk's hands on the screens, for tests that walk the program as its
// README tells a newcomer to: a menu item reached by the captions of its
// path, a field found by the label written beside it, a button by its
// caption, keys typed into the focused control. A caption the screens no
// longer show fails the test by that caption.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "framework/AmbienteFormularios.h"
#include "shell/FormPrincipal.h"
#include "shell/MenuPrincipal.h"
#include "support/MotoristaMenus.h"

// A caption as the clerk reads it: no access-key ampersand, no surrounding
// blanks.
inline QString TextoLido(QString texto) {
    texto.remove(u'&');
    return texto.simplified();
}

// Clicks the menu item whose captions, from the bar down, are `caminho`
// ("Secretaria → Processo → Receber Processo"); the item and each menu on
// the way must be shown and enabled. Answers whether it was found.
inline bool AcionarMenu(TFormPrincipal& principal, const QString& caminho) {
    const QStringList passos = caminho.split(QStringLiteral(" → "));
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
        if (TextoLido(QString::fromUtf8(item.texto)) != passos.last()) continue;
        QStringList acima;
        for (const char* pai = item.pai; pai;) {
            const auto linha = std::find_if(
                ItensMenuPrincipal().begin(), ItensMenuPrincipal().end(),
                [pai](const ItemMenuPrincipal& outro) { return qstrcmp(outro.nome, pai) == 0; });
            acima.prepend(TextoLido(QString::fromUtf8(linha->texto)));
            pai = linha->pai;
        }
        acima.append(passos.last());
        if (acima != passos) continue;
        QAction* acao = principal.ItemMenu(item.nome);
        if (!AoAlcance(principal, item, acao)) continue;
        acao->trigger();
        return true;
    }
    ADD_FAILURE() << "menu fora de alcance: " << caminho.toStdString();
    return false;
}

namespace caminho_tela_detalhe {

// The control laid out right after `rotulo` in its layout: the next column
// of a grid, the field of a form row, the next item of a box.
inline QWidget* CampoAoLado(QLayout* layout, QLabel* rotulo) {
    const int indice = layout->indexOf(rotulo);
    if (indice < 0) {
        for (int i = 0; i < layout->count(); ++i)
            if (QLayout* filho = layout->itemAt(i)->layout())
                if (QWidget* campo = CampoAoLado(filho, rotulo)) return campo;
        return nullptr;
    }
    if (auto* grade = qobject_cast<QGridLayout*>(layout)) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
        // Two controls may share the cell, one of them hidden: the shown one.
        QWidget* campo = nullptr;
        int colunaCampo = grade->columnCount();
        for (int i = 0; i < grade->count(); ++i) {
            int l = 0, c = 0, ls = 0, cs = 0;
            grade->getItemPosition(i, &l, &c, &ls, &cs);
            QWidget* w = grade->itemAt(i)->widget();
            // A cell holding a row of controls: its first shown control.
            if (QLayout* linhaDeControles = grade->itemAt(i)->layout())
                for (int j = 0; !w && j < linhaDeControles->count(); ++j)
                    if (QWidget* candidato = linhaDeControles->itemAt(j)->widget();
                        candidato && !candidato->isHidden())
                        w = candidato;
            if (w && w != rotulo && l == linha && c >= coluna + colunas && c < colunaCampo &&
                !w->isHidden()) {
                campo = w;
                colunaCampo = c;
            }
        }
        return campo;
    }
    if (auto* formulario = qobject_cast<QFormLayout*>(layout)) {
        int linha = 0;
        QFormLayout::ItemRole papel{};
        formulario->getItemPosition(indice, &linha, &papel);
        if (QLayoutItem* item = formulario->itemAt(linha, QFormLayout::FieldRole))
            return item->widget();
        return nullptr;
    }
    for (int i = indice + 1; i < layout->count(); ++i)
        if (QWidget* campo = layout->itemAt(i)->widget()) return campo;
    return nullptr;
}

}  // namespace caminho_tela_detalhe

// The field that the visible label `rotulo` names on `raiz`: the label's
// buddy, else the control laid out right after it.
inline QWidget* CampoRotulado(QWidget* raiz, const QString& rotulo) {
    for (QLabel* candidato : raiz->findChildren<QLabel*>()) {
        if (!candidato->isVisibleTo(raiz) || TextoLido(candidato->text()) != rotulo) continue;
        if (QWidget* amigo = candidato->buddy()) return amigo;
        if (QWidget* pai = candidato->parentWidget(); pai && pai->layout())
            if (QWidget* campo = caminho_tela_detalhe::CampoAoLado(pai->layout(), candidato))
                return campo;
    }
    ADD_FAILURE() << "campo sem rótulo \"" << rotulo.toStdString() << "\" em "
                  << raiz->metaObject()->className();
    return nullptr;
}

// The visible button captioned `texto` (its caption or tool tip).
inline QAbstractButton* Botao(QWidget* raiz, const QString& texto) {
    for (QAbstractButton* botao : raiz->findChildren<QAbstractButton*>())
        if (botao->isVisibleTo(raiz) &&
            (TextoLido(botao->text()) == texto || TextoLido(botao->toolTip()) == texto))
            return botao;
    ADD_FAILURE() << "botão \"" << texto.toStdString() << "\" ausente em "
                  << raiz->metaObject()->className();
    return nullptr;
}

// Clicks the button, which must be enabled.
inline void Clicar(QWidget* raiz, const QString& texto) {
    QAbstractButton* botao = Botao(raiz, texto);
    if (!botao) return;
    EXPECT_TRUE(botao->isEnabled()) << "botão \"" << texto.toStdString() << "\" desabilitado";
    if (botao->isEnabled()) botao->click();
    QApplication::processEvents();
}

// Types `texto` into `campo` as the keyboard would, after giving it the
// focus; with `tab`, leaves it with Tab.
inline void Digitar(QWidget* campo, const QString& texto, bool tab = false) {
    if (!campo) return;
    // The window the clerk types in is the active one, so that the field
    // gets its focus-in as on the screen (a field entered with Tab selects
    // its text).
    QApplication::setActiveWindow(campo->window());
    campo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    for (const QChar c : texto) {
        // Printable Latin keys carry the code of their capital.
        const int tecla = c.toUpper().unicode();
        QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pressionada);
        QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &solta);
    }
    if (tab) Tecla(campo, Qt::Key_Tab);
    // What the field does on leaving it runs once the key is handled.
    QApplication::processEvents();
    QApplication::processEvents();
}

// A key typed on the control that has the focus in the active window.
inline void Teclar(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    QWidget* alvo = QApplication::focusWidget();
    if (!alvo) alvo = QApplication::activeWindow();
    ASSERT_NE(alvo, nullptr) << "nenhuma janela ativa";
    Tecla(alvo, tecla, modificadores);
    QApplication::processEvents();
    QApplication::processEvents();
}

// Runs `passos` on the modal window of class `Janela` that the next call
// opens; a window still open when they end (a step failed half-way) is
// closed, so that a failure never leaves the test waiting on it.
// With LUMORAPG_CAPTURAS naming a folder, each window a walk passes through
// is saved there as it stands when its steps end, numbered in order, to be
// looked at as the clerk sees it.
inline void CapturarJanela(QWidget* janela) {
    const QString pasta = qEnvironmentVariable("LUMORAPG_CAPTURAS");
    if (pasta.isEmpty()) return;
    static int numero = 0;
    janela->grab().save(QStringLiteral("%1/%2-%3.png")
                            .arg(pasta)
                            .arg(++numero, 2, 10, QLatin1Char('0'))
                            .arg(QString::fromLatin1(janela->metaObject()->className())));
}

template <typename Janela>
void NaJanela(std::function<void(Janela*)> passos) {
    AoAbrirModal<Janela>([passos](Janela* janela) {
        passos(janela);
        CapturarJanela(janela);
        if (janela->isVisible()) janela->close();
        if (janela->isVisible()) janela->done(QDialog::Rejected);
    });
}
