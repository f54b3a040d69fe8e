#pragma once

#include <QString>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// What the last-movement report is asked for; an empty optional is "all".
struct FiltroUltimoMovimento {
    enum class Origem { Antigo, CNJ, Todos };
    Origem origem = Origem::CNJ;
    // "Antigo": one type of the old module, or every one.
    std::optional<int> tipoAntigo;
    // "CNJ": the type and every type below it in the tree, or every one.
    std::optional<int> tipoCNJ;
    // The destination sector of a send (type 123) or the addressee of a
    // carga (type 493).
    std::optional<int> setorDestino;
    std::optional<int> destinatario;
    std::optional<int> status;
    // Days idle: 0 adds no condition; otherwise more than (or less than) it.
    int diasParados = 0;
    bool aMaisDe = true;
    int cartorioId = 0;
    // The captions above the columns.
    QString vara;
    QString movimento;
};

// "Relatório Última Movimentação": the registry office's cases by their last
// movement, grouped by status, the longest idle first within each status,
// at most 1000 of them.
class TFormRelatorioProcessosParados : public TFormRelatorioBasico {
  public:
    static constexpr int kLimite = 1000;

    TFormRelatorioProcessosParados();

    // Assembles the statement from the filter (every value bound), opens it
    // and sets the captions.
    void Preparar(const FiltroUltimoMovimento& filtro);
    static QString MontarSql(const FiltroUltimoMovimento& filtro);

    // True when more cases match than the report lists.
    bool Truncado() const { return truncado_; }

    void QuickRepBeforePrint() override;

    relatorio::Texto* lblVara;
    relatorio::Texto* lblMovimento;
    relatorio::Texto* lblAviso;
    relatorio::Banda* cabecalhoColunas;
    relatorio::Grupo* porStatus;

  private:
    bool truncado_ = false;
};
