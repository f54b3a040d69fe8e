/*
 * Provides the shared layout and the shared SQL pieces for lists of cases grouped by registry
 * office. A derived report assembles its statement from the column list, its own from clause and
 * the common joins, then hands it to PrepararBase, which inserts the optional filters, binds the
 * values and sets the captions. The pieces agree on table aliases: p for the case, c for the
 * office, d for the row that carries the office in the court filter. The constructor's flag
 * chooses between a portrait page and a landscape one with a subject column.
 */
#include "reports/RelatorioProcessosSecretaria.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The court is the one the case's office serves; an office serving several
// courts is found under each of them.
const QString kSqlFiltroVara = QStringLiteral(
    "   and exists (select from tblVaraCartorio vf\n"
    "                where vf.intCartorioId = d.intCartorioId\n"
    "                  and vf.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                  and vf.intVaraId = :intVaraId)");
// Needs the alias p in the statement. Its parameter exists only once this text has been inserted,
// so it may be bound only then.
const QString kSqlFiltroAssistencia =
    QStringLiteral("   and p.bolAssistenciaJudiciaria = :bolAssistenciaJudiciaria");

}  // namespace

// Ends without a comma or line break, so a report can append more columns before its from clause.
// lpad fills the number with zeros on the left to 25 characters and cuts longer ones; a null
// number becomes 25 zeros. `dtaAbertura` leaves here as day-first text, so ordering by date needs
// p.dtaAbertura.
const QString& SqlColunasProcessoSecretaria() {
    static const QString sql = QStringLiteral(
        "select p.intProcessoId,\n"
        "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
        "       to_char(p.dtaAbertura, 'DD/MM/YYYY') as dtaAbertura,\n"
        "       c.strCartorio, v.strVara, ta.strTipoAcao as strClasse, ps.strProcessoStatus,\n"
        "       p.intClasseCNJId, p.intCompetenciaId");
    return sql;
}

// Goes after a from clause that already defines p and c. Each join is meant to add at most one row
// per case, since duplicates would inflate the totals: an office serving courts 3 and 7 yields
// only 3, through min, and the lateral query takes the latest status, the higher id deciding
// between equal dates. The left joins keep cases that have no court, action type or status
// history, with nulls in those columns.
const QString& SqlVaraTipoAcaoEStatus() {
    static const QString sql = QStringLiteral(
        "  left join tblVara v on v.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
        "   and v.intVaraId = (select min(vc.intVaraId) from tblVaraCartorio vc\n"
        "                       where vc.intCartorioId = c.intCartorioId\n"
        "                         and vc.intMunicipioComarcaId = c.intMunicipioComarcaId)\n"
        "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
        "  left join lateral (select h.intProcessoStatusId from tblProcessoStatusHistorico h\n"
        "                      where h.intProcessoId = p.intProcessoId\n"
        "                        and h.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
        "                      order by h.dtaProcessoStatusHistorico desc,\n"
        "                               h.intProcessoStatusHistoricoId desc\n"
        "                      limit 1) h on true\n"
        "  left join tblProcessoStatus ps on ps.intProcessoStatusId = h.intProcessoStatusId\n");
    return sql;
}

