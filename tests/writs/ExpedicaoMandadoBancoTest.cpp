// Issuing and cancelling writs in the database, as the registry office's
// clerk: what an issue writes (the writ in situation 1, its history, its
// type-60 movement, its cost account unless exempt, a warrant's row), the
// screen's rules checked again with nothing left by a refusal, the
// cancellation only from situation 1 with its account, two workstations on
// one case and on one writ, and the movement a writ step records.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <thread>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"

namespace {

// The arguments are positional, so a named marker must stay in its place even when the text is
// rewrapped. The ::integer, ::numeric and ::timestamp casts keep a type on the positions that
// Expedir may send as null. :dtaCliente stands in two positions, and Expedir sets it once for
// both. The 2101 and the movement type 60 are fixed here, and the tests' queries spell out the
// same two numbers.
const QString kSqlExpedir = QStringLiteral(
    "select * from sp_CadastrarExpedirMandado(2101, :processo, :grupo::integer, :movimento,"
    " :justIsencao, :isento, :dtaCliente, :dtaCliente, 60, :tipoTexto, 'N', null::integer,"
    " :numPrisao, null::text, null::integer, null::integer, :fianca::numeric, :partePrisao::integer,"
    " null::integer, null::text, null::text, null::integer, null::text, null::text, null::integer,"
    " null::timestamp, :validade::timestamp, 'N', 1, null::text, :envio, :prisao, :prisaoOk, 1, 'N',"
    " null::integer, :prazo::integer, :observacao, :urgente, :modelo::integer, null::numeric, null::text,"
    " :justUrgencia, :setor::integer, :especial, :usuario)");

const QString kSqlCancelar = QStringLiteral(
    "select * from sp_CancelarExpedirMandado(:mandado, 'N', :usuario, null::integer)");

// What the screen sends; the defaults are a plain writ of template 3
// (group 2, "CERTIDOES") on case 123 of the clerk's sector, with costs.
struct Pedido {
    // The expected rows in the tests spell out case 123, template 3 and group 2 as literals, so a
    // changed default here must be changed there as well.
    int processo = 123;
    // 0 stands for no template: Expedir then sends null, which the procedure refuses.
    int modelo = 3;
    int grupo = 2;
    QString urgente = QStringLiteral("N");
    QString especial = QStringLiteral("N");
    // The deadline as typed, which is not always the one stored: a normal writ that sends 7 is
    // stored with 10, an urgent one that sends 10 is stored with 1, and a special one that sends 5
    // keeps 5.
    int prazo = 10;
    // Needed for an urgent writ and for one with a special deadline alike; blanks count as
    // missing.
    QString justUrgencia;
    QString isento = QStringLiteral("N");
    QString justIsencao;
    QString prisao = QStringLiteral("N");
    // The confirmation of the warrant's data. With prisao "S" and this still "N" the issue is
    // refused.
    QString prisaoOk = QStringLiteral("N");
    QString envio;  // the warrant's state as the caller claims it
    // 0 is sent as null. A warrant may be issued without a party, but a party that is given must
    // belong to the case.
    int partePrisao = 0;
    QString numPrisao = QStringLiteral("0000123-45.2024");
    int usuario = 0;  // 0: the connection's own user
    // The accent and the line break are deliberate test material: the text must come back
    // unchanged from strObservacao, and as the first part of strMovimento.
    QString observacao = QStringLiteral("Citar o réu.\r\n Usuario: escrivao Id:3");
};

// The single row that the procedure answers with, on success and on refusal alike. erro starts at
// -1, so an Emissao that was never filled, such as one whose thread did not finish its call,
// cannot pass for a success, which is 0.
struct Emissao {
    QString geraCustas;
    int movimento = 0;
    int mandado = 0;
    // 0 for an exempt writ, which is why the check of the writ's row compares it with
    // coalesce(intCustasId, 0).
    int custas = 0;
    int erro = -1;
    QString msg;
};

// Starts at -1 for the same reason as Emissao: an answer that was not read must not look like a
// cancellation that worked.
struct Cancelamento {
    int erro = -1;
    QString msg;
};

// Binds each parameter, runs the procedure and copies its row into an Emissao. It opens no
// transaction itself, so a caller that needs the locks to outlast the call sends its own begin
// first, as the test with two workstations issuing does.
Emissao Expedir(Conexao& c, const Pedido& p) {
    Query q(c, kSqlExpedir);
    q.ParamByName("processo") = p.processo;
    // A 0 in the request becomes null here, and likewise for the template and the warrant's party
    // below; sending the 0 itself would be a different input to the procedure.
    if (p.grupo)
        q.ParamByName("grupo") = p.grupo;
    else
        q.ParamByName("grupo").Clear();
    // The movement gets the note plus a signature, while the parameter observacao gets the bare
    // note. The two stored texts therefore differ, and the test checks each against its own form.
    q.ParamByName("movimento") = p.observacao + QStringLiteral("\r\n\r\n   Resp: escrivao");
    q.ParamByName("justIsencao") = p.justIsencao;
    q.ParamByName("isento") = p.isento;
    // A workstation whose clock is far behind: the server's clock counts.
    q.ParamByName("dtaCliente") = QDateTime(QDate(2001, 1, 1), QTime(8, 0));
    q.ParamByName("tipoTexto") = QStringLiteral("texto do cliente");
    // Number, bail and validity travel with a warrant and are left out for the other writs. The
    // party depends on its own field instead, so a test can send a warrant with or without one.
    q.ParamByName("numPrisao") = p.prisao == u"S" ? p.numPrisao : QString();
    if (p.prisao == u"S")
        q.ParamByName("fianca") = 1500.25;
    else
        q.ParamByName("fianca").Clear();
    if (p.partePrisao)
        q.ParamByName("partePrisao") = p.partePrisao;
    else
        q.ParamByName("partePrisao").Clear();
    if (p.prisao == u"S")
        q.ParamByName("validade") = QDateTime(QDate(2040, 12, 31), QTime(0, 0));
    else
        q.ParamByName("validade").Clear();
    // An empty state goes as null, that is, the caller claims nothing. The warrant case sends "E"
    // to show that the claim is ignored and "N" is stored.
    if (p.envio.isEmpty())
        q.ParamByName("envio").Clear();
    else
        q.ParamByName("envio") = p.envio;
    q.ParamByName("prisao") = p.prisao;
    q.ParamByName("prisaoOk") = p.prisaoOk;
    q.ParamByName("prazo") = p.prazo;
    q.ParamByName("observacao") = p.observacao;
    q.ParamByName("urgente") = p.urgente;
    if (p.modelo)
        q.ParamByName("modelo") = p.modelo;
    else
        q.ParamByName("modelo").Clear();
    q.ParamByName("justUrgencia") = p.justUrgencia;
    q.ParamByName("setor") = 999;  // the session's sector counts, not the caller's
    q.ParamByName("especial") = p.especial;
    // The fallback asks the connection that was passed in, so the same default request works from
    // either workstation without naming a user. A non-zero id is sent as it is, which lets a test
    // pose as somebody else.
    q.ParamByName("usuario") = p.usuario ? p.usuario : UsuarioDaConexao(c);
    q.Open();
    Emissao e;
    e.geraCustas = q.FieldByName("bolMsgGeraCustas").AsString();
    e.movimento = q.FieldByName("intMovimentoId").AsInteger();
    e.mandado = q.FieldByName("intMandadoId").AsInteger();
    e.custas = q.FieldByName("intCustasId").AsInteger();
    e.erro = q.FieldByName("erro").AsInteger();
    e.msg = q.FieldByName("MSG").AsString();
    return e;
}

// Runs in whatever transaction the connection has open, like Expedir. With usuario left at 0 the
// call is made in the name of the connection's own user.
Cancelamento Cancelar(Conexao& c, int mandado, int usuario = 0) {
    Query q(c, kSqlCancelar);
    q.ParamByName("mandado") = mandado;
    q.ParamByName("usuario") = usuario ? usuario : UsuarioDaConexao(c);
    q.Open();
    return Cancelamento{q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// One text serves two refusals: the writ already delivered (situation 2) and the writ already
// cancelled (situation 16).
const QString kSoNoGerado =
    QStringLiteral("Só é possível cancelar um expediente com o status \"Expediente Gerado\"");

// Opens a clerk's session for each test. The procedures under test run on Sessao(), and their
// effects are then read back from the tables through Texto and Contar instead of being taken from
// the answer alone.
class ExpedicaoMandadoBanco : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        // A fatal assertion inside the base SetUp returns from that function but not from this
        // one. Without this check the login would go on in an environment that was not set up.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    Conexao& Sessao() { return sessao->Conexao; }

    // string_agg over no rows gives null, which arrives here as an empty text. The tests rely on
    // that when they compare a missing account or warrant with QString().
    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // What a refusal must leave as it was.
    QString Contagens() {
        // Joins the row counts of the five tables an issue can write to into one text such as
        // 4/4/9/3/1, so one comparison covers them all. It notices rows added or removed, not a
        // changed value in an existing row.
        return Texto(QStringLiteral(
            "select (select count(*) from tblMandado) || '/' || (select count(*) from tblMandadoHistorico)"
            " || '/' || (select count(*) from tblMovimento) || '/' || (select count(*) from tblCustas)"
            " || '/' || (select count(*) from tblMandadoPrisao)"));
    }

    // Waits until a session of the cluster is waiting on a lock: the second
    // workstation has reached the row the first one holds.
    bool AlguemEsperaTrava() {
        // Polls for up to 20 seconds and answers false on a timeout instead of failing, so the
        // caller still gets to its commit and its join.
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 20000) {
            // The view covers the whole server, hence the filter on the current database. Any
            // session of it that waits on a lock counts, not the second workstation in particular.
            if (Contar(QStringLiteral(
                    "select count(*) from pg_stat_activity where datname = current_database()"
                    " and wait_event_type = 'Lock'")) > 0)
                return true;
            std::this_thread::yield();
        }
        return false;
    }
};

// Each kind of writ the screen issues: deadline, costs, warrant row.
TEST_F(ExpedicaoMandadoBanco, ExpedirGravaMandadoHistoricoMovimentoECustas) {
    // pedido is what is sent; prazo and custas are what must be found in the database afterwards.
    // A case with custas false must answer "N", an account of 0 and no row in tblCustas.
    struct Caso {
        const char* nome;
        Pedido pedido;
        int prazo;  // stored deadline
        bool custas;
    };
    Pedido normal;
    normal.prazo = 7;  // a normal writ keeps 10 whatever the edit says
    // Sends a deadline of 10 and must be stored with 1: urgency overrides the edit. Being exempt
    // with a justification, it also covers the issue without an account.
    Pedido urgente;
    urgente.urgente = QStringLiteral("S");
    urgente.prazo = 10;
    urgente.justUrgencia = QStringLiteral("Réu preso.");
    urgente.isento = QStringLiteral("S");
    urgente.justIsencao = QStringLiteral("Assistência judiciária");
    // 5 lies inside the range of 2 to 9 allowed for a special deadline, so it is stored as sent,
    // and the writ is charged.
    Pedido especial;
    especial.especial = QStringLiteral("S");
    especial.prazo = 5;
    especial.justUrgencia = QStringLiteral("Audiência próxima.");
    Pedido prisao;
    prisao.prisao = QStringLiteral("S");
    prisao.prisaoOk = QStringLiteral("S");
    prisao.envio = QStringLiteral("E");  // never trusted: a new warrant is not sent yet
    // The party is looked up rather than written as a number because it must be a real party of
    // case 123; otherwise the procedure refuses the warrant.
    prisao.partePrisao = Contar(QStringLiteral(
        "select min(intProcessoParteId) from tblProcessoParte where intProcessoId = 123"
        " and intMunicipioComarcaId = 2101"));
    prisao.isento = QStringLiteral("S");
    prisao.justIsencao = QStringLiteral("Juizado Especial");
    const Caso casos[] = {
        {"normal", normal, 10, true},
        {"urgente isento", urgente, 1, false},
        {"prazo especial", especial, 5, true},
        {"mandado de prisão", prisao, 10, false},
    };
    const int usuario = UsuarioDaConexao(Sessao());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Emissao e = Expedir(Sessao(), caso.pedido);
        // Fatal on purpose: without an issued writ the queries below have no row to look for. It
        // ends the whole test, so the cases after a failing one do not run.
        ASSERT_EQ(e.erro, 0) << e.msg.toStdString();
        ASSERT_GT(e.mandado, 0);
        EXPECT_EQ(e.geraCustas, caso.custas ? QStringLiteral("S") : QStringLiteral("N"));
        // With movement 57 and account 31, the normal case's row must read 123|3|10|NNN|1|2|57|31|
        // followed by the note; an exempt writ has 0 where the 31 stands. The note is filled in by
        // the last arg call, so nothing in its text can be taken for a marker of a later one.
        const QString m = QString::number(e.mandado);

        // The writ: situation 1 on its row and in its single history row,
        // which carries the issuing movement; the session's sector.
        EXPECT_EQ(
            Texto(
                QStringLiteral(
                    "select intProcessoId || '|' || intDocumentoModeloId || '|' || intPrazo || '|'"
                    " || bolMandadoUrgente || bolMandadoEspecial || bolMandadoPrisao || '|'"
                    " || intMandadoHistoricoSituacaoId || '|' || intSetorId || '|' || intMovimentoId"
                    " || '|' || coalesce(intCustasId, 0) || '|' || strObservacao"
                    " from tblMandado where intMandadoId = ") +
                m),
            QStringLiteral("123|3|%1|%2|1|2|%3|%4|%5")
                .arg(caso.prazo)
                .arg(caso.pedido.urgente + caso.pedido.especial + caso.pedido.prisao)
                .arg(e.movimento)
                .arg(e.custas)
                .arg(caso.pedido.observacao));
        // The aggregate also proves that there is a single row: with movement 57 the text is 1:57,
        // and a second history row would add a comma and another pair.
        EXPECT_EQ(Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId || ':'"
                                       " || intMovimentoId, ',') from tblMandadoHistorico"
                                       " where intMandadoId = ") +
                        m),
                  QStringLiteral("1:%1").arg(e.movimento));

        // The movement: type 60 named after the template's group, the text as
        // sent, the exemption, the server's dates and the user.
        EXPECT_EQ(
            Texto(
                QStringLiteral(
                    "select intProcessoId || '|' || intTipoMovimentoCNJId || '|' || strTipoMovimento"
                    " || '|' || intDocumentoGrupoId || '|' || bolIsentaCustas || '|'"
                    " || coalesce(strJustificativaIsencaoCustas, '') || '|' || intUsuarioId || '|'"
                    " || (dtaMovimento > getdate() - interval '1 hour')"
                    " || (dtaCadastro > getdate() - interval '1 hour') || '|' || strMovimento"
                    " from tblMovimento where intMovimentoId = %1")
                    .arg(e.movimento)),
            QStringLiteral("123|60|Expedição de CERTIDOES|2|%1|%2|%3|truetrue|%4")
                .arg(caso.pedido.isento, caso.pedido.justIsencao)
                .arg(usuario)
                .arg(caso.pedido.observacao + QStringLiteral("\r\n\r\n   Resp: escrivao")));

        // The intermediate account: phase 2, a draft tied to the movement,
        // with the case's value of the action, competence and class.
        EXPECT_EQ(
            Texto(
                QStringLiteral(
                    "select string_agg(intCustasId || '|' || intFaseCustasId || '|'"
                    " || intCustasReceitaStatusId || '|' || monAcao || '|' || intCompetenciaId || '|'"
                    " || intClasseCnjId, ',') from tblCustas where intMovimentoId = %1")
                    .arg(e.movimento)),
            caso.custas ? QStringLiteral("%1|2|1|15000.50|1|7").arg(e.custas) : QString());

        // For the warrant, the claimed "E" must have become "N", with the warrant in situation 1.
        // For the other writs no row may exist, so the aggregate is null and equals the empty
        // QString.
        EXPECT_EQ(
            Texto(
                QStringLiteral("select string_agg(chrEnvio || '|' || intTipoSituacaoMandadoPrisaoId"
                               " || '|' || strNumeroMandadoPrisao || '|' || numValorFianca || '|'"
                               " || intProcessoParteId, ',') from tblMandadoPrisao"
                               " where intMandadoId = ") +
                m),
            caso.pedido.prisao == u"S"
                ? QStringLiteral("N|1|0000123-45.2024|1500.25|%1").arg(caso.pedido.partePrisao)
                : QString());
    }
}

