// What the movement form sends to the batch procedure and makes of its
// answer: the lists, the description, the act text and the error message.

#include <gtest/gtest.h>

#include "movements/GravacaoMovimento.h"

namespace {

TEST(GravacaoMovimento, ListasDoLoteEDasPartes) {
    EXPECT_EQ(ListaIdsLote({123}), QStringLiteral("123"));  // one case: no comma
    EXPECT_EQ(ListaIdsLote({123, 124, 7}), QStringLiteral("123,124,7"));
    // Each id is left-padded with zeros to ten digits, so "42" becomes eight zeros and 42, and the
    // entries are joined by a bare comma with no space.
    EXPECT_EQ(ListaPartesLote({QStringLiteral("42"), QStringLiteral("43")}),
              QStringLiteral("0000000042,0000000043"));
    // An empty list gives an empty string, not a lone padded entry or a comma.
    EXPECT_EQ(ListaPartesLote({}), QString());
}

TEST(GravacaoMovimento, DescricaoEAtoPublicado) {
    // Each row runs the same input through two functions: descricao is what DescricaoMovimento
    // must return and ato what TextoAtoPublicado must return.
    struct Caso {
        const char* nome;
        int tipo;
        QString linhaTopo, livro, folha, descricao, ato;
    };
    // The closing line follows the text in every row, after one blank line, with or without a book
    // and sheet.
    const QString resp = QStringLiteral("\n\n   Resp: escrivao");
    const std::vector<Caso> casos = {
        {"sem livro", 92, {}, {}, {}, QStringLiteral("Texto") + resp, QStringLiteral("Ato")},
        {"publicação com livro",
         92,
         {},
         QStringLiteral("12"),
         QStringLiteral("34"),
         QStringLiteral("Texto\nLivro: 12     Folha: 34") + resp,
         QStringLiteral("AtoLivro: 12     Folha: 34")},
        {"livro só vale para 92",
         51,
         {},
         QStringLiteral("12"),
         QStringLiteral("34"),
         QStringLiteral("Texto") + resp,
         QStringLiteral("Ato")},
        {"linha do mandado",
         581,
         QStringLiteral("Mandado: 77"),
         {},
         {},
         QStringLiteral("Mandado: 77\nTexto") + resp,
         QStringLiteral("Ato")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(DescricaoMovimento(c.linhaTopo, QStringLiteral("Texto"), c.tipo, c.livro, c.folha,
                                     QStringLiteral("escrivao")),
                  c.descricao);
        // The book line joins the act text without a line break, so "Ato" becomes "AtoLivro: 12
        // Folha: 34", while the description starts a new line for it.
        EXPECT_EQ(TextoAtoPublicado(c.tipo, QStringLiteral("Ato"), c.livro, c.folha), c.ato);
    }
    // For type 581 the second argument decides: 2 yields the writ line, 1 yields an empty string
    // for the same writ number.
    EXPECT_EQ(LinhaTopoMovimento(581, 2, QStringLiteral("77"), {}), QStringLiteral("Mandado: 77"));
    EXPECT_EQ(LinhaTopoMovimento(581, 1, QStringLiteral("77"), {}), QString());
    // Type 85 takes its line from the fourth argument, and the -1 in the second doesn't stop it.
    EXPECT_EQ(LinhaTopoMovimento(85, -1, {}, QStringLiteral("9")),
              QStringLiteral("Petição intermediária: 9"));
}

TEST(GravacaoMovimento, MensagemDosProcessosComErro) {
    // Entries whose second value is 0 are left out, so only case 5 is listed. The comma and
    // carriage return after each listed case stay, even after the last.
    EXPECT_EQ(MensagemErrosLote({{4, 0, QStringLiteral("ok")}, {5, 4, QStringLiteral("msg")}}),
              QStringLiteral("Ocorreu erro no(s) processo(s): \rProcesso: 5 Erro: msg,\r"));
    // With no failed case the heading is dropped too, so an empty string means there is nothing to
    // report.
    EXPECT_EQ(MensagemErrosLote({{4, 0, QStringLiteral("ok")}}), QString());
    EXPECT_TRUE(TipoExigeProcessoPrincipal(123));
    EXPECT_TRUE(TipoExigeProcessoPrincipal(493));
    EXPECT_FALSE(TipoExigeProcessoPrincipal(132));
}

// The cases a retry sends: those of the list that the type was not recorded
// for, in list order; another type sends the whole list.
TEST(GravacaoMovimento, ProcessosDaRepeticao) {
    // One object serves the whole test, so the order matters: ask with nothing recorded, record
    // two cases, ask again, then clear.
    GravadosDoLote gravados;
    EXPECT_EQ(gravados.AEnviar({123, 125, 127}, 11383), (QList<int>{123, 125, 127}));
    gravados.Registrar(11383, 123);
    gravados.Registrar(11383, 127);
    const struct {
        const char* caso;
        QList<int> lote;
        int tipo;
        QList<int> esperados;
    } casos[] = {
        {"o mesmo tipo", {123, 125, 127}, 11383, {125}},
        {"outro tipo", {123}, 893, {123}},
        {"só os gravados", {123, 127}, 11383, {}},
        {"um caso novo na lista", {123, 125, 127, 130}, 11383, {125, 130}},
    };
    // Asking records nothing: 125 is returned in the first row and again in the last one.
    for (const auto& c : casos) EXPECT_EQ(gravados.AEnviar(c.lote, c.tipo), c.esperados) << c.caso;
    // After clearing, the list that gave nothing in the third row is sent whole again.
    gravados.Limpar();
    EXPECT_EQ(gravados.AEnviar({123, 127}, 11383), (QList<int>{123, 127}));
}

}  // namespace