TRelatorioProcessosSecretaria::TRelatorioProcessosSecretaria(bool comAssunto) {
    QRBand1->Altura(22);
    bandaTitulo = &rel.Titulo().Altura(12);
    lblPeriodo = &bandaTitulo->Rotulo({}, 0, 0, 120, 5).Nome(QStringLiteral("lblPeriodo"));
    qrlSecretaria = &bandaTitulo->Rotulo(QStringLiteral("Todas Secretarias"), 0, 6, 120, 5)
                         .Nome(QStringLiteral("qrlSecretaria"));

    // The subject column needs the width of a landscape page.
    const double largura = comAssunto ? 277 : 190;
    if (comAssunto) {
        rel.Paisagem();
        Titulo->ret.setWidth(largura);
        QRSysData1->ret.moveRight(largura);
        QRSysData2->ret.moveRight(largura);
        forum->ret.setWidth(largura);
        endereco->ret.setWidth(largura);
    }
    // Columns: where each starts and how wide it is.
    const double larguraStatus = comAssunto ? 40 : 33;
    const double larguraClasse = comAssunto ? 50 : 49;
    // Each start is the previous column's end plus 2 mm. With the subject: 82, 124, 148 and 200,
    // leaving 77 for it. Without: 82, 117 and 141, where the class column ends at 141 + 49 = 190,
    // the page's width, and xAssunto is not used.
    const double xStatus = 82, xAntigo = xStatus + larguraStatus + 2, xClasse = xAntigo + 24;
    const double xAssunto = xClasse + larguraClasse + 2;

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Numero Único"), 0, 0, 55, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Data Abertura"), 57, 0, 24, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Status"), xStatus, 0, larguraStatus, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Num. Antigo"), xAntigo, 0, 22, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Classe"), xClasse, 0, larguraClasse, 5).Negrito();
    if (comAssunto)
        colunas.Rotulo(QStringLiteral("Assunto"), xAssunto, 0, largura - xAssunto, 5).Negrito();
    colunas.Linha(0, 5.5, largura, 5.5);

    porSecretaria = &rel.AgruparPor(QStringLiteral("strCartorio"));
    porSecretaria->Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strCartorio"), 0, 0.5, largura, 5)
        .Nome(QStringLiteral("strCartorio"))
        .Negrito();

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 0, 0, 55, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("dtaAbertura"), 57, 0, 24, 4.5)
        .Nome(QStringLiteral("dtaAbertura"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strProcessoStatus"), xStatus, 0, larguraStatus, 4.5)
        .Nome(QStringLiteral("strProcessoStatus"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("intProcessoId"), xAntigo, 0, 22, 4.5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strClasse"), xClasse, 0, larguraClasse, 4.5)
        .Nome(QStringLiteral("strClasse"))
        .Tamanho(8);
    // The shared column list does not select strProcessoAssunto, so a report built with
    // `comAssunto` must add it to its statement.
    if (comAssunto)
        QRBand2->Campo(QStringLiteral("strProcessoAssunto"), xAssunto, 0, largura - xAssunto, 4.5)
            .Nome(QStringLiteral("strProcessoAssunto"))
            .Tamanho(8);

    // Counts rows within one office; the base's expression in the footer below serves as the grand
    // total.
    totalSecretaria = &rel.Contar(porSecretaria);
    auto& rodapeGrupo = porSecretaria->Rodape().Altura(7);
    QRLabelTotalSecretaria =
        &rodapeGrupo.Rotulo(QStringLiteral("Total secretaria:"), largura - 70, 1, 40, 5)
             .Nome(QStringLiteral("QRLabelTotalSecretaria"))
             .Negrito();
    QRExprTotalSecretaria =
        &rodapeGrupo.ValorTotal(*totalSecretaria, QStringLiteral("0"), largura - 30, 1, 30, 5)
             .Nome(QStringLiteral("QRExprTotalSecretaria"))
             .Negrito()
             .Direita();

    // Placed at the same offsets from the right edge as the office's total, so both figures share
    // a column: 120 and 160 in portrait, 207 and 247 in landscape.
    QRLabel4->texto = QStringLiteral("TOTAL GERAL:");
    QRLabel4->ret = QRectF(largura - 70, 1, 40, 5);
    QRExpr1->ret = QRectF(largura - 30, 1, 30, 5);
    QRExpr1->Direita();
}

// Takes the statement by value because the filters are written into it. It must carry the markers
// --5 and --6 where those conditions belong; a marker left in place is just an SQL line comment.
void TRelatorioProcessosSecretaria::PrepararBase(QString sql, const FiltroPeriodoVara& filtro) {
    const lancamento::Escolha vara = lancamento::EscolhaVara(filtro.vara, filtro.nomeVara);
    // 1 selects cases with legal aid and 2 those without; other values add no condition and bind
    // nothing.
    const bool assistencia = filtro.assistencia == 1 || filtro.assistencia == 2;
    if (filtro.vara) sql = lancamento::TrocarMarcador(sql, QStringLiteral("--5"), kSqlFiltroVara);
    if (assistencia)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--6"), kSqlFiltroAssistencia);

    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    // The end bound is exclusive, so the statement has to compare it with `<`, while the caption
    // further down shows the filter's own end date.
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(filtro.inicio, filtro.fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    // Bound under the same condition that inserted the filter, since the parameter is otherwise
    // absent from the statement.
    if (filtro.vara) sqlPrincipal.ParamByName("intVaraId") = vara.valor;
    if (assistencia)
        sqlPrincipal.ParamByName("bolAssistenciaJudiciaria") =
            QString::fromLatin1(filtro.assistencia == 1 ? "S" : "N");

    lblPeriodo->texto =
        lancamento::LegendaPeriodo(QStringLiteral("Período de Abertura: de "), filtro.inicio,
                                   QStringLiteral(" a "), filtro.fim);
    // Set on both paths, so a court's caption from an earlier call does not remain when the next
    // one has no court.
    qrlSecretaria->texto = filtro.vara ? vara.legenda : QStringLiteral("Todas Secretarias");
}
