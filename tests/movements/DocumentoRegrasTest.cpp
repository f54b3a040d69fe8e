// The document rules without widgets: each refusal of the variables, the
// model tree and a case's document, in the order the saves judge them.

#include <gtest/gtest.h>

#include "movements/DocumentoRegras.h"

namespace {

// Checks the refusal functions of the documents, which take plain values and return an optional
// Recusa, empty when the save may go on. Each test compares the result with an expected Recusa
// built by the helpers or by hand. Cases that break several rules at once fix which rule answers
// first.
const std::optional<Recusa> kNenhuma;

Recusa Simples(const char* texto, const char* controle = "") {
    return Recusa{QString::fromUtf8(texto), TipoMensagem::Simples, -1, QString::fromUtf8(controle)};
}

Recusa Erro(const char* texto) {
    return Recusa{QString::fromUtf8(texto), TipoMensagem::Erro, -1, {}};
}

TEST(DocumentoRegras, VariavelRepetida) {
    EXPECT_EQ(RecusaVariavelRepetida(true),
              Simples("Esta variável já Existe.", "strdocumentovariavel"));
    EXPECT_EQ(RecusaVariavelRepetida(false), kNenhuma);
}

TEST(DocumentoRegras, ModeloTextoEPasta) {
    // Data that passes the rules: level 3 and the defaults for the rest. The cases start from here
    // and change a few fields, so a new default in DadosModeloDocumento can shift the results of
    // the whole table.
    const auto valido = [] {
        DadosModeloDocumento d;
        d.Nivel = 3;
        return d;
    };
    const struct {
        const char* nome;
        void (*ajuste)(DadosModeloDocumento&);
        std::optional<Recusa> esperada;
    } casos[] = {
        {"válido", [](DadosModeloDocumento&) {}, kNenhuma},
        {"sem conteúdo, sem pasta, nível 1",
         [](DadosModeloDocumento& d) {
             // Three rules are broken together and the missing content must answer, so it is
             // judged before the folder and the level.
             d.SemConteudo = true;
             d.PastaEscolhida = false;
             d.Nivel = 1;
         },
         Simples("Impossível salvar. Documento sem conteúdo.")},
        {"sem pasta: pára calado",
         [](DadosModeloDocumento& d) {
             // The expected refusal exists but has an empty text, which is not the same as
             // kNenhuma: the save still stops, with no message.
             d.PastaEscolhida = false;
             d.PaiGenerico = true;
         },
         Simples("")},
        {"sob os genéricos",
         [](DadosModeloDocumento& d) {
             // Parent, folder and level would each refuse; the answer about the generic branch
             // shows that the parent is judged first.
             d.PaiGenerico = true;
             d.Generico = true;
             d.Nivel = 1;
         },
         Erro("Você não pode salvar documento na ramificação Genéricos.\r"
              "Escolha uma pasta da ramificação Modelos da Secretaria.")},
        {"nível 2", [](DadosModeloDocumento& d) { d.Nivel = 2; },
         Erro("Não é permitido salvar documentos nessa pasta.\r"
              "Escolha uma pasta de grupo ou subgrupo.")},
        {"pasta genérica", [](DadosModeloDocumento& d) { d.Generico = true; },
         Erro("Você não tem permissão para salvar documentos nesse nível.")},
        {"genéricos para quem os edita",
         [](DadosModeloDocumento& d) {
             // EditarGenericos lifts both generic refusals; the level stays at 3, so the level
             // rule does not interfere.
             d.PaiGenerico = true;
             d.Generico = true;
             d.EditarGenericos = true;
         },
         kNenhuma},
    };
    for (const auto& caso : casos) {
        DadosModeloDocumento dados = valido();
        caso.ajuste(dados);
        EXPECT_EQ(RecusaModeloDocumento(dados), caso.esperada) << caso.nome;
    }
}

TEST(DocumentoRegras, DocumentoProcessoTituloEmBrancoAntesDoRepetido) {
    const Recusa repetido{
        QStringLiteral("Já existe um outro Documento com este mesmo Título.\r\n\r\n"
                       "Por favor informe outro Título"),
        TipoMensagem::Informacao, -1, QStringLiteral("strTitulo")};
    // The first row is blank and repeated at once: two spaces count as a blank title, and that
    // refusal wins over the repeated one.
    const struct {
        const char* titulo;
        bool repetido;
        std::optional<Recusa> esperada;
    } casos[] = {
        {"  ", true, Simples("Título Inválido", "strTitulo")},
        {"CERTIDAO", true, repetido},
        {"CERTIDAO", false, kNenhuma},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(RecusaDocumentoProcesso({QString::fromUtf8(caso.titulo), caso.repetido}),
                  caso.esperada)
            << caso.titulo;
}

}  // namespace
