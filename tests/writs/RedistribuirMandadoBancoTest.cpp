// The central's redistribution of a writ in the database, as its screen
// calls it: every refusal leaves the writ as it was; the zone's choice never
// gives the writ back to a bailiff who had it; the previous assignment counts
// one less and the new one one more; the writ leaves its bundles to and from
// the bailiffs (a bundle left empty goes, one left with only received writs
// is received), its journey's steps go and the
// step 113 keeps the justification; a directed writ takes the zone of its
// bailiff's current assignment, or keeps its own; a redistribution and the
// bailiff's receipt of the same bundle: one of them wins.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

// Only :usuario is bound; the other arguments are fixed, so writs issued here differ in who issued
// them and in the bailiff the draw gives them. The tests count on the zone, 901, staying as it is.
const QString kSqlExpedir = QStringLiteral(
    "select intMandadoId, erro, MSG from sp_CadastrarExpedirMandadoCM(2101, 123, 60, 2, null,"
    " 'Citar.', null, 'N', 3, 7, 'N', 'Citar.', 901, null, 'N', 'N', null::text, null::integer,"
    " 'S', 'N', null::timestamp, null::numeric, null::integer, null::integer, null::text,"
    " null::text, null::integer, null::integer, null::numeric, null::integer, null::integer,"
    " null::text, null::text, null::integer, null::text, null::text, null::integer,"
    " null::timestamp, null::timestamp, null::timestamp, 'N', null::integer, null::text,"
    " null::text, 'N', 'N', :usuario)");
// The screen has no null to send, so 0 stands for "not given" and nullif turns it into null, for
// the bailiff and for the zone alike.
const QString kSqlRedistribuir = QStringLiteral(
    "select erro, MSG, intOficialJusticaId from ReDistribuirMandado(2101, :mandado,"
    " nullif(:oficial, 0), :apenas, :urgente, nullif(:zona, 0), :justificativa, :usuario)");

// Kept as constants because several cases compare the full text: the message is part of what the
// screen shows, so a changed word must fail the test.
const QString kNaoPode = QStringLiteral("Não foi possível redistribuir este expediente!");
const QString kSemOficial = QStringLiteral(
    "Não foi possível distribuir este expediente! Não há Oficial de Justiça para o Distrito!");

// The defaults make a request that succeeds: no bailiff named, no zone needed, a justification
// filled in. A test changes just the fields its case is about, so a new field needs a default that
// keeps Pedido{} valid.
struct Pedido {
    int oficial = 0;  // 0: the zone's choice
    bool apenas = true;
    bool urgente = false;
    int zona = 0;
    QString justificativa = QStringLiteral("Oficial de férias.");
};

// erro starts at -1 because 0 means success: an answer that was never filled in, as when the
// second call of the race does not run, cannot pass for a good one.
struct RespostaRedistribuir {
    int erro = -1;
    QString msg;
    int oficial = 0;
};

// Runs one call on the connection it is given and opens no transaction itself. The race test
// relies on this: it opens a Transacao on the same connection first, so the locks taken here last
// until that one is confirmed.
RespostaRedistribuir Redistribuir(Conexao& c, int mandado, const Pedido& p) {
    Query q(c, kSqlRedistribuir);
    q.ParamByName("mandado") = mandado;
    q.ParamByName("oficial") = p.oficial;
    q.ParamByName("apenas") = p.apenas ? QStringLiteral("S") : QStringLiteral("N");
    q.ParamByName("urgente") = p.urgente ? QStringLiteral("S") : QStringLiteral("N");
    q.ParamByName("zona") = p.zona;
    q.ParamByName("justificativa") = p.justificativa;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString(),
            q.FieldByName("intOficialJusticaId").AsInteger()};
}

