#pragma once

#include <QStringList>

#include "framework/FormRelatorioBasico.h"
#include "reports/FiltrosEstatisticas.h"

// The layout of the monthly statistics of one court's year (landscape): the
// court's group, one row per entry with the twelve month counts and a total,
// and, where `totaisVara`, the court's footer "Total" with each month's sum
// and the sum of the sums. Where the row has no total of its own the row
// total is the sum of its twelve months.
class TRelatorioMensalVara : public TFormRelatorioBasico {
  public:
    // `descricao`: a formula of the row's caption; `campoTotal` the row's own
    // total column, or empty for the sum of its months.
    TRelatorioMensalVara(const QString& titulo, relatorio::Formula descricao,
                         const QString& campoTotal, bool totaisVara);

    // The month columns, and their headings.
    static const QStringList& Meses();
    static const QStringList& TitulosMeses();

    relatorio::Texto* JusticaEstadual;
    relatorio::Texto* Vara;
    relatorio::Texto* Periodo;
    relatorio::Texto* Descricao;
    relatorio::Texto* TotalLinha;

  protected:
    // Binds the court, the session's district and the year and sets the
    // captions.
    void PrepararAno(const QString& sql, const FiltroEstatisticaAno& filtro);
};