// Every refusal, in the screen's order where several rules fail, and none
// of them writes anything.
TEST_F(ExpedicaoMandadoBanco, RecusasNaoGravamNada) {
    const int outroUsuario = Contar(
        QStringLiteral("select intUsuarioId from tblUsuario where lower(strUsuario) = 'juiz'"));
    // Also guards the meaning of the case further down: an id of 0 would make Expedir fall back to
    // the session's own user, and the request would no longer come from a stranger.
    ASSERT_GT(outroUsuario, 0);
    struct Caso {
        const char* nome;
        Pedido pedido;
        const char* msg;
    };
    // Starts from the valid default request and applies one change to it, so each case shows just
    // what makes it wrong. A request that breaks several rules at once pins down which of them is
    // reported first.
    auto com = [](auto mudar) {
        Pedido p;
        mudar(p);
        return p;
    };
    const Caso casos[] = {
        {"sem modelo", com([](Pedido& p) {
             // Breaks three rules: no template, a special deadline of 1 and no justification for
             // it. The template's message must win.
             p.modelo = 0;
             p.especial = QStringLiteral("S");
             p.prazo = 1;
         }),
         "Informe o Modelo de Documento do Expediente."},
        {"modelo inexistente", com([](Pedido& p) { p.modelo = 987654; }),
         "Informe o Modelo de Documento do Expediente."},
        {"prazo especial 1", com([](Pedido& p) {
             // 1 is just below the lower limit of 2. The justification is missing too, so this
             // also shows that the deadline is checked before it.
             p.especial = QStringLiteral("S");
             p.prazo = 1;
         }),
         "O prazo para o Expediente Especial deve ser entre 2 a 9 dias."},
        {"prazo especial 10", com([](Pedido& p) {
             // 10 is just above the upper limit of 9. The justification is given, which leaves the
             // deadline as the one broken rule.
             p.especial = QStringLiteral("S");
             p.prazo = 10;
             p.justUrgencia = QStringLiteral("x");
         }),
         "O prazo para o Expediente Especial deve ser entre 2 a 9 dias."},
        {"urgente sem justificativa", com([](Pedido& p) {
             // Three spaces must count as no justification. The exemption lacks its reason as
             // well, and the urgency's message has to come before that one.
             p.urgente = QStringLiteral("S");
             p.justUrgencia = QStringLiteral("   ");
             p.isento = QStringLiteral("S");
         }),
         "A justificativa deve ser informada quando o Expediente é Urgente ou quando o Expediente é "
         "com Prazo Especial."},
        {"especial sem justificativa", com([](Pedido& p) {
             // 9 is the highest deadline allowed, so the range check passes and the missing
             // justification is what remains to be refused.
             p.especial = QStringLiteral("S");
             p.prazo = 9;
         }),
         "A justificativa deve ser informada quando o Expediente é Urgente ou quando o Expediente é "
         "com Prazo Especial."},
        {"isento sem justificativa", com([](Pedido& p) { p.isento = QStringLiteral("S"); }),
         "Para Isentar custas é necessário informar a justificativa."},
        {"urgente e especial", com([](Pedido& p) {
             // Deadline and justification are both acceptable here, so the refusal can come only
             // from the two flags being set together.
             p.urgente = QStringLiteral("S");
             p.especial = QStringLiteral("S");
             p.prazo = 3;
             p.justUrgencia = QStringLiteral("x");
         }),
         "Um expediente não pode ser urgente e ter prazo especial ao mesmo tempo."},
        {"mandado de prisão não confirmado", com([](Pedido& p) { p.prisao = QStringLiteral("S"); }),
         "As informações do mandado de prisão não foram confirmadas."},
        {"parte de outro processo", com([](Pedido& p) {
             // Confirmed, so that the check of the party is reached; without prisaoOk the previous
             // case's message would come back instead.
             p.prisao = QStringLiteral("S");
             p.prisaoOk = QStringLiteral("S");
             p.partePrisao = 987654;
         }),
         "A parte do mandado de prisão não é parte deste processo."},
        {"usuário que não é o da sessão", com([&](Pedido& p) { p.usuario = outroUsuario; }),
         "Usuário da sessão não reconhecido."},
        {"processo de outro setor", com([](Pedido& p) { p.processo = 201; }),
         "O processo não está no setor do usuário."},
        {"processo secreto de outro cartório", com([](Pedido& p) { p.processo = 202; }),
         "Processo não encontrado nesta comarca."},
        {"processo inexistente", com([](Pedido& p) { p.processo = 987654; }),
         "Processo não encontrado nesta comarca."},
    };
    // Taken once, before the loop: as no case may write, all of them and the failed write after
    // them are compared with the same text.
    const QString antes = Contagens();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Emissao e = Expedir(Sessao(), caso.pedido);
        EXPECT_NE(e.erro, 0);
        EXPECT_EQ(e.msg, QString::fromUtf8(caso.msg));
        EXPECT_EQ(e.mandado, 0);
        EXPECT_EQ(e.geraCustas, QStringLiteral("N"));
        EXPECT_EQ(Contagens(), antes);
    }
    // A write that fails at its last step (the warrant's number does not fit)
    // takes back the movement, the writ, its history and its account.
    Pedido longo;
    // Unlike the cases above, this request satisfies the screen's rules, so the procedure starts
    // writing. The 80 digits then make it fail after rows have been added, and the unchanged
    // counts show that those are gone again.
    longo.prisao = QStringLiteral("S");
    longo.prisaoOk = QStringLiteral("S");
    longo.numPrisao = QString(80, u'9');
    const Emissao falha = Expedir(Sessao(), longo);
    EXPECT_EQ(falha.erro, 99);
    EXPECT_FALSE(falha.msg.isEmpty());
    EXPECT_EQ(falha.mandado, 0);
    EXPECT_EQ(Contagens(), antes);
}