// Three bailiffs share zone 901, one has 902, 903 has nobody today and 904 has only a bailiff
// outside the central. The tests pick a zone or bailiff for the answer this layout forces, so a
// change to it changes their expected numbers.
class RedistribuirMandadoBanco : public AmbienteSorteioOficiais {
  protected:
    void SetUp() override {
        AmbienteSorteioOficiais::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the inserts below would run on a half-prepared database.
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral("delete from tblAfastamentoOficialJustica"));
        Oficiais(90001, 6);
        Oficiais(90007, 1, false);
        Zona(901, QStringLiteral("CENTRO"), 0);
        Zona(902, QStringLiteral("NORTE"), 0);
        Zona(903, QStringLiteral("SUL"), 0);
        Zona(904, QStringLiteral("LESTE"), 0);
        // Assignment 9010 + i belongs to bailiff 90001 + i, a pairing the tests use to get from a
        // drawn bailiff to his counter. All three start at 4, hence the 12 in the sum checked
        // later.
        for (int i = 0; i < 3; ++i) Alocar(9010 + i, 90001 + i, 901, 4);
        Alocar(9013, 90004, 902, 4);
        // 90007 is assigned but takes no part in the central.
        Alocar(9014, 90007, 904, 4);
        // 90005 had an assignment long ago; 90006 none at all.
        Alocacao(9015, 90005, 903, QDate(2001, 1, 1), QDate(2001, 12, 31));
        // Two connections with different users, because issuing belongs to the clerk and
        // redistribution to the central, and because the race needs separate sessions.
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
    }

    // The days are relative to current_date, so the assignment is in force whenever the test runs.
    // qtde is the starting value of the counter that a draw raises and a redistribution lowers.
    void Alocar(int id, int oficial, int zona, int qtde) {
        ExecutarAdmin(QStringLiteral("insert into tblZonaGeograficaOficialJustica"
                                     " (intZonaGeograficaOficialJusticaId, intZonaGeograficaId,"
                                     " intOficialJusticaId, dtaInicio, dtaTermino,"
                                     " intMunicipioComarcaId, intQtde)"
                                     " values (%1, %2, %3, current_date - 30, current_date + 60,"
                                     " 2101, %4)")
                          .arg(id)
                          .arg(zona)
                          .arg(oficial)
                          .arg(qtde));
    }

    // A writ of zone 901 the central has received (103).
    int NaCentral() {
        Query q(*escrivao, kSqlExpedir);
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        // EXPECT and not ASSERT, since ASSERT needs a function returning void. A failed issue
        // therefore still returns its number, which is why callers check that it is above 0.
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        const int mandado = q.FieldByName("intMandadoId").AsInteger();
        // Issuing writes step 101 by itself; these two complete the journey 101, 102, 103 that the
        // tests later expect to find untouched.
        Levar(mandado, {102, 103});
        return mandado;
    }

    // Steps no screen of this test writes.
    void Levar(int mandado, std::initializer_list<int> situacoes) {
        // One insert per situation, in the order given, since Passos and Estado read the steps
        // back by their id.
        for (const int s : situacoes)
            ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                         " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                         " values (%1, 2101, %2)")
                              .arg(mandado)
                              .arg(s));
    }

    // The central's bundle to the writs' bailiff, sent; answers its number.
    int LoteAoOficial(std::initializer_list<int> mandados) {
        // 0 means no bundle yet: the first writ creates it and the following ones join it. The
        // writs must already share a bailiff, because only the first one's is passed on; the tests
        // with two writs arrange that beforehand.
        int lote = 0;
        for (const int m : mandados) {
            Query q(*central, lote == 0
                                  ? QStringLiteral("select * from LoteCriar(2101, 2, :oficial,"
                                                   " null, :m, :u)")
                                  : QStringLiteral("select * from LoteIncluir(:lote, :m,"
                                                   " 2101, :u)"));
            if (lote == 0)
                q.ParamByName("oficial") = Oficial(m);
            else
                q.ParamByName("lote") = lote;
            q.ParamByName("m") = m;
            q.ParamByName("u") = kCentral.usuarioId;
            q.Open();
            EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
                << q.FieldByName("MSG").AsString().toStdString();
            // Read back after each call, so the next turn of the loop finds a number above 0 and
            // adds to the same bundle instead of creating another.
            lote = q.FieldByName("intTransferenciaLoteId").AsInteger();
        }
        // Sending comes after the loop so that the bundle travels with all its writs in it.
        Query envio(*central,
                    QStringLiteral("select * from sp_EnviarLoteMandado(:l, 2, 2101, :u)"));
        envio.ParamByName("l") = lote;
        envio.ParamByName("u") = kCentral.usuarioId;
        envio.Open();
        EXPECT_EQ(envio.FieldByName("erro").AsInteger(), 0)
            << envio.FieldByName("MSG").AsString().toStdString();
        return lote;
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // A writ keeps a row for each bailiff it had, and bolAtivo = 'S' marks the present one.
    // Without that filter a redistributed writ would answer with several rows.
    int Oficial(int mandado) {
        return Contar(QStringLiteral("select intOficialJusticaId from tblMandadoOficialJustica"
                                     " where intMandadoId = %1 and bolAtivo = 'S'")
                          .arg(mandado));
    }

    int Qtde(int alocacao) {
        return Contar(QStringLiteral("select intQtde from tblZonaGeograficaOficialJustica"
                                     " where intZonaGeograficaOficialJusticaId = %1")
                          .arg(alocacao));
    }

    // Gives the steps in the order they were written, as in "101=,102=,103=,113=Oficial de
    // férias.". The coalesce matters: joining text to null gives null, and string_agg skips nulls,
    // so a step without text would vanish from the list.
    QString Passos(int mandado) {
        return Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId || '='"
                                    " || coalesce(strMandadoHistorico, ''), ','"
                                    " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                    " where intMandadoId = %1")
                         .arg(mandado));
    }

    // Every row a redistribution may write for the writ, and every counter.
    QString Estado(int mandado) {
        // Five parts joined by '|': the writ, its steps, its bailiffs, its bundles and the
        // counters of all assignments. A writ just received by 90001 has the middle parts
        // "101,102,103|90001S|" and no bundle. The inner coalesces stop an empty part from turning
        // the whole text into null, which would make two different states look equal.
        return Texto(
            QStringLiteral(
                "select (select intMandadoHistoricoSituacaoId || bolMandadoUrgente || intPrazo || ':'"
                " || intZonaGeograficaId from tblMandado where intMandadoId = %1) || '|' ||"
                " coalesce((select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                " order by intMandadoHistoricoId) from tblMandadoHistorico"
                " where intMandadoId = %1), '') || '|' ||"
                " coalesce((select string_agg(intOficialJusticaId || bolAtivo, ','"
                " order by intMandadoOficialJusticaId) from tblMandadoOficialJustica"
                " where intMandadoId = %1), '') || '|' ||"
                " coalesce((select string_agg(intTransferenciaLoteId || bolRecebido, ',')"
                " from tblTransferenciaDocumento where intNumeroDocumentoId = %1), '') || '|' ||"
                " (select string_agg(intZonaGeograficaOficialJusticaId || ':' || intQtde, ','"
                " order by intZonaGeograficaOficialJusticaId)"
                " from tblZonaGeograficaOficialJustica)")
                .arg(mandado));
    }

    std::unique_ptr<Conexao> escrivao, central;
};

}  // namespace

