#pragma once

#include <QGroupBox>
#include <functional>

class Query;
class QPushButton;
class TEdit;
class TEventosControles;
class TPesquisaRapida;

// The "Pesquisa rápida" box of the delivery and return windows: the case
// number ("Nº Processo", the shared six-part entry) and the writ number
// ("Nº Documento"). Both only move the current row of the writ list the
// window gives; neither reads the database itself.
class TPesquisaMandado : public QGroupBox {
    Q_OBJECT
  public:
    // `aoSair`: the writ search runs also when its edit is left, and only
    // when the edit holds a number (the return window).
    TPesquisaMandado(QWidget* pai, TEventosControles& eventos, bool aoSair);

    // The list searched, and what runs before (open it when closed).
    std::function<Query*()> Lista;
    std::function<void()> AntesDePesquisar;

    TPesquisaRapida* Processo() const { return processo_; }
    TEdit* edExpediente;
    QPushButton* btLocalizarExpediente;

    // The writ number as its id, then as its former number; empty warns,
    // not found warns and empties the edit. True when found.
    bool PesquisarDocumento();
    void Reiniciar();

  signals:
    void Encontrado();

  private:
    TPesquisaRapida* processo_;
};
