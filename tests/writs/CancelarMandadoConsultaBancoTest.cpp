// The writ query's cancel in the database, as the desk that clicks it: a
// secretariat cancels its own sector's writs at 101 or 102, the central
// writs at 103 or 104; every refusal leaves the writ as it was; a cancel
// writes 112 with its justification, flags the writ's movement, gives the
// raise back to the counter the writ counts on (the assignment or duty row
// whose period holds the creation), cancels the account, revokes a sent
// warrant and takes the writ out of the bundle that has not received it;
// two workstations cancelling one writ cancel it once, and a cancel that
// meets the central's receipt waits for it and is refused.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

// A writ of template 3 (group 2) to the central, zone 901, with costs, as
// "Gerar Expediente" issues it in a court with the central.
const QString kSqlExpedir = QStringLiteral(
    "select intMandadoId, erro, MSG from sp_CadastrarExpedirMandadoCM(2101, 123, 60, 2, null,"
    " 'Citar.', null, 'N', 3, 7, 'N', 'Citar.', 901, null, 'N', 'N', null::text, null::integer,"
    " 'S', 'N', null::timestamp, null::numeric, null::integer, null::integer, null::text,"
    " null::text, null::integer, null::integer, null::numeric, null::integer, null::integer,"
    " null::text, null::text, null::integer, null::text, null::text, null::integer,"
    " null::timestamp, null::timestamp, null::timestamp, 'N', null::integer, null::text,"
    " null::text, 'N', 'N', :usuario)");
// The court, 2101, is fixed in the text, so a caller varies only the writ, the reason and the
// user. The answer is one row: an error code, 0 when the cancel went through, and its message.
const QString kSqlCancelar = QStringLiteral(
    "select erro, MSG from sp_CancelarMandadoConsulta(2101, :mandado, :motivo, :usuario)");

// Compared whole with what the procedure answers, the \r in the middle included, so a change of
// wording there has to be made here too.
const QString kNaoCancela = QStringLiteral(
    "O expediente não pode ser cancelado.\rPara ser cancelado, não deve ser recedido pelo oficial"
    " de justiça.");
const QString kJaCancelado =
    QStringLiteral("Não é possível cancelar o expediente: expediente já cancelado");
const QString kSemMotivo = QStringLiteral("É necessário informar o motivo do cancelamento.");

// The code starts at -1, which no test expects, so a cancel that never ran cannot pass for a
// success (0) or for one of the refusals (3, 4, 6).
struct RespostaCancelar {
    int erro = -1;
    QString msg;
};