// Cancelling: from situation 1 only; the account goes with the writ, a
// warrant is revoked; a delivered or cancelled writ and another user's
// call are refused and change nothing.
TEST_F(ExpedicaoMandadoBanco, CancelarSoNoExpedienteGerado) {
    // Three writs are issued, one for each path: this one is cancelled together with its account,
    // the warrant is revoked, and the delivered one must resist cancellation.
    const Emissao comCustas = Expedir(Sessao(), Pedido{});
    ASSERT_EQ(comCustas.erro, 0) << comCustas.msg.toStdString();
    Pedido p;
    p.prisao = QStringLiteral("S");
    p.prisaoOk = QStringLiteral("S");
    p.isento = QStringLiteral("S");
    p.justIsencao = QStringLiteral("Réu pobre");
    const Emissao prisao = Expedir(Sessao(), p);
    ASSERT_EQ(prisao.erro, 0) << prisao.msg.toStdString();
    const Emissao entregue = Expedir(Sessao(), Pedido{});
    ASSERT_EQ(entregue.erro, 0) << entregue.msg.toStdString();
    // The delivery screen's step, which comes with the bailiffs' forms.
    ExecutarAdmin(
        QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                       " intMandadoHistoricoSituacaoId) values (%1, 2101, 2)")
            .arg(entregue.mandado));
    // Gives the history in order of insertion, a bar, and then the current situation on the writ's
    // own row. A fresh writ reads 1|1 and a cancelled one 1,16|16, so a history that disagrees
    // with the row shows up.
    auto situacoes = [&](int mandado) {
        return Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                    " order by intMandadoHistoricoId) || '|'"
                                    " || (select intMandadoHistoricoSituacaoId from tblMandado"
                                    " where intMandadoId = %1) from tblMandadoHistorico"
                                    " where intMandadoId = %1")
                         .arg(mandado));
    };
    // An account is a draft in status 1 when the writ is issued, and 3 once the writ has been
    // cancelled.
    auto statusCustas = [&](int custas) {
        return Contar(QStringLiteral("select intCustasReceitaStatusId from tblCustas"
                                     " where intCustasId = %1 and intMunicipioComarcaId = 2101")
                          .arg(custas));
    };

    const int juiz = Contar(
        QStringLiteral("select intUsuarioId from tblUsuario where lower(strUsuario) = 'juiz'"));
    // The judge's id is sent over the clerk's connection. It must be refused because it is not the
    // session's user, although the writ itself could still be cancelled.
    const Cancelamento alheio = Cancelar(Sessao(), comCustas.mandado, juiz);
    EXPECT_NE(alheio.erro, 0);
    EXPECT_EQ(situacoes(comCustas.mandado), QStringLiteral("1|1"));

    const Cancelamento feito = Cancelar(Sessao(), comCustas.mandado);
    EXPECT_EQ(feito.erro, 0) << feito.msg.toStdString();
    EXPECT_EQ(situacoes(comCustas.mandado), QStringLiteral("1,16|16"));
    EXPECT_EQ(statusCustas(comCustas.custas), 3);

    // The second attempt must not only be refused but also leave a single 16 in the history.
    const Cancelamento deNovo = Cancelar(Sessao(), comCustas.mandado);
    EXPECT_NE(deNovo.erro, 0);
    EXPECT_EQ(deNovo.msg, kSoNoGerado);
    EXPECT_EQ(situacoes(comCustas.mandado), QStringLiteral("1,16|16"));

    const Cancelamento naEntrega = Cancelar(Sessao(), entregue.mandado);
    EXPECT_NE(naEntrega.erro, 0);
    EXPECT_EQ(naEntrega.msg, kSoNoGerado);
    // The step above inserted just a history row, yet the writ's own row must show 2 as well: its
    // situation follows the history.
    EXPECT_EQ(situacoes(entregue.mandado), QStringLiteral("1,2|2"));
    EXPECT_EQ(statusCustas(entregue.custas), 1);

    const Cancelamento mandadoPrisao = Cancelar(Sessao(), prisao.mandado);
    EXPECT_EQ(mandadoPrisao.erro, 0) << mandadoPrisao.msg.toStdString();
    EXPECT_EQ(situacoes(prisao.mandado), QStringLiteral("1,16|16"));
    // The warrant's row stays and moves from situation 1, set by the issue, to 2.
    EXPECT_EQ(Contar(QStringLiteral("select intTipoSituacaoMandadoPrisaoId from tblMandadoPrisao"
                                    " where intMandadoId = %1")
                         .arg(prisao.mandado)),
              2);

    const Cancelamento inexistente = Cancelar(Sessao(), 987654321);
    EXPECT_NE(inexistente.erro, 0);
}

