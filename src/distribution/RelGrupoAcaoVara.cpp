/*
 * Builds the detailed report of cases by action group and court, one line per case found in a
 * group, and fills its query from a filter. The constructor nests a court break inside a group
 * break and attaches a row count to each, and Preparar then supplies the SQL, the parameters and
 * the period caption. The breaks depend on the query's order by, which sorts by group and then by
 * court; changing one without the other would split a group or court into several blocks with
 * partial totals.
 */
#include "distribution/RelGrupoAcaoVara.h"

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

using namespace relatorios_distribuicao;

namespace {

// The cases of the office whose action type, at the court that received
// them, is in a group; one group stands on the marker line.
const QString kSqlConsulta = QStringLiteral(
    "select vp.intProcessoId, vp.dtaAbertura, vp.dtaDistribuicao, ta.strTipoAcao, g.strGrupoAcao,\n"
    "       v.strVara, g.intGrupoAcaoId, tv.dtaGrupoAcaoVara, tv.intQuantidadeDistrbuicaoVara,\n"
    "       ta.intTipoAcaoId, v.intVaraId\n"
    "  from tblGrupoAcao g\n"
    "  join tblGrupoAcaoTipoAcaoVara gt on gt.intGrupoAcaoId = g.intGrupoAcaoId\n"
    "   and gt.intMunicipioComarcaId = g.intMunicipioComarcaId\n"
    "  join tblTipoAcaoVara tv on tv.intTipoAcaoVaraId = gt.intTipoAcaoVaraId\n"
    "   and tv.intMunicipioComarcaId = gt.intMunicipioComarcaId\n"
    "  join tblTipoAcao ta on ta.intTipoAcaoId = tv.intTipoAcaoId\n"
    "  join tblVara v on v.intVaraId = tv.intVaraId and v.intMunicipioComarcaId = tv.intMunicipioComarcaId\n"
    "  join viewProcesso vp on vp.intTipoAcaoId = tv.intTipoAcaoId and vp.intVaraId = tv.intVaraId\n"
    "   and vp.intMunicipioComarcaId = tv.intMunicipioComarcaId\n"
    " where g.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and vp.dtaDistribuicao >= :dataInicial and vp.dtaDistribuicao < :dataFinal\n"
    "   and vp.intCartorioId = :intCartorioId\n"
    "--GRUPO\n"
    " order by g.strGrupoAcao, g.intGrupoAcaoId, v.intVaraId, vp.dtaAbertura, vp.intProcessoId");

}  // namespace

