/*
 * Defines the query that fills a printed cover, joining the chosen cover to its case, the case's
 * newest location and a configured address.
 */
#include "penal/CapaGuiaSql.h"

namespace capa_vec {

// Left joins keep the cover when its case or location is absent. Each limit 1 keeps several
// locations from repeating the cover and several configurations from failing the scalar subquery;
// of locations with equal dates, the higher id wins.
const QString kSqlCapaGuia = QStringLiteral(
    "select c.intProcessoVECCapaId, c.intProcessoVECId, c.intSequencialId, c.strProcesso,"
    " c.strVaraOrigem, c.strAcusado, c.strArtigo, c.strPena, c.strAutuacao,"
    " extract(year from v.dtaProcessoVEC)::integer as ano, l.strCaixa, l.dtaProcessoVECLocalizacao,"
    " (select f.strEndereco from tblConfig f where f.intMunicipioId = c.intMunicipioComarcaId"
    " order by f.intConfigId limit 1) as strEndereco"
    " from tblProcessoVECCapa c"
    " left join tblProcessoVEC v on v.intProcessoVECId = c.intProcessoVECId"
    " and v.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " left join lateral (select x.strCaixa, x.dtaProcessoVECLocalizacao"
    " from tblProcessoVECLocalizacao x where x.intProcessoVECId = c.intProcessoVECId"
    " and x.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " order by x.dtaProcessoVECLocalizacao desc, x.intProcessoVECLocalizacaoId desc limit 1) l on true"
    " where c.intProcessoVECCapaId = :intProcessoVECCapaId"
    " and c.intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace capa_vec