// Two workstations issue on one case at once: the second waits for the
// first's case lock and then issues its own writ; each writ has its own
// number, movement, history and account.
TEST_F(ExpedicaoMandadoBanco, DuasEstacoesExpedemNoMesmoProcesso) {
    // A second connection logged in as the same clerk. It has to be separate, since a session does
    // not wait for locks it holds itself.
    auto outra = Estacao(Banco(), kEscrivao);
    const int movimentosAntes =
        Contar(QStringLiteral("select count(*) from tblMovimento"
                              " where intTipoMovimentoCNJId = 60"));
    // Keeps the first issue uncommitted, and with it the lock on the case, until the commit below.
    // Without it the lock would be gone as soon as the call returned, and the second workstation
    // would have nothing to wait for.
    Sessao().Executar(QStringLiteral("begin"));
    const Emissao primeira = Expedir(Sessao(), Pedido{});
    ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
    Emissao segunda;
    // The thread works on its own connection and writes to segunda, which this thread does not
    // read until after the join.
    std::thread estacao([&] { segunda = Expedir(*outra, Pedido{}); });
    // The result is kept and checked after the join. A fatal assertion at this point would leave
    // the function with the thread still joinable, and its destructor would end the whole program.
    const bool esperou = AlguemEsperaTrava();
    // Must come before the join: the second call is waiting for this transaction, so joining first
    // would wait for it endlessly.
    Sessao().Executar(QStringLiteral("commit"));
    estacao.join();
    EXPECT_TRUE(esperou);
    ASSERT_EQ(segunda.erro, 0) << segunda.msg.toStdString();
    EXPECT_NE(segunda.mandado, primeira.mandado);
    EXPECT_NE(segunda.movimento, primeira.movimento);
    EXPECT_NE(segunda.custas, primeira.custas);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblMovimento where intTipoMovimentoCNJId = 60")),
              movimentosAntes + 2);
    // The joins tie the writ, its first history row and its account to one and the same movement.
    // If the two issues had mixed up their accounts or movements, the count would be 0 instead of
    // 1.
    for (const Emissao& e : {primeira, segunda}) {
        EXPECT_EQ(Contar(QStringLiteral(
                             "select count(*) from tblMandadoHistorico h join tblMandado m"
                             " using (intMandadoId, intMunicipioComarcaId)"
                             " join tblCustas c on c.intCustasId = m.intCustasId"
                             " and c.intMunicipioComarcaId = m.intMunicipioComarcaId"
                             " where m.intMandadoId = %1 and h.intMovimentoId = %2"
                             " and c.intMovimentoId = %2 and h.intMandadoHistoricoSituacaoId = 1")
                             .arg(e.mandado)
                             .arg(e.movimento)),
                  1);
    }
}

