#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/CondicaoConsultaRegras.h"
#include "framework/FormRelatorioBasico.h"

class QWidget;

// The reports of the costs office over the cost-account items
// (viewCustasMovimentacao) and the revenue items (viewReceitaDiversa): each
// takes a condition of the condition builder, adds the session district and
// the slip statuses 1 and 2 (a cancelled slip, or none, is not printed) and
// orders the rows for its groups. The totals are the exact sums of the
// amounts; the paid totals sum monCustasPagas / monReceitaPaga (the amount
// of a paid slip's line, 0 otherwise).

// The statement of a report: the view, the condition (begins with a blank;
// empty: none), the district and status filter, the order.
enum class RelatorioCustas { Geral, MovimentacaoGeradora, ReceitaDiversa };
QString ComandoRelatorioCustas(RelatorioCustas qual, const QString& condicao);

// "Relatório Geral das Contas de Custas Judiciais": by court and case.
class TFormRelatorioGeralContaCustas : public TFormRelatorioBasico {
  public:
    TFormRelatorioGeralContaCustas();
    relatorio::Total* totalProcesso;
    relatorio::Total* totalVara;
    relatorio::Total* pagoVara;
};

// "Movimentações Geradoras de Custas Judiciais": by court and case, with the
// case's paid total and the report's totals.
class TFormRelatorioMovimentacaoGeradoraCustas : public TFormRelatorioBasico {
  public:
    TFormRelatorioMovimentacaoGeradoraCustas();
    relatorio::Total* totalProcesso;
    relatorio::Total* pagoProcesso;
    relatorio::Total* totalGeral;
    relatorio::Total* pagoGeral;
};

// "Relatório Geral das Contas de Receita Diversa".
class TFormRelatorioGeralReceitaDiversa : public TFormRelatorioBasico {
  public:
    TFormRelatorioGeralReceitaDiversa();
    relatorio::Total* totalGeral;
    relatorio::Total* pagoGeral;
};

// The report of `qual` for one condition of the builder, its statement set,
// the session district and the values bound (not opened).
std::unique_ptr<TFormRelatorioBasico> CriarRelatorioCustas(RelatorioCustas qual,
                                                           const QString& condicao,
                                                           const ValoresCondicao& valores);

// The builder's group of each report.
QString GrupoConsultaRelatorioCustas(RelatorioCustas qual);

// The main window's launch: the condition builder of the report's group,
// shown again after each report until it is closed. `mostrar` stands in for
// the print preview (tests read the pages).
void LancarRelatorioCustas(QWidget* dono, RelatorioCustas qual,
                           const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
