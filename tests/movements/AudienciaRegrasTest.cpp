// The hearing rules without widgets: the checks of a save in their order,
// with the exceptional period off and on, the movement text, the weekday
// names and the judgment texts.

#include <gtest/gtest.h>

#include "movements/AudienciaRegras.h"

namespace {

using namespace audiencia;

// The rules take the current day as an argument, so the table's dates are fixed against this one
// and the results do not depend on the clock of the machine.
const QDate kHoje(2026, 3, 18);  // a Wednesday

// Baseline that passes the checks with the exceptional period closed or open. Each case changes
// only what it needs, so a refusal can be traced to that change.
DadosAudiencia Valida() {
    DadosAudiencia d;
    d.juiz = 1;
    d.tipo = 100;
    // Several cases lean on this time: the unchanged redesignation repeats it, and the held
    // hearings are set at, one minute before and one hour after 14:00.
    d.designadaTexto = QStringLiteral("18/03/2026 14:00:00");
    d.situacao = 100;
    // The name travels separately from the code and is quoted in some refusals, so a case that
    // expects it in the message must set it along with situacao.
    d.nomeSituacao = QStringLiteral("Designada");
    return d;
}

TEST(AudienciaRegras, VerificarSalvarPorSituacaoEPeriodo) {
    struct Caso {
        const char* nome;
        void (*ajuste)(DadosAudiencia&);
        // Both expectations are written out because the period lifts only some refusals: those for
        // past dates go away, while missing data and inconsistent dates are refused either way.
        const char* fechado;  // the message with the period closed, "" none
        const char* aberto;
    };
    // For status 100 the comparison is by day: 00:00 of the current day is accepted although the
    // message asks for a later date, and 23:55 of the day before is refused.
    const Caso casos[] = {
        {"100 hoje à tarde", [](DadosAudiencia&) {}, "", ""},
        {"100 hoje 00:00", [](DadosAudiencia& d) { d.designadaTexto = "18/03/2026 00:00"; }, "",
         ""},
        {"100 ontem", [](DadosAudiencia& d) { d.designadaTexto = "17/03/2026 23:55"; },
         "A data designada para a audiência deve ser posterior à data atual.", ""},
        {"101 ontem",
         [](DadosAudiencia& d) {
             d.nova = false;
             d.situacao = 101;
             d.nomeSituacao = "Redesignada";
             d.observacao = "pedido";
             // The loaded date differs from the typed one, so the unchanged-date refusal cannot
             // apply and only the past day is left to refuse.
             d.designadaCarregada = QDateTime(QDate(2026, 3, 20), QTime(9, 0));
             d.designadaTexto = "17/03/2026 10:00";
         },
         "A data redesignada para a audiência deve ser posterior à data atual.", ""},
        {"101 mesma data",
         [](DadosAudiencia& d) {
             d.nova = false;
             d.situacao = 101;
             d.observacao = "pedido";
             // Equal to the baseline's 18/03/2026 14:00:00, so the redesignation changes nothing
             // and is refused even with the period open.
             d.designadaCarregada = QDateTime(QDate(2026, 3, 18), QTime(14, 0));
         },
         "Para alterar para redesignada, a data da audiência deve ser alterada.",
         "Para alterar para redesignada, a data da audiência deve ser alterada."},
        {"103 ontem",
         [](DadosAudiencia& d) {
             d.situacao = 103;
             d.designadaTexto = "10/03/2026 10:00";
         },
         "A data selecionada para antecipar a audiência é inválida.", ""},
        {"104 igual",
         [](DadosAudiencia& d) {
             d.situacao = 104;
             // Equality is the boundary: a hearing held exactly at the designated time is
             // accepted.
             d.realizadaTexto = d.designadaTexto;
             d.documento = 7;
         },
         "", ""},
        {"104 um minuto antes",
         [](DadosAudiencia& d) {
             d.situacao = 104;
             d.realizadaTexto = "18/03/2026 13:59";
             // The document is linked so that the time order, 13:59 against 14:00, is the only
             // thing left to refuse.
             d.documento = 7;
         },
         "A data da audiência realizada deve ser posterior à data designada.",
         "A data da audiência realizada deve ser posterior à data designada."},
        {"104 sem documento",
         [](DadosAudiencia& d) {
             d.situacao = 104;
             d.nomeSituacao = "Realizada";
             // An hour after the designated time, so the date check passes and the missing
             // document decides.
             d.realizadaTexto = "18/03/2026 15:00";
         },
         "Para uma audiência com a situação Realizada é obrigatória a vinculação de um documento.",
         "Para uma audiência com a situação Realizada é obrigatória a vinculação de um documento."},
        {"102 justificativa em branco",
         [](DadosAudiencia& d) {
             d.situacao = 102;
             d.nomeSituacao = "Cancelada";
             // Spaces alone count as no justification.
             d.observacao = "   ";
         },
         "Para uma audiência com a situação Cancelada, a justificativa é obrigatória.",
         "Para uma audiência com a situação Cancelada, a justificativa é obrigatória."},
        {"sem juiz", [](DadosAudiencia& d) { d.juiz = 0; },
         "Favor escolher o Juiz responsável pela Audiência.",
         "Favor escolher o Juiz responsável pela Audiência."},
        {"conciliação sem conciliador", [](DadosAudiencia& d) { d.exigeConciliador = true; },
         "Favor escolher o Conciliador da Audiência.",
         "Favor escolher o Conciliador da Audiência."},
        {"data em branco", [](DadosAudiencia& d) { d.designadaTexto = "  /  /       :  "; },
         "Favor informar a data/hora designada.", "Favor informar a data/hora designada."},
        {"data inválida", [](DadosAudiencia& d) { d.designadaTexto = "31/02/2026 10:00"; },
         "Data Inválida! Favor informar uma data e uma hora válidas (no formato dd/mm/aaaa hh:mm) "
         "para a data/hora designada.",
         "Data Inválida! Favor informar uma data e uma hora válidas (no formato dd/mm/aaaa hh:mm) "
         "para a data/hora designada."},
    };
    for (const bool periodo : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (periodo ? " (período aberto)" : ""));
            // A fresh record for each run, since ajuste modifies it in place and a leftover change
            // would leak into the next case.
            DadosAudiencia d = Valida();
            c.ajuste(d);
            d.periodoExcepcional = periodo;
            const std::optional<Recusa> recusa = RecusaAudiencia(d, kHoje);
            const QString esperado = QString::fromUtf8(periodo ? c.aberto : c.fechado);
            // Acceptance is an empty optional, mapped to a null QString, which Qt compares equal
            // to the empty text expected in the table.
            EXPECT_EQ(recusa ? recusa->Mensagem : QString(), esperado);
            // The redesignation refusal is a plain message; the others inform.
            if (recusa) {
                EXPECT_EQ(recusa->Tipo, esperado.startsWith(u"Para alterar para redesignada")
                                            ? TipoMensagem::Simples
                                            : TipoMensagem::Informacao);
            }
        }
    }
}

