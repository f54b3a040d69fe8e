/*
 * Binds a period, a court, a case status and the session's district to one database function, and
 * leaves the layout to the base class except for the status label, which Preparar sets itself.
 */
#include "reports/FormRelatorioEstatisticaCNJClasses.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_GerarEstCNJClasse(:dtaInicial::date, :dtaFinal::date, :intVaraId::integer,"
    " :intProcessoStatusId::integer, :intMunicipioComarcaId::integer)");

}  // namespace

TFormRelatorioEstatisticaCNJClasses::TFormRelatorioEstatisticaCNJClasses()
    : TRelatorioArvoreCNJ(QStringLiteral("Relatório Estatístico por Classes CNJ"),
                          QStringLiteral("1")) {}

void TFormRelatorioEstatisticaCNJClasses::Preparar(const FiltroEstatisticaPeriodo& filtro) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = filtro.fim;
    sqlPrincipal.ParamByName("intVaraId") =
        lancamento::EscolhaVara(filtro.vara, filtro.nomeVara).valor;
    // "Todos os Status" is 0.
    sqlPrincipal.ParamByName("intProcessoStatusId") = filtro.status.value_or(0);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    Legendas(filtro);
    // Visibility and text are both set on each call, so a second Preparar without a status hides
    // what the first one showed. With a status named "Ativo" the label reads "Processos com
    // Status: Ativo".
    ProcessoStatus->visivel = filtro.status.has_value();
    ProcessoStatus->texto =
        filtro.status ? QStringLiteral("Processos com Status: ") + filtro.nomeStatus : QString();
}
