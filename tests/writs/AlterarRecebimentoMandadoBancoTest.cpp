// Changing the outcome of a writ the central of writs already received back,
// in the database, as the central's clerk: what a change writes (the served
// flags, the old outcome's movement cancelled with its reason and its row
// gone, the new movement and row, the warrant's state), every refusal
// leaving nothing, and two workstations changing one writ.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/MandadoDeTeste.h"

namespace {

// The -1 in erro marks an answer that was not filled in. The change itself gives 0 when it is done
// and 2 when it is refused, so a call that did not run cannot pass for either.
struct Resposta {
    int erro = -1;
    QString msg;
    int movimento = 0;
};

// Runs the change as a select and reads its one row of answer. A refusal comes back as a normal
// row with erro 2 and its message, while an error raised inside the database reaches the caller as
// an exception, so tests must check the two in different ways.
Resposta Alterar(Conexao& c, int mandado, int abertura, int situacao, const QString& justificativa,
                 const QString& obs, const QString& partes) {
    // The justification and the parts travel as text and are cast in the SQL: the parts are an
    // array literal such as "{12,34}", and "{}" means no part selected.
    Query q(c, QStringLiteral(
                   "select * from sp_AlterarRecebimentoMandado(2101, :mandado, :abertura,"
                   " :situacao, :justificativa::integer, :obs, :partes::integer[], :usuario)"));
    q.ParamByName("mandado") = mandado;
    q.ParamByName("abertura") = abertura;
    q.ParamByName("situacao") = situacao;
    // An empty text cannot be cast to integer, so no justification is sent as null.
    q.ParamByName("justificativa") = justificativa.isEmpty() ? QVariant() : QVariant(justificativa);
    q.ParamByName("obs") = obs;
    q.ParamByName("partes") = partes;
    // The user is taken from the connection that makes the call, which is why the tests expect
    // kCentral's id on movements and cancellations written through the central's station.
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    // The values fill Resposta by position, so this order must follow that of its fields.
    return {q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString(),
            q.FieldByName("intMovimentoId").AsInteger()};
}

// Holds two stations on the same database: the clerk's issues the writs and the central's changes
// their outcome. Rows that neither of them writes here go in through ExecutarAdmin.
class AlterarRecebimentoMandadoBanco : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // stations would be opened on a database that may not be ready.
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
    }

    // A null result reads as an empty text, so a query that finds no row fails a comparison with
    // any expected text that is not empty.
    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // An arrest warrant of case 123 with two other recipients, carried by
    // bailiff 1 along the central's road up to the outcome `situacao`,
    // recorded with its returned-writ movement (none when `comMovimento` is
    // false) and received back at the central. The road's steps belong to
    // other screens: the test writes what they leave.
    int Devolvido(int situacao, bool comMovimento = true) {
        // The writ already has its step 1 when this returns. The steps written below start at 101,
        // yet the expected history starts with "1,101".
        const int mandado = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
        // The outcome is inserted in a statement of its own after steps 101 to 107, so it gets the
        // highest step number and counts as the last one. The warrant starts as 'E' with state 1,
        // so an expected "R2" or "R3" proves that both columns were rewritten. The inner text has
        // its own %1 replaced by the user's id before it is put in place of %3.
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                " intOficialJusticaId) values (%1, 2101, 1);"
                " insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, strOutraParte,"
                " intTipoOutraParteId) values (%1, 2101, 'ANA', 5), (%1, 2101, 'BRUNO', 5);"
                " insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                " intMandadoHistoricoSituacaoId) select %1, 2101, s from unnest(array[101, 102, 103,"
                " 104, 105, 106, 107]) s;"
                " insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                " intMandadoHistoricoSituacaoId, strMandadoHistorico, intMovimentoId)"
                " values (%1, 2101, %2, 'primeira devolução', %3);"
                " update tblMandado set dtaCumprimento = getdate(), bolMandadoPrisao = 'S'"
                " where intMandadoId = %1;"
                " insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId,"
                " intTipoSituacaoMandadoPrisaoId, chrEnvio) values (%1, 2101, 1, 'E')")
                .arg(mandado)
                .arg(situacao)
                .arg(comMovimento ? QStringLiteral("fnGravarMovimento(2101, 123, 106,"
                                                   " 'Mandado devolvido por Rogério', %1)")
                                        .arg(kCentral.usuarioId)
                                  : QStringLiteral("null")));
        return mandado;
    }
    // Builds the array literal Alterar expects from the first `quantas` recipients by name. With 1
    // it holds ANA's row alone; with 0 the limit leaves no rows, string_agg gives null and
    // coalesce turns the result into "{}".
    QString Partes(int mandado, int quantas) {
        return Texto(
            QStringLiteral("select '{' || coalesce(string_agg(intMandadoParteId::text, ','"
                           " order by strOutraParte), '') || '}' from (select * from"
                           " tblMandadoParte where intMandadoId = %1 order by strOutraParte"
                           " limit %2) p")
                .arg(mandado)
                .arg(quantas));
    }
    // The writ's steps, oldest first.
    QString Historico(int mandado) {
        // The order is that of the row numbers, not of the dates, so a step written later comes
        // later even when both carry the same time.
        return Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                    " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                    " where intMandadoId = %1")
                         .arg(mandado));
    }
    // Every row a change may write: steps, movements, cancellations, served
    // flags, the writs' situations and justifications, the warrants.
    QString Estado() {
        // Joins counts and values of the whole database into one text, so comparing two of them
        // shows a change on another writ too. Concatenating a null makes the whole text null,
        // hence the coalesce on the justification, and hence also the need for at least one writ
        // with recipients and a warrant before calling it.
        return Texto(QStringLiteral(
            "select (select count(*) from tblMandadoHistorico) || '/' || (select count(*) from tblMovimento)"
            " || '/' || (select count(*) from tblMovimento where bolCancelado = 'S')"
            " || '/' || (select string_agg(bolIntimado, '' order by intMandadoParteId) from tblMandadoParte)"
            " || '/' || (select string_agg(intMandadoHistoricoSituacaoId || ':'"
            "     || coalesce(intTipoJustificativaMandadoId, 0), ',' order by intMandadoId) from tblMandado)"
            " || '/' || (select string_agg(chrEnvio || intTipoSituacaoMandadoPrisaoId, ','"
            "     order by intMandadoId) from tblMandadoPrisao)"));
    }

    std::unique_ptr<Conexao> escrivao;
    std::unique_ptr<Conexao> central;
};

