// Hearings and judgments in the database: the rules the procedures check
// again (dates against today with the exceptional period off and on, the
// held situation's dates and document, justifications, the sector), a
// stored hearing saved unchanged, deletion of a final one, the deadline
// update, two workstations saving one hearing, and judgments with divorce
// data and connected cases.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/GravacoesTela.h"

namespace {

// The casts give a type to parameters that may be sent as null. The version must stay the last
// argument, written exactly this way: the test of a caller without a version cuts that piece of
// text out.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarAudiencia(2101, :processo, 1, :designada, :tipo, :local, "
    ":realizada::timestamp, 1, 0, :situacao, :obs, :documento::integer, null, 970, :texto, "
    "getdate(), getdate(), :usuario, :movimentar, :audiencia::integer, :movimento::integer, "
    ":versao::integer)");

// The defaults describe a new hearing of case 123 that a test can save after setting only the
// designated date. The marker values (invalid date, 0, -1) never reach the database as such:
// Salvar turns them into nulls or into a fresh read of the version.
struct Hearing {
    int processo = 123;
    QDateTime designada;
    int tipo = 100;
    QDateTime realizada;  // invalid: null
    int situacao = 100;
    QString obs = QStringLiteral("observação");
    int documento = 0;  // 0: none
    QString movimentar = QStringLiteral("S");
    int audiencia = 0;  // 0: a new hearing
    int movimento = 0;
    QString local = QStringLiteral("sala 2");
    int versao = -1;  // of the stored hearing as read; -1: read just before saving
};

// The error starts at -1 because 0 means success: a result that was never filled in cannot pass
// for a saved hearing.
struct Retorno {
    int audiencia = 0;
    int movimento = 0;
    int erro = -1;
    QString msg;
};

