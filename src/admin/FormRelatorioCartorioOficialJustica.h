#pragma once

#include "framework/FormRelatorioBasico.h"

// "Relatório de Cartório e Oficial de Justiça": the bailiffs linked to each
// registry office of the session district, grouped by office, with the
// period of each link. The offices numbered 0 or below are not real offices
// and are never printed.
class TFormRelatorioCartorioOficialJustica : public TFormRelatorioBasico {
  public:
    TFormRelatorioCartorioOficialJustica();
    void QuickRepBeforePrint() override;
};