// Each change from a recorded outcome: the served flags it sets, the new
// outcome at the end of the writ's steps in place of the old one, the old
// movement cancelled with the reason appended to its text, the new
// movement with the outcome's name, and the warrant flagged as changed
// after sending, served only when the writ was served in full.
TEST_F(AlterarRecebimentoMandadoBanco, MudancaDeResultado) {
    // `de` is both the outcome recorded and the one the change says it was opened at. `intimados`
    // lists the served flags by recipient name, and `prisao` joins the sending flag to the
    // warrant's state. With 109 to 114 and one part selected, ANA is served and BRUNO is not,
    // which gives "SN" and "R2". A change to 109 serves both with nothing selected.
    const struct {
        const char* nome;
        int de;
        int para;
        int selecionadas;
        const char* justificativa;
        bool comMovimento;
        const char* intimados;
        const char* prisao;
    } casos[] = {
        {"não cumprido passa a cumprido", 110, 109, 0, "", true, "SS", "R3"},
        {"cumprido passa a parcial, uma parte", 109, 114, 1, "", true, "SN", "R2"},
        {"parcial passa a redistribuição justificada", 114, 111, 0, "3", true, "NN", "R2"},
        {"resultado sem movimento mantém seu passo", 110, 109, 0, "", false, "SS", "R3"},
    };
    // Each case gets a writ of its own, and those of earlier cases stay in the database, so the
    // queries below filter by this writ or by its movements.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int mandado = Devolvido(caso.de, caso.comMovimento);
        // Read before the change, because the step row that holds the old movement's number is
        // deleted by it.
        const int antigo = Contar(QStringLiteral("select coalesce(max(intMovimentoId), 0) from"
                                                 " tblMandadoHistorico where intMandadoId = %1")
                                      .arg(mandado));
        const Resposta r =
            Alterar(*central, mandado, caso.de, caso.para, QString::fromLatin1(caso.justificativa),
                    QStringLiteral("novo exame"), Partes(mandado, caso.selecionadas));
        // Stops the whole test, not just this case, since the checks below need the movement
        // number in the answer.
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        const QString passos = QStringLiteral("1,101,102,103,104,105,106,107,");
        // From 110 to 109, the steps end in "107,109" when the old outcome had a movement, and in
        // "107,110,109" when it had none, as its row is then kept.
        EXPECT_EQ(Historico(mandado),
                  caso.comMovimento ? passos + QString::number(caso.para)
                                    : passos + QStringLiteral("%1,%2").arg(caso.de).arg(caso.para));
        EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolIntimado, '' order by strOutraParte)"
                                       " from tblMandadoParte where intMandadoId = %1")
                            .arg(mandado)),
                  QString::fromLatin1(caso.intimados));
        // The `*caso.justificativa` below tests the first character, not the pointer: an empty
        // text becomes "0", matching the coalesce in the query. The change from 114 to 111 with
        // justification 3 must read "111|3|R2".
        EXPECT_EQ(Texto(QStringLiteral(
                            "select m.intMandadoHistoricoSituacaoId || '|'"
                            " || coalesce(m.intTipoJustificativaMandadoId, 0) || '|' || p.chrEnvio"
                            " || p.intTipoSituacaoMandadoPrisaoId from tblMandado m join"
                            " tblMandadoPrisao p using (intMandadoId) where m.intMandadoId = %1")
                            .arg(mandado)),
                  QStringLiteral("%1|%2|%3")
                      .arg(caso.para)
                      .arg(*caso.justificativa ? caso.justificativa : "0")
                      .arg(QString::fromLatin1(caso.prisao)));
        const QString nomeNovo = Texto(QStringLiteral("select strMandadoHistoricoSituacao from"
                                                      " tblMandadoHistoricoSituacao where"
                                                      " intMandadoHistoricoSituacaoId = %1")
                                           .arg(caso.para));
        // Starting from the movement number in the answer and joining the step on it checks that
        // the number is real and that the new step points to it; otherwise no row is found. The
        // note appears inside the movement's text and alone in the step's.
        EXPECT_EQ(Texto(QStringLiteral(
                            "select m.intTipoMovimentoCNJId || '|' || m.strMovimento || '|'"
                            " || h.intMandadoHistoricoSituacaoId || '|' || h.strMandadoHistorico"
                            " from tblMovimento m join tblMandadoHistorico h using"
                            " (intMovimentoId) where m.intMovimentoId = %1")
                            .arg(r.movimento)),
                  QStringLiteral("106|Mandado devolvido devolvido por Rogério Pimentel Vasconcelos"
                                 "\r\n\r\nObservação: \r\nnovo exame\r\n\r\nResp: %1|%2|novo exame")
                      .arg(kCentral.usuarioId)
                      .arg(caso.para));
        EXPECT_FALSE(nomeNovo.isEmpty());
        // With no movement behind the old outcome there is no cancellation to check.
        if (!caso.comMovimento) continue;
        // The cancellation quotes the justification's text, not its number. Without one its place
        // stays empty, leaving two spaces between the dashes.
        const QString justificativa =
            *caso.justificativa ? Texto(QStringLiteral("select strTipoJustificativaMandado from"
                                                       " tblTipoJustificativaMandado where"
                                                       " intTipoJustificativaMandadoId = %1")
                                            .arg(caso.justificativa))
                                : QString();
        // The step row is gone but the movement row stays, marked as cancelled, so it can still be
        // found by its number.
        const QString cancelado =
            Texto(QStringLiteral("select bolCancelado || '|' || intUsuarioCancelamentoId"
                                 " || '|' || strMovimento from tblMovimento"
                                 " where intMovimentoId = %1")
                      .arg(antigo));
        // Only the start is compared, because the text goes on after "Data: " with the moment of
        // the cancellation. The movement's first text must still stand in front of the reason.
        EXPECT_TRUE(cancelado.startsWith(
            QStringLiteral(
                "S|%1|Mandado devolvido por Rogério\r\n\r\nJustificativa de Cancelamento: "
                "Mudança no status do recebimento - %2 - novo exame Usuário: CENTRAL Data: ")
                .arg(kCentral.usuarioId)
                .arg(justificativa)))
            << cancelado.toStdString();
    }
}

