#pragma once

#include <QVariant>

#include "framework/FormRelatorioBasico.h"

// The arguments of the provisional-prison control: the court (NULL: all),
// the wanted custody situations ("P", "S", "F" in that order), the
// sentenced flag ('S', 'N'; NULL: both) and the day limits (0: none).
struct FiltroPrisaoProvisoria {
    QVariant vara;
    QString situacoes;
    QVariant sentenciado;
    int diasMinimo = 0;
    int diasMaximo = 0;
};

// "Relatório de Controle de Prisão Provisória": the parties by their current
// custody situation, with the days in it and their VEP guide.
class TRelControlePrisaoProvisoria : public TFormRelatorioBasico {
  public:
    TRelControlePrisaoProvisoria();

    void Preparar(const FiltroPrisaoProvisoria& filtro);
};
