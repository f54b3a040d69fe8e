#include "movements/FormMovimentarProcessoCNJ.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/PainelAvisoGp412012.h"
#include "framework/Sessao.h"
#include "intake/FormCadastrarProcesso.h"
#include "movements/AudienciasDaMovimentacao.h"
#include "movements/FormCancelarMovimento.h"
#include "movements/FormDjOnline.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/FormPrePublicacao.h"
#include "movements/FormProtocoloEntrega.h"
#include "movements/FormRelatorioReciboMovimentacao.h"
#include "movements/GravacaoMovimento.h"
#include "movements/ImpressaoMandado.h"
#include "movements/ProcessoComMagistrado.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Transacao.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormVincularAssunto.h"

namespace {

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

#define DE_TIPOS_PERFIS                                                                           \
    "  from tblTipoMovimentoCNJ t\n"                                                              \
    "  join tblTipoMovimentoCNJPerfil tp on tp.intTipoMovimentoCNJId = t.intTipoMovimentoCNJId\n" \
    "  left join tblTipoMovimentoCNJGrupo g\n"                                                    \
    "    on g.intTipoMovimentoCNJGrupoId = t.intTipoMovimentoCNJGrupoId\n"

#define DO_USUARIO "  join fnPerfisDoUsuario(:intUsuarioId) up on up.intPerfilId = tp.intPerfilId\n"

#define MAGISTRADO_DO_USUARIO \
    "select 1 from fnPerfisDoUsuario(:intUsuarioId) u1 where u1.intPerfilId = 1"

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

const QString kMarcaMovAuto = QStringLiteral("--MovAuto");
const QString kMarcaMovRemessa = QStringLiteral("--MovRemessa");
const QString kCondicaoMovAuto = QStringLiteral(
    " and t.bolProtocolo <> '2' and t.bolAutomatico = 'N' and t.strMovimentoCNJDescricao != ''");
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

const QString kSqlSetores = QStringLiteral(
    "select distinct s.intSetorId, s.strSetor, s.BolBaixa\n"
    "  from tblSetor s\n"
    "  join tblSetorRemessa sr on sr.intSetorDestinoId = s.intSetorId\n"
    "  join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId\n"
    " where sr.intSetorOrigemId = :intsetororigemid and ms.intMunicipioId = :intMunicipioComarcaId\n"
    " order by s.strSetor");

const QString kSqlTiposConclusao =
    QStringLiteral("select * from tblTipoConclusao order by strTipoConclusao");
// Every document group, cancelled ones included: a movement may join an old writ.
const QString kSqlGruposDocumento =
    QStringLiteral("select * from tblDocumentoGrupo order by strGrupo");
const QString kSqlTiposPeticao = QStringLiteral(
    "select intTipoPeticaoId, strTipoPeticao from tblTipoPeticao where bolCancelado = 'N'"
    " order by strTipoPeticao");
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
constexpr int kGrupoMandados = 2;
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
const QString kSqlDestinatarios =
    QStringLiteral("select * from tblDestinatario order by strDestinatario asc");
const QString kSqlAdvogados = QStringLiteral(
    "select intAdvogadoId, strAdvogado, strOab from tblAdvogado\n"
    " where strpos(strOab, :strOab) > 0 order by strAdvogado");
const QString kSqlSituacoesEvento = QStringLiteral(
    "select intSituacaoEventoId, strSituacaoEvento from tblSituacaoEvento order by strSituacaoEvento");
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
const QString kSqlLeis = QStringLiteral(
    "select *, strNumeroLei || ' (' || coalesce(strQualificacaoLei, '') || ')' as NumeroLei\n"
    "  from tblLei order by strNumeroLei");
const QString kSqlArtigosDaLei = QStringLiteral(
    "select intArtigoId, 'Art. ' || strNumeroArtigo || '  ' || coalesce(strNumeroParagrafo, '')\n"
    "           as strArtigo\n"
    "  from tblArtigo where intLeiId = :intLeiId order by intArtigoId");
const QString kSqlVincularArtigo = QStringLiteral(
    "select sp_VincularArtigoMovimento(:intMovimentoId, :intArtigoId,"
    " cast(:partes as integer[]), :intMunicipioComarcaId) as vinculados");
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

const QString kSqlDataHoje = QStringLiteral("select fnData103(getdate()) as datahoje");

// How many subjects the case has.
const QString kSqlQtdAssunto = QStringLiteral(
    "select count(*) as QtdAssunto from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kAvisoBaixa =
    QStringLiteral("*** ATENÇÃO: Esta Movimentação ocasionará baixa automatica do processo.");

constexpr int kTagPainel = 128;
constexpr int kSetorBaixaAutomatica = 314;
constexpr int kTipoSecretario = 11383;
constexpr int kTipoPeticao = 85;
constexpr int kTipoConclusao = 51;
constexpr int kTipoPublicacao = 92;
constexpr int kTipoApensamento = 135;
constexpr int kTipoDesapensamento = 137;
constexpr int kTipoEntregaCarga = 493;
constexpr int kTipoRemessa = 123;
constexpr int kTipoDenuncia = 391;

QString SubstituirMarca(QString sql, const QString& marca, const QString& texto) {
    return sql.replace(marca, texto, Qt::CaseInsensitive);
}

bool Sim(const QString& valor) {
    return valor == QLatin1String("S");
}

QFrame* NovoPainel(QWidget* pai, const QString& nome) {
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setProperty("Tag", kTagPainel);
    painel->setFrameShape(QFrame::StyledPanel);
    painel->hide();
    return painel;
}

TwwDBLookupCombo* NovaLista(QWidget* pai, const QString& nome, const QString& chave,
                            const QStringList& colunas) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->LookupField = chave;
    lista->Selected = colunas;
    return lista;
}

// Fills a list from a statement run with the given parameters.
void PreencherLista(TwwDBLookupCombo* lista, const QString& sql,
                    const QList<QPair<const char*, QVariant>>& parametros) {
    Query consulta(Sessao().Conexao, sql);
    for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome) = valor;
    consulta.Open();
    const QString valor = lista->LookupValue();
    lista->DefinirConsulta(consulta);
    lista->SetLookupValue(valor);
}

}  // namespace

TFormMovimentarProcessoCNJ* TFormMovimentarProcessoCNJ::FormMovimentarProcessoCNJ = nullptr;

TFormMovimentarProcessoCNJ::TFormMovimentarProcessoCNJ(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormMovimentarProcessoCNJ"));
    setWindowTitle(QStringLiteral("Movimentar Processo"));
    Titulo->setText(QStringLiteral("Movimentar Processo"));
    Apagar->setText(QStringLiteral("&Cancelar"));

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlTipoMovimentoCNJ =
        new TADOQuery(this, QStringLiteral("SqlTipoMovimentoCNJ"), conexao, kSqlCatalogoPerfil);
    SqlTipoMovimentoCNJ->Tag = 1;
    SqlMovimentacaoSetor =
        new TADOQuery(this, QStringLiteral("SqlMovimentacaoSetor"), conexao, kSqlMovimentacaoSetor);
    SqlMovimentacaoSetor->Tag = 1;

    auto* layout = new QVBoxLayout(AreaCliente);
    pnlAviso = Rotulo(AreaCliente, QStringLiteral("pnlAviso"), {});
    pnlAviso->setWordWrap(true);
    pnlAviso->setAlignment(Qt::AlignCenter);
    pnlAviso->hide();
    layout->addWidget(pnlAviso);
    pgMovimentarProcesso = NovasAbas(AreaCliente, QStringLiteral("pgMovimentarProcesso"));
    layout->addWidget(pgMovimentarProcesso);
    CriarListaMovimentos();
    CriarCadastro();
    CriarLote();
    CriarFuncoesLaterais();

    tmrVerificaProcessoAberto = new QTimer(this);
    tmrVerificaProcessoAberto->setObjectName(QStringLiteral("tmrVerificaProcessoAberto"));
    tmrVerificaProcessoAberto->setInterval(500);
    tmrVerificaProcessoAberto->setSingleShot(true);
    connect(tmrVerificaProcessoAberto, &QTimer::timeout, this,
            [this] { tmrVerificaProcessoAbertoTimer(); });
    connect(pgMovimentarProcesso, &QTabWidget::currentChanged, this, [this] {
        if (pgMovimentarProcesso->currentWidget() == TabMovLote) TabMovLoteShow();
        pgMovimentarProcessoChange();
    });
}

TFormMovimentarProcessoCNJ::~TFormMovimentarProcessoCNJ() {
    if (FormMovimentarProcessoCNJ == this) FormMovimentarProcessoCNJ = nullptr;
}

// ---------------------------------------------------------------- building

void TFormMovimentarProcessoCNJ::CriarListaMovimentos() {
    tabMovimentacoes = NovaAba(pgMovimentarProcesso, QStringLiteral("tabMovimentacoes"),
                               QStringLiteral("Movimentações"));
    auto* layout = new QVBoxLayout(tabMovimentacoes);
    auto* legenda = new QHBoxLayout;
    lblLegenda =
        Rotulo(tabMovimentacoes, QStringLiteral("lblLegenda"),
               QStringLiteral("As movimentações canceladas são mostradas na cor vermelha"));
    btnCancelarMovimento = new QPushButton(QStringLiteral("Cancelar Movimento"), tabMovimentacoes);
    btnCancelarMovimento->setObjectName(QStringLiteral("btnCancelarMovimento"));
    // The cancellation with a second user's authorisation comes with its own form.
    btnCancelarMovimento->setEnabled(false);
    btnEnviarDJ = new QPushButton(QStringLiteral("Enviar DJ"), tabMovimentacoes);
    btnEnviarDJ->setObjectName(QStringLiteral("btnEnviarDJ"));
    btnEnviarDJ->setToolTip(QStringLiteral("Enviar movimentação para a Publicação no DJ"));
    ToolButton2 = new QPushButton(QStringLiteral("Publicações"), tabMovimentacoes);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    btnAudiencias = new QPushButton(QStringLiteral("Audiências"), tabMovimentacoes);
    btnAudiencias->setObjectName(QStringLiteral("btnAudiencias"));
    connect(btnAudiencias, &QPushButton::clicked, this, [this] {
        if (ProcessoCarregado() <= 0) return;
        AudienciasDaMovimentacao::Abrir(this, ProcessoCarregado(), 0, false);
        SqlPrincipal->Close();
        PreencherParametros(*SqlPrincipal);
        SqlPrincipal->Open();
    });
    connect(btnEnviarDJ, &QPushButton::clicked, this, [this] { btnEnviarDJClick(); });
    connect(ToolButton2, &QPushButton::clicked, this, [this] { ToolButton2Click(); });
    legenda->addWidget(lblLegenda, 1);
    legenda->addWidget(btnEnviarDJ);
    legenda->addWidget(ToolButton2);
    legenda->addWidget(btnAudiencias);
    legenda->addWidget(btnCancelarMovimento);
    layout->addLayout(legenda);

    gridMovimentacoes = new TwwDBGrid(tabMovimentacoes, QStringLiteral("gridMovimentacoes"));
    gridMovimentacoes->SetSelected({QStringLiteral("dtaMovimento\t16\tData"),
                                    QStringLiteral("strTipoMovimento\t40\tTipo Movimento"),
                                    QStringLiteral("strTipoMovimentoNormal\t30\tMovimento"),
                                    QStringLiteral("bolIsentaCustas\t12\tSituação Custas"),
                                    QStringLiteral("bolVistosEmCorreicao\t6\tVistos Em Correicao"),
                                    QStringLiteral("intDiasMovAnterior\t12\tDias Mov Anterior"),
                                    QStringLiteral("temPublicacao\t6\tTem Publicação"),
                                    QStringLiteral("strRecebimento\t12\tRecebimento")});
    gridMovimentacoes->SetDataSource(DsSqlPrincipal);
    gridMovimentacoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridMovimentacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridMovimentacoes, 1);

    auto* observacao = new QHBoxLayout;
    observacao->addWidget(Rotulo(tabMovimentacoes, QStringLiteral("lblTituloObservacao"),
                                 QStringLiteral("Observação:")));
    lblObservacao = Rotulo(tabMovimentacoes, QStringLiteral("lblObservacao"), {});
    lblObservacao->setWordWrap(true);
    observacao->addWidget(lblObservacao, 1);
    layout->addLayout(observacao);
}

void TFormMovimentarProcessoCNJ::CriarCadastro() {
    tabCadastroMovimento = NovaAba(pgMovimentarProcesso, QStringLiteral("tabCadastroMovimento"),
                                   QStringLiteral("Cadastrar"));
    auto* layout = new QVBoxLayout(tabCadastroMovimento);

    auto* tipo = new QHBoxLayout;
    tipo->addWidget(
        Rotulo(tabCadastroMovimento, QStringLiteral("lblTipo"), QStringLiteral("Tipo:")));
    inttipomovimentocnj = new TEdit(tabCadastroMovimento, QStringLiteral("inttipomovimentocnj"));
    inttipomovimentocnj->setMaximumWidth(70);
    tipo->addWidget(inttipomovimentocnj);
    intTipoMovimentoCNJId = NovaLista(
        tabCadastroMovimento, QStringLiteral("intTipoMovimentoCNJId"),
        QStringLiteral("intTipoMovimentoCNJId"),
        {QStringLiteral("strMovimentoCNJDescricao\t40\tTipo Movimento"),
         QStringLiteral(
             "strTipoMovimentoCNJDescricao\t60\tCaminho Completo do Tipo Movimento CNJ")});
    intTipoMovimentoCNJId->setMinimumWidth(300);
    tipo->addWidget(intTipoMovimentoCNJId, 1);
    SpeedButton2 = new QToolButton(tabCadastroMovimento);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Consultar árvore de Tipos de Movimentos."));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    tipo->addWidget(SpeedButton2);
    tipo->addWidget(
        Rotulo(tabCadastroMovimento, QStringLiteral("lblData"), QStringLiteral("Data:")));
    dtaMovimento = new TwwDBEdit(tabCadastroMovimento, QStringLiteral("dtaMovimento"));
    dtaMovimento->setReadOnly(true);
    dtaMovimento->setMaximumWidth(140);
    tipo->addWidget(dtaMovimento);
    lblCancelado =
        Rotulo(tabCadastroMovimento, QStringLiteral("lblCancelado"), QStringLiteral("CANCELADO"));
    lblCancelado->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblCancelado->hide();
    tipo->addWidget(lblCancelado);
    layout->addLayout(tipo);

    Label3 = Rotulo(tabCadastroMovimento, QStringLiteral("Label3"), {});
    Label3->setWordWrap(true);
    layout->addWidget(Label3);

    auto* corpo = new QHBoxLayout;
    pnlAreaPaineis = new QWidget(tabCadastroMovimento);
    pnlAreaPaineis->setObjectName(QStringLiteral("pnlAreaPaineis"));
    auto* area = new QVBoxLayout(pnlAreaPaineis);
    area->setContentsMargins(0, 0, 0, 0);
    CriarPaineis();
    for (QFrame* painel : paineis_) area->addWidget(painel);
    area->addStretch();
    corpo->addWidget(pnlAreaPaineis, 1);

    GBoxMovimento = new QGroupBox(QStringLiteral(" Descrição do Movimento "), tabCadastroMovimento);
    GBoxMovimento->setObjectName(QStringLiteral("GBoxMovimento"));
    auto* descricao = new QVBoxLayout(GBoxMovimento);
    strMovimento = new TMemo(GBoxMovimento, QStringLiteral("strMovimento"));
    strMovimento->setTabChangesFocus(true);
    connect(strMovimento, &QPlainTextEdit::textChanged, this, [this] { strMovimentoChange(); });
    descricao->addWidget(strMovimento, 1);
    lblContadorMovimento = Rotulo(GBoxMovimento, QStringLiteral("lblContadorMovimento"), {});
    descricao->addWidget(lblContadorMovimento);
    corpo->addWidget(GBoxMovimento, 1);
    layout->addLayout(corpo, 1);

    auto* rodape = new QHBoxLayout;
    bolVistosEmCorreicao =
        new TCheckBox(tabCadastroMovimento, QStringLiteral("bolVistosEmCorreicao"),
                      QStringLiteral("Vistos Em Correição"));
    connect(bolVistosEmCorreicao, &QCheckBox::clicked, this,
            [this] { bolVistosEmCorreicaoClick(); });
    rodape->addWidget(bolVistosEmCorreicao);
    rodape->addStretch();
    pnlAguarde =
        Rotulo(tabCadastroMovimento, QStringLiteral("pnlAguarde"), QStringLiteral("Aguarde..."));
    pnlAguarde->hide();
    rodape->addWidget(pnlAguarde);
    layout->addLayout(rodape);

    Eventos->Registrar(
        {{QStringLiteral("inttipomovimentocnj"), QuandoControle::Sair,
          [this] { inttipomovimentocnjExit(); }},
         {QStringLiteral("intTipoMovimentoCNJId"), QuandoControle::Sair,
          [this] { intTipoMovimentoCNJIdExit(); }},
         {QStringLiteral("strOab"), QuandoControle::Sair, [this] { strOabExit(); }}});
    // The type number takes digits only; Enter moves on to the selector.
    Eventos->Registrar({QStringLiteral("inttipomovimentocnj"), QuandoControle::Tecla,
                        AcaoTecla([this](QKeyEvent& tecla) {
                            const QString texto = tecla.text();
                            if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
                                if (!intTipoMovimentoCNJId->currentText().isEmpty()) {
                                    intTipoMovimentoCNJId->setFocus();
                                    inttipomovimentocnjExit();
                                }
                                return true;
                            }
                            if (texto.isEmpty() || !texto.at(0).isPrint()) return false;
                            return !texto.at(0).isDigit();
                        })});
    connect(intTipoMovimentoCNJId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoMovimentoCNJIdChange(); });
    connect(intTipoMovimentoCNJId, QOverload<int>::of(&QComboBox::activated), this,
            [this] { intTipoMovimentoCNJIdClick(); });
}

