/*
 * Prints one line per competence with its number of cases in a period, and the sum of those
 * numbers. The counting is done by the SQL; the constructor fixes the statement and the layout,
 * and Preparar binds district and period, so it has to run before the query is opened.
 */
#include "distribution/FormRelatorioTotalProcessoCompetencia.h"

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The inner join leaves out cases without a competence, so the sum can be lower than the number of
// cases in the period. Grouping is by name: two competences with the same name share one line.
const QString kSqlPrincipal = QStringLiteral(
    "select co.strCompetencia, count(*) as intQuantidade\n"
    "  from viewProcesso vp\n"
    "  join tblCompetencia co on co.intCompetenciaId = vp.intCompetenciaId\n"
    " where vp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and vp.intProcessoStatusId = 1\n"
    "   and vp.dtaDistribuicao >= :dtaInicial and vp.dtaDistribuicao < :dtaFinal\n"
    " group by co.strCompetencia\n"
    " order by co.strCompetencia");

}  // namespace

TFormRelatorioTotalProcessoCompetencia::TFormRelatorioTotalProcessoCompetencia() {
    Titulo->texto = QStringLiteral("ESTATÍSTICA DE PROCESSOS TRAMITANDO POR COMPETÊNCIA");
    sqlPrincipal.setSql(kSqlPrincipal);
    QRBand1->Altura(27);
    LblPeriodo = &QRBand1->Rotulo({}, 0, 21, 190, 5).Nome(QStringLiteral("LblPeriodo")).Negrito();
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Competência"), 0, 0, 140, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Qtd. Processo"), 150, 0, 40, 5).Negrito().Direita();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strCompetencia"), 0, 0, 140, 4.5)
        .Nome(QStringLiteral("strCompetencia"));
    QRBand2->Campo(QStringLiteral("intQuantidade"), 150, 0, 40, 4.5)
        .Nome(QStringLiteral("intQuantidade"))
        .Formato(QStringLiteral("###,###,###,##0"))
        .Direita();
    auto& soma = rel.Somar(QStringLiteral("intQuantidade"));
    QRBand3->Altura(22);
    // The inherited total gives way to a sum of the quantities: lines of 10 and 5 print 15.
    QRExpr1->visivel = false;
    QRBand3->ValorTotal(soma, QStringLiteral("###,###,###,##0"), 150, 1, 40, 5)
        .Nome(QStringLiteral("TotalQuantidade"))
        .Negrito()
        .Direita();
    QRBand3->Rotulo(relatorios_distribuicao::kNotaDistribuicao, 0, 8, 190, 12)
        .Nome(QStringLiteral("nota"))
        .Tamanho(7)
        .QuebrarLinhas();
}

// Closing first makes the next opening read with the new parameters.
void TFormRelatorioTotalProcessoCompetencia::Preparar(const QDate& inicio, const QDate& fim) {
    sqlPrincipal.Close();
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(inicio, fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = limites.fimExclusivo;
    // Shows the dates as chosen, both inclusive, while the statement receives an exclusive end.
    LblPeriodo->texto = inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                        fim.toString(QStringLiteral("dd/MM/yyyy"));
}