// Two workstations cancel one writ: the second waits for the first and
// then finds it cancelled.
TEST_F(ExpedicaoMandadoBanco, DuasEstacoesCancelamOMesmoMandado) {
    // Issued before the begin below, so the writ is already committed and the second connection
    // can see it.
    const Emissao e = Expedir(Sessao(), Pedido{});
    ASSERT_EQ(e.erro, 0) << e.msg.toStdString();
    auto outra = Estacao(Banco(), kEscrivao);
    Sessao().Executar(QStringLiteral("begin"));
    const Cancelamento primeiro = Cancelar(Sessao(), e.mandado);
    ASSERT_EQ(primeiro.erro, 0) << primeiro.msg.toStdString();
    Cancelamento segundo;
    std::thread estacao([&] { segundo = Cancelar(*outra, e.mandado); });
    const bool esperou = AlguemEsperaTrava();
    // Releases the writ's row, so it precedes the join here too. The waiting call then sees
    // situation 16 instead of 1 and is refused like any late cancellation.
    Sessao().Executar(QStringLiteral("commit"));
    estacao.join();
    EXPECT_TRUE(esperou);
    EXPECT_NE(segundo.erro, 0);
    EXPECT_EQ(segundo.msg, kSoNoGerado);
    // Counts the cancellations themselves: a second row with 16 would mean that both calls had
    // passed the check of the situation.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblMandadoHistorico where intMandadoId = %1"
                              " and intMandadoHistoricoSituacaoId = 16")
                   .arg(e.mandado)),
        1);
}

