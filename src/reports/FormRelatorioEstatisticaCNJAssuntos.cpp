/*
 * Binds a period, a court choice and the session's district to one database function and leaves
 * the layout to the base class. Preparar has to run before the report prints, since the
 * constructor here sets no query.
 */
#include "reports/FormRelatorioEstatisticaCNJAssuntos.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_GerarEstCNJAssunto(:dtaInicial::date, :dtaFinal::date, :intVaraId::integer,"
    " :intMunicipioComarcaId::integer)");

}  // namespace

TFormRelatorioEstatisticaCNJAssuntos::TFormRelatorioEstatisticaCNJAssuntos()
    : TRelatorioArvoreCNJ(QStringLiteral("Relatório Estatístico por Assunto CNJ"),
                          QStringLiteral("0")) {}

void TFormRelatorioEstatisticaCNJAssuntos::Preparar(const FiltroEstatisticaPeriodo& filtro) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = filtro.fim;
    // Only the value of the choice goes to the query; the caption it also carries is not used
    // here.
    sqlPrincipal.ParamByName("intVaraId") =
        lancamento::EscolhaVara(filtro.vara, filtro.nomeVara).valor;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    Legendas(filtro);
}
