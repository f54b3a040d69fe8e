#pragma once

#include <QDate>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// The two reports of "Relatório de Distribuições" and "Relatório de Petições
// Intermediárias" per registry office.
namespace relatorios_cartorio {

struct FiltroCartorio {
    QDate Inicio, Fim;
    std::optional<int> Cartorio;  // none: every office
    std::optional<int> Status;    // none: every status
    QString LegendaStatus;
    // Petitions only: 0 every origin, 1 the pre-distribution's, 2 the offices'.
    int Origem = 0;
    std::optional<int> TipoPeticao;  // none: every type
    QString LegendaOrigem;
};

// "Relatório de Distribuições": per court (a new page each), year and class
// the cases distributed in the period with their parties on each side, and
// the court's count.
class TRelatorioDistribuicoesCartorio : public TFormRelatorioBasico {
  public:
    TRelatorioDistribuicoesCartorio();
    relatorio::Texto* LabPeriodoDistCartorio;
    relatorio::Texto* pplblStatusDistribuicao;
    void Preparar(const FiltroCartorio& filtro);
};

// "Relatório de Petições Intermediárias": per office (a new page each) each
// petition of the period once, with its case, type, the judicial deposit of
// a type-27 petition, its filer, and the case's parties one per line; the
// office's count of petitions.
class TRelatorioPeticoesCartorio : public TFormRelatorioBasico {
  public:
    TRelatorioPeticoesCartorio();
    relatorio::Texto* LabPeriodoPetIntermediaria;
    relatorio::Texto* LabOrigemPetIntermediaria;
    relatorio::Texto* pplblStatusPeticao;
    void Preparar(const FiltroCartorio& filtro);
};

}  // namespace relatorios_cartorio
