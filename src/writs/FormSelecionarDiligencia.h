#pragma once

#include "framework/FormModelo.h"

class QPushButton;
class TADOQuery;
class TDataSource;
class TwwDBGrid;

// "Selecionar diligencia": the district's diligences, newest request first,
// to open one in the diligence screen, start a new one ("Nova") or give up
// ("Cancelar"). A diligence saved before its request was chosen is listed
// too, so it is never out of reach.
class TFormSelecionarDiligencia : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormSelecionarDiligencia(QWidget* dono = nullptr);

    TADOQuery* qryDiligencia;
    TDataSource* dsDiligencia;
    TwwDBGrid* dbgrd1;
    QPushButton* btnSelecionar;
    QPushButton* btnCancelar;
    QPushButton* btnNova;

    void FormCreate() override;
    void btnSelecionarClick();
    void btnCancelarClick();
    void btnNovaClick();

    // The chosen diligence; 0 when none was.
    int DiligenciaSelecionada() const { return selecionada_; }
    bool Cancelado() const { return cancelado_; }

  private:
    int selecionada_ = 0;
    bool cancelado_ = false;
};