void TFormMovimentarProcessoCNJ::CriarPaineis() {
    QWidget* pai = pnlAreaPaineis;
    auto grade = [](QFrame* painel) { return new QGridLayout(painel); };

    pnlJuiz = NovoPainel(pai, QStringLiteral("pnlJuiz"));
    auto* juiz = grade(pnlJuiz);
    lblJuiz = Rotulo(pnlJuiz, QStringLiteral("lblJuiz"), QStringLiteral("Juiz(a)"));
    intjuizid = NovaLista(
        pnlJuiz, QStringLiteral("intjuizid"), QStringLiteral("intJuizId"),
        {QStringLiteral("strJuiz\t40\tJuiz"), QStringLiteral("strTipoSituacaoJuiz\t20\tSituação")});
    strEscrivao = new TEdit(pnlJuiz, QStringLiteral("strEscrivao"));
    strEscrivao->setReadOnly(true);
    strEscrivao->hide();
    chkCadastrarAudiencia = new TCheckBox(pnlJuiz, QStringLiteral("chkCadastrarAudiencia"),
                                          QStringLiteral("Cadastrar audiência"));
    juiz->addWidget(lblJuiz, 0, 0);
    juiz->addWidget(intjuizid, 0, 1);
    juiz->addWidget(strEscrivao, 0, 1);
    juiz->addWidget(chkCadastrarAudiencia, 1, 1);
    paineis_.insert(Painel::Juiz, pnlJuiz);

    pnlSetorDestino = NovoPainel(pai, QStringLiteral("pnlSetorDestino"));
    auto* setor = grade(pnlSetorDestino);
    intSetorDestinoId =
        NovaLista(pnlSetorDestino, QStringLiteral("intSetorDestinoId"),
                  QStringLiteral("intSetorId"), {QStringLiteral("strSetor\t40\tSetor")});
    BolDeclinioCompetencia =
        new TCheckBox(pnlSetorDestino, QStringLiteral("BolDeclinioCompetencia"),
                      QStringLiteral("Declínio de Competência"));
    BolDeclinioCompetencia->hide();
    lblAviso = Rotulo(pnlSetorDestino, QStringLiteral("lblAviso"), {});
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("color: red"));
    setor->addWidget(
        Rotulo(pnlSetorDestino, QStringLiteral("lblSetorDestino"), QStringLiteral("Setor Destino")),
        0, 0);
    setor->addWidget(intSetorDestinoId, 0, 1);
    setor->addWidget(BolDeclinioCompetencia, 1, 1);
    setor->addWidget(lblAviso, 2, 0, 1, 2);
    connect(intSetorDestinoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intSetorDestinoIdChange(); });
    connect(BolDeclinioCompetencia, &QCheckBox::clicked, this,
            [this] { BolDeclinioCompetenciaClick(); });
    paineis_.insert(Painel::SetorDestino, pnlSetorDestino);

    auto simples = [&](Painel qual, const char* nomePainel, const char* rotulo,
                       TwwDBLookupCombo* lista) {
        QFrame* painel = NovoPainel(pai, QString::fromLatin1(nomePainel));
        lista->setParent(painel);
        auto* g = grade(painel);
        g->addWidget(Rotulo(painel, QStringLiteral("lbl") + QString::fromLatin1(nomePainel).mid(3),
                            QString::fromUtf8(rotulo)),
                     0, 0);
        g->addWidget(lista, 0, 1);
        paineis_.insert(qual, painel);
        return painel;
    };
    intTipoConclusaoId =
        NovaLista(pai, QStringLiteral("intTipoConclusaoId"), QStringLiteral("intTipoConclusaoId"),
                  {QStringLiteral("strTipoConclusao\t30\tTipo Conclusão")});
    pnlTipoConclusao =
        simples(Painel::TipoConclusao, "pnlTipoConclusao", "Tipo Conclusão", intTipoConclusaoId);

    intTipoPeticaoId =
        NovaLista(pai, QStringLiteral("intTipoPeticaoId"), QStringLiteral("intTipoPeticaoId"),
                  {QStringLiteral("strTipoPeticao\t30\tTipo de Petição")});
    pnlTipoPeticao =
        simples(Painel::TipoPeticao, "pnlTipoPeticao", "Tipo de Petição:", intTipoPeticaoId);
    lblPeticaoIntermediaria = Rotulo(pnlTipoPeticao, QStringLiteral("lblPeticaoIntermediaria"),
                                     QStringLiteral("Nº Petição:"));
    intPeticaoIntermediariaId = NovaLista(
        pnlTipoPeticao, QStringLiteral("intPeticaoIntermediariaId"),
        QStringLiteral("intPeticaoIntermediariaId"),
        {QStringLiteral("intPeticaoIntermediariaId\t10\tPetição (No)"),
         QStringLiteral("strNumeroAntigo\t12\tN° Peticao Antiga"),
         QStringLiteral("strData\t16\tData"), QStringLiteral("strObservacao\t30\tObservações")});
    auto* peticao = static_cast<QGridLayout*>(pnlTipoPeticao->layout());
    peticao->addWidget(lblPeticaoIntermediaria, 1, 0);
    peticao->addWidget(intPeticaoIntermediariaId, 1, 1);

    intdocumentogrupoid =
        NovaLista(pai, QStringLiteral("intdocumentogrupoid"), QStringLiteral("intDocumentoGrupoId"),
                  {QStringLiteral("strGrupo\t30\tDocumento(s)")});
    pnlDocumento = simples(Painel::Documento, "pnlDocumento", "Documento(s)", intdocumentogrupoid);
    lblMandados = Rotulo(pnlDocumento, QStringLiteral("lblMandados"), QStringLiteral("Mandados"));
    intmandadoid =
        NovaLista(pnlDocumento, QStringLiteral("intmandadoid"), QStringLiteral("intMandadoId"),
                  {QStringLiteral("intMandadoId\t10\tNº Mandado"),
                   QStringLiteral("strNumeroAntigo\t12\tN° Mandado Antigo"),
                   QStringLiteral("strData\t12\tData"), QStringLiteral("strGrupo\t20\tGrupo"),
                   QStringLiteral("strObservacao\t30\tObservação")});
    intmandadoid->Tag = 1;  // read by its handlers, not by the binding
    btnImpressaoExpediente = new QPushButton(QStringLiteral("Visualizar mandado"), pnlDocumento);
    btnImpressaoExpediente->setObjectName(QStringLiteral("btnImpressaoExpediente"));
    {
        auto* documento = static_cast<QGridLayout*>(pnlDocumento->layout());
        documento->addWidget(lblMandados, 1, 0);
        documento->addWidget(intmandadoid, 1, 1);
        documento->addWidget(btnImpressaoExpediente, 1, 2);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblMandados), static_cast<QWidget*>(intmandadoid),
                       static_cast<QWidget*>(btnImpressaoExpediente)})
        w->hide();
    connect(intdocumentogrupoid, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intdocumentogrupoidChange(); });
    connect(btnImpressaoExpediente, &QPushButton::clicked, this,
            [this] { btnImpressaoExpedienteClick(); });

    intdestinatarioid =
        NovaLista(pai, QStringLiteral("intdestinatarioid"), QStringLiteral("intDestinatarioId"),
                  {QStringLiteral("strDestinatario\t30\tDestinatário")});
    pnlDestinatario =
        simples(Painel::Destinatario, "pnlDestinatario", "Destinatário", intdestinatarioid);
    pnlOab = new QFrame(pnlDestinatario);
    pnlOab->setObjectName(QStringLiteral("pnlOab"));
    pnlOab->hide();
    auto* oab = new QGridLayout(pnlOab);
    strOab = new TEdit(pnlOab, QStringLiteral("strOab"));
    strAdvogado =
        NovaLista(pnlOab, QStringLiteral("strAdvogado"), QStringLiteral("intAdvogadoId"),
                  {QStringLiteral("strAdvogado\t40\tAdvogado"), QStringLiteral("strOab\t12\tOAB")});
    oab->addWidget(Rotulo(pnlOab, QStringLiteral("lblOab"), QStringLiteral("OAB:")), 0, 0);
    oab->addWidget(strOab, 0, 1);
    oab->addWidget(Rotulo(pnlOab, QStringLiteral("lblAdvogado"), QStringLiteral("Advogado:")), 1,
                   0);
    oab->addWidget(strAdvogado, 1, 1);
    static_cast<QGridLayout*>(pnlDestinatario->layout())->addWidget(pnlOab, 1, 0, 1, 2);
    connect(intdestinatarioid, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intdestinatarioidChange(); });
    connect(strAdvogado, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strAdvogadoChange(); });

    pnlDtaHraLocal = NovoPainel(pai, QStringLiteral("pnlDtaHraLocal"));
    auto* evento = grade(pnlDtaHraLocal);
    dtaEvento = new TwwDBDateTimePicker(pnlDtaHraLocal, QStringLiteral("dtaEvento"));
    edtHora = new TMaskEdit(pnlDtaHraLocal, QStringLiteral("edtHora"));
    edtHora->SetEditMask(QStringLiteral("!90:00;1;_"));
    strlocalevento = new TwwDBEdit(pnlDtaHraLocal, QStringLiteral("strlocalevento"));
    intSituacaoEventoid = NovaLista(pnlDtaHraLocal, QStringLiteral("intSituacaoEventoid"),
                                    QStringLiteral("intSituacaoEventoId"),
                                    {QStringLiteral("strSituacaoEvento\t30\tSituação Evento")});
    evento->addWidget(
        Rotulo(pnlDtaHraLocal, QStringLiteral("lblDataEvento"), QStringLiteral("Data")), 0, 0);
    evento->addWidget(dtaEvento, 0, 1);
    evento->addWidget(Rotulo(pnlDtaHraLocal, QStringLiteral("lblHora"), QStringLiteral("Hora:")), 0,
                      2);
    evento->addWidget(edtHora, 0, 3);
    evento->addWidget(Rotulo(pnlDtaHraLocal, QStringLiteral("lblLocal"), QStringLiteral("Local")),
                      1, 0);
    evento->addWidget(strlocalevento, 1, 1, 1, 3);
    evento->addWidget(Rotulo(pnlDtaHraLocal, QStringLiteral("lblSituacaoEvento"),
                             QStringLiteral("Situação Evento")),
                      2, 0);
    evento->addWidget(intSituacaoEventoid, 2, 1, 1, 3);
    paineis_.insert(Painel::DtaHraLocal, pnlDtaHraLocal);

    pnlApenso = NovoPainel(pai, QStringLiteral("pnlApenso"));
    auto* apenso = grade(pnlApenso);
    TEntradaNumeroProcesso::Nomes nomes;
    nomes.numero = QStringLiteral("txtProcesso");
    nomes.dv = QStringLiteral("edDV2");
    nomes.ano = QStringLiteral("edAno2");
    nomes.segmento = QStringLiteral("edJ2");
    nomes.tribunal = QStringLiteral("edTR2");
    nomes.origem = QStringLiteral("edUO2");
    nomes.botaoNumeroUnico = QStringLiteral("btnNumeracaoUnica2");
    nomes.botaoNumeroAntigo = QStringLiteral("btnNumeroAntigo2");
    nomes.botaoAjuda = QStringLiteral("btnFaqNumeracaoUnica2");
    TEntradaNumeroProcesso::Opcoes opcoes;
    opcoes.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F3);
    opcoes.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F4);
    opcoes.atalhosSomenteVisivel = true;
    entradaApenso = new TEntradaNumeroProcesso(pnlApenso, *Eventos, nomes, opcoes);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pnlApenso);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    qtdVolumes = new TEdit(pnlApenso, QStringLiteral("qtdVolumes"));
    qtdVolumes->setText(QStringLiteral("0"));
    lblOk = Rotulo(pnlApenso, QStringLiteral("lblOk"), {});
    apenso->addWidget(
        Rotulo(pnlApenso, QStringLiteral("lblApenso"), QStringLiteral("Processo (Apenso)")), 0, 0,
        1, 2);
    apenso->addWidget(entradaApenso, 1, 0, 1, 2);
    apenso->addWidget(btnPesquisar, 2, 1);
    apenso->addWidget(Rotulo(pnlApenso, QStringLiteral("lblVolumes"), QStringLiteral("Volumes")), 3,
                      0);
    apenso->addWidget(qtdVolumes, 3, 1);
    apenso->addWidget(lblOk, 4, 0, 1, 2);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(entradaApenso, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { btnPesquisarClick(); });
    paineis_.insert(Painel::Apenso, pnlApenso);

    strDecisaoAnterior =
        NovaLista(pai, QStringLiteral("strDecisaoAnterior"), QStringLiteral("intMovimentoId"),
                  {QStringLiteral("strTipoMovimento\t30\tDecisão"),
                   QStringLiteral("dtaMovimento\t12\tData")});
    pnlDecisaoAnterior = simples(Painel::DecisaoAnterior, "pnlDecisaoAnterior", "Decisão anterior",
                                 strDecisaoAnterior);
    lblDataDecisaoAnterior =
        Rotulo(pnlDecisaoAnterior, QStringLiteral("lblDataDecisaoAnterior"), {});
    static_cast<QGridLayout*>(pnlDecisaoAnterior->layout())
        ->addWidget(lblDataDecisaoAnterior, 1, 1);
    connect(strDecisaoAnterior, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strDecisaoAnteriorChange(); });

    pnlMandadoOficio = NovoPainel(pai, QStringLiteral("pnlMandadoOficio"));
    grade(pnlMandadoOficio)
        ->addWidget(Rotulo(pnlMandadoOficio, QStringLiteral("lblMandadoOficio"),
                           QStringLiteral("Resultado Mandado")));
    paineis_.insert(Painel::MandadoOficio, pnlMandadoOficio);
    pnlTipoDistribuicao = NovoPainel(pai, QStringLiteral("pnlTipoDistribuicao"));
    grade(pnlTipoDistribuicao)
        ->addWidget(Rotulo(pnlTipoDistribuicao, QStringLiteral("lblTipoDistribuicao"),
                           QStringLiteral("Tipo Distribuição")));
    paineis_.insert(Painel::TipoDistribuicao, pnlTipoDistribuicao);

    pnlAtoPublicado = NovoPainel(pai, QStringLiteral("pnlAtoPublicado"));
    auto* ato = grade(pnlAtoPublicado);
    edtAtoPublicado = new TEdit(pnlAtoPublicado, QStringLiteral("edtAtoPublicado"));
    dtaDataPublicado = new TwwDBDateTimePicker(pnlAtoPublicado, QStringLiteral("dtaDataPublicado"));
    lblLivro = Rotulo(pnlAtoPublicado, QStringLiteral("lblLivro"), QStringLiteral("Livro:"));
    strLivro = new TEdit(pnlAtoPublicado, QStringLiteral("strLivro"));
    lblFolha = Rotulo(pnlAtoPublicado, QStringLiteral("lblFolha"), QStringLiteral("Folha:"));
    strFolha = new TEdit(pnlAtoPublicado, QStringLiteral("strFolha"));
    ato->addWidget(
        Rotulo(pnlAtoPublicado, QStringLiteral("lblAto"), QStringLiteral("Descrição do Ato:")), 0,
        0);
    ato->addWidget(edtAtoPublicado, 0, 1, 1, 3);
    ato->addWidget(Rotulo(pnlAtoPublicado, QStringLiteral("lblDataAto"), QStringLiteral("Data:")),
                   1, 0);
    ato->addWidget(dtaDataPublicado, 1, 1);
    ato->addWidget(lblLivro, 2, 0);
    ato->addWidget(strLivro, 2, 1);
    ato->addWidget(lblFolha, 2, 2);
    ato->addWidget(strFolha, 2, 3);
    paineis_.insert(Painel::AtoPublicado, pnlAtoPublicado);

    pnlParte = NovoPainel(pai, QStringLiteral("pnlParte"));
    auto* parte = grade(pnlParte);
    listParte = new QListWidget(pnlParte);
    listParte->setObjectName(QStringLiteral("listParte"));
    listParte->setSelectionMode(QAbstractItemView::MultiSelection);
    parte->addWidget(Rotulo(pnlParte, QStringLiteral("lblParte"), QStringLiteral("Parte(s)")), 0,
                     0);
    parte->addWidget(listParte, 1, 0);
    paineis_.insert(Painel::Parte, pnlParte);

    pnlJulgamento = NovoPainel(pai, QStringLiteral("pnlJulgamento"));
    auto* julgamento = grade(pnlJulgamento);
    dtaJulgamento = new TwwDBDateTimePicker(pnlJulgamento, QStringLiteral("dtaJulgamento"));
    julgamento->addWidget(Rotulo(pnlJulgamento, QStringLiteral("lblJulgamento"),
                                 QStringLiteral("Data trânsito em julgado:")),
                          0, 0);
    julgamento->addWidget(dtaJulgamento, 0, 1);
    paineis_.insert(Painel::Julgamento, pnlJulgamento);
}

