/*
 * Gives the monthly court report its title, a row caption read from strclasse and its query;
 * Preparar passes query and filter on to PrepararAno, which has to supply the court, district and
 * year the query names.
 */
#include "reports/FormRelatorioEstatisticaQuantitativosPorClasseTipoAcao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_est_processo_por_classe_mensal(:intVaraId::integer,"
    " :intMunicipioComarcaId::integer, :ano::integer)");

}  // namespace

TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao::
    TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao()
    : TRelatorioMensalVara(
          QStringLiteral("Relatório Estatístico por  Classe CNJ / Tipo Ação"),
          [](const relatorio::Contexto& c) { return c.Texto(QStringLiteral("strclasse")); }, {},
          true) {}

void TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao::Preparar(
    const FiltroEstatisticaAno& filtro) {
    PrepararAno(kSqlPrincipal, filtro);
}
