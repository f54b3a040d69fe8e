// The rules of the identity-document grid of the witness and juror
// registers, and of the two registers' saves, without widgets or database.

#include <gtest/gtest.h>

#include "records/DocumentosPessoaRegras.h"

namespace {

// Runs the identity-document and register rules on typed text and compares plain results. The
// refusal tests walk a table of cases through a rule that returns an optional: no value means
// accepted, and a value carries a message and the name of a control. The remaining checks cover
// the number as stored, masked and displayed, and the action chosen on leaving the grid. The tests
// share no state, so they can run in any order.
TEST(DocumentosPessoaRegras, RecusaDeCadaLinha) {
    struct Caso {
        const char* descricao;
        int tipo;
        const char* numero;
        const char* mensagem;  // empty: accepted
        // Control named by the refusal. Accepted rows leave it empty and it is not compared for
        // them.
        const char* controle;
    } casos[] = {
        {"CPF com máscara e dígitos certos", 1, "529.982.247-25", "", ""},
        {"CPF só dígitos", 1, "52998224725", "", ""},
        {"CPF de dígitos repetidos", 1, "111.111.111-11", "", ""},
        {"CPF com dígito errado", 1, "529.982.247-26", "CPF ou CNPJ inválido",
         "strNumeroDocumento"},
        {"CPF curto", 1, "529.982.247-2", "CPF ou CNPJ inválido", "strNumeroDocumento"},
        {"CNPJ com máscara", 2, "11.222.333/0001-81", "", ""},
        {"CNPJ com dígito errado", 2, "11.222.333/0001-82", "CPF ou CNPJ inválido",
         "strNumeroDocumento"},
        {"CPF digitado com o tipo CNPJ", 2, "52998224725", "CPF ou CNPJ inválido",
         "strNumeroDocumento"},
        {"identidade qualquer", 3, "2004.567-890", "", ""},
        {"número vazio", 3, "", "O campo número de documento nao pode ser vazio!",
         "strNumeroDocumento"},
        {"máscara sem dígitos", 1, "..-", "O campo número de documento nao pode ser vazio!",
         "strNumeroDocumento"},
        {"número antes do tipo", 0, "", "O campo número de documento nao pode ser vazio!",
         "strNumeroDocumento"},
        {"sem tipo", 0, "123", "O Tipo de documento tem de ser informado!", "intTipoDocumentoId"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The number is judged before the type: type 0 with no number is refused for the number,
        // and type 0 with 123 gets as far as the type message. Under type 1 a text without digits
        // counts as empty, so "..-" gets the empty message and not the invalid one.
        const std::optional<Recusa> recusa =
            RecusaDocumentoPessoa({c.tipo, QString::fromUtf8(c.numero)});
        if (*c.mensagem == '\0') {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        // An ASSERT, because reading through an empty optional is undefined. A failure ends the
        // whole test, so later rows do not run.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(c.controle));
    }
}

// Types 1 and 2 are stored as digits alone. Type 3 loses its outer spaces as well as its points,
// so " 2004.567-890/CE " is stored as 2004567-890/CE.
TEST(DocumentosPessoaRegras, NumeroGravadoEMascaraPorTipo) {
    struct Caso {
        int tipo;
        const char* digitado;
        const char* gravado;
        // Empty for types 3 and 4, which take no mask.
        const char* mascara;
    } casos[] = {
        {1, "529.982.247-25", "52998224725", "000.000.000-00"},
        {2, "11.222.333/0001-81", "11222333000181", "00.000.000/0000-00"},
        // Other documents keep their dashes and slashes; only points go.
        {3, " 2004.567-890/CE ", "2004567-890/CE", ""},
        {4, "CE.12.345", "CE12345", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(NumeroDocumentoGravado({c.tipo, QString::fromUtf8(c.digitado)}),
                  QString::fromUtf8(c.gravado));
        EXPECT_EQ(MascaraNumeroDocumento(c.tipo), QString::fromLatin1(c.mascara));
    }
    // Display puts back the punctuation that storing removed for type 1, while a type 3 number
    // comes back just as stored.
    EXPECT_EQ(NumeroDocumentoExibido(QStringLiteral("52998224725"), 1),
              QStringLiteral("529.982.247-25"));
    EXPECT_EQ(NumeroDocumentoExibido(QStringLiteral("2004567890"), 3),
              QStringLiteral("2004567890"));
    // These digits pass as type 1 in the refusal table, so the false comes from the type alone. It
    // is no ground for refusing a row, since type 3 numbers are accepted there.
    EXPECT_FALSE(ValidarCPFCNPJDocumento(QStringLiteral("52998224725"), 3));
}

// With a first argument of false nothing happens, even for type 3. With true the type decides: 3
// posts the row and 0 cancels it.
TEST(DocumentosPessoaRegras, SairDaGradePostaLinhaComTipoECancelaSemTipo) {
    EXPECT_EQ(AoSairDaGrade(true, 3), SaidaGrade::Postar);
    EXPECT_EQ(AoSairDaGrade(true, 0), SaidaGrade::Cancelar);
    EXPECT_EQ(AoSairDaGrade(false, 3), SaidaGrade::Nada);
}

TEST(DocumentosPessoaRegras, RecusasDoJuradoEDaTestemunha) {
    struct Caso {
        const char* descricao;
        const char* nome;
        const char* sexo;
        // Optional text: empty passes, and so does a two-digit year such as 01/03/80. A date given
        // must exist in the calendar, so 31/02/1980 and month 13 are refused.
        const char* nascimento;
        const char* mensagem;
        const char* controle;
    } casos[] = {
        {"tudo certo", "Pedro", "Masculino", "28/02/1980", "", ""},
        {"sem data", "Pedro", "Feminino", "", "", ""},
        {"ano de dois dígitos", "Pedro", "Feminino", "01/03/80", "", ""},
        {"nome em branco", "   ", "Masculino", "", "Favor Informar o Nome do Jurado!", "strJurado"},
        {"sexo vazio", "Pedro", "", "", "Favor informar corretamente o sexo do Jurado!", "bolSexo"},
        {"31 de fevereiro", "Pedro", "Masculino", "31/02/1980", "Data Inválida!", "dtaNascimento"},
        {"mês 13", "Pedro", "Masculino", "01/13/1980", "Data Inválida!", "dtaNascimento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const std::optional<Recusa> recusa =
            RecusaJurado({QString::fromUtf8(c.nome), QString::fromUtf8(c.sexo),
                          QString::fromUtf8(c.nascimento)});
        if (*c.mensagem == '\0') {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(c.controle));
    }

    // A name made only of spaces counts as missing, as it does for the juror.
    const std::optional<Recusa> semNome = RecusaTestemunha(QStringLiteral("  "));
    ASSERT_TRUE(semNome.has_value());
    // The text is compared exactly, including the carriage return and the space before the
    // asterisk.
    EXPECT_EQ(semNome->Mensagem, QStringLiteral("Os campos de cor azul tem de ser preenchidos!\r"
                                                " * Favor preencher o campo Testemunha"));
    EXPECT_FALSE(RecusaTestemunha(QStringLiteral("Maria")).has_value());
}

}  // namespace
