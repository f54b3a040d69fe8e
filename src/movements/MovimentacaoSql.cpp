/*
 * Holds the PostgreSQL texts of the movement form, with named parameters the caller binds before
 * running them. The catalogue queries share their column list through COLUNAS_TIPO, which includes
 * the columns FlagsDoTipo reads, so a chosen row decides panels and checks. The lookup queries
 * fill the lists behind those details, and kSqlMovimentarLote takes the collected answers in one
 * call for the whole batch. Cases, movements and parties are mostly matched by id together with
 * intMunicipioComarcaId, and a new join between such tables should carry both. The new-movement
 * catalogue is assembled from macros and has marker lines where further conditions fit.
 */
#include "movements/MovimentacaoSql.h"

namespace SqlMovimentacao {

// The case's movements of both sources, newest first, with the columns the
// grid and the "Cadastrar" tab show.
const QString kSqlPrincipal = QStringLiteral(
    "select row_number() over (order by u.dtaMovimento desc, u.intMovimentoId desc) as intLinha,\n"
    "       u.*,\n"
    "       '(' || u.intTipoMovimentoCNJId || ') ' || coalesce(u.strTipoDescricao, '') as strTipoMovimento,\n"
    "       left(coalesce(u.strMovimento, ''), 100)\n"
    "           || case when length(coalesce(u.strMovimento, '')) > 100 then '...' else '' end\n"
    "           as strMovimentoTruncado,\n"
    "       case when u.bolGeraCustas = 'N' then '         ---'\n"
    "            when u.bolIsentaCustasMovimento = 'N' then '      Custas'\n"
    "            else '      Isentas ' end as bolIsentaCustas,\n"
    "       coalesce(u.dtaMovimento::date - lead(u.dtaMovimento::date)\n"
    "                    over (order by u.dtaMovimento desc, u.intMovimentoId desc), 0)\n"
    "           || ' dias após' as intDiasMovAnterior,\n"
    "       case when u.intTipoMovimentoCNJId <> 0 and exists (\n"
    "                 select 1 from tblPublicacao p where p.intMovimentoCNJId = u.intMovimentoId\n"
    "                    and p.intMunicipioComarcaId = u.intMunicipioComarcaId)\n"
    "            then 'S' else 'N' end as temPublicacao,\n"
    "       '' as strRecebimento\n"
    "  from (\n"
    "    select mv.intMovimentacaoId as intMovimentoId, mv.intProcessoId, mv.intMunicipioComarcaId,\n"
    "           0 as intTipoMovimentoCNJId, t.strTipoMovimentacao::text as strTipoDescricao,\n"
    "           t.strTipoMovimentacao::text as strTipoMovimentoNormal, mv.strMovimentacao::text as strMovimento,\n"
    "           mv.dtaMovimentacao as dtaMovimento, getdate() as dtaCadastro, t.bolGeraCustas,\n"
    "           'N'::text as bolIsentaCustasMovimento, ''::text as strJustificativaIsencaoCustas,\n"
    "           null::integer as intJuizId, mv.intTipoMovimentacaoId, 0 as intMovimentoAnteriorId,\n"
    "           null::timestamp as dtaMovimentoAnterior, 0 as intSetorOrigemId, 0 as intSetorDestinoId,\n"
    "           0 as intTipoConclusaoId, 0 as intDocumentoGrupoId, ''::text as strAtoPublicado,\n"
    "           0 as intSituacaoEventoId, null::timestamp as dtaEvento, ''::text as strLocalEvento,\n"
    "           0 as intDestinatarioId, 0 as intTipoPeticaoId, 'N'::text as bolCancelado,\n"
    "           null::timestamp as dtaCancelamento, 0 as intJuizCancelamentoId,\n"
    "           ''::text as strJustificativaCancelamento, ''::text as strOficioCancelamento,\n"
    "           0 as intUsuarioCancelamentoId, '0'::text as bolProtocolo, 'N'::text as bolDistribuicao,\n"
    "           'N'::text as bolRedistribuicao, 'N'::text as bolVistosEmCorreicao,\n"
    "           0 as intTipoMovimentoCNJGrupoId, 0 as intPerfilId\n"
    "      from tblMovimentacao mv\n"
    "      join tblTipoMovimentacao t on t.intTipoMovimentacaoId = mv.intTipoMovimentacaoId\n"
    "     where mv.intProcessoId = :intprocessoid and mv.intMunicipioComarcaId = :intmunicipiocomarcaid\n"
    "    union all\n"
    "    select m.intMovimentoId, m.intProcessoId, m.intMunicipioComarcaId, m.intTipoMovimentoCNJId,\n"
    "           coalesce(t.strTipoMovimentoCNJDescricao, t.strTipoMovimentoCNJ)::text,\n"
    "           coalesce(m.strTipoMovimento, t.strTipoMovimentoCNJ)::text, m.strMovimento::text,\n"
    "           m.dtaMovimento, m.dtaCadastro, t.bolGeraCustas, m.bolIsentaCustas::text,\n"
    "           coalesce(m.strJustificativaIsencaoCustas, '')::text, m.intJuizId, 0,\n"
    "           m.intMovimentoAnteriorId, m.dtaMovimentoAnterior, m.intSetorOrigemId, m.intSetorDestinoId,\n"
    "           m.intTipoConclusaoId, m.intDocumentoGrupoId, coalesce(m.strAtoPublicado, '')::text,\n"
    "           m.intSituacaoEventoId, m.dtaEvento, coalesce(m.strLocalEvento, '')::text,\n"
    "           m.intDestinatarioId, m.intTipoPeticaoId, m.bolCancelado::text, m.dtaCancelamento,\n"
    "           m.intJuizCancelamentoId, coalesce(m.strJustificativaCancelamento, '')::text,\n"
    "           coalesce(m.strOficioCancelamento, '')::text, m.intUsuarioCancelamentoId,\n"
    "           t.bolProtocolo::text, t.bolDistribuicao::text, t.bolRedistribuicao::text,\n"
    "           m.bolVistosEmCorreicao::text, t.intTipoMovimentoCNJGrupoId, t.intPerfilId\n"
    "      from tblMovimento m\n"
    "      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    "     where m.intProcessoId = :intprocessoid and m.intMunicipioComarcaId = :intmunicipiocomarcaid\n"
    "  ) u\n"
    " order by u.dtaMovimento desc, u.intMovimentoId desc");

// The columns of a catalogue row.
#define COLUNAS_TIPO                                                                         \
    "t.intTipoMovimentoCNJId, t.strTipoMovimentoCNJ, t.strTipoMovimentoCNJDescricao,"        \
    " t.intTipoMovimentoCNJPaiId, t.bolUltimoNivel, t.bolDesabilitado, t.bolAutomatico,"     \
    " t.bolGeraCustas, t.bolProtocolo, t.bolAto, t.bolSobrestamento, t.bolDistribuicao,"     \
    " t.bolRedistribuicao, t.intPerfilId, t.intTipoMovimentoCNJGrupoId, t.bolSolicitaJuiz,"  \
    " t.bolSolicitaSetor, t.bolSolicitaConclusao, t.bolSolicitaDocumento,"                   \
    " t.bolSolicitaDestinatario, t.bolSolicitaAto, t.bolSolicitaParte, t.bolSolicitaApenso," \
    " t.bolSolicitaLeilao, t.bolSolicitaTribunal, t.bolSolicitaAudiencia,"                   \
    " t.bolSolicitaMandadoOficio, t.bolSolicitaDecisaoAnterior, t.bolSolicitaTipoPeticao,"   \
    " g.strTipoMovimentoCNJGrupo"

// The types of the profile the user logged on with, in the session's sector
// and district.
const QString kSqlCatalogoPerfil = QStringLiteral(
    "select " COLUNAS_TIPO
    ", t.strMovimentoCNJDescricao\n"
    "  from tblTipoMovimentoCNJ t\n"
    "  join tblTipoMovimentoCNJPerfil tp on tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId\n"
    "  join fnPerfisDoUsuario(:IntUsuarioId) up on up.intPerfilId = tp.intPerfilId\n"
    "  left join tblTipoMovimentoCNJGrupo g\n"
    "    on g.intTipoMovimentoCNJGrupoId = t.intTipoMovimentoCNJGrupoId\n"
    " where up.intSetorId = :intsetorid\n"
    "   and up.intPerfilId = :intPerfilId and up.intMunicipioId = :intMunicipioId\n"
    " order by t.strMovimentoCNJDescricao");

// The conditions every type offered for a new movement meets.
#define CONDICOES_NOVO                                                                      \
    "   and t.bolUltimoNivel = 'S' and t.bolDesabilitado = 'N' and t.bolAutomatico = 'N'\n" \
    "   and coalesce(t.strMovimentoCNJDescricao, '') <> ''\n"                               \
    "--MovAuto\n"                                                                           \
    "--MovRemessa\n"

// The join to tblTipoMovimentoCNJPerfil yields one row per linked profile, so a type linked to
// three profiles comes out three times until the catalogue's distinct on reduces it to one. The
// group is a left join so that a type without a group stays in the list, with a null group name.
// The aliases t, tp and g are what COLUNAS_NOVO and CONDICOES_NOVO refer to.
#define DE_TIPOS_PERFIS                                                                           \
    "  from tblTipoMovimentoCNJ t\n"                                                              \
    "  join tblTipoMovimentoCNJPerfil tp on tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId\n" \
    "  left join tblTipoMovimentoCNJGrupo g\n"                                                    \
    "    on g.intTipoMovimentoCNJGrupoId = t.intTipoMovimentoCNJGrupoId\n"

// Must follow DE_TIPOS_PERFIS, whose alias tp it joins on, and stand before the where. Conditions
// on up (sector, district, profile) are possible only in the branches that include it. The profile
// 4 branch of kSqlCatalogoNovo leaves it out, because there the sector must have the profile and
// the user need not hold it.
#define DO_USUARIO "  join fnPerfisDoUsuario(:intUsuarioId) up on up.intPerfilId = tp.intPerfilId\n"

// A bare subquery without parentheses, meant to be wrapped in exists ( ). It has no sector or
// district condition, so profile 1 held anywhere counts. The first branch of kSqlCatalogoNovo uses
// it negated and the other two as it stands, so for a given user either the first branch gives
// rows or the other two do, not both. Its alias u1 keeps it apart from the outer up.
#define MAGISTRADO_DO_USUARIO \
    "select 1 from fnPerfisDoUsuario(:intUsuarioId) u1 where u1.intPerfilId = 1"

// The three branches of the union must have the same columns in the same order, which sharing this
// text guarantees. The profile link id is selected because the outer query sorts by it: of a
// type's several links, distinct on keeps the lowest. Union alone would not merge those rows,
// since their link ids differ. COLUNAS_TIPO has 30 columns, so the description that follows it is
// the 31st, the position kSqlCatalogoCompleto names in its "order by 31"; a column added to
// COLUNAS_TIPO has to move that number too.
#define COLUNAS_NOVO       \
    "select " COLUNAS_TIPO \
    ", t.strMovimentoCNJDescricao, t.dtaCriacao, tp.intTipoMovimentoCNJPerfilId\n"

// The template of the two new-movement catalogues: a user who holds profile
// 1 anywhere sees the types of every profile he holds in the session's
// sector and those of profile 4 used in that sector; anyone else the types
// of the profile he logged on with. A type linked to several profiles is
// offered once.
const QString kSqlCatalogoNovo = QStringLiteral(
    "select * from (\n"
    "select distinct on (c.intTipoMovimentoCNJId) c.* from (\n" COLUNAS_NOVO DE_TIPOS_PERFIS
        DO_USUARIO " where not exists (" MAGISTRADO_DO_USUARIO
    ")\n"
    "   and up.intSetorId = :intSetorId\n"
    "   and up.intMunicipioId = :intMunicipioId and up.intPerfilId = :intPerfilId\n" CONDICOES_NOVO
    "union\n" COLUNAS_NOVO DE_TIPOS_PERFIS DO_USUARIO " where exists (" MAGISTRADO_DO_USUARIO
    ")\n"
    "   and up.intSetorId = :intSetorId\n" CONDICOES_NOVO "union\n" COLUNAS_NOVO DE_TIPOS_PERFIS
    " where exists (" MAGISTRADO_DO_USUARIO
    ")\n"
    "   and tp.intPerfilId = 4 and fnSetorTemPerfil(:intSetorId, 4)\n" CONDICOES_NOVO
    ") c order by c.intTipoMovimentoCNJId, c.intTipoMovimentoCNJPerfilId\n"
    ") d order by strMovimentoCNJDescricao");

// Every type, to show any stored movement's type.
const QString kSqlCatalogoCompleto = QStringLiteral(
    "select " COLUNAS_TIPO
    ",\n"
    "       t.strTipoMovimentoCNJ || '      [ ' || coalesce(t.strTipoMovimentoCNJDescricao, '') || ' ]'\n"
    "           as strMovimentoCNJDescricao\n"
    "  from tblTipoMovimentoCNJ t\n"
    "  left join tblTipoMovimentoCNJGrupo g\n"
    "    on g.intTipoMovimentoCNJGrupoId = t.intTipoMovimentoCNJGrupoId\n"
    " order by 31");

// A marker is an SQL line comment, so the catalogue is valid even when it is left in place. Text
// put in its place becomes a live condition, and the line break after it must stay to end the
// line. CONDICOES_NOVO is used three times in kSqlCatalogoNovo, so the marker occurs three times
// and every occurrence must be replaced, or one branch would escape the condition.
const QString kMarcaMovAuto = QStringLiteral("--MovAuto");
// Stands on the line after the other marker, again once per branch. Neither marker's text is
// contained in the other, so replacing one leaves the other untouched, in whichever order it is
// done.
const QString kMarcaMovRemessa = QStringLiteral("--MovRemessa");
// What it adds to CONDICOES_NOVO is the first test, which takes the returns (code '2') out of the
// offer; the other two repeat conditions already there. A null bolProtocolo fails the test as
// well, since a comparison with null is not true. The text begins with "and" because it continues
// an existing where.
const QString kCondicaoMovAuto = QStringLiteral(
    " and t.bolProtocolo <> '2' and t.bolAutomatico = 'N' and t.strMovimentoCNJDescricao != ''");
// Narrows the offer to returns and to type 11010. The outer parentheses are needed because "and"
// binds tighter than "or": without them type 11010 would pass whatever the sector, profile and
// level conditions before it said. Put in together with kCondicaoMovAuto, which demands a code
// other than '2', it could leave only type 11010.
const QString kCondicaoMovRemessa = QStringLiteral(
    "  and ((t.bolProtocolo = '2' and t.strMovimentoCNJDescricao != '') or "
    "t.intTipoMovimentoCNJId = '11010')");

// The case's latest send or return that stands.
const QString kSqlMovimentacaoSetor = QStringLiteral(
    "select m.*, t.bolProtocolo\n"
    "  from tblMovimento m\n"
    "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    " where m.intProcessoId = :intprocessoid and m.intMunicipioComarcaId = :intmunicipiocomarcaid\n"
    "   and t.bolProtocolo in ('1', '2') and m.bolCancelado = 'N'\n"
    " order by m.dtaMovimento desc, m.intMovimentoId desc limit 1");

// Where the case's last remittance went, and whether that sector sends on.
const QString kSqlSetorProcesso = QStringLiteral(
    "select m.intSetorDestinoId, s.strSetor, coalesce(sr.intSetorOrigemId, 0) as intSetorOrigemId\n"
    "  from tblProcessoReferencia r\n"
    "  join tblMovimento m on m.intMovimentoId = r.intMovimentoRemessaId\n"
    "                     and m.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblSetor s on s.intSetorId = m.intSetorDestinoId\n"
    "  left join tblSetorRemessa sr on sr.intSetorOrigemId = m.intSetorDestinoId\n"
    " where r.intProcessoId = :intprocessoid and r.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " limit 1");

// An active case of the session's sector, to be added to the batch.
const QString kSqlLocalizarProcesso = QStringLiteral(
    "select intProcessoId from viewProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intProcessoStatusId in (1, 2) and intSetorId = :intSetorId");

// Which judges are offered is decided by the database function from the case and its district. The
// first two column names are the ones kSqlEscrivaes gives its secretaries through aliases, so one
// list can be filled from either query. strTipoSituacaoJuiz exists only here, so code that reads
// it must know which of the two was run.
const QString kSqlJuizes = QStringLiteral(
    "select intJuizId, strJuiz, strTipoSituacaoJuiz\n"
    "  from fnJuizMovimentacao(:intProcessoId, :intMunicipioComarcaId) order by strJuiz");

// The secretaries of the session's registry office in office today (a term
// without an end lasts).
const QString kSqlEscrivaes = QStringLiteral(
    "select e.intEscrivaoId as intJuizId, e.strEscrivao as strJuiz\n"
    "  from tblCartorioEscrivao ce\n"
    "  join tblEscrivao e on e.intEscrivaoId = ce.intEscrivaoId\n"
    " where ce.intCartorioId = :intCartorioId and ce.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and getdate() between coalesce(ce.dtaInicio, '-infinity') and coalesce(ce.dtaTermino, 'infinity')\n"
    " order by ce.dtaInicio desc nulls last");

// Offers the sectors that the origin sector may send to according to tblSetorRemessa, limited to
// those present in the district. An origin without any row there gets an empty list. The distinct
// keeps a sector from appearing twice when a join finds more than one row for it, and PostgreSQL
// then requires the sort column to be among those selected, as strSetor is.
const QString kSqlSetores = QStringLiteral(
    "select distinct s.intSetorId, s.strSetor, s.BolBaixa\n"
    "  from tblSetor s\n"
    "  join tblSetorRemessa sr on sr.intSetorDestinoId = s.intSetorId\n"
    "  join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId\n"
    " where sr.intSetorOrigemId = :intsetororigemid and ms.intMunicipioId = :intMunicipioComarcaId\n"
    " order by s.strSetor");

// Takes the whole table with no filter, so whatever is stored there is offered. With select * the
// columns follow the table's definition, and reading them by name does not depend on their order.
const QString kSqlTiposConclusao =
    QStringLiteral("select * from tblTipoConclusao order by strTipoConclusao");
// Every document group, cancelled ones included: a movement may join an old writ.
const QString kSqlGruposDocumento =
    QStringLiteral("select * from tblDocumentoGrupo order by strGrupo");
// Cancelled petition types are left out, unlike in the document groups above, so a stored movement
// may carry a type id that this list does not have. The two literals join without a line break;
// the space that opens the second one separates 'N' from "order by".
const QString kSqlTiposPeticao = QStringLiteral(
    "select intTipoPeticaoId, strTipoPeticao from tblTipoPeticao where bolCancelado = 'N'"
    " order by strTipoPeticao");
// A petition is open while no movement has joined it, which is what the null intMovimentoJuntadaId
// says. The names strNumeroAntigo, strData and strObservacao also occur in kSqlMandadosAbertos, so
// one grid can show both lists; the empty first column is there to keep that shape. The sort uses
// the stored date and not strData, which is only display text. PostgreSQL puts null dates first in
// a descending order.
const QString kSqlPeticoesAbertas = QStringLiteral(
    "select p.intPeticaoIntermediariaId, '' as strNumeroAntigo,\n"
    "       '      ' || fnData103(p.dtaPeticaIntermediaria) as strData,\n"
    "       coalesce(p.strObservacao, '') as strObservacao\n"
    "  from tblPeticaoIntermediaria p\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and p.intMovimentoJuntadaId is null\n"
    " order by p.dtaPeticaIntermediaria desc");
// The case's writs not yet joined to a movement, newest first, with the
// first of their case documents.
const QString kSqlMandadosAbertos = QStringLiteral(
    "select m.intMandadoId, ''::text as strNumeroAntigo,\n"
    "       coalesce(fnData103(d.dtaProcessoDocumento), '') as strData,\n"
    "       coalesce(d.strTitulo, '')::text as strGrupo, ''::text as strObservacao,\n"
    "       coalesce(d.txtDocumento, '')::text as txtDocumento\n"
    "  from tblMandado m\n"
    "  left join lateral (select * from tblProcessoDocumento pd\n"
    "                      where pd.intMandadoId = m.intMandadoId\n"
    "                        and pd.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "                      order by pd.intProcessoDocumentoId limit 1) d on true\n"
    " where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and m.intMovimentoJuntadaId is null\n"
    " order by m.intMandadoId desc");
// Reads the whole table. The id of the chosen row matters beyond the recording: addressee 1 is the
// lawyer, and SituacaoDetalhes.advogado then makes DetalheExigido ask for Oab and Advogado, which
// the next query looks up.
const QString kSqlDestinatarios =
    QStringLiteral("select * from tblDestinatario order by strDestinatario asc");
// Finds the typed text anywhere in the registration: '123' matches both '12345' and '9123'. Unlike
// like, strpos knows no wildcards, so '%' and '_' are searched as they are, and upper and lower
// case differ. An empty text is found at position 1 and so returns every lawyer whose strOab is
// not null; a caller that does not want the full list must check for it first.
const QString kSqlAdvogados = QStringLiteral(
    "select intAdvogadoId, strAdvogado, strOab from tblAdvogado\n"
    " where strpos(strOab, :strOab) > 0 order by strAdvogado");
// Feeds the SituacaoEvento detail, which DetalheExigido asks of auction, court and hearing types
// alike, so the three share one list.
const QString kSqlSituacoesEvento = QStringLiteral(
    "select intSituacaoEventoId, strSituacaoEvento from tblSituacaoEvento order by strSituacaoEvento");
// Lists the case's movements of type group 1, or a single one. With :intMovimentoId null the first
// half of the "or" holds and all are returned; with 500 only movement 500 is, provided it belongs
// to the case and the group. The cast tells PostgreSQL the parameter's type, which a bare "is
// null" test does not reveal. Cancelled movements are not filtered out. The sort must keep its
// "m." prefix: dtaMovimento alone would mean the formatted output column and sort by text.
const QString kSqlDecisoesAnteriores = QStringLiteral(
    "select m.intMovimentoId, fnData103(m.dtaMovimento) as dtaMovimento,\n"
    "       t.strTipoMovimentoCNJ as strTipoMovimento, m.strMovimento\n"
    "  from tblMovimento m\n"
    "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    " where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and t.intTipoMovimentoCNJGrupoId = 1\n"
    "   and (cast(:intMovimentoId as integer) is null or m.intMovimentoId = :intMovimentoId)\n"
    " order by m.dtaMovimento desc");
// The case's parties; where the case lies in another sector, secrecy masks
// the names.
const QString kSqlPartes = QStringLiteral(
    "select lpad(pp.intProcessoParteId::text, 10, '0') as IdProcessoParte,\n"
    "       case when :bolMesmoSetor = 'S' then pa.strParte\n"
    "            when pr.bolSegredoJustica = 'S' then 'Processo em Segredo de Justiça'\n"
    "            when pp.bolSegredoJustica = 'S' then 'Parte em Segredo de Justiça'\n"
    "            else pa.strParte end as strParte\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "                  and pa.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  join tblProcesso pr on pr.intProcessoId = pp.intProcessoId\n"
    "                     and pr.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by pa.strParte");
// The id is padded just as in kSqlPartes, 1234 becoming '0000001234', so the two lists can be
// matched as text; a change of width has to be made in both. Ten digits hold the largest 32-bit
// integer, which matters because lpad cuts what is longer. There is no test for excluded parties,
// so this may return an id that kSqlPartes no longer lists.
const QString kSqlPartesDoMovimento = QStringLiteral(
    "select lpad(intProcessoParteId::text, 10, '0') as IdProcessoParte from tblMovimentoProcessoParte\n"
    " where intMovimentoId = :intMovimentoId and intMunicipioComarcaId = :intMunicipioComarcaId");
// The batch call: one movement of one type for every case of the list; one
// answer row per case (processo, erro, retorno).
const QString kSqlMovimentarLote = QStringLiteral(
    "select * from sp_MovimentarProcesso_Lote(:strListaProcesso, :intMunicipioComarcaId,"
    " :intTipoMovimentoCNJId, :strMovimento, :bolIsentaCustas, :strJustificativaIsencaoCustas,"
    " :intJuizId, :strListaProcessoParte, :intMovimentoAnteriorId, :dtaMovimentoAnterior,"
    " :intSetorOrigemId, :intSetorDestinoId, :intTipoConclusaoId, :intDocumentoGrupoId,"
    " :strAtoPublicado, :dtaPublicacao, :intSituacaoEventoId, :dtaEvento, :strLocalEvento,"
    " :intDestinatarioId, :intTipoPeticaoId, :bolVistosEmCorreicao, :intEscrivaoId,"
    " :bolMudarLocalizacaoFisica, :strLocalizacao, :strObservacao, :bolDeclinioCompetencia,"
    " :intProcessoId_Apenso, :intVolumes_Apenso, :strAdvogado, :dtaTransitoJulgado,"
    " :intMandadoId, :intPeticaoId, :intUsuarioId, :bolMostraSelect)");

// The case's latest conclusion while it is open.
const QString kSqlConclusaoAberta = QStringLiteral(
    "select dtaConclusoRecebimento, dtaMagistrado, dtaMagistradoRecebimento\n"
    "  from tblProtocoloProcessoConcluso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and bolFinalizado = 'N'\n"
    " order by intProtocoloProcessoConclusoId desc limit 1");

// The case's latest conclusion record, open or not: only an open one counts.
const QString kSqlConclusoPendente = QStringLiteral(
    "select bolFinalizado, dtaConclusoRecebimento, dtaMagistrado, dtaMagistradoRecebimento\n"
    "  from tblProtocoloProcessoConcluso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intProtocoloProcessoConclusoId desc limit 1");
// Receives the case's open conclusion records: the judge's office (profile 1)
// the arrival, the secretariat (4) the return. Answers how many this call
// received; another workstation may have received them first.
const QString kSqlReceberConclusos = QStringLiteral(
    "select count(*) filter (where r.bolRecebido = 'S') as recebidos\n"
    "  from sp_ReceberProcessosConclusos(\n"
    "         (select coalesce(array_agg(c.intProtocoloProcessoConclusoId), '{}')\n"
    "            from tblProtocoloProcessoConcluso c\n"
    "           where c.intProcessoId = :intProcessoId\n"
    "             and c.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "             and c.bolFinalizado = 'N'),\n"
    "         :intMunicipioComarcaId, :intPerfilRecebimento, :intUsuarioId) r");

