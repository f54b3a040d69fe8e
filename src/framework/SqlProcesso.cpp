/*
 * Answers the shared joins that lead from a case to its registry office, each matched on the
 * district as well as the id, and ending in a newline ready for more clauses.
 */
#include "framework/SqlProcesso.h"

const QString& SqlProcessoNoCartorio() {
    static const QString sql = QStringLiteral(
        "  from tblProcesso p\n"
        "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
        "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
        "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
        "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
        "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
        "   and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n");
    return sql;
}
