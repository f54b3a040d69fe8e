/*
 * Lists parties held in custody, one entry per party and case, either as a plain list or broken by
 * court with a total for each. The constructor fixes the layout, including whether court groups
 * exist; Preparar later chooses the conditions and the order from the filter. The constructor's
 * agruparPorVara and the filter's porVara must therefore agree, because the court groups need rows
 * that arrive court by court. Preparar ends with the values bound and does not open the query
 * itself.
 */
#include "reports/FormRelatorioPrisaoDecretada.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The district's parties whose latest event carrying a custody flag is an
// arrest, with their case's current court, status, class and last movement.
const QString kSqlPrincipal = QStringLiteral(
    "select p.intProcessoId, d.intVaraId, v.strVara, pa.strParte, pa.strEndereco, pa.strBairro,\n"
    "       pa.strComplemento, pa.intParteId,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       ult.intTipoEventoId, ult.bolPresoSolto as bolpresosolto,\n"
    "       (current_date - ult.dtaEvento::date) as IntDiasPrisao,\n"
    "       to_char(ult.dtaEvento, 'DD/MM/YYYY') as dtaprisao,\n"
    "       pp.intProcessoParteId as intprocessoparteid, pf.strMae as strmae,\n"
    "       coalesce(cl.strClasseCNJ, ta.strTipoAcao) as strclassecnj,\n"
    "       to_char(m.dtaMovimento, 'DD/MM/YYYY') as dtamovimento,\n"
    "       coalesce(m.strTipoMovimento, tm.strTipoMovimentoCNJ) as strtipomovimento,\n"
    "       ps.strProcessoStatus\n"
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
    "  left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    "  left join tblMovimento m on m.intMovimentoId = r.intMovimentoId\n"
    "   and m.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  left join tblTipoMovimentoCNJ tm on tm.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    "  join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId\n"
    "   and pp.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join lateral (select f.strMae from tblParteFisica f\n"
    "                      where f.intParteId = pa.intParteId\n"
    "                      order by f.intParteFisicaId limit 1) pf on true\n"
    "  join lateral (select ph.dtaEvento, ph.intTipoEventoId, te.bolPresoSolto\n"
    "                  from tblProcessoParteHistorico ph\n"
    "                  join tblTipoEvento te on te.intTipoEventoId = ph.intTipoEventoId\n"
    "                 where ph.intProcessoParteId = pp.intProcessoParteId\n"
    "                   and te.bolPresoSolto is not null\n"
    "                 order by ph.dtaEvento desc, ph.intProcessoParteHistoricoId desc\n"
    "                 limit 1) ult on ult.bolPresoSolto = 'P'\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "--1\n"
    "--2\n"
    "--3\n"
    "--4\n"
    "--5\n");

// Tests the court of the current distribution, reached through the case's reference row; a court
// that had the case earlier does not match.
const QString kSqlFiltroVara = QStringLiteral("   and d.intVaraId = :intVaraId");
// The status history is an outer join, so without this condition a case with no status row is
// still listed, and with it that case drops out.
const QString kSqlFiltroStatus =
    QStringLiteral("   and h.intProcessoStatusId = :intProcessoStatusId");
// A case whose last sending went to the appeal court (sector 305) and has
// not come back since is at that court.
const QString kSqlSemRemetidosTribunal = QStringLiteral(
    "   and not exists (select from tblMovimento mr\n"
    "                    where mr.intMovimentoId = r.intMovimentoRemessaId\n"
    "                      and mr.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "                      and mr.intSetorDestinoId = 305\n"
    "                      and mr.dtaMovimento > coalesce(\n"
    "                          (select mc.dtaMovimento from tblMovimento mc\n"
    "                            where mc.intMovimentoId = r.intMovimentoRecebimentoId\n"
    "                              and mc.intMunicipioComarcaId = r.intMunicipioComarcaId),\n"
    "                          '-infinity'))");
// The comparison is strict: with 90, an arrest 90 days ago is left out and one 91 days ago is
// listed. The cast to date drops the time, so an arrest late yesterday already counts as one day.
// It is the same expression that gives the printed IntDiasPrisao, and the two should change
// together.
const QString kSqlDiasPreso =
    QStringLiteral("   and current_date - ult.dtaEvento::date > :intDiasPreso");
