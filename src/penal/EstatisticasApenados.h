#pragma once

#include <QString>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// The nominal and quantitative statistics of the district's convicts, never
// counting those in liberty (status 4), by age band, by place of serving or
// by sex.
//
// Age bands go by the whole days from the birth date to today, 365 days a
// year: up to 7300 days "Até 20 anos", 7301 to 10950 "De 20 a 30 anos", then
// 30 to 40, 40 to 50, 50 to 65 (up to 23725 days) and "Maiores de 65 anos";
// the age shown is in completed years. A convict without a birth date has
// no band and is left out of the age statistics. Sex codes are compared
// without case.
namespace estatisticas_apenados {

enum class Criterio { FaixaEtaria, LocalCumprimento, Sexo };

// Each row of the nominal statement: `Faixa`, `Idade`, the convict's id,
// names, documents, sentence, regime, place and status; ordered by band (in
// the age order for ages) and name. Binds :intMunicipioComarcaId.
QString SqlNominal(Criterio criterio);
// `Faixa` and `quantidade` per band, in the same order.
QString SqlQuantitativo(Criterio criterio);

QString TituloNominal(Criterio criterio);
QString TituloQuantitativo(Criterio criterio);

}  // namespace estatisticas_apenados

// The quantitative report: one line per band and the sum of the counts.
class TFormRelatorioApenadoEstatistico : public TFormRelatorioBasico {
  public:
    explicit TFormRelatorioApenadoEstatistico(estatisticas_apenados::Criterio criterio);
    estatisticas_apenados::Criterio criterio;
    relatorio::Total* soma;
    void Abrir();
};

// The nominal report (A4 landscape): the convicts under "Faixa: " headers,
// and their count.
class TFormRelatorioNominalApenadosPorFaixaEtaria : public TFormRelatorioBasico {
  public:
    explicit TFormRelatorioNominalApenadosPorFaixaEtaria(estatisticas_apenados::Criterio criterio);
    estatisticas_apenados::Criterio criterio;
    void Abrir();
};

namespace estatisticas_apenados {

// The menu's and the central's launches: set the title and the statement and
// preview, even when empty; a failure "Erro ao imprimir".
bool ImprimirNominal(QWidget* dono, Criterio criterio,
                     const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
bool ImprimirQuantitativo(QWidget* dono, Criterio criterio,
                          const std::function<void(TFormRelatorioBasico&)>& mostrar = {});

}  // namespace estatisticas_apenados