// The case's latest physical location.
const QString kSqlLocalizacaoFisica = QStringLiteral(
    "select l.intProcessoLocalizacaoId, l.strLocalizacao, l.strObservacao,\n"
    "       l.dtaProcessoLocalizacao, u.strUsuario\n"
    "  from tblProcessoLocalizacao l\n"
    "  left join tblUsuario u on u.intUsuarioId = l.intUsuarioId\n"
    " where l.intProcessoId = :intProcessoId and l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by l.dtaProcessoLocalizacao desc, l.intProcessoLocalizacaoId desc");

// The case's parties, excluded ones included, or only those of one movement.
const QString kSqlPartesProcesso = QStringLiteral(
    "select pp.intProcessoParteId, pa.strParte, tp.strTipoParticipacao\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (cast(:intMovimentoId as integer) is null or pp.intProcessoParteId in (\n"
    "        select mp.intProcessoParteId from tblMovimentoProcessoParte mp\n"
    "         where mp.intMovimentoId = :intMovimentoId\n"
    "           and mp.intMunicipioComarcaId = :intMunicipioComarcaId))\n"
    " order by pa.strParte");
// One party's articles, oldest link first.
const QString kSqlArtigoVinculado = QStringLiteral(
    "select l.intProcessoParteArtigoId, a.strNumeroArtigo, a.strNumeroParagrafo, le.intAno,\n"
    "       le.strQualificacaoLei\n"
    "  from tblProcessoParteArtigo l\n"
    "  join tblArtigo a on a.intArtigoId = l.intArtigoId\n"
    "  join tblLei le on le.intLeiId = a.intLeiId\n"
    " where l.intProcessoParteId = :intProcessoParteId\n"
    "   and l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by l.intProcessoParteArtigoId");
