// The rules of the article catalogue and of linking an article to parties,
// with neither widgets nor database.

#include <gtest/gtest.h>

#include "records/ArtigoRegras.h"

namespace {

// Shared by the tests of the linking screen's rules; the catalogue table spells the same text out
// in its own rows.
const QString kSemLei = QStringLiteral("Favor escolher a Lei.");

TEST(ArtigoRegrasTest, CatalogoExigeLeiENumero) {
    struct Caso {
        const char* lei;
        const char* numero;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    };
    // The law is checked before the number: the second row lacks both and is told only about the
    // law. A field of nothing but spaces counts as empty, for the law as for the number.
    const Caso casos[] = {
        {"", "121", "Favor escolher a Lei.", "intLeiId"},
        {" ", "", "Favor escolher a Lei.", "intLeiId"},
        {"1", "", "Favor informar o número do Artigo.", "strNumeroArtigo"},
        {"1", "   ", "Favor informar o número do Artigo.", "strNumeroArtigo"},
        {"1", "121", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lei) + "/" + c.numero);
        const auto recusa = RecusaArtigo({QString::fromUtf8(c.lei), QString::fromUtf8(c.numero)});
        // An accepted row carries null texts, so the loop must move on before they are compared.
        if (!c.mensagem) {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        // Stops the test here on an empty result, which the lines below would dereference.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Tipo, TipoMensagem::Aviso);
        EXPECT_EQ(recusa->Controle, QString::fromUtf8(c.controle));
    }
}

TEST(ArtigoRegrasTest, VinculoExigeLeiAntesDoArtigoEArtigoAntesDeSalvar) {
    const auto semLei = RecusaEscolhaArtigo(QString());
    ASSERT_TRUE(semLei.has_value());
    EXPECT_EQ(semLei->Mensagem, kSemLei);
    EXPECT_EQ(semLei->Controle, QStringLiteral("intLeiId"));
    EXPECT_FALSE(RecusaEscolhaArtigo(QStringLiteral("2")).has_value());

    const auto semArtigo = RecusaVinculoArtigo(QString());
    ASSERT_TRUE(semArtigo.has_value());
    EXPECT_EQ(
        semArtigo->Mensagem,
        QStringLiteral("Favor escolher o Artigo a ser vinculado à(s) parte(s) selecionada(s)."));
    EXPECT_EQ(semArtigo->Tipo, TipoMensagem::Aviso);
    EXPECT_EQ(semArtigo->Controle, QStringLiteral("intArtigoId"));
    EXPECT_FALSE(RecusaVinculoArtigo(QStringLiteral("7")).has_value());
}

TEST(ArtigoRegrasTest, SolicitanteDecideSeAParteRecebeOutroVinculo) {
    using S = std::optional<int>;
    struct Caso {
        const char* nome;
        // One entry for each link the party already has with the article; nullopt is a link
        // without a requester.
        QList<S> vinculados;
        S escolhido;
        bool recebe;
    };
    // With no requester chosen, one existing link of either kind is enough to refuse. With one
    // chosen, only a link of that same requester refuses: {2} with 1 is accepted, {2, none} with 2
    // is not.
    const Caso casos[] = {
        {"sem vínculo, sem solicitante", {}, std::nullopt, true},
        {"sem vínculo, com solicitante", {}, 1, true},
        {"já sem solicitante, sem solicitante", {std::nullopt}, std::nullopt, false},
        {"já com solicitante, sem solicitante", {S(2)}, std::nullopt, false},
        {"só sem solicitante, com solicitante", {std::nullopt}, 1, true},
        {"com outro solicitante", {S(2)}, 1, true},
        {"com o mesmo solicitante", {S(2), std::nullopt}, 2, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ParteRecebeArtigo(c.vinculados, c.escolhido), c.recebe);
    }
}

}  // namespace
