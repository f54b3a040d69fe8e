// The rules of the commissioners' screens and the postal receipts, without
// widgets or database: every refusal with its message and control, and the
// colours of a diligence's destinations.

#include <gtest/gtest.h>

#include "writs/ComissariosRegras.h"

namespace {

using namespace comissarios;

// Calls the rule functions with plain structs and compares what they answer. A refusal comes back
// as an optional-like value with message, control and type, and an accepted input gives an empty
// one. The commissioner's cases each spoil one field of the valid record built here, so the
// refusal can only come from that field. Facts that would need a database or a clock are passed
// in, as flags or as the current time, which keeps the results the same on every run.
DadosComissario ComissarioValido() {
    DadosComissario d;
    d.Nome = QStringLiteral("ANA");
    // A telephone mask nobody filled, with punctuation and blanks only. It must count as no
    // telephone: when a case below gives the mobile the same text, the record is refused.
    d.FoneResidencial = QStringLiteral("(  )    -    ");
    d.Celular = QStringLiteral("(88)9912-0002");
    d.MunicipioId = QStringLiteral("2101");
    d.Matricula = QStringLiteral("4401");
    d.UsuarioId = QStringLiteral("77");
    return d;
}

TEST(ComissariosRegras, Comissario) {
    const struct {
        const char* caso;
        // A plain function pointer, so the lambdas in the table may not capture anything; they
        // change only the record they are given.
        void (*mudar)(DadosComissario&);
        const char* mensagem;  // empty: accepted
        const char* controle;
    } casos[] = {
        {"válido só com celular", [](DadosComissario&) {}, "", ""},
        {"sem nome", [](DadosComissario& d) { d.Nome = QStringLiteral("  "); },
         "Um nome de comissário deve ser informado.", "strComissarioJustica"},
        {"só o comercial", [](DadosComissario& d) { d.Celular = QStringLiteral("(  )    -    "); },
         "Um telefone deve ser informado.", "strFoneResidencial"},
        {"sem município", [](DadosComissario& d) { d.MunicipioId.clear(); },
         "O município não foi informado.", "intMunicipioId"},
        {"matrícula vazia", [](DadosComissario& d) { d.Matricula.clear(); },
         "A matrícula deve ser um número.", "intMatriculaId"},
        {"usuário com letras", [](DadosComissario& d) { d.UsuarioId = QStringLiteral("7a"); },
         "O ID do usuário deve ser um número.", "intUsuarioId"},
        {"matrícula de outro", [](DadosComissario& d) { d.MatriculaDeOutro = true; },
         "Um comissário com a mesma matrícula já existe.", "intMatriculaId"},
        {"usuário de outro", [](DadosComissario& d) { d.UsuarioDeOutro = true; },
         "Um usuário com a mesma identificação já existe.", "intUsuarioId"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh valid record for every case, so that one case's change does not carry over to
        // the next.
        DadosComissario d = ComissarioValido();
        c.mudar(d);
        const auto recusa = RecusaComissario(d);
        // An empty message marks the accepted case. The loop moves on here because there is no
        // refusal to look into.
        if (*c.mensagem == 0) {
            EXPECT_FALSE(recusa);
            continue;
        }
        // Fatal on purpose: the lines below dereference the refusal and must not run without one.
        ASSERT_TRUE(recusa);
        // The messages carry accents and are read as UTF-8, while the control names are plain
        // ASCII.
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(c.controle));
        EXPECT_EQ(recusa->Tipo, TipoMensagem::Erro);
    }
}

TEST(ComissariosRegras, SolicitacaoConsolidacaoEDestino) {
    // A summary of a single blank is refused like an empty one. The other two values are filled,
    // so the message can only be about the summary.
    EXPECT_EQ(RecusaSolicitacao({QStringLiteral(" "), QStringLiteral("d"), QStringLiteral("E")})
                  ->Mensagem,
              QStringLiteral("Você deve fornecer um resumo da descrição"));
    EXPECT_EQ(RecusaSolicitacao({QStringLiteral("r"), {}, QStringLiteral("E")})->Mensagem,
              QStringLiteral("Você deve fornecer uma descrição"));
    EXPECT_EQ(RecusaSolicitacao({QStringLiteral("r"), QStringLiteral("d"), {}})->Controle,
              QStringLiteral("BolOrigemSolicitacao"));
    EXPECT_FALSE(
        RecusaSolicitacao({QStringLiteral("r"), QStringLiteral("d"), QStringLiteral("P")}));

    // The values go in the order request, observation, judge, and each call leaves out one of
    // them.
    EXPECT_EQ(RecusaConsolidacao({{}, QStringLiteral("o"), QStringLiteral("1")})->Mensagem,
              QStringLiteral("Solicitação não informada"));
    EXPECT_EQ(RecusaConsolidacao({QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("1")})
                  ->Mensagem,
              QStringLiteral("Observação não informada"));
    EXPECT_EQ(RecusaConsolidacao({QStringLiteral("1"), QStringLiteral("o"), {}})->Mensagem,
              QStringLiteral("Juiz não informado"));

    // A fixed moment handed to the rules in place of the clock, so the limits below can be tested
    // to the second.
    const QDateTime agora(QDate(2026, 3, 10), QTime(10, 0));
    // 09:59 against a current time of 10:00: one minute in the past is already refused.
    EXPECT_EQ(RecusaDestino({QStringLiteral("Escola"), agora.addSecs(-60), agora})->Mensagem,
              QStringLiteral("A data/hora da diligência não pode ser anterior ao do cadastro"));
    // The time is valid here, so the blank destination alone decides which control is named.
    EXPECT_EQ(RecusaDestino({QStringLiteral(" "), agora.addSecs(60), agora})->Controle,
              QStringLiteral("strDestino"));
    EXPECT_FALSE(RecusaDestino({QStringLiteral("Escola"), agora.addSecs(3600), agora}));

    // With "S" the colour is grey even though the time is still an hour ahead, so the flag
    // outweighs the clock.
    EXPECT_EQ(CorDoDestino(QStringLiteral("S"), agora.addSecs(3600), agora),
              QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(CorDoDestino(QStringLiteral("N"), agora.addSecs(3600), agora),
              QColor(0x33, 0xFF, 0x99));
    // With "N" the time decides: green while it is ahead, white as soon as it is one second past.
    EXPECT_EQ(CorDoDestino(QStringLiteral("N"), agora.addSecs(-1), agora), QColor(Qt::white));
}

TEST(ComissariosRegras, MotivosDaConsolidacaoENumeros) {
    const QString inicio = QStringLiteral("A solicitação não pode ser consolidada:\r- ");
    EXPECT_EQ(
        MotivoNaoConsolidavel({0, 0, 0}),
        inicio + QStringLiteral("Não existe nenhuma diligência criada para esta solicitação."));
    // The numbers count the diligences, those without a destination, and the destinations without
    // a commissioner. With {2, 1, 1} both of the last two would give a reason, but only the first
    // found is reported. {0, 0, 0} stops at the missing diligences, and {1, 0, 0} gives an empty
    // text, which means the request can be consolidated.
    EXPECT_EQ(MotivoNaoConsolidavel({2, 1, 1}),
              inicio + QStringLiteral("Uma diligência não teve seu(s) destino(s) cadastrado(s)."));
    EXPECT_EQ(MotivoNaoConsolidavel({1, 0, 1}),
              inicio + QStringLiteral(
                           "Um dos destinos de diligência não teve nenhum comissário cadastrado."));
    EXPECT_TRUE(MotivoNaoConsolidavel({1, 0, 0}).isEmpty());

    // Only the zeros at the front go, 0000123 becoming 123. Those inside the number, as in the
    // final 0001, stay.
    EXPECT_EQ(NumeroUnicoDigitado(QStringLiteral("0000123-45.2024.8.06.0001")),
              QStringLiteral("123-45.2024.8.06.0001"));
    // A mask without digits gives an empty text, not its punctuation.
    EXPECT_TRUE(NumeroUnicoDigitado(QStringLiteral("_______-__.____._.__.____")).isEmpty());
    EXPECT_EQ(SoDigitos(QStringLiteral("(88) 3521-0001")), QStringLiteral("8835210001"));

    EXPECT_EQ(
        PerguntaNumeroARDuplicado(false, QStringLiteral("0000123-45.2024.8.06.0001")),
        QStringLiteral("Número de AR já foi cadadastra para outro Processo No. "
                       "0000123-45.2024.8.06.0001.\rDeseja salvar a AR com número duplicado ?"));
    // For the same case the question names no number, so an empty one is enough.
    EXPECT_EQ(PerguntaNumeroARDuplicado(true, {}),
              QStringLiteral("Número de AR já foi cadadastra para  esse processo.\r"
                             "Deseja salvar a AR com número duplicado ?"));
}

}  // namespace
