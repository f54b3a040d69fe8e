#pragma once

#include "reports/RelatorioStatusProcesso.h"

// "RELATÓRIO DE STATUS ATUAL DO PROCESSO": the cases of the district by
// their current status, and, in the changes mode, the status changes of a
// period ("RELATÓRIO DE PROCESSOS ... POR PERÍODO").
class TFormRelatorioProcessoStatusAtual : public TRelatorioStatusProcesso {
  public:
    TFormRelatorioProcessoStatusAtual();

    // Mode 2: the current-status statement, its optional conditions on
    // their markers; mode 4: the changes procedure.
    void Preparar(const FiltroStatusProcesso& filtro);

    // The statement as Preparar left it (its markers replaced).
    QString Sql() const { return sqlPrincipal.Sql(); }

  private:
    void PrepararAtual(const FiltroStatusProcesso& filtro);
    void PrepararMudancas(const FiltroStatusProcesso& filtro);
};
