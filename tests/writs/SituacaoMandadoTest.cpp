// Which movement a writ's delivery and return record, by its document group.

#include <gtest/gtest.h>

#include "writs/SituacaoMandado.h"

// Pins two lookups with fixed tables: document group to its pair of movement codes, and situation
// code to a yes or no.
TEST(SituacaoMandado, MovimentosDaEntregaEDaDevolucaoPeloGrupo) {
    struct Caso {
        int grupo, entrega, devolucao;
    } casos[] = {
        {2, 985, 106},  {30, 985, 106}, {8, 987, 112}, {16, 987, 112},
        {17, 987, 112}, {0, 115, 105},  {1, 115, 105}, {3, 115, 105},
    };
    for (const Caso& c : casos) {
        // The expectations below don't print the group, so this trace identifies the failing row.
        SCOPED_TRACE(c.grupo);
        const mandado::MovimentosDoGrupo m = mandado::MovimentosDoGrupoDocumento(c.grupo);
        EXPECT_EQ(m.entrega, c.entrega);
        EXPECT_EQ(m.devolucao, c.devolucao);
    }
}

TEST(SituacaoMandado, SoOsCodigosSemCentralEntramNaListaDaSecretaria) {
    for (int s : {1, 2, 16, 99}) EXPECT_TRUE(mandado::SituacaoSemCentral(s)) << s;
    // Both edges are covered: 0 is refused beside 1, and 100 beside 99.
    for (int s : {0, 100, 101, 115}) EXPECT_FALSE(mandado::SituacaoSemCentral(s)) << s;
}
