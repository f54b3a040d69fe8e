// Handing writs to the bailiff and receiving them back, in the database, as
// the registry office's clerk: what a delivery and a return write (the
// movement by the writ's group, the history row, the served flags, the
// finished flag), every refusal leaving nothing, each undo cancelling its
// movement, two workstations on one writ, and a bailiff's session held to
// his own writs.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <thread>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"

namespace {

// Only the user is bound and the other arguments are literals, so the writs issued by the tests
// have the same content and are told apart by the id that comes back. The casts on now() matter:
// PostgreSQL does not turn its timestamp with time zone into a plain timestamp by itself when it
// matches a function's arguments.
const QString kSqlExpedir = QStringLiteral(
    "select * from sp_CadastrarExpedirMandado(2101, 123, 2, 'Citar.', 'Assistência judiciária', 'S', now()::timestamp,"
    " now()::timestamp, 60, null, 'N', null::integer, null, null, null::integer, null::integer,"
    " null::numeric, null::integer, null::integer, null, null, null::integer, null, null, null::integer,"
    " null::timestamp, null::timestamp, 'N', null::integer, null, 'N', 'N', 'N', 1, 'N', null::integer, 10,"
    " 'Citar.', 'N', 3, null::numeric, null, null, null::integer, 'N', :usuario)");

// The answer of one step. An undo fills only the code and the message, so its two ids stay 0;
// after a delivery or a return they name the rows written, and the history id is what the undo
// takes.
struct Resposta {
    int erro = -1;
    QString msg;
    int movimento = 0;
    int historico = 0;
};

// comPasso says whether the result has the two id columns: deliveries and returns pass true, undos
// false. The braces fill erro and msg by position, so those two must remain the first members of
// Resposta, in that order.
Resposta Ler(Query& q, bool comPasso) {
    Resposta r{q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString()};
    if (comPasso) {
        r.movimento = q.FieldByName("intMovimentoId").AsInteger();
        r.historico = q.FieldByName("intMandadoHistoricoId").AsInteger();
    }
    return r;
}

// The default bailiff is 1, the one Mandado() links to each writ, so a plain call meets a matching
// bailiff. The user comes from the connection passed in, so the step is recorded under whoever
// opened it.
Resposta Entregar(Conexao& c, int mandado, int oficial = 1) {
    Query q(c, QStringLiteral("select * from sp_EntregarMandado(:mandado, :oficial, :usuario)"));
    q.ParamByName("mandado") = mandado;
    q.ParamByName("oficial") = oficial;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return Ler(q, true);
}

// The bailiff is fixed at 1 in the SQL, so a writ of another bailiff needs its own query. `partes`
// is the text of a PostgreSQL array, such as "{11,12}", cast to integer[] by the statement; the
// default "{}" means that no recipient was chosen.
Resposta Devolver(Conexao& c, int mandado, int situacao,
                  const QString& partes = QStringLiteral("{}"), const QString& obs = {}) {
    Query q(c, QStringLiteral("select * from sp_DevolverMandado(:mandado, 1, :situacao, :obs,"
                              " :partes::integer[], :usuario)"));
    q.ParamByName("mandado") = mandado;
    q.ParamByName("situacao") = situacao;
    q.ParamByName("obs") = obs;
    q.ParamByName("partes") = partes;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return Ler(q, true);
}

// A procedure's name cannot be a bound parameter, so it is placed in the text with arg(), while
// the values are still bound. The id expected is that of the history row written by the step to
// undo, not that of the writ.
Resposta Desfazer(Conexao& c, const char* procedimento, int historico) {
    Query q(c, QStringLiteral("select * from %1(:historico, :usuario)")
                   .arg(QString::fromLatin1(procedimento)));
    q.ParamByName("historico") = historico;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return Ler(q, false);
}

class EntregaDevolucaoMandadoBanco : public AmbienteSessao {
  protected:
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before a session is opened on an environment that was not set up.
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }
    Conexao& Sessao() { return sessao->Conexao; }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // A writ of case 123 (template 3, group 2) issued by the clerk, given to
    // bailiff 1, with `destinatarios` other addressees.
    int Mandado(int destinatarios) {
        Query q(Sessao(), kSqlExpedir);
        q.ParamByName("usuario") = UsuarioDaConexao(Sessao());
        q.Open();
        // ASSERT_EQ needs a function returning void, and this one returns the id, so a failed
        // issue is recorded here and the test goes on with whatever id was read.
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        const int mandado = q.FieldByName("intMandadoId").AsInteger();
        // The link is inserted directly, so the tests depend on no other procedure to get a writ
        // ready for delivery.
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
                " intOficialJusticaId, dtaDistribuicao, intTipoDistribuicaoId)"
                " values (%1, 2101, 1, getdate(), 3)")
                .arg(mandado));
        // With 0 the loop adds nobody, which gives the writ that a delivery must refuse; otherwise
        // the names run from PESSOA 1 to PESSOA n.
        for (int i = 1; i <= destinatarios; ++i)
            ExecutarAdmin(
                QStringLiteral(
                    "insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId,"
                    " strOutraParte, intTipoOutraParteId) values (%1, 2101, 'PESSOA %2', 5)")
                    .arg(mandado)
                    .arg(i));
        return mandado;
    }
    // Every row a step may write or change.
    QString Estado() {
        // The counts and flags cover whole tables and not one writ, so a refusal that touched
        // another writ would show as well. The five parts are joined by "/". In SQL a null makes
        // the whole concatenation null, and string_agg gives null over no rows, so the snapshot is
        // useful only once a writ with a recipient exists; the tests create one before taking it.
        return Texto(QStringLiteral(
            "select (select count(*) from tblMandadoHistorico) || '/' || (select count(*) from tblMovimento)"
            " || '/' || (select count(*) from tblMovimento where bolCancelado = 'S')"
            " || '/' || (select string_agg(bolIntimado, '' order by intMandadoParteId) from tblMandadoParte)"
            " || '/' || (select string_agg(bolFinalizado, '' order by intMandadoId) from tblMandado)"));
    }
    QString Situacoes(int mandado) {
        // Gives the situations in the order they were written, then the finished flag: a writ
        // issued, delivered and returned with 18 reads "1,2,18|S". The join repeats the same flag
        // on each history row, and max() merely reduces it to one value for the aggregate.
        return Texto(
            QStringLiteral("select string_agg(h.intMandadoHistoricoSituacaoId::text, ','"
                           " order by h.intMandadoHistoricoId) || '|' || max(m.bolFinalizado)"
                           " from tblMandadoHistorico h join tblMandado m using (intMandadoId)"
                           " where intMandadoId = %1")
                .arg(mandado));
    }
    bool AlguemEsperaTrava() {
        QElapsedTimer relogio;
        relogio.start();
        // Asks the server until some session of this database is waiting for a lock, and gives up
        // after 20 seconds so that a step that does not block makes the test fail instead of hang.
        while (relogio.elapsed() < 20000) {
            if (Contar(QStringLiteral(
                    "select count(*) from pg_stat_activity where datname = current_database()"
                    " and wait_event_type = 'Lock'")) > 0)
                return true;
            std::this_thread::yield();
        }
        return false;
    }
};

