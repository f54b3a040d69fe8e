// Two writes of the distribution's case lists on the database: the apply of
// the connection form (all or nothing, one main case per connected case,
// two workstations at once) and the transfer of the current distributions
// from one person to another.

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "distribution/ConexaoProcessos.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/DistribuicaoTeste.h"
#include "support/DuasEstacoes.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::Resultado;

// Fixture for the apply of connections. Rows are seeded through the admin connection, while the
// apply under test runs on a connection opened with the clerk's profile, so the writes are made
// with that profile's rights and not with the administrator's.
class ConexaoBancoTest : public DistribuicaoTeste {
  protected:
    // `n` bare cases of the district, new ids from the case sequence.
    QList<int> Casos(int n) {
        // nextval is evaluated once per row of generate_series, so n rows get n different ids, and
        // returning hands them back without a second query.
        Query q(Admin(), QStringLiteral("insert into tblProcesso (intProcessoId, "
                                        "intMunicipioComarcaId, bolSegredoJustica) "
                                        "select nextval(pg_get_serial_sequence('tblprocesso', "
                                        "'intprocessoid')), 2101, 'N' from generate_series(1, "
                                        ":n) returning intProcessoId"));
        q.ParamByName(u"n") = n;
        q.Open();
        QList<int> ids;
        for (q.First(); !q.Eof(); q.Next()) ids << q.Fields(0).AsInteger();
        // The order of rows from returning is not guaranteed. Sorting makes a higher index mean a
        // higher id, which the expected texts rely on: Conexoes orders by connected case, so
        // casos[3] must come before casos[4].
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Opens the clerk's connection on the first call and hands back the same one afterwards. The
    // two-workstation test opens its own two connections and never calls it.
    Conexao& Cartorio() {
        if (!cartorio_) {
            cartorio_ = std::make_unique<Conexao>();
            AbrirComoPerfil(*cartorio_, Banco(), kEscrivao);
        }
        return *cartorio_;
    }

    // The clerk's connection is closed before the base fixture cleans up, so it no longer holds a
    // session when that runs.
    void TearDown() override {
        cartorio_.reset();
        DistribuicaoTeste::TearDown();
    }

    // "conectado>principal" of every row of the given cases, by connected case.
    QString Conexoes(const QList<int>& casos) {
        // The ids go into the text of an in (...) list, so casos must hold at least one. When no
        // row matches, string_agg gives null, which reads as an empty text; the tests use that to
        // show that a connection is gone.
        QStringList ids;
        for (int id : casos) ids << QString::number(id);
        return Valor(QStringLiteral("select string_agg(intProcessoConectadoId || '>' || "
                                    "intProcessoPrincipalId, ' ' order by intProcessoConectadoId) "
                                    "from tblConexao where intMunicipioComarcaId = 2101 and "
                                    "intProcessoConectadoId in (%1)")
                         .arg(ids.join(u',')))
            .toString();
    }

    // The parameters are the connected case first and its main case second, but the column list
    // has them the other way round, hence the swapped arg calls. This writes the row directly,
    // without the checks of AplicarConexoes.
    void Conectar(int conectado, int principal) {
        ExecutarAdmin(QStringLiteral("insert into tblConexao (intMunicipioComarcaId, "
                                     "intProcessoPrincipalId, intProcessoConectadoId) values "
                                     "(2101, %1, %2)")
                          .arg(principal)
                          .arg(conectado));
    }

  private:
    // Null until Cartorio() is first called, and released in TearDown.
    std::unique_ptr<Conexao> cartorio_;
};

// Applies a long list twice to the same main case. Of the 62 cases, casos[0] is the main one,
// casos[1] is held back for the second apply and casos[2] to casos[61] are the 60 connected first.
TEST_F(ConexaoBancoTest, SessentaProcessosConectadosEDesconectados) {
    const QList<int> casos = Casos(62);
    const int principal = casos[0];
    const QList<int> conectar = casos.mid(2);  // 60 cases
    QList<int> vistos;
    // The callback reports stage, position and case. The position is compared before the case is
    // appended, so on the first call vistos is empty and 0 + 1 = 1 is expected: positions count
    // from 1 and follow the order of the list.
    const ResultadoConexao r = AplicarConexoes(Cartorio(), 2101, principal, conectar, {},
                                               [&](int etapa, int posicao, int processo) {
                                                   EXPECT_EQ(etapa, 1);
                                                   EXPECT_EQ(posicao, vistos.size() + 1);
                                                   vistos << processo;
                                               });
    ASSERT_TRUE(r.Aplicada) << r.Conflito.toStdString();
    // Equal lists mean one call per case, with none skipped, repeated or out of order.
    EXPECT_EQ(vistos, conectar);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblConexao where "
                                    "intMunicipioComarcaId = 2101 and intProcessoPrincipalId = %1")
                         .arg(principal)),
              60);

    // Again with the cases already connected, plus one: only that one is new;
    // two are disconnected.
    const int maior = Contar(QStringLiteral("select max(intConexaoId) from tblConexao"));
    // mid(1) gives 61 cases: the new casos[1] and the 60 already connected, which must be accepted
    // without a conflict because they belong to this same main case. casos[2] and casos[3] are in
    // both lists, and the disconnection has to win.
    const ResultadoConexao r2 =
        AplicarConexoes(Cartorio(), 2101, principal, casos.mid(1), {casos[2], casos[3]});
    ASSERT_TRUE(r2.Aplicada) << r2.Conflito.toStdString();
    // 60 rows from the first apply, plus 1 new, minus 2 disconnected, leaves 59.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblConexao where "
                                    "intMunicipioComarcaId = 2101 and intProcessoPrincipalId = %1")
                         .arg(principal)),
              59);
    // The id right after the highest one seen before the second apply shows that this row was
    // written by it.
    EXPECT_EQ(Contar(QStringLiteral("select intConexaoId from tblConexao where "
                                    "intProcessoConectadoId = %1")
                         .arg(casos[1])),
              maior + 1);
    // An empty text means that neither of the two cases has a row left, under this or another main
    // case.
    EXPECT_EQ(Conexoes({casos[2], casos[3]}), QString());
}