void TFormMovimentarProcessoCNJ::CriarLote() {
    TabMovLote = NovaAba(pgMovimentarProcesso, QStringLiteral("TabMovLote"),
                         QStringLiteral("Movimento em Lote"));
    auto* layout = new QGridLayout(TabMovLote);
    entradaLote = new TEntradaNumeroProcesso(
        TabMovLote, *Eventos, TEntradaNumeroProcesso::Nomes{},
        {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F2)});
    connect(entradaLote, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { BtnAdcionarProcessoClick(); });
    BtnAdcionarProcesso = new QPushButton(QStringLiteral("Inserir"), TabMovLote);
    BtnAdcionarProcesso->setObjectName(QStringLiteral("BtnAdcionarProcesso"));
    BtnRemoverProcesso = new QPushButton(QStringLiteral("Remover"), TabMovLote);
    BtnRemoverProcesso->setObjectName(QStringLiteral("BtnRemoverProcesso"));
    for (QPushButton* botao : {BtnAdcionarProcesso, BtnRemoverProcesso})
        botao->setAutoDefault(false);
    connect(BtnAdcionarProcesso, &QPushButton::clicked, this,
            [this] { BtnAdcionarProcessoClick(); });
    connect(BtnRemoverProcesso, &QPushButton::clicked, this, [this] { BtnRemoverProcessoClick(); });
    btLocalizarProcesso = new QPushButton(QStringLiteral("Localizar Processo"), TabMovLote);
    btLocalizarProcesso->setObjectName(QStringLiteral("btLocalizarProcesso"));
    btLocalizarProcesso->setAutoDefault(false);
    connect(btLocalizarProcesso, &QPushButton::clicked, this,
            [this] { btLocalizarProcessoClick(); });
    ListaProcessos = new QListWidget(TabMovLote);
    ListaProcessos->setObjectName(QStringLiteral("ListaProcessos"));
    ListaProcessos->setFont(QFont(QStringLiteral("Monospace")));
    connect(ListaProcessos, &QListWidget::itemClicked, this, [this] { ListaProcessosClick(); });
    layout->addWidget(entradaLote, 0, 0);
    layout->addWidget(BtnAdcionarProcesso, 0, 1);
    layout->addWidget(BtnRemoverProcesso, 0, 2);
    layout->addWidget(btLocalizarProcesso, 0, 3);
    layout->addWidget(ListaProcessos, 1, 0, 1, 4);
}

// ---------------------------------------------------------------- creation and show

void TFormMovimentarProcessoCNJ::FormCreate() {
    ModoConsulta = true;
    TFormBasicoProcesso::FormCreate();
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    catalogoPerfil_ = kSqlCatalogoPerfil;
    catalogoCompleto_ = kSqlCatalogoCompleto;
    CatalogoMovimentacao = SubstituirMarca(kSqlCatalogoNovo, kMarcaMovAuto, kCondicaoMovAuto);
    CatalogoRetorno = SubstituirMarca(kSqlCatalogoNovo, kMarcaMovRemessa, kCondicaoMovRemessa);
    FormMovimentarProcessoCNJ = this;
    Salvar->setEnabled(false);
    PainelAviso = std::make_unique<TPainelAvisoGp412012>();
    PainelAviso->SetPainel(pnlAviso);
}

void TFormMovimentarProcessoCNJ::FormDestroy() {
    tmrVerificaProcessoAberto->stop();
    TFormBasicoProcesso::FormDestroy();
    if (FormMovimentarProcessoCNJ == this) FormMovimentarProcessoCNJ = nullptr;
}

int TFormMovimentarProcessoCNJ::ProcessoCarregado() const {
    return intProcessoId->text().trimmed().toInt();
}

void TFormMovimentarProcessoCNJ::AbrirCatalogo(const QString& sql) {
    TSessao& sessao = Sessao();
    SqlTipoMovimentoCNJ->Close();
    SqlTipoMovimentoCNJ->setSql(sql);
    const QList<QPair<const char*, int>> valores = {{"IntUsuarioId", sessao.UsuarioId},
                                                    {"intsetorid", sessao.SetorId},
                                                    {"intMunicipioId", sessao.ComarcaId},
                                                    {"intPerfilId", sessao.PerfilId}};
    for (const auto& [nome, valor] : valores)
        if (Parametro* parametro = SqlTipoMovimentoCNJ->FindParam(nome)) *parametro = valor;
    SqlTipoMovimentoCNJ->Open();
    const QString valor = intTipoMovimentoCNJId->LookupValue();
    const QSignalBlocker bloqueio(intTipoMovimentoCNJId);
    intTipoMovimentoCNJId->DefinirConsulta(*SqlTipoMovimentoCNJ);
    intTipoMovimentoCNJId->SetLookupValue(valor);
}

void TFormMovimentarProcessoCNJ::FormShow() {
    VerificarRemessaPendente();
    AbrirCatalogo(SqlTipoMovimentoCNJ->Sql());
    AjustarPaineis();
    if (pgMovimentarProcesso->currentWidget() != tabMovimentacoes)
        pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    TFormBasicoProcesso::FormShow();
    ClasseCNJProcesso = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                            ? SqlProcesso->FieldByName("intClasseCNJId").AsInteger()
                            : 0;
    numeroCarregado_ = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                           ? SqlProcesso->FieldByName("strNumeroUnico").AsString()
                           : QString();
    const int perfil = Sessao().PerfilId;
    btnCancelarMovimento->setEnabled(perfil == 1 || perfil == 2);
    VerificarSetorProcesso();
    HabilitaCamposCadastro(false);
    btnCancelarMovimento->setVisible(perfil == 1 || perfil == 2);
    ReiniciarLote();
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabMovLote), false);
    entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    entradaApenso->BotaoNumeroUnico()->setEnabled(false);
    Salvar->setEnabled(false);
    ConsultarConclusoPendente();
    ReiniciarLocalizacao(false);
    VincularArtigosPendente = false;
    CarregarPartesDenunciadas();
    tmrVerificaProcessoAberto->start();
    OferecerVincularAssunto();
    MostrarAvisoProcesso();
}

void TFormMovimentarProcessoCNJ::OferecerVincularAssunto() {
    const int processo = ProcessoCarregado();
    if (processo <= 0) return;
    TSessao& sessao = Sessao();
    Query assuntos(sessao.Conexao, kSqlQtdAssunto);
    assuntos.ParamByName("intProcessoId") = processo;
    assuntos.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    assuntos.Open();
    if (assuntos.FieldByName("QtdAssunto").AsInteger() > 0) return;
    if (!Confirmar(QStringLiteral("Este processo deve ter pelo menos um Assunto Vinculado. "
                                  "Deseja vincular Assunto Agora?")))
        return;
    auto vincular = TFormModelo::Criar<TFormVincularAssunto>(this);
    vincular->intProcessoId->setText(QString::number(processo));
    vincular->intMunicipioComarcaId->setText(QString::number(sessao.ComarcaId));
    if (AoAbrirVincularAssunto)
        AoAbrirVincularAssunto(*vincular);
    else
        vincular->exec();
}

void TFormMovimentarProcessoCNJ::MostrarAvisoProcesso() {
    const int processo = ProcessoCarregado();
    TSessao& sessao = Sessao();
    PainelAviso->Exibir(processo > 0 && TPainelAvisoGp412012::ExistemPartesSemDocumento(
                                            sessao.ComarcaId, processo, sessao.Conexao));
}

void TFormMovimentarProcessoCNJ::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    QWidget* foco = QApplication::focusWidget();
    if (foco && (foco == entradaLote->EditNumero() || foco == entradaApenso->EditNumero())) return;
    TFormBasicoProcesso::FormKeyDown(Key, Shift);
}

// ---------------------------------------------------------------- remittance and sector

std::optional<UltimoProtocolo> TFormMovimentarProcessoCNJ::LerUltimoProtocolo(int processoId) {
    Query consulta(Sessao().Conexao, kSqlMovimentacaoSetor);
    consulta.ParamByName("intprocessoid") = processoId;
    consulta.ParamByName("intmunicipiocomarcaid") = Sessao().ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return std::nullopt;
    const QString protocolo = consulta.FieldByName("bolprotocolo").AsString();
    return UltimoProtocolo{protocolo.isEmpty() ? QChar() : protocolo.at(0),
                           consulta.FieldByName("intsetororigemid").AsInteger(),
                           consulta.FieldByName("intsetordestinoid").AsInteger()};
}

void TFormMovimentarProcessoCNJ::VerificarRemessaPendente() {
    const std::optional<UltimoProtocolo> ultimo = LerUltimoProtocolo(ProcessoCarregado());
    UltimoProtocoloEnvio = ultimo && ultimo->bolProtocolo == QLatin1Char('1');
    // A case with the judge is the magistrate's to move from his office,
    // though its last reception was in the registry office's sector.
    Inserir->setEnabled(NovoPermitido(ultimo, Sessao().SetorId) ||
                        ProcessoComMagistrado(ProcessoCarregado()));
}

void TFormMovimentarProcessoCNJ::VerificarSetorProcesso() {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    TSessao& sessao = Sessao();
    const int setorProcesso = SqlProcesso->FieldByName("intsetorid").AsInteger();
    if (setorProcesso == sessao.SetorId || ProcessoComMagistrado(ProcessoCarregado())) return;
    Query consulta(sessao.Conexao, kSqlSetorProcesso);
    consulta.ParamByName("intprocessoid") = ProcessoCarregado();
    consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    consulta.Open();
    std::optional<DestinoRemessa> destino;
    if (!consulta.IsEmpty())
        destino = DestinoRemessa{consulta.FieldByName("intSetorDestinoId").AsInteger(),
                                 consulta.FieldByName("strSetor").AsString(),
                                 consulta.FieldByName("intSetorOrigemId").AsInteger()};
    const std::optional<QString> aviso = AvisoSetorProcesso(setorProcesso, sessao.SetorId, destino);
    if (!aviso) return;
    MensagemInformacao(*aviso);
    Inserir->setEnabled(false);
    btnCancelarMovimento->setEnabled(false);
    btnAudiencias->setEnabled(false);
}

// ---------------------------------------------------------------- states

void TFormMovimentarProcessoCNJ::InserirClick() {
    // Another workstation may have sent or returned the case since the form
    // was shown: the catalogue follows the case as it stands now.
    VerificarRemessaPendente();
    if (!Inserir->isEnabled()) return;
    AbrirCatalogo(UltimoProtocoloEnvio ? CatalogoRetorno : CatalogoMovimentacao);
    pgMovimentarProcesso->setCurrentWidget(tabCadastroMovimento);
    TFormBasicoProcesso::InserirClick();
    Query hoje(Sessao().Conexao, kSqlDataHoje);
    hoje.Open();
    dtaMovimento->setText(hoje.FieldByName("datahoje").AsString());
    Salvar->setEnabled(true);
    gravadosLote_.Limpar();
    Apagar->setEnabled(true);
    ToolBar3->setEnabled(false);
    VistosEmCorreicao = QLatin1Char('N');
    ModoConsulta = false;
    {
        const QSignalBlocker bloqueio(intTipoMovimentoCNJId);
        inttipomovimentocnj->clear();
        intTipoMovimentoCNJId->SetLookupValue({});
    }
    strMovimento->clear();
    Label3->clear();
    HabilitaCamposCadastro(true);
    AjustarPaineis();
    GBoxMovimento->hide();
    inttipomovimentocnj->setFocus();
    lblCancelado->hide();
    chkCadastrarAudiencia->setChecked(false);
    intjuizid->SetLookupValue({});
    // Only a saved movement is published.
    btnEnviarDJ->setEnabled(false);
    ToolButton2->hide();
    ReiniciarLocalizacao(true);
    VincularArtigosPendente = false;
    CarregarPartesDenunciadas();
}

void TFormMovimentarProcessoCNJ::HabilitaCamposCadastro(bool habilitado) {
    strMovimento->setReadOnly(!habilitado);
    for (QWidget* controle :
         tabCadastroMovimento->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (controle == GBoxMovimento || qobject_cast<QLabel*>(controle)) continue;
        controle->setEnabled(habilitado);
    }
    for (QWidget* controle :
         {static_cast<QWidget*>(inttipomovimentocnj), static_cast<QWidget*>(intTipoMovimentoCNJId),
          static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(bolVistosEmCorreicao),
          static_cast<QWidget*>(pnlAreaPaineis)})
        controle->setEnabled(habilitado);
}