// Salvar and Excluir run on the connection they are given, so the procedures see the user of that
// workstation, while Contar and Texto check the tables through the administrator's connection.
// Each call of Escrivao or Juiz opens another workstation, which the tests with two users depend
// on.
class AudienciaBanco : public BancoTeste {
  protected:
    std::unique_ptr<Conexao> Escrivao() { return Estacao(Banco(), kEscrivao); }
    std::unique_ptr<Conexao> Juiz() { return Estacao(Banco(), kJuiz); }
    // The registry office sends the cases to the judge's office and the judge
    // receives them, as the movement form does: judgments are the judge's.
    void EntregarAoJuiz(const QString& processos) {
        // The order matters: the case must be sent to the judge's sector before the judge can
        // receive it. A failed ASSERT leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        auto escrivao = Escrivao();
        const GravacaoTela envio = MovimentarNaTela(
            *escrivao, processos, 123, QStringLiteral("Remessa"), UsuarioDe(*escrivao), 4);
        ASSERT_EQ(envio.erro, 0) << envio.mensagem.toStdString();
        auto juiz = Juiz();
        const GravacaoTela recebimento = MovimentarNaTela(
            *juiz, processos, 132, QStringLiteral("Recebimento"), UsuarioDe(*juiz));
        ASSERT_EQ(recebimento.erro, 0) << recebimento.mensagem.toStdString();
    }
    static int UsuarioDe(Conexao& c) { return UsuarioDaConexao(c); }
    // Binds each parameter of the statement on every call, with Clear for the absent ones, and
    // returns the single row the procedure answers. A refusal comes back in erro and msg, not as
    // an exception, so callers must look at them.
    static Retorno Salvar(Conexao& c, const Hearing& a) {
        Query q(c, kSqlCadastrar);
        q.ParamByName("processo") = a.processo;
        q.ParamByName("designada") = a.designada;
        q.ParamByName("tipo") = a.tipo;
        q.ParamByName("local") = a.local;
        if (a.realizada.isValid())
            q.ParamByName("realizada") = a.realizada;
        else
            q.ParamByName("realizada").Clear();
        q.ParamByName("situacao") = a.situacao;
        q.ParamByName("obs") = a.obs;
        if (a.documento)
            q.ParamByName("documento") = a.documento;
        else
            q.ParamByName("documento").Clear();
        q.ParamByName("texto") = QStringLiteral("Audiência de teste.");
        q.ParamByName("usuario") = UsuarioDe(c);
        q.ParamByName("movimentar") = a.movimentar;
        if (a.audiencia)
            q.ParamByName("audiencia") = a.audiencia;
        else
            q.ParamByName("audiencia").Clear();
        if (a.movimento)
            q.ParamByName("movimento") = a.movimento;
        else
            q.ParamByName("movimento").Clear();
        // A version of 0 or more is sent as the test read it and may be out of date by now, which
        // is how a conflict is staged. With -1 it is read at this moment, so a lone workstation is
        // not refused for it. A new hearing has no version to send.
        if (a.audiencia)
            q.ParamByName("versao") = a.versao >= 0 ? a.versao : Versao(c, a.audiencia);
        else
            q.ParamByName("versao").Clear();
        q.Open();
        return {q.FieldByName("intAudienciaId").AsInteger(),
                q.FieldByName("intMovimentoId").AsInteger(), q.FieldByName("erro").AsInteger(),
                q.FieldByName("MSG").AsString()};
    }
    // The version of a stored hearing as a workstation reads it.
    static int Versao(Conexao& c, int audiencia) {
        Query q(c, QStringLiteral("select intVersao from tblAudiencia where intAudienciaId = :a"));
        q.ParamByName("a") = audiencia;
        q.Open();
        return q.FieldByName("intVersao").AsInteger();
    }
    // Returns the same four fields as Salvar, so both are checked alike; the user decides whether
    // the deletion is allowed.
    static Retorno Excluir(Conexao& c, int audiencia) {
        Query q(c, QStringLiteral("select * from sp_ExcluirAudiencia(:a, :u)"));
        q.ParamByName("a") = audiencia;
        q.ParamByName("u") = UsuarioDe(c);
        q.Open();
        return {q.FieldByName("intAudienciaId").AsInteger(),
                q.FieldByName("intMovimentoId").AsInteger(), q.FieldByName("erro").AsInteger(),
                q.FieldByName("MSG").AsString()};
    }
    // Reads the first column of the first row, so it serves for a count and equally for a single
    // id, such as the min(...) queries further down.
    int Contar(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    // A query without rows gives an empty string instead of reading a field of a row that is not
    // there.
    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).AsString() : QString();
    }
    // A document of the case, written by the clerk on the document form.
    int Documento(int processo, const QString& titulo) {
        // The connection is opened on first use and kept for the rest of the test, apart from the
        // workstations under test, so a document can be written while their own work goes on.
        if (!documentos_) documentos_ = Escrivao();
        const GravacaoTela r =
            DocumentoNaTela(*documentos_, processo, titulo, QStringLiteral("Ata"));
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(r.erro, 0) << r.mensagem.toStdString();
        return r.id;
    }
    std::unique_ptr<Conexao> documentos_;
    // The period runs from yesterday to tomorrow and so includes the present moment. Nothing here
    // closes it again: whatever needs the closed period must run before this call.
    void AbrirPeriodo() {
        ExecutarAdmin(QStringLiteral(
            "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, "
            "strMotivo, chrTipo) values (2101, getdate() - interval '1 day', getdate() + interval "
            "'1 day', 'Correição', 'A')"));
    }
    // Cancelled movements are counted too, so the number changes only when a movement is added or
    // removed, not when one is cancelled.
    int Movimentos(int processo = 123) {
        return Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = %1 "
                                     "and intMunicipioComarcaId = 2101")
                          .arg(processo));
    }
};

// The day comes from the clock of the machine running the test, while the procedures use
// getdate(); both must be on the same date for the limits around today to hold.
QDateTime Hoje(int hora, int minuto = 0) {
    return QDateTime(QDate::currentDate(), QTime(hora, minuto));
}