// What refuses, with the writ where the case leaves it; nothing changes.
TEST_F(RedistribuirMandadoBanco, RecusasNaoMudamNada) {
    // levar puts a freshly issued writ in the situation of the case before the snapshot is taken,
    // so what it writes itself is not taken for a change made by the refused call.
    struct Caso {
        const char* nome;
        std::function<void(int)> levar;
        Pedido pedido;
        int erro;
        QString msg;
    };
    const auto nada = [](int) {};
    Pedido semJustificativa;
    // Tabs and line breaks as well as spaces: a justification made only of these must count as
    // blank, which trimming spaces alone would miss.
    semJustificativa.justificativa = QStringLiteral(" \t\r\n ");
    Pedido semZona;
    // With apenas off and zona left at 0, the call gets "N" and a null zone, so it has no zone to
    // draw from.
    semZona.apenas = false;
    // Copied from semZona to keep apenas off; urgency must not excuse the missing zone.
    Pedido urgenteSemZona = semZona;
    urgenteSemZona.urgente = true;
    Pedido zonaSemOficial = semZona;
    // The one assignment in 903 ended in 2001, so the zone exists but has nobody to draw today.
    zonaSemOficial.zona = 903;
    Pedido naoParticipa;
    // He has a current assignment in 904, so what refuses him is that he takes no part in the
    // central.
    naoParticipa.oficial = 90007;
    Pedido semAlocacaoNaComarca;
    // 90006 never had an assignment. An expired one is enough to be named directly, as 90005 shows
    // in a later test, so the two must not be swapped here.
    semAlocacaoNaComarca.oficial = 90006;
    // The codes tell the screen what went wrong: 3 the justification, 4 the bailiff, 5 the writ's
    // situation, 6 a missing zone, 7 a zone with nobody left.
    const Caso casos[] = {
        {"justificativa em branco", nada, semJustificativa, 3,
         QStringLiteral("Preencha a justificativa.")},
        {"sem distrito", nada, semZona, 6, QStringLiteral("Informe o distrito.")},
        {"urgente sem distrito", nada, urgenteSemZona, 6, QStringLiteral("Informe o distrito.")},
        {"distrito sem oficial", nada, zonaSemOficial, 7, kSemOficial},
        {"oficial fora da central", nada, naoParticipa, 4,
         QStringLiteral("Informe o oficial de justiça.")},
        {"oficial sem alocação na comarca", nada, semAlocacaoNaComarca, 4,
         QStringLiteral("Informe o oficial de justiça.")},
        {"recebido pelo oficial",
         [&](int m) {
             Levar(m, {104, 105});
         },
         Pedido{}, 5, kNaoPode},
        {"devolvido pelo oficial",
         [&](int m) {
             Levar(m, {104, 105, 106});
         },
         Pedido{}, 5, kNaoPode},
        {"cumprido", [&](int m) { Levar(m, {109}); }, Pedido{}, 5, kNaoPode},
        {"finalizado",
         [&](int m) {
             // The steps stay at 103, a situation that would allow the redistribution, so the flag
             // alone has to refuse it.
             ExecutarAdmin(QStringLiteral("update tblMandado set bolFinalizado = 'S'"
                                          " where intMandadoId = %1")
                               .arg(m));
         },
         Pedido{}, 5, kNaoPode},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new writ for each case, since the steps written for one would decide the answer of the
        // next. The counters do keep rising from case to case, so the snapshot is taken inside the
        // loop.
        const int mandado = NaCentral();
        ASSERT_GT(mandado, 0);
        c.levar(mandado);
        const QString antes = Estado(mandado);
        const RespostaRedistribuir r = Redistribuir(*central, mandado, c.pedido);
        EXPECT_EQ(r.erro, c.erro) << r.msg.toStdString();
        EXPECT_EQ(r.msg, c.msg);
        EXPECT_EQ(Estado(mandado), antes);
    }
    // A writ still on its way to the central is not the central's to give.
    Query q(*escrivao, kSqlExpedir);
    q.ParamByName("usuario") = kEscrivao.usuarioId;
    q.Open();
    // Levar is not called, so the writ stops at step 101, short of the 103 that the central's
    // receipt gives.
    const int gerado = q.FieldByName("intMandadoId").AsInteger();
    const QString antes = Estado(gerado);
    EXPECT_EQ(Redistribuir(*central, gerado, Pedido{}).msg, kNaoPode);
    EXPECT_EQ(Estado(gerado), antes);
}

