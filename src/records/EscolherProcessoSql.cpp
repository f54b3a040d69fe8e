/*
 * Holds the SQL texts of the case query as constants with named parameters; nothing is run here,
 * so the caller binds, opens and reads. The five searches each select from a procedure and carry
 * the district and the same five scope values. The two party lists hide data by different flags:
 * kSqlParteVinculada tests the case's secrecy and keeps intProcessoParteId readable, while
 * kSqlPartesEscolhaAntiga tests the flag of each party's link. kSqlUnidadeOrigem and
 * kFiltroVaraDoCartorio form a pair joined by text replacement before the query is opened.
 */
#include "records/EscolherProcessoSql.h"

// clang-format off
namespace escolha_processo {

// The procedure receives its arguments by position; the names serve only the binding. Swapping two
// integers here would still run and search for another number, so the order has to follow the
// procedure's signature. The number goes in as four separate values, which the caller must have
// split beforehand.
const QString kSqlPesquisaNumeroUnico = QStringLiteral(
    "select * from SP_EscolherProcesso_NumeroUnico_1(:intNSequencial, :intNDV, :intNAno,"
    " :intNUnidadeOrigemId, :intMunicipioComarcaId, :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

// Unlike the other searches, this one does not finish with the scope: document type, document
// number and birth date come after :bolExcepcional. A parameter added to the scope therefore
// belongs before :intTipoDocumentoId, not at the end of the text.
const QString kSqlPesquisaParte = QStringLiteral(
    "select * from SP_EscolherProcesso_Parte_1(:strParte, :intMunicipioComarcaId, :bolParteExcluida,"
    " :bolAtivoPassivo, :intCompetenciaId, :intProcessoStatusId,"
    " :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional,"
    " :intTipoDocumentoId, :strNumeroDocumento, :dtaNascimento)");

// Takes only the registry office and the sector; layout, reach and the exceptional flag go to the
// searches alone. Being a select, it returns a row and is opened like a query.
const QString kSqlEscopoSessao = QStringLiteral("select fnDefinirEscopoSessao(:intCartorioId, :intSetorId)");

// The searches of the tabs; every one ends with the session's scope (layout,
// reach, registry office, sector, exceptional distribution).
const QString kSqlPesquisaNumeroAntigo = QStringLiteral(
    "select * from SP_EscolherProcesso_NumeroAntigo_1(:intProcessoId, :intMunicipioComarcaId,"
    " :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

// :intTipo comes first and lets one statement serve several kinds of search. :bolParteExcluida
// stands between the district and the scope, and kSqlPesquisaOutros has no such parameter, so code
// that binds both must set it for this one only.
const QString kSqlPesquisaAdvogado = QStringLiteral(
    "select * from SP_EscolherProcesso_Advogado_1(:intTipo, :strPesquisa, :intMunicipioComarcaId,"
    " :bolParteExcluida, :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

// Same leading :intTipo, :strPesquisa and district as the lawyer search, followed directly by the
// scope.
const QString kSqlPesquisaOutros = QStringLiteral(
    "select * from SP_EscolherProcesso_Outros_1(:intTipo, :strPesquisa, :intMunicipioComarcaId,"
    " :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

// Id first and text second, sorted by the text, as in the status list below; no row is filtered
// out.
const QString kSqlCompetencias = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by strCompetencia");

const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by strProcessoStatus");
// clang-format on

// The parties of a case. For a case under secrecy every value leaves the
// server masked, whoever asks: the list shows them masked for every user.
const QString kSqlParteVinculada = QStringLiteral(
    "select case when s.segredo then null else pp.intParteId end as intParteId,\n"
    "       case when s.segredo then s.mascara else pa.strParte end as strParte,\n"
    "       pp.intProcessoParteId,\n"
    "       case when s.segredo then s.mascara else pp.bolParteExcluida end as bolParteExcluida,\n"
    "       case when s.segredo then s.mascara else pp.strJustificativaExclusao end as "
    "strJustificativaExclusao,\n"
    "       case when s.segredo then s.mascara else tp.strTipoParticipacao end as Participacao,\n"
    "       case when s.segredo then s.mascara else tpa.strTipoParte end as TipoParte,\n"
    "       case when s.segredo then s.mascara else pf.strMae end as Mae,\n"
    "       case when s.segredo then s.mascara else pf.strPai end as Pai,\n"
    "       case when s.segredo then s.mascara else to_char(pf.dtaNascimento, 'DD/MM/YYYY') end as "
    "Nascimento,\n"
    "       case when s.segredo then s.mascara\n"
    "            when coalesce(pf.strMae, '') = '' then pj.strNomeFantasia\n"
    "            else al.strParteFisicaAlcunha end as NomeFantasiaAlcunha,\n"
    "       case when s.segredo then s.mascara else r1.strParte end as Representante1,\n"
    "       case when s.segredo then s.mascara else r2.strParte end as Representante2\n"
    "  from tblProcessoParte pp\n"
    "  join tblProcesso pr\n"
    "    on pr.intProcessoId = pp.intProcessoId and pr.intMunicipioComarcaId = "
    "pp.intMunicipioComarcaId\n"
    " cross join lateral (select pr.bolSegredoJustica = 'S' as segredo,\n"
    "                            ' SEGREDO DE JUSTIÇA '::text as mascara) s\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParte tpa on tpa.intTipoParteId = pa.intTipoParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblParte r1 on r1.intParteId = pp.intParteId_Representante1\n"
    "  left join tblParte r2 on r2.intParteId = pp.intParteId_Representante2\n"
    "  left join lateral (select j.strNomeFantasia from tblParteJuridica j\n"
    "                      where j.intParteId = pa.intParteId order by j.intParteJuridicaId limit "
    "1) pj on true\n"
    "  left join lateral (select f.intParteFisicaId, f.strMae, f.strPai, f.dtaNascimento from "
    "tblParteFisica f\n"
    "                      where f.intParteId = pa.intParteId order by f.intParteFisicaId limit 1) "
    "pf on true\n"
    "  left join lateral (select a.strParteFisicaAlcunha from tblParteFisicaAlcunha a\n"
    "                      where a.intParteFisicaId = pf.intParteFisicaId\n"
    "                      order by a.intParteFisicaAlcunhaId limit 1) al on true\n"
    " where pp.intProcessoId = :intProcessoId\n"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by pp.intTipoParticipacaoId, pa.strParte");

// The inner query computes the plain values and the flag mascara; the outer one replaces them. Ids
// are cast to text because a case needs one type for its branches, so intParteId must be read as
// text; a masked birth date becomes null. Sorting uses output columns, so masked rows, with type 0
// and one fixed name, come before type 2 and reveal no order. The max() subqueries keep one row
// per link: of "CPF-1" and "RG-2" the latter is shown. Bind :bolAcessoIrrestrito non-null: a null
// would leave mascara null and select the else branch.
const QString kSqlPartesEscolhaAntiga = QStringLiteral(
    "with partes as (\n"
    "  select pp.intParteId, pa.strParte, pp.intTipoParticipacaoId, tp.strTipoParticipacao,\n"
    "         case when pa.intTipoParteId = 1 then 'Parte Física' else 'Parte Juridica' end as strTipo,\n"
    "         (select max(coalesce(td.strSiglaDocumento, td.strTipoDocumento) || '-' || d.strDocumento)\n"
    "            from tblParteDocumento d\n"
    "            join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "           where d.intParteId = pa.intParteId) as strDocumento,\n"
    "         case when pa.intTipoParteId = 1\n"
    "              then (select max(al.strParteFisicaAlcunha) from tblParteFisica f\n"
    "                      join tblParteFisicaAlcunha al on al.intParteFisicaId = f.intParteFisicaId\n"
    "                     where f.intParteId = pa.intParteId)\n"
    "              else (select max(j.strNomeFantasia) from tblParteJuridica j\n"
    "                     where j.intParteId = pa.intParteId) end as strAlcunha,\n"
    "         pf.strMae, pf.strPai, pf.dtaNascimento,\n"
    "         pp.bolSegredoJustica = 'S' and :bolAcessoIrrestrito <> 'S' as mascara\n"
    "    from tblProcessoParte pp\n"
    "    join tblParte pa on pa.intParteId = pp.intParteId\n"
    "    left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "    left join lateral (select f.strMae, f.strPai, f.dtaNascimento from tblParteFisica f\n"
    "                        where f.intParteId = pa.intParteId\n"
    "                        order by f.intParteFisicaId limit 1) pf on pa.intTipoParteId = 1\n"
    "   where pp.intProcessoId = :intProcessoId\n"
    "     and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "     and pp.bolParteExcluida = 'N')\n"
    "select case when mascara then 'Segredo de Justiça' else intParteId::text end as intParteId,\n"
    "       case when mascara then 'Segredo de Justiça' else strParte end as strParte,\n"
    "       case when mascara then 0 else intTipoParticipacaoId end as intTipoParticipacaoId,\n"
    "       case when mascara then 'Segredo de Justiça' else strTipoParticipacao end as "
    "strTipoParticipacao,\n"
    "       case when mascara then 'Segredo de Justiça' else strTipo end as strTipo,\n"
    "       case when mascara then 'Segredo de Justiça' else strDocumento end as strDocumento,\n"
    "       case when mascara then 'Segredo de Justiça' else strAlcunha end as strAlcunha,\n"
    "       case when mascara then 'Segredo de Justiça' else strMae end as strMae,\n"
    "       case when mascara then 'Segredo de Justiça' else strPai end as strPai,\n"
    "       case when mascara then null else dtaNascimento end as dtaNascimento\n"
    "  from partes\n"
    " order by 3, 2");

// The default origin unit of the number entry: that of the session's
// registry office's first court, or of the district's first court.
const QString kSqlUnidadeOrigem = QStringLiteral(
    "select v.intUnidadeOrigemId from tblVara v\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId --1\n"
    " order by v.intVaraId");
// Takes the place of "--1" in kSqlUnidadeOrigem, whose alias v it uses, and starts with "and"
// because it continues that where clause. Left unreplaced, "--1" is an SQL comment up to the line
// break, which must stay or the order by would be swallowed. :intCartorioId exists only once this
// text is in, so bind it only then.
const QString kFiltroVaraDoCartorio = QStringLiteral(
    "and v.intVaraId in (select vc.intVaraId from tblVaraCartorio vc\n"
    "                     where vc.intCartorioId = :intCartorioId\n"
    "                       and vc.intMunicipioComarcaId = v.intMunicipioComarcaId)");

}  // namespace escolha_processo
