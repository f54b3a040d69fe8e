/*
 * Builds a landscape listing of cases by their last movement, grouped by status and cut at a fixed
 * limit. The constructor lays out the bands once; MontarSql then turns a filter into a statement
 * by swapping markers for conditions, and Preparar binds the parameters those conditions bring in,
 * opens the query and notes whether the limit cut rows off. QuickRepBeforePrint reads that note to
 * show or hide the notice, so Preparar has to run before printing.
 */
#include "reports/FormRelatorioProcessosParados.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// Each case's last movement with its current status; the description with
// its line breaks made blanks, cut at 200 characters with "..." when longer.
// The window count is taken before the limit, so the report knows whether
// it left cases out.
const QString kSqlPrincipal = QStringLiteral(
    "select ps.strProcessoStatus, u.StrTipoMovimento, p.intProcessoId,"
    " fnData103(u.DtaMovimento) as DtaMovimento, u.intDiasParados as IntDiasParados,"
    " lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    " case when length(x.texto) <= 200 then rtrim(x.texto) else left(x.texto, 200) || '...' end"
    "  as descMovimento,"
    " count(*) over () as intTotalLinhas"
    " from viewUltimoMovimento u"
    " join tblProcessoReferencia pr on pr.intProcessoId = u.intProcessoId"
    "  and pr.intMunicipioComarcaId = u.intMunicipioComarcaId"
    " join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId"
    "  and d.intMunicipioComarcaId = pr.intMunicipioComarcaId"
    " join tblProcesso p on p.intProcessoId = u.intProcessoId"
    "  and p.intMunicipioComarcaId = u.intMunicipioComarcaId"
    " join tblProcessoStatusHistorico psh"
    "  on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId"
    "  and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId"
    " join tblProcessoStatus ps on ps.intProcessoStatusId = psh.intProcessoStatusId"
    " cross join lateral (select replace(replace(replace(coalesce(u.descMovimento, ''),"
    "  chr(13) || chr(10), ' '), chr(13), ' '), chr(10), ' ') as texto) x"
    " where u.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and u.intCartorioId = :intCartorioId\n"
    "--STATUS\n--DIAS\n--ORIGEM\n--TIPO\n--DESTINO\n"
    " order by psh.intProcessoStatusId, u.intDiasParados desc, p.intProcessoId"
    " limit :intLimite");

// Each condition below takes the place of one marker line in the main statement and starts with
// "and" because it continues the where clause. A marker that is not replaced stays behind as an
// SQL comment, which is why every marker ends with its own line break: without it the comment
// would swallow the order and the limit.
const QString kSqlStatus = QStringLiteral(" and psh.intProcessoStatusId = :intProcessoStatusId");
// Both comparisons are strict and share one parameter: with 30, "more than" starts at 31 days and
// "less than" stops at 29, so a case idle for exactly 30 days is in neither.
const QString kSqlMaisDe = QStringLiteral(" and u.intDiasParados > :intDiasParados");
const QString kSqlMenosDe = QStringLiteral(" and u.intDiasParados < :intDiasParados");
const QString kSqlOrigemAntigo = QStringLiteral(" and u.tabelaOrigem = 'tblmovimentacao'");
const QString kSqlOrigemCNJ = QStringLiteral(" and u.tabelaOrigem = 'tblmovimento'");
// Both type conditions test the same column, so a type id only has a clear meaning together with
// the origin condition that says which table the movement came from.
const QString kSqlTipoAntigo =
    QStringLiteral(" and u.intTipoMovimentacaoId = :intTipoMovimentacaoId");
const QString kSqlTipoCNJ = QStringLiteral(
    " and u.intTipoMovimentacaoId in (select id from sp_arvore_movimento_cnj(:intTipoMovimentoCNJId))");
const QString kSqlSetorDestino = QStringLiteral(" and u.intSetorDestinoId = :intSetorId");
const QString kSqlDestinatario = QStringLiteral(" and u.intDestinatarioId = :intDestinatarioId");

