#pragma once

#include <QList>

#include "movements/FormRelatorioProcessosArquivadosEmLote.h"

// "PROCESSOS BAIXADOS EM LOTE": the cases of a batch write-off that stand
// written off, with their office's heading.
class TFormRelatorioProcessosBaixadosEmLote : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessosBaixadosEmLote();

    TCabecalhoLote cabecalho;

    // Binds the batch's cases and the district, and opens.
    void Abrir(int comarcaId, const QList<int>& processos);
};