// Three writs chosen, the second without recipient: the first and the third
// are delivered with their movement (group 2: type 985) and history row;
// the second is refused with its message and nothing of it is written.
// Undoing a delivery cancels its movement and issues the writ again.
TEST_F(EntregaDevolucaoMandadoBanco, EntregaPorMandadoERecusaSemDestinatario) {
    // The writ without recipients sits at index 1, between two good ones, and the loop relies on
    // that position.
    const int mandados[] = {Mandado(1), Mandado(0), Mandado(2)};
    const int usuario = UsuarioDaConexao(Sessao());
    Resposta feitas[3];
    for (int i = 0; i < 3; ++i) {
        // Taken anew in each round, so the comparison for the second writ already includes what
        // the first delivery wrote.
        const QString antes = Estado();
        feitas[i] = Entregar(Sessao(), mandados[i]);
        if (i == 1) {
            EXPECT_EQ(feitas[i].erro, 3);
            EXPECT_EQ(feitas[i].msg,
                      QStringLiteral(
                          "O mandado nº %1 não foi entregue, pois não possui pelo menos uma "
                          "parte/testemunha vinculada.\rEntre na tela de geração do expediente e "
                          "finalize seu cadastro")
                          .arg(mandados[i]));
            EXPECT_EQ(Estado(), antes);
            continue;
        }
        // Fatal, because the movement id is queried just below and the first history id is needed
        // by the undo after the loop.
        ASSERT_EQ(feitas[i].erro, 0) << feitas[i].msg.toStdString();
        // Situation 2 was added after the 1 of the issue, and the flag remains N: a delivery does
        // not finish the writ, a return does.
        EXPECT_EQ(Situacoes(mandados[i]), QStringLiteral("1,2|N"));
        // The user appears twice in the expected text, once inside the movement's wording and once
        // from its own column. For writ 40 and user 7 it ends in "Nº: 40", a blank line and "Resp:
        // 7|7".
        EXPECT_EQ(
            Texto(QStringLiteral("select intTipoMovimentoCNJId || '|' || strTipoMovimento || '|'"
                                 " || strMovimento || '|' || intUsuarioId from tblMovimento"
                                 " where intMovimentoId = %1")
                      .arg(feitas[i].movimento)),
            QStringLiteral("985|Certidão entregue|Certidão entregue pelo(a) Oficial(a) Rogério "
                           "Pimentel Vasconcelos - Nº: %1\r\n\r\nResp: %2|%2")
                .arg(mandados[i])
                .arg(usuario));
    }

    const Resposta desfeita = Desfazer(Sessao(), "sp_CancelarEntregaMandado", feitas[0].historico);
    ASSERT_EQ(desfeita.erro, 0) << desfeita.msg.toStdString();
    // The delivery's row no longer appears in the history; no further row is added to mark the
    // undo.
    EXPECT_EQ(Situacoes(mandados[0]), QStringLiteral("1|N"));
    // The movement, unlike the history row, is kept and marked with who cancelled it. coalesce
    // turns the absent authoriser into "-", since a null would blank the whole concatenated text.
    EXPECT_EQ(Texto(QStringLiteral("select bolCancelado || '|' || intUsuarioCancelamentoId"
                                   " || '|' || coalesce(intUsuarioAutorizacaoId::text, '-')"
                                   " from tblMovimento where intMovimentoId = %1")
                        .arg(feitas[0].movimento)),
              QStringLiteral("S|%1|-").arg(usuario));
    // Undone once, it cannot be undone again; delivered again, it can.
    EXPECT_EQ(Desfazer(Sessao(), "sp_CancelarEntregaMandado", feitas[0].historico).erro, 1);
    // This works because the undo left 1 as the only situation, the state a delivery starts from.
    EXPECT_EQ(Entregar(Sessao(), mandados[0]).erro, 0);
}