// The zone's choice, again and again: each time a bailiff who never had the
// writ, until none is left. The writ sent alone to its bailiff leaves its
// bundle, which goes; the steps of its journey go; 113 keeps the reason.
TEST_F(RedistribuirMandadoBanco, NuncaVoltaAUmOficialQueJaTeve) {
    const int mandado = NaCentral();
    ASSERT_GT(mandado, 0);
    const int primeiro = Oficial(mandado);
    // Turns the drawn bailiff into his assignment: 90002 gives 9010 + 90002 - 90001 = 9011.
    const int alocacaoPrimeiro = 9010 + primeiro - 90001;
    const int lote = LoteAoOficial({mandado});
    // Read after the issue, so it already includes this writ: 5 if it began at 4. Redistributing
    // must bring it back to 4.
    const int qtdePrimeiro = Qtde(alocacaoPrimeiro);

    const RespostaRedistribuir r = Redistribuir(*central, mandado, Pedido{});
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    const int segundo = r.oficial;
    EXPECT_NE(segundo, primeiro);
    EXPECT_EQ(Oficial(mandado), segundo);
    EXPECT_EQ(Qtde(alocacaoPrimeiro), qtdePrimeiro - 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                    " where intTransferenciaLoteId = %1")
                         .arg(lote)),
              0);
    // Sending the bundle took the writ beyond 103; those steps must be gone, with 113 following
    // 103 directly and carrying the justification of Pedido.
    EXPECT_EQ(Passos(mandado), QStringLiteral("101=,102=,103=,113=Oficial de férias."));
    // Reads as situation 113, not urgent, deadline 10, zone 901: a choice within the same zone
    // leaves urgency, deadline and zone alone.
    EXPECT_EQ(Texto(QStringLiteral("select intMandadoHistoricoSituacaoId || bolMandadoUrgente"
                                   " || intPrazo || ':' || intZonaGeograficaId from tblMandado"
                                   " where intMandadoId = %1")
                        .arg(mandado)),
              QStringLiteral("113N10:901"));
    // The new bailiff's row names the assignment its choice raised.
    EXPECT_EQ(Contar(QStringLiteral("select z.intOficialJusticaId from tblMandadoOficialJustica mo"
                                    " join tblZonaGeograficaOficialJustica z using"
                                    " (intZonaGeograficaOficialJusticaId)"
                                    " where mo.intMandadoId = %1 and mo.bolAtivo = 'S'")
                         .arg(mandado)),
              segundo);

    // Zone 901 has three bailiffs and two have had the writ, so one remains. After him the fourth
    // request finds nobody and gets the same refusal as an empty zone.
    const RespostaRedistribuir terceira = Redistribuir(*central, mandado, Pedido{});
    ASSERT_EQ(terceira.erro, 0) << terceira.msg.toStdString();
    EXPECT_NE(terceira.oficial, primeiro);
    EXPECT_NE(terceira.oficial, segundo);
    const QString antes = Estado(mandado);
    const RespostaRedistribuir quarta = Redistribuir(*central, mandado, Pedido{});
    EXPECT_EQ(quarta.erro, 7);
    EXPECT_EQ(quarta.msg, kSemOficial);
    EXPECT_EQ(Estado(mandado), antes);
    // Every counter of the zone rose once for each writ it took.
    EXPECT_EQ(Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"
                                    " where intZonaGeograficaId = 901")),
              12 + 1);
}