void TFormMovimentarProcessoCNJ::ApagarClick() {
    // Nothing is being edited: there is nothing to cancel.
    if (ModoConsulta) return;
    if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
    Cancelar2();
}

void TFormMovimentarProcessoCNJ::Cancelar2() {
    ModoConsulta = true;
    gravadosLote_.Limpar();
    Salvar->setEnabled(false);
    Inserir->setEnabled(true);
    TFormBasico::Localizar->setEnabled(true);
    Imprimir->setEnabled(true);
    Fechar->setEnabled(true);
    VerificarRemessaPendente();
    ReiniciarLote();
    AbrirCatalogo(catalogoCompleto_);
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    HabilitaCamposCadastro(false);
    Apagar->setEnabled(false);
    pnlJuiz->hide();
    ToolBar3->setEnabled(true);
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    CarregarCampos();
    GBoxMovimento->show();
    btnEnviarDJ->setEnabled(true);
    ReiniciarLocalizacao(false);
}

void TFormMovimentarProcessoCNJ::SqlPrincipalAfterScroll() {
    // Scrolling away from a new movement abandons it, after asking.
    if (!ModoConsulta) {
        if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
        ModoConsulta = true;
        Cancelar2();
        return;
    }
    GBoxMovimento->show();
    // An empty list would blank the case id with the other bound controls: a
    // case without movements keeps it.
    const QString processo = intProcessoId->text();
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (intProcessoId->text().isEmpty()) intProcessoId->setText(processo);
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        lblObservacao->clear();
        return;
    }
    dtaMovimento->setText(SqlPrincipal->FieldByName("dtaMovimento").AsString());
    lblCancelado->setVisible(SqlPrincipal->FieldByName("bolCancelado").AsString() == u"S");
    lblObservacao->setText(SqlPrincipal->FieldByName("strMovimentoTruncado").AsString());
    const bool publicado = SqlPrincipal->FieldByName("temPublicacao").AsString() == u"S";
    btnEnviarDJ->setText(publicado ? QStringLiteral("Reenviar DJ") : QStringLiteral("Enviar DJ"));
    btnEnviarDJ->setEnabled(true);
    ToolButton2->setEnabled(publicado);
    if (!Salvar->isEnabled())
        MostrarBotoesPublicacao(
            SqlPrincipal->FieldByName("intTipoMovimentoCNJGrupoId").AsInteger());
}

void TFormMovimentarProcessoCNJ::MostrarBotoesPublicacao(int grupo) {
    const bool visivel = grupo == 1 || grupo == 2 || grupo == 3 ||
                         intTipoMovimentoCNJId->LookupValue() == QStringLiteral("11383");
    btnEnviarDJ->setVisible(visivel);
    ToolButton2->setVisible(visivel);
}

