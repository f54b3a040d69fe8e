// The refusals of the lawyer link and the statement its search builds,
// judged from plain inputs: no form, no database.

#include <gtest/gtest.h>

#include "records/VincularAdvogadoRegras.h"

namespace {

// Drives three steps of the lawyer link from literal inputs: what stops a save, what stops a
// search, and how the search's statement and its LIKE pattern are put together. The refusals come
// back as optionals, empty when the input is accepted, and the save's also names the control at
// fault. The statement is compared character by character, line breaks included, so any change in
// its layout shows up here.
TEST(VincularAdvogadoRegras, SalvarPedePessoaEDepoisTipo) {
    const struct {
        const char* advogado;
        const char* tipo;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    } casos[] = {
        {"", "", "Favor escolher o Advogado a ser vinculado à(s) parte(s) selecionada(s).",
         "intAdvogadoId"},
        {"  ", "1", "Favor escolher o Advogado a ser vinculado à(s) parte(s) selecionada(s).",
         "intAdvogadoId"},
        {"6", "", "Favor escolher o tipo de advogado.", "intTipoAdvogadoId"},
        {"6", "2", nullptr, nullptr},
    };
    // The person is judged before the type: with both empty only the lawyer's message comes back.
    // Two spaces count as empty, so "  " with type "1" is still refused on intAdvogadoId.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.advogado) + "/" + c.tipo);
        const auto recusa =
            RecusaVinculoAdvogado({QString::fromUtf8(c.advogado), QString::fromUtf8(c.tipo)});
        if (!c.mensagem) {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Tipo, TipoMensagem::Informacao);
        EXPECT_EQ(recusa->Controle, QString::fromUtf8(c.controle));
    }
}

TEST(VincularAdvogadoRegras, PesquisaPedeOABOuNome) {
    // A lone space and a null string are both no criterion; either field filled is enough by
    // itself.
    const auto vazia = RecusaPesquisaAdvogado(QStringLiteral(" "), QString());
    ASSERT_TRUE(vazia.has_value());
    EXPECT_EQ(vazia->Mensagem,
              QStringLiteral("Favor informar o Nome do Advogado ou o Número da OAB"));
    EXPECT_EQ(vazia->Tipo, TipoMensagem::Informacao);
    EXPECT_FALSE(RecusaPesquisaAdvogado(QStringLiteral("123"), QString()).has_value());
    EXPECT_FALSE(RecusaPesquisaAdvogado(QString(), QStringLiteral("ana")).has_value());
}

// Both conditions together are one group, so that "1 = 1 AND (a OR b)" lists
// a person matching either and nothing outside the template's own filter.
TEST(VincularAdvogadoRegras, ComandoDaPesquisaJuntaAsCondicoes) {
    // The markers --01 and --02 are SQL line comments, so one left in place does not change the
    // query. With both conditions the first marker takes the opening parenthesis and the second
    // the OR and the closing one; replacing only one of them that way would leave the group
    // unbalanced.
    const QString modelo = QStringLiteral("select 1 where 1 = 1\n--01\n--02\n order by 1");
    const struct {
        bool oab;
        bool nome;
        const char* esperado;
    } casos[] = {
        {true, false,
         "select 1 where 1 = 1\n AND upper(tblAdvogado.strOAB) like upper(:strOAB)\n--02\n "
         "order by 1"},
        {false, true,
         "select 1 where 1 = 1\n--01\n AND upper(tblAdvogado.strAdvogado) like "
         "upper(:strAdvogado)\n order by 1"},
        {true, true,
         "select 1 where 1 = 1\n AND (upper(tblAdvogado.strOAB) like upper(:strOAB)\n OR "
         "upper(tblAdvogado.strAdvogado) like upper(:strAdvogado))\n order by 1"},
        {false, false, "select 1 where 1 = 1\n--01\n--02\n order by 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.oab) + std::to_string(c.nome));
        EXPECT_EQ(ComandoPesquisaAdvogado(modelo, c.oab, c.nome), QString::fromUtf8(c.esperado));
    }
    // The outer spaces go and the apostrophe stays single, as the pattern is text for a parameter
    // and not part of the statement.
    EXPECT_EQ(PadraoContem(QStringLiteral(" 45'6 ")), QStringLiteral("%45'6%"));
}

}  // namespace
