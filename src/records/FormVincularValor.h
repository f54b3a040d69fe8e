#pragma once

#include "records/FormVincularItemProcesso.h"

// "Vincular Valor": the values (money, goods held) of a case.
class TFormVincularValor : public TFormVincularItemProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularValor(QWidget* dono = nullptr);

    TwwDBEdit* strNumeroInquerito;
    TMemo* strValor;

    // The focus coming into the "Vincular" page from outside it goes to the inquiry number.
    void TabVincularEnter(QWidget* entrou);

  protected:
    QWidget* PrimeiraEntrada() const override { return strNumeroInquerito; }
};
