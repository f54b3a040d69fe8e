// The refusals of the lawyer register's "Salvar" and its e-mail and CPF
// checks, judged from plain inputs: no form, no database.

#include <gtest/gtest.h>

#include <functional>

#include "records/CadastroAdvogadoRegras.h"

namespace {

// Runs the register's checks as plain function calls, table by table. Each refusal case takes a
// fresh valid record from AdvogadoValido, applies one small change and compares the message and
// control name returned by RecusaCadastroAdvogado, so a failure points at that change. The CPF
// helpers are tried with and without the mask, and ErroEmail is compared with whole texts. The
// constant here is the ending the e-mail messages share; where a message reports counts, they come
// after it.
const QString kFim = QStringLiteral("\r\nInforme um e-mail válido ou deixe em branco.");

// The starting point of the refusal table, which has to be accepted as it stands: the first case
// changes nothing and expects no refusal. If a new rule refuses this record, the cases that alter
// only one field stop testing what their descriptions say.
DadosCadastroAdvogado AdvogadoValido() {
    DadosCadastroAdvogado d;
    d.Advogado = true;
    d.OAB = QStringLiteral("12345");
    d.UF = QStringLiteral("SV");
    d.Nome = QStringLiteral("ANA LIMA");
    // Eleven digits without a mask, with check digits that add up: the weighted sum of the first
    // nine is 162, 162 mod 11 is 8, and 11 - 8 gives 3; with the 3 included the sum is 204, the
    // remainder 6, and the last digit 5. That is why the case ending in 36 is refused.
    d.CPF = QStringLiteral("11144477735");
    return d;
}

TEST(CadastroAdvogadoRegras, CadaRecusaComMensagemEControle) {
    struct Caso {
        const char* nome;
        std::function<void(DadosCadastroAdvogado&)> mudar;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    } casos[] = {
        {"advogado completo", [](DadosCadastroAdvogado&) {}, nullptr, nullptr},
        {"advogado e procurador", [](DadosCadastroAdvogado& d) { d.Procurador = true; }, nullptr,
         nullptr},
        {"defensor sem OAB",
         [](DadosCadastroAdvogado& d) {
             // Starts from an empty record, because the valid one carries a bar number and a
             // state, which are refused for somebody who is not a lawyer.
             d = {};
             d.Defensor = true;
             d.Nome = QStringLiteral("DAVI");
         },
         nullptr, nullptr},
        {"CPF vazio", [](DadosCadastroAdvogado& d) { d.CPF.clear(); }, nullptr, nullptr},
        {"CPF de dígitos repetidos",
         [](DadosCadastroAdvogado& d) { d.CPF = QStringLiteral("11111111111"); }, nullptr, nullptr},
        {"nenhum tipo", [](DadosCadastroAdvogado& d) { d.Advogado = false; }, "Escolha um tipo",
         "bolAdvogado"},
        {"sem OAB", [](DadosCadastroAdvogado& d) { d.OAB = QStringLiteral("  "); },
         "Favor informar o número da OAB do Advogado.", "strOAB"},
        {"sem UF", [](DadosCadastroAdvogado& d) { d.UF.clear(); },
         "Favor informar a UF do número da da OAB do Advogado.", "intUFOABId"},
        {"OAB repetida", [](DadosCadastroAdvogado& d) { d.OABRepetida = true; },
         "OAB já cadastrada para esta UF. Utilize o botão Localizar.", "strOAB"},
        {"procurador com OAB",
         [](DadosCadastroAdvogado& d) {
             d.Advogado = false;
             // Another type has to be set once Advogado is cleared; with none, the answer would be
             // "Escolha um tipo".
             d.Procurador = true;
         },
         "Não preencher OAB e UF da OAB quando não for Advogado.", "strOAB"},
        {"defensor só com UF",
         [](DadosCadastroAdvogado& d) {
             d.Advogado = false;
             d.Defensor = true;
             // Leaves the state alone filled in, which is enough for the refusal; the control
             // named is still strOAB.
             d.OAB.clear();
         },
         "Não preencher OAB e UF da OAB quando não for Advogado.", "strOAB"},
        {"sem nome", [](DadosCadastroAdvogado& d) { d.Nome = QStringLiteral(" "); },
         "Favor informar o campo nome.", "strAdvogado"},
        {"CPF com último dígito trocado",
         [](DadosCadastroAdvogado& d) { d.CPF = QStringLiteral("11144477736"); }, "CPF inválido",
         "edtCPF"},
        {"CPF curto", [](DadosCadastroAdvogado& d) { d.CPF = QStringLiteral("1114447773"); },
         "CPF inválido", "edtCPF"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DadosCadastroAdvogado d = AdvogadoValido();
        caso.mudar(d);
        const std::optional<Recusa> recusa = RecusaCadastroAdvogado(d);
        if (!caso.mensagem) {
            // The streamed text is evaluated only when the expectation fails, that is, when there
            // is a refusal to read from.
            EXPECT_FALSE(recusa.has_value()) << recusa->Mensagem.toStdString();
            continue;
        }
        // Fatal on purpose: the next lines read the optional. It also ends the test, so the
        // remaining cases are not run.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(caso.controle));
    }
}

// A mask with no digits typed becomes an empty string, which the register accepts as no CPF. The
// validator wants bare digits: the same number passes after RemoverMascaraAdvogado and fails with
// its dots and dash.
TEST(CadastroAdvogadoRegras, RemoverMascaraDeixaSoOsDigitos) {
    EXPECT_EQ(RemoverMascaraAdvogado(QStringLiteral("111.444.777-35")),
              QStringLiteral("11144477735"));
    EXPECT_EQ(RemoverMascaraAdvogado(QStringLiteral("   .   .   -  ")), QString());
    EXPECT_TRUE(ValidarCPFAdvogado(RemoverMascaraAdvogado(QStringLiteral("111.444.777-35"))));
    EXPECT_FALSE(ValidarCPFAdvogado(QStringLiteral("111.444.777-35")));
}

TEST(CadastroAdvogadoRegras, EmailAceitoOuRecusadoPelaUltimaFalha) {
    struct Caso {
        const char* email;
        QString erro;  // empty: accepted
    } casos[] = {
        {"ana@dominio.com.br", {}},
        {"ana@dominio.com", {}},
        {"ana@dominio.info", {}},
        {"ana@Dominio.com", {}},
        {"Ana.Lima@dominio.museum.br", {}},
        {"ana@@dominio.com",
         QStringLiteral("Excesso do símbolo @.") + kFim + QStringLiteral(" Encontrado(s): 2.")},
        {"ana@dominio", QStringLiteral("Não existe ponto(s) digitado(s).") + kFim},
        {"ana@dominio.c", QStringLiteral("Ausência de caractere(s) após o último ponto.") + kFim},
        {"ana@dominio.", QStringLiteral("Ponto encontrado no final do e-mail.") + kFim},
        {"anadominio.com", QStringLiteral("Símbolo @ não foi encontrado.") + kFim},
        {"ana@_dominio.com",
         QStringLiteral("Caractere(s) inválido(s) depois do símbolo @.") + kFim},
        {"ana_@dominio.com", QStringLiteral("Caractere(s) inválido(s) antes do símbolo @.") + kFim},
        {"@dominio.com", QStringLiteral("Caractere(s) inválido(s) antes do símbolo @.") + kFim},
        {"ana..x@dominio.com",
         QStringLiteral("Agrupamento de caractere(s) inválido(s) a esqueda do @.") + kFim},
        {"ana.-x@dominio.com",
         QStringLiteral("Agrupamento de caractere(s) inválido(s) a esqueda do @.") + kFim},
        {"ana@a.b.c.com",
         QStringLiteral("Excesso de ponto(s) a direita do @.") + kFim +
             QStringLiteral(" Encontrado(s): 3\nEncontrado(s) a direita do @: 3.")},
        {"a.b@dominio.net.com",
         QStringLiteral("Ponto(s) disposto(s) de forma errada após o @.") + kFim +
             QStringLiteral(
                 "\nEncontrado(s) a esquerda do @: 1\nEncontrado(s) a direita do @: 2.")},
        {"ana@dominio_.com", QStringLiteral("Caractere(s) inválido(s) antes do ponto.") + kFim},
        {"ana@dominio.#br", QStringLiteral("Caractere(s) inválido(s) depois do ponto.") + kFim},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.email);
        const std::optional<QString> erro = ErroEmail(QString::fromUtf8(caso.email));
        // An accepted address must give no value at all. For a refused one, value_or turns a
        // missing error into an empty text, so the comparison fails instead of throwing.
        if (caso.erro.isEmpty())
            EXPECT_FALSE(erro.has_value()) << erro->toStdString();
        else
            EXPECT_EQ(erro.value_or(QString()), caso.erro);
    }
}

}  // namespace
