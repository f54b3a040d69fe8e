/*
 * Builds the summarised report of cases per action group and fills its query from a filter. The
 * constructor lays out the bands once, while Preparar rewrites the SQL, binds the parameters and
 * sets the period caption, so it must run before the report is printed. The query already counts
 * per group and action type, and the report then adds those counts up per group and overall.
 */
#include "distribution/RelEstatisticoGrupoAcao.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

using namespace relatorios_distribuicao;

namespace {

// The --GRUPO line is an SQL comment, so the statement is valid as it stands and covers all groups
// until Preparar replaces the marker. Sorting by name and then by id keeps the rows of one group
// together, even when two groups share a name, which the break on intGrupoAcaoId relies on.
const QString kSqlConsulta = QStringLiteral(
    "select count(*) as Total, ta.strTipoAcao, g.strGrupoAcao, g.intGrupoAcaoId\n"
    "  from tblGrupoAcao g\n"
    "  join tblGrupoAcaoTipoAcaoVara gt on gt.intGrupoAcaoId = g.intGrupoAcaoId\n"
    "   and gt.intMunicipioComarcaId = g.intMunicipioComarcaId\n"
    "  join tblTipoAcaoVara tv on tv.intTipoAcaoVaraId = gt.intTipoAcaoVaraId\n"
    "   and tv.intMunicipioComarcaId = gt.intMunicipioComarcaId\n"
    "  join tblTipoAcao ta on ta.intTipoAcaoId = tv.intTipoAcaoId\n"
    "  join viewProcesso vp on vp.intTipoAcaoId = tv.intTipoAcaoId and vp.intVaraId = tv.intVaraId\n"
    "   and vp.intMunicipioComarcaId = tv.intMunicipioComarcaId\n"
    " where g.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and vp.dtaDistribuicao >= :dataInicial and vp.dtaDistribuicao < :dataFinal\n"
    "   and vp.intCartorioId = :intCartorioId\n"
    "--GRUPO\n"
    " group by g.intGrupoAcaoId, g.strGrupoAcao, ta.intTipoAcaoId, ta.strTipoAcao\n"
    " order by g.strGrupoAcao, g.intGrupoAcaoId, ta.strTipoAcao");

}  // namespace

TRelEstatisticoGrupoAcao::TRelEstatisticoGrupoAcao() {
    rel.Papel(QPageSize::Letter);
    Titulo->texto = QStringLiteral("Processos por Grupo de Ação");
    sqlPrincipal.setSql(kSqlConsulta);
    QRBand1->Altura(27);
    periodo = &QRBand1->Rotulo({}, 0, 21, 190, 5).Nome(QStringLiteral("periodo")).Negrito();
    auto& porGrupo = rel.AgruparPor(QStringLiteral("intGrupoAcaoId"));
    auto& cabecalho = porGrupo.Cabecalho().Altura(11);
    cabecalho.Campo(QStringLiteral("strGrupoAcao"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strGrupoAcao"))
        .Negrito();
    cabecalho.Rotulo(QStringLiteral("Tipo de Ação"), 5, 6, 120, 4.5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Quantidade"), 130, 6, 30, 4.5).Negrito().Direita();
    QRBand2->Altura(4.5);
    QRBand2->Campo(QStringLiteral("strTipoAcao"), 5, 0, 120, 4).Nome(QStringLiteral("strTipoAcao"));
    QRBand2->Campo(QStringLiteral("Total"), 130, 0, 30, 4).Nome(QStringLiteral("Total")).Direita();
    // Adds the Total column instead of counting rows, because a row stands for an action type:
    // rows of 3 and 5 cases give 8, not 2.
    auto& somaGrupo = rel.Somar(QStringLiteral("Total"), &porGrupo);
    auto& rodape = porGrupo.Rodape().Altura(7);
    rodape.Rotulo(QStringLiteral("Total"), 90, 1, 30, 5).Negrito();
    rodape.ValorTotal(somaGrupo, QStringLiteral("0"), 130, 1, 30, 5)
        .Nome(QStringLiteral("TotalGrupo"))
        .Negrito()
        .Direita();
    auto& somaGeral = rel.Somar(QStringLiteral("Total"));
    QRLabel4->texto = QStringLiteral("Total Geral");
    QRLabel4->ret.setWidth(25);
    // The base's summary expression gives way to the sum over Total placed at the same column as
    // the group totals.
    QRExpr1->visivel = false;
    QRBand3->ValorTotal(somaGeral, QStringLiteral("0"), 130, 1, 30, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Negrito()
        .Direita();
}

void TRelEstatisticoGrupoAcao::Preparar(const FiltroGrupoAcao& f) {
    sqlPrincipal.Close();
    QString sql = kSqlConsulta;
    if (f.Grupo)
        sql =
            lancamento::TrocarMarcador(sql, QStringLiteral("--GRUPO"),
                                       QStringLiteral("   and g.intGrupoAcaoId = :intGrupoAcaoId"));
    // The final text must be set before the parameters are bound, since intGrupoAcaoId exists in
    // it only when a group was chosen; the test on f.Grupo below mirrors the one above.
    sqlPrincipal.setSql(sql);
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(f.Inicio, f.Fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    sqlPrincipal.ParamByName("intCartorioId") = f.Cartorio;
    if (f.Grupo) sqlPrincipal.ParamByName("intGrupoAcaoId") = *f.Grupo;
    periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("Período de "), f.Inicio,
                                                QStringLiteral(" a "), f.Fim);
}