// The user sent is the one the connection belongs to, so the connection passed in decides which
// desk cancels: *escrivao for the secretariat, *central for the central. A refusal comes back in
// the row, and the caller judges it.
RespostaCancelar Cancelar(Conexao& c, int mandado, const QString& motivo) {
    Query q(c, kSqlCancelar);
    q.ParamByName("mandado") = mandado;
    q.ParamByName("motivo") = motivo;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return RespostaCancelar{q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// Gives each test three bailiffs in zone 901 and two workstations, the clerk's and the central's.
// Writs are issued, bundled, sent and cancelled on the workstations, through the procedures under
// test; rows that only set the scene are written by the administrator.
class CancelarMandadoConsulta : public AmbienteSorteioOficiais {
  protected:
    void SetUp() override {
        AmbienteSorteioOficiais::SetUp();
        // A fatal failure in the base's SetUp returns only from that function, so it has to be
        // asked for here before anything is built on it.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        ExecutarAdmin(QStringLiteral("delete from tblAfastamentoOficialJustica"));
        Oficiais(90001, 3);
        Zona(901, QStringLiteral("CENTRO"), 0);
        // Assignments 9010 to 9012 go to bailiffs 90001 to 90003, each with a period that holds
        // today and a counter of 4. Their numbers stay below 9900, which is how the counter test
        // tells them from its own 9901 and 9902.
        for (int i = 0; i < 3; ++i)
            Alocar(9010 + i, 90001 + i, 901, QStringLiteral("current_date - 30"),
                   QStringLiteral("current_date + 60"), 4);
        // Two separate sessions, so that a transaction left open on one can make the other wait,
        // as the last test needs.
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
    }

    // The two dates are pasted into the statement as SQL expressions: a caller passes either
    // something like current_date - 30 or a literal with its own quotes. The zone is filled in
    // before the bailiff, following the column list and not the parameter order.
    void Alocar(int id, int oficial, int zona, const QString& inicio, const QString& termino,
                int qtde) {
        ExecutarAdmin(QStringLiteral("insert into tblZonaGeograficaOficialJustica"
                                     " (intZonaGeograficaOficialJusticaId, intZonaGeograficaId,"
                                     " intOficialJusticaId, dtaInicio, dtaTermino,"
                                     " intMunicipioComarcaId, intQtde)"
                                     " values (%1, %2, %3, %4, %5, 2101, %6)")
                          .arg(id)
                          .arg(zona)
                          .arg(oficial)
                          .arg(inicio, termino)
                          .arg(qtde));
    }

    // Issues a writ from the clerk's desk; it comes out at 101, with an active bailiff row and
    // that bailiff's counter raised. As it returns a value it can only use EXPECT, so callers
    // check that the number is above 0 before going on.
    int Expedir() {
        Query q(*escrivao, kSqlExpedir);
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        return q.FieldByName("intMandadoId").AsInteger();
    }

    // Steps no screen of this test writes, up to the situation asked for.
    void Levar(int mandado, std::initializer_list<int> situacoes) {
        // One insert per situation, in the order given, because the history is read in the order
        // of its ids: {102, 103} after the issue's 101 makes 101,102,103. No bundle is created or
        // received on the way.
        for (const int s : situacoes)
            ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                         " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                         " values (%1, 2101, %2)")
                              .arg(mandado)
                              .arg(s));
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // Every row a cancel may write or change for the writ, and every counter.
    QString Estado(int mandado) {
        // Joins eight parts with '|': history, bailiff rows, account status, movement, warrant,
        // bundles, assignment counters and duty counters. In SQL a null joined to text makes the
        // whole text null, so each part that may have no rows is wrapped in coalesce; without
        // that, two different states could both read as empty and compare equal. The assignment
        // counters need no such wrapping, as SetUp always leaves rows there. The movement's text
        // enters by its length, enough to show that something was appended.
        return Texto(
            QStringLiteral(
                "select coalesce((select string_agg(intMandadoHistoricoSituacaoId || '=' ||"
                " coalesce(strMandadoHistorico, ''), ',' order by intMandadoHistoricoId)"
                " from tblMandadoHistorico where intMandadoId = %1), '') || '|' ||"
                " coalesce((select string_agg(intOficialJusticaId || bolAtivo, ',')"
                " from tblMandadoOficialJustica where intMandadoId = %1), '') || '|' ||"
                " coalesce((select c.intCustasReceitaStatusId::text from tblCustas c join tblMandado m"
                " on m.intCustasId = c.intCustasId and m.intMunicipioComarcaId = c.intMunicipioComarcaId"
                " where m.intMandadoId = %1), '') || '|' ||"
                " coalesce((select mv.bolCancelado || length(mv.strMovimento) from tblMovimento mv"
                " join tblMandado m on m.intMovimentoId = mv.intMovimentoId where m.intMandadoId = %1),"
                " '') || '|' ||"
                " coalesce((select intTipoSituacaoMandadoPrisaoId || chrEnvio from tblMandadoPrisao"
                " where intMandadoId = %1), '') || '|' ||"
                " coalesce((select string_agg(intTransferenciaLoteId || bolRecebido, ',')"
                " from tblTransferenciaDocumento where intNumeroDocumentoId = %1), '') || '|' ||"
                " (select string_agg(intZonaGeograficaOficialJusticaId || ':' || intQtde, ',' order by"
                " intZonaGeograficaOficialJusticaId) from tblZonaGeograficaOficialJustica) || '|' ||"
                " coalesce((select string_agg(intQtde::text, ',') from tblPlantaoOficialJustica), '')")
                .arg(mandado));
    }

    int Qtde(int alocacao) {
        return Contar(QStringLiteral("select intQtde from tblZonaGeograficaOficialJustica"
                                     " where intZonaGeograficaOficialJusticaId = %1")
                          .arg(alocacao));
    }

    // Looks only at the active row. A cancel turns that row to 'N', so this has to be asked before
    // the cancel.
    int OficialDoMandado(int mandado) {
        return Contar(QStringLiteral("select intOficialJusticaId from tblMandadoOficialJustica"
                                     " where intMandadoId = %1 and bolAtivo = 'S'")
                          .arg(mandado));
    }

    // Puts the writ in a new bundle and leaves it open; the writ moves on to 102 only when Enviar
    // sends that bundle.
    int Lote(int mandado) {
        Query q(*escrivao, QStringLiteral("select * from LoteCriar(2101, 1, null, null, :m, :u)"));
        q.ParamByName("m") = mandado;
        q.ParamByName("u") = kEscrivao.usuarioId;
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0);
        return q.FieldByName("intTransferenciaLoteId").AsInteger();
    }

    // Sends the bundle as the clerk, which takes its writ from 101 to 102. ASSERT is possible here
    // because nothing is returned, but it leaves only this function, not the test that called it.
    void Enviar(int lote) {
        Query q(*escrivao, QStringLiteral("select * from sp_EnviarLoteMandado(:l, 1, 2101, :u)"));
        q.ParamByName("l") = lote;
        q.ParamByName("u") = kEscrivao.usuarioId;
        q.Open();
        ASSERT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
    }

    std::unique_ptr<Conexao> escrivao, central;
};

}  // namespace