void TFormMovimentarProcessoCNJ::btnEnviarDJClick() {
    if (!ModoConsulta) {
        ShowMessage(
            QStringLiteral("Somente poderá publicar as movimentações salvas. \r\n Caso queira "
                           "publicar esta movimentação, escolha sim na opção Publicar no DJ."));
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    if (SqlPrincipal->FieldByName("temPublicacao").AsString() == u"S" &&
        !Confirmar(QStringLiteral("Já existe publicação desta movimentação\r\nDeseja continuar?")))
        return;
    pgMovimentarProcesso->setCurrentWidget(tabCadastroMovimento);
    pgMovimentarProcessoChange();
    {
        auto prePublicacao = TFormModelo::Criar<TFormPrePublicacao>(this);
        prePublicacao->Movimento = MovimentoParaPublicar::Do(*this);
        if (AoAbrirPrePublicacao)
            AoAbrirPrePublicacao(*prePublicacao);
        else
            prePublicacao->exec();
    }
    SqlPrincipal->Close();
    PreencherParametros(*SqlPrincipal);
    SqlPrincipal->Open();
    if (!SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
}

void TFormMovimentarProcessoCNJ::intdocumentogrupoidChange() {
    const bool mandados = intdocumentogrupoid->LookupValue().toInt() == kGrupoMandados;
    if (mandados)
        PreencherLista(intmandadoid, kSqlMandadosAbertos,
                       {{"intProcessoId", intProcessoId->text().toInt()},
                        {"intMunicipioComarcaId", Sessao().ComarcaId}});
    for (QWidget* w : {static_cast<QWidget*>(lblMandados), static_cast<QWidget*>(intmandadoid),
                       static_cast<QWidget*>(btnImpressaoExpediente)})
        w->setVisible(mandados);
}

void TFormMovimentarProcessoCNJ::btnImpressaoExpedienteClick() {
    if (intmandadoid->isHidden() || intmandadoid->Linhas().Linhas.isEmpty()) return;
    const int mandado = intmandadoid->LookupValue().toInt();
    if (mandado <= 0) return;
    VisualizarMandado(this, mandado, AoMostrarMandado);
}

void TFormMovimentarProcessoCNJ::ToolButton2Click() {
    auto publicacoes = TFormModelo::Criar<TFormDjOnline>(this);
    if (AoAbrirPublicacoes)
        AoAbrirPublicacoes(*publicacoes);
    else
        publicacoes->exec();
}

void TFormMovimentarProcessoCNJ::pgMovimentarProcessoChange() {
    if (pgMovimentarProcesso->currentWidget() != tabCadastroMovimento) return;
    if (!Inserir->isEnabled() || !ModoConsulta) return;
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    intTipoMovimentoCNJId->SetLookupValue(
        SqlPrincipal->FieldByName("intTipoMovimentoCNJId").AsString());
    intTipoMovimentoCNJIdExit();
    CarregarCampos();
}

void TFormMovimentarProcessoCNJ::strMovimentoChange() {
    if (strMovimento->toPlainText().size() > kTamanhoMaximoMovimento) {
        QString texto = strMovimento->toPlainText().left(kTamanhoMaximoMovimento);
        const QSignalBlocker bloqueio(strMovimento);
        strMovimento->setPlainText(texto);
        strMovimento->moveCursor(QTextCursor::End);
    }
    strMovimento->setPalette(QApplication::palette(strMovimento));
    lblContadorMovimento->setText(
        ContadorMovimento(static_cast<int>(strMovimento->toPlainText().size())));
}

void TFormMovimentarProcessoCNJ::bolVistosEmCorreicaoClick() {
    VistosEmCorreicao = bolVistosEmCorreicao->isChecked() ? QLatin1Char('S') : QLatin1Char('N');
}

void TFormMovimentarProcessoCNJ::SpeedButton2Click() {
    if (GBoxMovimento->isVisible()) strMovimento->setFocus();
    pnlAguarde->show();
    auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(this);
    lista->RestringirPerfil = true;
    lista->SqlBase = SqlTipoMovimentoCNJ->Sql();
    lista->exec();
    if (lista->Selecionou) {
        intTipoMovimentoCNJId->SetLookupValue(lista->CodigoSelecionado);
        intTipoMovimentoCNJIdChange();
        intTipoMovimentoCNJIdExit();
    }
    pnlAguarde->hide();
}

// ---------------------------------------------------------------- the type and its panels

QString TFormMovimentarProcessoCNJ::ColunaTipoAtual(const QString& coluna) const {
    return intTipoMovimentoCNJId->ValorDaColuna(coluna);
}

FlagsTipoMovimento TFormMovimentarProcessoCNJ::FlagsDoTipoAtual() const {
    FlagsTipoMovimento f;
    f.tipo = intTipoMovimentoCNJId->LookupValue().toInt();
    const auto flag = [this](const char* coluna) {
        return Sim(ColunaTipoAtual(QString::fromLatin1(coluna)));
    };
    f.juiz = flag("bolSolicitaJuiz");
    f.setor = flag("bolSolicitaSetor");
    f.conclusao = flag("bolSolicitaConclusao");
    f.peticao = flag("bolSolicitaTipoPeticao");
    f.documento = flag("bolSolicitaDocumento");
    f.destinatario = flag("bolSolicitaDestinatario");
    f.leilao = flag("bolSolicitaLeilao");
    f.tribunal = flag("bolSolicitaTribunal");
    f.audiencia = flag("bolSolicitaAudiencia");
    f.apenso = flag("bolSolicitaApenso");
    f.decisaoAnterior = flag("bolSolicitaDecisaoAnterior");
    f.mandadoOficio = flag("bolSolicitaMandadoOficio");
    f.distribuicao = flag("bolDistribuicao");
    f.redistribuicao = flag("bolRedistribuicao");
    f.ato = flag("bolSolicitaAto");
    f.parte = flag("bolSolicitaParte");
    return f;
}

QFrame* TFormMovimentarProcessoCNJ::PainelDe(Painel painel) const {
    return paineis_.value(painel);
}

void TFormMovimentarProcessoCNJ::AjustarPaineis(QFrame* painel, bool visivel) {
    if (!painel) {
        for (QFrame* p : paineis_) p->hide();
        chkCadastrarAudiencia->setVisible(ColunaTipoAtual(QStringLiteral("bolAto")) == u"1");
        return;
    }
    painel->setVisible(visivel);
}

void TFormMovimentarProcessoCNJ::AplicarRegraPaineis(bool comPartes) {
    const FlagsTipoMovimento flags = FlagsDoTipoAtual();
    const QSet<Painel> paineis = PaineisDoTipo(flags, comPartes);
    for (Painel painel : paineis) AjustarPaineis(PainelDe(painel), true);
    lblJuiz->setText(flags.tipo == kTipoSecretario ? QStringLiteral("Sec.:")
                                                   : QStringLiteral("Juiz(a)"));
    const bool peticao = flags.tipo == kTipoPeticao;
    lblPeticaoIntermediaria->setVisible(peticao);
    intPeticaoIntermediariaId->setVisible(peticao);
    const bool livro = flags.tipo == kTipoPublicacao;
    for (QWidget* controle : {static_cast<QWidget*>(lblLivro), static_cast<QWidget*>(strLivro),
                              static_cast<QWidget*>(lblFolha), static_cast<QWidget*>(strFolha)})
        controle->setVisible(livro);
    if (paineis.contains(Painel::AtoPublicado)) {
        strLivro->clear();
        strFolha->clear();
    }
    if (paineis.contains(Painel::Destinatario)) FiltrarDestinatarios();
    const int grupo = intdocumentogrupoid->LookupValue().toInt();
    const int lote = pgMovimentarProcesso->indexOf(TabMovLote);
    pgMovimentarProcesso->setTabVisible(lote, comPartes ? LoteVisivel(flags, grupo) : true);
}

void TFormMovimentarProcessoCNJ::inttipomovimentocnjExit() {
    const QString numero = inttipomovimentocnj->text().trimmed();
    if (numero.isEmpty()) return;
    intTipoMovimentoCNJId->SetLookupValue(numero);
    intTipoMovimentoCNJIdChange();
    intTipoMovimentoCNJIdExit();
    strMovimento->setFocus();
}

void TFormMovimentarProcessoCNJ::intTipoMovimentoCNJIdChange() {
    inttipomovimentocnj->setText(intTipoMovimentoCNJId->LookupValue());
    Label3->setText(ColunaTipoAtual(QStringLiteral("strTipoMovimentoCNJDescricao")));
    AjustarPaineis();
    GBoxMovimento->show();
    if (!intTipoMovimentoCNJId->currentText().isEmpty()) AplicarRegraPaineis(false);
    ReiniciarLote();
}

void TFormMovimentarProcessoCNJ::intTipoMovimentoCNJIdClick() {
    AjustarPaineis();
    GBoxMovimento->show();
    if (!intTipoMovimentoCNJId->currentText().isEmpty()) AplicarRegraPaineis(true);
}

void TFormMovimentarProcessoCNJ::intTipoMovimentoCNJIdExit() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        SolicitaPartes = false;
        inttipomovimentocnj->setText(intTipoMovimentoCNJId->LookupValue());
        Label3->setText(ColunaTipoAtual(QStringLiteral("strTipoMovimentoCNJDescricao")));
        AjustarPaineis();
        GBoxMovimento->show();
        if (!intTipoMovimentoCNJId->currentText().isEmpty()) {
            const FlagsTipoMovimento flags = FlagsDoTipoAtual();
            const QSet<Painel> paineis = PaineisDoTipo(flags, true);
            TSessao& sessao = Sessao();
            const int processo = ProcessoCarregado();
            if (paineis.contains(Painel::Juiz)) CarregarJuizes();
            if (paineis.contains(Painel::SetorDestino))
                PreencherLista(intSetorDestinoId, kSqlSetores,
                               {{"intsetororigemid", sessao.SetorId},
                                {"intMunicipioComarcaId", sessao.ComarcaId}});
            if (paineis.contains(Painel::TipoConclusao))
                PreencherLista(intTipoConclusaoId, kSqlTiposConclusao, {});
            if (paineis.contains(Painel::Documento))
                PreencherLista(intdocumentogrupoid, kSqlGruposDocumento, {});
            if (paineis.contains(Painel::TipoPeticao)) {
                PreencherLista(intTipoPeticaoId, kSqlTiposPeticao, {});
                if (flags.tipo == kTipoPeticao && !ModoConsulta)
                    PreencherLista(
                        intPeticaoIntermediariaId, kSqlPeticoesAbertas,
                        {{"intProcessoId", processo}, {"intMunicipioComarcaId", sessao.ComarcaId}});
            }
            if (paineis.contains(Painel::DtaHraLocal)) {
                PreencherLista(intSituacaoEventoid, kSqlSituacoesEvento, {});
                if (!ModoConsulta) {
                    Query hoje(sessao.Conexao, kSqlDataHoje);
                    hoje.Open();
                    dtaEvento->setText(hoje.FieldByName("datahoje").AsString());
                }
            }
            if (paineis.contains(Painel::Apenso)) {
                lblOk->clear();
                entradaApenso->SetTextoNumero({});
                qtdVolumes->setText(QStringLiteral("0"));
            }
            if (paineis.contains(Painel::DecisaoAnterior)) {
                lblDataDecisaoAnterior->clear();
                const QVariant anterior =
                    ModoConsulta && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()
                        ? QVariant(SqlPrincipal->FieldByName("intMovimentoAnteriorId").AsInteger())
                        : QVariant();
                PreencherLista(strDecisaoAnterior, kSqlDecisoesAnteriores,
                               {{"intProcessoId", processo},
                                {"intMunicipioComarcaId", sessao.ComarcaId},
                                {"intMovimentoId", anterior}});
                if (anterior.isValid()) strDecisaoAnterior->SetLookupValue(anterior.toString());
            }
            if (paineis.contains(Painel::Parte)) {
                SolicitaPartes = true;
                CarregarPartes();
            }
            AplicarRegraPaineis(true);
        }
    } catch (const std::exception&) {
        QApplication::restoreOverrideCursor();
        MensagemErro(QStringLiteral("Erro ao montar painéis"));
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TFormMovimentarProcessoCNJ::CarregarJuizes() {
    TSessao& sessao = Sessao();
    const bool secretario = intTipoMovimentoCNJId->LookupValue().toInt() == kTipoSecretario;
    if (secretario)
        PreencherLista(
            intjuizid, kSqlEscrivaes,
            {{"intCartorioId", sessao.CartorioId}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    else
        PreencherLista(
            intjuizid, kSqlJuizes,
            {{"intProcessoId", ProcessoCarregado()}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    lblJuiz->setText(secretario ? QStringLiteral("Sec.:") : QStringLiteral("Juiz(a)"));
    const bool mostrarNome = secretario && ModoConsulta;
    strEscrivao->setVisible(mostrarNome);
    intjuizid->setVisible(!mostrarNome);
    if (mostrarNome && !intjuizid->Linhas().Linhas.isEmpty())
        strEscrivao->setText(intjuizid->Linhas().Linhas.first().value(1));
    pnlJuiz->show();
}

void TFormMovimentarProcessoCNJ::CarregarPartes() {
    TSessao& sessao = Sessao();
    const bool mesmoSetor = SqlProcesso->Active() && !SqlProcesso->IsEmpty() &&
                            SqlProcesso->FieldByName("intsetorid").AsInteger() == sessao.SetorId;
    Query partes(sessao.Conexao, kSqlPartes);
    partes.ParamByName("bolMesmoSetor") = mesmoSetor ? QStringLiteral("S") : QStringLiteral("N");
    partes.ParamByName("intProcessoId") = ProcessoCarregado();
    partes.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    partes.Open();
    listParte->clear();
    for (partes.First(); !partes.Eof(); partes.Next())
        listParte->addItem(partes.FieldByName("IdProcessoParte").AsString() +
                           QStringLiteral(" - ") + partes.FieldByName("strParte").AsString());
    if (!ModoConsulta || !SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    Query gravadas(sessao.Conexao, kSqlPartesDoMovimento);
    gravadas.ParamByName("intMovimentoId") =
        SqlPrincipal->FieldByName("intMovimentoId").AsInteger();
    gravadas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    gravadas.Open();
    for (gravadas.First(); !gravadas.Eof(); gravadas.Next()) {
        const QString id = gravadas.FieldByName("IdProcessoParte").AsString();
        for (int i = 0; i < listParte->count(); ++i)
            if (listParte->item(i)->text().startsWith(id + QStringLiteral(" - ")))
                listParte->item(i)->setSelected(true);
    }
}

void TFormMovimentarProcessoCNJ::FiltrarDestinatarios() {
    PreencherLista(intdestinatarioid, kSqlDestinatarios, {});
    const int tipo = intTipoMovimentoCNJId->LookupValue().toInt();
    if ((ClasseCNJProcesso != 115 && ClasseCNJProcesso != 279) || tipo != kTipoEntregaCarga) return;
    TabelaLookup tabela = intdestinatarioid->Linhas();
    const int chave = static_cast<int>(tabela.Colunas.indexOf(QStringLiteral("intdestinatarioid")));
    tabela.Linhas.removeIf(
        [chave](const QStringList& linha) { return linha.value(chave) == u"3"; });
    intdestinatarioid->DefinirLinhas(tabela);
}

void TFormMovimentarProcessoCNJ::intdestinatarioidChange() {
    if (intdestinatarioid->LookupValue() == u"1") {
        pnlOab->show();
        strOab->setFocus();
        return;
    }
    strOab->clear();
    strAdvogado->SetLookupValue({});
    pnlOab->hide();
}

void TFormMovimentarProcessoCNJ::strOabExit() {
    if (Inserir->isEnabled()) return;
    const QString oab = strOab->text().trimmed();
    if (oab.isEmpty()) {
        ShowMessage(QStringLiteral("Informe o número da oab."));
        return;
    }
    PreencherLista(strAdvogado, kSqlAdvogados, {{"strOab", oab}});
    const QList<QStringList>& linhas = strAdvogado->Linhas().Linhas;
    if (linhas.isEmpty()) {
        ShowMessage(QStringLiteral("Por favor, digite uma oab válida."));
        strOab->setFocus();
        return;
    }
    if (linhas.size() == 1) strAdvogado->SetLookupValue(linhas.first().value(0));
    strAdvogado->setFocus();
    if (linhas.size() > 1) strAdvogado->showPopup();
}

void TFormMovimentarProcessoCNJ::strAdvogadoChange() {
    strAdvogado->setPalette(QApplication::palette(strAdvogado));
    const QString oab = strAdvogado->ValorDaColuna(QStringLiteral("strOab"));
    if (!oab.isEmpty()) strOab->setText(oab);
}

void TFormMovimentarProcessoCNJ::intSetorDestinoIdChange() {
    const int setor = intSetorDestinoId->LookupValue().toInt();
    const bool baixa = Sim(intSetorDestinoId->ValorDaColuna(QStringLiteral("BolBaixa")));
    BolDeclinioCompetencia->setChecked(false);
    if (baixa && setor != kSetorBaixaAutomatica) {
        BolDeclinioCompetencia->show();
        BolDeclinioCompetencia->setEnabled(true);
        lblAviso->clear();
        return;
    }
    BolDeclinioCompetencia->hide();
    BolDeclinioCompetencia->setEnabled(false);
    lblAviso->setText(setor == kSetorBaixaAutomatica ? kAvisoBaixa : QString());
}

void TFormMovimentarProcessoCNJ::BolDeclinioCompetenciaClick() {
    if (!BolDeclinioCompetencia->isChecked()) {
        pnlJuiz->hide();
        lblAviso->clear();
        return;
    }
    TSessao& sessao = Sessao();
    PreencherLista(
        intjuizid, kSqlJuizes,
        {{"intProcessoId", ProcessoCarregado()}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    lblJuiz->setText(QStringLiteral("Juiz(a)"));
    intjuizid->show();
    strEscrivao->hide();
    pnlJuiz->show();
    lblAviso->setText(kAvisoBaixa);
}

void TFormMovimentarProcessoCNJ::strDecisaoAnteriorChange() {
    const QString data = strDecisaoAnterior->ValorDaColuna(QStringLiteral("dtaMovimento"));
    lblDataDecisaoAnterior->setText(QStringLiteral("Data:  ") + data);
    if (!ModoConsulta && !strDecisaoAnterior->LookupValue().isEmpty())
        strMovimento->setPlainText(
            strDecisaoAnterior->ValorDaColuna(QStringLiteral("strMovimento")));
}

void TFormMovimentarProcessoCNJ::btnPesquisarClick() {
    if (entradaApenso->Vazio()) return;
    TSessao& sessao = Sessao();
    QString id;
    if (entradaApenso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
        const PartesNumeroUnico partes = entradaApenso->Partes();
        id = sessao.BuscarIdProcesso(partes[0].rightJustified(7, QLatin1Char('0')), partes[1],
                                     partes[2], SemZerosAEsquerda(partes[5]));
    } else {
        id = entradaApenso->TextoNumero();
    }
    const int tipo = intTipoMovimentoCNJId->LookupValue().toInt();
    bool encontrado = false;
    if (tipo == kTipoApensamento) {
        Query consulta(
            sessao.Conexao,
            QStringLiteral("select intProcessoId from viewProcesso"
                           " where intSetorId = :intsetorid and intProcessoId = :intprocessoid"
                           "   and intMunicipioComarcaId = :intMunicipioComarcaId"));
        consulta.ParamByName("intsetorid") = sessao.SetorId;
        consulta.ParamByName("intprocessoid") = id.toInt();
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.Open();
        encontrado = !consulta.IsEmpty();
    } else if (tipo == kTipoDesapensamento) {
        Query consulta(
            sessao.Conexao,
            QStringLiteral("select intProcessoApensadoId, intVolumes from tblProcessoApenso"
                           " where intMunicipioComarcaId = :intMunicipioComarcaId"
                           "   and intProcessoPrincipalId = :intProcessoPrincipalId"
                           "   and intProcessoApensadoId = :intProcessoApensadoId"));
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.ParamByName("intProcessoPrincipalId") = ProcessoCarregado();
        consulta.ParamByName("intProcessoApensadoId") = id.toInt();
        consulta.Open();
        encontrado = !consulta.IsEmpty();
        if (encontrado) qtdVolumes->setText(consulta.FieldByName("intVolumes").AsString());
    } else {
        // Any other type: the appended case must exist in the district.
        Query consulta(sessao.Conexao,
                       QStringLiteral("select intProcessoId from tblProcesso"
                                      " where intProcessoId = :intprocessoid"
                                      "   and intMunicipioComarcaId = :intMunicipioComarcaId"));
        consulta.ParamByName("intprocessoid") = id.toInt();
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.Open();
        encontrado = !consulta.IsEmpty();
    }
    if (encontrado) {
        lblOk->setText(QStringLiteral("Processo válido."));
        return;
    }
    MensagemInformacao(QStringLiteral("Processo nº ") + id +
                       QStringLiteral(" não pertence a esta vara. Tente novamente."));
    lblOk->clear();
    entradaApenso->FocarNumero();
}

// ---------------------------------------------------------------- the batch

void TFormMovimentarProcessoCNJ::ReiniciarLote() {
    ListaProcessos->clear();
    ListaProcessos->addItem(LinhaLoteProcesso(numeroCarregado_, ProcessoCarregado()));
}

QList<int> TFormMovimentarProcessoCNJ::ProcessosDoLote() const {
    QList<int> ids;
    for (int i = 0; i < ListaProcessos->count(); ++i)
        ids.append(IdDaLinhaLote(ListaProcessos->item(i)->text()));
    return ids;
}

void TFormMovimentarProcessoCNJ::BtnAdcionarProcessoClick() {
    if (entradaLote->Vazio()) {
        ShowMessage(QStringLiteral("Entre com o número do processo!"));
        entradaLote->FocarNumero();
        return;
    }
    TSessao& sessao = Sessao();
    QString id;
    QString numero;
    if (entradaLote->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
        const PartesNumeroUnico partes = entradaLote->Partes();
        id = sessao.BuscarIdProcesso(SemZerosAEsquerda(partes[0]), partes[1], partes[2],
                                     SemZerosAEsquerda(partes[5]));
        numero = entradaLote->NumeroUnico();
    } else {
        id = entradaLote->TextoNumero();
        numero = sessao.BuscarNumeroUnico(id);
    }
    const QString linhaNova = LinhaLoteProcesso(numero, 0);
    for (int i = 0; i < ListaProcessos->count(); ++i) {
        if (NumeroDaLinhaLote(ListaProcessos->item(i)->text()) == NumeroDaLinhaLote(linhaNova)) {
            ShowMessage(QStringLiteral("Processo já adicionado à lista."));
            return;
        }
    }
    if (id.isEmpty() || id == u"-1") {
        ShowMessage(QStringLiteral("Processo não encontrado. Tente novamente."));
        return;
    }
    Query localizar(sessao.Conexao, kSqlLocalizarProcesso);
    localizar.ParamByName("intProcessoId") = id.toInt();
    localizar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    localizar.ParamByName("intSetorId") = sessao.SetorId;
    localizar.Open();
    if (localizar.IsEmpty()) {
        ShowMessage(
            QStringLiteral("Processo não localizado ou não pertence à vara. Verifique o número."));
        return;
    }
    const std::optional<QString> recusa =
        RecusaCondicaoRemessa(UltimoProtocoloEnvio, LerUltimoProtocolo(id.toInt()),
                              intTipoMovimentoCNJId->LookupValue().toInt());
    if (recusa) {
        ShowMessage(*recusa);
        return;
    }
    ListaProcessos->addItem(LinhaLoteProcesso(numero, id.toInt()));
    entradaLote->LimparParaProximo();
}

void TFormMovimentarProcessoCNJ::BtnRemoverProcessoClick() {
    const int linha = ListaProcessos->currentRow();
    if (linha < 0) return;
    if (linha == 0) {
        ShowMessage(QStringLiteral("O processo principal não pode ser removido!"));
        return;
    }
    delete ListaProcessos->takeItem(linha);
}

void TFormMovimentarProcessoCNJ::ListaProcessosClick() {
    QListWidgetItem* item = ListaProcessos->currentItem();
    if (item) MostrarDadosProcesso(IdDaLinhaLote(item->text()));
}

void TFormMovimentarProcessoCNJ::TabMovLoteShow() {
    if (!ModoConsulta && !Inserir->isEnabled()) return;
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    ShowMessage(QStringLiteral(
        "Você deve clicar no botão Inserir antes de acrescentar processos à movimentação."));
}

// ---------------------------------------------------------------- open-case check and switch

void TFormMovimentarProcessoCNJ::tmrVerificaProcessoAbertoTimer() {
    tmrVerificaProcessoAberto->stop();
    // A case without movements is valid: its header and the edit must agree.
    const int cabecalho = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                              ? SqlProcesso->FieldByName("intProcessoId").AsInteger()
                              : 0;
    const int edit = ProcessoCarregado();
    bool confere = cabecalho != 0 && cabecalho == edit;
    if (confere && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        confere = SqlPrincipal->FieldByName("intProcessoId").AsInteger() == edit;
    if (confere) return;
    ShowMessage(QStringLiteral(
        "O processo carregado não corresponde ao processo pesquisado, esta tela será fechada.\r\r"
        "Tente novamente!"));
    FecharClick();
}

void TFormMovimentarProcessoCNJ::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    VerificarSetorProcesso();
    MostrarAvisoProcesso();
}

// ---------------------------------------------------------------- recording

bool TFormMovimentarProcessoCNJ::Exigir(QWidget* controle, bool preenchido,
                                        const QString& mensagem) {
    if (preenchido) return true;
    ShowMessage(QStringLiteral("Você deve preencher os campos em vermelho."));
    pgMovimentarProcesso->setCurrentWidget(tabCadastroMovimento);
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, QColor(0xAE, 0xAE, 0xFF));
    controle->setPalette(paleta);
    controle->setFocus();
    if (!mensagem.isEmpty()) ShowMessage(mensagem);
    return false;
}

// The details the type asks for, in a fixed order; the first missing one
// stops with its message.
bool TFormMovimentarProcessoCNJ::ValidarCadastro() {
    const FlagsTipoMovimento f = FlagsDoTipoAtual();
    const auto lista = [](TwwDBLookupCombo* c) {
        return !c->LookupValue().isEmpty() && !c->DisplayValue().isEmpty();
    };
    const auto data = [](TwwDBDateTimePicker* c) { return c->Date().isValid(); };
    const auto texto = [](QLineEdit* c) { return !c->text().trimmed().isEmpty(); };

    if (cbMudarLocalizacaoFisica->isChecked() &&
        !Exigir(strLocalizacao, texto(strLocalizacao),
                QStringLiteral("É necessário informar a nova localização física do processo.")))
        return false;
    if (BolDeclinioCompetencia->isChecked() &&
        !Exigir(intjuizid, lista(intjuizid),
                QStringLiteral("É necessário informar o Juiz que determinou o Declínio de "
                               "Competência.")))
        return false;
    if (f.tipo == kTipoSecretario) {
        if (!Exigir(intjuizid, lista(intjuizid),
                    QStringLiteral("É necessário informar o Secretário.")))
            return false;
    } else if (f.juiz && !Exigir(intjuizid, lista(intjuizid),
                                 QStringLiteral("É necessário informar o Juiz.")))
        return false;
    if (f.parte && listParte->selectedItems().isEmpty() &&
        !Exigir(listParte, false, QStringLiteral("É necessário selecionar pelo menos uma parte.")))
        return false;
    if (f.tipo != kTipoConclusao && strMovimento->toPlainText().trimmed().isEmpty() &&
        !Exigir(strMovimento, false,
                QStringLiteral("É necessário preencher a descrição do movimento.")))
        return false;
    if (f.conclusao && !Exigir(intTipoConclusaoId, lista(intTipoConclusaoId),
                               QStringLiteral("É necessário informar o tipo de conclusão.")))
        return false;
    if (f.destinatario) {
        if (!Exigir(intdestinatarioid, lista(intdestinatarioid),
                    QStringLiteral("É necessário informar o destinatário.")))
            return false;
        if (intdestinatarioid->LookupValue() == u"1") {
            if (!Exigir(strOab, texto(strOab),
                        QStringLiteral("É necessário informar a OAB do advogado.")))
                return false;
            if (!Exigir(strAdvogado, lista(strAdvogado),
                        QStringLiteral("É necessário informar o advogado.")))
                return false;
        }
    }
    if (f.setor && !Exigir(intSetorDestinoId, lista(intSetorDestinoId),
                           QStringLiteral("É necessário informar o setor de destino.")))
        return false;
    if (f.documento && !Exigir(intdocumentogrupoid, lista(intdocumentogrupoid),
                               QStringLiteral("É necessário informar o grupo do documento.")))
        return false;
    if (f.ato) {
        if (!Exigir(edtAtoPublicado, texto(edtAtoPublicado),
                    QStringLiteral("É necessário informar o ato publicado ou republicado.")))
            return false;
        if (!Exigir(dtaDataPublicado, data(dtaDataPublicado),
                    QStringLiteral("É necessário informar a data da publicação ou republicação "
                                   "do ato.")))
            return false;
    }
    if (f.leilao || f.tribunal || f.audiencia) {
        if (!Exigir(intSituacaoEventoid, lista(intSituacaoEventoid),
                    QStringLiteral("É necessário informar a situação do evento.")))
            return false;
        if (!Exigir(dtaEvento, data(dtaEvento),
                    QStringLiteral("É necessário informar a data do evento.")))
            return false;
        if (!Exigir(strlocalevento, texto(strlocalevento),
                    QStringLiteral("É necessário informar o local do evento.")))
            return false;
    }
    if (f.apenso) {
        if (!Exigir(entradaApenso->EditNumero(), !entradaApenso->Vazio(),
                    QStringLiteral("É necessário informar o processo a ser apensado.")))
            return false;
        if (!Exigir(qtdVolumes, texto(qtdVolumes),
                    QStringLiteral("É necessário informar a quantidade de volumes do processo a "
                                   "ser apensado.")))
            return false;
        const QString numero =
            entradaApenso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico
                ? entradaApenso->NumeroUnico()
                : Sessao().BuscarNumeroUnico(entradaApenso->TextoNumero());
        if (!Confirmar(
                QStringLiteral("Nesse processo de apensamento, o processo PRINCIPAL será o ") +
                numeroCarregado_ + QStringLiteral(" e o SECUNDÁRIO será o ") + numero +
                QStringLiteral(".\rAs informações estão corretas? Deseja continuar?")))
            return false;
    }
    if (pnlJulgamento->isVisible() &&
        !Exigir(dtaJulgamento, data(dtaJulgamento),
                QStringLiteral("É necessário informar a data do trânsito em julgado.")))
        return false;
    if (f.peticao && !Exigir(intTipoPeticaoId, lista(intTipoPeticaoId),
                             QStringLiteral("É necessário informar o tipo de petição.")))
        return false;
    if (f.tipo == kTipoPeticao &&
        !Exigir(intPeticaoIntermediariaId, lista(intPeticaoIntermediariaId),
                QStringLiteral("É necessário informar a petição intermediária")))
        return false;
    return true;
}

// Send and return types: every case has parties (or the user moves it
// anyway), none is appended to an active case, and the user accepts that
// the active appended cases move along.
bool TFormMovimentarProcessoCNJ::VerificarProtocolo(const QList<int>& lote) {
    TSessao& sessao = Sessao();
    for (int id : lote) {
        Query partes(sessao.Conexao, kSqlContarPartes);
        partes.ParamByName("intProcessoId") = id;
        partes.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        partes.Open();
        if (partes.FieldByName("qtd").AsInteger() == 0 &&
            !Confirmar(QStringLiteral("Processo No. ") + QString::number(id) +
                           QStringLiteral(" NÃO possui partes cadastradas.\rEsse processo NÃO será "
                                          "impresso no PROTOCOLO DE ENTREGA / DEVOLUÇÃO.\rDeseja "
                                          "movimentar o processo assim mesmo ?"),
                       TipoMensagem::Aviso))
            return false;
    }
    for (int id : lote) {
        Query principal(sessao.Conexao, kSqlPrincipalAtivo);
        principal.ParamByName("intProcessoId") = id;
        principal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        principal.Open();
        if (!principal.IsEmpty()) {
            MensagemErro(QStringLiteral("O processo ") + QString::number(id) +
                         QStringLiteral(" está apensado´ ao processo ") +
                         principal.FieldByName("intProcessoPrincipalId").AsString() +
                         QStringLiteral(". Este tipo de movimentação só é permitida a partir do "
                                        "processo principal."));
            return false;
        }
    }
    QString lista;
    apensosProtocolo_.clear();
    for (int id : lote) {
        Query apensos(sessao.Conexao, kSqlApensosAtivos);
        apensos.ParamByName("intProcessoId") = id;
        apensos.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        apensos.Open();
        if (apensos.IsEmpty()) continue;
        for (apensos.First(); !apensos.Eof(); apensos.Next()) {
            lista +=
                QStringLiteral("\r   - ") + apensos.FieldByName("intProcessoApensadoId").AsString();
            apensosProtocolo_.append(apensos.FieldByName("intProcessoApensadoId").AsInteger());
        }
        if (!Confirmar(QStringLiteral("Existem processos apensados ao processo ") +
                       QString::number(id) +
                       QStringLiteral(". Todos esses processos serão movimentados em cadeia.\r"
                                      "Lista de processos apensados:") +
                       lista + QStringLiteral("\rDeseja continuar?")))
            return false;
    }
    return true;
}

void TFormMovimentarProcessoCNJ::SalvarClick() {
    if (ModoConsulta) return;
    TSessao& sessao = Sessao();
    const QList<int> lote = ProcessosDoLote();
    if (lote.isEmpty() || ListaProcessos->count() == 0) {
        MensagemAviso(
            QStringLiteral("Nenhum processo na lista para movimentar.\rClique na aba "
                           "Movimento em Lote e digite o(s) processo(s)."));
        return;
    }
    const int carregado = ProcessoCarregado();
    if (carregado <= 0 || intProcessoId->text().trimmed() == u"99999999") {
        MensagemErro(
            QStringLiteral("O processo não foi carregado totalmente. Feche a janela de "
                           "movimentação, abra novamente e tente.\rSe o erro persistir, "
                           "entre em contato com o setor de atendimento ao usuário."));
        return;
    }
    const FlagsTipoMovimento f = FlagsDoTipoAtual();
    if (f.tipo <= 0) {
        Exigir(intTipoMovimentoCNJId, false, {});
        return;
    }
    const int perfilTipo = ColunaTipoAtual(QStringLiteral("intPerfilId")).toInt();
    {
        Query conclusao(sessao.Conexao, kSqlConclusaoAberta);
        conclusao.ParamByName("intProcessoId") = carregado;
        conclusao.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        conclusao.Open();
        if (!conclusao.IsEmpty()) {
            const bool semRecebimento = conclusao.FieldByName("dtaConclusoRecebimento").IsNull();
            const bool devolucaoSemRecebimento =
                !semRecebimento && !conclusao.FieldByName("dtaMagistrado").IsNull() &&
                conclusao.FieldByName("dtaMagistradoRecebimento").IsNull();
            if (perfilTipo == 1 && semRecebimento &&
                !Confirmar(QStringLiteral("O processo se encontra pendente de recebimento para "
                                          "conclusão. Deseja fazer esse recebimento agora e já "
                                          "cadastrar a movimentação?")))
                return;
            if (perfilTipo == 4 && devolucaoSemRecebimento &&
                !Confirmar(QStringLiteral("O processo se encontra pendente de recebimento após "
                                          "conclusão. Deseja fazer esse recebimento agora e já "
                                          "cadastrar a movimentação?")))
                return;
        }
    }
    if (!ValidarCadastro()) return;

    const QString protocolo = ColunaTipoAtual(QStringLiteral("bolProtocolo"));
    const bool remessaOuRetorno = protocolo.toInt() != 0;
    if (remessaOuRetorno && !VerificarProtocolo(lote)) return;
    if (Sim(ColunaTipoAtual(QStringLiteral("bolSobrestamento"))))
        ShowMessage(
            QStringLiteral("*** AVISO: Este movimento provocará o sobrestamento do(s) "
                           "processo(s) ***"));
    if (TipoExigeProcessoPrincipal(f.tipo)) {
        Query principal(sessao.Conexao, kSqlPrincipalAtivo);
        principal.ParamByName("intProcessoId") = carregado;
        principal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        principal.Open();
        if (!principal.IsEmpty()) {
            MensagemErro(QStringLiteral("Este processo está apensado a outro.\rVocê deve "
                                        "movimentar primeiro o processo principal No. %1.")
                             .arg(principal.FieldByName("strNumeroUnico").AsString()));
            if (Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) Cancelar2();
            return;
        }
    }

    // The cases an earlier attempt recorded with this type are not sent
    // again; when that leaves none, the movement is already in every case of
    // the list and nothing is sent.
    const QList<int> enviar = gravadosLote_.AEnviar(lote, f.tipo);

    QStringList partes;
    if (f.parte)
        for (QListWidgetItem* item : listParte->selectedItems())
            partes << item->text().section(QStringLiteral(" - "), 0, 0);
    const int grupo = f.documento ? intdocumentogrupoid->LookupValue().toInt() : -1;
    const QString peticao =
        f.tipo == kTipoPeticao ? intPeticaoIntermediariaId->DisplayValue() : QString();
    const QString linhaTopo = LinhaTopoMovimento(f.tipo, grupo, QString(), peticao);
    const QString livro = f.ato ? strLivro->text() : QString();
    const QString folha = f.ato ? strFolha->text() : QString();
    const bool protocoloSemSetor = !f.setor && (protocolo == u"1" || protocolo == u"2");
    const auto idOuMenosUm = [](bool pedido, TwwDBLookupCombo* c) -> QVariant {
        return pedido && !c->LookupValue().isEmpty() ? QVariant(c->LookupValue().toInt())
                                                     : QVariant(-1);
    };
    const auto dataOuNulo = [](bool pedido, const QDateTime& d) -> QVariant {
        return pedido && d.isValid() ? QVariant(d) : QVariant();
    };

    QList<ResultadoLote> linhas;
    if (!enviar.isEmpty()) {
        // Each case of the batch is recorded or refused on its own inside the
        // procedure; the guard takes the batch back whole should the call fail.
        try {
            CursorEspera espera;
            Transacao transacao(sessao.Conexao);
            Query lote(sessao.Conexao, kSqlMovimentarLote);
            lote.ParamByName("strListaProcesso") = ListaIdsLote(enviar);
            lote.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            lote.ParamByName("intTipoMovimentoCNJId") = f.tipo;
            lote.ParamByName("strMovimento") = DescricaoMovimento(
                linhaTopo, strMovimento->toPlainText(), f.tipo, livro, folha, sessao.Login);
            lote.ParamByName("bolIsentaCustas") = QStringLiteral("N");
            lote.ParamByName("strJustificativaIsencaoCustas") = QString();
            lote.ParamByName("intJuizId") = idOuMenosUm(
                (f.juiz || BolDeclinioCompetencia->isChecked()) && f.tipo != kTipoSecretario,
                intjuizid);
            lote.ParamByName("strListaProcessoParte") = ListaPartesLote(partes);
            lote.ParamByName("intMovimentoAnteriorId") =
                idOuMenosUm(f.decisaoAnterior, strDecisaoAnterior);
            lote.ParamByName("dtaMovimentoAnterior") =
                dataOuNulo(f.decisaoAnterior, TextoParaDataHora(strDecisaoAnterior->ValorDaColuna(
                                                  QStringLiteral("dtaMovimento"))));
            lote.ParamByName("intSetorOrigemId") =
                f.setor || protocoloSemSetor ? sessao.SetorId : -1;
            lote.ParamByName("intSetorDestinoId") =
                f.setor ? idOuMenosUm(true, intSetorDestinoId)
                        : QVariant(protocoloSemSetor ? sessao.SetorId : -1);
            lote.ParamByName("intTipoConclusaoId") = idOuMenosUm(f.conclusao, intTipoConclusaoId);
            lote.ParamByName("intDocumentoGrupoId") = f.documento ? grupo : -1;
            lote.ParamByName("strAtoPublicado") =
                f.ato ? TextoAtoPublicado(f.tipo, edtAtoPublicado->text(), livro, folha)
                      : QString();
            lote.ParamByName("dtaPublicacao") = dataOuNulo(f.ato, dtaDataPublicado->Date());
            const bool evento = f.leilao || f.tribunal || f.audiencia;
            lote.ParamByName("intSituacaoEventoId") = idOuMenosUm(evento, intSituacaoEventoid);
            QDateTime quando = dtaEvento->Date();
            if (quando.isValid())
                quando.setTime(
                    QTime::fromString(edtHora->text().trimmed(), QStringLiteral("HH:mm")));
            lote.ParamByName("dtaEvento") = dataOuNulo(evento, quando);
            lote.ParamByName("strLocalEvento") = evento ? strlocalevento->text() : QString();
            lote.ParamByName("intDestinatarioId") = idOuMenosUm(f.destinatario, intdestinatarioid);
            lote.ParamByName("intTipoPeticaoId") = idOuMenosUm(f.peticao, intTipoPeticaoId);
            lote.ParamByName("bolVistosEmCorreicao") = QString(VistosEmCorreicao);
            lote.ParamByName("intEscrivaoId") = idOuMenosUm(f.tipo == kTipoSecretario, intjuizid);
            const bool mudarLocal = cbMudarLocalizacaoFisica->isChecked();
            lote.ParamByName("bolMudarLocalizacaoFisica") =
                mudarLocal ? QStringLiteral("S") : QStringLiteral("N");
            lote.ParamByName("strLocalizacao") = mudarLocal ? strLocalizacao->text() : QString();
            lote.ParamByName("strObservacao") =
                mudarLocal ? strObservacao->toPlainText() : QString();
            lote.ParamByName("bolDeclinioCompetencia") =
                BolDeclinioCompetencia->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
            int apenso = -1;
            if (f.apenso) {
                if (entradaApenso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
                    const PartesNumeroUnico p = entradaApenso->Partes();
                    apenso = sessao
                                 .BuscarIdProcesso(p[0].rightJustified(7, QLatin1Char('0')), p[1],
                                                   p[2], SemZerosAEsquerda(p[5]))
                                 .toInt();
                } else {
                    apenso = entradaApenso->TextoNumero().toInt();
                }
            }
            lote.ParamByName("intProcessoId_Apenso") = apenso;
            lote.ParamByName("intVolumes_Apenso") = f.apenso ? qtdVolumes->text().toInt() : -1;
            QString advogado;
            if (f.destinatario)
                advogado = intdestinatarioid->LookupValue() == u"1"
                               ? strAdvogado->DisplayValue() + QStringLiteral(" / OAB: ") +
                                     strAdvogado->ValorDaColuna(QStringLiteral("strOab"))
                               : intdestinatarioid->DisplayValue();
            lote.ParamByName("strAdvogado") = advogado;
            lote.ParamByName("dtaTransitoJulgado") =
                dataOuNulo(pnlJulgamento->isVisible(), dtaJulgamento->Date());
            lote.ParamByName("intMandadoId") = QVariant();
            lote.ParamByName("intPeticaoId") =
                f.tipo == kTipoPeticao ? QVariant(intPeticaoIntermediariaId->LookupValue().toInt())
                                       : QVariant();
            lote.ParamByName("intUsuarioId") = sessao.UsuarioId;
            lote.ParamByName("bolMostraSelect") = QStringLiteral("S");
            lote.Open();
            for (lote.First(); !lote.Eof(); lote.Next())
                linhas.append({lote.FieldByName("processo").AsInteger(),
                               lote.FieldByName("erro").AsInteger(),
                               lote.FieldByName("retorno").AsString()});
            transacao.Confirmar();
        } catch (const std::exception& e) {
            MensagemErro(QStringLiteral("Houve um erro ao executar a ação.\r\rDetalhes: ") +
                         MensagemDaExcecao(e));
            return;
        }
    }

    for (const ResultadoLote& l : linhas)
        if (l.erro == 0) gravadosLote_.Registrar(f.tipo, l.processo);
    const QString erros = MensagemErrosLote(linhas);
    if (!erros.isEmpty()) {
        ShowMessage(erros);
        return;
    }
    ShowMessage(QStringLiteral("Processos movimentados com sucesso."));
    if (protocolo == u"1" || protocolo == u"2") OferecerProtocolo(lote, f.tipo, protocolo == u"1");
    if (chkCadastrarAudiencia->isChecked())
        AudienciasDaMovimentacao::OferecerAposSalvar(this, lote, intjuizid->LookupValue().toInt());
    VoltarAConsulta();
    if (f.tipo == kTipoDenuncia) {
        Query ultimo(sessao.Conexao, kSqlUltimoMovimentoDoTipo);
        ultimo.ParamByName("intProcessoId") = carregado;
        ultimo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        ultimo.ParamByName("tipo") = kTipoDenuncia;
        ultimo.Open();
        const int movimento = ultimo.FieldByName("id").AsInteger();
        if (movimento > 0) {
            SqlPrincipal->Locate("intMovimentoId", movimento);
            IniciarVinculacaoArtigos(movimento);
        }
    }
}

void TFormMovimentarProcessoCNJ::ImprimirReciboMovimento(int movimentoId) {
    if (movimentoId <= 0) {
        MensagemErro(QStringLiteral("Número do movimento não informado."));
        return;
    }
    CursorEspera espera;
    try {
        TFormRelatorioReciboMovimentacao recibo;
        recibo.DefinirMovimento(movimentoId);
        if (AoMostrarRecibo)
            AoMostrarRecibo(recibo);
        else
            recibo.Visualizar(this);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível gerar o recibo. ERRO: ") +
                     QString::fromUtf8(e.what()));
    }
}

// The delivery protocol of the cases just sent or returned, appended cases
// included; a failure to build it does not undo what was recorded.
void TFormMovimentarProcessoCNJ::OferecerProtocolo(const QList<int>& lote, int tipo, bool envio) {
    QList<int> processos = lote;
    for (int apenso : std::as_const(apensosProtocolo_))
        if (!processos.contains(apenso)) processos.append(apenso);
    QStringList ids;
    for (int id : std::as_const(processos)) ids << QString::number(id);
    if (!Confirmar(
            QStringLiteral(
                "Deseja imprimir o recibo dessa movimentação referente ao(s) processo(s) nº ") +
            ids.join(QLatin1Char(',')) + QLatin1Char('?')))
        return;
    try {
        TFormProtocoloEntrega protocolo;
        protocolo.LblDtaMovimento->texto =
            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        protocolo.Titulo->texto = envio ? QStringLiteral("PROTOCOLO DE ENTREGA DE PROCESSOS")
                                        : QStringLiteral("PROTOCOLO DE DEVOLUÇÃO DE PROCESSOS");
        protocolo.DefinirMovimentacao(processos, tipo);
        protocolo.sqlPrincipal.Open();
        protocolo.rel.Copias(2);
        if (AoMostrarProtocolo)
            AoMostrarProtocolo(protocolo);
        else
            protocolo.Visualizar(this);
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível gerar o recibo. ERRO: ") +
                     QString::fromUtf8(e.what()));
    }
}

// After a recording: the list reopened on the new movement and the form
// back to viewing.
void TFormMovimentarProcessoCNJ::VoltarAConsulta() {
    gravadosLote_.Limpar();
    ModoConsulta = true;
    Salvar->setEnabled(false);
    Inserir->setEnabled(true);
    TFormBasico::Localizar->setEnabled(true);
    Imprimir->setEnabled(true);
    Fechar->setEnabled(true);
    Apagar->setEnabled(false);
    AbrirCatalogo(catalogoCompleto_);
    SqlPrincipal->Close();
    PreencherParametros(*SqlPrincipal);
    SqlPrincipal->Open();
    VerificarRemessaPendente();
    ReiniciarLote();
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabMovLote), false);
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    HabilitaCamposCadastro(false);
    pnlJuiz->hide();
    ToolBar3->setEnabled(true);
    if (!SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    CarregarCampos();
    GBoxMovimento->show();
    ConsultarConclusoPendente();
    ReiniciarLocalizacao(false);
}

// ---------------------------------------------------------------- cancelling

void TFormMovimentarProcessoCNJ::btnCancelarMovimentoClick() {
    if (!ModoConsulta || !SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const auto campo = [this](const char* nome) {
        return SqlPrincipal->FieldByName(nome).AsString().trimmed();
    };
    const QString protocolo = campo("bolProtocolo");
    if (protocolo == u"1" || protocolo == u"2" || campo("bolDistribuicao") != u"N" ||
        campo("bolRedistribuicao") != u"N" || campo("bolCancelado") != u"N" ||
        campo("intTipoMovimentoCNJId") == u"0") {
        MensagemInformacao(QStringLiteral("Não é possível cancelar a movimentação selecionada."));
        return;
    }
    TSessao& sessao = Sessao();
    if (sessao.PerfilId == 2 && campo("intPerfilId") != u"2") {
        ShowMessage(QStringLiteral(
            "Para o perfil contator, só é permitido cancelar movimentações do tipo contadoria."));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja cancelar o movimento selecionado?"))) return;
    auto cancelamento = TFormModelo::Criar<TFormCancelarMovimento>(this);
    cancelamento->ProcessoId = QString::number(ProcessoCarregado());
    cancelamento->MovimentoId = SqlPrincipal->FieldByName("intMovimentoId").AsInteger();
    cancelamento->UsuarioId = sessao.UsuarioId;
    if (AoAbrirCancelamento)
        AoAbrirCancelamento(*cancelamento);
    else
        cancelamento->exec();
    if (!cancelamento->Cancelado) return;
    MensagemInformacao(QStringLiteral("Movimento cancelado."));
    SqlPrincipal->Close();
    PreencherParametros(*SqlPrincipal);
    SqlPrincipal->Open();
}

// The case chooser, again and again: each case chosen is added to the batch
// as if its number had been typed; closing the chooser ends the loop.
void TFormMovimentarProcessoCNJ::btLocalizarProcessoClick() {
    auto escolha = TFormModelo::Criar<TFormEscolherProcessoNovo2>(this);
    escolha->ModoEscolha = true;
    escolha->ConsultaAmpliada = false;
    escolha->ConsultaExcepcional = false;
    escolha->FiltrarPorSetor = false;
    for (;;) {
        escolha->ProcessoEscolhido = -1;
        escolha->Cancelado = false;
        if (AoEscolherProcesso)
            AoEscolherProcesso(*escolha);
        else
            escolha->exec();
        if (escolha->Cancelado || escolha->ProcessoEscolhido < 0) break;
        entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
        entradaLote->SetTextoNumero(QString::number(escolha->ProcessoEscolhido));
        BtnAdcionarProcessoClick();
    }
}

// ---------------------------------------------------------------- side functions

namespace {

// Draws the movement grid's cells through the form's own rule.
class DelegadoMovimentacoes : public QStyledItemDelegate {
  public:
    DelegadoMovimentacoes(const TFormMovimentarProcessoCNJ* form, TwwDBGrid* grid)
        : QStyledItemDelegate(grid), form_(form), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        form_->gridMovimentacoesDrawDataCell(indice.row(), grid_->CampoDaColuna(indice.column()),
                                             *opcao);
    }

  private:
    const TFormMovimentarProcessoCNJ* form_;
    TwwDBGrid* grid_;
};

}  // namespace

void TFormMovimentarProcessoCNJ::CriarFuncoesLaterais() {
    btnReceberConclusos =
        NovoBotao(ToolBar2, QStringLiteral("btnReceberConclusos"), QStringLiteral("Rec. Conc."),
                  QStringLiteral("Receber Processo Concluso / Pendente de Conclusão"));
    btnReceberConclusos->setEnabled(false);
    connect(btnReceberConclusos, &QToolButton::clicked, this,
            [this] { btnReceberConclusosClick(); });
    btnCadastrarProcesso =
        NovoBotao(ToolBar2, QStringLiteral("btnCadastrarProcesso"), QStringLiteral("Cadastrar "),
                  QStringLiteral("Cadastrar Processo Corrente"));
    connect(btnCadastrarProcesso, &QToolButton::clicked, this,
            [this] { btnCadastrarProcessoClick(); });

    btnCadastroProcesso = new QPushButton(QStringLiteral("Cadastrar Processo"), TabMovLote);
    btnCadastroProcesso->setObjectName(QStringLiteral("btnCadastroProcesso"));
    btnCadastroProcesso->setAutoDefault(false);
    connect(btnCadastroProcesso, &QPushButton::clicked, this,
            [this] { btnCadastroProcessoClick(); });
    if (auto* lote = qobject_cast<QGridLayout*>(TabMovLote->layout()))
        lote->addWidget(btnCadastroProcesso, 2, 3);

    PPmOpcoes = new QMenu(this);
    PPmOpcoes->setObjectName(QStringLiteral("PPmOpcoes"));
    PPmniCancelarMovimentacao = PPmOpcoes->addAction(QStringLiteral("Cancelar Movimentação"));
    PPmniCancelarMovimentacao->setObjectName(QStringLiteral("PPmniCancelarMovimentacao"));
    PPmniImprimirRecibo =
        PPmOpcoes->addAction(QStringLiteral("Imprimir recibo de entrega dos autos"));
    PPmniImprimirRecibo->setObjectName(QStringLiteral("PPmniImprimirRecibo"));
    // The pop-up's cancellation is the button's, refusals included.
    connect(PPmniCancelarMovimentacao, &QAction::triggered, this,
            [this] { btnCancelarMovimentoClick(); });
    connect(PPmniImprimirRecibo, &QAction::triggered, this, [this] { PPmniImprimirReciboClick(); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    gridMovimentacoes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gridMovimentacoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PPmOpcoesPopup();
        PPmOpcoes->popup(gridMovimentacoes->viewport()->mapToGlobal(p));
    });
    gridMovimentacoes->setItemDelegate(new DelegadoMovimentacoes(this, gridMovimentacoes));

    Procurar->setText(QStringLiteral("&Local."));
    sqlLocalizacaoFisica = new TADOQuery(this, QStringLiteral("sqlLocalizacaoFisica"),
                                         Sessao().Conexao, kSqlLocalizacaoFisica);
    sqlLocalizacaoFisica->Tag = 1;
    pnlLocalizacao = new QGroupBox(tabCadastroMovimento);
    pnlLocalizacao->setObjectName(QStringLiteral("pnlLocalizacao"));
    auto* local = new QGridLayout(pnlLocalizacao);
    local->setContentsMargins(4, 2, 4, 2);
    cbMudarLocalizacaoFisica =
        new TCheckBox(pnlLocalizacao, QStringLiteral("cbMudarLocalizacaoFisica"),
                      QStringLiteral("Mudar Localizacao Física do Processo Nº "));
    connect(cbMudarLocalizacaoFisica, &QCheckBox::clicked, this,
            [this] { cbMudarLocalizacaoFisicaClick(); });
    lblLocalizacao = Rotulo(pnlLocalizacao, QStringLiteral("lblLocalizacao"),
                            QStringLiteral("Localização Atual:"));
    strLocalizacao = new TEdit(pnlLocalizacao, QStringLiteral("strLocalizacao"));
    strLocalizacao->setMaxLength(500);
    strObservacao = new TMemo(pnlLocalizacao, QStringLiteral("strObservacao"));
    strObservacao->setTabChangesFocus(true);
    strObservacao->setMaximumHeight(40);
    // Not the list's fields: the panel loads them from its own query.
    strObservacao->Tag = 1;
    cbMudarLocalizacaoFisica->Tag = 1;
    local->addWidget(cbMudarLocalizacaoFisica, 0, 0, 1, 4);
    local->addWidget(lblLocalizacao, 1, 0);
    local->addWidget(strLocalizacao, 1, 1);
    local->addWidget(Rotulo(pnlLocalizacao, QStringLiteral("lblSituacaoLocalizacao"),
                            QStringLiteral("Situação:")),
                     1, 2);
    local->addWidget(strObservacao, 1, 3);
    local->setColumnStretch(1, 1);
    local->setColumnStretch(3, 1);
    tabCadastroMovimento->layout()->addWidget(pnlLocalizacao);
    pnlLocalizacao->setEnabled(false);

    CriarVincularArtigo();
}

void TFormMovimentarProcessoCNJ::CriarVincularArtigo() {
    Conexao& conexao = Sessao().Conexao;
    SqlPartesProcesso =
        new TADOQuery(this, QStringLiteral("SqlPartesProcesso"), conexao, kSqlPartesProcesso);
    SqlPartesProcesso->Tag = 1;
    SqlArtigoVinculado =
        new TADOQuery(this, QStringLiteral("SqlArtigoVinculado"), conexao, kSqlArtigoVinculado);
    SqlArtigoVinculado->Tag = 1;
    SqlPartesProcesso->AfterScroll = [this](Query&) { SqlPartesProcessoAfterScroll(); };

    TabVincularArtigo = NovaAba(pgMovimentarProcesso, QStringLiteral("TabVincularArtigo"),
                                QStringLiteral("Vincular Artigo"));
    auto* layout = new QVBoxLayout(TabVincularArtigo);
    gridPartesProcesso = new TwwDBGrid(TabVincularArtigo, QStringLiteral("gridPartesProcesso"));
    gridPartesProcesso->SetSelected({QStringLiteral("strParte\t40\tParte"),
                                     QStringLiteral("strTipoParticipacao\t20\tTipo Participação")});
    gridPartesProcesso->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlPartesProcesso"), SqlPartesProcesso));
    gridPartesProcesso->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridPartesProcesso->setSelectionMode(QAbstractItemView::MultiSelection);
    gridPartesProcesso->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridPartesProcesso, 1);

    pnlVincularArtigo = new QWidget(TabVincularArtigo);
    pnlVincularArtigo->setObjectName(QStringLiteral("pnlVincularArtigo"));
    auto* painel = new QGridLayout(pnlVincularArtigo);
    painel->setContentsMargins(0, 0, 0, 0);
    intLeiId = NovaLista(pnlVincularArtigo, QStringLiteral("intLeiId"), QStringLiteral("intLeiId"),
                         {QStringLiteral("NumeroLei\t40\tLei")});
    intArtigoId =
        NovaLista(pnlVincularArtigo, QStringLiteral("intArtigoId"), QStringLiteral("intArtigoId"),
                  {QStringLiteral("strArtigo\t30\tArtigo")});
    connect(intLeiId, QOverload<int>::of(&QComboBox::activated), this, [this] { intLeiIdExit(); });
    btnVincularParteArtigo =
        new QPushButton(QStringLiteral("Vincular às Partes o Artigo"), pnlVincularArtigo);
    btnVincularParteArtigo->setObjectName(QStringLiteral("btnVincularParteArtigo"));
    btnVincularParteArtigo->setAutoDefault(false);
    connect(btnVincularParteArtigo, &QPushButton::clicked, this,
            [this] { btnVincularParteArtigoClick(); });
    Button1 = new QPushButton(QStringLiteral("Desvincular artigo"), pnlVincularArtigo);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    painel->addWidget(
        Rotulo(pnlVincularArtigo, QStringLiteral("lblLei"), QStringLiteral("Lei do Artigo:")), 0,
        0);
    painel->addWidget(intLeiId, 0, 1);
    painel->addWidget(
        Rotulo(pnlVincularArtigo, QStringLiteral("lblArtigo"), QStringLiteral("Artigo:")), 0, 2);
    painel->addWidget(intArtigoId, 0, 3);
    painel->addWidget(btnVincularParteArtigo, 0, 4);
    gridArtigoVinculado = new TwwDBGrid(pnlVincularArtigo, QStringLiteral("gridArtigoVinculado"));
    gridArtigoVinculado->SetSelected({QStringLiteral("strNumeroArtigo\t10\tNum.Artigo"),
                                      QStringLiteral("strNumeroParagrafo\t10\tNum.Parágrafo"),
                                      QStringLiteral("intAno\t8\tAno Lei"),
                                      QStringLiteral("strQualificacaoLei\t30\tQualificação")});
    gridArtigoVinculado->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlArtigoVinculado"), SqlArtigoVinculado));
    gridArtigoVinculado->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridArtigoVinculado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    painel->addWidget(gridArtigoVinculado, 1, 0, 1, 5);
    painel->addWidget(Button1, 2, 4);
    painel->setColumnStretch(1, 1);
    painel->setColumnStretch(3, 1);
    layout->addWidget(pnlVincularArtigo, 1);

    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabVincularArtigo), false);
    connect(pgMovimentarProcesso, &QTabWidget::currentChanged, this, [this] {
        if (abaArtigoAtiva_ && pgMovimentarProcesso->currentWidget() != TabVincularArtigo) {
            abaArtigoAtiva_ = false;
            TabVincularArtigoExit();
        } else if (pgMovimentarProcesso->currentWidget() == TabVincularArtigo) {
            abaArtigoAtiva_ = true;
        }
    });
    connect(gridMovimentacoes, &QAbstractItemView::doubleClicked, this,
            [this] { gridMovimentacoesDblClick(); });
}

void TFormMovimentarProcessoCNJ::CarregarPartesDenunciadas() {
    const int aba = pgMovimentarProcesso->indexOf(TabVincularArtigo);
    if (!VincularArtigosPendente) {
        pnlVincularArtigo->hide();
        pgMovimentarProcesso->setTabVisible(aba, false);
        return;
    }
    SqlPartesProcesso->Close();
    SqlPartesProcesso->ParamByName("intProcessoId") = ProcessoCarregado();
    SqlPartesProcesso->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartesProcesso->ParamByName("intMovimentoId") = QVariant();
    SqlPartesProcesso->Open();
    pgMovimentarProcesso->setTabVisible(aba, true);
    pnlVincularArtigo->hide();
}

void TFormMovimentarProcessoCNJ::gridMovimentacoesDblClick() {
    CarregarPartesDenunciadas();
}

void TFormMovimentarProcessoCNJ::IniciarVinculacaoArtigos(int movimentoId) {
    VincularArtigosPendente = true;
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabVincularArtigo), true);
    MensagemInformacao(
        QStringLiteral("Por favor, agora proceda a vinculação dos artigos às partes denunciadas"));
    SqlPartesProcesso->Close();
    SqlPartesProcesso->ParamByName("intProcessoId") = ProcessoCarregado();
    SqlPartesProcesso->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartesProcesso->ParamByName("intMovimentoId") = movimentoId;
    SqlPartesProcesso->Open();
    PreencherLista(intLeiId, kSqlLeis, {});
    gridPartesProcesso->selectAll();
    pgMovimentarProcesso->setCurrentWidget(TabVincularArtigo);
    pnlVincularArtigo->show();
    SqlPartesProcessoAfterScroll();
    gridPartesProcesso->setFocus();
}

void TFormMovimentarProcessoCNJ::SqlPartesProcessoAfterScroll() {
    SqlArtigoVinculado->Close();
    if (!SqlPartesProcesso->Active() || SqlPartesProcesso->IsEmpty()) return;
    SqlArtigoVinculado->ParamByName("intProcessoParteId") =
        SqlPartesProcesso->FieldByName("intProcessoParteId").AsInteger();
    SqlArtigoVinculado->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlArtigoVinculado->Open();
}

void TFormMovimentarProcessoCNJ::intLeiIdExit() {
    const QString lei = intLeiId->LookupValue();
    if (lei.isEmpty()) {
        intLeiId->setFocus();
        return;
    }
    PreencherLista(intArtigoId, kSqlArtigosDaLei, {{"intLeiId", lei.toInt()}});
    intArtigoId->setFocus();
}

void TFormMovimentarProcessoCNJ::btnVincularParteArtigoClick() {
    const QString artigo = intArtigoId->LookupValue();
    if (artigo.isEmpty()) {
        MensagemInformacao(QStringLiteral(
            "Favor escolher o Artigo a ser vinculado à(s) parte(s) selecionada(s)."));
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty() || !SqlPartesProcesso->Active()) return;
    // Every party of the list, whatever the selection.
    QStringList partes;
    const int atual = SqlPartesProcesso->RecNo();
    for (SqlPartesProcesso->First(); !SqlPartesProcesso->Eof(); SqlPartesProcesso->Next())
        partes << SqlPartesProcesso->FieldByName("intProcessoParteId").AsString();
    if (atual > 0) SqlPartesProcesso->setRecNo(atual);
    TSessao& sessao = Sessao();
    try {
        Transacao transacao(sessao.Conexao);
        Query vincular(sessao.Conexao, kSqlVincularArtigo);
        vincular.ParamByName("intMovimentoId") =
            SqlPrincipal->FieldByName("intMovimentoId").AsInteger();
        vincular.ParamByName("intArtigoId") = artigo.toInt();
        vincular.ParamByName("partes") =
            QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
        vincular.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vincular.Open();
        transacao.Confirmar();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível vincular o artigo.\r\rMensagem: ") +
                     QString::fromUtf8(e.what()));
    }
    SqlPartesProcessoAfterScroll();
    gridPartesProcesso->setFocus();
}

