#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/FiltrosEstatisticas.h"

// The layout the statistics by national class and by national subject
// share: one row per tree entry ("Descrição", "Código", "Código Pai",
// "1º Grau"), a top-level entry on a blue band in bold white, and "Total:"
// with the sum of the counts.
class TRelatorioArvoreCNJ : public TFormRelatorioBasico {
  public:
    // `raiz`: the parent code of a top-level entry ("1" classes, "0" subjects).
    TRelatorioArvoreCNJ(const QString& titulo, const QString& raiz);

    relatorio::Texto* JusticaEstadual;
    relatorio::Texto* Vara;
    relatorio::Texto* Periodo;
    relatorio::Texto* ProcessoStatus;
    relatorio::Retangulo* Faixa;
    relatorio::Texto* Descricao;
    relatorio::Texto* Codigo;
    relatorio::Texto* Codigo_Pai;
    relatorio::Texto* QuantidadePG;
    relatorio::Texto* Total;

  protected:
    // The court and period captions of the filter.
    void Legendas(const FiltroEstatisticaPeriodo& filtro);
};
