/*
 * Reads what the convict central shows, as parameterised PostgreSQL statements that change no
 * data. Most start from the convict's id with the district; the location list starts instead from
 * a case id, which the case list returns as intProcessoVECId, and the district name needs only a
 * municipality id. The case list takes one origin per case through a lateral join with limit 1, so
 * a case with several origins still fills one row. Where a related record is optional a left join
 * keeps the main row, with nulls in the missing columns.
 */
#include "penal/CentralApenadosSql.h"

namespace central_apenados {

// The same letter means different things by column: 'M' is Masculino in bolSexo but Mestrado in
// bolEscolaridade, and 'D' is Doutorado there but Divorciado in bolEstadoCivil. No case has an
// else, so a null or unlisted code gives a null text. A new code therefore needs its own when
// here. The raw codes stay available through a.*, beside the decoded columns.
const QString kSqlApenado = QStringLiteral(
    "select a.*, r.strRegimePena, s.strApenadoStatus, l.strLocalCumprimentoPena,\n"
    "       case a.bolSexo when 'M' then 'Masculino' when 'F' then 'Feminino' end as sexo,\n"
    "       case a.bolEscolaridade when 'G' then 'Graduação' when 'PG' then 'Pós-Graduação'\n"
    "            when 'MB' then 'MBA' when 'M' then 'Mestrado' when 'D' then 'Doutorado'\n"
    "            when 'PD' then 'Pós Doutorado' when 'LD' then 'Livre Docência'\n"
    "            when 'T' then 'Técnico' when 'EM' then 'Ensino Médio'\n"
    "            when 'EF' then 'Ensino Fundamental' when 'NA' then 'Não Alfabetizado'\n"
    "            when 'NI' then 'Não Informado' end as escolaridade,\n"
    "       case a.bolEstadoCivil when 'S' then 'Solteiro' when 'C' then 'Casado'\n"
    "            when 'V' then 'Viúvo' when 'D' then 'Divorciado'\n"
    "            when 'N' then 'Não Informado' end as estadocivil\n"
    "  from tblApenado a\n"
    "  left join tblRegimePena r on r.intRegimePenaId = a.intRegimePenaId\n"
    "  left join tblApenadoStatus s on s.intApenadoStatusId = a.intApenadoStatusId\n"
    "  left join tblLocalCumprimentoPena l on l.intLocalCumprimentoPenaId = a.intLocalCumprimentoPenaId\n"
    " where a.intApenadoId = :intApenadoId and a.intMunicipioComarcaId = :intMunicipioComarcaId");

// The columns are whatever the view exposes, so renaming one there reaches the readers of this
// result. There is no order by: should the view give several rows, their order is not fixed.
const QString kSqlBeneficios = QStringLiteral(
    "select * from viewCalculoApenado\n"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// A case of origin of this system shows its id and the district; another
// origin its number as typed and its own district. The principal origin is
// the one not unified into another case.
const QString kSqlProcessos = QStringLiteral(
    "select v.intProcessoVECId, v.intMunicipioComarcaId, st.strProcessoVECStatus,\n"
    "       coalesce(o.intProcessoId::text, o.strProcessoOutraOrigem) as ProcessoOrigem,\n"
    "       case when o.intProcessoId is not null then v.intMunicipioComarcaId\n"
    "            else o.intMunicipioOutraOrigemId end as municipioProcessoOrigem,\n"
    "       v.strNumeroProcessoVEC, mo.strMunicipio, v.dtaProcessoVEC, v.intProcessoOrigemId,\n"
    "       pa.strParte, v.strVulgo, c.strCrime, v.intPenaAno, v.intPenaMes, v.intPenaDia,\n"
    "       v.strObservacao, v.intApenadoId, v.intSeqApenado, v.intProcessoVECStatusId,\n"
    "       lpad(coalesce(o.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
    "       , o.intProcessoId as intProcessoOrigemSistemaId\n"
    "  from tblProcessoVEC v\n"
    "  join tblProcessoVECStatus st on st.intProcessoVECStatusId = v.intProcessoVECStatusId\n"
    "  left join tblParte pa on pa.intParteId = v.intParteId\n"
    "  left join tblCrime c on c.intCrimeId = v.intCrimeId\n"
    "  left join lateral (select r.intProcessoId, r.strProcessoOutraOrigem, r.intMunicipioOutraOrigemId,\n"
    "                            r.strNumeroUnico\n"
    "                       from viewProcessoRelacionadoVEC r\n"
    "                      where r.intProcessoVECPrincipalId = v.intProcessoVECId\n"
    "                        and r.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    "                      order by (r.intProcessoVECUnificadoId is not null), r.intProcessoRelacionadoVECId\n"
    "                      limit 1) o on true\n"
    "  left join tblMunicipio mo\n"
    "    on mo.intMunicipioId = case when o.intProcessoId is not null then v.intMunicipioComarcaId\n"
    "                                else o.intMunicipioOutraOrigemId end\n"
    " where v.intApenadoId = :intApenadoId and v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by v.intProcessoVECId desc");

// Grouping gives one row per party even when tblParteFisica or the link table holds several for
// it. The parents' names must then be aggregated; max skips nulls, so a filled name wins over a
// missing one, and a party without a tblParteFisica row keeps its line with both names null.
const QString kSqlVinculados = QStringLiteral(
    "select ap.intApenadoId, p.intParteId, p.strParte, max(f.strPai) as strPai, max(f.strMae) as strMae\n"
    "  from tblApenadoParte ap\n"
    "  join tblParte p on p.intParteId = ap.intParteId\n"
    "  left join tblParteFisica f on f.intParteId = p.intParteId\n"
    " where ap.intApenadoId = :intApenadoId and ap.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " group by ap.intApenadoId, p.intParteId, p.strParte\n"
    " order by p.strParte");

// The inner join is needed for the bolApenado test, which leaves out movement types not marked
// 'S'. A flag that is null or anything but 'S' reads 'Não'. PostgreSQL keeps the quoted "Período"
// exactly as written but folds the unquoted aliases to remicao and regime, so a reader that
// compares case must ask for them that way. Movements of one date are ordered by the higher id
// first.
const QString kSqlMovimentacao = QStringLiteral(
    "select m.intMovimentacaoVECId, m.intProcessoVECId, m.strMovimentacaoVEC, m.dtaMovimentacaoVEC,\n"
    "       m.intTipoMovimentacaoVECId, m.intMunicipioComarcaId, m.dtaInicio, m.dtaTermino,\n"
    "       m.intRegimePenaId, m.intDiasRemidos, t.strTipoMovimentacaoVEC, r.strRegimePena,\n"
    "       case t.bolRemicao when 'S' then 'Sim' else 'Não' end as Remicao,\n"
    "       case t.bolPeriodo when 'S' then 'Sim' else 'Não' end as \"Período\",\n"
    "       case t.bolRegimePena when 'S' then 'Sim' else 'Não' end as Regime\n"
    "  from tblMovimentacaoVEC m\n"
    "  join tblTipoMovimentacaoVEC t on t.intTipoMovimentacaoVECId = m.intTipoMovimentacaoVECId\n"
    "  left join tblRegimePena r on r.intRegimePenaId = m.intRegimePenaId\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId and m.intApenadoId = :intApenadoId\n"
    "   and t.bolApenado = 'S'\n"
    " order by m.dtaMovimentacaoVEC desc, m.intMovimentacaoVECId desc");

// concat_ws skips null parts together with their separator: building A, no room and shelf 3 give
// "A / 3". An empty string is not null and still gets its separator. The separate columns are
// returned as well, and the left join keeps a location whose user no longer matches.
const QString kSqlLocalizacao = QStringLiteral(
    "select l.strPredio, l.strSala, l.strEstante, l.strPrateleira, l.strCaixa, l.strObservacao,\n"
    "       u.strUsuario, l.dtaProcessoVECLocalizacao, l.intItemId, l.bolTipo,\n"
    "       concat_ws(' / ', l.strPredio, l.strSala, l.strEstante, l.strPrateleira, l.strCaixa)\n"
    "           as strLocalizacao\n"
    "  from tblProcessoVECLocalizacao l\n"
    "  left join tblUsuario u on u.intUsuarioId = l.intUsuarioId\n"
    " where l.intProcessoVECId = :intProcessoVECId and l.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by l.dtaProcessoVECLocalizacao desc, l.intProcessoVECLocalizacaoId desc");

// Covers are found by convict, not by case, so those of all the convict's cases in the district
// come together.
const QString kSqlCapas = QStringLiteral(
    "select * from tblProcessoVECCapa\n"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intSequencialId desc");

// Same keys and order as kSqlCapas, so both lists can be bound alike.
const QString kSqlAtestados = QStringLiteral(
    "select * from tblProcessoVECAtestado\n"
    " where intApenadoId = :intApenadoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intSequencialId desc");

// The parameter here is intMunicipioId, unlike the district parameter of the other statements, so
// it must be bound under that name.
const QString kSqlNomeComarca =
    QStringLiteral("select strMunicipio from tblMunicipio where intMunicipioId = :intMunicipioId");

}  // namespace central_apenados
