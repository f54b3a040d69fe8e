#pragma once

#include <QDialog>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QPushButton;

// "Partes Cadastradas": the parties a search of an intake form found, to
// pick one. The caller puts the list's statement in sqlPartes (rows with
// strParte, intParteId, strNumeroDocumento, strTipoDocumento), shows the
// form modally and, when Selecionado, reads the chosen party from the
// current row of sqlPartes.
class TFormListaPartes : public QDialog {
    Q_OBJECT
  public:
    explicit TFormListaPartes(QWidget* dono = nullptr);
    ~TFormListaPartes() override;

    TADOQuery* sqlPartes;
    TDataSource* dsPartes;
    TwwDBGrid* grdPartes;         // "Parte", "Número Documento", "Tipo Documento"
    QPushButton* btnSelecionar;   // "Selecionar"

    // False until the user picks a row.
    bool Selecionado = false;

    // Handlers.
    virtual void FormShow();
    virtual void SelecionarClick();

  protected:
    void showEvent(QShowEvent* evento) override;
};