// What a delivery refuses, each leaving every row as it was.
TEST_F(EntregaDevolucaoMandadoBanco, RecusasDaEntregaNaoGravamNada) {
    const int entregue = Mandado(1);
    ASSERT_EQ(Entregar(Sessao(), entregue).erro, 0);
    const int cancelado = Mandado(1);
    // Writing situation 16 directly makes it the latest in the writ's history without going
    // through the cancelling procedure.
    ExecutarAdmin(
        QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                       " intMandadoHistoricoSituacaoId) values (%1, 2101, 16)")
            .arg(cancelado));
    // This writ has a recipient, is issued and belongs to bailiff 1, so the only thing wrong in
    // its row of the table is bailiff 2.
    const int pronto = Mandado(1);
    // Bailiff 2 must exist, so that the refusal is about whose writ it is and not about an unknown
    // bailiff. The conflict clause lets the insert run when the row is already there.
    ExecutarAdmin(
        QStringLiteral("insert into tblOficialJustica (intOficialJusticaId, strOficialJustica)"
                       " values (2, 'OUTRO OFICIAL') on conflict do nothing"));
    // The code separates two kinds of refusal: 1 for a writ that does not exist, 3 for one that
    // exists but cannot be delivered as asked.
    const struct {
        const char* nome;
        int mandado;
        int oficial;
        int erro;
    } casos[] = {
        {"já entregue", entregue, 1, 3},
        {"cancelado", cancelado, 1, 3},
        {"de outro oficial", pronto, 2, 3},
        {"inexistente", 987654321, 1, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString antes = Estado();
        const Resposta r = Entregar(Sessao(), caso.mandado, caso.oficial);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        // Only the presence of a message is required here; its wording is not compared.
        EXPECT_FALSE(r.msg.isEmpty());
        EXPECT_EQ(Estado(), antes);
    }
}

