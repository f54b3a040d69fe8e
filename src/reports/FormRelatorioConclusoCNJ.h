#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"

// The cases still with the judge, with the days since their conclusion, by
// registry office and judge. The caller sets Titulo, gives the statement
// (which returns dtamovimento, strtipomovimento, strNumeroUnico,
// intDiasConcluso, strcompetencia, strclassecnj, intprocessoid, strcartorio
// and strjuiz), opens it and previews.
class TFormRelatorioConclusoCNJ : public TFormRelatorioBasico {
  public:
    TFormRelatorioConclusoCNJ();
};
