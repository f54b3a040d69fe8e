/*
 * Keeps the SQL texts that list judges for the screens; nothing is run here, and the named
 * parameters are left for whoever runs a text. Each function builds its text once, in a local
 * static, and returns a reference that stays valid for the rest of the program. The lists read
 * fnJuizesDaVara or, for a case, fnJuizesDoProcesso, and end their order with ids so that judges
 * of the same name keep a stable order. The last text is a condition to place inside another
 * query, not a statement.
 */
#include "framework/JuizesDaVara.h"

const QString& SqlJuizesAtivosDaVara() {
    static const QString sql = QStringLiteral(
        "select j.intJuizId, j.dtaTermino as dtatermino, j.strJuiz\n"
        "  from fnJuizesDaVara(:intMunicipioComarcaId, :intVaraId) j\n"
        " where j.bolAtivo = 'S'\n"
        " order by j.strJuiz, j.intJuizId");
    return sql;
}

const QString& SqlJuizesQueServiramNaVara() {
    static const QString sql = QStringLiteral(
        "select j.intJuizId, j.strJuiz\n"
        "  from fnJuizesDaVara(:intMunicipioComarcaId, :intVaraId) j\n"
        " order by j.strJuiz, j.intJuizId");
    return sql;
}

const QString& SqlJuizesDoProcesso() {
    static const QString sql = QStringLiteral(
        "select j.intJuizId, j.strJuiz\n"
        "  from fnJuizesDoProcesso(:intMunicipioComarcaId, :intVaraId, :intProcessoId) j\n"
        " order by j.strJuiz, j.intJuizId");
    return sql;
}

// The cast gives :dta a definite type and drops a time of day: 14:30 on 10 May asks about 10 May.
const QString& SqlJuizesDoProcessoNaData() {
    static const QString sql = QStringLiteral(
        "select j.intJuizId, j.strJuiz\n"
        "  from fnJuizesDoProcesso(:intMunicipioComarcaId, :intVaraId, :intProcessoId,\n"
        "                          cast(:dta as date)) j\n"
        " order by j.strJuiz, j.intJuizId");
    return sql;
}

// A judge may come back once per court, so bool_or folds his rows: one "S" among several is enough
// for "Ativo". Ordering by status puts the sitting judges first only because "Ativo" sorts before
// "Inativo"; other words could turn the list round.
const QString& SqlJuizesComSituacao() {
    static const QString sql = QStringLiteral(
        "select j.strJuiz, j.intJuizId,\n"
        "       case when bool_or(j.bolAtivo = 'S') then 'Ativo' else 'Inativo' end as status\n"
        "  from fnJuizesDaVara(:intMunicipioComarcaId, cast(:intVaraId as integer)) j\n"
        " group by j.strJuiz, j.intJuizId\n"
        " order by status, j.strJuiz, j.intJuizId");
    return sql;
}

const QString& SqlJuizesDoCartorio() {
    static const QString sql = QStringLiteral(
        "select j.strJuiz, j.intJuizId, j.intVaraId,\n"
        "       case when j.bolAtivo = 'S' then 'Ativo' else 'Inativo' end as status,\n"
        "       vc.intMunicipioComarcaId\n"
        "  from tblVaraCartorio vc\n"
        "  join fnJuizesDaVara(:intMunicipioComarcaId, null) j on j.intVaraId = vc.intVaraId\n"
        " where vc.intCartorioId = :intCartorioId and vc.intMunicipioComarcaId = "
        ":intMunicipioComarcaId\n"
        " order by status, j.strJuiz, j.intJuizId, j.intVaraId");
    return sql;
}

// The exists test adds no rows of its own, and the grouping folds a judge who sits at two of the
// office's courts into one. Position 2 in the order is the upper-case name, position 1 the id.
const QString& SqlJuizesAtivosDoCartorio() {
    static const QString sql = QStringLiteral(
        "select j.intJuizId, upper(j.strJuiz) as strJuiz\n"
        "  from fnJuizesDaVara(:intMunicipioComarcaId, null) j\n"
        " where j.bolAtivo = 'S'\n"
        "   and exists (select from tblVaraCartorio vc\n"
        "                where vc.intVaraId = j.intVaraId and vc.intMunicipioComarcaId = "
        ":intMunicipioComarcaId\n"
        "                  and vc.intCartorioId = :intCartorioId)\n"
        " group by j.intJuizId, j.strJuiz\n"
        " order by 2, 1");
    return sql;
}

const QString& SqlJuizesAtivosDoDistrito() {
    static const QString sql = QStringLiteral(
        "select j.intJuizId, j.strJuiz\n"
        "  from fnJuizesDaVara(:intMunicipioComarcaId, null) j\n"
        " where j.bolAtivo = 'S'\n"
        " group by j.intJuizId, j.strJuiz\n"
        " order by 2, 1");
    return sql;
}

// The outer query must give its court table the alias v. Comparing with a null judge matches no
// row, and exists then answers false rather than null, so the condition can also be negated.
const QString& SqlJuizExcluidoSentaNaVara() {
    static const QString sql = QStringLiteral(
        "exists (select from fnJuizesDaVara(v.intMunicipioComarcaId, v.intVaraId) j\n"
        "         where j.intJuizId = :intJuizExcluidoId and j.bolAtivo = 'S')");
    return sql;
}