// The rules on dates, the held situation and justifications, each with the
// exceptional period closed and open; a refusal writes nothing.
TEST_F(AudienciaBanco, RegrasDasSituacoesComPeriodoFechadoEAberto) {
    auto escrivao = Escrivao();
    const int documento = Documento(123, QStringLiteral("Ata da audiência"));
    // Yesterday at 10:00, a past date that situations 100 and 103 accept only with the period
    // open.
    const QDateTime ontem = Hoje(10).addDays(-1);
    struct Caso {
        const char* nome;
        QDateTime designada;
        int situacao;
        QDateTime realizada;
        bool comDocumento;
        const char* obs;
        const char* fechado;  // message with the period closed ("" stored)
        const char* aberto;   // with the period open
    };
    // Some rows sit on a limit. Today at 00:05 is accepted with the period closed, so the day is
    // compared and not the hour. A held date equal to the designated one passes, while 09:59
    // against 10:00 is refused. A new hearing cannot be 101, having no earlier date to change.
    // Three spaces are no justification. Only the rules about today's date give way to the
    // exceptional period; the other refusals read the same in both columns.
    const Caso casos[] = {
        {"100 ontem",
         ontem,
         100,
         {},
         false,
         "",
         "A data designada para a audiência deve ser posterior à data atual.",
         ""},
        {"100 hoje cedo", Hoje(0, 5), 100, {}, false, "", "", ""},
        {"103 ontem",
         ontem,
         103,
         {},
         false,
         "",
         "A data selecionada para antecipar a audiência é inválida.",
         ""},
        {"101 nova",
         Hoje(23),
         101,
         {},
         false,
         "motivo",
         "Para alterar para redesignada, a data da audiência deve ser alterada.",
         "Para alterar para redesignada, a data da audiência deve ser alterada."},
        {"104 igual", ontem, 104, ontem, true, "", "", ""},
        {"104 um minuto antes", ontem, 104, ontem.addSecs(-60), true, "",
         "A data da audiência realizada deve ser posterior à data designada.",
         "A data da audiência realizada deve ser posterior à data designada."},
        {"104 sem data",
         ontem,
         104,
         {},
         true,
         "",
         "Preencha a data/hora da audiência realizada.",
         "Preencha a data/hora da audiência realizada."},
        {"104 sem documento", ontem, 104, ontem, false, "",
         "Para uma audiência com a situação Realizada é obrigatória a vinculação de um documento.",
         "Para uma audiência com a situação Realizada é obrigatória a vinculação de um documento."},
        {"102 justificativa em branco",
         Hoje(23),
         102,
         {},
         false,
         "   ",
         "Para uma audiência com a situação Cancelada, a justificativa é obrigatória.",
         "Para uma audiência com a situação Cancelada, a justificativa é obrigatória."},
    };
    // The closed round must come first, since AbrirPeriodo cannot be undone within the test.
    for (const bool aberto : {false, true}) {
        if (aberto) AbrirPeriodo();
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1, período %2").arg(c.nome).arg(aberto).toStdString());
            // Hearings stored by earlier rows stay in the table; unlinking them lets each row
            // start with the document attached to no hearing.
            ExecutarAdmin(QStringLiteral("update tblAudiencia set intProcessoDocumentoId = null"));
            // Counted again for each row, because every accepted row before it has added a
            // movement.
            const int antes = Movimentos();
            Hearing a;
            a.designada = c.designada;
            a.situacao = c.situacao;
            a.realizada = c.realizada;
            a.documento = c.comDocumento ? documento : 0;
            a.obs = QString::fromUtf8(c.obs);
            const Retorno r = Salvar(*escrivao, a);
            const QString esperado = QString::fromUtf8(aberto ? c.aberto : c.fechado);
            EXPECT_EQ(r.msg, esperado);
            // An accepted hearing adds exactly one movement, and the stored row must point to the
            // movement whose id was returned.
            if (esperado.isEmpty()) {
                EXPECT_EQ(r.erro, 0);
                EXPECT_EQ(Movimentos(), antes + 1);
                EXPECT_EQ(Texto(QStringLiteral("select intMovimentoId from tblAudiencia where "
                                               "intAudienciaId = %1")
                                    .arg(r.audiencia)),
                          QString::number(r.movimento));
            } else {
                // The code of the refusal is left open and only the message is fixed; the
                // unchanged count shows that no movement was left behind.
                EXPECT_NE(r.erro, 0);
                EXPECT_EQ(Movimentos(), antes);
            }
        }
    }
}

