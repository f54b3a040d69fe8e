#pragma once

#include "records/FormVincularItemProcesso.h"

// "Vincular Arma": the weapons of a case.
class TFormVincularArma : public TFormVincularItemProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularArma(QWidget* dono = nullptr);

    TwwDBEdit* strNumeroInquerito;
    TwwDBLookupCombo* intTipoArmaId;
    TMemo* strArma;
    TwwDBEdit* strModelo;
    TwwDBEdit* strMarca;
    TwwDBEdit* strNumeroRegistro;
    TwwDBEdit* strNumeroSerie;
    TADOQuery* SqlTipoArma;  // Tag 1: opened before the list so the kind shows at once

    void FormShow() override;

  protected:
    QWidget* PrimeiraEntrada() const override { return strNumeroInquerito; }
};