void TFormMovimentarProcessoCNJ::Button1Click() {
    if (!SqlArtigoVinculado->Active() || SqlArtigoVinculado->IsEmpty()) return;
    if (!Confirmar(
            QStringLiteral("Desvincular o art.") +
                SqlArtigoVinculado->FieldByName("strNumeroArtigo").AsString() + QLatin1Char('-') +
                SqlArtigoVinculado->FieldByName("strQualificacaoLei").AsString() + QLatin1Char('?'),
            TipoMensagem::Informacao))
        return;
    TSessao& sessao = Sessao();
    try {
        Query desvincular(sessao.Conexao, kSqlDesvincularArtigo);
        desvincular.ParamByName("id") =
            SqlArtigoVinculado->FieldByName("intProcessoParteArtigoId").AsInteger();
        desvincular.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        desvincular.ExecSQL();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível desvincular o artigo.\r\rMensagem: ") +
                     QString::fromUtf8(e.what()));
    }
    SqlPartesProcessoAfterScroll();
}

void TFormMovimentarProcessoCNJ::TabVincularArtigoExit() {
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    HabilitaCamposCadastro(false);
    Apagar->setEnabled(false);
    ToolBar3->setEnabled(true);
    ReiniciarLote();
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabMovLote), false);
}

void TFormMovimentarProcessoCNJ::sqlLocalizacaoFisicaAfterOpen() {
    const bool vazia = !sqlLocalizacaoFisica->Active() || sqlLocalizacaoFisica->IsEmpty();
    strLocalizacao->setText(vazia ? QString()
                                  : sqlLocalizacaoFisica->FieldByName("strLocalizacao").AsString());
    strObservacao->setPlainText(
        vazia ? QString() : sqlLocalizacaoFisica->FieldByName("strObservacao").AsString());
}