// What a change refuses, each leaving every row as it was; a movement that
// cannot be recorded undoes the whole change.
TEST_F(AlterarRecebimentoMandadoBanco, RecusasNaoGravamNada) {
    const int mandado = Devolvido(110);
    // Serves as the source of recipients that do not belong to `mandado`.
    const int outro = Devolvido(109);
    // Stops at step 105, with no outcome and not received back. Its case passes 105 as the opening
    // state, which matches the writ, so the refusal cannot come from a stale state.
    const int naRua = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
    ExecutarAdmin(
        QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                       " intMandadoHistoricoSituacaoId) select %1, 2101, s from"
                       " unnest(array[101, 102, 103, 104, 105]) s")
            .arg(naRua));
    const QString n = QString::number(mandado);
    // Apart from the fault under test each case is meant to be valid: the first asks for 114 with
    // a proper part, but says 109 while the writ stands at 110. A part of another writ alone gets
    // the same message as no part at all, while one mixed with the writ's own gets a message of
    // its own. That mixed list is spliced from two literals: "{12}" loses its last brace, "{34}"
    // its first, and the result is "{12,34}".
    const struct {
        const char* nome;
        int mandado;
        int abertura;
        int para;
        QString justificativa;
        QString partes;
        QString mensagem;
    } casos[] = {
        {"outro usuário mudou o resultado",
         mandado,
         109,
         114,
         {},
         Partes(mandado, 1),
         QStringLiteral("O mandado nº %1 foi alterado por outro usuário. Tente novamente.").arg(n)},
        {"mandado ainda com o oficial",
         naRua,
         105,
         109,
         {},
         QStringLiteral("{}"),
         QStringLiteral(
             "Só podem ser alterados os status dos mandados já devolvidos e recebidos pela "
             "central de mandados")},
        {"situação do fluxo direto",
         mandado,
         110,
         18,
         {},
         QStringLiteral("{}"),
         QStringLiteral("Selecione a situação!")},
        {"situação sem justificativa",
         mandado,
         110,
         111,
         {},
         QStringLiteral("{}"),
         QStringLiteral("Por favor, confirme a justificativa!")},
        {"justificativa inexistente", mandado, 110, 111, QStringLiteral("999"),
         QStringLiteral("{}"), QStringLiteral("Por favor, confirme a justificativa!")},
        {"parcial sem parte selecionada",
         mandado,
         110,
         114,
         {},
         QStringLiteral("{}"),
         QStringLiteral(
             "Você deve selecionar pelo menos uma parte intimada \rpara devolver com a situação "
             "Cumprido Parcialmente (Central).")},
        {"parte de outro mandado",
         mandado,
         110,
         114,
         {},
         Partes(outro, 1),
         QStringLiteral(
             "Você deve selecionar pelo menos uma parte intimada \rpara devolver com a situação "
             "Cumprido Parcialmente (Central).")},
        {"parte de outro mandado entre as dele",
         mandado,
         110,
         114,
         {},
         Partes(mandado, 1).chopped(1) + QStringLiteral(",") + Partes(outro, 1).mid(1),
         QStringLiteral("Parte intimada não pertence ao mandado nº %1.").arg(n)},
    };
    // One snapshot serves all the cases, because none may write. It must come after the three
    // writs are in place.
    const QString antes = Estado();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resposta r = Alterar(*central, caso.mandado, caso.abertura, caso.para,
                                   caso.justificativa, QStringLiteral("obs"), caso.partes);
        // These refusals are answers, not exceptions; an exception here would fail the test.
        EXPECT_EQ(r.erro, 2);
        EXPECT_EQ(r.msg, caso.mensagem);
        EXPECT_EQ(Estado(), antes);
    }

    // The movement of the new outcome cannot be recorded: nothing of the
    // change stays, the old movement standing uncancelled.
    ExecutarAdmin(QStringLiteral(
        "create function fnRecusaMovimentoTeste() returns trigger language plpgsql as"
        " $$ begin raise exception 'movimento recusado'; end $$;"
        " create trigger trgRecusaMovimentoTeste before insert on tblMovimento"
        " for each row execute function fnRecusaMovimentoTeste()"));
    // The same change from 110 to 109 is accepted in MudancaDeResultado, so the trigger is what
    // stops it. It raises an error, which arrives as an exception and not as erro 2. The trigger
    // blocks each later insert of a movement, so this part has to come after the cases above.
    EXPECT_ANY_THROW(
        Alterar(*central, mandado, 110, 109, {}, QStringLiteral("obs"), QStringLiteral("{}")));
    // The snapshot includes the number of cancelled movements, so a cancellation left behind by
    // the failed change would show here.
    EXPECT_EQ(Estado(), antes);
}

