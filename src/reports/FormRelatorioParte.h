#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/RelatoriosPartes.h"

// "PROCESSOS POR PARTE": every case of the session's district in which one
// party takes part (not excluded, on the chosen side), with every party of
// the case that was not excluded. One group per case; the summary counts
// the cases, not the party lines. Landscape Letter.
class TFormRelatorioParte : public TFormRelatorioBasico {
  public:
    TFormRelatorioParte();

    // Rebuilds the statement from its fixed text on every call: the chosen
    // office, competence and status go in as fixed conditions with their
    // values bound, and the competence's and status's names into the title.
    void Preparar(const relatorios_partes::FiltroProcessosParte& filtro);

    relatorio::Texto* strParteEscolhida;
    relatorio::Grupo* porProcesso;
    relatorio::Total* processosImpressos;
    relatorio::Texto* QRExprProcessos;
};
