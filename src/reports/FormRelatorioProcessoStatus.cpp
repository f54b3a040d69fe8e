/*
 * Prepares a report on a status at a past date by calling one server procedure with a fixed list
 * of parameters. The layout and the common preparation come from TRelatorioStatusProcesso; this
 * class adds the period line and the closing note. A filter that was not chosen is sent as 0
 * instead of being left out of the statement, so every parameter is bound on each call. Preparar
 * does not open the query.
 */
#include "reports/FormRelatorioProcessoStatus.h"

#include "framework/Sessao.h"

namespace {

const QString kSqlEpoca = QStringLiteral(
    "select * from sp_RelatorioStatusProcesso_Epoca(:intMunicipioComarcaId::integer,"
    " :dtaInicial::date, :dtaFinal::date, :intProcessoStatusId::integer,"
    " :intCartorioId::integer, :intNaturezaId::integer, :intCompetenciaId::integer,"
    " :intTipoAcaoId::integer, :intClasseCNJId::integer, :bolBaixadoCustasPendente::char(1),"
    " :intOrdem::integer)");

const QString kNotaAcervo = QStringLiteral(
    "Este relatório mostra a situação do acervo em um determinada data. Todos os processos que "
    "estão Julgados, tramitando, baixados,etc em determinada data.");

}  // namespace

TFormRelatorioProcessoStatus::TFormRelatorioProcessoStatus()
    : TRelatorioStatusProcesso(QStringLiteral("RELATÓRIO DE STATUS DO PROCESSO"), true) {
    // The band must be high enough for the period line, which starts at 12 and ends at 17.
    rel.Titulo().Altura(18);
    rel.Titulo().Rotulo(QStringLiteral("Período:"), 0, 12, 16, 5).Negrito();
    LabInicial = &rel.Titulo().Rotulo({}, 17, 12, 22, 5).Nome(QStringLiteral("LabInicial"));
    labFinal = &rel.Titulo().Rotulo({}, 40, 12, 30, 5).Nome(QStringLiteral("labFinal"));
    QRBand3->Rotulo(kNotaAcervo, 0, 11, 277, 4).Nome(QStringLiteral("notaAcervo")).Italico();
}

void TFormRelatorioProcessoStatus::Preparar(const FiltroStatusProcesso& filtro) {
    PrepararComum(filtro);
    const int zero = 0;
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlEpoca);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio;
    // An empty final date is the initial one.
    sqlPrincipal.ParamByName("dtaFinal") = filtro.fim.value_or(filtro.inicio);
    sqlPrincipal.ParamByName("intProcessoStatusId") = filtro.status.value_or(zero);
    sqlPrincipal.ParamByName("intCartorioId") = filtro.cartorio.value_or(zero);
    // One id serves two parameters, and the flag tells which kind it is. With competencia 5 and
    // naturezaEscolhida set, intNaturezaId gets 5 and intCompetenciaId 0; without the flag it is
    // the reverse. The class and action type below work the same way.
    sqlPrincipal.ParamByName("intNaturezaId") =
        filtro.naturezaEscolhida ? filtro.competencia.value_or(zero) : zero;
    sqlPrincipal.ParamByName("intCompetenciaId") =
        filtro.naturezaEscolhida ? zero : filtro.competencia.value_or(zero);
    sqlPrincipal.ParamByName("intTipoAcaoId") =
        filtro.tipoAcaoEscolhido ? filtro.classe.value_or(zero) : zero;
    sqlPrincipal.ParamByName("intClasseCNJId") =
        filtro.tipoAcaoEscolhido ? zero : filtro.classe.value_or(zero);
    // An empty status compares unequal to 7, so the option counts only when that status was
    // actually chosen.
    const bool custas = filtro.soBaixadosCustasPendentes && filtro.status == 7;
    sqlPrincipal.ParamByName("bolBaixadoCustasPendente") = QString::fromLatin1(custas ? "S" : "N");
    sqlPrincipal.ParamByName("intOrdem") = filtro.ordem;
    labTitulo->texto = filtro.ordem == 2   ? QStringLiteral("Ordenado por Classe CNJ/Tipo Ação")
                       : filtro.ordem == 3 ? QStringLiteral("Ordenado por Data de Distribuição")
                                           : QStringLiteral("Ordenado por Nº do Processo Antigo");
    LabInicial->texto = filtro.inicio.toString(QStringLiteral("dd/MM/yyyy"));
    // With no final date the label stays blank, although the query receives the initial date as
    // its end.
    labFinal->texto =
        filtro.fim ? QStringLiteral("a ") + filtro.fim->toString(QStringLiteral("dd/MM/yyyy"))
                   : QString();
}
