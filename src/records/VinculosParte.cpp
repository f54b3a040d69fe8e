/*
 * Reads a party's links to a case from the database into the list that the linking rules judge.
 * The district comes from the session, and a party with no link gives an empty list.
 */
#include "records/VinculosParte.h"

#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// The left join keeps a link whose participation type has no row, so it still counts as a link.
// The descending key order is what makes the first excluded link the newest one for
// VinculoParaReativar.
const QString kSqlVinculosDaParte = QStringLiteral(
    "select pp.intProcessoParteId, pp.bolParteExcluida, t.bolAtivoPassivo\n"
    "  from tblProcessoParte pp\n"
    "  left join tblTipoParticipacao t on t.intTipoParticipacaoId = "
    "pp.intTipoParticipacaoId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intParteId = :intParteId\n"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by pp.intProcessoParteId desc");

}  // namespace

QList<VinculoExistente> VinculosDaParte(TSessao& sessao, int processoId, int parteId) {
    Query consulta(sessao.Conexao, kSqlVinculosDaParte);
    consulta.ParamByName("intProcessoId") = processoId;
    consulta.ParamByName("intParteId") = parteId;
    consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    consulta.Open();
    QList<VinculoExistente> vinculos;
    // The values follow the field order of VinculoExistente, not that of the select. Any flag
    // other than "N" marks the link as excluded.
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        vinculos.append(
            {consulta.FieldByName("intProcessoParteId").AsInteger(),
             consulta.FieldByName("bolAtivoPassivo").AsString(),
             consulta.FieldByName("bolParteExcluida").AsString() != QLatin1String("N")});
    return vinculos;
}
