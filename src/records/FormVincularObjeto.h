#pragma once

#include "records/FormVincularItemProcesso.h"

// "Vincular Objeto": the objects of a case.
class TFormVincularObjeto : public TFormVincularItemProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularObjeto(QWidget* dono = nullptr);

    TwwDBEdit* strNumeroInquerito;
    TwwDBLookupCombo* intTipoObjetoId;
    TMemo* strObjeto;
    TwwDBEdit* strModelo;
    TwwDBEdit* strMarca;
    TwwDBEdit* strNumeroRegistro;
    TwwDBEdit* strNumeroSerie;
    TADOQuery* SqlTipoObjeto;  // Tag 1: opened before the list so the kind shows at once

    void FormShow() override;

  protected:
    QWidget* PrimeiraEntrada() const override { return strNumeroInquerito; }
};
