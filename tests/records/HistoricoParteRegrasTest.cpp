// What refuses the save of an event before the database is asked: the
// time typed in the mask, the missing type or date, and the arrest in
// flagrante dated in the future.

#include <gtest/gtest.h>

#include "records/HistoricoParteRegras.h"

namespace {

// Checks the rules for an event on plain values, without a form or a database. HoraEventoValida
// judges the typed time, and RecusaEventoHistorico returns a refusal with its message and control,
// or nothing when the save may go on. Today's date is passed in with the data, so the results do
// not depend on the day of the run.
TEST(HistoricoParteRegrasTest, HoraDoEvento) {
    const struct {
        const char* hora;
        bool valida;
    } casos[] = {
        {"00:00", true},  {"23:59", true}, {"08:05", true}, {"24:00", false}, {"23:60", false},
        {"  :  ", false}, {":", false},    {"8:5", false},  {"", false},      {"ab:cd", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(HoraEventoValida(QString::fromLatin1(caso.hora)), caso.valida) << caso.hora;
}

TEST(HistoricoParteRegrasTest, RecusasDoSalvar) {
    const QDate hoje(2025, 6, 10);
    const QDate amanha = hoje.addDays(1);
    // The values of dados are, in order, whether an event is being changed, the type, the date,
    // the typed time and today's date. Each refused case has a single fault, so the expected
    // message can come from one rule only.
    const struct {
        const char* descricao;
        DadosEventoHistorico dados;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    } casos[] = {
        {"sem tipo",
         {false, 0, hoje, "10:00", hoje},
         "Favor escolher o evento a ser vinculado à(s) parte(s) selecionada(s).",
         "intTipoEventoId"},
        {"sem data",
         {false, 2, QDate(), "10:00", hoje},
         "Favor preencher a data do evento.",
         "dtaDtaEvento"},
        {"hora 24:00",
         {false, 2, hoje, "24:00", hoje},
         "Hora Inválida. Por favor, informe um Hora válida no Formato 99:99",
         "HorEvento"},
        {"hora vazia",
         {false, 2, hoje, "  :  ", hoje},
         "Hora Inválida. Por favor, informe um Hora válida no Formato 99:99",
         "HorEvento"},
        {"flagrante amanhã",
         {false, 6, amanha, "10:00", hoje},
         "Esse tipo de evento não pode ser cadastrado em data futura.",
         "dtaDtaEvento"},
        {"flagrante hoje", {false, 6, hoje, "23:59", hoje}, nullptr, ""},
        {"outro tipo amanhã", {false, 2, amanha, "10:00", hoje}, nullptr, ""},
        // Changing the latest complement judges nothing else.
        {"alterando", {true, 0, QDate(), "", hoje}, nullptr, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const std::optional<Recusa> recusa = RecusaEventoHistorico(caso.dados);
        // An empty optional means acceptance. The loop moves on here, because the checks below
        // dereference the refusal.
        if (!caso.mensagem) {
            EXPECT_FALSE(recusa.has_value());
            continue;
        }
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(caso.controle));
    }
}

}  // namespace
