/*
 * Holds the SQL text, in PostgreSQL's dialect, that reads one penal case and what hangs from it:
 * movements, articles, related and appended cases, and sentence calculations. Nothing runs here;
 * each statement carries named placeholders to be bound before it is executed. The district is
 * part of every filter, and joins between case tables match on it too, so an id alone must not be
 * taken to identify a row. The movement list returns the ids that the single-movement statement
 * takes.
 */
#include "penal/ResumoProcessoVECSql.h"

namespace resumo_vec {

namespace {

// Builds the main query around the word for months. The first literal ends inside an open SQL
// string and the last one closes it, so mes lands within quotes: it must be UTF-8 and hold no
// apostrophe. Each part of the sentence is coalesced to 0 because one null would turn the whole
// concatenation into null. With 2, null and 25 the text is "2 ANO(S) , 0 MÊS(ES) , 25 DIA(S) ".
QString Caso(const char* mes) {
    return QStringLiteral(
               "select v.intProcessoVECId, v.intMunicipioComarcaId, v.strMunicipioComarca, v.strUFComarca,"
               " v.strNumeroProcessoVEC, v.dtaProcessoVEC, v.strParte, v.strVulgo, v.strPai, v.strMae,"
               " v.dtaNascimento, v.intPenaAno, v.intPenaMes,"
               " v.intPenaDia, v.dtaInicioPena, v.dtaTerminoPena, v.strRegimePena, v.strCrime,"
               " v.strProcessoVECStatus, v.bolPreso, v.bolForagido, v.bolPrisaoDomiciliar,"
               " v.bolExecucaoProvisoria, v.bolLivramentoCondicional,"
               " v.bolMedidaSegurancaTratamentoAmbulatorial, v.bolMedidaSegurancaInternacao,"
               " v.bolPenaAlternativaPecunia, v.bolPenaAlternativaServicos,"
               " v.bolPenaAlternativaInterdicaoDireito, v.bolPenaAlternativaFimSemana,"
               " v.bolPenaAlternativaMulta, v.bolSuspensaoCondicionalProcesso, v.strObservacao,"
               " v.strPredio, v.strSala, v.strEstante, v.strPrateleira, v.strCaixa,"
               " coalesce(v.intPenaAno, 0) || ' ANO(S) , ' || coalesce(v.intPenaMes, 0) || ' ") +
           QString::fromUtf8(mes) +
           QStringLiteral(
               " , ' || coalesce(v.intPenaDia, 0) || ' DIA(S) ' as strPenaAplicada"
               " from viewProcessoVEC v"
               " where v.intProcessoVECId = :intProcessoVECId"
               " and v.intMunicipioComarcaId = :intMunicipioComarcaId");
}

}  // namespace

// Computed by a function call at program start, so a static initialiser in another source file
// must not rely on it being ready.
const QString kSqlProcessoVEC = Caso("MÊS(ES)");

const QString kSqlCapa = Caso("MES(S)");

// The id breaks ties between movements of the same day, which keeps the order stable. A movement
// whose type has no row drops out through the inner join.
const QString kSqlMovimentacaoVEC = QStringLiteral(
    "select m.intMovimentacaoVECId, m.intMunicipioComarcaId, t.strTipoMovimentacaoVEC, m.dtaMovimentacaoVEC"
    " from tblMovimentacaoVEC m"
    " join tblTipoMovimentacaoVEC t on t.intTipoMovimentacaoVECId = m.intTipoMovimentacaoVECId"
    " where m.intProcessoVECId = :intProcessoVECId and m.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by m.dtaMovimentacaoVEC desc, m.intMovimentacaoVECId desc");

// The regime is a left join because a movement may have none; it then still returns its row, with
// strRegimePena null. The type's flags come from an inner join and need an existing type.
const QString kSqlAdicionalMovimentacaoVEC = QStringLiteral(
    "select m.strMovimentacaoVEC, m.intDiasRemidos, r.strRegimePena, m.dtaInicio, m.dtaTermino,"
    " t.bolRemicao, t.bolRegimePena, t.bolPeriodo, t.bolCapturado"
    " from tblMovimentacaoVEC m"
    " join tblTipoMovimentacaoVEC t on t.intTipoMovimentacaoVECId = m.intTipoMovimentacaoVECId"
    " left join tblRegimePena r on r.intRegimePenaId = m.intRegimePenaId"
    " where m.intMovimentacaoVECId = :intMovimentacaoVECId"
    " and m.intMunicipioComarcaId = :intMunicipioComarcaId");

// The paragraph is coalesced because a null would blank the whole label: article 121 without one
// gives "Art.121 ", trailing blank included.
const QString kSqlArtigoVEC = QStringLiteral(
    "select 'Art.' || a.strNumeroArtigo || ' ' || coalesce(a.strNumeroParagrafo, '') as strArtigo,"
    " pa.strComplemento as strcomplemento, l.strNumeroLei, l.strQualificacaoLei"
    " from tblProcessoVECArtigo pa"
    " join tblArtigo a on a.intArtigoId = pa.intArtigoId"
    " join tblLei l on l.intLeiId = a.intLeiId"
    " where pa.intProcessoVECId = :intProcessoVECId and pa.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by pa.intProcessoVECArtigoId");

// The case is matched as the principal one, and bolUnificado picks which of the two groups comes
// back, so showing both takes two runs. Unlike the main query, this sentence text has no blank
// before its commas.
const QString kSqlProcessosRelacionados = QStringLiteral(
    "select r.strNumeroUnico, r.strProcessoOrigem, r.strTipoOrigem, r.strVaraOrigem, r.strMunicipioOrigem,"
    " r.strUFOrigem,"
    " coalesce(r.intPenaAno, 0) || ' ANO(S), ' || coalesce(r.intPenaMes, 0) || ' MÊS(ES), '"
    " || coalesce(r.intPenaDia, 0) || ' DIA(S) ' as strPenaAplicada"
    " from viewProcessoRelacionadoVEC r"
    " where r.intProcessoVECPrincipalId = :intProcessoVECId"
    " and r.intMunicipioComarcaPrincipalId = :intMunicipioComarcaId and r.bolUnificado = :bolUnificado"
    " order by r.intProcessoRelacionadoVECId");

// One row of tblApensoVEC links two cases, and the halves read it from opposite ends. In the first
// the given case is the principal and p is the appended one; in the second the given case is the
// appended one and p is its principal. The outer select exists to sort both halves together, with
// the link's id settling equal dates. Both cases of a link are looked up in the same district.
const QString kSqlProcessoApensoVEC = QStringLiteral(
    "select * from ("
    " select p.strNumeroProcessoVEC, 'Apenso' as strTipo, t.strTipoApensoVEC, a.dtaApensoVEC,"
    " a.strObservacao, a.intApensoVECId"
    " from tblApensoVEC a"
    " join tblProcessoVEC p on p.intProcessoVECId = a.intProcessoApensoVECId"
    " and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    " left join tblTipoApensoVEC t on t.intTipoApensoVECId = a.intTipoApensoVECId"
    " where a.intProcessoVECId = :intProcessoVECId and a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " union all"
    " select p.strNumeroProcessoVEC, 'Principal', t.strTipoApensoVEC, a.dtaApensoVEC, a.strObservacao,"
    " a.intApensoVECId"
    " from tblApensoVEC a"
    " join tblProcessoVEC p on p.intProcessoVECId = a.intProcessoVECId"
    " and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    " left join tblTipoApensoVEC t on t.intTipoApensoVECId = a.intTipoApensoVECId"
    " where a.intProcessoApensoVECId = :intProcessoVECId and a.intMunicipioComarcaId = :intMunicipioComarcaId"
    ") x order by x.dtaApensoVEC desc, x.intApensoVECId desc");

// Movement 0 marks the calculation made when the execution began and has its own fixed label. The
// left joins keep that row even when no movement matches it. Oldest first, the reverse of the
// order used to pick the latest calculation below.
const QString kSqlCalculoPena = QStringLiteral(
    "select c.intCalculoPenaId, c.dtaCalculoPena, c.dtaInicioPena, c.dtaTerminoPena, c.dtaSoltura,"
    " case when c.intMovimentacaoVECId = 0 then 'Instauração da Execução'"
    " else t.strTipoMovimentacaoVEC end as strTipoMovimentacaoVEC"
    " from tblCalculoPena c"
    " left join tblMovimentacaoVEC m on m.intMovimentacaoVECId = c.intMovimentacaoVECId"
    " and m.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " left join tblTipoMovimentacaoVEC t on t.intTipoMovimentacaoVECId = m.intTipoMovimentacaoVECId"
    " where c.intProcessoVECId = :intProcessoVECId and c.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by c.dtaCalculoPena, c.intCalculoPenaId");

// Whole days: the dates' days, no time of day.
const QString kSqlValoresCalculados = QStringLiteral(
    "with c as ("
    " select c.dtaInicioPena::date as inicio, c.dtaSoltura::date as soltura,"
    " c.dtaSoltura::date - c.dtaInicioPena::date as dias"
    " from tblCalculoPena c"
    " join tblProcessoVEC p on p.intProcessoVECId = c.intProcessoVECId"
    " and p.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " where c.intProcessoVECId = :intProcessoVECId and c.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by c.dtaCalculoPena desc, c.intCalculoPenaId desc limit 1),"
    " f as (select inicio, soltura, inicio + dias / 6 as d6, inicio + dias / 4 as d4, inicio + dias / 3 as d3,"
    " inicio + dias / 2 as d2, inicio + 2 * (dias / 3) as d23, cast(:dtaHoje as date) as hoje from c)"
    " select greatest(soltura - hoje, 0) as intDiasTermino,"
    " d6 as dtaUmSexto, greatest(d6 - hoje, 0) as intDiasUmSexto,"
    " d4 as dtaUmQuarto, greatest(d4 - hoje, 0) as intDiasUmQuarto,"
    " d3 as dtaUmTerco, greatest(d3 - hoje, 0) as intDiasUmTerco,"
    " d2 as dtaUmMeio, greatest(d2 - hoje, 0) as intDiasUmMeio,"
    " d23 as dtaDoisTercos, greatest(d23 - hoje, 0) as intDiasDoisTercos"
    " from f");

// No filter on bolUnificado here, so cases of origin and unified ones come back together.
const QString kSqlRelacionados = QStringLiteral(
    "select r.strProcessoOrigem, r.strTipoOrigem from viewProcessoRelacionadoVEC r"
    " where r.intMunicipioComarcaPrincipalId = :intMunicipioComarcaId"
    " and r.intProcessoVECPrincipalId = :intProcessoVECId order by r.strProcessoOrigem");

}  // namespace resumo_vec
