#pragma once

#include "framework/FormListaBasica.h"

// "Partes Cadastradas": the parties a search of an intake form found, to
// pick one. The caller puts the list's statement in sqlPartes (rows with
// strParte, intParteId, strNumeroDocumento, strTipoDocumento), shows the
// form modally and, when Selecionado, reads the chosen party from the
// current row of sqlPartes.
class TFormListaPartes : public TFormListaBasica {
    Q_OBJECT
  public:
    explicit TFormListaPartes(QWidget* dono = nullptr);

    TADOQuery* sqlPartes;
    TDataSource* dsPartes;
    TwwDBGrid* grdPartes;  // "Parte", "Número Documento", "Tipo Documento"
};
