/*
 * Builds the report in two stages: the constructor lays out the bands, columns and total once, and
 * Preparar, called before printing, completes the statement, binds its parameters and writes the
 * two caption lines. The columns find their values by the aliases of the statement, so an alias
 * and its column must be renamed together. The row that carries a case's number is chosen in the
 * statement, by intPrimeiro, and both the blank cells and the final total rest on it. Preparar
 * leaves the query closed.
 */
#include "reports/FormRelatorioProcessoReuPreso.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The district's cases opened in the period with their parties whose latest
// event carrying a custody flag is an arrest. intPrimeiro marks the first
// printed row of each case: its number prints there only, and the cases are
// counted by it, so a case with three prisoners counts once however often
// the report is laid out.
const QString kSqlPrincipal = QStringLiteral(
    "select p.intProcessoId, to_char(p.dtaAbertura, 'DD/MM/YYYY') as dtaAbertura,\n"
    "       d.intVaraId, v.strVara, pa.strParte, pf.strMae,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       p.bolReuPreso as bolreupreso, ult.bolPresoSolto as bolPresoEvento,\n"
    "       case when row_number() over (partition by p.intProcessoId\n"
    "                                    order by pa.strParte, pp.intProcessoParteId) = 1\n"
    "            then 1 else 0 end as intPrimeiro\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId\n"
    "   and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblProcessoStatusHistorico h\n"
    "    on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId\n"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  left join tblProcessoStatus ps on ps.intProcessoStatusId = h.intProcessoStatusId\n"
    "  join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId\n"
    "   and pp.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join lateral (select f.strMae from tblParteFisica f\n"
    "                      where f.intParteId = pa.intParteId\n"
    "                      order by f.intParteFisicaId limit 1) pf on true\n"
    "  join lateral (select te.bolPresoSolto\n"
    "                  from tblProcessoParteHistorico ph\n"
    "                  join tblTipoEvento te on te.intTipoEventoId = ph.intTipoEventoId\n"
    "                 where ph.intProcessoParteId = pp.intProcessoParteId\n"
    "                   and te.bolPresoSolto is not null\n"
    "                 order by ph.dtaEvento desc, ph.intProcessoParteHistoricoId desc\n"
    "                 limit 1) ult on ult.bolPresoSolto = 'P'\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and p.dtaAbertura >= :dtainicial and p.dtaAbertura < :dtafinal\n"
    "--1\n"
    "--2\n"
    " order by v.strVara, p.dtaAbertura desc, p.intProcessoId, pa.strParte, pp.intProcessoParteId");

// Takes the place of the line "--1". A marker that is not replaced is an SQL comment up to its
// line end, so without a court the condition simply isn't there; that is why each marker needs a
// line of its own.
const QString kSqlFiltroVara = QStringLiteral("   and d.intVaraId = :intVaraId");
// The status history is left joined, so cases without one are listed while no status is chosen;
// with this condition they drop out, because a null status never equals the parameter.
const QString kSqlFiltroStatus =
    QStringLiteral("   and h.intProcessoStatusId = :intProcessoStatusId");

// Width that the landscape columns fill: the last one starts at 194 and takes the remaining 277 -
// 194 = 83.
constexpr double kLargura = 277;

}  // namespace