// Who may cancel at which situation; a refusal changes nothing.
TEST_F(CancelarMandadoConsulta, ModoESituacao) {
    // levar takes a freshly issued writ, at 101, to the situation the case is about; msg stays
    // empty where the cancel is expected to succeed.
    struct Caso {
        const char* nome;
        bool pelaCentral;
        std::function<void(int)> levar;
        QString motivo;
        int erro;
        QString msg;
    };
    // Leaves the writ at 101, where issuing put it.
    const auto nada = [](int) {};
    // The codes expected are 0 for a cancel made, 3 for a desk that may not cancel this writ at
    // its situation or in its sector, 4 for a reason with nothing but white space, and 6 for a
    // writ cancelled already.
    const Caso casos[] = {
        {"secretaria, 101", false, nada, QStringLiteral("Engano."), 0, QString()},
        {"secretaria, 102", false, [&](int m) { Enviar(Lote(m)); }, QStringLiteral("Engano."), 0,
         QString()},
        {"secretaria, 103", false,
         [&](int m) {
             Levar(m, {102, 103});
         },
         QStringLiteral("Engano."), 3, kNaoCancela},
        {"secretaria, mandado de outro setor", false,
         [&](int m) {
             // The writ stays at 101, where the clerk could otherwise cancel it, so only the
             // change of sector can bring the refusal.
             ExecutarAdmin(QStringLiteral("update tblMandado set intSetorId = 3 where"
                                          " intMandadoId = %1")
                               .arg(m));
         },
         QStringLiteral("Engano."), 3, kNaoCancela},
        {"secretaria, motivo em branco", false, nada, QStringLiteral(" \t\r\n "), 4, kSemMotivo},
        {"central, 101", true, nada, QStringLiteral("Engano."), 3, kNaoCancela},
        {"central, 103", true,
         [&](int m) {
             // The same steps for which the secretariat is refused above; only the desk differs.
             Levar(m, {102, 103});
         },
         QStringLiteral("Engano."), 0, QString()},
        {"central, 104", true,
         [&](int m) {
             Levar(m, {102, 103, 104});
         },
         QStringLiteral("Engano."), 0, QString()},
        {"central, 105 recebido pelo oficial", true,
         [&](int m) {
             // One step past the last one the central may cancel at: 104 is accepted, 105 is
             // refused.
             Levar(m, {102, 103, 104, 105});
         },
         QStringLiteral("Engano."), 3, kNaoCancela},
        {"central, já cancelado", true,
         [&](int m) {
             // 112 is outside the central's 103 and 104 too, yet the answer must be 6 and not the
             // general 3, so that the user learns the writ is already cancelled.
             Levar(m, {102, 103, 112});
         },
         QStringLiteral("Engano."), 6, kJaCancelado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case has a writ of its own, but the counters carry over from case to case. That is
        // why they are compared with the state just before the cancel and not with fixed numbers.
        const int mandado = Expedir();
        ASSERT_GT(mandado, 0);
        c.levar(mandado);
        // Taken after levar, or the steps that set the case up would themselves count as changes
        // made by the refused cancel.
        const QString antes = Estado(mandado);
        const RespostaCancelar r =
            Cancelar(c.pelaCentral ? *central : *escrivao, mandado, c.motivo);
        EXPECT_EQ(r.erro, c.erro) << r.msg.toStdString();
        EXPECT_EQ(r.msg, c.msg);
        if (c.erro != 0) {
            EXPECT_EQ(Estado(mandado), antes);
        } else {
            // For a cancel that goes through, only the writ's current situation is checked here;
            // what else it writes is the next test's matter.
            EXPECT_EQ(Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                            " where intMandadoId = %1")
                                 .arg(mandado)),
                      112);
        }
    }
}