// The columns are fitted to this width: the last one starts at 256 and is 21 wide, which ends at
// 277.
constexpr double kLargura = 277;
// The column headers, taller when the notice of the limit shows.
constexpr double kAlturaCabecalho = 12;
// The notice starts at 12 and is 5 high, so it ends at 17 and fits this height but not the normal
// one.
constexpr double kAlturaCabecalhoAviso = 19;

}  // namespace

TFormRelatorioProcessosParados::TFormRelatorioProcessosParados() {
    rel.Paisagem();
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("Relatório Última Movimentação");

    // The band and its labels are kept in members because their texts, visibility and height are
    // only known later, in Preparar and QuickRepBeforePrint.
    cabecalhoColunas = &rel.CabecalhoColunas().Altura(kAlturaCabecalho);
    lblVara = &cabecalhoColunas->Rotulo(QString(), 0, 0.5, kLargura, 5)
                   .Nome(QStringLiteral("lblVara"))
                   .Negrito();
    lblMovimento = &cabecalhoColunas->Rotulo(QString(), 0, 6, kLargura, 5)
                        .Nome(QStringLiteral("lblMovimento"))
                        .Negrito();
    lblAviso =
        &cabecalhoColunas
             ->Rotulo(QStringLiteral(
                          "Este relatórios lista somente as 1000 ocorrências para essa consulta"),
                      0, 12, kLargura, 5)
             .Nome(QStringLiteral("lblAviso"))
             .Negrito()
             .Centro();
    lblAviso->Visivel(false);

    // The statement sorts by status id before anything else, so the rows of a status reach the
    // group together; another leading sort key would scatter them over several groups.
    porStatus = &rel.AgruparPor(QStringLiteral("strProcessoStatus"));
    porStatus->RepetirCabecalho();
    auto& cab = porStatus->Cabecalho().Altura(11.5);
    cab.Rotulo(QStringLiteral("Status do Processo:"), 0, 0.5, 40, 5).Negrito();
    cab.Campo(QStringLiteral("strProcessoStatus"), 41, 0.5, kLargura - 41, 5)
        .Nome(QStringLiteral("strProcessoStatus"))
        .Negrito();
    // These headings belong to the group header, while the detail fields further down repeat the
    // same x positions by hand. Moving a column means changing both places.
    const struct {
        const char* texto;
        double x, largura;
    } colunas[] = {{"Dias Parados", 0, 22},       {"Nº Único Processo", 24, 50},
                   {"Tipo de Movimento", 76, 60}, {"Último Movimento", 138, 28},
                   {"Movimento", 168, 86},        {"Nº Antigo", 256, 21}};
    for (const auto& c : colunas)
        cab.Rotulo(QString::fromUtf8(c.texto), c.x, 6.5, c.largura, 4.5).Tamanho(8).Negrito();
    cab.Linha(0, 11, kLargura, 11);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("IntDiasParados"), 0, 0, 20, 4.5)
        .Nome(QStringLiteral("IntDiasParados"))
        .Tamanho(8)
        .Direita();
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 24, 0, 50, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("StrTipoMovimento"), 76, 0, 60, 4.5)
        .Nome(QStringLiteral("StrTipoMovimento"))
        .Tamanho(8)
        .QuebrarLinhas()
        .Esticar();
    QRBand2->Campo(QStringLiteral("DtaMovimento"), 138, 0, 28, 4.5)
        .Nome(QStringLiteral("DtaMovimento"))
        .Tamanho(8);
    // The statement lets through up to 200 characters plus "...", far more than one line holds, so
    // the field wraps and stretches.
    QRBand2->Campo(QStringLiteral("descMovimento"), 168, 0, 86, 4.5)
        .Nome(QStringLiteral("descMovimento"))
        .Tamanho(8)
        .QuebrarLinhas()
        .Esticar();
    QRBand2->Campo(QStringLiteral("intprocessoid"), 256, 0, 21, 4.5)
        .Nome(QStringLiteral("intprocessoid"))
        .Tamanho(8)
        .Direita();
}