// The outcomes: 21 serves the two recipients chosen of three, 18 every
// recipient with none chosen, any other none. The movement (group 2: type
// 106) names the bailiff and the observation when it is not blank; the
// history keeps the observation as typed. Undoing the return cancels the
// movement, unserves every recipient and makes the writ pending again.
TEST_F(EntregaDevolucaoMandadoBanco, DevolucaoPorResultadoEDesfazer) {
    // `intimados` has one letter for each recipient, in id order: "SSN" means the first two were
    // served. The last row chooses all three and still expects "NNN", so being chosen serves
    // nobody unless the outcome calls for it.
    const struct {
        const char* nome;
        int situacao;
        int escolhidas;  // the first N recipients chosen
        const char* intimados;
        const char* obs;
        bool obsNoTexto;
    } casos[] = {
        {"21, duas de três", 21, 2, "SSN", "Réu citado.", true},
        {"18, nenhuma escolhida", 18, 0, "SSS", "", false},
        {"outro resultado", 12, 3, "NNN", "   ", false},
    };
    const int usuario = UsuarioDaConexao(Sessao());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each outcome gets its own writ with three recipients, delivered first because a return
        // refuses one that is not.
        const int mandado = Mandado(3);
        ASSERT_EQ(Entregar(Sessao(), mandado).erro, 0);
        // Builds the array text from the lowest ids: with recipients 11, 12 and 13 and a limit of
        // 2 it gives "{11,12}". With a limit of 0, string_agg sees no row and gives null, which
        // coalesce turns into "{}".
        const QString partes =
            Texto(QStringLiteral(
                      "select '{' || coalesce(string_agg(intMandadoParteId::text, ','), '') || '}'"
                      " from (select intMandadoParteId from tblMandadoParte where intMandadoId = %1"
                      " order by intMandadoParteId limit %2) p")
                      .arg(mandado)
                      .arg(caso.escolhidas));
        const QString obs = QString::fromUtf8(caso.obs);
        const Resposta r = Devolver(Sessao(), mandado, caso.situacao, partes, obs);
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        EXPECT_EQ(Situacoes(mandado), QStringLiteral("1,2,%1|S").arg(caso.situacao));
        EXPECT_EQ(
            Texto(QStringLiteral("select string_agg(bolIntimado, '' order by intMandadoParteId)"
                                 " from tblMandadoParte where intMandadoId = %1")
                      .arg(mandado)),
            QString::fromLatin1(caso.intimados));
        // For the last outcome this compares three blanks with three blanks, so a procedure that
        // trimmed the stored observation would fail here, although the movement's text leaves it
        // out.
        EXPECT_EQ(
            Texto(QStringLiteral("select coalesce(strMandadoHistorico, '') from tblMandadoHistorico"
                                 " where intMandadoHistoricoId = %1")
                      .arg(r.historico)),
            obs);
        // The observation's block goes between the heading and the "Resp" line only when it is
        // expected. The parentheses around the conditional are needed, since + binds more tightly
        // than ?: and would otherwise take the text before it into the condition.
        const QString texto =
            QStringLiteral(
                "Mandado devolvido devolvido por Rogério Pimentel Vasconcelos"
                " - Nº: %1\r\n\r\n")
                .arg(mandado) +
            (caso.obsNoTexto ? QStringLiteral("Observação: \r\n") + obs + QStringLiteral("\r\n\r\n")
                             : QString()) +
            QStringLiteral("Resp: %1").arg(usuario);
        EXPECT_EQ(Texto(QStringLiteral(
                            "select intTipoMovimentoCNJId || '|' || strMovimento from tblMovimento"
                            " where intMovimentoId = %1")
                            .arg(r.movimento)),
                  QStringLiteral("106|") + texto);

        const Resposta desfeita = Desfazer(Sessao(), "sp_CancelarDevolucaoMandado", r.historico);
        ASSERT_EQ(desfeita.erro, 0) << desfeita.msg.toStdString();
        // Only the return's row goes; the delivery's 2 stays, so the writ is again with the
        // bailiff and not back to merely issued.
        EXPECT_EQ(Situacoes(mandado), QStringLiteral("1,2|N"));
        // No order is given to string_agg because the three letters must be equal whichever
        // recipients had been served.
        EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolIntimado, '') from tblMandadoParte"
                                       " where intMandadoId = %1")
                            .arg(mandado)),
                  QStringLiteral("NNN"));
        EXPECT_EQ(
            Texto(QStringLiteral("select bolCancelado from tblMovimento where intMovimentoId = %1")
                      .arg(r.movimento)),
            QStringLiteral("S"));
    }
}