// The writ of 15 March 10:00 gives its raise back to the assignment of 1
// March to 31 May, not to the next one; an urgent writ to the duty roster;
// each cancel writes everything else the same way.
TEST_F(CancelarMandadoConsulta, CancelarDevolveContadorEAnula) {
    // A past year: no assignment of it takes part in today's choices.
    const int ano = 2025;
    // The quotes are part of the text, which goes into the update as an SQL literal: '2025-03-15
    // 10:00'.
    const QString criacao = QStringLiteral("'%1-03-15 10:00'").arg(ano);
    struct Caso {
        const char* nome;
        bool urgente;
        bool semMovimento;
        QString esperado;  // the counters: assignments 9901, 9902 and the duty row
    };
    // The counters start at 7/7/5. A common writ takes one from 9901, giving 6/7/5; an urgent one
    // takes it from the duty row, giving 7/7/4. Counter 9902 must stay at 7 in both.
    const Caso casos[] = {
        {"não urgente: a alocação do período", false, false, QStringLiteral("6/7/5")},
        {"urgente: o plantão", true, false, QStringLiteral("7/7/4")},
        {"sem movimento", false, true, QStringLiteral("6/7/5")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int mandado = Expedir();
        ASSERT_GT(mandado, 0);
        // Both assignments and the duty row below are given to this same bailiff, so the bailiff
        // alone cannot tell the cancel which counter to lower; the creation date and the urgency
        // must.
        const int oficial = OficialDoMandado(mandado);
        ExecutarAdmin(
            QStringLiteral("delete from tblZonaGeograficaOficialJustica where"
                           " intZonaGeograficaOficialJusticaId in (9901, 9902);"
                           " delete from tblPlantaoOficialJustica"));
        // Runs from 1 March to the last second of 31 May and so holds 15 March; 9902 begins the
        // second after it ends. Both start at 7, so lowering the wrong one would show.
        Alocar(9901, oficial, 901, QStringLiteral("'%1-03-01 00:00:00'").arg(ano),
               QStringLiteral("'%1-05-31 23:59:59'").arg(ano), 7);
        Alocar(9902, oficial, 901, QStringLiteral("'%1-06-01 00:00:00'").arg(ano),
               QStringLiteral("'%1-08-31 23:59:59'").arg(ano), 7);
        // The duty period, 10 to 20 March, also holds 15 March, so for a common writ both an
        // assignment and a duty row match the date and bolMandadoUrgente has to decide. With the
        // bailiff row's recorded assignment set to null, the cancel must find the counter by
        // period. The warrant goes in as 1 and 'E', to be found as 2 and 'R' afterwards. The last
        // place marker either clears the movement or stays empty.
        ExecutarAdmin(
            QStringLiteral("insert into tblPlantaoOficialJustica (intOficialJusticaId,"
                           " intMunicipioComarcaId, dtaInicio, dtaTermino, intQtde)"
                           " values (%1, 2101, '%2-03-10', '%2-03-20', 5);"
                           // A writ whose bailiff row records no choice, created on 15 March.
                           " update tblMandadoOficialJustica set intZonaGeograficaOficialJusticaId"
                           " = null where intMandadoId = %3;"
                           " update tblMandado set dtaCriacao = %4, bolMandadoUrgente = '%5',"
                           " bolMandadoPrisao = 'S'%6 where intMandadoId = %3;"
                           " insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId,"
                           " intTipoSituacaoMandadoPrisaoId, chrEnvio) values (%3, 2101, 1, 'E')")
                .arg(oficial)
                .arg(ano)
                .arg(mandado)
                .arg(criacao, c.urgente ? QStringLiteral("S") : QStringLiteral("N"),
                     c.semMovimento ? QStringLiteral(", intMovimentoId = null") : QString()));
        const int lote = Lote(mandado);
        // Read before the cancel and kept for the checks on the movement. A writ without one gives
        // 0, which is never used, as that case leaves the loop body before those checks.
        const int movimento =
            Contar(QStringLiteral(
                       "select coalesce(intMovimentoId, 0) from tblMandado where intMandadoId = %1")
                       .arg(mandado));
        // Issuing the writ raised a counter among these, but its row no longer points there and
        // its creation date now lies in 2025. The cancel must therefore leave them all as they
        // are.
        const QString outrasAntes = Texto(QStringLiteral(
            "select string_agg(intZonaGeograficaOficialJusticaId || ':' || intQtde, ',')"
            " from tblZonaGeograficaOficialJustica where intZonaGeograficaOficialJusticaId < 9900"));

        // The spaces around the reason are there to be trimmed: both the history and the movement
        // are expected to hold "Parte já citada." without them.
        const RespostaCancelar r =
            Cancelar(*escrivao, mandado, QStringLiteral("  Parte já citada.  "));
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();

        const QString w = QString::number(mandado);
        // The join goes through the writ's current situation, so one comparison proves both that
        // the writ itself stands at 112 and that the history row for 112 carries the reason behind
        // its fixed prefix.
        EXPECT_EQ(Texto("select h.intMandadoHistoricoSituacaoId || '=' || h.strMandadoHistorico"
                        " from tblMandado m join tblMandadoHistorico h on h.intMandadoId ="
                        " m.intMandadoId and h.intMandadoHistoricoSituacaoId ="
                        " m.intMandadoHistoricoSituacaoId where m.intMandadoId = " +
                        w),
                  QStringLiteral("112=Justificativa de Cancelamento: Parte já citada."));
        EXPECT_EQ(QStringLiteral("%1/%2/%3")
                      .arg(Qtde(9901))
                      .arg(Qtde(9902))
                      .arg(Contar(QStringLiteral("select intQtde from tblPlantaoOficialJustica"))),
                  c.esperado);
        EXPECT_EQ(
            Texto(QStringLiteral(
                "select string_agg(intZonaGeograficaOficialJusticaId || ':' || intQtde, ',')"
                " from tblZonaGeograficaOficialJustica where intZonaGeograficaOficialJusticaId"
                " < 9900")),
            outrasAntes);
        // A single "N" says two things: the writ still has exactly one bailiff row, and that row
        // is no longer active.
        EXPECT_EQ(Texto("select string_agg(bolAtivo, ',') from tblMandadoOficialJustica"
                        " where intMandadoId = " +
                        w),
                  QStringLiteral("N"));
        EXPECT_EQ(Contar("select c.intCustasReceitaStatusId from tblCustas c join tblMandado m"
                         " on m.intCustasId = c.intCustasId where m.intMandadoId = " +
                         w),
                  3);
        EXPECT_EQ(Texto("select intTipoSituacaoMandadoPrisaoId || chrEnvio from tblMandadoPrisao"
                        " where intMandadoId = " +
                        w),
                  QStringLiteral("2R"));
        // Out of its open bundle, which had nothing else and went.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote where"
                                        " intTransferenciaLoteId = %1")
                             .arg(lote)),
                  0);
        // What follows reads the movement, which this case does not have; that the cancel went
        // through without one is already proved above.
        if (c.semMovimento) continue;
        EXPECT_EQ(Texto(QStringLiteral("select bolCancelado || '|' || strJustificativaCancelamento"
                                       " || '|' || intUsuarioCancelamentoId from tblMovimento"
                                       " where intMovimentoId = %1")
                            .arg(movimento)),
                  QStringLiteral("S|Parte já citada.|%1").arg(kEscrivao.usuarioId));
        // The movement's text tells the reason, the user and the server's time.
        const QString texto =
            Texto(QStringLiteral("select strMovimento from tblMovimento where intMovimentoId = %1"
                                 " and dtaCancelamento is not null")
                      .arg(movimento));
        // Anchored at the end only, so whatever the movement said before may stand in front of the
        // added paragraph. The time is checked by its shape, as in 15/03/2025 10:00:00, since its
        // value is not known beforehand; letter case is ignored. If dtaCancelamento were still
        // null, the query would find no row and the empty text would not match.
        const QRegularExpression forma(
            QStringLiteral("\\r\\n\\r\\nJustificativa de Cancelamento: Parte já citada\\."
                           " Usuário: escrivao Data: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(forma.match(texto).hasMatch()) << texto.toStdString();
    }
}

