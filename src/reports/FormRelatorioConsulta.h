#pragma once

#include <QList>

#include "framework/FormRelatorioBasico.h"

// "CONSULTA DE " and the case term: the complete record of each chosen case
// of the session's district, one case a page; cases under judicial secrecy
// never print. FiltrarProcessos gives the cases before the print.
class TFormRelatorioConsulta : public TFormRelatorioBasico {
  public:
    TFormRelatorioConsulta();

    Query sqlParte;
    Query sqlDistribuicao;
    Query sqlMovimentacao;
    Query sqlPeticaoIntermediaria;
    Query sqlInquerito;
    Query sqlCartaPrecatoria;
    Query SqlCda;

    relatorio::Texto* lblProcesso;
    relatorio::Texto* lblAssistencia;
    relatorio::Texto* lblReuPreso;

    // The main statement for these cases (bound as one array, never spliced
    // into the text).
    void FiltrarProcessos(const QList<int>& processos);

    void QuickRepBeforePrint() override;
};
