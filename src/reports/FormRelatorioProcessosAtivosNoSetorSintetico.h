#pragma once

#include "framework/FormRelatorioBasico.h"

// The counts of the active cases lying in the session's sector, per court,
// or of one court's active cases, per sector.
class TFormRelatorioProcessosAtivosNoSetorSintetico : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessosAtivosNoSetorSintetico();

    void PrepararSetor(int setor, const QString& nomeSetor);
    // The court's cases in the sector (0: all sectors).
    void PrepararVara(int vara, const QString& nomeVara, int setor);

    void QuickRepBeforePrint() override;

    relatorio::Texto* lblSetor;
    relatorio::Texto* lblVara;
    relatorio::Texto* QRDBSetorVara;
    relatorio::Total* soma;
};
