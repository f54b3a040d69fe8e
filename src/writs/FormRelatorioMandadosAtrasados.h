#pragma once

#include "framework/FormRelatorioBasico.h"

// The bailiff's writs past their deadline in the session's district, the
// longest deadlines first, under a heading with the bailiff's name that every
// page repeats; the summary counts the writs.
class TFormRelatorioMandadosAtrasados : public TFormRelatorioBasico {
  public:
    TFormRelatorioMandadosAtrasados();

    // Runs the statement for the bailiff in the session's district.
    void Abrir(int oficialJusticaId);
};