// A conflict must undo the whole apply. casos[4] already belongs to another main case; casos[2] is
// free and listed before it, and casos[3] is a valid disconnection. Both of those must be undone
// with the refusal.
TEST_F(ConexaoBancoTest, ConectadoAOutroPrincipalDesfazTudo) {
    const QList<int> casos = Casos(5);
    const int principal = casos[0];
    const int outroPrincipal = casos[1];
    Conectar(casos[4], outroPrincipal);
    Conectar(casos[3], principal);
    const ResultadoConexao r =
        AplicarConexoes(Cartorio(), 2101, principal, {casos[2], casos[4]}, {casos[3]});
    // A conflict comes back as a result with a text, not as an exception, so the caller can show
    // which main case holds the process.
    EXPECT_FALSE(r.Aplicada);
    EXPECT_EQ(r.Conflito, QStringLiteral("O processo %1 já está conectado ao processo %2")
                              .arg(casos[4])
                              .arg(outroPrincipal));
    // Neither the case before the conflict nor the disconnection was kept.
    EXPECT_EQ(Conexoes(casos), QStringLiteral("%1>%2 %3>%4")
                                   .arg(casos[3])
                                   .arg(principal)
                                   .arg(casos[4])
                                   .arg(outroPrincipal));
    // The connection is still usable.
    EXPECT_EQ(Valor(QStringLiteral("select 1")).toInt(), 1);
    // This runs on the very connection that had the refusal. PostgreSQL rejects further statements
    // in a failed transaction until it is rolled back, so an answer here shows that the apply left
    // none behind.
    Query q(Cartorio(), QStringLiteral("select 1 as n"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

// A disconnection is tied to the main case given. casos[2] is connected to casos[1], so asking to
// disconnect it from casos[0] matches no row; that still counts as applied, not as a conflict, and
// the row of the other main case stays.
TEST_F(ConexaoBancoTest, DesconectarApagaSoALinhaDestePrincipal) {
    const QList<int> casos = Casos(3);
    Conectar(casos[2], casos[1]);
    const ResultadoConexao r = AplicarConexoes(Cartorio(), 2101, casos[0], {}, {casos[2]});
    EXPECT_TRUE(r.Aplicada);
    EXPECT_EQ(Conexoes({casos[2]}), QStringLiteral("%1>%2").arg(casos[2]).arg(casos[1]));
}

// Two clerks claim casos[3] for different main cases at the same time. The second must wait for
// the first to finish and then meet an ordinary conflict instead of adding a second main case.
TEST_F(ConexaoBancoTest, DuasEstacoesConectamUmProcessoADoisPrincipais) {
    const QList<int> casos = Casos(4);
    Conexao primeira;
    AbrirComoPerfil(primeira, Banco(), kEscrivao);
    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kEscrivao);
    // Read while the connection is idle; once its apply is waiting for the first workstation it
    // cannot answer a query.
    const int pidSegunda = PidDoServidor(segunda);

    // The first applies inside a transaction it has not committed yet.
    Transacao aberta(primeira);
    // The apply succeeds inside the outer transaction, but its row is not yet visible to other
    // sessions. The second workstation can therefore learn of it by waiting, not by reading.
    ASSERT_TRUE(AplicarConexoes(primeira, 2101, casos[0], {casos[3]}, {}).Aplicada);
    ResultadoConexao r2;
    // The first function commits the open transaction and the second runs the competing apply. The
    // result tells whether the second session was seen waiting; without that check the test could
    // pass with the two applies merely running one after the other.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), pidSegunda, [&] { aberta.Confirmar(); },
        [&] {
            // casos[2] is free and comes before the contested casos[3], so the second apply has
            // work to undo when it is refused.
            r2 = AplicarConexoes(segunda, 2101, casos[1], {casos[2], casos[3]}, {});
        });
    EXPECT_TRUE(esperou) << "a segunda estação deveria esperar pela primeira";
    EXPECT_FALSE(r2.Aplicada);
    EXPECT_EQ(r2.Conflito, QStringLiteral("O processo %1 já está conectado ao processo %2")
                               .arg(casos[3])
                               .arg(casos[0]));
    // One row remains, from casos[3] to casos[0]. casos[2] is absent, so the second apply kept
    // nothing.
    EXPECT_EQ(Conexoes(casos), QStringLiteral("%1>%2").arg(casos[3]).arg(casos[0]));
}

// ---------------------------------------------------------------- transfer

class TransferenciaBancoTest : public DistribuicaoTeste {
  protected:
    // The answer of the transfer function. The defaults stand for "no single row came back": -1000
    // and -1 match no value expected in these tests, so a missing answer cannot pass for a
    // refusal, which has a quantity of 0.
    struct Transferida {
        int erro = -1000;
        QString msg;
        int quantidade = -1;
    };

    // Calls the function for district 2101 on the given connection. Origin and destination are
    // variants so that a test can send a null person.
    static Transferida Transferir(Conexao& conexao, int tipo, const QVariant& origem,
                                  const QVariant& destino) {
        Query q(conexao, QStringLiteral("select * from fnTransferirDistribuicoes(:tipo, 2101, "
                                        ":origem, :destino, 2)"));
        q.ParamByName(u"tipo") = tipo;
        q.ParamByName(u"origem") = origem;
        q.ParamByName(u"destino") = destino;
        q.Open();
        if (q.RecordCount() != 1) return {};
        // The columns are read by position, error, message and quantity, so this depends on the
        // order in which the function returns them.
        return {q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsInteger()};
    }

    // The current distribution's column of each case, "case:value".
    QString Atuais(const QString& coluna, const QList<int>& casos) {
        QStringList ids;
        for (int id : casos) ids << QString::number(id);
        // The current distribution is the one tblProcessoReferencia points to, not the latest by
        // date, so older rows of a case are left out. The coalesce matters: a null value would
        // make the whole entry null and string_agg would drop the case instead of showing it as
        // "case:-".
        return Valor(QStringLiteral("select string_agg(r.intProcessoId || ':' || "
                                    "coalesce(d.%1::text, '-'), ' ' order by r.intProcessoId) "
                                    "from tblProcessoReferencia r join tblDistribuicao d on "
                                    "d.intDistribuicaoId = r.intDistribuicaoId and "
                                    "d.intMunicipioComarcaId = r.intMunicipioComarcaId where "
                                    "r.intMunicipioComarcaId = 2101 and r.intProcessoId in (%2)")
                         .arg(coluna, ids.join(u',')))
            .toString();
    }
};

// A transfer from judge 90 to judge 93 must touch current distributions of its own district and
// nothing else. Three kinds of row with judge 90 are set up: a current one, a past one and one of
// another district.
TEST_F(TransferenciaBancoTest, SoADistribuicaoAtualDaComarcaMuda) {
    // Cases until two of them lie in court 90 (judge 90).
    QList<int> doJuiz;
    QList<int> outros;
    // The test does not choose the court, so it keeps distributing new cases until two have fallen
    // to court 90. The others are merely collected.
    while (doJuiz.size() < 2) {
        const Resultado r = Distribuir(Peticao());
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        (VaraDoProcesso(r.processo) == 90 ? doJuiz : outros) << r.processo;
    }
    // The first one's current distribution is a later one with judge 91: its
    // first distribution, with judge 90, is history.
    ExecutarAdmin(QStringLiteral(
                      "with antiga as (select d.* from tblDistribuicao d join "
                      "tblProcessoReferencia r on r.intDistribuicaoId = d.intDistribuicaoId and "
                      "r.intMunicipioComarcaId = d.intMunicipioComarcaId where r.intProcessoId = "
                      "%1 and r.intMunicipioComarcaId = 2101), "
                      "nova as (insert into tblDistribuicao (intMunicipioComarcaId, intProcessoId, "
                      "dtaDistribuicao, intVaraId, intCartorioId, intJuizId, "
                      "bolDistribuicaoOuRedistribuicao, bolRedistribuicaoNormal, "
                      "bolRedistribuicaoEspecial, bolSegredoProcesso, intTipoDistribuicaoId) "
                      "select intMunicipioComarcaId, intProcessoId, dtaDistribuicao + interval '1 "
                      "day', 91, 91, 91, 'R', bolRedistribuicaoNormal, bolRedistribuicaoEspecial, "
                      "bolSegredoProcesso, intTipoDistribuicaoId from antiga returning "
                      "intDistribuicaoId) "
                      "update tblProcessoReferencia set intDistribuicaoId = (select "
                      "intDistribuicaoId from nova) where intProcessoId = %1 and "
                      "intMunicipioComarcaId = 2101")
                      .arg(doJuiz[0]));
    // A case of another district with judge 90.
    ExecutarAdmin(QStringLiteral(
        "with p as (insert into tblProcesso (intProcessoId, intMunicipioComarcaId, "
        "bolSegredoJustica) values (nextval(pg_get_serial_sequence('tblprocesso', "
        "'intprocessoid')), 2110, 'N') returning intProcessoId), "
        "d as (insert into tblDistribuicao (intMunicipioComarcaId, intProcessoId, dtaDistribuicao, "
        "intVaraId, intCartorioId, intJuizId, bolDistribuicaoOuRedistribuicao, "
        "bolRedistribuicaoNormal, bolRedistribuicaoEspecial, bolSegredoProcesso) select 2110, "
        "intProcessoId, now(), 71, 71, 90, 'D', 'N', 'N', 'N' from p returning intDistribuicaoId, "
        "intProcessoId) "
        "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, "
        "intDistribuicaoId) select intProcessoId, 2110, intDistribuicaoId from d"));
    // Counted after the set-up, so it includes the past row and the other district's row. The
    // transfer must lower it by exactly one.
    const int linhas90 =
        Contar(QStringLiteral("select count(*) from tblDistribuicao where "
                              "intJuizId = 90"));

    const Transferida t = Transferir(Mesa(), 1, 90, 93);
    ASSERT_EQ(t.erro, 0) << t.msg.toStdString();
    // Of the two cases, doJuiz[0] now has judge 91 as its current one, so doJuiz[1] alone
    // qualifies.
    EXPECT_EQ(t.quantidade, 1);
    EXPECT_EQ(Atuais(QStringLiteral("intJuizId"), doJuiz),
              QStringLiteral("%1:91 %2:93").arg(doJuiz[0]).arg(doJuiz[1]));
    // The past distribution and the other district's keep judge 90.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDistribuicao where intJuizId = 90")),
              linhas90 - 1);
    // The two rows are the first distribution of doJuiz[0], now history, and the one inserted for
    // district 2110.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDistribuicao where intJuizId = 90 "
                                    "and (intMunicipioComarcaId = 2110 or intProcessoId = %1)")
                         .arg(doJuiz[0])),
              2);
    // The change is in the distribution's history, by the desk's login.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(strColuna || ':' || strValorAnterior || "
                                   "'>' || strValorNovo || ':' || strLogin, ' ') from "
                                   "tblDistribuicaoHistorico where intMunicipioComarcaId = 2101 "
                                   "and intProcessoId = %1")
                        .arg(doJuiz[1]))
                  .toString(),
              QStringLiteral("intjuizid:90>93:distribuidor"));
}

