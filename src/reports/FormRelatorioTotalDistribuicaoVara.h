#pragma once

#include "framework/FiltrosRelatorio.h"
#include "framework/FormRelatorioBasico.h"

// "ESTATÍSTICA DE DISTRIBUIÇÃO POR VARA": the cases of the session's district
// distributed in a period, counted per court and grouped by the kind of
// court, for one court or all of them and for all cases or only those with
// (or without) legal aid.
class TFormRelatorioTotalDistribuicaoVara : public TFormRelatorioBasico {
  public:
    TFormRelatorioTotalDistribuicaoVara();

    // Sets the statement, its values and the captions from the dialog's
    // choices; the statement runs when the report is laid out or opened.
    void Preparar(const FiltroPeriodoVara& filtro);

    relatorio::Texto* QRLabelCartorio;
    relatorio::Texto* periodo;
    relatorio::Texto* processo;
    relatorio::Texto* total;
    relatorio::Total* somaDistribuidos;
};