// A return of another group's writ names its outcome in the type text.
TEST_F(EntregaDevolucaoMandadoBanco, DevolucaoDeOutroGrupoNomeiaOResultado) {
    const int mandado = Mandado(1);
    // The group is taken from the movement that issued the writ, so clearing it there moves the
    // writ out of group 2. It must come before the delivery, whose movement type depends on the
    // group too.
    ExecutarAdmin(
        QStringLiteral("update tblMovimento set intDocumentoGrupoId = null where intMovimentoId ="
                       " (select intMovimentoId from tblMandado where intMandadoId = %1)")
            .arg(mandado));
    const Resposta entrega = Entregar(Sessao(), mandado);
    ASSERT_EQ(entrega.erro, 0) << entrega.msg.toStdString();
    const Resposta r = Devolver(Sessao(), mandado, 18);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // Ordering by movement id puts the delivery first, giving 115 and then 105 where group 2 would
    // have 985 and 106. "Cumprido" is the outcome's name for situation 18.
    EXPECT_EQ(
        Texto(QStringLiteral(
                  "select string_agg(intTipoMovimentoCNJId || ':' || strTipoMovimento, ','"
                  " order by intMovimentoId) from tblMovimento where intMovimentoId in (%1, %2)")
                  .arg(entrega.movimento)
                  .arg(r.movimento)),
        QStringLiteral("115:Expediente entregue,105:Expediente devolvido com Cumprido"));
}

