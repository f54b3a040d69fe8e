#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/FormModelo.h"

class QWidget;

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

// What the main window lends the screens its menu opens: itself as their
// owner, and its case loops, which show the case chooser, hand the chosen
// case to the form, show it, and come back to the chooser until it is
// cancelled (then they release the form).
class ServicosJanelaPrincipal {
  public:
    virtual QWidget* JanelaPrincipal() = 0;
    virtual bool PeriodoExcepcionalAberto() const = 0;
    virtual void EscolherProcessoEAbrir(QWidget* form, bool ConsultaAmpliada,
                                        bool ConsultaExcepcional, bool FiltrarPorSetor) = 0;
    virtual void AbrirFormularioProcesso(QWidget* form, bool ConsultaAmpliada) = 0;

  protected:
    ~ServicosJanelaPrincipal() = default;
};

// The chooser of an item's case loop is widened always, or only while an
// exceptional period is open.
inline bool ConsultaAmpliadaDoItem(const ServicosJanelaPrincipal& janela,
                                   const ItemMenuPrincipal& item) {
    return (item.opcoes & ConsultaAmpliada) ||
           ((item.opcoes & ConsultaAmpliadaNoPeriodoExcepcional) &&
            janela.PeriodoExcepcionalAberto());
}

// What clicking an item does, given the main window and the item's line.
using AbridorItem =
    std::function<void(ServicosJanelaPrincipal& janela, const ItemMenuPrincipal& item)>;

namespace detalhe_abridores {
template <class F>
struct JanelaDoAbridor;
template <class C, class R, class J, class I>
struct JanelaDoAbridor<R (C::*)(J&, I) const> {
    using tipo = J;
};
template <class C, class R, class J, class I>
struct JanelaDoAbridor<R (C::*)(J&, I)> {
    using tipo = J;
};
}  // namespace detalhe_abridores

// The openers of the menu items, each registered under an item's nome or an
// alvo; an alvo line serves every item that names it, a nome line only that
// item (and wins over its alvo's). A later line under the same key replaces
// the earlier one, which is how a test puts its own opener in place of the
// program's. An item without an opener is disabled; a Desabilitado item
// stays disabled whatever is registered.
//
// Each subsystem registers its own screens; the main window's own handlers
// take the window itself (a callable whose first parameter is a class that
// implements ServicosJanelaPrincipal gets the window as that class).
class AbridoresMenu {
  public:
    template <class F>
    void Registrar(const QString& nomeOuAlvo, F abridor) {
        if constexpr (std::is_invocable_v<F&, ServicosJanelaPrincipal&, const ItemMenuPrincipal&>) {
            RegistrarAbridor(nomeOuAlvo, AbridorItem(std::move(abridor)));
        } else {
            using Janela =
                typename detalhe_abridores::JanelaDoAbridor<decltype(&F::operator())>::tipo;
            static_assert(std::is_base_of_v<ServicosJanelaPrincipal, Janela>);
            RegistrarAbridor(nomeOuAlvo,
                             [abridor = std::move(abridor)](ServicosJanelaPrincipal& janela,
                                                            const ItemMenuPrincipal& item) {
                                 abridor(dynamic_cast<Janela&>(janela), item);
                             });
        }
    }
    const AbridorItem* Procurar(const ItemMenuPrincipal& item) const;

  private:
    void RegistrarAbridor(const QString& nomeOuAlvo, AbridorItem abridor);

    QHash<QString, AbridorItem> abridores_;
};

// The opener of a form shown modally: created with the main window as
// owner, adjusted, shown, released when it closes.
template <class TForm>
AbridorItem AbrirModal(std::function<void(TForm&)> ajustar = {}) {
    return [ajustar](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
        std::unique_ptr<TForm> form(new TForm(janela.JanelaPrincipal()));
        if (ajustar) ajustar(*form);
        form->exec();
    };
}

// The opener of a form of the program shown straight from the menu: created
// (its creation step run) with the main window as owner, shown modally,
// released when it closes.
template <class TForm>
AbridorItem AbrirCriado() {
    return [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
        TFormModelo::Criar<TForm>(janela.JanelaPrincipal())->exec();
    };
}
