#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"

// "DISTRITO / OFICIAL DE JUSTIÇA": the bailiffs assigned to each zone of the
// session's district for the whole of a period (an assignment counts when it
// holds both the first and the last day), grouped by zone.
class TFormRelatorioDistritoOficialJusticaCM : public TFormRelatorioBasico {
  public:
    TFormRelatorioDistritoOficialJusticaCM();

    // Runs the statement for the period and sets its caption.
    void Preparar(const QDate& inicio, const QDate& fim);

    relatorio::Texto* Periodo;
};