void TFormMovimentarProcessoCNJ::ReiniciarLocalizacao(bool habilitado) {
    cbMudarLocalizacaoFisica->setText(QStringLiteral("Mudar Localizacao Física do Processo Nº ") +
                                      QString::number(ProcessoCarregado()));
    cbMudarLocalizacaoFisica->setChecked(false);
    lblLocalizacao->setText(QStringLiteral("Localização Atual:"));
    sqlLocalizacaoFisica->Close();
    sqlLocalizacaoFisica->ParamByName("intProcessoId") = ProcessoCarregado();
    sqlLocalizacaoFisica->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlLocalizacaoFisica->Open();
    sqlLocalizacaoFisicaAfterOpen();
    strLocalizacao->setEnabled(false);
    strObservacao->setEnabled(false);
    pnlLocalizacao->setEnabled(habilitado);
}

void TFormMovimentarProcessoCNJ::cbMudarLocalizacaoFisicaClick() {
    const bool mudar = cbMudarLocalizacaoFisica->isChecked();
    if (mudar) {
        lblLocalizacao->setText(QStringLiteral("Nova Localização:"));
        strLocalizacao->clear();
        strObservacao->clear();
    } else {
        lblLocalizacao->setText(QStringLiteral("Localização Atual:"));
        sqlLocalizacaoFisicaAfterOpen();
    }
    strLocalizacao->setEnabled(mudar);
    strObservacao->setEnabled(mudar);
    if (mudar) strLocalizacao->setFocus();
}

