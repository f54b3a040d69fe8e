// The save checks of the competence and class window, in their order, with
// neither widgets nor database.

#include <gtest/gtest.h>

#include "distribution/AlteracaoClasseRegras.h"

namespace {

// A valid change of case 1501 to class 7 of the office's competence 1.
DadosAlteracaoClasse Valida() {
    // Each row of the table starts from this record and breaks one or two fields, so it has to
    // pass every check untouched; the "valida" row proves that it does.
    DadosAlteracaoClasse d;
    d.ProcessoEsperado = 1501;
    d.ProcessoCarregado = 1501;
    d.Competencia = QStringLiteral("Cível");
    d.CompetenciaId = 1;
    d.ArvoreComNos = true;
    d.NoComFilhos = false;
    d.CompetenciaDoCartorio = true;
    // Current class 0 against chosen class 7 counts as a class change, which is why Motivo has to
    // be filled here.
    d.ClasseAtual = 0;
    d.ClasseEscolhida = 7;
    d.Motivo = QStringLiteral("Classe informada");
    return d;
}

const QString kTrocado = QStringLiteral(
    "Não foi possível salvar a alteração. O número de processo carregado para esta tela é "
    "diferente do processo escolhido na tela anterior. Por favor, feche a tela sem salvar e "
    "tente novamente!");
const QString kMotivo = QStringLiteral(
    "A Classe CNJ foi escolhida, mas não foi informado o motivo. Por favor, informe o motivo da "
    "alteração e salve novamente.");

// Each row changes a fresh valid record and states both answers: whether the window must ask its
// question and which refusal, if any, comes out. Rows that break two fields at once fix the order
// of the checks, since the earlier check must supply the refusal.
TEST(AlteracaoClasseRegrasTest, RecusaNaOrdemDaTela) {
    struct Caso {
        const char* nome;
        // A plain function pointer is enough as long as the lambdas capture nothing; one that
        // captured a local would not compile here.
        void (*mudar)(DadosAlteracaoClasse&);
        std::optional<Recusa> esperada;
        bool pergunta;
    };
    const Recusa competencia{QStringLiteral("Por favor, selecione uma competência!"),
                             TipoMensagem::Simples, -1, QStringLiteral("intCompetenciaId")};
    // The text is compared character by character, trailing space included, and the procedure's
    // test expects the same wording for its error 5.
    const Recusa outroCartorio{
        QStringLiteral("A competência selecionada não pode deve escolhida para esta secretaria. "),
        TipoMensagem::Simples, -1, QStringLiteral("intCompetenciaId")};
    const Recusa motivo{kMotivo, TipoMensagem::Informacao, -1, QStringLiteral("strMotivo")};
    const Caso casos[] = {
        {"valida", [](DadosAlteracaoClasse&) {}, std::nullopt, false},
        // F5 loaded another case: refused before anything else, even without a competence.
        {"outro processo",
         [](DadosAlteracaoClasse& d) {
             // Both the case number and the competence are wrong here, and the mismatch of 1501
             // and 123 must win over the missing competence.
             d.ProcessoCarregado = 123;
             d.Competencia.clear();
         },
         Recusa{kTrocado}, false},
        {"sem competencia", [](DadosAlteracaoClasse& d) { d.Competencia = QStringLiteral("  "); },
         competencia, false},
        {"no com filhos, antes do motivo",
         [](DadosAlteracaoClasse& d) {
             // The reason is missing as well, so this row fails if the reason is checked before
             // the tree.
             d.NoComFilhos = true;
             d.Motivo.clear();
         },
         Recusa{QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!"),
                TipoMensagem::Simples, -1, QStringLiteral("ArvoreClasseCNJ")},
         false},
        // A competence without classes builds no tree: nothing to choose there.
        {"arvore vazia",
         [](DadosAlteracaoClasse& d) {
             // NoComFilhos alone would be refused, as the row before last shows; without nodes in
             // the tree it is ignored.
             d.ArvoreComNos = false;
             d.NoComFilhos = true;
         },
         std::nullopt, false},
        {"competencia de outro cartorio",
         [](DadosAlteracaoClasse& d) {
             // Competence 2 outside the office is refused outright with no question, unlike 21 and
             // 22 below.
             d.CompetenciaId = 2;
             d.CompetenciaDoCartorio = false;
         },
         outroCartorio, false},
        {"juizado recusado na pergunta",
         [](DadosAlteracaoClasse& d) {
             // Left unconfirmed, the refusal carries no text and just names the field, because the
             // question has already been put to the user.
             d.CompetenciaId = 21;
             d.CompetenciaDoCartorio = false;
         },
         Recusa{{}, TipoMensagem::Simples, -1, QStringLiteral("intCompetenciaId")}, true},
        {"juizado confirmado",
         [](DadosAlteracaoClasse& d) {
             // The question is still expected after the confirmation: the flag lifts the refusal
             // but does not change what PerguntarJuizadoEspecial answers.
             d.CompetenciaId = 22;
             d.CompetenciaDoCartorio = false;
             d.JuizadoConfirmado = true;
         },
         std::nullopt, true},
        // The office takes it: no question.
        {"juizado do cartorio", [](DadosAlteracaoClasse& d) { d.CompetenciaId = 21; }, std::nullopt,
         false},
        {"classe nova sem motivo",
         [](DadosAlteracaoClasse& d) { d.Motivo = QStringLiteral(" \n"); }, motivo, false},
        // Only the competence changes: no reason asked.
        {"so competencia",
         [](DadosAlteracaoClasse& d) {
             // Current and chosen class are both 7, so the empty reason is accepted.
             d.ClasseAtual = 7;
             d.Motivo.clear();
         },
         std::nullopt, false},
        // The question comes after the first checks only.
        {"juizado com outro processo",
         [](DadosAlteracaoClasse& d) {
             d.ProcessoCarregado = 123;
             d.CompetenciaId = 21;
             d.CompetenciaDoCartorio = false;
         },
         Recusa{kTrocado}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new record for each row keeps one row's changes out of the next.
        DadosAlteracaoClasse d = Valida();
        caso.mudar(d);
        EXPECT_EQ(PerguntarJuizadoEspecial(d), caso.pergunta);
        EXPECT_EQ(RecusaAlteracaoClasse(d), caso.esperada);
    }
}

// The arguments are two pairs of class and competence. A difference in either half counts as an
// effect: 1 to 3 in the competence, 7 to 65 in the class, and 0 to 7 for a case that had no class.
TEST(AlteracaoClasseRegrasTest, SemEfeitoSoComClasseECompetenciaIguais) {
    EXPECT_TRUE(AlteracaoSemEfeito(7, 1, 7, 1));
    EXPECT_FALSE(AlteracaoSemEfeito(7, 1, 7, 3));
    EXPECT_FALSE(AlteracaoSemEfeito(7, 1, 65, 1));
    EXPECT_FALSE(AlteracaoSemEfeito(0, 1, 7, 1));
}

}  // namespace
