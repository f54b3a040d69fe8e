/*
 * Prints the full record of one case, with its lists one below the other. The constructor fixes
 * the layout, most statements and the section handlers once; QuickRepBeforePrint then binds the
 * case and opens the master query for each print. The handlers of the lists directly under the
 * case take its id from the master row, so what they read follows sqlPrincipal. Lawyers and
 * articles hang one level deeper and take their key from the current party row. The movement
 * statement is rebuilt as its section starts, because it depends on the case's sector and on
 * LimiteMovimentos.
 */
#include "reports/FormRelatorioCadastroProcesso.h"

#include "framework/Sessao.h"
#include "reports/ListasProcesso.h"

namespace {

// A case is identified by its number together with its district, so both take part in the join and
// in the filter. The left join keeps the row when there is no principal case; an inner join would
// leave the whole sheet without a master row. intSetorId has no place in the layout: the movement
// handler reads it to decide on visibility.
const QString kSqlPrincipal = QStringLiteral(
    "select v.intProcessoId, v.intMunicipioComarcaId, lpad(v.strNumeroUnico, 25, '0') as "
    "strNumeroUnico,\n"
    "       v.dtaAbertura, v.strCompetencia, FDescricaoClasseCNJ(v.intClasseCNJId) as "
    "strclassecnjcompleta,\n"
    "       lpad(pp.strNumeroUnico, 25, '0') as strProcessoPrincipalNumeracaoUnica,\n"
    "       v.monAcao, v.intVolumes, v.intQuantidadeDocumentos, v.strObservacao,\n"
    "       v.bolAssistenciaJudiciaria, v.intSetorId\n"
    "  from viewProcesso v\n"
    "  left join tblProcesso pp on pp.intProcessoId = v.intProcessoPrincipalId\n"
    "   and pp.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

// The old-style movements (never cancelled, always visible outside the
// sector) and the national ones not cancelled, numbered from the newest;
// each row with the days since the next older one of the whole case.
const QString kSqlMovimentacao = QStringLiteral(
    "with tbase as (\n"
    "    select row_number() over (order by b.dtaMovimentacao desc, b.intFonte, b.intId desc) "
    "as rowid, b.*\n"
    "      from (select m.dtaMovimentacao, t.strTipoMovimentacao::text as strTipoMovimentacao,\n"
    "                   t.bolGeraCustas::text as bolGeraCustas, m.strMovimentacao::text as "
    "strMovimentacao,\n"
    "                   'N'::text as bolCancelado, 'S'::text as bolVisibilidadeExterna,\n"
    "                   1 as intFonte, m.intMovimentacaoId as intId\n"
    "              from tblMovimentacao m\n"
    "              join tblTipoMovimentacao t on t.intTipoMovimentacaoId = "
    "m.intTipoMovimentacaoId\n"
    "             where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "            union all\n"
    "            select m.dtaMovimento, t.strTipoMovimentoCNJ::text,\n"
    "                   case when t.bolGeraCustas = 'N' then 'N'\n"
    "                        when m.bolIsentaCustas = 'S' then 'N' else 'S' end,\n"
    "                   m.strMovimento::text, m.bolCancelado::text, "
    "t.bolVisibilidadeExterna::text,\n"
    "                   2, m.intMovimentoId\n"
    "              from tblMovimento m\n"
    "              join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = "
    "m.intTipoMovimentoCNJId\n"
    "             where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "               and m.bolCancelado = 'N') b\n"
    ")\n"
    "select t1.dtaMovimentacao, t1.strTipoMovimentacao, t1.bolGeraCustas, t1.strMovimentacao,\n"
    "       t1.bolCancelado,\n"
    "       coalesce(t1.dtaMovimentacao::date - t2.dtaMovimentacao::date, 0) || ' dias após' as "
    "intDiasMovAnterior\n"
    "  from tbase t1\n"
    "  left join tbase t2 on t1.rowid + 1 = t2.rowid\n");
// The filter acts on t1 after numbering and after the join to the next older row, so hidden
// movements still count for the days. With visible movements on the 1st and the 10th and a hidden
// one on the 8th, the row of the 10th shows 2 days, not 9.
const QString kSqlSomenteVisiveis = QStringLiteral(" where t1.bolVisibilidadeExterna = 'S'\n");
// rowid 1 is the newest movement, so this order prints from newest to oldest and also decides
// which rows a following limit keeps.
const QString kSqlOrdemMovimentacao = QStringLiteral(" order by t1.rowid\n");
// Has to be appended after the order, otherwise the statement is invalid. The last row kept still
// shows its distance to the older movement that was cut off, since that was computed in the join.
const QString kSqlLimiteMovimentacao = QStringLiteral(" limit :intLimite\n");

// The party's id is the sole key here; there is no district parameter, unlike in kSqlArtigo, and
// daParte allows for that difference.
const QString kSqlAdvogado = QStringLiteral(
    "select a.strAdvogado\n"
    "  from tblProcessoParteAdvogado ppa\n"
    "  join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    " where ppa.intProcessoParteId = :intProcessoParteId\n"
    " order by a.strAdvogado");
// Builds one printable text per article: number 155, paragraph "§ 4º" and law "CP" give "Art. 155
// § 4º (CP)". In SQL a null operand makes the whole concatenation null, so the coalesce calls keep
// the line when the paragraph or the law's qualification is missing.
const QString kSqlArtigo = QStringLiteral(
    "select 'Art. ' || ar.strNumeroArtigo || '  ' || coalesce(ar.strNumeroParagrafo, '') ||\n"
    "       ' (' || coalesce(l.strQualificacaoLei, '') || ')' as ArtigoParagrafo\n"
    "  from tblProcessoParteArtigo x\n"
    "  join tblArtigo ar on ar.intArtigoId = x.intArtigoId\n"
    "  join tblLei l on l.intLeiId = ar.intLeiId\n"
    " where x.intProcessoParteId = :intProcessoParteId\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by x.intProcessoParteArtigoId");
// Reads tblConexao from the principal's side: this case is the principal and the rows are the
// cases connected to it.
const QString kSqlConexao = QStringLiteral(
    "select x.intProcessoConectadoId as intprocessoid, p.dtaAbertura,\n"
    "       FDescricaoClasseCNJ(p.intClasseCNJId) as strclassecnjcompleta\n"
    "  from tblConexao x\n"
    "  join tblProcesso p on p.intProcessoId = x.intProcessoConectadoId\n"
    "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
    " where x.intProcessoPrincipalId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by p.dtaAbertura");
// The same table read the other way round: this case is the connected one and the rows are its
// principals. The id comes out as intprocessoprincipalid, the name the reference block prints.
const QString kSqlConectado = QStringLiteral(
    "select x.intProcessoPrincipalId as intprocessoprincipalid, p.dtaAbertura,\n"
    "       FDescricaoClasseCNJ(p.intClasseCNJId) as strclassecnjcompleta\n"
    "  from tblConexao x\n"
    "  join tblProcesso p on p.intProcessoId = x.intProcessoPrincipalId\n"
    "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
    " where x.intProcessoConectadoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by p.dtaAbertura");
const QString kSqlProcessoAssunto = QStringLiteral(
    "select x.intOrdem, FDescricaoAssuntoCNJ(x.intAssuntoId) as strAssuntoCNJDescricao\n"
    "  from tblProcessoAssunto x\n"
    " where x.intProcessoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by x.intOrdem");
// The cases attached to this one and the cases it was distributed by
// dependency on.
const QString kSqlProcessosRelacionados = QStringLiteral(
    "select p.intProcessoId, p.dtaAbertura, FDescricaoClasseCNJ(p.intClasseCNJId) as "
    "strClasseCNJCompleta\n"
    "  from tblProcessoApenso a\n"
    "  join tblProcesso p on p.intProcessoId = a.intProcessoApensadoId\n"
    "   and p.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    " where a.intProcessoPrincipalId = :intProcessoId and a.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "union\n"
    "select p.intProcessoId, p.dtaAbertura, FDescricaoClasseCNJ(p.intClasseCNJId)\n"
    "  from tblDistribuicao d\n"
    "  join tblProcesso p on p.intProcessoId = d.intProcessoReferenciaId\n"
    "   and p.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    " where d.intProcessoId = :intProcessoId and d.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by 2");

using relatorio::Banda;
using relatorio::Contexto;
using relatorio::Secao;

}  // namespace

// The queries take the session's connection here, so the session must be connected-to-form order:
// Sessao() has to hold its Conexao before the form is built. sqlMovimentacao gets no text yet, as
// its handler supplies it. The handlers registered below keep this and references to member
// queries, so they are valid only while the form stays alive at the same address.
TFormRelatorioCadastroProcesso::TFormRelatorioCadastroProcesso()
    : sqlCartaPrecatoria(Sessao().Conexao, listas_processo::kSqlCartaPrecatoria),
      sqlInquerito(Sessao().Conexao, listas_processo::kSqlInquerito),
      sqlParte(Sessao().Conexao, listas_processo::kSqlParte),
      sqlAdvogado(Sessao().Conexao, kSqlAdvogado),
      sqlArtigo(Sessao().Conexao, kSqlArtigo),
      sqlDistribuicao(Sessao().Conexao, listas_processo::kSqlDistribuicao),
      sqlMovimentacao(Sessao().Conexao),
      sqlPeticaoIntermediaria(Sessao().Conexao, listas_processo::kSqlPeticao),
      SqlConexao(Sessao().Conexao, kSqlConexao),
      SqlConectado(Sessao().Conexao, kSqlConectado),
      sqlProcessoAssunto(Sessao().Conexao, kSqlProcessoAssunto),
      SqlProcessosRelacionados(Sessao().Conexao, kSqlProcessosRelacionados) {
    using namespace listas_processo;
    Titulo->texto = QStringLiteral("FICHA COMPLETA DO PROCESSO");
    // sqlPrincipal is inherited, so it can't get its text in the initializer list like the form's
    // own queries.
    sqlPrincipal.setSql(kSqlPrincipal);
    // One case: no count of printed rows.
    QRBand3->Visivel(false);
    rel.fontePadrao = relatorio::Fonte::Arial(8);

    QRBand2->Altura(36);
    QRBand2->Rotulo(QStringLiteral("Processo"), 0, 0, 22, 5).Tamanho(10).Negrito();
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 24, 0.5, 50, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"));
    QRBand2->Campo(QStringLiteral("intProcessoId"), 76, 0.5, 20, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    lblAssistencia = &QRBand2
                          ->Formula(
                              [](const Contexto& c) {
                                  // Just the value "S" prints the notice; for another value the
                                  // formula returns an empty text and the space beside the case
                                  // number stays blank.
                                  return c.Texto("bolAssistenciaJudiciaria") == u"S"
                                             ? QStringLiteral("ASSISTÊNCIA JUDICIÁRIA")
                                             : QString();
                              },
                              100, 0, 90, 5)
                          .Nome(QStringLiteral("lblAssistencia"))
                          .Tamanho(10)
                          .Negrito()
                          .Centro();
    Rotulado(*QRBand2, QStringLiteral("Dt. Abertura"), QStringLiteral("dtaAbertura"), 0, 7, 40);
    Rotulado(*QRBand2, QStringLiteral("Competência"), QStringLiteral("strCompetencia"), 70, 7, 90);
    Rotulado(*QRBand2, QStringLiteral("Classe CNJ"), QStringLiteral("strclassecnjcompleta"), 0, 12,
             160)
        .Esticar();
    Rotulado(*QRBand2, QStringLiteral("Proc. Principal"),
             QStringLiteral("strProcessoPrincipalNumeracaoUnica"), 0, 17, 60);
    Rotulado(*QRBand2, QStringLiteral("Valor Ação"), QStringLiteral("monAcao"), 0, 22, 35)
        .Formato(QStringLiteral("#,##0.00"));
    Rotulado(*QRBand2, QStringLiteral("Volumes"), QStringLiteral("intVolumes"), 70, 22, 20);
    Rotulado(*QRBand2, QStringLiteral("Qtde Docs."), QStringLiteral("intQuantidadeDocumentos"), 120,
             22, 20);
    Rotulado(*QRBand2, QStringLiteral("Observação"), QStringLiteral("strObservacao"), 0, 27, 160)
        .Esticar();

    // Makes the start handler for a list that depends on the case alone. The returned lambda
    // refers to q itself and runs long after this constructor has ended, so q must be a member
    // query and not a local one.
    const auto doProcesso = [this](Query& q) {
        return [this, &q](const Contexto& mestre) {
            Reabrir(q, mestre.Campo("intProcessoId").AsInteger());
        };
    };

    SecaoCartaPrecatoria(rel.SubDetalhe(sqlCartaPrecatoria))
        .AoIniciar(doProcesso(sqlCartaPrecatoria));
    SecaoInquerito(rel.SubDetalhe(sqlInquerito)).AoIniciar(doProcesso(sqlInquerito));

    // Parties, each with its lawyers and articles under it.
    Secao& partes = rel.SubDetalhe(sqlParte).AoIniciar(doProcesso(sqlParte));
    TituloLista(partes, QStringLiteral("PARTES"));
    partes.Detalhe().Altura(5);
    partes.Detalhe()
        .Campo(QStringLiteral("strTipoParticipacao"), 0, 0, 38, 4.5)
        .Nome(QStringLiteral("strTipoParticipacao"))
        .Negrito()
        .Direita();
    partes.Detalhe()
        .Campo(QStringLiteral("strParte"), 40, 0, 150, 4.5)
        .Nome(QStringLiteral("strParte"));
    // Counterpart of doProcesso for lists under a party: mestre is here the party's row, so
    // sqlParte must deliver intProcessoParteId. The query is closed first, so that the rows of the
    // previous party are dropped before the new key is bound.
    const auto daParte = [](Query& q) {
        return [&q](const Contexto& mestre) {
            q.Close();
            q.ParamByName("intProcessoParteId") = mestre.Campo("intProcessoParteId").AsInteger();
            // kSqlArtigo has a district parameter and kSqlAdvogado has none; FindParam yields null
            // for the latter, and the assignment is skipped.
            if (Parametro* comarca = q.FindParam(u"intMunicipioComarcaId"))
                *comarca = Sessao().ComarcaId;
            q.Open();
        };
    };
    // Created on partes and not on rel, which makes the list start again under each party instead
    // of once per case.
    Secao& advogados = partes.SubDetalhe(sqlAdvogado).AoIniciar(daParte(sqlAdvogado));
    LinhaComLegenda(advogados, QStringLiteral("Advogado(s)"), QStringLiteral("lblAdvogado"),
                    QStringLiteral("strAdvogado"), QStringLiteral("stradvogado"));
    Secao& artigos = partes.SubDetalhe(sqlArtigo).AoIniciar(daParte(sqlArtigo));
    LinhaComLegenda(artigos, QStringLiteral("Artigo(s)"), QStringLiteral("lblArtigo"),
                    QStringLiteral("ArtigoParagrafo"), QStringLiteral("ArtigoParagrafo"));

    SecaoDistribuicao(rel.SubDetalhe(sqlDistribuicao), QStringLiteral("Processo de Referência"),
                      QStringLiteral("strProcessoReferenciaNumeracaoUnica"), nullptr)
        .AoIniciar(doProcesso(sqlDistribuicao));

    // Has its own handler because the statement's text changes as well as its values. The text
    // must be set before the parameters are bound, since intLimite exists only in some variants of
    // it.
    Secao& movimentos = rel.SubDetalhe(sqlMovimentacao).AoIniciar([this](const Contexto& mestre) {
        sqlMovimentacao.Close();
        // A case in sector 12 opened by a user of sector 7 gives true, which leaves out movements
        // not visible outside; within the user's own sector they are printed.
        sqlMovimentacao.setSql(
            SqlMovimentacaoPara(mestre.Campo("intSetorId").AsInteger() != Sessao().SetorId));
        sqlMovimentacao.ParamByName("intProcessoId") = mestre.Campo("intProcessoId").AsInteger();
        sqlMovimentacao.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        // Must test the same condition as SqlMovimentacaoPara, which adds the placeholder; binding
        // and text would disagree otherwise.
        if (LimiteMovimentos > 0) sqlMovimentacao.ParamByName("intLimite") = LimiteMovimentos;
        sqlMovimentacao.Open();
    });
    TituloLista(movimentos, QStringLiteral("MOVIMENTAÇÕES"),
                {{QStringLiteral("Data"), 0},
                 {QStringLiteral("Tipo"), 30},
                 {QStringLiteral("Complemento"), 90},
                 {QStringLiteral("Dias Mov Anterior"), 160}});
    Banda& movimento = movimentos.Detalhe().Altura(4.5);
    movimento.Campo(QStringLiteral("dtaMovimentacao"), 0, 0, 28, 4)
        .Nome(QStringLiteral("dtaMovimentacao"))
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    movimento.Campo(QStringLiteral("strTipoMovimentacao"), 30, 0, 58, 4)
        .Nome(QStringLiteral("strTipoMovimentacao"))
        .QuebrarLinhas();
    movimento.Campo(QStringLiteral("strMovimentacao"), 90, 0, 68, 4)
        .Nome(QStringLiteral("strMovimentacao"))
        .Esticar();
    // The statement delivers finished text, such as "2 dias após". It subtracts dates without
    // their times, so 23:50 to 00:10 of the next day counts as 1, and the oldest movement of the
    // case shows 0.
    movimento.Campo(QStringLiteral("intDiasMovAnterior"), 160, 0, 30, 4)
        .Nome(QStringLiteral("intDiasMovAnterior"))
        .Direita();

    SecaoPeticao(rel.SubDetalhe(sqlPeticaoIntermediaria))
        .AoIniciar(doProcesso(sqlPeticaoIntermediaria));

    Secao& conexoes = rel.SubDetalhe(SqlConexao).AoIniciar(doProcesso(SqlConexao));
    TituloLista(conexoes, QStringLiteral("PROCESSOS CONECTADOS"),
                {{QStringLiteral("Processo Nº"), 0},
                 {QStringLiteral("Data Abertura"), 30},
                 {QStringLiteral("Classe CNJ"), 60}});
    LinhaProcesso(conexoes, QStringLiteral("intprocessoid"), QStringLiteral("conexao"));

    // Printed as a block of labelled lines instead of columns: lines at 0, 5 and 10 in a band 16
    // high, which leaves a gap before a further block.
    Secao& conectado = rel.SubDetalhe(SqlConectado).AoIniciar(doProcesso(SqlConectado));
    TituloLista(conectado, QStringLiteral("PROCESSO CONECTADO (REFERÊNCIA)"));
    Banda& referencia = conectado.Detalhe().Altura(16);
    Rotulado(referencia, QStringLiteral("Processo Nº"), QStringLiteral("intprocessoprincipalid"), 0,
             0, 40);
    Rotulado(referencia, QStringLiteral("Data Abertura"), QStringLiteral("dtaAbertura"), 0, 5, 40);
    Rotulado(referencia, QStringLiteral("Classe CNJ"), QStringLiteral("strclassecnjcompleta"), 0,
             10, 160)
        .Esticar();

    Secao& assuntos = rel.SubDetalhe(sqlProcessoAssunto).AoIniciar(doProcesso(sqlProcessoAssunto));
    TituloLista(assuntos, QStringLiteral("ASSUNTOS CNJ"),
                {{QStringLiteral("Ordem"), 0}, {QStringLiteral("Assunto"), 20}});
    Banda& assunto = assuntos.Detalhe().Altura(4.5);
    assunto.Campo(QStringLiteral("intOrdem"), 0, 0, 18, 4).Nome(QStringLiteral("intOrdem"));
    assunto.Campo(QStringLiteral("strAssuntoCNJDescricao"), 20, 0, 170, 4)
        .Nome(QStringLiteral("strAssuntoCNJDescricao"))
        .Esticar();

    // The statement's union removes equal rows, so a case that is both attached and the reference
    // of a distribution is listed once. Its "order by 2" sorts by the second column, the opening
    // date.
    Secao& relacionados =
        rel.SubDetalhe(SqlProcessosRelacionados).AoIniciar(doProcesso(SqlProcessosRelacionados));
    TituloLista(relacionados, QStringLiteral("PROCESSOS RELACIONADOS"),
                {{QStringLiteral("Processo Nº"), 0},
                 {QStringLiteral("Data Abertura"), 30},
                 {QStringLiteral("Classe CNJ"), 60}});
    LinhaProcesso(relacionados, QStringLiteral("intProcessoId"), QStringLiteral("relacionado"));
}

// Appends the clauses in the order SQL demands: where, order by, limit. With outroSetor true and
// LimiteMovimentos 10 all three are added; with false and 0 just the order is. It reads
// LimiteMovimentos but binds nothing, which is left to the movement handler.
QString TFormRelatorioCadastroProcesso::SqlMovimentacaoPara(bool outroSetor) const {
    QString sql = kSqlMovimentacao;
    if (outroSetor) sql += kSqlSomenteVisiveis;
    sql += kSqlOrdemMovimentacao;
    // Zero and negative values both mean no limit.
    if (LimiteMovimentos > 0) sql += kSqlLimiteMovimentacao;
    return sql;
}

// Opens the master query alone; the lists are opened by their handlers once a master row exists.
// ProcessoId must be set beforehand, and if no case of the session's district has that id,
// sqlPrincipal stays empty.
void TFormRelatorioCadastroProcesso::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    // Closing first lets the same form print again with another ProcessoId, so that the rows of
    // the earlier case are not reused.
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intProcessoId") = ProcessoId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}