void TFormMovimentarProcessoCNJ::ProcurarClick() {
    if (AoAbrirLocalizacao)
        AoAbrirLocalizacao();
    else
        TFormBasicoProcesso::ProcurarClick();
    ReiniciarLocalizacao(false);
}

void TFormMovimentarProcessoCNJ::gridMovimentacoesDrawDataCell(int linha, const QString& campo,
                                                               QStyleOptionViewItem& opcao) const {
    const auto resultado = SqlPrincipal->Result();
    if (!resultado) return;
    const int coluna = resultado->IndiceColuna(QStringLiteral("bolCancelado"));
    if (coluna >= 0 && linha >= 0 && linha < resultado->Linhas() &&
        !resultado->Nulo(linha, coluna) && resultado->Bruto(linha, coluna)[0] == 'S') {
        opcao.palette.setColor(QPalette::Text, Qt::red);
        opcao.palette.setColor(QPalette::HighlightedText, Qt::red);
    }
    if (campo.compare(u"intDiasMovAnterior", Qt::CaseInsensitive) == 0)
        opcao.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

void TFormMovimentarProcessoCNJ::ConsultarConclusoPendente() {
    btnReceberConclusos->setEnabled(false);
    ExisteConclusaoAberta = false;
    ConclusoSemRecebimento = false;
    DevolucaoSemRecebimento = false;
    TSessao& sessao = Sessao();
    Query conclusao(sessao.Conexao, kSqlConclusoPendente);
    conclusao.ParamByName("intProcessoId") = ProcessoCarregado();
    conclusao.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    conclusao.Open();
    if (conclusao.IsEmpty() || conclusao.FieldByName("bolFinalizado").AsString().trimmed() != u"N")
        return;
    const bool recebido = !conclusao.FieldByName("dtaConclusoRecebimento").IsNull();
    const bool devolvido = !conclusao.FieldByName("dtaMagistrado").IsNull();
    const bool devolucaoRecebida = !conclusao.FieldByName("dtaMagistradoRecebimento").IsNull();
    ExisteConclusaoAberta = true;
    ConclusoSemRecebimento = !recebido;
    DevolucaoSemRecebimento = recebido && !devolucaoRecebida;
    btnReceberConclusos->setEnabled((sessao.PerfilId == 1 && !recebido) ||
                                    (sessao.PerfilId == 4 && devolvido && !devolucaoRecebida));
}

void TFormMovimentarProcessoCNJ::btnReceberConclusosClick() {
    const QString pergunta = Sessao().PerfilId == 1
                                 ? QStringLiteral("Receber processo concluso?")
                                 : QStringLiteral("Receber processo devolvido para secretaria?");
    if (!Confirmar(pergunta)) return;
    if (!ModoConsulta) {
        ReceberConcluso(false);
        btnReceberConclusos->setEnabled(false);
        return;
    }
    ReceberConcluso(true);
    ConsultarConclusoPendente();
    // Received in the judge's office, the case is the magistrate's to move
    // now: what the sector rule switched off at show comes back.
    if (ProcessoComMagistrado(ProcessoCarregado())) {
        VerificarRemessaPendente();
        btnCancelarMovimento->setEnabled(true);
        btnAudiencias->setEnabled(true);
    }
}

void TFormMovimentarProcessoCNJ::ReceberConcluso(bool recarregar) {
    TSessao& sessao = Sessao();
    int recebidos = 0;
    {
        CursorEspera espera;
        try {
            Transacao transacao(sessao.Conexao);
            Query receber(sessao.Conexao, kSqlReceberConclusos);
            receber.ParamByName("intProcessoId") = ProcessoCarregado();
            receber.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            receber.ParamByName("intPerfilRecebimento") = sessao.PerfilId == 1 ? 1 : 4;
            receber.ParamByName("intUsuarioId") = sessao.UsuarioId;
            receber.Open();
            recebidos = receber.FieldByName("recebidos").AsInteger();
            transacao.Confirmar();
        } catch (const std::exception& e) {
            MensagemErro(QStringLiteral("Não foi possível fazer o recebimento.\r\rMensagem: ") +
                         QString::fromUtf8(e.what()));
            return;
        }
    }
    // Another workstation received it first: nothing changed here.
    if (recebidos == 0) {
        MensagemInformacao(QStringLiteral("Não há recebimento pendente para este processo."));
        return;
    }
    ShowMessage(QStringLiteral("Processo recebido!"));
    if (!recarregar) return;
    const int atual = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()
                          ? SqlPrincipal->FieldByName("intLinha").AsInteger()
                          : 0;
    SqlPrincipal->Close();
    PreencherParametros(*SqlPrincipal);
    SqlPrincipal->Open();
    if (atual > 0) SqlPrincipal->Locate("intLinha", atual);
}

void TFormMovimentarProcessoCNJ::PPmOpcoesPopup() {
    PPmniCancelarMovimentacao->setEnabled(Sessao().PerfilId == 1);
    bool recibo = false;
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        const int tipo = SqlPrincipal->FieldByName("intTipoMovimentoCNJId").AsInteger();
        recibo = tipo == kTipoEntregaCarga || tipo == kTipoRemessa;
    }
    PPmniImprimirRecibo->setEnabled(recibo);
}

void TFormMovimentarProcessoCNJ::PPmniImprimirReciboClick() {
    PPmOpcoesPopup();
    if (!PPmniImprimirRecibo->isEnabled()) return;
    ImprimirReciboMovimento(SqlPrincipal->FieldByName("intMovimentoId").AsInteger());
}

void TFormMovimentarProcessoCNJ::ImprimirClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        MensagemInformacao(QStringLiteral("O processo não tem movimentação para imprimir."));
        return;
    }
    PPmOpcoesPopup();
    if (!PPmniImprimirRecibo->isEnabled()) {
        MensagemInformacao(QStringLiteral(
            "Só a remessa e a carga de autos têm recibo para imprimir. Escolha na lista uma "
            "dessas movimentações."));
        return;
    }
    ImprimirReciboMovimento(SqlPrincipal->FieldByName("intMovimentoId").AsInteger());
}

void TFormMovimentarProcessoCNJ::AbrirCadastroProcesso(int processoId) {
    auto cadastro = TFormModelo::Criar<TFormCadastrarProcesso>(this);
    cadastro->PermiteMenuParte = false;
    cadastro->PermiteExcluirEnviar = false;
    cadastro->intProcessoId->setText(QString::number(processoId));
    cadastro->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    if (AoAbrirCadastroProcesso)
        AoAbrirCadastroProcesso(*cadastro);
    else
        cadastro->exec();
}

void TFormMovimentarProcessoCNJ::btnCadastrarProcessoClick() {
    const int processo = ProcessoCarregado();
    if (processo > 0) AbrirCadastroProcesso(processo);
}

void TFormMovimentarProcessoCNJ::btnCadastroProcessoClick() {
    QListWidgetItem* linha = ListaProcessos->currentItem();
    if (!linha) return;
    const int processo = IdDaLinhaLote(linha->text());
    if (processo > 0) AbrirCadastroProcesso(processo);
}
