#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QString>
#include <span>

#include "framework/AbridoresMenu.h"

class QAction;
class QMenu;
class QMenuBar;
class TFormPrincipal;

// Every item of the main window's menu bar, in order.
std::span<const ItemMenuPrincipal> ItensMenuPrincipal();

// The program's openers: the main window's own handlers and those each
// subsystem registers for its screens.
const AbridoresMenu& AbridoresDoPrograma();
// Registers the same openers into `abridores`; a test that puts its own
// opener in place of one of them registers it afterwards.
void InstalarAbridoresDoPrograma(AbridoresMenu& abridores);

// The menu bar built from the table (which must outlive it), with its items
// found by name.
class MenuPrincipal {
  public:
    MenuPrincipal(QMenuBar& barra, TFormPrincipal& principal, const AbridoresMenu& abridores,
                  std::span<const ItemMenuPrincipal> itens = ItensMenuPrincipal());

    // The item (the menu action of a submenu or top menu); throws
    // std::out_of_range for a name that is no item.
    QAction* Item(QAnyStringView nome) const;
    QMenu* Submenu(QAnyStringView nome) const;  // nullptr when the item is no submenu
    // Every item, in the table's order, with its line.
    const QList<QPair<const ItemMenuPrincipal*, QAction*>>& Itens() const { return itens_; }
    // The items directly below a submenu or top menu, separators left out.
    QList<QAction*> Filhos(QAnyStringView nome) const;
    // Every item back to the visibility it has before any security step.
    void RestaurarVisibilidade();

  private:
    QList<QPair<const ItemMenuPrincipal*, QAction*>> itens_;
    QHash<QString, QAction*> porNome_;
    QHash<QString, QMenu*> submenus_;
};