// What a return refuses, each leaving every row as it was.
TEST_F(EntregaDevolucaoMandadoBanco, RecusasDaDevolucaoNaoGravamNada) {
    // This writ serves twice: it is the undelivered case, and it lends one of its recipients to
    // the last row.
    const int naoEntregue = Mandado(2);
    const int entregue = Mandado(2);
    ASSERT_EQ(Entregar(Sessao(), entregue).erro, 0);
    // Contar carries back an id here, not a count: that of a recipient who exists but belongs to
    // the other writ, so the refusal has to come from checking whose recipient it is.
    const int alheia = Contar(QStringLiteral("select min(intMandadoParteId) from tblMandadoParte"
                                             " where intMandadoId = %1")
                                  .arg(naoEntregue));
    // A null msg means that the wording is not compared, only that there is one. Four rows use the
    // same delivered writ, which works because each refusal must leave it delivered for the next.
    const struct {
        const char* nome;
        int mandado;
        int situacao;
        QString partes;
        const char* msg;
    } casos[] = {
        {"não entregue", naoEntregue, 18, QStringLiteral("{}"), nullptr},
        {"sem situação", entregue, 0, QStringLiteral("{}"), "Selecione a situação!"},
        {"situação não oferecida", entregue, 2, QStringLiteral("{}"), "Selecione a situação!"},
        {"21 sem parte", entregue, 21, QStringLiteral("{}"),
         "Você deve selecionar pelo menos uma parte intimada \rpara devolver com a situação Cumprido - "
         "Intimados os Selecionados."},
        {"21 com parte de outro mandado", entregue, 21, QStringLiteral("{%1}").arg(alheia),
         nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString antes = Estado();
        const Resposta r = Devolver(Sessao(), caso.mandado, caso.situacao, caso.partes);
        EXPECT_EQ(r.erro, 3);
        if (caso.msg) {
            EXPECT_EQ(r.msg, QString::fromUtf8(caso.msg));
        }
        EXPECT_FALSE(r.msg.isEmpty());
        EXPECT_EQ(Estado(), antes);
    }
}

// Two workstations on one writ, the first holding its step open: the
// second waits for the first's lock, then is told the writ moved on and
// writes nothing. Two deliveries; a cancellation and then a delivery; a
// delivery and then a cancellation.
TEST_F(EntregaDevolucaoMandadoBanco, DuasEstacoesNoMesmoMandado) {
    // A second connection is necessary: a session does not wait for locks it holds itself, so both
    // steps on one connection would not block.
    auto outra = Estacao(Banco(), kEscrivao);
    // The alias gives this result the column name that the cancellation uses, so the loop reads
    // either procedure in the same way. In both texts %1 is the writ and %2 the user.
    const QString entregar =
        QStringLiteral("select interro as erro, MSG from sp_EntregarMandado(%1, 1, %2)");
    const QString cancelar =
        QStringLiteral("select erro, MSG from sp_CancelarExpedirMandado(%1, 'N', %2, null)");
    const QString jaEntregue =
        QStringLiteral("O mandado nº %1 não está mais entre os documentos expedidos.");
    const QString soNoGerado =
        QStringLiteral("Só é possível cancelar um expediente com o status \"Expediente Gerado\"");
    const struct {
        const char* nome;
        QString primeiro;  // what the first workstation holds open
        QString segundo;
        QString recusa;
    } casos[] = {
        {"duas entregas", entregar, entregar, jaEntregue},
        {"cancelamento e entrega", cancelar, entregar, jaEntregue},
        {"entrega e cancelamento", entregar, cancelar, soNoGerado},
    };
    const int usuario = UsuarioDaConexao(Sessao());
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int mandado = Mandado(1);
        // The open transaction keeps the first step's locks after its statement ends; without it
        // they would be released at once and the second station would have nothing to wait for.
        Sessao().Executar(QStringLiteral("begin"));
        Query primeiro(Sessao(), caso.primeiro.arg(mandado).arg(usuario));
        primeiro.Open();
        // This fatal check comes before the thread starts. Returning from the test while a
        // std::thread is still joinable would terminate the program, so nothing between its start
        // and join() may be an ASSERT.
        ASSERT_EQ(primeiro.FieldByName("erro").AsInteger(), 0);
        int erro = -1;
        QString msg;
        // The thread uses only the second connection, and the main thread only its own. erro and
        // msg are written in here and read after join(), which makes those accesses ordered
        // without a mutex.
        std::thread estacao([&] {
            Query segundo(*outra, caso.segundo.arg(mandado).arg(usuario));
            segundo.Open();
            erro = segundo.FieldByName("erro").AsInteger();
            msg = segundo.FieldByName("MSG").AsString();
        });
        // Has to be asked before the commit, which ends the wait. The answer is kept and checked
        // after join(), so the commit and the join happen whether or not the wait was seen.
        const bool esperou = AlguemEsperaTrava();
        Sessao().Executar(QStringLiteral("commit"));
        estacao.join();
        EXPECT_TRUE(esperou);
        EXPECT_EQ(erro, 3);
        // The cancellation's refusal has no place for the writ's number, and calling arg() on a
        // text without a marker makes Qt print a warning, so the number is filled in only where
        // there is a "%".
        EXPECT_EQ(msg, caso.recusa.contains(u'%') ? caso.recusa.arg(mandado) : caso.recusa);
        // One row comes from the issue and one from the first station's step; a third would mean
        // that the second station had written too.
        EXPECT_EQ(Contar(QStringLiteral(
                             "select count(*) from tblMandadoHistorico where intMandadoId = %1")
                             .arg(mandado)),
                  2);
    }
}

