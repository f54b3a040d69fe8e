/*
 * Holds the SQL from which the case summary is filled, as constants joined from shared pieces. A
 * case is known by intProcessoId together with intMunicipioComarcaId, so a join from one case to
 * another compares both. Queries that use kFiltroDoCaso must call their main table x, and
 * conditions added after it start with "and", because it already brings the "where". The lawyer,
 * history and article queries take intProcessoParteId, a column kSqlParte returns. The constants
 * are built from top to bottom at program start, so a shared constant must stand above the texts
 * that use it.
 */
#include "records/ResumoProcessoSql.h"

namespace resumo_processo {

namespace {

// A unique number left-padded with zeros to 25 characters.
QString NumeroPadrao(const QString& expressao) {
    // A single arg call replaces both places of %1, so the expression is evaluated twice in the
    // SQL. A number of 20 characters gets 25 - 20 = 5 zeros and one of 25 gets none; for 27 the
    // difference is -2, which greatest raises to 0, so a longer number is kept whole. A null
    // number stays null, because joining null with || gives null; that is what kSqlProcesso
    // returns for the main case when there is none. The result has no column name, so each caller
    // adds its own "as".
    return QStringLiteral("repeat('0', greatest(0, 25 - length(%1))) || %1").arg(expressao);
}

// A list of related cases: their number, opening and class, oldest first.
QString SqlRelacionado(const QString& de, const QString& onde) {
    // `de` must bring tblProcesso in under the alias p and must not use c, which the class join
    // takes. `onde` is the bare condition, without "where", and an "or" in it needs no brackets,
    // as nothing else is joined to it. The left join keeps cases that have no class. "distinct"
    // folds repeats: a case distributed twice with reference to the same other case lists that one
    // once in kSqlDependencia. PostgreSQL lets a "select distinct" be ordered only by selected
    // columns, so p.dtaAbertura must stay in the list.
    return QStringLiteral("select distinct ") + NumeroPadrao(QStringLiteral("p.strNumeroUnico")) +
           QStringLiteral(
               " as strNumeroUnico, p.intProcessoId, p.intMunicipioComarcaId, p.dtaAbertura,\n"
               "       c.strClasseCNJ\n  from ") +
           de +
           QStringLiteral(
               "\n  left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId\n where ") +
           onde + QStringLiteral("\n order by p.dtaAbertura");
}

// The filter every list of the case ends with: the case and its district.
const QString kFiltroDoCaso = QStringLiteral(
    " where x.intProcessoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

}  // namespace

// The case as the summary shows it: its view, first origin, current
// location and main case.
const QString kSqlProcesso =
    QStringLiteral(
        "select v.intProcessoId, v.intMunicipioComarcaId, v.intProcessoPrincipalId, v.dtaAbertura, "
        "v.strMunicipio,\n"
        "       v.strSetor, v.intSetorId, v.strJuiz, v.intCompetenciaId, v.strCompetencia, "
        "v.intClasseCNJId,\n"
        "       v.strClasseCNJ, FDescricaoClasseCNJ(v.intClasseCNJId) as strclassecnjcompleta, "
        "v.strProcessoFase,\n"
        "       v.intProcessoStatusId, v.strProcessoStatus, v.monAcao, v.intQuantidadeDocumentos, "
        "v.intVolumes,\n"
        "       replace(v.strObservacao, chr(13) || chr(10), ' ') as strObservacao, "
        "v.strObjetoAcao,\n"
        "       v.bolPlantao, v.dtaPlantao, v.bolAssistenciaJudiciaria, v.bolParteIsentaCustas, "
        "v.bolSegredoJustica,\n"
        "       v.bolComarcaOrigem, v.bolReuPreso, v.strNatureza, v.strProcedimento, "
        "v.strTipoAcao,\n"
        "       v.strDescricaoTipoAcao, v.intBoletoId, v.intDistribuicaoId, v.dtaDistribuicao, "
        "v.strVara,\n"
        "       v.intVaraId, v.intCartorioId, v.strCartorio, v.strTipoDistribuicao, "
        "v.intProcessoReferenciaId,\n"
        "       v.strMunicipioComarca, v.strMunicipioTermo,\n"
        "       o.intProcessoOrigemId, o.intNumeroProcesso as tblProcessoOrigemintNumeroProcesso,\n"
        "       o.intMunicipioComarcaOrigemId, o.intMunicipioTermoId,\n"
        "       mco.strMunicipio as strMunicipioComarcaOrigem, mto.strMunicipio as "
        "strMunicipioTermoOrigem,\n"
        "       l.strPredio, l.strSala, l.strEstante, l.strPrateleira, l.strCaixa, "
        "l.strLocalizacao,\n"
        "       l.strObservacao as strObservacaoLocalizacao, l.dtaProcessoLocalizacao,\n"
        "       ") +
    NumeroPadrao(QStringLiteral("v.strNumeroUnico")) +
    QStringLiteral(
        " as strNumeroUnico,\n"
        "       ") +
    NumeroPadrao(QStringLiteral("pp.strNumeroUnico")) +
    QStringLiteral(
        " as strProcessoPrincipalNumeracaoUnica\n"
        "  from viewProcesso v\n"
        "  left join lateral (select x.* from tblProcessoOrigem x\n"
        "                      where x.intProcessoId = v.intProcessoId and x.intMunicipioComarcaId "
        "= v.intMunicipioComarcaId\n"
        "                      order by x.intProcessoOrigemId limit 1) o on true\n"
        "  left join tblMunicipio mco on mco.intMunicipioId = o.intMunicipioComarcaOrigemId\n"
        "  left join tblMunicipio mto on mto.intMunicipioId = o.intMunicipioTermoId\n"
        "  left join lateral (select x.* from tblProcessoLocalizacao x\n"
        "                      where x.intProcessoId = v.intProcessoId and x.intMunicipioComarcaId "
        "= v.intMunicipioComarcaId\n"
        "                        and x.bolTipo = 'P'\n"
        "                      order by x.dtaProcessoLocalizacao desc, x.intProcessoLocalizacaoId "
        "desc limit 1) l on true\n"
        "  left join tblProcesso pp\n"
        "    on pp.intProcessoId = v.intProcessoPrincipalId and pp.intMunicipioComarcaId = "
        "v.intMunicipioComarcaId\n"
        " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = "
        ":intMunicipioComarcaId");

// The movements' filter for a case of another sector, and their order.
const QString kFiltroMovimentoVisivel =
    QStringLiteral(" WHERE   t1.bolVisibilidadeExterna = 'S'\n");
// Goes last, since its semicolon ends the statement; the filter, when used, goes between it and
// kSqlMovimento, whose final select reads from t1. Row 1 is the newest, so ascending order shows
// the newest first. Movements of 10, 7 and 1 March get rows 1, 2 and 3 with "3 dias após", "6 dias
// após" and "0", the oldest having none before it. If the filter hides row 2, rows 1 and 3 keep
// their numbers and days, so row 1 still counts from the hidden movement.
const QString kOrdemMovimento = QStringLiteral("    ORDER BY t1.rowid;");

// The movements: the older ones (all counted as not cancelled and visible
// outside the sector) and the national ones not cancelled, numbered from
// the newest, each with the days since the one before it. Counted before
// the visibility filter, which CarregarResumo appends for a case of
// another sector.
const QString kSqlMovimento = QStringLiteral(
    "with tbase as (\n"
    "    select m.dtaMovimentacao as dtaMovimento, t.strTipoMovimentacao::text as "
    "strTipoMovimentacao,\n"
    "           t.bolGeraCustas::text as bolGeraCustas, m.strMovimentacao::text as "
    "strMovimentacao,\n"
    "           'S'::text as bolVisibilidadeExterna\n"
    "      from tblMovimentacao m\n"
    "      join tblTipoMovimentacao t on t.intTipoMovimentacaoId = m.intTipoMovimentacaoId\n"
    "     where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "    union\n"
    "    select m.dtaMovimento, t.strTipoMovimentoCNJ::text,\n"
    "           case when t.bolGeraCustas = 'N' then 'N' when m.bolIsentaCustas = 'N' then 'S' "
    "else 'N' end,\n"
    "           m.strMovimento::text, t.bolVisibilidadeExterna::text\n"
    "      from tblMovimento m\n"
    "      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    "     where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "       and m.bolCancelado = 'N'\n"
    "), numerada as (\n"
    "    select row_number() over (order by b.dtaMovimento desc, b.strTipoMovimentacao) as rowid, "
    "b.*\n"
    "      from tbase b\n"
    "), t1 as (\n"
    "    select n.rowid, n.dtaMovimento, n.strTipoMovimentacao, n.bolGeraCustas, "
    "n.strMovimentacao,\n"
    "           n.bolVisibilidadeExterna,\n"
    "           case when o.rowid is null then '0'\n"
    "                else (n.dtaMovimento::date - o.dtaMovimento::date) || ' dias após' end as "
    "intDiasMovAnterior\n"
    "      from numerada n\n"
    "      left join numerada o on o.rowid = n.rowid + 1\n"
    ")\n"
    "select t1.* from t1\n");

// The case's subjects, in their order.
const QString kSqlAssunto =
    QStringLiteral(
        "select x.intOrdem, FDescricaoAssuntoCNJ(x.intAssuntoId) as strProcessoAssunto\n"
        "  from tblProcessoAssunto x") +
    kFiltroDoCaso + QStringLiteral("\n order by x.intOrdem");

// Where the case's records have been, the newest first.
const QString kSqlLocalizacao =
    QStringLiteral(
        "select x.strLocalizacao, left(x.strObservacao, 40) as strObservacao,\n"
        "       x.dtaProcessoLocalizacao, u.strUsuario\n"
        "  from tblProcessoLocalizacao x\n"
        "  left join tblUsuario u on u.intUsuarioId = x.intUsuarioId") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.bolTipo = 'P'\n order by x.dtaProcessoLocalizacao desc, "
        "x.intProcessoLocalizacaoId desc");

// The cases distributed by dependency on this one.
const QString kSqlDependentes = QStringLiteral("select ") +
                                NumeroPadrao(QStringLiteral("x.strNumeroUnico")) +
                                QStringLiteral(
                                    " as strNumeroUnico, x.intProcessoId, "
                                    "x.intMunicipioComarcaId, x.dtaAbertura, x.strClasseCNJ\n"
                                    "  from viewProcesso x\n"
                                    " where x.intTipoDistribuicaoId = 2 and "
                                    "x.intProcessoReferenciaId = :intProcessoId\n"
                                    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n "
                                    "order by x.dtaAbertura");

// The case's distributions, the newest first.
const QString kSqlDistribuicao =
    QStringLiteral(
        "select x.dtaDistribuicao, td.strTipoDistribuicao, v.strVara, c.strCartorio,\n"
        "       o.strOficialJustica, x.intProcessoReferenciaId, x.strMotivo, j.strJuiz\n"
        "  from tblDistribuicao x\n"
        "  join tblVara v on v.intVaraId = x.intVaraId and v.intMunicipioComarcaId = "
        "x.intMunicipioComarcaId\n"
        "  join tblCartorio c on c.intCartorioId = x.intCartorioId\n"
        "   and c.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
        "  left join tblOficialJustica o on o.intOficialJusticaId = x.intOficialJusticaId\n"
        "  left join tblJuiz j on j.intJuizId = x.intJuizId\n"
        "  left join tblTipoDistribuicao td on td.intTipoDistribuicaoId = "
        "x.intTipoDistribuicaoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaDistribuicao desc");

// The case's letters rogatory, the newest first.
const QString kSqlCartaPrecatoria =
    QStringLiteral(
        "select m.strMunicipio, x.strNumero, x.dtaExpedicao, x.strDeprecante, "
        "x.dtaPrazoCumprimento,\n"
        "       uf.strSigla\n"
        "  from tblCartaPrecatoria x\n"
        "  left join tblMunicipio m on m.intMunicipioId = x.intMunicipioId\n"
        "  left join tblUF uf on uf.intUFId = m.intUFId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaExpedicao desc");

// The case's inquiries, the newest first.
const QString kSqlInquerito =
    QStringLiteral(
        "select x.strNumero, x.dtaInquerito, dp.strDistritoPolicial, x.dtaFato, x.strOrigem\n"
        "  from tblInquerito x\n"
        "  left join tblDistritoPolicial dp on dp.intDistritoPolicialId = "
        "x.intDistritoPolicialId\n"
        "   and dp.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaInquerito desc");

// The case's intermediate petitions, the newest first.
const QString kSqlPeticao =
    QStringLiteral(
        "select x.dtaPeticaIntermediaria, x.strPeticaoIntermediaria, "
        "t.strTipoPeticao, x.monValorDJO,\n"
        "       x.dtaDJO, x.intQuantidadeDocumentos, x.strObservacao\n"
        "  from tblPeticaoIntermediaria x\n"
        "  left join tblTipoPeticao t on t.intTipoPeticaoId = x.intTipoPeticaoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaPeticaIntermediaria desc");

// The case's parties (excluded or not, as asked), with document, alias and representatives.
const QString kSqlParte =
    QStringLiteral(
        "select pa.intParteId, pa.strParte, x.intProcessoParteId, x.bolParteExcluida, "
        "x.strJustificativaExclusao,\n"
        "       tp.strTipoParticipacao as Participacao, tpa.strTipoParte as TipoParte,\n"
        "       (select coalesce(td.strTipoDocumento, 'Não definido') || ' - ' || "
        "d.strDocumento\n"
        "          from tblParteDocumento d\n"
        "          left join tblTipoDocumento td on td.intTipoDocumentoId = "
        "d.intTipoDocumentoId\n"
        "         where d.intParteId = pa.intParteId\n"
        "         order by d.intParteDocumentoId limit 1) as Documento,\n"
        "       case when coalesce(pa.intTipoParteId, 1) <> 1 then pj.strNomeFantasia\n"
        "            else al.strParteFisicaAlcunha end as NomeFantasiaAlcunha,\n"
        "       pf.strMae as Mae, pf.strPai as Pai, pf.dtaNascimento as Nascimento,\n"
        "       r1.strParte as Representante1, r2.strParte as Representante2\n"
        "  from tblProcessoParte x\n"
        "  join tblParte pa on pa.intParteId = x.intParteId\n"
        "  left join tblTipoParte tpa on tpa.intTipoParteId = pa.intTipoParteId\n"
        "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = "
        "x.intTipoParticipacaoId\n"
        "  left join tblParte r1 on r1.intParteId = x.intParteId_Representante1\n"
        "  left join tblParte r2 on r2.intParteId = x.intParteId_Representante2\n"
        "  left join lateral (select j.strNomeFantasia from tblParteJuridica j\n"
        "                      where j.intParteId = pa.intParteId order by "
        "j.intParteJuridicaId limit 1) pj on true\n"
        "  left join lateral (select f.intParteFisicaId, f.strMae, f.strPai, f.dtaNascimento "
        "from tblParteFisica f\n"
        "                      where f.intParteId = pa.intParteId order by f.intParteFisicaId "
        "limit 1) pf on true\n"
        "  left join lateral (select a.strParteFisicaAlcunha from tblParteFisicaAlcunha a\n"
        "                      where a.intParteFisicaId = pf.intParteFisicaId\n"
        "                      order by a.intParteFisicaAlcunhaId limit 1) al on true") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.bolParteExcluida like :bolParteExcluida\n"
        " order by x.intTipoParticipacaoId, pa.strParte");