// Two workstations cancel one writ at once: the second waits for the first
// and is told it is cancelled already; the counter falls once.
TEST_F(CancelarMandadoConsulta, DuasEstacoesCancelamUmaVez) {
    const int mandado = Expedir();
    ASSERT_GT(mandado, 0);
    // The same user on a second session, so the second cancel has the same rights as the first and
    // can be refused only because of what the first did.
    auto outra = Estacao(Banco(), kEscrivao);
    // Taken after the issue, so it already contains the raise that one cancel, and only one, must
    // give back.
    const int soma =
        Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"));
    RespostaCancelar primeira, segunda;
    {
        auto transacao = std::make_unique<Transacao>(*escrivao);
        // Runs inside the open transaction: the writ is cancelled but not yet committed when the
        // second workstation tries.
        primeira = Cancelar(*escrivao, mandado, QStringLiteral("Primeira."));
        // The server process watched is the second workstation's, the one that has to be waiting.
        // The first's commit is handed over as a function so that it can come after the wait is
        // seen; committed earlier, the two cancels would simply run one after the other and the
        // test would prove nothing about the lock.
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*outra), [&] { transacao->Confirmar(); },
            [&] { segunda = Cancelar(*outra, mandado, QStringLiteral("Segunda.")); });
        EXPECT_TRUE(esperou);
    }
    EXPECT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
    EXPECT_EQ(segunda.erro, 6);
    EXPECT_EQ(segunda.msg, kJaCancelado);
    // The refusal message alone would not show a second row written before it, so the rows at 112
    // are counted as well.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoHistorico where intMandadoId ="
                                    " %1 and intMandadoHistoricoSituacaoId = 112")
                         .arg(mandado)),
              1);
    // Had both cancels given the raise back, the sum would stand at soma - 2.
    EXPECT_EQ(Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica")),
              soma - 1);
}