// A bundle holding other writs keeps them; an urgent writ sent to another
// zone takes its duty deadline; a directed writ takes its bailiff's current
// zone, or keeps its own when he has none there today.
TEST_F(RedistribuirMandadoBanco, LoteZonaEDirecionado) {
    const int a = NaCentral();
    const int b = NaCentral();
    // The draw may give the two writs to different bailiffs, and a bundle goes to one, so b is
    // handed to a's. Clearing the assignment on b's row also makes it a row written without a
    // choice, which the counter check below needs.
    ExecutarAdmin(QStringLiteral("update tblMandadoOficialJustica set intOficialJusticaId ="
                                 " (select intOficialJusticaId from tblMandadoOficialJustica"
                                 " where intMandadoId = %1 and bolAtivo = 'S'),"
                                 " intZonaGeograficaOficialJusticaId = null"
                                 " where intMandadoId = %2 and bolAtivo = 'S'")
                      .arg(a)
                      .arg(b));
    const int lote = LoteAoOficial({a, b});

    Pedido outraZona;
    outraZona.apenas = false;
    outraZona.urgente = true;
    outraZona.zona = 902;
    const int qtde9013 = Qtde(9013);
    // 90004 is the only bailiff of 902, so the draw has one possible result and the test can name
    // him.
    const RespostaRedistribuir ra = Redistribuir(*central, a, outraZona);
    ASSERT_EQ(ra.erro, 0) << ra.msg.toStdString();
    EXPECT_EQ(ra.oficial, 90004);
    EXPECT_EQ(Qtde(9013), qtde9013 + 1);
    EXPECT_EQ(Texto(QStringLiteral("select intMandadoHistoricoSituacaoId || bolMandadoUrgente"
                                   " || intPrazo || ':' || intZonaGeograficaId from tblMandado"
                                   " where intMandadoId = %1")
                        .arg(a)),
              QStringLiteral("113S1:902"));
    // Only b is left: the bundle survives because it still holds a writ, unlike the bundle of one
    // in the previous test.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intNumeroDocumentoId::text, ',')"
                                   " from tblTransferenciaDocumento where intTransferenciaLoteId"
                                   " = %1")
                        .arg(lote)),
              QString::number(b));

    // b's row was written without a choice: the assignment whose days hold
    // the time he got it counts one less.
    const int anterior = 9010 + Oficial(b) - 90001;
    // A directed writ keeps its urgency and deadline.
    const QString prazo =
        Texto(QStringLiteral(
                  "select bolMandadoUrgente || intPrazo from tblMandado where intMandadoId = %1")
                  .arg(b));
    const int qtdeAnterior = Qtde(anterior);
    struct Caso {
        const char* nome;
        int oficial;
        QString situacaoEZona;
        int alocacaoSobe;  // 0: none
    };
    // The order matters. The first case moves b to 902 because 90004 is assigned there; the second
    // expects 902 again because 90005 has no assignment today and b keeps the zone it had.
    const Caso casos[] = {
        {"alocado hoje em outro distrito", 90004, QStringLiteral("113%1:902"), 9013},
        {"sem alocação atual", 90005, QStringLiteral("113%1:902"), 0},
    };
    // If the counter stood at 6, the first case must leave it at 5. The second must leave it at 5
    // too, since by then the writ is leaving 90004 and not this bailiff.
    int desce = qtdeAnterior - 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = c.alocacaoSobe ? Qtde(c.alocacaoSobe) : 0;
        const int qtde9015 = Qtde(9015);
        Pedido p;
        p.oficial = c.oficial;
        const RespostaRedistribuir r = Redistribuir(*central, b, p);
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        EXPECT_EQ(r.oficial, c.oficial);
        EXPECT_EQ(Oficial(b), c.oficial);
        // prazo was read before the loop, so "N10" would make the expected text "113N10:902":
        // directing a writ changes its situation and zone and nothing else here.
        EXPECT_EQ(Texto(QStringLiteral("select intMandadoHistoricoSituacaoId || bolMandadoUrgente"
                                       " || intPrazo || ':' || intZonaGeograficaId from tblMandado"
                                       " where intMandadoId = %1")
                            .arg(b)),
                  c.situacaoEZona.arg(prazo));
        if (c.alocacaoSobe) {
            EXPECT_EQ(Qtde(c.alocacaoSobe), antes + 1);
        }
        // The assignment that ended in 2001 must not move, not even when its own bailiff receives
        // the writ.
        EXPECT_EQ(Qtde(9015), qtde9015);
        EXPECT_EQ(Qtde(anterior), desce);
        desce = Qtde(anterior);
    }
    // Out of the bundle too, which had nothing else left.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                    " where intTransferenciaLoteId = %1")
                         .arg(lote)),
              0);
    // Leaving 90004 gave back the raise his directing made.
    EXPECT_EQ(Qtde(9013), qtde9013 + 1);
}

