#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"

// "PROCESSOS DISTRIBUÍDOS  POR DEPENDÊNCIA OU PREVENÇÃO" (landscape): the
// cases of the session district whose current distribution, made in a
// period, was by dependency (type 2) or by redistribution (type 3), grouped
// by the type and by court, with the case each one refers to and the user
// who distributed it.
class TFormRelatorioDistribuicaoDependenciaPrevencao : public TFormRelatorioBasico {
  public:
    TFormRelatorioDistribuicaoDependenciaPrevencao();

    relatorio::Texto* periodo;

    // The period of whole days and its caption.
    void Preparar(const QDate& inicio, const QDate& fim);
};
