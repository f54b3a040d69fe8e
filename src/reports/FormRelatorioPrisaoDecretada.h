#pragma once

#include <QString>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// The choices of "Relatório de Réus Presos".
struct FiltroReusPresos {
    // Grouped by court ("Vara / Parte") or one list ordered by party.
    bool porVara = true;
    std::optional<int> vara;    // none: every court
    std::optional<int> status;  // none: every status
    QString nomeStatus;
    bool incluirRemetidosTribunal = true;
    // Only prisoners held more than this many whole days (the start-up
    // notice of long arrests).
    std::optional<int> maisDeDiasPreso;
};

// "RELATÓRIO DE RÉUS PRESOS ": the parties of the district's cases whose
// latest custody event is an arrest, with their days in prison, per court
// or per party.
class TFormRelatorioPrisaoDecretada : public TFormRelatorioBasico {
  public:
    explicit TFormRelatorioPrisaoDecretada(bool porVara);

    void Preparar(const FiltroReusPresos& filtro);

    relatorio::Texto* lblOrdem;
    relatorio::Grupo* porVara = nullptr;
    relatorio::Texto* QRLabelVara = nullptr;
    relatorio::Texto* strVara = nullptr;
    relatorio::Texto* QRLabelTotalVara = nullptr;
    relatorio::Texto* QRExprTotalVara = nullptr;
    relatorio::Total* totalVara = nullptr;
};