// Returns all columns of the law plus a label for the list. The coalesce is needed because joining
// text with null gives null: a law without qualification shows its number followed by ' ()' and
// not an empty entry. The intLeiId of the chosen row is the parameter of kSqlArtigosDaLei.
const QString kSqlLeis = QStringLiteral(
    "select *, strNumeroLei || ' (' || coalesce(strQualificacaoLei, '') || ')' as NumeroLei\n"
    "  from tblLei order by strNumeroLei");
// Only the paragraph is guarded against null: article 121 without one gives 'Art. 121' and two
// trailing spaces, whereas without the coalesce the whole label would be null. The order is that
// of the ids, not of the article numbers, so articles entered later come last.
const QString kSqlArtigosDaLei = QStringLiteral(
    "select intArtigoId, 'Art. ' || strNumeroArtigo || '  ' || coalesce(strNumeroParagrafo, '')\n"
    "           as strArtigo\n"
    "  from tblArtigo where intLeiId = :intLeiId order by intArtigoId");
// Links one article to several parties in a single call. :partes is text in PostgreSQL's array
// form, such as '{12,15}', and the cast makes it an integer array; malformed text raises an error
// before the function runs. Zero-padded ids like those of kSqlPartes convert to the same integers.
// Being a select, it answers with a row, whose value is read under the name vinculados.
const QString kSqlVincularArtigo = QStringLiteral(
    "select sp_VincularArtigoMovimento(:intMovimentoId, :intArtigoId,"
    " cast(:partes as integer[]), :intMunicipioComarcaId) as vinculados");
