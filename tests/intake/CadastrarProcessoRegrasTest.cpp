// What refuses the classification of a registered case, judged without widgets or the database.

#include <gtest/gtest.h>

#include "intake/CadastrarProcessoRegras.h"

namespace {

// A new competence for a case with a court, outside an exceptional period: let through.
DadosClassificacaoProcesso Completa() {
    // Only the fields that matter to the verdict are filled; PeriodoExcepcional keeps the struct's
    // default. The chosen "2" must differ from the case's 1, or the row that merely removes the
    // court would pass instead of being refused.
    DadosClassificacaoProcesso d;
    d.Competencia = QStringLiteral("2");
    d.CompetenciaDaLista = QStringLiteral("2");
    d.ClasseDescrita = true;
    d.ClasseSelecionada = true;
    d.ProcessoLido = true;
    d.CompetenciaDoProcesso = 1;
    d.ProcessoComVara = true;
    return d;
}

TEST(CadastrarProcessoRegras, ClassificacaoNaOrdemDasRecusas) {
    // One refusal answers three separate faults: no competence code, no class description, and no
    // class node selected.
    const Recusa escolha{QStringLiteral("Selecione uma Competência e uma Classe para o processo."),
                         TipoMensagem::Informacao, -1, QStringLiteral("strCompetencia")};
    const Recusa nula{
        QStringLiteral("Informe a competencia do processo. Competência não pode ser nula."),
        TipoMensagem::Informacao, -1, QStringLiteral("strCompetencia")};
    const Recusa semVara{QStringLiteral("Não há informação de vara para este processo. Este "
                                        "procedimento somente deve ser feito pela redistribuição."),
                         TipoMensagem::Aviso,
                         -1,
                         {}};
    const struct {
        const char* caso;
        // A plain function pointer is enough because the lambdas below capture nothing; a row that
        // captured a local would not compile.
        void (*mudar)(DadosClassificacaoProcesso&);
        std::optional<Recusa> esperada;
    } casos[] = {
        {"completa", [](DadosClassificacaoProcesso&) {}, std::nullopt},
        {"sem código de competência; the list's fault waits",
         [](DadosClassificacaoProcesso& d) {
             // Two faults at once: an empty list competence alone gives `nula`, so expecting
             // `escolha` here fixes which check runs first.
             d.Competencia.clear();
             d.CompetenciaDaLista.clear();
         },
         escolha},
        {"sem descrição da classe", [](DadosClassificacaoProcesso& d) { d.ClasseDescrita = false; },
         escolha},
        {"nó da árvore não selecionado",
         [](DadosClassificacaoProcesso& d) { d.ClasseSelecionada = false; }, escolha},
        {"lista sem competência",
         [](DadosClassificacaoProcesso& d) { d.CompetenciaDaLista.clear(); }, nula},
        {"outra competência, processo sem vara",
         [](DadosClassificacaoProcesso& d) { d.ProcessoComVara = false; }, semVara},
        {"mesma competência, processo sem vara",
         [](DadosClassificacaoProcesso& d) {
             d.ProcessoComVara = false;
             // Now equal to the chosen "2", so nothing changes competence and the missing court no
             // longer matters.
             d.CompetenciaDoProcesso = 2;
         },
         std::nullopt},
        {"período excepcional, processo sem vara",
         [](DadosClassificacaoProcesso& d) {
             d.ProcessoComVara = false;
             // The competence still changes from 1 to 2 without a court, so the exceptional period
             // alone lifts the refusal.
             d.PeriodoExcepcional = true;
         },
         std::nullopt},
        {"período excepcional não dispensa a escolha",
         [](DadosClassificacaoProcesso& d) {
             d.PeriodoExcepcional = true;
             d.CompetenciaDaLista.clear();
         },
         nula},
        // The values of a case not read mean nothing: its court and competence do not count.
        {"processo não lido",
         [](DadosClassificacaoProcesso& d) {
             d.ProcessoLido = false;
             // The base has a court and 2 equals the chosen competence, so either value would let
             // the case through if it counted.
             d.CompetenciaDoProcesso = 2;
         },
         semVara},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh base for each row keeps one row's change out of the next.
        DadosClassificacaoProcesso d = Completa();
        c.mudar(d);
        EXPECT_EQ(RecusaClassificacaoProcesso(d), c.esperada);
    }
}

}  // namespace