// A stored hearing saved unchanged records no movement; a new date as 101
// with a justification records one; once held it can no longer be saved,
// and is deleted only in an exceptional period, its movement cancelled.
TEST_F(AudienciaBanco, CicloDeUmaAudienciaGravada) {
    auto escrivao = Escrivao();
    Hearing a;
    a.designada = Hoje(15).addDays(3);
    Retorno r = Salvar(*escrivao, a);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // With the two ids filled in, the next calls of Salvar change this hearing instead of creating
    // another.
    a.audiencia = r.audiencia;
    a.movimento = r.movimento;
    const int antes = Movimentos();

    // With "N" the save succeeds, keeps the movement it already had and adds none.
    a.movimentar = QStringLiteral("N");
    r = Salvar(*escrivao, a);
    EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.movimento, a.movimento);
    EXPECT_EQ(Movimentos(), antes);

    // The default observation serves as the justification, so the unchanged date is the only
    // reason left for the refusal.
    a.movimentar = QStringLiteral("S");
    a.situacao = 101;
    r = Salvar(*escrivao, a);  // same date
    EXPECT_EQ(r.msg, QStringLiteral(
                         "Para alterar para redesignada, a data da audiência deve ser alterada."));
    // One day later, from three days ahead to four, is enough of a change for 101.
    a.designada = a.designada.addDays(1);
    r = Salvar(*escrivao, a);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_NE(r.movimento, a.movimento);
    // The new movement replaces the old one as the hearing's own, so its id has to be carried into
    // the next save.
    a.movimento = r.movimento;

    a.situacao = 104;
    // One hour after the designated time, which is still days ahead: the save passes, so the held
    // date is checked against the designated one and not against today.
    a.realizada = a.designada.addSecs(3600);
    a.documento = Documento(123, QStringLiteral("Termo"));
    r = Salvar(*escrivao, a);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // Kept for the end of the test, which looks for the cancellation on this last movement.
    a.movimento = r.movimento;
    // The change of situation is refused because of what is stored, not because of the new value
    // sent.
    a.situacao = 106;
    r = Salvar(*escrivao, a);
    EXPECT_EQ(r.msg, QStringLiteral("Impossível alterar audiência no status de Realizada."));

    // With the period closed the deletion is refused and the row must still be there; the same
    // call succeeds once the period is open.
    r = Excluir(*escrivao, a.audiencia);
    EXPECT_NE(r.erro, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAudiencia where intAudienciaId = %1")
                         .arg(a.audiencia)),
              1);
    AbrirPeriodo();
    r = Excluir(*escrivao, a.audiencia);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAudiencia where intAudienciaId = %1")
                         .arg(a.audiencia)),
              0);
    // The hearing's row is gone but its movement stays in the history, marked as cancelled.
    EXPECT_EQ(
        Texto(QStringLiteral("select bolCancelado from tblMovimento where intMovimentoId = %1")
                  .arg(a.movimento)),
        QStringLiteral("S"));
}

// Outside the case's sector nothing is written; a hearing of another
// district is not found.
TEST_F(AudienciaBanco, SetorDoProcessoEComarca) {
    // Case 123 starts in the registry office's sector, so the judge's session is the one outside
    // it. The date is valid, which leaves the sector as the only ground for refusal.
    auto juiz = Juiz();
    Hearing a;
    a.designada = Hoje(15).addDays(3);
    const int antes = Movimentos();
    const Retorno r = Salvar(*juiz, a);
    EXPECT_EQ(r.msg, QStringLiteral("O processo não está no setor do usuário."));
    EXPECT_EQ(Movimentos(), antes);
    // The count covers the whole table, so this test relies on starting with no hearings stored.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAudiencia")), 0);

    auto escrivao = Escrivao();
    // Written straight into the table, since the procedure call used here is tied to district
    // 2101. If the database has no case of another district the select inserts nothing, and the
    // block below is skipped.
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, "
        "dtaDesignada, intAudienciaSituacaoId) select 9001, p.intMunicipioComarcaId, "
        "p.intProcessoId, getdate(), 100 from tblProcesso p where p.intMunicipioComarcaId <> 2101 "
        "limit 1"));
    if (Contar(QStringLiteral("select count(*) from tblAudiencia where intAudienciaId = 9001"))) {
        // The clerk belongs to district 2101, so the id exists but is answered with error 1, and
        // the row stays.
        EXPECT_EQ(Excluir(*escrivao, 9001).erro, 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblAudiencia where intAudienciaId = "
                                        "9001")),
                  1);
    }
}