// Removes one link by the id that kSqlArtigoVinculado lists; the article and the law themselves
// stay. That list goes by party and not by movement, so the article disappears from the party
// whichever movement it was linked in. If the link is already gone, the statement succeeds and
// deletes no rows, so only the affected row count tells the difference.
const QString kSqlDesvincularArtigo = QStringLiteral(
    "delete from tblProcessoParteArtigo\n"
    " where intProcessoParteArtigoId = :id and intMunicipioComarcaId = :intMunicipioComarcaId");
// The movement just recorded of a type, to learn its parties.
const QString kSqlUltimoMovimentoDoTipo = QStringLiteral(
    "select max(intMovimentoId) as id from tblMovimento\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intTipoMovimentoCNJId = :tipo and bolCancelado = 'N'");

// How many parties of a case are not excluded.
const QString kSqlContarPartes = QStringLiteral(
    "select count(*) as qtd from tblProcessoParte\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and bolParteExcluida = 'N'");

// The active case a case is appended to, with its number.
const QString kSqlPrincipalAtivo = QStringLiteral(
    "select a.intProcessoPrincipalId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
    "  from tblProcessoApenso a\n"
    "  join tblProcesso p on p.intProcessoId = a.intProcessoPrincipalId\n"
    "                    and p.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia r on r.intProcessoId = a.intProcessoPrincipalId\n"
    "                              and r.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId\n"
    "                                   and h.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where a.intProcessoApensadoId = :intProcessoId and a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and h.intProcessoStatusId in (1, 2)\n"
    " limit 1");