// Two workstations of the central change one writ's outcome at once, both
// opened at 110: the second waits for the first's locks and is then told
// the writ changed; only the first's change stands.
TEST_F(AlterarRecebimentoMandadoBanco, DuasEstacoesNoMesmoMandado) {
    const int mandado = Devolvido(110);
    // A second connection of the same user: what keeps the two apart is the database session, not
    // who is logged on.
    auto outraEstacao = Estacao(Banco(), kCentral);
    Resposta primeira, segunda;
    {
        // Keeps the first change open after its call returns. Without a transaction around it the
        // locks would be released as soon as the statement ended, and the second station would
        // have nothing to wait for.
        auto transacao = std::make_unique<Transacao>(*central);
        primeira =
            Alterar(*central, mandado, 110, 109, {}, QStringLiteral("a"), QStringLiteral("{}"));
        ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
        // The commit is handed over as an action instead of being made here, because it has to
        // happen while the second call is already waiting. The server process number identifies
        // which session must be seen waiting.
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*outraEstacao), [&] { transacao->Confirmar(); },
            [&] {
                // Valid in itself, with one of the writ's own parts and 110 as it stood at
                // opening. It is refused because the outcome is 109 by the time the locks are
                // released.
                segunda = Alterar(*outraEstacao, mandado, 110, 114, {}, QStringLiteral("b"),
                                  Partes(mandado, 1));
            }));
    }
    // Had the second call not run, this would still be -1.
    EXPECT_EQ(segunda.erro, 2);
    EXPECT_EQ(segunda.msg,
              QStringLiteral("O mandado nº %1 foi alterado por outro usuário. Tente novamente.")
                  .arg(mandado));
    EXPECT_EQ(Historico(mandado), QStringLiteral("1,101,102,103,104,105,106,107,109"));
    // Movement numbers grow, so none above the first station's means the second recorded no
    // movement.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intMovimentoId > %1")
                         .arg(primeira.movimento)),
              0);
    // Both flags come from the first change, to 109. The second, with one part selected, would
    // have left one of them as N.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolIntimado, '') from tblMandadoParte"
                                   " where intMandadoId = %1")
                        .arg(mandado)),
              QStringLiteral("SS"));
}

}  // namespace
