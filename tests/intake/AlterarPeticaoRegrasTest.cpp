// The checks of the petition alteration judged from plain inputs: every one of the sixteen
// tab checks with its message, tab and control; the rules outside an exceptional period; the
// slip number that travels.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "intake/AlterarPeticaoRegras.h"

namespace {

// Tabs that pass every check, with both the letter and the inquiry tabs shown and filled.
DadosValidacaoAlteracao Valida() {
    DadosValidacaoAlteracao d;
    // One party is enough, so PartePassiva stays empty in the valid data.
    d.ParteAtiva = QStringLiteral("AUTORA");
    d.QuantidadeDocumentos = QStringLiteral("1");
    // The typed text and its number are separate fields and are checked separately: one case below
    // empties the text, another makes the number negative.
    d.ValorQuantidadeDocumentos = 1;
    d.Volumes = QStringLiteral("0");
    d.ValorAcao = QStringLiteral("1.000,00");
    d.CompetenciaEscolhida = true;
    d.ClasseValida = true;
    // A subject is demanded when the tree has nodes, the selected one has children and the case
    // has no subject yet. The first two are set here, so ProcessoComAssunto alone decides.
    d.ArvoreAssuntosComNos = true;
    d.AssuntoSelecionadoComFilhos = true;
    d.ProcessoComAssunto = true;
    // The fields of this tab count while it is visible, so it is shown here to let the cases below
    // break them one at a time.
    d.AbaCartaVisivel = true;
    d.NumeroCartaPrecatoria = QStringLiteral("10/2026");
    d.ExpedicaoValida = true;
    d.ComarcaCartaEscolhida = true;
    d.Deprecante = QStringLiteral("DR. JUIZ");
    d.PrazoCumprimento = QStringLiteral("30");
    d.AbaInqueritoVisivel = true;
    d.DistritoEscolhido = true;
    d.DataInqueritoValida = true;
    d.NumeroInquerito = QStringLiteral("77/2026");
    return d;
}

// One way to spoil the valid data: estragar changes it, and the other fields say which message,
// tab index and control the refusal must name.
struct Caso {
    const char* nome;
    std::function<void(DadosValidacaoAlteracao&)> estragar;
    const char* mensagem;
    int aba;
    const char* controle;
};

TEST(AlterarPeticaoRegras, TabsValidPassAndEachCheckRefusesWithItsMessageTabAndControl) {
    // The untouched data has to pass first; otherwise a refusal below might come from something
    // other than the field that was spoiled.
    EXPECT_FALSE(RecusaValidacaoAlteracao(Valida()));
    // Eighteen cases cover sixteen checks, because the document count and the amount are each
    // spoiled in two ways.
    const std::vector<Caso> casos = {
        {"sem partes",
         [](auto& d) {
             // Blanks alone have to count as a missing name.
             d.ParteAtiva = QStringLiteral("  ");
             d.PartePassiva.clear();
         },
         "Por favor, informe o Autor ou o Réu Ação!", 0, "strParteAtiva"},
        {"documentos vazios", [](auto& d) { d.QuantidadeDocumentos.clear(); },
         "Informação sobre Quantidade de Documento está inválido!", 0, "intQuantidadeDocumentos"},
        {"documentos negativos", [](auto& d) { d.ValorQuantidadeDocumentos = -1; },
         "Informação sobre Quantidade de Documento está inválido!", 0, "intQuantidadeDocumentos"},
        {"volumes negativos", [](auto& d) { d.ValorVolumes = -2; },
         "Informação sobre Volumes está inválido!", 0, "intVolumes"},
        {"valor não numérico", [](auto& d) { d.ValorAcao = QStringLiteral("abc"); },
         "Informações sobre o valor da ação estão inválidas", 0, "monAcao"},
        {"valor negativo", [](auto& d) { d.ValorAcao = QStringLiteral("-1,00"); },
         "Informações sobre o valor da ação estão inválidas", 0, "monAcao"},
        {"plantão sem data", [](auto& d) { d.Plantao = true; }, "Data de Plantão Inválida", 0,
         "dtaPlantao"},
        {"sem competência", [](auto& d) { d.CompetenciaEscolhida = false; },
         "Por favor, selecione uma competência!", 1, "strCompetencia"},
        {"classe inválida", [](auto& d) { d.ClasseValida = false; },
         "Por favor, selecione uma Classe CNJ válida na árvore!", 1, "tv1"},
        {"sem assunto", [](auto& d) { d.ProcessoComAssunto = false; },
         "Por favor, selecione um assunto!", 2, "tvAssuntos"},
        {"carta sem número", [](auto& d) { d.NumeroCartaPrecatoria = QStringLiteral(" "); },
         "Por favor, informe o número da carta precatória!", 3, "strNumeroCartaPrecatoria"},
        {"carta sem expedição", [](auto& d) { d.ExpedicaoValida = false; },
         "Por favor, data inválida!", 3, "dtaExpedicao"},
        {"carta sem comarca", [](auto& d) { d.ComarcaCartaEscolhida = false; },
         "Por favor, informe a Comarca de Origem!", 3, "intMunicipioCartaPrecatoriaId"},
        {"carta sem juiz", [](auto& d) { d.Deprecante.clear(); },
         "Por favor, informe o Juiz da Comarca!", 3, "strDeprecante"},
        {"carta sem prazo", [](auto& d) { d.PrazoCumprimento.clear(); },
         "Por favor, informe o prazo de cumprimento!", 3, "strPrazoCumprimento"},
        {"inquérito sem distrito", [](auto& d) { d.DistritoEscolhido = false; },
         "Por favor, informe o distrito policial!", 4, "intDistritoPolicialId"},
        {"inquérito sem data", [](auto& d) { d.DataInqueritoValida = false; },
         "Por favor, data inválida!", 4, "dtaInquerito"},
        {"inquérito sem número", [](auto& d) { d.NumeroInquerito.clear(); },
         "Por favor, informe o número do inquérito!", 4, "strNumeroInquerito"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        DadosValidacaoAlteracao d = Valida();
        caso.estragar(d);
        const std::optional<Recusa> recusa = RecusaValidacaoAlteracao(d);
        // Stops the test when nothing was refused, since the lines below dereference the optional.
        ASSERT_TRUE(recusa);
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(caso.mensagem));
        // The message alone does not identify the check: "Por favor, data inválida!" is used on
        // tab 3 for the letter and on tab 4 for the inquiry.
        EXPECT_EQ(recusa->Aba, caso.aba);
        EXPECT_EQ(recusa->Controle, QString::fromUtf8(caso.controle));
    }
}

TEST(AlterarPeticaoRegras, HiddenLetterAndInquiryTabsAndAnAnsweredSubjectAreNotChecked) {
    DadosValidacaoAlteracao d = Valida();
    // Hiding the tab comes together with emptying a field on it, so the acceptance shows that the
    // field was not looked at.
    d.AbaCartaVisivel = false;
    d.NumeroCartaPrecatoria.clear();
    d.AbaInqueritoVisivel = false;
    d.NumeroInquerito.clear();
    d.AssuntoSelecionadoComFilhos = false;  // a leaf is chosen: no subject is asked for
    d.ProcessoComAssunto = false;
    d.PartePassiva = QStringLiteral("RÉU");
    d.ParteAtiva.clear();  // one of the two parties is enough
    EXPECT_FALSE(RecusaValidacaoAlteracao(d));
}

TEST(AlterarPeticaoRegras, OutsideTheExceptionalPeriodCompetenceAndClassNeedARedistribution) {
    struct CasoPeriodo {
        const char* nome;
        DadosRegrasAlteracao dados;
        const char* inicio;  // the refusal's message begins so; null: accepted
    };
    // As the case names show, the values are the chosen competence, the stored one, the court,
    // whether the competence belongs to that court and whether the class has a quota. {6, 0, 3,
    // false, true} chooses 6 for a case with none in court 3, which does not have it, and is
    // refused. {5, 5, 3, false, true} keeps 5, so the false is not held against it.
    const std::vector<CasoPeriodo> casos = {
        {"mesma competência, classe aceita", {5, 5, 3, false, true}, nullptr},
        {"sem vara", {6, 0, 0, true, true}, "Não há informação de vara"},
        {"competência já informada", {6, 5, 3, true, true}, "Este processo já tem uma competência"},
        {"competência fora da vara", {6, 0, 3, false, true}, "A competência escolhida não esta"},
        {"competência da vara", {6, 0, 3, true, true}, nullptr},
        {"classe sem cota do cartório",
         {5, 5, 3, false, false},
         "A classe escolhida não pode ser distribuída para esta secretaria. \nVá a"},
    };
    for (const CasoPeriodo& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::optional<Recusa> recusa = RecusaForaDoPeriodoExcepcional(caso.dados);
        if (!caso.inicio) {
            EXPECT_FALSE(recusa);
            continue;
        }
        ASSERT_TRUE(recusa);
        EXPECT_TRUE(recusa->Mensagem.startsWith(QString::fromUtf8(caso.inicio)))
            << recusa->Mensagem.toStdString();
        // All these refusals lead to the classification tab, whether the competence or the class
        // is at fault.
        EXPECT_EQ(recusa->Aba, AbaAlteracaoClassificacao);
    }
}

TEST(AlterarPeticaoRegras, TheSlipTravelsWithoutItsCheckDigitAndAmountsAreReadTyped) {
    // The length says how many digits belong to the number: with 11, 12345678901-2 gives
    // 12345678901 and the 2 after the dash is dropped.
    EXPECT_EQ(NumeroBoletoEnviado(QStringLiteral("12345678901-2"), 11), 12345678901LL);
    EXPECT_EQ(NumeroBoletoEnviado(QStringLiteral("12345678901234567-8"), 17), 12345678901234567LL);
    // A mask that was not filled in gives 0, as does an empty text.
    EXPECT_EQ(NumeroBoletoEnviado(QStringLiteral("___________-_"), 11), 0);
    EXPECT_EQ(NumeroBoletoEnviado(QString(), 17), 0);
    // The point separates thousands and the comma decimals, so 1.234,56 is 1234.56.
    EXPECT_DOUBLE_EQ(*ValorDigitado(QStringLiteral("1.234,56")), 1234.56);
    EXPECT_DOUBLE_EQ(*ValorDigitado(QStringLiteral("12")), 12.0);
    EXPECT_FALSE(ValorDigitado(QStringLiteral("12a")));
    // Blanks give no value at all, which callers can tell apart from a typed zero.
    EXPECT_FALSE(ValorDigitado(QStringLiteral("  ")));
}

}  // namespace