// The lawyers of one of the case's parties.
const QString kSqlParteAdvogado =
    QStringLiteral(
        "select a.strAdvogado, a.strOAB, uf.strSigla\n"
        "  from tblProcessoParte x\n"
        "  join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = x.intProcessoParteId\n"
        "  join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
        "  left join tblUF uf on uf.intUFId = a.intUFOABId") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.intProcessoParteId = :intProcessoParteId\n"
        " order by x.intTipoParticipacaoId, x.intProcessoParteId, a.strAdvogado");

// The events of one party's link, the newest first.
const QString kSqlParteHistorico = QStringLiteral(
    "select h.dtaEvento, te.strTipoEvento, h.intGuiaVEP, "
    "h.dtaTransitoEmJulgado, h.strComplemento\n"
    "  from tblProcessoParteHistorico h\n"
    "  join tblTipoEvento te on te.intTipoEventoId = h.intTipoEventoId\n"
    " where h.intProcessoParteId = :intProcessoParteId\n"
    " order by h.dtaEvento desc");

// The legal articles of one party's link.
const QString kSqlParteArtigo = QStringLiteral(
    "select 'Art.' || ar.strNumeroArtigo || ' ' || "
    "coalesce(ar.strNumeroParagrafo, '') as strArtigo,\n"
    "       l.strQualificacaoLei, l.strNumeroLei\n"
    "  from tblProcessoParteArtigo x\n"
    "  join tblArtigo ar on ar.intArtigoId = x.intArtigoId\n"
    "  join tblLei l on l.intLeiId = ar.intLeiId\n"
    " where x.intProcessoParteId = :intProcessoParteId\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by x.intProcessoParteArtigoId");