// Overdue open hearings take the follow-up situation; others stay.
TEST_F(AudienciaBanco, AtualizacaoDePrazosDecorridos) {
    // One hearing is open and ten days late, one is open and two days late, and one is ten days
    // late but already held.
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, "
        "dtaDesignada, intAudienciaSituacaoId) values "
        "(9001, 2101, 123, getdate() - interval '10 days', 100), "
        "(9002, 2101, 123, getdate() - interval '2 days', 100), "
        "(9003, 2101, 123, getdate() - interval '10 days', 104)"));
    auto escrivao = Escrivao();
    Query q(*escrivao, QStringLiteral("select SP_AtualizaAudiencias(2101)"));
    q.Open();
    // The function answers how many hearings it changed: just 9001.
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
    // In id order, 9001 goes from 100 to 107, 9002 is not late enough and 9003 is no longer open.
    // The query has no filter, so the table must hold only these three rows.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intAudienciaSituacaoId::text, ',' order by "
                                   "intAudienciaId) from tblAudiencia")),
              QStringLiteral("107,100,104"));
}

// Two workstations save the same hearing at once, one as held and one as
// redesignated: the second waits for the first and is refused, leaving
// nothing of its own.
TEST_F(AudienciaBanco, DuasEstacoesSalvamAMesmaAudiencia) {
    auto a = Escrivao();
    auto b = Escrivao();
    Hearing h;
    h.designada = Hoje(15).addDays(2);
    const Retorno criada = Salvar(*a, h);
    ASSERT_EQ(criada.erro, 0) << criada.msg.toStdString();
    h.audiencia = criada.audiencia;
    h.movimento = criada.movimento;
    // Read once and copied into both hearings below, so the second workstation saves with the
    // version from before the first save.
    h.versao = Versao(*a, h.audiencia);
    const int antes = Movimentos();

    Hearing realizada = h;
    realizada.situacao = 104;
    realizada.realizada = h.designada.addSecs(1800);
    // Written through the fixture's own connection before the transaction begins, so it is already
    // stored when the first workstation refers to it.
    realizada.documento = Documento(123, QStringLiteral("Ata"));
    Hearing redesignada = h;
    redesignada.situacao = 101;
    redesignada.designada = h.designada.addDays(5);
    redesignada.obs = QStringLiteral("pedido das partes");

    // Without an open transaction the first save would be committed at once and the second would
    // have nothing to wait for.
    a->Executar(QStringLiteral("begin"));
    const Retorno ra = Salvar(*a, realizada);
    ASSERT_EQ(ra.erro, 0) << ra.msg.toStdString();
    Retorno rb;
    // The call blocks until the first workstation commits, so it needs a thread of its own. The
    // result is read only after the join, when the thread can no longer be writing it.
    std::thread outra([&] { rb = Salvar(*b, redesignada); });
    // Gives the second save time to reach the locked hearing. Were it slower than this, it would
    // run after the commit and get the same refusal, only without the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    a->Executar(QStringLiteral("commit"));
    outra.join();
    EXPECT_NE(rb.erro, 0);
    // The version sent is out of date as well, but the held situation is what gets reported, so it
    // is checked before the version.
    EXPECT_EQ(rb.msg, QStringLiteral("Impossível alterar audiência no status de Realizada."));
    // Only the first save's movement is added; the refused one leaves none.
    EXPECT_EQ(Movimentos(), antes + 1);
    EXPECT_EQ(Texto(QStringLiteral("select intAudienciaSituacaoId from tblAudiencia where "
                                   "intAudienciaId = %1")
                        .arg(h.audiencia)),
              QStringLiteral("104"));
}

