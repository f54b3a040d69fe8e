#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// What the movements report is asked for; an empty optional is "all".
struct FiltroMovimentosVara {
    QDate inicio;
    QDate fim;
    std::optional<int> vara;
    // A single movement type: the type and every type below it in the tree.
    std::optional<int> tipoMovimento;
    QString nomeTipoMovimento;
    // The competence or, when `competenciaEhNatureza`, the nature.
    std::optional<int> competencia;
    bool competenciaEhNatureza = false;
    // The CNJ class or, when `classeEhTipoAcao`, the old action type.
    std::optional<int> classe;
    bool classeEhTipoAcao = false;
    std::optional<int> assunto;
    bool incluirBaixados = true;
    // For a protocol type: the addressee (type 493), else the sector of
    // destination (a send) or of origin (a return).
    std::optional<int> destinatario;
    std::optional<int> setorDestino;
    std::optional<int> setorOrigem;
    bool vistosEmCorreicao = false;
    bool ordenarPorNumero = false;
};

// "RELATÓRIO DE MOVIMENTAÇÕES": the uncancelled movements of a period,
// grouped by court, competence or nature and movement type, with the count
// of each group and the grand total.
class TFormRelatorioMovimentoVaraAgrupado : public TFormRelatorioBasico {
  public:
    TFormRelatorioMovimentoVaraAgrupado();

    // Assembles the statement from the filter (every value bound), opens it
    // and sets the captions.
    void Preparar(const FiltroMovimentosVara& filtro);

    // The statement Preparar assembles, for the filter (no database needed).
    static QString MontarSql(const FiltroMovimentosVara& filtro);

    relatorio::Texto* Periodo;
    relatorio::Texto* QRLabel10;
    relatorio::Texto* TipoMovimento;
    relatorio::Grupo* porVara;
    relatorio::Grupo* porCompetencia;
    relatorio::Grupo* porTipo;
    relatorio::Total* totalVara;
    relatorio::Total* totalCompetencia;
    relatorio::Total* totalTipo;
};