// The clerk cancels a sent writ while the central receives its bundle: the
// cancel waits for the receipt and, the writ now at 103, is refused.
TEST_F(CancelarMandadoConsulta, CancelarContraORecebimento) {
    const int mandado = Expedir();
    ASSERT_GT(mandado, 0);
    const int lote = Lote(mandado);
    // Leaves the writ at 102, where the clerk may still cancel it, so a refusal can come only from
    // the receipt.
    Enviar(lote);
    const QString antes =
        Texto(QStringLiteral("select sum(intQtde)::text from tblZonaGeograficaOficialJustica"));
    RespostaCancelar r;
    {
        // Opened before the receipt and committed only from within the wait below, so the cancel
        // arrives while the move to 103 is still uncommitted.
        auto transacao = std::make_unique<Transacao>(*central);
        Query receber(*central, QStringLiteral("select interro from sp_ReceberLoteMandado(:l, 103,"
                                               " 2101, :u)"));
        receber.ParamByName("l") = lote;
        receber.ParamByName("u") = kCentral.usuarioId;
        receber.Open();
        ASSERT_EQ(receber.FieldByName("interro").AsInteger(), 0);
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*escrivao), [&] { transacao->Confirmar(); },
            [&] { r = Cancelar(*escrivao, mandado, QStringLiteral("Engano.")); });
        EXPECT_TRUE(esperou);
    }
    // Shows that the cancel judges the situation as it stands after the wait. Judged by the 102 it
    // had before, the writ would have been cancelled with code 0.
    EXPECT_EQ(r.erro, 3);
    EXPECT_EQ(r.msg, kNaoCancela);
    // The receipt's 103 is the last step, with no 112 after it: the refused cancel left no trace
    // in the history.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                   " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                   " where intMandadoId = %1")
                        .arg(mandado)),
              QStringLiteral("101,102,103"));
    // Neither the receipt nor the refused cancel may touch the counters; the raise stays with the
    // bailiff, who still has the writ.
    EXPECT_EQ(
        Texto(QStringLiteral("select sum(intQtde)::text from tblZonaGeograficaOficialJustica")),
        antes);
}