// Covers transfer types 2 (clerk) and 3 (bailiff), then the refusals. Each transfer must change
// its own column and leave the other people of the distribution alone.
TEST_F(TransferenciaBancoTest, SecretariosOficiaisERecusas) {
    QList<int> casos;
    for (int i = 0; i < 3; ++i) {
        const Resultado r = Distribuir(Peticao());
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        casos << r.processo;
    }
    const int escrivao = Contar(QStringLiteral("select min(intEscrivaoId) from tblEscrivao"));
    // The next id above the first gives a second, different person without fixing ids in the test.
    const int outroEscrivao =
        Contar(QStringLiteral("select min(intEscrivaoId) from tblEscrivao where intEscrivaoId > %1")
                   .arg(escrivao));
    const int oficial =
        Contar(QStringLiteral("select min(intOficialJusticaId) from tblOficialJustica"));
    const int outroOficial = Contar(QStringLiteral("select min(intOficialJusticaId) from "
                                                   "tblOficialJustica where intOficialJusticaId "
                                                   "> %1")
                                        .arg(oficial));
    // min over no rows is null, so these two checks stop the test when the tables do not hold a
    // second person to transfer to.
    ASSERT_GT(outroEscrivao, 0);
    ASSERT_GT(outroOficial, 0);
    // Two of the three cases get the known clerk and bailiff; the third keeps what its
    // distribution gave it.
    ExecutarAdmin(QStringLiteral("update tblDistribuicao set intEscrivaoId = %1, "
                                 "intOficialJusticaId = %2 where intMunicipioComarcaId = 2101 and "
                                 "intProcessoId in (%3, %4)")
                      .arg(escrivao)
                      .arg(oficial)
                      .arg(casos[0])
                      .arg(casos[1]));
    // Taken for all three cases before the clerk's transfer and compared after it.
    const QString antesOficiais = Atuais(QStringLiteral("intOficialJusticaId"), casos);

    const Transferida secretarios = Transferir(Mesa(), 2, escrivao, outroEscrivao);
    ASSERT_EQ(secretarios.erro, 0) << secretarios.msg.toStdString();
    // At least 2, not exactly 2, since other current distributions of the district may have the
    // same clerk.
    EXPECT_GE(secretarios.quantidade, 2);
    EXPECT_EQ(Atuais(QStringLiteral("intEscrivaoId"), casos.mid(0, 2)),
              QStringLiteral("%1:%3 %2:%3").arg(casos[0]).arg(casos[1]).arg(outroEscrivao));
    // Only the clerk moved.
    EXPECT_EQ(Atuais(QStringLiteral("intOficialJusticaId"), casos), antesOficiais);

    const Transferida oficiais = Transferir(Mesa(), 3, oficial, outroOficial);
    ASSERT_EQ(oficiais.erro, 0) << oficiais.msg.toStdString();
    EXPECT_EQ(Atuais(QStringLiteral("intOficialJusticaId"), casos.mid(0, 2)),
              QStringLiteral("%1:%3 %2:%3").arg(casos[0]).arg(casos[1]).arg(outroOficial));

    // Each row is type, origin, destination and expected code: the same person on both sides gives
    // 3, a null destination 2, the unknown type 4 gives 1, and destination 987654 gives 4.
    const struct {
        int tipo;
        QVariant origem, destino;
        int erro;
    } recusas[] = {
        {1, 90, 90, 3}, {2, escrivao, escrivao, 3}, {3, oficial, QVariant(), 2},
        {4, 90, 91, 1}, {1, 90, 987654, 4},
    };
    // Taken after the successful transfers, so a difference at the end can come from the refused
    // calls alone.
    const QString antes = Atuais(QStringLiteral("intJuizId"), casos);
    for (const auto& r : recusas) {
        const Transferida t = Transferir(Mesa(), r.tipo, r.origem, r.destino);
        EXPECT_EQ(t.erro, r.erro) << r.tipo << ": " << t.msg.toStdString();
        // 0 rather than the default -1 shows that the function did answer with a row, and reported
        // nothing moved.
        EXPECT_EQ(t.quantidade, 0);
    }
    EXPECT_EQ(Atuais(QStringLiteral("intJuizId"), casos), antes);
}

}  // namespace