TFormRelatorioProcessoReuPreso::TFormRelatorioProcessoReuPreso() {
    rel.Paisagem();
    // The inherited header parts are refitted to the wider page: the title and the address lines
    // are stretched, while the two system fields keep their size and move to the right edge.
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("Relatório de Processos com Réu Preso");

    auto& titulo = rel.Titulo().Altura(12);
    // Both captions start empty; Preparar fills them from the filter.
    lbPeriodo = &titulo.Rotulo({}, 0, 0, kLargura, 5).Nome(QStringLiteral("lbPeriodo"));
    lblFiltro = &titulo.Rotulo({}, 0, 6, kLargura, 5).Nome(QStringLiteral("lblFiltro"));

    // The statement sorts by the court's name before anything else, which brings the rows of a
    // court together for this group.
    porVara = &rel.AgruparPor(QStringLiteral("intVaraId"));
    auto& cabecalho = porVara->Cabecalho().Altura(13);
    cabecalho.Campo(QStringLiteral("strVara"), 0, 1, kLargura, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();
    cabecalho.Rotulo(QStringLiteral("Número Único Processo"), 0, 7, 55, 5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Num.Antigo"), 57, 7, 22, 5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Dta Abertura"), 81, 7, 24, 5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Réu"), 107, 7, 85, 5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Mãe do Réu"), 194, 7, kLargura - 194, 5).Negrito();
    cabecalho.Linha(0, 12.5, kLargura, 12.5);

    QRBand2->Altura(5);
    // The formulas run while the report prints, long after the constructor has returned, so they
    // capture this test by value. A case with two prisoners yields intPrimeiro 1 and 0: the first
    // row shows number and date, the second leaves them blank. This needs the window's order
    // (strParte, intProcessoParteId) to stay equal to the last keys of the statement's order by;
    // otherwise the number could land on a lower row of the case.
    const auto primeira = [](const relatorio::Contexto& ctx) {
        return ctx.Campo("intPrimeiro").AsInteger() == 1;
    };
    strNumeroUnico = &QRBand2
                          ->Formula(
                              [primeira](const relatorio::Contexto& ctx) {
                                  return primeira(ctx) ? ctx.Texto("strNumeroUnico") : QString();
                              },
                              0, 0, 55, 4.5)
                          .Nome(QStringLiteral("strNumeroUnico"))
                          .Tamanho(8);
    QRBand2
        ->Formula(
            [primeira](const relatorio::Contexto& ctx) {
                return primeira(ctx) ? ctx.Texto("intProcessoId") : QString();
            },
            57, 0, 22, 4.5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
    // The value is already text, formatted by to_char. Sorting still follows the real date,
    // because the order by names p.dtaAbertura and not the alias.
    QRBand2
        ->Formula(
            [primeira](const relatorio::Contexto& ctx) {
                return primeira(ctx) ? ctx.Texto("dtaAbertura") : QString();
            },
            81, 0, 24, 4.5)
        .Nome(QStringLiteral("dtaAbertura"))
        .Tamanho(8);
    // Party and mother print on every row, unlike the case columns. The mother comes from a left
    // join and is null for a party without a row in tblParteFisica.
    QRBand2->Campo(QStringLiteral("strParte"), 107, 0, 85, 4.5)
        .Nome(QStringLiteral("strParte"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strMae"), 194, 0, kLargura - 194, 4.5)
        .Nome(QStringLiteral("strMae"))
        .Tamanho(8);

    // Adding up the ones counts cases, not rows: three cases with 2, 1 and 3 prisoners give six
    // rows and a total of 3.
    totalProcessos = &rel.Somar(QStringLiteral("intPrimeiro"));
    QRLabel4->texto = QStringLiteral("Total Processos");
    // The label spans 207 to 247 and the value below starts at 247, ending flush with the right
    // edge at 277.
    QRLabel4->ret = QRectF(kLargura - 70, 1, 40, 5);
    QRLabel4->Nome(QStringLiteral("QRLabelTotalProcessos"));
    QRLabelTotalProcessos = QRLabel4;
    // The inherited expression is hidden because the total of intPrimeiro takes its place in the
    // summary.
    QRExpr1->Visivel(false);
    QRExprTotalProcessos =
        &QRBand3->ValorTotal(*totalProcessos, QStringLiteral("0"), kLargura - 30, 1, 30, 5)
             .Nome(QStringLiteral("QRExprTotalProcessos"))
             .Direita();
}

// Starts from the untouched constant on each call, so no condition of an earlier filter survives
// in the new statement.
void TFormRelatorioProcessoReuPreso::Preparar(const FiltroProcessoReuPreso& filtro) {
    QString sql = kSqlPrincipal;
    if (filtro.vara) sql = lancamento::TrocarMarcador(sql, QStringLiteral("--1"), kSqlFiltroVara);
    if (filtro.status)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--2"), kSqlFiltroStatus);
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    // The end limit is exclusive and pairs with the "<" of the statement. For a period ending on
    // 31/03 it is the start of 01/04, so a case opened on 31/03 at 15:00 is still included.
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(filtro.inicio, filtro.fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtainicial") = limites.inicio;
    sqlPrincipal.ParamByName("dtafinal") = limites.fimExclusivo;
    // These two parameters exist in the statement only when their markers were replaced, so the
    // tests here must stay the same as those above.
    if (filtro.vara) sqlPrincipal.ParamByName("intVaraId") = *filtro.vara;
    if (filtro.status) sqlPrincipal.ParamByName("intProcessoStatusId") = *filtro.status;

    // The caption shows the final day as the user chose it, not the exclusive limit bound to the
    // query.
    lbPeriodo->texto = lancamento::LegendaPeriodo(QStringLiteral("Período de "), filtro.inicio,
                                                  QStringLiteral(" a "), filtro.fim) +
                       (filtro.vara ? QStringLiteral(" - ") + filtro.nomeVara
                                    : QStringLiteral(" - Todas as Varas"));
    lblFiltro->texto = filtro.status ? QStringLiteral("Filtro: Processos ") + filtro.nomeStatus
                                     : QStringLiteral("Filtro: Todos os Status");
}