// Two workstations of the registry office read one hearing and each saves
// it with no movement (only the place changed): the first save stands, the
// second is refused and writes nothing; read again, it goes through.
TEST_F(AudienciaBanco, DuasEstacoesSemMovimentoNaoSeSobrepoem) {
    auto a = Escrivao();
    auto b = Escrivao();
    Hearing h;
    h.designada = Hoje(15).addDays(2);
    const Retorno criada = Salvar(*a, h);
    ASSERT_EQ(criada.erro, 0) << criada.msg.toStdString();
    h.audiencia = criada.audiencia;
    h.movimento = criada.movimento;
    h.movimentar = QStringLiteral("N");
    Hearing deA = h;
    // Both versions are read before either save, so the two workstations start from the same state
    // and the second becomes outdated when the first saves.
    deA.versao = Versao(*a, h.audiencia);
    deA.local = QStringLiteral("sala 5");
    Hearing deB = h;
    deB.versao = Versao(*b, h.audiencia);
    deB.local = QStringLiteral("sala 7");
    const QString kLocal =
        QStringLiteral("select strLocal from tblAudiencia where intAudienciaId = %1")
            .arg(h.audiencia);
    const int antes = Movimentos();

    const Retorno ra = Salvar(*a, deA);
    ASSERT_EQ(ra.erro, 0) << ra.msg.toStdString();
    const Retorno rb = Salvar(*b, deB);
    // Error 5 stands for a hearing changed since it was read.
    EXPECT_EQ(rb.erro, 5);
    EXPECT_EQ(rb.msg,
              QStringLiteral("A audiência foi alterada por outro usuário. Pesquise novamente."));
    // The place is stored in capitals, so "sala 5" is looked for as "SALA 5".
    EXPECT_EQ(Texto(kLocal), QStringLiteral("SALA 5"));
    // A caller that names no version never overwrites a stored hearing.
    Query semVersao(
        *b,
        QString(kSqlCadastrar).replace(QStringLiteral(", :versao::integer)"), QStringLiteral(")")));
    // The replace above removes the last argument from the statement. The parameters are bound by
    // hand here because Salvar always binds the version, which this statement does not have.
    semVersao.ParamByName("processo") = 123;
    semVersao.ParamByName("designada") = h.designada;
    semVersao.ParamByName("tipo") = h.tipo;
    semVersao.ParamByName("local") = QStringLiteral("sala 9");
    semVersao.ParamByName("realizada").Clear();
    semVersao.ParamByName("situacao") = h.situacao;
    semVersao.ParamByName("obs") = h.obs;
    semVersao.ParamByName("documento").Clear();
    semVersao.ParamByName("texto") = QString();
    semVersao.ParamByName("usuario") = UsuarioDe(*b);
    semVersao.ParamByName("movimentar") = QStringLiteral("N");
    semVersao.ParamByName("audiencia") = h.audiencia;
    semVersao.ParamByName("movimento") = h.movimento;
    semVersao.Open();
    // A missing version is treated like an outdated one: the same error, and the place remains
    // that of the first save.
    EXPECT_EQ(semVersao.FieldByName("erro").AsInteger(), 5);
    EXPECT_EQ(Texto(kLocal), QStringLiteral("SALA 5"));

    // With -1, Salvar reads the current version just before saving, as a user does by searching
    // again.
    deB.versao = -1;  // read again
    const Retorno denovo = Salvar(*b, deB);
    EXPECT_EQ(denovo.erro, 0) << denovo.msg.toStdString();
    EXPECT_EQ(Texto(kLocal), QStringLiteral("SALA 7"));
    // None of the saves asked for a movement, so the count has not moved, refused and accepted
    // ones alike.
    EXPECT_EQ(Movimentos(), antes);
}

// ---------------------------------------------------------------- judgments

const QString kSqlSentenca = QStringLiteral(
    "select * from sp_CadastrarSentenca(:processo, 2101, getdate(), 1, :tipo, 'Julgamento', null, "
    "null, null, 'Julgo procedente.', :documento, :conectado, :usuario, :casamento::timestamp, "
    ":regime::integer, :guarda::integer, :menores::integer, :maiores::integer)");

