// A database variable's statement run on the real database: bound
// placeholders, read-only, one statement only.

#include <gtest/gtest.h>

#include "framework/SqlVariavel.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

class SqlVariavelTest : public BancoTeste {};

TEST_F(SqlVariavelTest, LeComParametrosEEmLeituraSomente) {
    ContextoVariavel contexto{.intMunicipioComarcaId = 2101, .intProcessoId = 123};
    const QString numero = QStringLiteral(
        "select strNumeroUnico as campo from tblProcesso"
        " where intProcessoId = :intprocessoid and intMunicipioComarcaId = :intmunicipiocomarcaid");
    const QStringList valores = ExecutarSqlVariavel(Admin(), numero, &contexto);
    ASSERT_EQ(valores.size(), 1);
    EXPECT_FALSE(valores[0].isEmpty());
    // The variable form's test: placeholders as NULL, so no row and no failure.
    EXPECT_TRUE(ExecutarSqlVariavel(Admin(), numero, nullptr).isEmpty());

    // A value given as text stays a value: it never becomes SQL.
    contexto.strNumeroUnico = QStringLiteral("' or 1=1 --");
    EXPECT_TRUE(ExecutarSqlVariavel(Admin(),
                                    QStringLiteral("select strNumeroUnico as campo from tblProcesso"
                                                   " where strNumeroUnico = :strnumerounico"),
                                    &contexto)
                    .isEmpty());

    // Writing statements change nothing, however they are dressed.
    const QString contar = QStringLiteral("select count(*) from tblProcessoDocumento");
    auto total = [&] {
        Query q(Admin(), contar);
        q.Open();
        return q.Fields(0).AsInteger();
    };
    const int antes = total();
    const char* escritas[] = {
        "delete from tblProcessoDocumento returning strTitulo as campo",
        "with d as (delete from tblProcessoDocumento returning strTitulo) select strTitulo as campo"
        " from d",
        "select 1 as campo; delete from tblProcessoDocumento",
        "select :outro as campo",
    };
    for (const char* sql : escritas) {
        EXPECT_THROW(ExecutarSqlVariavel(Admin(), QString::fromUtf8(sql), &contexto), ErroBanco)
            << sql;
        EXPECT_EQ(Admin().TransacoesAbertas(), 0) << sql;
    }
    EXPECT_EQ(total(), antes);
}

}  // namespace
