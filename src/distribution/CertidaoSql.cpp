/*
 * Keeps the SQL that lists, saves, links, deletes and issues certificates, for PostgreSQL. Nearly
 * every statement is limited to a district through a bound parameter, because certificate and case
 * ids are matched together with their district. The header has to be included here: its extern
 * declarations give these const objects external linkage, which a namespace-scope const would
 * otherwise lack.
 */
#include "distribution/CertidaoSql.h"

namespace SqlCertidao {

// Ends inside its where clause, so each filter condition is appended with "and", and kOrdemLista
// comes last. The conditions refer to the alias c, which must keep its name. The type joins are
// inner joins: a certificate whose type row is absent is not listed.
const QString kSqlLista = QStringLiteral(
    "select c.intCertidaoId, c.dtaCertidao, c.intTipoCertidaoComarcaId, t.strTipoCertidao,\n"
    "       c.chrTipoSolicitante, c.strSolicitante, c.strCPFSolicitante, c.strRGSolicitante,\n"
    "       c.strOABSolicitante, c.strConjuge, c.strCPFConjuge, c.strRGConjuge, c.dtaEmissao,\n"
    "       c.strMaeSolicitante, c.strPaiSolicitante, c.bolPositiva, c.intPeriodoConsulta,\n"
    "       c.intDocumentoModeloId,\n"
    "       case when btrim(coalesce(c.txtDocumento, '')) = '' then 'Não' else 'Sim' end as "
    "bolDocumento\n"
    "  from tblCertidao c\n"
    "  join tblTipoCertidaoComarca tc on tc.intTipoCertidaoComarcaId = "
    "c.intTipoCertidaoComarcaId\n"
    "  join tblTipoCertidao t on t.intTipoCertidaoId = tc.intTipoCertidaoId\n"
    " where c.intMunicipioId = :intMunicipioId\n");
// Starts with a space so it can follow any condition directly. The id settles the order of
// certificates of the same day.
const QString kOrdemLista = QStringLiteral(" order by c.dtaCertidao desc, c.intCertidaoId desc");

// Each type comes with two document model ids, one for a positive and one for a negative
// certificate.
const QString kSqlTipos = QStringLiteral(
    "select tc.intTipoCertidaoComarcaId, t.strTipoCertidao, tc.intDocumentoModeloId_positiva,\n"
    "       tc.intDocumentoModeloId_negativa\n"
    "  from tblTipoCertidaoComarca tc\n"
    "  join tblTipoCertidao t on t.intTipoCertidaoId = tc.intTipoCertidaoId\n"
    " where tc.intMunicipioId = :intMunicipioId\n"
    " order by t.strTipoCertidao");

// The subquery takes the active party with the lowest link id and gives null when there is none.
// The description pairs competence and class when the case has a competence, otherwise nature and
// action type, cut to 50 characters. The coalesce calls matter because joining text with a null
// would make the whole description null.
const QString kSqlCasos = QStringLiteral(
    "select cp.intProcessoId, v.dtaAbertura,\n"
    "       (select pa.strParte || ' (' || t.strTipoParticipacao || ')'\n"
    "          from tblProcessoParte pp\n"
    "          join tblParte pa on pa.intParteId = pp.intParteId\n"
    "          join tblTipoParticipacao t on t.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "         where pp.intProcessoId = cp.intProcessoId and pp.intMunicipioComarcaId = "
    "cp.intMunicipioId\n"
    "           and t.bolAtivoPassivo = 'A'\n"
    "         order by pp.intProcessoParteId limit 1) as strParteAtiva,\n"
    "       left(case when v.intCompetenciaId is not null\n"
    "                 then coalesce(v.strCompetencia, '') || ' | ' || coalesce(v.strClasseCNJ, '')\n"
    "                 else coalesce(v.strNatureza, '') || ' | ' || coalesce(v.strTipoAcao, '') "
    "end, 50) as strTipoAcao,\n"
    "       v.bolSegredoJustica, v.strCartorio, v.strProcessoStatus, v.monAcao\n"
    "  from tblCertidaoProcesso cp\n"
    "  join viewProcesso v on v.intProcessoId = cp.intProcessoId and v.intMunicipioComarcaId = "
    "cp.intMunicipioId\n"
    " where cp.intCertidaoId = :intCertidaoId and cp.intMunicipioId = :intMunicipioId\n"
    " order by cp.intCertidaoProcessoId");

// The function receives its arguments by position, so the order of the parameters must match its
// signature even though they are bound by name.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarCertidao(:intCertidaoId, :intMunicipioId, "
    ":intTipoCertidaoComarcaId, :dtaCertidao, :chrTipoSolicitante, :strSolicitante, "
    ":strCPFSolicitante, :strRGSolicitante, :strOABSolicitante, :strMaeSolicitante, "
    ":strPaiSolicitante, :strConjuge, :strCPFConjuge, :strRGConjuge, :bolPositiva, "
    ":intPeriodoConsulta, :strLogin, :intUsuarioId)");

// Reads the flag as stored, which may differ from what a form currently shows.
const QString kSqlPositivaGravada = QStringLiteral(
    "select bolPositiva from tblCertidao where intCertidaoId = :intCertidaoId and "
    "intMunicipioId = :intMunicipioId");

// Gives no row when the case does not exist in that district, and the secrecy flag when it does.
const QString kSqlCasoDaComarca = QStringLiteral(
    "select intProcessoId, bolSegredoJustica from tblProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Linking a case that is already linked affects no row and raises no error.
const QString kSqlIncluirCaso = QStringLiteral(
    "insert into tblCertidaoProcesso (intCertidaoId, intProcessoId, intMunicipioId, "
    "strLogUsuarioInc)\n"
    "values (:intCertidaoId, :intProcessoId, :intMunicipioId, :strLogUsuarioInc)\n"
    "on conflict (intCertidaoId, intMunicipioId, intProcessoId) do nothing");

const QString kSqlExcluirCaso = QStringLiteral(
    "delete from tblCertidaoProcesso where intCertidaoId = :intCertidaoId and intProcessoId = "
    ":intProcessoId and intMunicipioId = :intMunicipioId");

// Removes every case link of the certificate but leaves the certificate itself, which kSqlExcluir
// deletes.
const QString kSqlExcluirCasos = QStringLiteral(
    "delete from tblCertidaoProcesso where intCertidaoId = :intCertidaoId and intMunicipioId = "
    ":intMunicipioId");

const QString kSqlExcluir = QStringLiteral(
    "delete from tblCertidao where intCertidaoId = :intCertidaoId and intMunicipioId = "
    ":intMunicipioId");

// Changes the flag alone; case links and document text stay as they are.
const QString kSqlTornarNegativa = QStringLiteral(
    "update tblCertidao set bolPositiva = 'N' where intCertidaoId = :intCertidaoId and "
    "intMunicipioId = :intMunicipioId");

// The ids travel as a single text, such as "12,15", which the server splits and casts to an
// integer array. A piece that is not a number makes the cast fail.
const QString kSqlEmitir = QStringLiteral(
    "select intCertidaoId, txtDocumento from fnEmitirCertidoes(:intMunicipioId, "
    "string_to_array(:ids, ',')::integer[])");

}  // namespace SqlCertidao
