#pragma once

#include <QAnyStringView>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <span>

class QAction;
class QMenu;
class QMenuBar;
class TFormPrincipal;

// How an item of the main window's menu bar reaches its work.
enum class Despacho {
    Submenu,           // holds the items below it
    Modal,             // creates the form (owner the main window), shows it modally, releases it
    LacoProcesso,      // the form in the case-chooser loop, with the item's loop options
    LacoProcessoVEC,   // the form in the penal-execution case loop
    ConsultaProcesso,  // the case chooser in query mode; nothing opens afterwards
    Relatorio,         // the print preview of a report form
    Lancador,          // a launcher of another subsystem's reports or forms
    Especial,          // a handler of the main window that does more than open one form
    SemAcao,           // does nothing when clicked
    Desabilitado,      // greyed out; nothing enables it
};

// Options of the case-chooser loop (bits of ItemMenuPrincipal::opcoes).
enum OpcaoLaco : unsigned {
    SemOpcoes = 0,
    ConsultaAmpliada = 1u << 0,
    // ConsultaAmpliada only while an exceptional period is open.
    ConsultaAmpliadaNoPeriodoExcepcional = 1u << 1,
    ConsultaExcepcional = 1u << 2,
    FiltrarPorSetor = 1u << 3,
};

// One line of the menu bar. Items follow their parent in the table, in the
// order they are shown; a row without a parent is a top menu of the bar.
struct ItemMenuPrincipal {
    const char* nome;   // objectName of the item (and of its QMenu for a submenu)
    const char* pai;    // the parent's nome; nullptr on the bar itself
    const char* texto;  // caption, with "&" before the access key
    Despacho despacho;
    // What the item opens: the form class when the opener sets nothing on it
    // besides the loop options, otherwise the name of the handler that holds
    // the item's particular settings (shared by the items that behave alike).
    const char* alvo = nullptr;
    unsigned opcoes = SemOpcoes;
    bool visivel = true;  // before any security step runs
    bool separadorAntes = false;
    const char* atalho = nullptr;  // key sequence text, e.g. "Ctrl+F5"
};

// Every item of the main window's menu bar, in order.
std::span<const ItemMenuPrincipal> ItensMenuPrincipal();

// What clicking an item does, given the main window and the item's line.
using AbridorItem = std::function<void(TFormPrincipal& principal, const ItemMenuPrincipal& item)>;

// The openers of the menu items, each registered under an item's nome or an
// alvo; an alvo line serves every item that names it, a nome line only that
// item (and wins over its alvo's). An item without an opener is disabled; a
// Desabilitado item stays disabled whatever is registered.
class AbridoresMenu {
  public:
    void Registrar(const QString& nomeOuAlvo, AbridorItem abridor);
    const AbridorItem* Procurar(const ItemMenuPrincipal& item) const;

  private:
    QHash<QString, AbridorItem> abridores_;
};

// The program's openers: each form, when it is built, adds its line in
// MenuPrincipal.cpp.
const AbridoresMenu& AbridoresDoPrograma();

// The opener of a form shown modally: created with the main window as
// owner, adjusted, shown, released when it closes.
template <class TForm>
AbridorItem AbrirModal(std::function<void(TForm&)> ajustar = {}) {
    return [ajustar](TFormPrincipal& principal, const ItemMenuPrincipal&) {
        std::unique_ptr<TForm> form(new TForm(&principal));
        if (ajustar) ajustar(*form);
        form->exec();
    };
}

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
