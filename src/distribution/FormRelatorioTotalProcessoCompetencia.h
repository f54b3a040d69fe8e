#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"

// "ESTATÍSTICA DE PROCESSOS TRAMITANDO POR COMPETÊNCIA": the cases of the
// session district in progress whose current distribution falls in a
// period, counted by competence, and their sum.
class TFormRelatorioTotalProcessoCompetencia : public TFormRelatorioBasico {
  public:
    TFormRelatorioTotalProcessoCompetencia();

    relatorio::Texto* LblPeriodo;

    void Preparar(const QDate& inicio, const QDate& fim);
};
