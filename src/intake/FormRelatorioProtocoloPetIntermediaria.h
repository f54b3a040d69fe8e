#pragma once

#include <QList>

#include "framework/FormRelatorioBasico.h"

// "PROTOCOLO DE ENTREGA - PETIÇÃO INTERMEDIÁRIA": the petitions of one
// sending, with the sectors they left and reach, one line each, and two
// framed boxes where the sectors sign.
class TFormRelatorioProtocoloPetIntermediaria : public TFormRelatorioBasico {
  public:
    TFormRelatorioProtocoloPetIntermediaria();

    // The statement over the sent petitions of the session's district.
    void Preparar(const QList<int>& peticoesEnviadas);

    relatorio::Texto* strSetorOrigem;
    relatorio::Texto* strSetorDestino;
};
