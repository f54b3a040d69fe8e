// What refuses linking a juror: no juror chosen, or one the search no longer shows.

#include <gtest/gtest.h>

#include "records/VincularJuradoRegras.h"

namespace {

TEST(VincularJuradoRegras, RecusaVinculoJurado) {
    const Recusa naoVinculado{QStringLiteral("O Jurado não fora vinculado!"), TipoMensagem::Simples,
                              -1, QString()};
    struct Caso {
        const char* nome;
        DadosVinculoJurado dados;
        std::optional<Recusa> recusa;
    };
    const Caso casos[] = {
        {"nenhum escolhido", {0, true}, naoVinculado},
        {"busca vazia", {42, false}, naoVinculado},
        {"escolhido e listado", {42, true}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaVinculoJurado(caso.dados), caso.recusa);
    }
}

}  // namespace