// Works on a copy of the main statement and puts no filter value into the text, only named
// parameters. Its conditions must stay in step with those in Preparar, which decide what gets
// bound.
QString TFormRelatorioProcessosParados::MontarSql(const FiltroUltimoMovimento& f) {
    using lancamento::TrocarMarcador;
    using Origem = FiltroUltimoMovimento::Origem;
    QString sql = kSqlPrincipal;
    if (f.status) sql = TrocarMarcador(sql, QStringLiteral("--STATUS"), kSqlStatus);
    // Only zero switches the condition off; the direction in aMaisDe then has no effect.
    if (f.diasParados != 0)
        sql = TrocarMarcador(sql, QStringLiteral("--DIAS"), f.aMaisDe ? kSqlMaisDe : kSqlMenosDe);
    if (f.origem == Origem::Antigo) {
        sql = TrocarMarcador(sql, QStringLiteral("--ORIGEM"), kSqlOrigemAntigo);
        if (f.tipoAntigo) sql = TrocarMarcador(sql, QStringLiteral("--TIPO"), kSqlTipoAntigo);
    } else if (f.origem == Origem::CNJ) {
        sql = TrocarMarcador(sql, QStringLiteral("--ORIGEM"), kSqlOrigemCNJ);
        // The destination counts only under a chosen CNJ type, and the sector wins when both are
        // set: with setorDestino 7 and destinatario 9, only sector 7 is tested.
        if (f.tipoCNJ) {
            sql = TrocarMarcador(sql, QStringLiteral("--TIPO"), kSqlTipoCNJ);
            if (f.setorDestino)
                sql = TrocarMarcador(sql, QStringLiteral("--DESTINO"), kSqlSetorDestino);
            else if (f.destinatario)
                sql = TrocarMarcador(sql, QStringLiteral("--DESTINO"), kSqlDestinatario);
        }
    }
    return sql;
}

void TFormRelatorioProcessosParados::Preparar(const FiltroUltimoMovimento& f) {
    using Origem = FiltroUltimoMovimento::Origem;
    sqlPrincipal.Close();
    sqlPrincipal.setSql(MontarSql(f));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = f.cartorioId;
    // The same constant feeds the limit and the truncation test below. The notice label spells out
    // 1000 in its text, so it has to change along with the constant.
    sqlPrincipal.ParamByName("intLimite") = kLimite;
    // From here the tests mirror MontarSql, so that a parameter is bound only when its condition
    // is in the statement. For example, origin Antigo with only tipoCNJ set adds no type condition
    // and binds no type.
    if (f.status) sqlPrincipal.ParamByName("intProcessoStatusId") = *f.status;
    if (f.diasParados != 0) sqlPrincipal.ParamByName("intDiasParados") = f.diasParados;
    if (f.origem == Origem::Antigo && f.tipoAntigo)
        sqlPrincipal.ParamByName("intTipoMovimentacaoId") = *f.tipoAntigo;
    if (f.origem == Origem::CNJ && f.tipoCNJ) {
        sqlPrincipal.ParamByName("intTipoMovimentoCNJId") = *f.tipoCNJ;
        if (f.setorDestino)
            sqlPrincipal.ParamByName("intSetorId") = *f.setorDestino;
        else if (f.destinatario)
            sqlPrincipal.ParamByName("intDestinatarioId") = *f.destinatario;
    }
    sqlPrincipal.Open();
    // The window count is the same on every row, so the first row is enough; with no rows there is
    // nothing to read, hence the IsEmpty test first. With 1500 matches, 1000 rows come back, each
    // carrying 1500, and the flag is true; with exactly 1000 it is false.
    truncado_ =
        !sqlPrincipal.IsEmpty() && sqlPrincipal.FieldByName("intTotalLinhas").AsInteger() > kLimite;
    lblVara->texto = QStringLiteral("VARA: ") + f.vara;
    lblMovimento->texto = QStringLiteral("MOVIMENTO: ") + f.movimento;
}

void TFormRelatorioProcessosParados::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    lblAviso->Visivel(truncado_);
    // The height is set in both cases, so a report prepared again with fewer matches goes back
    // from 19 to 12.
    cabecalhoColunas->Altura(truncado_ ? kAlturaCabecalhoAviso : kAlturaCabecalho);
}
