// What refuses saving the location of a case or of one of its items.

#include <gtest/gtest.h>

#include "records/LocalizacaoProcessoRegras.h"

namespace {

TEST(LocalizacaoProcessoRegras, RecusaLocalizacao) {
    // Expected when an item is located and no item is given.
    const Recusa semItem{QStringLiteral("Nenhum objeto/arma/valor associado"), TipoMensagem::Aviso,
                         -1, QString()};
    // Of the three refusals, only this one has a name in its last member; the other two leave it
    // empty.
    const Recusa semLocal{QStringLiteral("Por favor, informe a localização do processo!"),
                          TipoMensagem::Aviso, -1, QStringLiteral("strLocalizacao")};
    const Recusa loteDeItem{
        QStringLiteral(
            "A localização em lote vale apenas para os autos do processo (aba \"Processo\")."),
        TipoMensagem::Aviso, -1, QString()};
    struct Caso {
        const char* nome;
        DadosLocalizacao dados;
        std::optional<Recusa> recusa;
    };
    // The first row lacks both item and location and expects semItem, so the item must be checked
    // before the location. Three spaces count as no location. A last value above 1 makes a batch:
    // 2 with "V" is refused, 5 with "P" passes.
    const Caso casos[] = {
        {"item sem item (antes do local)", {"A", "", "", 1}, semItem},
        {"autos sem local", {"P", "", "   ", 1}, semLocal},
        {"item sem local", {"O", "7", "", 1}, semLocal},
        {"item em lote", {"V", "7", "Cofre", 2}, loteDeItem},
        {"autos em lote", {"P", "", "Estante 3", 5}, std::nullopt},
        {"item sozinho", {"A", "7", "Cofre", 1}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The optional itself is compared, so a row that expects nullopt fails on any refusal.
        EXPECT_EQ(RecusaLocalizacao(caso.dados), caso.recusa);
    }
}

}  // namespace