// A divorce class asks the divorce data unless the type hangs under 456;
// connected cases each get the judgment and its movement; the id answered
// is the main case's.
TEST_F(AudienciaBanco, SentencaDivorcioEConexos) {
    // Puts the main case in the class that asks for divorce data and links three other cases to
    // it. The conflict clause lets links that already exist stand.
    ExecutarAdmin(QStringLiteral(
        "update tblProcesso set intClasseCNJId = 99 where intProcessoId = 123 and "
        "intMunicipioComarcaId = 2101;"
        "insert into tblConexao (intMunicipioComarcaId, intProcessoPrincipalId, "
        "intProcessoConectadoId) values (2101, 123, 124), (2101, 123, 126), (2101, 123, 127) "
        "on conflict do nothing"));
    // Written while the case is still with the registry office, since it is the clerk who writes
    // it; only then is the case handed to the judge.
    const int documento = Documento(123, QStringLiteral("Sentença"));
    ASSERT_NO_FATAL_FAILURE(EntregarAoJuiz(QStringLiteral("123")));
    auto juiz = Juiz();
    // Runs the judgment procedure as the judge and returns the judgment's id with the message. An
    // id of 0 means refused, so callers test the id before relying on anything else.
    auto chamar = [&](int tipo, const char* conectado, bool divorcio) {
        Query q(*juiz, kSqlSentenca);
        q.ParamByName("processo") = 123;
        q.ParamByName("tipo") = tipo;
        q.ParamByName("documento") = documento;
        q.ParamByName("conectado") = QString::fromLatin1(conectado);
        q.ParamByName("usuario") = UsuarioDe(*juiz);
        // The five divorce parameters are set to null first, so a call without divorce data still
        // gives each of them a value.
        for (const char* p : {"casamento", "regime", "guarda", "menores", "maiores"})
            q.ParamByName(p).Clear();
        if (divorcio) {
            q.ParamByName("casamento") = QDateTime(QDate(2010, 5, 2), QTime(0, 0));
            // The lowest id in the table is taken, here and for the custody type, so the test
            // needs no particular id to exist.
            q.ParamByName("regime") =
                Contar(QStringLiteral("select min(intTipoRegimeBensId) from tblTipoRegimeBens"));
            q.ParamByName("guarda") =
                Contar(QStringLiteral("select min(intTipoGuardaId) from tblTipoGuarda"));
            q.ParamByName("menores") = 2;
            q.ParamByName("maiores") = 0;
        }
        q.Open();
        return std::make_pair(q.FieldByName("intSentencaId").AsInteger(),
                              q.FieldByName("MSG").AsString());
    };
    const int movimentos = Movimentos(123);
    // Type 219 does not hang under 456, so the class demands the data that this call leaves out;
    // the movement count shows that nothing was recorded.
    auto [semDados, msg] = chamar(219, "N", false);
    EXPECT_EQ(semDados, 0);
    EXPECT_EQ(msg, QStringLiteral("Para setenciar um divórcio, são necessárias algumas informações "
                                  "adicionais."));
    EXPECT_EQ(Movimentos(123), movimentos);

    auto [extinta, msg2] = chamar(457, "N", false);  // under 456: no divorce data
    EXPECT_GT(extinta, 0) << msg2.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDivorcioIBGE")), 0);

    auto [principal, msg3] = chamar(219, "S", true);
    ASSERT_GT(principal, 0) << msg3.toStdString();
    // The main case's judgment is recorded first and has the lowest id of its group, so "from that
    // id on" takes in the connected ones and leaves out the earlier judgment of type 457.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intProcessoId::text, ',' order by "
                                   "intProcessoId) from tblSentenca where intSentencaId >= %1")
                        .arg(principal)),
              QStringLiteral("123,124,126,127"));
    // The id returned must belong to case 123 and not to the last connected case recorded.
    EXPECT_EQ(
        Contar(QStringLiteral("select intProcessoId from tblSentenca where intSentencaId = %1")
                   .arg(principal)),
        123);
    // The join also compares the case, so it counts a judgment only if its movement belongs to the
    // same case; four means that none of them borrowed the main case's movement.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca s join tblMovimento m on "
                                    "m.intMovimentoId = s.intMovimentoId and m.intProcessoId = "
                                    "s.intProcessoId where s.intSentencaId >= %1")
                         .arg(principal)),
              4);
    // The divorce data is stored under the main case, with the two minor children sent in the
    // call.
    EXPECT_EQ(Texto(QStringLiteral("select intProcessoId || '/' || intQtdeFilhosMenor from "
                                   "tblDivorcioIBGE")),
              QStringLiteral("123/2"));
}

