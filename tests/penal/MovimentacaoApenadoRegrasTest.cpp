// The movement form's judgement without widgets: each field its kind asks
// for, the period that runs backwards, the convict's status by kind, the
// cases pending activation, and the captions that follow the kind.

#include <gtest/gtest.h>

#include "penal/MovimentacaoApenadoRegras.h"

using namespace movimentacao_apenado;

namespace {

// A capture of a fugitive with every field its kind may ask for filled.
DadosMovimentacao Completo(int tipo, CamposDoTipo campos) {
    // Every answer is filled whatever campos asks for, so a case fails only by what it takes away
    // or by its kind against the status below.
    DadosMovimentacao d;
    d.tipo = tipo;
    // Tells which fields the kind demands. The same empty field is refused or accepted according
    // to these flags.
    d.campos = campos;
    d.diasRemidos = true;
    d.trabalhoInterno = true;
    // The period runs forward, from 1 to 10 February; cases move only the end to make it equal or
    // reversed.
    d.inicio = QDate(2024, 2, 1);
    d.termino = QDate(2024, 2, 10);
    d.regime = d.local = d.saida = d.soltura = true;
    // A fugitive may be captured but cannot escape again, so this one status gives an accepted
    // kCaptura and a refused kFuga without further changes.
    d.status = kStatusForagido;
    // Above zero, so that a loss of remitted days and a revoked suspension have something to act
    // on. The cases that expect those refusals set the matching count to zero.
    d.remidosApenado = 10;
    d.sursisApenado = 10;
    return d;
}

TEST(MovimentacaoApenadoRegras, RecusasNaOrdem) {
    const CamposDoTipo todos{true, true, true, true, true, true};
    // Only the second flag is on, the one that asks for the period. The cases on dates then do not
    // depend on the regime, the place or the other fields.
    const CamposDoTipo periodo{false, true, false, false, false, false};
    struct Caso {
        const char* caso;
        DadosMovimentacao dados;
        QString mensagem;  // empty: accepted
        // Null in accepted cases, which the loop leaves before it reads this.
        const char* controle;
    };
    // Takes the data by value, changes the copy and returns it, so each row can state its
    // difference from Completo in one expression.
    auto com = [](DadosMovimentacao d, auto mudar) {
        mudar(d);
        return d;
    };
    // Checks run from the kind, through the fields it asks for, to the status and then the pending
    // cases. Internal or external work alone is enough. A suspension may start and end on 1
    // February, but an end on 31 January is reversed. Rows with empty braces ask for no field,
    // which leaves the status rule alone. The last row has two faults at once, and its message
    // shows that the status is judged before the pending cases.
    const Caso casos[] = {
        {"sem tipo", com(Completo(1, todos), [](auto& d) { d.tipo = 0; }), kTipoInvalido,
         "intTipoMovimentacaoVECId"},
        {"sem dias", com(Completo(1, todos), [](auto& d) { d.diasRemidos = false; }), kPreencha,
         "intDiasRemidos"},
        {"sem trabalho", com(Completo(1, todos), [](auto& d) { d.trabalhoInterno = false; }),
         kPreencha, "intDiasRemidos"},
        {"trabalho externo",
         com(Completo(1, todos),
             [](auto& d) { d.trabalhoInterno = false, d.trabalhoExterno = true; }),
         {},
         nullptr},
        {"sem início", com(Completo(1, todos), [](auto& d) { d.inicio = {}; }), kPreencha,
         "dtaInicio"},
        {"sursis sem fim", com(Completo(kSursis, periodo), [](auto& d) { d.termino = {}; }),
         kPreencha, "dtaTermino"},
        {"sursis ao contrário",
         com(Completo(kSursis, periodo), [](auto& d) { d.termino = QDate(2024, 1, 31); }),
         kPeriodoInvertido, "dtaTermino"},
        {"sursis num dia",
         com(Completo(kSursis, periodo), [](auto& d) { d.termino = QDate(2024, 2, 1); }),
         {},
         nullptr},
        // Only kinds 7 and 16 want the end; 31 shows it without asking.
        {"saída sem fim",
         com(Completo(kSaidaConvencional, periodo), [](auto& d) { d.termino = {}; }),
         {},
         nullptr},
        {"sem regime", com(Completo(1, todos), [](auto& d) { d.regime = false; }), kPreencha,
         "intRegimePenaId"},
        {"sem local", com(Completo(1, todos), [](auto& d) { d.local = false; }), kPreencha,
         "intLocalCumprimentoPenaId"},
        {"sem saída", com(Completo(1, todos), [](auto& d) { d.saida = false; }), kPreencha,
         "intSaidaTemporariaId"},
        {"sem soltura", com(Completo(1, todos), [](auto& d) { d.soltura = false; }), kPreencha,
         "dtaSoltura"},
        // A field the kind does not ask for may stay empty.
        {"regime não pedido",
         com(Completo(1, periodo), [](auto& d) { d.regime = false; }),
         {},
         nullptr},
        {"fuga em liberdade",
         com(Completo(kFuga, {}), [](auto& d) { d.status = kStatusEmLiberdade; }),
         QStringLiteral("Impossível movimentar: o apenado está em liberdade."),
         "intTipoMovimentacaoVECId"},
        {"fuga de foragido", Completo(kFuga, {}),
         QStringLiteral("Impossível movimentar: o apenado já está foragido."),
         "intTipoMovimentacaoVECId"},
        {"fuga de preso", com(Completo(kFuga, {}), [](auto& d) { d.status = 1; }), {}, nullptr},
        {"captura de preso", com(Completo(kCaptura, {}), [](auto& d) { d.status = 1; }),
         QStringLiteral("Impossível movimentar: o apenado não está foragido."),
         "intTipoMovimentacaoVECId"},
        {"captura", Completo(kCaptura, {}), {}, nullptr},
        {"perda sem remidos",
         com(Completo(kPerdaRemicao, {}), [](auto& d) { d.remidosApenado = 0; }),
         QStringLiteral(
             "Impossível movimentar: não foram cadastrados dias remidos para este apenado."),
         "intTipoMovimentacaoVECId"},
        {"revogação sem sursis",
         com(Completo(kRevogacaoSursis, {}), [](auto& d) { d.sursisApenado = 0; }),
         QStringLiteral("Impossível movimentar: não existe movimentação de \"Sursis da Pena\" "
                        "para este apenado."),
         "intTipoMovimentacaoVECId"},
        {"revogação sem livramento", Completo(kRevogacaoLivramento, {}),
         QStringLiteral("Impossível movimentar: este apenado não está em livramento condicional."),
         "intTipoMovimentacaoVECId"},
        {"fim sem livramento", Completo(kFimLivramento, {}),
         QStringLiteral("Impossível movimentar: este apenado não está em livramento condicional."),
         "intTipoMovimentacaoVECId"},
        {"fim do livramento",
         com(Completo(kFimLivramento, {}), [](auto& d) { d.status = kStatusLivramento; }),
         {},
         nullptr},
        // The pending cases stop even a movement the status allows, after its own check.
        {"pendente", com(Completo(kCaptura, {}), [](auto& d) { d.processoPendente = true; }),
         kPendentes, "intTipoMovimentacaoVECId"},
        {"pendente e preso",
         com(Completo(kCaptura, {}), [](auto& d) { d.processoPendente = true, d.status = 1; }),
         QStringLiteral("Impossível movimentar: o apenado não está foragido."),
         "intTipoMovimentacaoVECId"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::optional<Recusa> r = RecusaMovimentacao(c.dados);
        if (c.mensagem.isEmpty()) {
            // The message is read only when the assertion fails, which is when there is a refusal,
            // so an accepted case does not touch the empty optional.
            EXPECT_FALSE(r.has_value()) << r->Mensagem.toStdString();
            // An accepted case has no message or control to compare.
            continue;
        }
        // Ends the test here if the refusal is missing, since the next lines read through it.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(r->Controle, QString::fromLatin1(c.controle));
    }
}

TEST(MovimentacaoApenadoRegras, RotulosEListasPorTipo) {
    // The caption the form had before. RotuloPeriodo hands it back for a kind without one of its
    // own, as the last row, kind 1, shows.
    const QString antes = QStringLiteral("Data:");
    // Each row ties a kind to its caption and to whether the end date is shown. The three kinds
    // with an end, 7, 16 and 31, are also the ones captioned "Período".
    const struct {
        int tipo;
        const char* periodo;
        bool termino;
    } periodos[] = {
        {2, "Data de Foragido:", false},
        {3, "Data de Capturado:", false},
        {9, "Início do Livramento:", false},
        {22, "Data de Prisão:", false},
        {23, "Data de Revogação:", false},
        {32, "Data de Saída:", false},
        {33, "Data de Retorno:", false},
        {34, "Data do Alvará:", false},
        {7, "Período", true},
        {16, "Período", true},
        {31, "Período", true},
        {1, "Data:", false},
    };
    for (const auto& p : periodos) {
        SCOPED_TRACE(p.tipo);
        EXPECT_EQ(RotuloPeriodo(p.tipo, antes), QString::fromUtf8(p.periodo));
        EXPECT_EQ(ComTermino(p.tipo), p.termino);
    }
    const QString soltura = QStringLiteral("Data de Soltura:");
    // Kinds 37 and 29 replace the caption and drop its colon; kind 4 keeps the text it was given,
    // colon included.
    EXPECT_EQ(RotuloSoltura(37, soltura), QStringLiteral("Nova Data"));
    EXPECT_EQ(RotuloSoltura(29, soltura), QStringLiteral("Data de Soltura"));
    EXPECT_EQ(RotuloSoltura(4, soltura), soltura);
    // Only the two temporary-leave kinds tried here give a type, "S" for 31 and "N" for 32. Kind 7
    // also has a period but gives none, so the type does not follow from having an end date.
    EXPECT_EQ(TipoSaidaDoTipo(31), QStringLiteral("S"));
    EXPECT_EQ(TipoSaidaDoTipo(32), QStringLiteral("N"));
    EXPECT_FALSE(TipoSaidaDoTipo(7).has_value());

    // This judges the status before any kind is chosen, unlike RecusaMovimentacao, which needs the
    // filled form.
    EXPECT_EQ(RecusaAbrirMovimentacao(kStatusEmLiberdade),
              QStringLiteral("Impossível movimentar um apenado \"Em liberdade\"."));
    // A fugitive and a convict on conditional release must still open the form, or their capture
    // or the end of the release could not be recorded.
    for (int status : {1, kStatusForagido, kStatusLivramento})
        EXPECT_FALSE(RecusaAbrirMovimentacao(status).has_value()) << status;
}

}  // namespace
