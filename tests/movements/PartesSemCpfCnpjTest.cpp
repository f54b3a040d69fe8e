// Which party of a case the CPF/CNPJ question is about: parties are
// counted, not their document rows, and each is offered once.

#include <gtest/gtest.h>

#include "movements/PartesSemCpfCnpj.h"

namespace {

TEST(PartesSemCpfCnpj, ParteOferecida) {
    const struct {
        const char* caso;
        QList<DocumentoDeParte> linhas;
        QSet<int> oferecidas;
        int esperada;
    } casos[] = {
        {"sem partes", {}, {}, 0},
        {"CPF e CNPJ", {{1, 1}, {2, 2}}, {}, 0},
        {"CPF e identidade da mesma parte", {{1, 3}, {1, 1}, {2, 2}}, {}, 0},
        {"somente identidade", {{1, 1}, {2, 3}}, {}, 2},
        {"sem documento algum", {{1, 0}, {2, 1}}, {}, 1},
        {"a última das que faltam", {{1, 0}, {2, 1}, {3, 3}, {3, 4}}, {}, 3},
        {"a última já oferecida", {{1, 0}, {2, 1}, {3, 3}}, {3}, 1},
        {"todas já oferecidas", {{1, 0}, {3, 3}}, {1, 3}, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ParteSemCpfCnpj(c.linhas, c.oferecidas), c.esperada) << c.caso;
}

}  // namespace