// The case's costs, and its slip paid on the internet when no cost records it.
const QString kSqlCustas =
    QStringLiteral(
        "select x.dtaCustas, x.strPagante, b.intNumeroBoleto::text as "
        "strNumeroBoleto, r.strRecebimento,\n"
        "       f.strFaseCustas, s.strCustasReceitaStatus\n"
        "  from tblCustas x\n"
        "  left join tblRecebimento r on r.intRecebimentoId = x.intRecebimentoId\n"
        "  left join tblFaseCustas f on f.intFaseCustasId = x.intFaseCustasId\n"
        "  left join tblBoleto b on b.intBoletoId = x.intBoletoId and "
        "b.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
        "  left join tblCustasReceitaStatus s on s.intCustasReceitaStatusId = "
        "x.intCustasReceitaStatusId") +
    kFiltroDoCaso +
    QStringLiteral(
        "\nunion all\n"
        "select coalesce(b.dtaPagamento, b.dtaBoleto, b.dtaEmissao), 'PAGAMENTO PELA "
        "INTERNET', b.intNumeroBoleto::text, '', '', ''\n"
        "  from tblProcesso x\n"
        "  join tblBoleto b on b.intBoletoId = x.intBoletoId and "
        "b.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso +
    QStringLiteral(
        "\n   and not exists (select from tblCustas c\n"
        "                    where c.intBoletoId = x.intBoletoId\n"
        "                      and c.intMunicipioComarcaId = x.intMunicipioComarcaId)");

// The cases split from this one.
const QString kSqlDesmembrado =
    SqlRelacionado(QStringLiteral("tblProcesso p"),
                   QStringLiteral("p.intProcessoPrincipalId = :intProcessoId and "
                                  "p.intMunicipioComarcaId = :intMunicipioComarcaId"));

// The cases this one was distributed by dependency on.
const QString kSqlDependencia =
    SqlRelacionado(QStringLiteral("tblDistribuicao d\n  join tblProcesso p on p.intProcessoId "
                                  "= d.intProcessoReferenciaId"
                                  " and p.intMunicipioComarcaId = d.intMunicipioComarcaId"),
                   QStringLiteral("d.intProcessoId = :intProcessoId and "
                                  "d.intMunicipioComarcaId = :intMunicipioComarcaId"));

// The cases connected to this one.
const QString kSqlConexao = SqlRelacionado(
    QStringLiteral(
        "tblConexao x\n  join tblProcesso p on p.intProcessoId = x.intProcessoConectadoId"
        " and p.intMunicipioComarcaId = x.intMunicipioComarcaId"),
    QStringLiteral("x.intProcessoPrincipalId = :intProcessoId and x.intMunicipioComarcaId "
                   "= :intMunicipioComarcaId"));

// The cases this one is connected to.
const QString kSqlConectadoA = SqlRelacionado(
    QStringLiteral(
        "tblConexao x\n  join tblProcesso p on p.intProcessoId = x.intProcessoPrincipalId"
        " and p.intMunicipioComarcaId = x.intMunicipioComarcaId"),
    QStringLiteral("x.intProcessoConectadoId = :intProcessoId and x.intMunicipioComarcaId "
                   "= :intMunicipioComarcaId"));

// The attachments between the case and its main case.
const QString kSqlApenso = QStringLiteral(
    "select x.intProcessoPrincipalId, x.intProcessoApensadoId, x.intVolumes\n"
    "  from tblProcessoApenso x\n"
    " where x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (x.intProcessoPrincipalId = :intProcessoPrincipalId\n"
    "        or x.intProcessoApensadoId = :intProcessoApensadoId)");

// The case's documents, by title.
const QString kSqlDocumento =
    QStringLiteral(
        "select x.strTitulo, x.dtaProcessoDocumento, x.bolPublicado, x.txtDocumento\n"
        "  from tblProcessoDocumento x\n"
        "  join tblProcesso p on p.intProcessoId = x.intProcessoId\n"
        "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.strTitulo");

// The case's objects.
const QString kSqlObjeto =
    QStringLiteral(
        "select x.strNumeroInquerito, x.strObjeto, t.strTipoObjeto, x.strMarca, x.strModelo\n"
        "  from tblProcessoObjeto x\n"
        "  left join tblTipoObjeto t on t.intTipoObjetoId = x.intTipoObjetoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.intProcessoObjetoId");

// The case's arms.
const QString kSqlArma = QStringLiteral(
                             "select x.strNumeroInquerito, x.strArma, t.strTipoArma, x.strModelo, "
                             "x.strMarca, x.strNumeroSerie\n"
                             "  from tblProcessoArma x\n"
                             "  left join tblTipoArma t on t.intTipoArmaId = x.intTipoArmaId") +
                         kFiltroDoCaso + QStringLiteral("\n order by x.intProcessoArmaId");

// The case's values.
const QString kSqlValor =
    QStringLiteral("select x.strNumeroInquerito, x.strValor from tblProcessoValor x") +
    kFiltroDoCaso + QStringLiteral("\n order by x.intProcessoValorId");

// The case's certificates of overdue tax, by issue date.
const QString kSqlCda = QStringLiteral(
    "select x.StrCda, x.DtaEmissao, x.DtaCadastro, x.MonDivida,\n"
    "       case when x.BolCancelado = 'S' then 'Cancelado' else ' ' end as BolCancelado,\n"
    "       x.StrObservacao, x.IntProcessoCdaId\n"
    "  from tblProcessoCda x\n"
    " where x.IntProcessoId = :intProcessoId and x.IntMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by x.DtaEmissao, x.StrCda");

}  // namespace resumo_processo