// A bailiff's session returns the writs given to him, whatever the case's
// sector, and no other bailiff's.
TEST_F(EntregaDevolucaoMandadoBanco, OficialDevolveSoOsSeus) {
    const UsuarioPapel oficial = UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
    // Ties the bailiff role's user to bailiff 1, which is how a session can be matched to the
    // writs given to that bailiff.
    ExecutarAdmin(
        QStringLiteral(
            "update tblOficialJustica set intUsuarioId = %1 where intOficialJusticaId = 1")
            .arg(oficial.usuarioId));
    ExecutarAdmin(
        QStringLiteral("update tblUsuarioPerfil set intSetorId = 5 where intUsuarioId = %1")
            .arg(oficial.usuarioId));
    // The copy carries the same sector 5 that was just stored in the profile, so the station is
    // opened with the sector the table holds.
    UsuarioPapel noOutroSetor = oficial;
    noOutroSetor.setorId = 5;
    const int seu = Mandado(1);
    const int alheio = Mandado(1);
    ASSERT_EQ(Entregar(Sessao(), seu).erro, 0);
    ASSERT_EQ(Entregar(Sessao(), alheio).erro, 0);
    // The second writ changes hands only after its delivery, because Entregar() names bailiff 1
    // and would be refused for a writ already linked to bailiff 2.
    ExecutarAdmin(
        QStringLiteral("insert into tblOficialJustica (intOficialJusticaId, strOficialJustica)"
                       " values (2, 'OUTRO OFICIAL') on conflict do nothing;"
                       " update tblMandadoOficialJustica set intOficialJusticaId = 2"
                       " where intMandadoId = %1")
            .arg(alheio));
    auto estacao = Estacao(Banco(), noOutroSetor);
    const QString antes = Estado();
    // Devolver() cannot be used, as it fixes bailiff 1. Here the bailiff passed is 2, the writ's
    // own, so the arguments agree with the writ and what remains to refuse is the session's user.
    Query q(
        *estacao,
        QStringLiteral("select * from sp_DevolverMandado(:mandado, 2, 18, null, null, :usuario)"));
    q.ParamByName("mandado") = alheio;
    q.ParamByName("usuario") = oficial.usuarioId;
    q.Open();
    // Code 2 sets this refusal apart from the 3 given in the other tests for a writ or an outcome
    // that does not fit.
    EXPECT_EQ(q.FieldByName("interro").AsInteger(), 2);
    EXPECT_EQ(Estado(), antes);
    // The same session succeeds with the writ of bailiff 1, so the refusal above was not caused by
    // its sector; it may also undo its own return.
    const Resposta r = Devolver(*estacao, seu, 18);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Desfazer(*estacao, "sp_CancelarDevolucaoMandado", r.historico).erro, 0);
}

}  // namespace
