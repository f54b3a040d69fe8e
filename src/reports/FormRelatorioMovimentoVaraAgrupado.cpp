/*
 * Lists a district's movements of a period by court, competence and movement type, with a count at
 * each level and a grand total. The query is a fixed text with one marker line per optional
 * condition; MontarSql swaps the wanted markers for clauses and Preparar binds the parameters
 * those clauses bring. The two must test the same conditions in the same order. The constructor
 * builds the groups, whose order has to match the ORDER BY. Preparar also opens the query and
 * writes the captions.
 */
#include "reports/FormRelatorioMovimentoVaraAgrupado.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// One row per uncancelled movement of the district's cases in the period,
// with the court of the case's current distribution. The description is the
// type's text, or the type's text, " - " and the movement's first 200
// characters (line breaks made blanks, trailing blanks dropped) with "..."
// when the text runs longer.
const QString kSqlPrincipal = QStringLiteral(
    "select d.intVaraId, v.strVara,"
    " coalesce(co.strCompetencia, na.strNatureza) as strCompetencia,"
    " coalesce(cl.strClasseCNJ, ta.strTipoAcao) as strClasseCNJ,"
    " p.intProcessoId,"
    " case when coalesce(m.strMovimento, '') = ''"
    "      then coalesce(nullif(m.strTipoMovimento, ''), t.strTipoMovimentoCNJ)"
    "      else coalesce(nullif(m.strTipoMovimento, ''), t.strTipoMovimentoCNJ) || '-'"
    "           || left(x.texto, 200) || case when length(x.texto) > 200 then '...' else '' end"
    " end as strTipoMovimento,"
    " to_char(m.dtaMovimento, 'DD/MM/YYYY HH24:MI:SS') as dtaMovimento,"
    " upper(t.strTipoMovimentoCNJ) as strTipoMovimentoCNJ,"
    " m.intDestinatarioId,"
    " lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico"
    " from tblProcesso p"
    " join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId"
    "  and pr.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId"
    "  and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId"
    " join tblMovimento m on m.intProcessoId = p.intProcessoId"
    "  and m.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " cross join lateral (select rtrim(replace(replace(replace(coalesce(m.strMovimento, ''),"
    "  chr(13) || chr(10), ' '), chr(13), ' '), chr(10), ' ')) as texto) x"
    " join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId"
    "  and d.intMunicipioComarcaId = pr.intMunicipioComarcaId and d.intProcessoId = p.intProcessoId"
    " join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId"
    " left join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId"
    " left join tblCompetencia co on co.intCompetenciaId = p.intCompetenciaId"
    " left join tblNatureza na on na.intNaturezaId = p.intNaturezaId"
    " left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId"
    " left join tblClasseCNJ cl on cl.intClasseCNJId = p.intClasseCNJId"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and m.bolCancelado = 'N'"
    " and m.dtaMovimento >= :dtaInicio and m.dtaMovimento < :dtaFim\n"
    "--TIPO\n--VARA\n--COMPETENCIA\n--CLASSE\n--ASSUNTO\n--BAIXADOS\n--DESTINO\n--CORREICAO\n"
    "--ORDEM\n");

// Matches the whole set of ids the function returns for the chosen type, not just equality with
// it.
const QString kSqlTipo = QStringLiteral(
    " and m.intTipoMovimentoCNJId in (select id from sp_arvore_movimento_cnj(:intTipoMovimentoCNJId))");
const QString kSqlVara = QStringLiteral(" and d.intVaraId = :intVaraId");
// This clause and the next use the same parameter name, so Preparar binds one value without asking
// whether it is a nature or a competence. The two class clauses below share :intClasseId in the
// same way.
const QString kSqlNatureza = QStringLiteral(" and p.intNaturezaId = :intCompetenciaId");
const QString kSqlCompetencia = QStringLiteral(" and p.intCompetenciaId = :intCompetenciaId");
// Filters on a left-joined table, so with this clause cases without a type of action drop out; the
// class clause does the same for cases without a class.
const QString kSqlTipoAcao = QStringLiteral(" and ta.intTipoAcaoId = :intClasseId");
const QString kSqlClasse = QStringLiteral(" and cl.intClasseCNJId = :intClasseId");
// Uses exists and not a join, because a join could repeat a movement, and raise the counts, when
// the case holds the subject more than once.
const QString kSqlAssunto = QStringLiteral(
    " and exists (select 1 from tblProcessoAssunto pa where pa.intProcessoId = p.intProcessoId"
    " and pa.intMunicipioComarcaId = p.intMunicipioComarcaId and pa.intAssuntoId = :intAssuntoId)");
// Tests the status row the case's reference points to, so an older status 7 in its history does
// not exclude the case.
const QString kSqlSemBaixados = QStringLiteral(" and psh.intProcessoStatusId <> 7");
const QString kSqlDestinatario = QStringLiteral(" and m.intDestinatarioId = :intDestinatarioId");
// Shares :intSetorId with the next clause; just one of them can enter the query, as both replace
// the same marker.
const QString kSqlSetorDestino = QStringLiteral(" and m.intSetorDestinoId = :intSetorId");
const QString kSqlSetorOrigem = QStringLiteral(" and m.intSetorOrigemId = :intSetorId");
const QString kSqlCorreicao = QStringLiteral(" and m.bolVistosEmCorreicao = 'S'");
// The first three keys are those of the report's groups, in the same order; otherwise one court or
// type would be split into several groups. The date is qualified with m. so that the timestamp
// sorts and not the formatted text of the same name, in which 02/01/2024 would come before
// 15/12/2023.
const QString kSqlOrdemData = QStringLiteral(
    " ORDER BY v.strVara, strCompetencia, strtipomovimentocnj, m.dtaMovimento, strNumeroUnico ");
// Puts the number before the date, so within a type the movements of one case stand together. The
// number sorted is the zero-padded column, so shorter ones line up by their digits.
const QString kSqlOrdemNumero = QStringLiteral(
    " ORDER BY v.strVara, strCompetencia, strtipomovimentocnj, strNumeroUnico, m.dtaMovimento ");

constexpr double kLargura = 277;

}  // namespace

TFormRelatorioMovimentoVaraAgrupado::TFormRelatorioMovimentoVaraAgrupado() {
    rel.Paisagem();
    // The base class placed these for a narrower page: the texts are widened, and the two fields
    // keep their width and move to the new right edge.
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("RELATÓRIO DE MOVIMENTAÇÕES");

    auto& titulo = rel.Titulo().Altura(11);
    Periodo = &titulo.Rotulo(QString(), 0, 0, kLargura, 5)
                   .Nome(QStringLiteral("Periodo"))
                   .Negrito()
                   .Centro();
    QRLabel10 =
        &titulo.Rotulo(QString(), 0, 5.5, kLargura, 5).Nome(QStringLiteral("QRLabel10")).Centro();

    // Groups are declared from the outermost inwards: court, then competence, then type.
    porVara = &rel.AgruparPor(QStringLiteral("strVara"));
    porVara->RepetirCabecalho();
    auto& cabVara = porVara->Cabecalho().Altura(6);
    cabVara.Rotulo(QStringLiteral("Vara:"), 0, 0.5, 20, 5).Negrito();
    cabVara.Campo(QStringLiteral("strVara"), 21, 0.5, kLargura - 21, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();

    // The value is the competence or, for a case without one, its nature, hence the double
    // heading.
    porCompetencia = &rel.AgruparPor(QStringLiteral("strCompetencia"));
    porCompetencia->RepetirCabecalho();
    auto& cabComp = porCompetencia->Cabecalho().Altura(6);
    cabComp.Rotulo(QStringLiteral("Competência/Natureza:"), 5, 0.5, 45, 5).Negrito();
    cabComp.Campo(QStringLiteral("strCompetencia"), 51, 0.5, kLargura - 51, 5)
        .Nome(QStringLiteral("strCompetencia"));

    // Breaks on the upper-case description and not on the type's id, so types whose descriptions
    // differ just in case share one group and one count.
    porTipo = &rel.AgruparPor(QStringLiteral("strTipoMovimentoCNJ"));
    porTipo->RepetirCabecalho();
    auto& cabTipo = porTipo->Cabecalho().Altura(11);
    cabTipo.Campo(QStringLiteral("strTipoMovimentoCNJ"), 10, 0.5, kLargura - 10, 5)
        .Nome(QStringLiteral("strTipoMovimentoCNJ"))
        .Negrito();
    // Positions and widths are written again in the detail fields below; a column moved here has
    // to move there too. The last one ends at 256 + 21 = 277.
    const struct {
        const char* texto;
        double x, largura;
    } colunas[] = {{"Data", 0, 28},
                   {"Classe CNJ/Tipo Ação", 30, 50},
                   {"Número Único Processo", 82, 50},
                   {"Descrição", 134, 120},
                   {"Nº Antigo", 256, 21}};
    for (const auto& c : colunas)
        cabTipo.Rotulo(QString::fromUtf8(c.texto), c.x, 6, c.largura, 4.5).Tamanho(8).Negrito();
    cabTipo.Linha(0, 10.5, kLargura, 10.5);

    QRBand2->Altura(5);
    // The time without its seconds.
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                // A full value such as "05/03/2024 14:07:09" has 19 characters and loses its last
                // 3, giving "05/03/2024 14:07". A text of 16 characters or fewer, such as an empty
                // one, passes unchanged.
                const QString data = c.Texto("dtaMovimento");
                return data.size() > 16 ? data.chopped(3) : data;
            },
            0, 0, 28, 4.5)
        .Nome(QStringLiteral("dtaMovimento"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strClasseCNJ"), 30, 0, 50, 4.5)
        .Nome(QStringLiteral("strClasseCNJ"))
        .Tamanho(8);
    // The query pads the number with zeros on the left to 25 characters, so a case without one
    // prints 25 zeros and not a blank.
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 82, 0, 50, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(8);
    // The type's text plus up to 200 characters of the movement can exceed the column, so the
    // field wraps and the row grows with it.
    QRBand2->Campo(QStringLiteral("strTipoMovimento"), 134, 0, 120, 4.5)
        .Nome(QStringLiteral("strTipoMovimento"))
        .Tamanho(8)
        .QuebrarLinhas()
        .Esticar();
    QRBand2->Campo(QStringLiteral("intProcessoId"), 256, 0, 21, 4.5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8)
        .Direita();

    // Each count is tied to its own group and restarts with it: types of 3 and 2 movements in one
    // competence print 3, 2 and then 5 as the competence's count.
    totalTipo = &rel.Contar(porTipo);
    auto& rodTipo = porTipo->Rodape().Altura(6);
    rodTipo.Rotulo(QStringLiteral("Qtde Movimentações:"), kLargura - 80, 0.5, 45, 5).Negrito();
    rodTipo.ValorTotal(*totalTipo, QStringLiteral("0"), kLargura - 30, 0.5, 30, 5)
        .Nome(QStringLiteral("QtdeTipo"))
        .Direita();
    totalCompetencia = &rel.Contar(porCompetencia);
    auto& rodComp = porCompetencia->Rodape().Altura(6);
    rodComp.Rotulo(QStringLiteral("Qtde Competência:"), kLargura - 80, 0.5, 45, 5).Negrito();
    rodComp.ValorTotal(*totalCompetencia, QStringLiteral("0"), kLargura - 30, 0.5, 30, 5)
        .Nome(QStringLiteral("QtdeCompetencia"))
        .Direita();
    totalVara = &rel.Contar(porVara);
    auto& rodVara = porVara->Rodape().Altura(6);
    rodVara.Rotulo(QStringLiteral("Qtde Vara:"), kLargura - 80, 0.5, 45, 5).Negrito();
    rodVara.ValorTotal(*totalVara, QStringLiteral("0"), kLargura - 30, 0.5, 30, 5)
        .Nome(QStringLiteral("QtdeVara"))
        .Direita();

    // The chosen type goes into the column header band, because the real column headings stand in
    // the header of the type group. Its text comes from Preparar.
    auto& topoTipo = rel.CabecalhoColunas().Altura(6);
    TipoMovimento = &topoTipo.Rotulo(QString(), 0, 0.5, kLargura, 5)
                         .Nome(QStringLiteral("TipoMovimento"))
                         .Negrito();

    QRLabel4->texto = QStringLiteral("Total Geral:");
    // Same left edges as the group footers, 197 and 247, so the grand total stands under the other
    // counts.
    QRLabel4->ret = QRectF(kLargura - 80, 1, 45, 5);
    QRExpr1->ret = QRectF(kLargura - 30, 1, 30, 5);
    QRExpr1->Direita();
    // The note above the forum and its address.
    rodape->Altura(13.5);
    // Forum and address move down to 4.5 and 9 to leave the top of the band to the note, which is
    // 4 high; three lines of 4.5 make the band's 13.5.
    forum->ret.moveTop(4.5);
    endereco->ret.moveTop(9);
    rodape
        ->Rotulo(QStringLiteral("A  data considerada para a sentença é a data do movimento"), 0, 0,
                 kLargura, 4)
        .Nome(QStringLiteral("NotaSentenca"))
        .Tamanho(8);
}

// Builds the text without touching the query or the labels. Each clause added here brings a
// parameter that Preparar must bind, except those for closed cases and inspection, which hold
// fixed values.
QString TFormRelatorioMovimentoVaraAgrupado::MontarSql(const FiltroMovimentosVara& f) {
    using lancamento::TrocarMarcador;
    // Starts from a copy, so each call finds all markers. Those not replaced stay as SQL comments,
    // each ended by its own line break, and have no effect.
    QString sql = kSqlPrincipal;
    if (f.tipoMovimento) sql = TrocarMarcador(sql, QStringLiteral("--TIPO"), kSqlTipo);
    if (f.vara) sql = TrocarMarcador(sql, QStringLiteral("--VARA"), kSqlVara);
    if (f.competencia)
        sql = TrocarMarcador(sql, QStringLiteral("--COMPETENCIA"),
                             f.competenciaEhNatureza ? kSqlNatureza : kSqlCompetencia);
    if (f.classe)
        sql = TrocarMarcador(sql, QStringLiteral("--CLASSE"),
                             f.classeEhTipoAcao ? kSqlTipoAcao : kSqlClasse);
    if (f.assunto) sql = TrocarMarcador(sql, QStringLiteral("--ASSUNTO"), kSqlAssunto);
    // Works the other way round from the other filters: the clause goes in when the flag is off,
    // so closed cases appear just on request.
    if (!f.incluirBaixados)
        sql = TrocarMarcador(sql, QStringLiteral("--BAIXADOS"), kSqlSemBaixados);
    // Addressee and sectors count only together with a movement type, and the first one given
    // wins: addressee, then destination sector, then origin sector. With addressee 5 and origin
    // sector 9, just the addressee is filtered; without a type, neither is.
    if (f.tipoMovimento) {
        if (f.destinatario)
            sql = TrocarMarcador(sql, QStringLiteral("--DESTINO"), kSqlDestinatario);
        else if (f.setorDestino)
            sql = TrocarMarcador(sql, QStringLiteral("--DESTINO"), kSqlSetorDestino);
        else if (f.setorOrigem)
            sql = TrocarMarcador(sql, QStringLiteral("--DESTINO"), kSqlSetorOrigem);
    }
    if (f.vistosEmCorreicao)
        sql = TrocarMarcador(sql, QStringLiteral("--CORREICAO"), kSqlCorreicao);
    // This marker is replaced in both cases, since the groups rely on sorted rows.
    return TrocarMarcador(sql, QStringLiteral("--ORDEM"),
                          f.ordenarPorNumero ? kSqlOrdemNumero : kSqlOrdemData);
}

void TFormRelatorioMovimentoVaraAgrupado::Preparar(const FiltroMovimentosVara& f) {
    // The query takes movements from the start up to, but not including, the end. For 31 January
    // to count up to its last second, the upper bound has to be 1 February at 00:00.
    const lancamento::Periodo periodo = lancamento::LimitesPeriodo(f.inicio, f.fim);
    sqlPrincipal.Close();
    // The text is set before any binding, because the parameters it holds depend on the filter.
    sqlPrincipal.setSql(MontarSql(f));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicio") = periodo.inicio;
    sqlPrincipal.ParamByName("dtaFim") = periodo.fimExclusivo;
    // From here on a value is bound under the same test that put its clause into the text; binding
    // one without the other would leave a parameter unset or name one that does not exist.
    if (f.tipoMovimento) sqlPrincipal.ParamByName("intTipoMovimentoCNJId") = *f.tipoMovimento;
    if (f.vara) sqlPrincipal.ParamByName("intVaraId") = *f.vara;
    if (f.competencia) sqlPrincipal.ParamByName("intCompetenciaId") = *f.competencia;
    if (f.classe) sqlPrincipal.ParamByName("intClasseId") = *f.classe;
    if (f.assunto) sqlPrincipal.ParamByName("intAssuntoId") = *f.assunto;
    // Mirrors the chain in MontarSql. Both sector cases bind :intSetorId, so a different order
    // here would send, for instance, the origin's id to the destination clause.
    if (f.tipoMovimento) {
        if (f.destinatario)
            sqlPrincipal.ParamByName("intDestinatarioId") = *f.destinatario;
        else if (f.setorDestino)
            sqlPrincipal.ParamByName("intSetorId") = *f.setorDestino;
        else if (f.setorOrigem)
            sqlPrincipal.ParamByName("intSetorId") = *f.setorOrigem;
    }
    // Opened after the last binding, as the rows depend on all of the values above.
    sqlPrincipal.Open();
    // Prints the filter's own last day and not the exclusive bound, which would show one day too
    // many.
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), f.inicio,
                                                QStringLiteral(" A "), f.fim);
    // Without a type the text is emptied, so the heading of an earlier Preparar does not stay; the
    // inspection label below is reset the same way.
    TipoMovimento->texto =
        f.tipoMovimento ? QStringLiteral("MOVIMENTO: ") + f.nomeTipoMovimento : QString();
    QRLabel10->texto = f.vistosEmCorreicao ? QStringLiteral("Com Vistos em Correição") : QString();
}
