#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// The choices of "Relatório - Processos com Réu Preso": the opening period,
// the court and the current status (none: all).
struct FiltroProcessoReuPreso {
    QDate inicio;
    QDate fim;
    std::optional<int> vara;
    QString nomeVara;
    std::optional<int> status;
    QString nomeStatus;
};

// "Processos com Réu Preso": the district's cases opened in a period with a
// party whose latest custody event is an arrest, per court; a case's number
// prints once above its imprisoned parties, and the summary counts cases.
class TFormRelatorioProcessoReuPreso : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessoReuPreso();

    void Preparar(const FiltroProcessoReuPreso& filtro);

    relatorio::Texto* lbPeriodo;
    relatorio::Texto* lblFiltro;
    relatorio::Grupo* porVara;
    relatorio::Texto* strNumeroUnico;
    relatorio::Texto* QRLabelTotalProcessos;
    relatorio::Texto* QRExprTotalProcessos;
    relatorio::Total* totalProcessos;
};