// A judgment takes the pending mark off the case's active conclusions only,
// and only for a session that may judge the case; a refusal changes nothing.
TEST_F(AudienciaBanco, RetirarPendenteDasConclusoes) {
    // Creates two conclusions for case 123 and one for case 124, so that both the choice of case
    // and the choice of active movements can be seen.
    ExecutarAdmin(QStringLiteral(
        "select fnGravarMovimento(2101, p, 51, 'Conclusos', 3) from (values (123), (123), (124)) "
        "v(p)"));
    // Cancels the newer of the two conclusions of case 123, the one with the highest id.
    ExecutarAdmin(
        QStringLiteral("update tblMovimento set bolCancelado = 'S' where intMovimentoId = (select "
                       "max(intMovimentoId) from tblMovimento where intProcessoId = 123 and "
                       "intTipoMovimentoCNJId = 51)"));
    // Each pending conclusion is written as the case number followed by its cancelled flag, in the
    // order of creation: "123S" is the cancelled one of case 123.
    const QString kPendentes = QStringLiteral(
        "select string_agg(intProcessoId || bolCancelado, ',' order by intMovimentoId) from "
        "tblMovimento where intTipoMovimentoCNJId = 51 and strTipoMovimento like '%(pendente)%' "
        "and intProcessoId in (123, 124)");
    // Confirms the starting point; if the conclusions were not created as pending, the checks that
    // follow would prove nothing.
    ASSERT_EQ(Texto(kPendentes), QStringLiteral("123N,123S,124N"));
    const QString kRetirar = QStringLiteral("select sp_RetirarPendente(2101, 123, :u)");

    // Not in the judge's office yet: refused, nothing changes.
    auto juiz = Juiz();
    Query recusada(*juiz, kRetirar);
    recusada.ParamByName("u") = UsuarioDe(*juiz);
    QString recusa;
    // This procedure raises an error instead of answering a row with a code, so the message is
    // taken from the exception. If none is thrown, the text stays empty and the comparison below
    // fails.
    try {
        recusada.Open();
    } catch (const std::exception& erro) {
        recusa = MensagemDaExcecao(erro);
    }
    EXPECT_EQ(recusa, QStringLiteral("O processo não está no setor do usuário."));
    EXPECT_EQ(Texto(kPendentes), QStringLiteral("123N,123S,124N"));

    ASSERT_NO_FATAL_FAILURE(EntregarAoJuiz(QStringLiteral("123")));
    // Sending and receiving the case leaves the marks as they were, so the change seen next comes
    // from the procedure alone.
    ASSERT_EQ(Texto(kPendentes), QStringLiteral("123N,123S,124N"));
    Query retirar(*juiz, kRetirar);
    retirar.ParamByName("u") = UsuarioDe(*juiz);
    retirar.Open();
    // The answer is the number of conclusions changed: only the active one of case 123.
    EXPECT_EQ(retirar.Fields(0).AsInteger(), 1);
    // The cancelled conclusion of the same case and the one of case 124 both keep their mark.
    EXPECT_EQ(Texto(kPendentes), QStringLiteral("123S,124N"));
    // Without the mark the movement has to read exactly as its type is described in the catalogue:
    // the description, or the type's name when the description is null or blank.
    EXPECT_EQ(Texto(QStringLiteral("select strTipoMovimento from tblMovimento where "
                                   "intProcessoId = 123 and intTipoMovimentoCNJId = 51 and "
                                   "bolCancelado = 'N'")),
              Texto(QStringLiteral("select coalesce(nullif(btrim(strMovimentoCNJDescricao), ''), "
                                   "strTipoMovimentoCNJ) from tblTipoMovimentoCNJ where "
                                   "intTipoMovimentoCNJId = 51")));
}

}  // namespace