const QString kSqlOrdemParte = QStringLiteral(" order by pa.strParte, p.intProcessoId");
// The court id follows the name because the groups are made by id: two courts with the same name
// would otherwise have their rows interleaved by party name and break into many small groups.
const QString kSqlOrdemVara =
    QStringLiteral(" order by v.strVara, d.intVaraId, pa.strParte, p.intProcessoId");

// Width against which the page is laid out. The header items and the totals are computed from it,
// but the column positions are plain numbers that must fit within it; the last column ends exactly
// there, at 256 + 21.
constexpr double kLargura = 277;

}  // namespace

TFormRelatorioPrisaoDecretada::TFormRelatorioPrisaoDecretada(bool agruparPorVara) {
    rel.Paisagem();
    // The items inherited from the base form are fitted to this page's width. setWidth keeps the
    // left edge and stretches the item, while moveRight keeps the size and shifts the item until
    // its right edge is at the margin.
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("RELATÓRIO DE RÉUS PRESOS ");

    // Created without text; Preparar writes the description of the filter and order into it.
    lblOrdem = &rel.Titulo()
                    .Altura(7)
                    .Rotulo({}, 0, 0, kLargura, 5)
                    .Nome(QStringLiteral("lblOrdem"))
                    .Negrito();

    // Column captions: with courts they follow the court line of each
    // group; without, they head every page.
    relatorio::Banda& colunas = agruparPorVara ? [this]() -> relatorio::Banda& {
        // Besides returning the band, this sets porVara, which decides further down whether the
        // court total is built. The explicit reference return type matters: without it the lambda
        // would return a copy, and the captions would be added to that copy instead of the
        // report's band.
        porVara = &rel.AgruparPor(QStringLiteral("intVaraId"));
        return porVara->Cabecalho().Altura(21);
    }()
        : rel.CabecalhoColunas().Altura(14);
    // The court line takes seven units, so the captions start at 8 instead of 1 and the band is 21
    // high instead of 14. The closing rule then falls at 19.5 or 12.5, inside the band in both
    // cases.
    const double y = agruparPorVara ? 8 : 1;
    if (agruparPorVara) {
        QRLabelVara = &colunas.Rotulo(QStringLiteral("Vara"), 0, 1, 15, 5)
                           .Nome(QStringLiteral("QRLabelVara"))
                           .Negrito();
        strVara = &colunas.Campo(QStringLiteral("strVara"), 16, 1, kLargura - 16, 5)
                       .Nome(QStringLiteral("strVara"))
                       .Negrito();
    }
    // Captions stand in two rows, at 0 and 6, relative to the offset y, so one table serves both
    // layouts.
    const struct {
        const char* legenda;
        const char* nome;
        double x, y, largura;
    } legendas[] = {
        {"Nome da Parte", "lblNomeParte", 0, 0, 70},
        {"Mãe da Parte", "lblMaeParte", 72, 0, 60},
        {"Núm. Único Processo", "lblNumeroUnico", 134, 0, 48},
        {"N.Antigo", "lblNumeroAntigo", 184, 0, 16},
        {"Classe CNJ/Tipo Ação", "lblClasse", 202, 0, 36},
        {"Dt Prisão", "lblDataPrisao", 239, 0, 17},
        {"Qtd dias preso", "lblDiasPreso", 256, 0, 21},
        {"Dta Ult Movimento", "lblDataMovimento", 10, 6, 30},
        {"Ult Movimento", "lblMovimento", 42, 6, 130},
        {"Status do Processo", "lblStatus", 174, 6, 60},
    };
    // The captions contain accented letters and are decoded as UTF-8; the component names are
    // plain ASCII, for which Latin-1 is enough.
    for (const auto& l : legendas)
        colunas.Rotulo(QString::fromUtf8(l.legenda), l.x, y + l.y, l.largura, 5)
            .Nome(QString::fromLatin1(l.nome))
            .Tamanho(8)
            .Negrito();
    colunas.Linha(0, y + 11.5, kLargura, y + 11.5);

    QRBand2->Altura(10);
    // Each name serves both as the query column and as the component name, so it has to match an
    // alias in the statement. The second row ends at 5 + 4.5 = 9.5, within the band's height of
    // 10.
    const struct {
        const char* campo;
        double x, y, largura;
    } campos[] = {
        {"strParte", 0, 0, 70},
        {"strmae", 72, 0, 60},
        {"strNumeroUnico", 134, 0, 50},
        {"intProcessoId", 186, 0, 16},
        {"strclassecnj", 204, 0, 40},
        {"dtaprisao", 246, 0, 18},
        {"dtamovimento", 10, 5, 30},
        {"strtipomovimento", 42, 5, 130},
        {"strProcessoStatus", 174, 5, 60},
    };
    for (const auto& c : campos)
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, c.y, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8);
    // Kept out of the table because it alone is centred.
    QRBand2->Campo(QStringLiteral("IntDiasPrisao"), 256, 0, 21, 4.5)
        .Nome(QStringLiteral("IntDiasPrisao"))
        .Tamanho(8)
        .Centro();

    if (porVara) {
        // A query row is one party in one case, so a person held in two cases of the same court
        // has two rows there.
        totalVara = &rel.Contar(porVara);
        auto& rodapeVara = porVara->Rodape().Altura(7);
        QRLabelTotalVara =
            &rodapeVara.Rotulo(QStringLiteral("Total na Vara"), kLargura - 70, 1, 40, 5)
                 .Nome(QStringLiteral("QRLabelTotalVara"))
                 .Negrito();
        QRExprTotalVara =
            &rodapeVara.ValorTotal(*totalVara, QStringLiteral("0"), kLargura - 30, 1, 30, 5)
                 .Nome(QStringLiteral("QRExprTotalVara"))
                 .Negrito()
                 .Direita();
    }
    // The summary's label and count take the same positions as those of the court total, 207 and
    // 247, so the figures line up in one column.
    QRLabel4->ret = QRectF(kLargura - 70, 1, 40, 5);
    QRExpr1->ret = QRectF(kLargura - 30, 1, 30, 5);
    QRExpr1->Direita();
}

