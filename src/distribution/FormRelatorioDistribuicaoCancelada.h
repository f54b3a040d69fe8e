#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"

// "RELATÓRIO DE DISTRIBUIÇÕES CANCELADAS" (landscape): the distributions of
// the session district in a period whose case had its distribution
// cancelled, each distribution once, and their count.
class TFormRelatorioDistribuicaoCancelada : public TFormRelatorioBasico {
  public:
    TFormRelatorioDistribuicaoCancelada();

    relatorio::Texto* LabInicial;
    relatorio::Texto* LabFinal;

    // The period of whole days and its captions.
    void Preparar(const QDate& inicio, const QDate& fim);
};
