#pragma once

#include "framework/FormRelatorioBasico.h"

// The active cases (status 1 or 2) lying in the session's sector, of every
// court, or those of one court in one sector or all: one line per case with
// its last send and reception and its parties. The last column is the court
// (for a sector) or the sector (for a court).
class TFormRelatorioProcessosAtivosNoSetorAnalitico : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessosAtivosNoSetorAnalitico();

    // The cases of the sector, named in the header line.
    void PrepararSetor(int setor, const QString& nomeSetor);
    // The cases of the court in the sector (0: all sectors).
    void PrepararVara(int vara, const QString& nomeVara, int setor);

    void QuickRepBeforePrint() override;

    relatorio::Texto* lblSetor;
    relatorio::Texto* lblVara;
    relatorio::Texto* lblNumeroUnico;
    relatorio::Texto* QRDBSetorVara;
};