void TFormRelatorioPrisaoDecretada::Preparar(const FiltroReusPresos& filtro) {
    // Works on a copy, so conditions from an earlier call do not carry over. Markers left
    // unreplaced remain as SQL comments and have no effect.
    QString sql = kSqlPrincipal;
    QString ordem = filtro.status
                        ? QStringLiteral("Processos ") + filtro.nomeStatus + QStringLiteral(" - ")
                        : QStringLiteral("Todos os Status de Processo - ");
    if (filtro.vara) sql = lancamento::TrocarMarcador(sql, QStringLiteral("--1"), kSqlFiltroVara);
    if (filtro.status)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--2"), kSqlFiltroStatus);
    // Active unless the filter asks for these cases. A case sent on 10 March and received on 20
    // March stays; with no receipt the date falls back to '-infinity', any dated sending is later,
    // and the case is left out.
    if (!filtro.incluirRemetidosTribunal)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--3"), kSqlSemRemetidosTribunal);
    if (filtro.maisDeDiasPreso)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--4"), kSqlDiasPreso);
    // The one marker that is replaced on every call. It stands last because ORDER BY must follow
    // all the conditions of the WHERE clause.
    sql = lancamento::TrocarMarcador(sql, QStringLiteral("--5"),
                                     filtro.porVara ? kSqlOrdemVara : kSqlOrdemParte);
    ordem += filtro.porVara ? QStringLiteral("Ordenados por Vara / Parte")
                            : QStringLiteral("Ordenados por Parte");
    if (!filtro.incluirRemetidosTribunal)
        ordem += QStringLiteral(" - Processos Remetidos ao Tribunal não incluídos");
    lblOrdem->texto = ordem;

    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // Only the court, status and days conditions carry a parameter, and it is in the text only if
    // the condition was added; the tests here must mirror those above. The appeal court condition
    // and the order have nothing to bind.
    if (filtro.vara) sqlPrincipal.ParamByName("intVaraId") = *filtro.vara;
    if (filtro.status) sqlPrincipal.ParamByName("intProcessoStatusId") = *filtro.status;
    if (filtro.maisDeDiasPreso) sqlPrincipal.ParamByName("intDiasPreso") = *filtro.maisDeDiasPreso;
}
