#pragma once

#include <QByteArray>
#include <QStringList>

#include "distribution/RelatoriosDistribuicaoRegras.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/relatorio/Dados.h"

// "Relatório de Processos Distribuídos" (A4 landscape): the cases of the
// session district opened or distributed in a period, their distribution
// not cancelled, narrowed by court, competence or nature, class or action
// type, legal aid and the user's office; grouped by court with its count,
// optionally with their parties (read in one statement for every listed
// case), and the grand total. The same listing goes to a ';' file.
class TFormRelatorioProcessoTipoAcao : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessoTipoAcao();

    Query sqlParte;

    relatorio::Texto* periodo;
    relatorio::Texto* compnat;
    relatorio::Texto* ClasseTipo;
    relatorio::Texto* assistencia;
    relatorio::Texto* notaSegredo;
    // The case line is shaded while the parties are listed under it.
    relatorio::Retangulo* fundoProcesso;

    // Sets the statement, its parameters and the captions for the filter.
    void Preparar(const relatorios_distribuicao::FiltroProcessoTipoAcao& filtro);
    void QuickRepBeforePrint() override;

    // The export's lines (heading, one per case, "Partes" and one per party
    // when the parties are listed, the total), from the rows the report
    // prints; opens what is still closed.
    QStringList LinhasCsv();
    QByteArray ConteudoCsv();

  private:
    void LerPartes();

    relatorio::DadosAgrupados partes_;
    bool mostrarPartes_ = false;
};
