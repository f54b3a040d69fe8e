#pragma once

#include <QLatin1String>

#include "framework/AbridoresMenu.h"
#include "shell/MenuPrincipal.h"

// The main window as a menu item's opener needs it in a form's test: the
// owner of the form, no exceptional period, chooser loops that do nothing.
class JanelaDeTeste : public ServicosJanelaPrincipal {
  public:
    explicit JanelaDeTeste(QWidget* dono) : dono_(dono) {}
    QWidget* JanelaPrincipal() override { return dono_; }
    bool PeriodoExcepcionalAberto() const override { return false; }
    void EscolherProcessoEAbrir(QWidget*, bool, bool, bool) override {}
    void AbrirFormularioProcesso(QWidget*, bool) override {}

  private:
    QWidget* dono_;
};

// The main menu's item of that name, or null.
inline const ItemMenuPrincipal* ItemDoMenu(const char* nome) {
    for (const ItemMenuPrincipal& i : ItensMenuPrincipal())
        if (QLatin1String(i.nome) == QLatin1String(nome)) return &i;
    return nullptr;
}