// The central redistributes a writ while its bailiff receives the bundle
// that holds it, both ways round: whoever locks the bundle first wins, the
// other is told and writes nothing.
TEST_F(RedistribuirMandadoBanco, ContraORecebimentoDoOficial) {
    const UsuarioPapel usuarioOficial =
        UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
    for (const bool oficialPrimeiro : {true, false}) {
        SCOPED_TRACE(oficialPrimeiro ? "o oficial recebe antes" : "a central redistribui antes");
        const int mandado = NaCentral();
        ASSERT_GT(mandado, 0);
        // The user is first taken from whichever bailiff had him, so he stands for one bailiff at
        // a time. The second round may draw another bailiff and needs the link moved.
        ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                                     " where intUsuarioId = %1;"
                                     " update tblOficialJustica set intUsuarioId = %1"
                                     " where intOficialJusticaId = %2")
                          .arg(usuarioOficial.usuarioId)
                          .arg(Oficial(mandado)));
        auto oficial = Estacao(Banco(), usuarioOficial);
        const int lote = LoteAoOficial({mandado});
        // Borrows RespostaRedistribuir so that either side of the race can fill primeira or
        // segunda; receiving answers no bailiff, hence the 0.
        const auto receber = [&] {
            Query q(*oficial, QStringLiteral("select interro, msg from sp_ReceberLoteMandado(:l,"
                                             " 105, 2101, :u)"));
            q.ParamByName("l") = lote;
            q.ParamByName("u") = usuarioOficial.usuarioId;
            q.Open();
            return RespostaRedistribuir{q.FieldByName("interro").AsInteger(),
                                        q.FieldByName("msg").AsString(), 0};
        };
        RespostaRedistribuir primeira, segunda;
        {
            Conexao& dono = oficialPrimeiro ? *oficial : *central;
            Conexao& outro = oficialPrimeiro ? *central : *oficial;
            // Opened before the first call, so that what the call locks stays locked after it
            // returns. Without it the call would finish on its own and the second would have
            // nothing to wait for.
            auto transacao = std::make_unique<Transacao>(dono);
            primeira = oficialPrimeiro ? receber() : Redistribuir(*central, mandado, Pedido{});
            // The second call starts while the first one's transaction is still open, and the
            // callback confirms that transaction. The server process id tells the helper which
            // session should be seen waiting.
            const bool esperou = SegundaEsperaAPrimeira(
                ParametrosAdmin(), PidDoServidor(outro), [&] { transacao->Confirmar(); },
                [&] {
                    segunda =
                        oficialPrimeiro ? Redistribuir(*central, mandado, Pedido{}) : receber();
                });
            // Without this check the test would also pass if the calls simply ran one after the
            // other, which proves nothing about the lock.
            EXPECT_TRUE(esperou);
        }
        EXPECT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
        if (oficialPrimeiro) {
            // Once the wait is over the central must see the receipt just confirmed and refuse
            // with 5, the same answer as for a writ received long before.
            EXPECT_EQ(segunda.erro, 5);
            EXPECT_EQ(segunda.msg, kNaoPode);
            EXPECT_EQ(Passos(mandado),
                      QStringLiteral("101=,102=,103=,104=Lote nº %1,105=Lote nº %1").arg(lote));
        } else {
            // The bundle held only this writ, so the redistribution removed it and the bailiff is
            // told it no longer exists. Neither 104 nor 105 may be left in the steps.
            EXPECT_EQ(segunda.erro, 2);
            EXPECT_EQ(segunda.msg,
                      QStringLiteral("O lote nº %1 não existe mais. Tente novamente.").arg(lote));
            EXPECT_EQ(Passos(mandado), QStringLiteral("101=,102=,103=,113=Oficial de férias."));
        }
    }
}

