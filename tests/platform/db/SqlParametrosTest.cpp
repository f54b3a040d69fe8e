/*
 * Runs TraduzirParametros over a table of statements and checks both halves of its result: the SQL
 * with :name parameters replaced by $n positions, and the list of names those positions stand for.
 * Each table entry becomes one parameterized test.
 */
#include <gtest/gtest.h>

#include "platform/db/SqlParametros.h"

namespace {

struct CasoTraducao {
    const char* sql;
    const char* esperado;
    // Names by position: entry 0 belongs to $1. A repeated name takes no new position, even in
    // another case, and keeps its first spelling: :x, :X, :y give $1, $1, $2 and the names x, y.
    QStringList nomes;
};

class TraducaoDeParametros : public ::testing::TestWithParam<CasoTraducao> {};

TEST_P(TraducaoDeParametros, TrocaNomesPorPosicoesSoForaDeTextoComentarioECast) {
    const auto& caso = GetParam();
    const SqlTraduzido t = TraduzirParametros(QString::fromUtf8(caso.sql));
    EXPECT_EQ(t.texto.toStdString(), caso.esperado);
    EXPECT_EQ(t.parametros, caso.nomes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TraducaoDeParametros,
    ::testing::Values(
        CasoTraducao{"select * from t where a = :a and b = :B",
                     "select * from t where a = $1 and b = $2",
                     {"a", "B"}},
        CasoTraducao{"select :x, :X, :y", "select $1, $1, $2", {"x", "y"}},
        CasoTraducao{"select ':naoe' || :sim", "select ':naoe' || $1", {"sim"}},
        CasoTraducao{"select 'it''s :no' || :s", "select 'it''s :no' || $1", {"s"}},
        CasoTraducao{"select \"col:x\" from t where d = :d::date",
                     "select \"col:x\" from t where d = $1::date",
                     {"d"}},
        CasoTraducao{"select 1 -- :comentario\n, :real", "select 1 -- :comentario\n, $1", {"real"}},
        CasoTraducao{"select /* :c1 */ :p", "select /* :c1 */ $1", {"p"}},
        CasoTraducao{"select $$ :dentro $$, $tag$ :x $tag$, :fora",
                     "select $$ :dentro $$, $tag$ :x $tag$, $1",
                     {"fora"}},
        CasoTraducao{"select 10:30, a[1:2]", "select 10:30, a[1:2]", {}},
        CasoTraducao{"select :intProcessoId_2", "select $1", {"intProcessoId_2"}}),
    [](const ::testing::TestParamInfo<CasoTraducao>& info) {
        // The suffix is the zero-based index in the list, so a case inserted in the middle renames
        // the ones after it.
        return "caso" + std::to_string(info.index);
    });

}  // namespace
