// What refuses moving every case of a lawyer, or of a party, to another.

#include <gtest/gtest.h>

#include "records/TransferenciaProcessosRegras.h"

namespace {

// Runs the two refusal rules over tables of plain inputs and compares the optional each returns
// with the expected one. An empty optional means the move may go ahead; any value, whatever its
// text, stops it. The helper here fills the expected refusal with the information kind, -1 and an
// empty string, so rows need to give only the text.
Recusa Informacao(const char* texto) {
    return Recusa{QString::fromUtf8(texto), TipoMensagem::Informacao, -1, QString()};
}

TEST(TransferenciaProcessosRegras, RecusaTransferenciaAdvogado) {
    const auto semOrigem = Informacao(
        "Para que a transferencia seja efetuada é necessário a escolha do advogado origem com "
        "processos!");
    const auto semDestino = Informacao(
        "Para que a transferencia seja efetuada é necessário a escolha do advogado destino!");
    struct Caso {
        const char* nome;
        DadosTransferenciaAdvogado dados;
        std::optional<Recusa> recusa;
    };
    // The refused rows each break one condition: "5" and "5" pass both flags and fail only for
    // being equal. A destination whose flag is set but whose key is empty gets the same text as
    // one whose flag is not set.
    const Caso casos[] = {
        {"origem sem processos", {false, true, "5", "6"}, semOrigem},
        {"destino não lido", {true, false, "5", "6"}, semDestino},
        {"destino não escolhido", {true, true, "5", ""}, semDestino},
        {"o mesmo advogado",
         {true, true, "5", "5"},
         Informacao("O Advogado Origem não pode ser igual ao Advogado de Destino!")},
        {"dois advogados", {true, true, "5", "6"}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaTransferenciaAdvogado(caso.dados), caso.recusa);
    }
}

TEST(TransferenciaProcessosRegras, RecusaTransferenciaParte) {
    const auto vazios =
        Informacao("Parte Destino/Origem vazios!\rFavor selecionar corretamente a parte.");
    struct Caso {
        const char* nome;
        DadosTransferenciaParte dados;
        std::optional<Recusa> recusa;
    };
    // Either side being empty gives the one shared text, so the message does not tell which is
    // missing.
    const Caso casos[] = {
        {"sem origem", {"", "9"}, vazios},
        {"sem destino", {"8", ""}, vazios},
        {"a mesma parte",
         {"8", "8"},
         Informacao("A Parte Origem não pode ser igual à Parte Destino!")},
        {"duas partes", {"8", "9"}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaTransferenciaParte(caso.dados), caso.recusa);
    }
}

}  // namespace
