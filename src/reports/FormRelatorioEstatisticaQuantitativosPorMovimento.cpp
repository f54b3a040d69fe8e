/*
 * Gives the monthly court report its title, its row caption and its query, and leaves the layout
 * to the base class.
 */
#include "reports/FormRelatorioEstatisticaQuantitativosPorMovimento.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_est_processo_por_movimento_mensal(:intVaraId::integer,"
    " :intMunicipioComarcaId::integer, :ano::integer)");

}  // namespace

TFormRelatorioEstatisticaQuantitativosPorMovimento::
    TFormRelatorioEstatisticaQuantitativosPorMovimento()
    : TRelatorioMensalVara(
          QStringLiteral("Relatório Estatístico por Tipo Movimento"),
          [](const relatorio::Contexto& c) {
              return c.Texto(QStringLiteral("strtipomovimentocnjdescricao"));
          },
          {}, true) {}

void TFormRelatorioEstatisticaQuantitativosPorMovimento::Preparar(
    const FiltroEstatisticaAno& filtro) {
    // None of the query's three parameters is bound here, so PrepararAno has to set them from the
    // filter.
    PrepararAno(kSqlPrincipal, filtro);
}