// The movement of a writ step: the type text the step built, the server's
// dates, a joined writ; the session's user and the empty positions checked.
TEST_F(ExpedicaoMandadoBanco, MovimentoDeUmPassoDoMandado) {
    const Emissao e = Expedir(Sessao(), Pedido{});
    ASSERT_EQ(e.erro, 0) << e.msg.toStdString();
    const int usuario = UsuarioDaConexao(Sessao());
    const int juiz = Contar(
        QStringLiteral("select intUsuarioId from tblUsuario where lower(strUsuario) = 'juiz'"));
    // Calls the procedure for case 123 with the writ issued above and returns the error, the
    // message and the new movement's id, in the order the structured bindings unpack them. The
    // error column is named interro here, not erro as in the writ procedures.
    auto inserir = [&](int tipo, const QString& texto, int quem, const QString& reservado) {
        Query q(
            Sessao(),
            QStringLiteral(
                "select * from sp_InserirMovimento(2101, 123, :tipo, :tipoTexto, :texto, 'N',"
                " null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,"
                " null, :mandado, :data, :data, 'N', null, :reservado, null, null, null, :usuario, null, null,"
                " null, 'S')"));
        q.ParamByName("tipo") = tipo;
        q.ParamByName("tipoTexto") = QStringLiteral("Entregue ao oficial Fulano");
        q.ParamByName("texto") = texto;
        q.ParamByName("mandado") = e.mandado;
        // The same outdated clock as in Expedir, sent for both dates; the last check requires a
        // movement dated within the past hour.
        q.ParamByName("data") = QDateTime(QDate(2001, 1, 1), QTime(8, 0));
        // This position has to stay empty. Null is the accepted form, and the "x" of one refusal
        // shows that a value in it is rejected.
        if (reservado.isEmpty())
            q.ParamByName("reservado").Clear();
        else
            q.ParamByName("reservado") = reservado;
        q.ParamByName("usuario") = quem;
        q.Open();
        return std::make_tuple(q.FieldByName("interro").AsInteger(),
                               q.FieldByName("MSG").AsString(),
                               q.FieldByName("intMovimentoId").AsInteger());
    };
    const QString antes = Contagens();
    // alheio chooses the judge's id instead of the session's user, and an empty reservado is sent
    // as null. Each row breaks one rule and keeps the rest valid.
    struct Recusa {
        const char* nome;
        int tipo;
        const char* texto;
        bool alheio;
        const char* reservado;
    } recusas[] = {
        {"outro usuário", 581, "Juntada", true, ""},
        {"posição vazia preenchida", 581, "Juntada", false, "x"},
        {"tipo inexistente", 987654, "Juntada", false, ""},
        {"texto vazio", 581, "  ", false, ""},
    };
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        const auto [erro, msg, movimento] =
            inserir(r.tipo, QString::fromUtf8(r.texto), r.alheio ? juiz : usuario,
                    QString::fromUtf8(r.reservado));
        EXPECT_NE(erro, 0);
        EXPECT_FALSE(msg.isEmpty());
        EXPECT_EQ(movimento, 0);
        EXPECT_EQ(Contagens(), antes);
    }

    // The same call with nothing wrong in it, which shows that the refusals above came from the
    // changed value and not from the fixed arguments.
    const auto [erro, msg, movimento] =
        inserir(581, QStringLiteral("Juntada do mandado."), usuario, {});
    ASSERT_EQ(erro, 0) << msg.toStdString();
    EXPECT_EQ(
        Texto(QStringLiteral("select strTipoMovimento || '|' || strMovimento || '|' || intUsuarioId"
                             " || '|' || (dtaMovimento > getdate() - interval '1 hour')"
                             " from tblMovimento where intMovimentoId = %1")
                  .arg(movimento)),
        QStringLiteral("Entregue ao oficial Fulano|Juntada do mandado.|%1|true").arg(usuario));
    // The procedure does more than add the movement: it also writes the movement's id on the writ
    // that was passed, as the writ's joined movement.
    EXPECT_EQ(Contar(QStringLiteral(
                         "select intMovimentoJuntadaId from tblMandado where intMandadoId = %1")
                         .arg(e.mandado)),
              movimento);
}

}  // namespace