// The bailiff received one writ of his bundle and the central redistributes
// the other: the bundle, with nothing left to receive, is received by him.
TEST_F(RedistribuirMandadoBanco, LoteSemPendentesFicaRecebido) {
    const UsuarioPapel usuarioOficial =
        UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
    const int a = NaCentral();
    const int b = NaCentral();
    // Both writs need the same bailiff to share a bundle, and the user who receives must be that
    // bailiff. %1 is the bailiff, %2 writ b and %3 the user, so the order of the arg calls must
    // follow.
    ExecutarAdmin(QStringLiteral("update tblMandadoOficialJustica set intOficialJusticaId = %1"
                                 " where intMandadoId = %2 and bolAtivo = 'S';"
                                 " update tblOficialJustica set intUsuarioId = null"
                                 " where intUsuarioId = %3;"
                                 " update tblOficialJustica set intUsuarioId = %3"
                                 " where intOficialJusticaId = %1")
                      .arg(Oficial(a))
                      .arg(b)
                      .arg(usuarioOficial.usuarioId));
    const int lote = LoteAoOficial({a, b});
    auto oficial = Estacao(Banco(), usuarioOficial);
    // Receives one writ of the bundle, unlike the call in the race test, which takes the whole
    // bundle. This is what leaves it half received.
    Query receber(
        *oficial,
        QStringLiteral("select interro, msg from sp_ReceberMandado(:l, 105, :m, 2101, :u)"));
    receber.ParamByName("l") = lote;
    receber.ParamByName("m") = a;
    receber.ParamByName("u") = usuarioOficial.usuarioId;
    receber.Open();
    ASSERT_EQ(receber.FieldByName("interro").AsInteger(), 0)
        << receber.FieldByName("msg").AsString().toStdString();
    // b is still to be received.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                    " where intTransferenciaLoteId = %1 and dtaRecebimento is null")
                         .arg(lote)),
              1);

    // Taking b out leaves a, already received, alone in the bundle. Nobody will receive anything
    // more from it, so the redistribution itself has to close it.
    const RespostaRedistribuir r = Redistribuir(*central, b, Pedido{});
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // The bundle must look as if the bailiff had finished receiving it: his user as the receiver,
    // not the central's, the situation "Recebido" and a receipt date.
    EXPECT_EQ(Texto(QStringLiteral("select intUsuarioDestinoId || '|' || strSituacao || '|' ||"
                                   " (dtaRecebimento is not null) from tblTransferenciaLote"
                                   " where intTransferenciaLoteId = %1")
                        .arg(lote)),
              QStringLiteral("%1|Recebido|true").arg(usuarioOficial.usuarioId));
    // Writ a stays in the bundle, marked as received, and b has left no row behind.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intNumeroDocumentoId || bolRecebido, ',')"
                                   " from tblTransferenciaDocumento where intTransferenciaLoteId"
                                   " = %1")
                        .arg(lote)),
              QString::number(a) + QStringLiteral("S"));
}
