// The plain rules of the case registration's party page.

#include <gtest/gtest.h>

#include "intake/PartesProcessoRegras.h"

namespace {

// Checks three functions that take plain values and return a result, so no form, session or
// database is set up. AlteracoesDoDetalhe compares the recorded detail of a party with the one on
// screen, FaltaParteAoExcluir judges a selection of links to exclude, and RecusaAlteracaoParte
// decides whether a detail may be saved. Every test walks a table of cases, with a trace that says
// which case failed.
TEST(PartesProcessoRegrasTest, AlteracoesSoDoQueMudou) {
    const DetalheParte gravado{1, 5, false, true};
    struct Caso {
        const char* nome;
        DetalheParte tela;
        std::optional<int> participacao, qualificacao;
        std::optional<bool> segredo, autora;
    };
    const Caso casos[] = {
        {"nada mudou", {1, 5, false, true}, {}, {}, {}, {}},
        {"combos vazios não apagam", {0, 0, false, true}, {}, {}, {}, {}},
        {"outra participação", {2, 5, false, true}, 2, {}, {}, {}},
        {"outra qualificação", {1, 7, false, true}, {}, 7, {}, {}},
        {"segredo marcado", {1, 5, true, true}, {}, {}, true, {}},
        {"autora desmarcada", {1, 5, false, false}, {}, {}, {}, false},
        {"tudo", {3, 8, true, false}, 3, 8, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const AlteracoesParte a = AlteracoesDoDetalhe(gravado, c.tela);
        EXPECT_EQ(a.Participacao, c.participacao);
        EXPECT_EQ(a.Qualificacao, c.qualificacao);
        EXPECT_EQ(a.Segredo, c.segredo);
        EXPECT_EQ(a.Autora, c.autora);
        // The negations ask whether an optional holds a value, not what the value is. "autora
        // desmarcada" expects Autora to hold false, which is a change, so Vazia() must be false
        // there.
        EXPECT_EQ(a.Vazia(), !c.participacao && !c.qualificacao && !c.segredo && !c.autora);
    }
}

// The active side is judged first: excluding {1, 2, 3} empties both sides, yet only the active
// message comes back. With {1, 3} link 2 still holds the active side, so the passive one is
// reported.
TEST(PartesProcessoRegrasTest, ExclusaoNaoDeixaLadoSemParte) {
    // Links 1 and 2 active, 3 passive, 4 passive but already excluded.
    const QList<ParteDoProcesso> partes{{1, true, false, false},
                                        {2, true, false, false},
                                        {3, false, true, false},
                                        {4, false, true, true}};
    const QString semAtiva = QStringLiteral("Esse processo não pode ficar sem parte ativa");
    const QString semPassiva = QStringLiteral("Esse processo não pode ficar sem parte passiva");
    struct Caso {
        QSet<int> selecionadas;
        QString esperado;
    };
    const Caso casos[] = {
        {{1}, {}},
        {{1, 2}, semAtiva},
        {{3}, semPassiva},  // the excluded one does not count
        {{1, 3}, semPassiva},
        {{1, 2, 3}, semAtiva},
        {{4}, {}},
        {{}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.selecionadas.size());
        EXPECT_EQ(FaltaParteAoExcluir(partes, c.selecionadas), c.esperado);
    }
}

TEST(PartesProcessoRegrasTest, SalvarDetalheSoComVinculoEMudanca) {
    const DetalheParte gravado{1, 5, false, true};
    struct Caso {
        const char* nome;
        int vinculo;
        DetalheParte tela;
        bool recusada;
    };
    // The first case differs from the record in participation and secrecy and is still refused,
    // because link 0 is enough to refuse whatever changed.
    const Caso casos[] = {
        {"nenhum vínculo mostrado", 0, {2, 5, true, true}, true},
        {"nada mudou", 9, {1, 5, false, true}, true},
        {"combos vazios não contam", 9, {0, 0, false, true}, true},
        {"outra qualificação", 9, {1, 7, false, true}, false},
        {"autora desmarcada", 9, {1, 5, false, false}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<Recusa> recusa = RecusaAlteracaoParte({c.vinculo, gravado, c.tela});
        ASSERT_EQ(recusa.has_value(), c.recusada);
        // The stop is silent: nothing shown, no focus moved.
        if (recusa) {
            EXPECT_EQ(*recusa, Recusa{});
        }
    }
}

}  // namespace