// The active cases appended to a case.
const QString kSqlApensosAtivos = QStringLiteral(
    "select a.intProcessoApensadoId\n"
    "  from tblProcessoApenso a\n"
    "  join tblProcessoReferencia r on r.intProcessoId = a.intProcessoApensadoId\n"
    "                              and r.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId\n"
    "                                   and h.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where a.intProcessoPrincipalId = :intProcessoId and a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and h.intProcessoStatusId in (1, 2)\n"
    " order by a.intProcessoApensadoId");

// Asks the database for today's date, so workstations with differing clocks get the same day. It
// passes through fnData103 like the dates of the lists above, which gives the same text format.
const QString kSqlDataHoje = QStringLiteral("select fnData103(getdate()) as datahoje");

// How many subjects the case has.
const QString kSqlQtdAssunto = QStringLiteral(
    "select count(*) as QtdAssunto from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Answers a row when the case to be appended lies in the given sector and none otherwise. It has
// no status condition, unlike kSqlLocalizarProcesso, so whether the case is active must be asked
// separately. The literals join without line breaks, and the leading spaces keep the words apart.
const QString kSqlApensoNoSetor = QStringLiteral(
    "select intProcessoId from viewProcesso"
    " where intSetorId = :intsetorid and intProcessoId = :intprocessoid"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
// Tells whether this exact pair is already appended, and with how many volumes. Direction counts:
// if case 20 is appended to case 10, the row is found with principal 10 and appended 20, and
// swapping the two finds nothing.
const QString kSqlApensoDoPrincipal = QStringLiteral(
    "select intProcessoApensadoId, intVolumes from tblProcessoApenso"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intProcessoPrincipalId = :intProcessoPrincipalId"
    "   and intProcessoApensadoId = :intProcessoApensadoId");
// Asks only whether the case exists in the district, in the base table and with no regard to
// sector or status. Together with kSqlApensoNoSetor it separates two outcomes: a row here and none
// there means the number is known but the case is not found in that sector, while no row here
// means the district has no such case.
const QString kSqlApensoNaComarca = QStringLiteral(
    "select intProcessoId from tblProcesso"
    " where intProcessoId = :intprocessoid"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace SqlMovimentacao