TEST(AudienciaRegras, MovimentoESuaGravacao) {
    const QString modelo = QStringLiteral("Audiência de \"Tipo de Audiência\" \"situação\".");
    // The placeholders are replaced together with their quotation marks, and for status 100 the
    // date goes in before the final period, without its seconds.
    EXPECT_EQ(TextoMovimento(modelo, "Conciliação", "Designada", 100, "20/03/2026 09:30:00"),
              QStringLiteral("Audiência de Conciliação Designada - 20/03/2026 09:30."));
    // Status 102 leaves the date out, though it is passed in.
    EXPECT_EQ(TextoMovimento(modelo, "Una", "Cancelada", 102, "20/03/2026 09:30:00"),
              QStringLiteral("Audiência de Una Cancelada."));
    // A template without placeholders is used as it stands, with the date.
    EXPECT_EQ(
        TextoMovimento("Audiência realizada.", "Una", "Realizada", 104, "20/03/2026 09:30:00"),
        QStringLiteral("Audiência realizada - 20/03/2026 09:30."));

    EXPECT_TRUE(GravaMovimento(true, 100, 0, "x", "y"));
    // An existing hearing with the same status and date writes no movement; the next two lines
    // change one of them at a time, and either change is enough.
    EXPECT_FALSE(GravaMovimento(false, 100, 100, "20/03/2026 09:30:00", "20/03/2026 09:30:00"));
    EXPECT_TRUE(GravaMovimento(false, 106, 100, "20/03/2026 09:30:00", "20/03/2026 09:30:00"));
    EXPECT_TRUE(GravaMovimento(false, 100, 100, "21/03/2026 09:30:00", "20/03/2026 09:30:00"));
    EXPECT_EQ(SemApostrofo("D'Ávila"), QString::fromUtf8("D´Ávila"));
}

TEST(AudienciaRegras, DiasDaSemana) {
    const char* const esperados[] = {"Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
                                     "Quinta-feira", "Sexta-feira",   "Sábado"};
    // 15 March 2026 is a Sunday, so the offset i matches the index in esperados: 0 gives Domingo
    // and 3, the 18th, gives Quarta-feira.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NomeDiaSemana(QDate(2026, 3, 15).addDays(i)), QString::fromUtf8(esperados[i]));
}

TEST(AudienciaRegras, TextosDaSentenca) {
    // The apostrophe becomes an acute accent, and the signature follows after a blank line with
    // CRLF breaks and three spaces.
    EXPECT_EQ(TextoMovimentoSentenca("Julgo o pedido d'ela.", "juiz"),
              QString::fromUtf8("Julgo o pedido d´ela.\r\n\r\n   Resp: juiz"));
    EXPECT_EQ(TextoTipoSentenca("Condenação de \"parte\"", true, "ANA"),
              QStringLiteral("Condenação de ANA"));
    // Without the "parte" placeholder the name is appended after " a  ", whose two trailing spaces
    // are part of the expected text; with the flag false, the name is left out.
    EXPECT_EQ(TextoTipoSentenca("Condenação", true, "ANA"), QStringLiteral("Condenação a  ANA"));
    EXPECT_EQ(TextoTipoSentenca("Condenação", false, "ANA"), QStringLiteral("Condenação"));
    // The second code matters for 98, accepted with 193 and refused with 456, whereas 99 is
    // accepted even with 0. The 193 alone is not enough, as 7 shows.
    EXPECT_TRUE(ExigeDadosDivorcio(98, 193));
    EXPECT_TRUE(ExigeDadosDivorcio(99, 0));
    EXPECT_FALSE(ExigeDadosDivorcio(98, 456));
    EXPECT_FALSE(ExigeDadosDivorcio(7, 193));
}

}  // namespace