// The query is set here without a group condition; Preparar sets it again from the same constant,
// so a condition added for one run does not linger into the next.
TRelGrupoAcaoVara::TRelGrupoAcaoVara() {
    rel.Papel(QPageSize::Letter);
    Titulo->texto = QStringLiteral("Processos por Grupo de Ação");
    sqlPrincipal.setSql(kSqlConsulta);
    QRBand1->Altura(27);
    // The label starts empty and its address is kept, because the period is known only when
    // Preparar runs.
    periodo = &QRBand1->Rotulo({}, 0, 21, 190, 5).Nome(QStringLiteral("periodo")).Negrito();

    // The break uses the id and not the name, so two groups with the same name keep separate
    // headers and totals.
    auto& porGrupo = rel.AgruparPor(QStringLiteral("intGrupoAcaoId"));
    porGrupo.RepetirCabecalho();
    auto& cabecalhoGrupo = porGrupo.Cabecalho().Altura(6);
    cabecalhoGrupo.Rotulo(QStringLiteral("Grupo:"), 0, 0.5, 14, 5).Negrito();
    cabecalhoGrupo.Campo(QStringLiteral("strGrupoAcao"), 15, 0.5, 170, 5)
        .Nome(QStringLiteral("strGrupoAcao"))
        .Negrito();
    // Declared after the group break, so it is the inner one. A court that appears under two
    // groups gets a header and a total in each.
    auto& porVara = rel.AgruparPor(QStringLiteral("intVaraId"));
    auto& cabecalhoVara = porVara.Cabecalho().Altura(11);
    cabecalhoVara.Rotulo(QStringLiteral("Vara:"), 5, 0.5, 12, 5).Negrito();
    cabecalhoVara.Campo(QStringLiteral("strVara"), 18, 0.5, 170, 5).Nome(QStringLiteral("strVara"));
    // These three captions use the same left positions as the detail fields below: 5, 50 and 80.
    // Move a caption and its field together.
    cabecalhoVara.Rotulo(QStringLiteral("Distribuição"), 5, 6, 40, 4.5).Negrito();
    cabecalhoVara.Rotulo(QStringLiteral("Processo"), 50, 6, 25, 4.5).Negrito();
    cabecalhoVara.Rotulo(QStringLiteral("Tipo Ação"), 80, 6, 110, 4.5).Negrito();
    QRBand2->Altura(4.5);
    QRBand2->Campo(QStringLiteral("dtaDistribuicao"), 5, 0, 40, 4)
        .Nome(QStringLiteral("dtaDistribuicao"))
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    QRBand2->Campo(QStringLiteral("intProcessoId"), 50, 0, 25, 4)
        .Nome(QStringLiteral("intProcessoId"));
    QRBand2->Campo(QStringLiteral("strTipoAcao"), 80, 0, 110, 4)
        .Nome(QStringLiteral("strTipoAcao"));
    // Here a detail row is a case, so counting rows is enough, with no column to add up. A court
    // with 4 rows under one group and 2 under another shows 4 and 2.
    auto& contaVara = rel.Contar(&porVara);
    auto& rodapeVara = porVara.Rodape().Altura(6);
    rodapeVara.Rotulo(QStringLiteral("Total por Vara"), 100, 0.5, 40, 5).Negrito();
    rodapeVara.ValorTotal(contaVara, QStringLiteral("0"), 141, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalVara"))
        .Negrito();
    // Each group's footer counts its own cases.
    auto& contaGrupo = rel.Contar(&porGrupo);
    auto& rodapeGrupo = porGrupo.Rodape().Altura(7);
    rodapeGrupo.Rotulo(QStringLiteral("Total do Grupo"), 100, 1, 40, 5).Negrito();
    rodapeGrupo.ValorTotal(contaGrupo, QStringLiteral("0"), 141, 1, 20, 5)
        .Nome(QStringLiteral("TotalGrupo"))
        .Negrito();
    QRLabel4->texto = QStringLiteral("Total Geral");
    QRLabel4->ret.setWidth(25);
    // The summary keeps the base's own expression for the grand total and moves it to 26, beside
    // the label widened to 25.
    QRExpr1->ret.moveLeft(26);
    QRExpr1->nome = QStringLiteral("TotalGeral");
}

// Can be called again with another filter: the query is closed first, and the text is rebuilt from
// the constant, where the marker is still present.
void TRelGrupoAcaoVara::Preparar(const FiltroGrupoAcao& f) {
    sqlPrincipal.Close();
    QString sql = kSqlConsulta;
    if (f.Grupo)
        sql =
            lancamento::TrocarMarcador(sql, QStringLiteral("--GRUPO"),
                                       QStringLiteral("   and g.intGrupoAcaoId = :intGrupoAcaoId"));
    sqlPrincipal.setSql(sql);
    // The query compares the end with "<", so it needs the exclusive limit; binding f.Fim itself
    // would drop the cases distributed during the last day.
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(f.Inicio, f.Fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    sqlPrincipal.ParamByName("intCartorioId") = f.Cartorio;
    // Bound under the same condition that put the parameter into the text.
    if (f.Grupo) sqlPrincipal.ParamByName("intGrupoAcaoId") = *f.Grupo;
    periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("Período de "), f.Inicio,
                                                QStringLiteral(" a "), f.Fim);
}
