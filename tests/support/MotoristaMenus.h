#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "records/FormEscolherProcessoNovo2.h"
#include "shell/FormPrincipal.h"
#include "shell/MenuPrincipal.h"

// An item the clerk can click: visible and enabled, on menus that are shown.
inline bool AoAlcance(const TFormPrincipal& principal, const ItemMenuPrincipal& item,
                      QAction* acao) {
    if (item.despacho == Despacho::Submenu || !acao->isVisible() || !acao->isEnabled())
        return false;
    for (const char* pai = item.pai; pai;) {
        QAction* menu = principal.ItemMenu(pai);
        if (!menu->isVisible() || !menu->isEnabled()) return false;
        const auto linha =
            std::find_if(principal.Menu->Itens().begin(), principal.Menu->Itens().end(),
                         [pai](const auto& par) { return qstrcmp(par.first->nome, pai) == 0; });
        pai = linha->first->pai;
    }
    return true;
}

// Items shown on a menu the clerk can open but that open nothing yet (their
// screen is not built): visible, greyed out.
inline bool VisivelSemTela(const TFormPrincipal& principal, const ItemMenuPrincipal& item,
                           QAction* acao) {
    if (item.despacho == Despacho::Submenu || !acao->isVisible() || acao->isEnabled()) return false;
    for (const char* pai = item.pai; pai;) {
        QAction* menu = principal.ItemMenu(pai);
        if (!menu->isVisible()) return false;
        const auto linha =
            std::find_if(principal.Menu->Itens().begin(), principal.Menu->Itens().end(),
                         [pai](const auto& par) { return qstrcmp(par.first->nome, pai) == 0; });
        pai = linha->first->pai;
    }
    return true;
}

// Answers each window a menu item opens and closes it: the case chooser of a
// case loop is given a demonstration case the first time, so that the form
// behind it opens on that case, and is closed the second time, which ends the
// loop; every other window is closed once it has shown (its opening
// statements have run). `aoAbrir` sees each window the first time it shows.
class MotoristaMenus : public QObject {
  public:
    MotoristaMenus(int processoId, QString item, std::function<void(QDialog&)> aoAbrir = {})
        : processoId_(processoId), item_(std::move(item)), aoAbrir_(std::move(aoAbrir)) {
        connect(&relogio_, &QTimer::timeout, this, [this] { Atender(); });
        relogio_.start(5);
    }

    QStringList falhas;
    QStringList abertas;  // the class of each window, in the order they showed
    // A window is answered only once this says it is ready (every window,
    // when not set).
    std::function<bool(QDialog&)> pronto;
    // Called as the case chooser is given its case, before the form behind
    // it opens.
    std::function<void()> aoEscolherProcesso;

  private:
    void Atender() {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible() || (pronto && !pronto(*dialogo))) return;
        const int vez = ++vezes_[dialogo];
        if (vez > 3 || ++atendidas_ > 12) {
            falhas.append(item_ + QStringLiteral(": janelas sem fim"));
            dialogo->done(QDialog::Rejected);
            return;
        }
        if (vez == 1) {
            abertas.append(QString::fromLatin1(dialogo->metaObject()->className()));
            if (aoAbrir_) aoAbrir_(*dialogo);
        }
        if (auto* escolha = qobject_cast<TFormEscolherProcessoNovo2*>(dialogo)) {
            // A unit without a case of its own gives the chooser nothing to pick.
            if (escolha->ModoEscolha && vez == 1 && processoId_ > 0) {
                escolha->ProcessoEscolhido = processoId_;
                if (aoEscolherProcesso) aoEscolherProcesso();
                escolha->done(QDialog::Accepted);
            } else {
                escolha->FecharClick();
            }
            return;
        }
        dialogo->done(QDialog::Rejected);
    }

    int processoId_;
    QString item_;
    std::function<void(QDialog&)> aoAbrir_;
    QTimer relogio_;
    QHash<QDialog*, int> vezes_;
    int atendidas_ = 0;
};
