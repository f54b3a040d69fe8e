// Moving every case of a party or of a lawyer to another registration, on the
// real database: links merged where the destination is already in the case,
// lawyers, articles and history following the link, the origin deleted only
// when nothing names it any more, refusals and failures changing nothing.
//
// Demonstration district 2101: party 1 (José Aparecido) is linked in cases 123
// (link 1, lawyer 1), 124 (link 4) and the secret 202 (link 17); party 2 is
// in case 123 (link 2, lawyer 2); party 6 in 123 (link 24, excluded) and 126
// (link 7). Lawyer 1 acts on links 1 and 3, lawyer 2 on links 2 and 5.

#include <gtest/gtest.h>

#include <QVariant>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

const QString kSqlTransferirParte = QStringLiteral(
    "select * from SP_TransferirParte(:origem, :destino, :comarca, :excluir, 1, 'S')");
const QString kSqlTransferirAdvogado =
    QStringLiteral("select * from sp_TransferirAdvogado(:origem, :destino)");
const QString kSqlExcluirAdvogado =
    QStringLiteral("select * from sp_ExcluirAdvogadoSemVinculo(:advogado)");

// A case and a link of party 1 with lawyer 1 in the neighbouring district.
const QString kSqlOutraComarca = QStringLiteral(
    "insert into tblProcesso (intProcessoId, intMunicipioComarcaId) values (900, 2102);"
    "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
    " intParteId) values (900, 2102, 900, 1);"
    "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) values (900, 1);");

class TransferenciaProcessosBancoTest : public BancoTestePerfil {
  protected:
    // The transfers of the distribution desk's party and lawyer menus.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        Conectar(distribuidor, kDistribuidor);
    }
    Conexao distribuidor;

    struct Resposta {
        int interro = -1;
        QString msg;
    };
    Resposta TransferirParte(const QVariant& origem, const QVariant& destino,
                             const QString& excluir = QStringLiteral("S"), int comarca = 2101) {
        Query q(distribuidor, kSqlTransferirParte);
        q.ParamByName("origem") = origem;
        q.ParamByName("destino") = destino;
        q.ParamByName("comarca") = comarca;
        q.ParamByName("excluir") = excluir;
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString()};
    }
    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    // "link:party" of every link of the parties given, all districts.
    QString Vinculos(const QString& partes) {
        return Texto(QStringLiteral("select coalesce(string_agg(intProcessoParteId || ':' ||"
                                    " intParteId, ',' order by intProcessoParteId), '')"
                                    "  from tblProcessoParte where intParteId in (%1)")
                         .arg(partes));
    }
    QString Advogados(int vinculo) {
        return Texto(QStringLiteral("select coalesce(string_agg(intAdvogadoId::text, ','"
                                    " order by intAdvogadoId), '') from tblProcessoParteAdvogado"
                                    " where intProcessoParteId = %1")
                         .arg(vinculo));
    }
    int Contar(const QString& sql) { return Texto(sql).toInt(); }
};

TEST_F(TransferenciaProcessosBancoTest, RecusasDaTransferenciaDeParteNaoMudamNada) {
    const QString antes = Vinculos(QStringLiteral("1, 2"));
    struct Caso {
        QVariant origem, destino;
        QString excluir;
        int interro;
    } casos[] = {
        {QVariant(), 2, QStringLiteral("S"), 1},
        {1, QVariant(), QStringLiteral("S"), 1},
        // Merging a party into itself would delete it.
        {1, 1, QStringLiteral("S"), 2},
        {1, 999, QStringLiteral("S"), 3},
        {1, 2, QStringLiteral("X"), 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(
            (c.origem.toString() + QStringLiteral(" -> ") + c.destino.toString()).toStdString());
        const Resposta r = TransferirParte(c.origem, c.destino, c.excluir);
        EXPECT_EQ(r.interro, c.interro);
        EXPECT_FALSE(r.msg.isEmpty());
    }
    EXPECT_EQ(Vinculos(QStringLiteral("1, 2")), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where intParteId = 1")), 1);
}

TEST_F(TransferenciaProcessosBancoTest, LinksSeguemParaODestinoEUnemSeNoMesmoProcesso) {
    ExecutarAdmin(kSqlOutraComarca);
    const int historicoOrigem = Contar(QStringLiteral(
        "select count(*) from tblProcessoParteHistorico where intProcessoParteId = 1"));
    const int historicoDestino = Contar(QStringLiteral(
        "select count(*) from tblProcessoParteHistorico where intProcessoParteId = 2"));

    const Resposta r = TransferirParte(1, 2);
    EXPECT_EQ(r.interro, 0) << r.msg.toStdString();

    // Case 123 keeps one link of party 2 (link 2) with both lawyers and both
    // histories; links 4 and the secret 17 now name party 2; the link in the
    // other district stays with party 1, so party 1 is not deleted.
    EXPECT_EQ(Vinculos(QStringLiteral("1, 2")), QStringLiteral("2:2,4:2,17:2,900:1"));
    EXPECT_EQ(Advogados(2), QStringLiteral("1,2"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParteAdvogado"
                                    " where intProcessoParteId = 1")),
              0);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoParteHistorico where intProcessoParteId = 2")),
              historicoOrigem + historicoDestino);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where intParteId = 1")), 1);
}

TEST_F(TransferenciaProcessosBancoTest, OrigemSemVinculoExcluidaSoQuandoPedido) {
    // Party 6: link 24 (excluded) merges into link 2 of case 123, link 7 moves.
    for (const QString& excluir : {QStringLiteral("N"), QStringLiteral("S")}) {
        SCOPED_TRACE(excluir.toStdString());
        const Resposta r = TransferirParte(6, 2, excluir);
        EXPECT_EQ(r.interro, 0) << r.msg.toStdString();
        EXPECT_EQ(Vinculos(QStringLiteral("6")), QString());
        EXPECT_EQ(Vinculos(QStringLiteral("2")), QStringLiteral("2:2,7:2"));
        // The merged link stays active: the destination was not excluded.
        EXPECT_EQ(Texto(QStringLiteral("select bolParteExcluida from tblProcessoParte"
                                       " where intProcessoParteId = 2")),
                  QStringLiteral("N"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where intParteId = 6")),
                  excluir == u"S" ? 0 : 1);
    }
}

TEST_F(TransferenciaProcessosBancoTest, FalhaNoMeioDesfazTodaATransferencia) {
    // The history of a merged link cannot be moved: the links already moved
    // before it must come back.
    ExecutarAdmin(QStringLiteral(
        "create function fnRecusaHistorico() returns trigger language plpgsql as"
        " $$ begin raise exception 'recusado'; end $$;"
        "create trigger trgRecusaHistorico before update on tblProcessoParteHistorico"
        " for each row execute function fnRecusaHistorico();"
        "insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId)"
        " select 1, now(), min(intTipoEventoId) from tblTipoEvento;"));
    const QString antes = Vinculos(QStringLiteral("1, 2"));
    const QString advogados = Advogados(1) + QStringLiteral("|") + Advogados(2);

    const Resposta r = TransferirParte(1, 2);
    EXPECT_EQ(r.interro, 13);
    EXPECT_TRUE(r.msg.contains(QStringLiteral("histórico"))) << r.msg.toStdString();
    EXPECT_EQ(Vinculos(QStringLiteral("1, 2")), antes);
    EXPECT_EQ(Advogados(1) + QStringLiteral("|") + Advogados(2), advogados);
}

TEST_F(TransferenciaProcessosBancoTest, AdvogadoMovidoEmTodasAsComarcasSemDuplicar) {
    ExecutarAdmin(kSqlOutraComarca);
    // Lawyer 1 also acts for party 2 of case 123, where lawyer 2 already is.
    distribuidor.Executar(QStringLiteral(
        "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) values (2, 1)"));

    Query mesmo(distribuidor, kSqlTransferirAdvogado);
    mesmo.ParamByName("origem") = 1;
    mesmo.ParamByName("destino") = 1;
    mesmo.Open();
    EXPECT_EQ(mesmo.FieldByName("erro").AsInteger(), 2);
    EXPECT_EQ(mesmo.FieldByName("MSG").AsString(),
              QStringLiteral("O Advogado Origem não pode ser igual ao Advogado de Destino!"));

    Query q(distribuidor, kSqlTransferirAdvogado);
    q.ParamByName("origem") = 1;
    q.ParamByName("destino") = 2;
    q.Open();
    EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("qtd").AsInteger(), 3);  // links 1, 3 and 900
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProcessoParteAdvogado where intAdvogadoId = 1")),
              0);
    EXPECT_EQ(Advogados(1), QStringLiteral("2"));
    EXPECT_EQ(Advogados(2), QStringLiteral("2"));
    EXPECT_EQ(Advogados(900), QStringLiteral("2"));

    // The origin goes once nothing names it; a lawyer still linked stays.
    struct Caso {
        int advogado;
        const char* excluido;
    } casos[] = {{1, "S"}, {3, "N"}, {999, "N"}};
    for (const Caso& c : casos) {
        Query excluir(distribuidor, kSqlExcluirAdvogado);
        excluir.ParamByName("advogado") = c.advogado;
        excluir.Open();
        EXPECT_EQ(excluir.Fields(0).AsString(), QString::fromUtf8(c.excluido)) << c.advogado;
    }
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblAdvogado where intAdvogadoId in (1, 3)")),
        1);
}

TEST_F(TransferenciaProcessosBancoTest, DadosDoDivorcioNuncaComContagemNegativa) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblDivorcioIBGE (dtaCasamento, intTipoRegimeBensId, intQtdeFilhosMenor,"
        " intQtdeFilhosMaior, intTipoGuardaId) select '2010-05-01', min(intTipoRegimeBensId), 0,"
        " 1, (select min(intTipoGuardaId) from tblTipoGuarda) from tblTipoRegimeBens"));
    for (const char* coluna : {"intQtdeFilhosMenor", "intQtdeFilhosMaior"}) {
        Query q(Admin(),
                QStringLiteral("update tblDivorcioIBGE set %1 = -1").arg(QLatin1String(coluna)));
        EXPECT_ANY_THROW(q.ExecSQL()) << coluna;
    }
}

// Moving a party's links to another registration, as the distribution desk's
// party menu does it, where custody and districts are concerned: a merged
// link is in custody as its merged history says (the latest custody event
// decides), the case's flag follows, and a district the session does not
// work in is refused without moving anything.
//
// Demonstration district 2101: case 123 holds link 1 (party 1) and link 2
// (party 2), case 125 link 5 (party 4) and link 6 (party 5), all of them
// people.

// Event types: 6 an arrest in flagrante, 4 a release.
const QString kSqlEvento = QStringLiteral(
    "insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId)"
    " values (%1, timestamp '%2', %3)");

class TransferenciaParteCustodiaTest : public TransferenciaProcessosBancoTest {
  protected:
    // The party menu's move, keeping the origin's registration.
    Resposta Transferir(int origem, int destino, int comarca = 2101) {
        return TransferirParte(origem, destino, QStringLiteral("N"), comarca);
    }
};

TEST_F(TransferenciaParteCustodiaTest, VinculoUnidoPresoConformeOUltimoEventoDoHistorico) {
    struct Caso {
        const char* nome;
        int processo;
        int origem, vinculoOrigem;    // party and its link in the case
        int destino, vinculoDestino;  // the party that stays, and its link
        const char* momentoOrigem;    // the origin link's one event: a moment and a type
        int tipoOrigem;
        const char* momentoDestino;
        int tipoDestino;
        const char* presos;  // the destination link's flag and then the case's, after the move
    };
    const Caso casos[] = {
        // The origin was arrested, the destination released later: released.
        {"soltura posterior no destino", 123, 1, 1, 2, 2, "2024-03-01 10:00", 6, "2024-03-05 10:00",
         4, "NN"},
        // The destination was released, the origin arrested later: in custody.
        {"prisão posterior na origem", 125, 4, 5, 5, 6, "2024-03-05 10:00", 6, "2024-03-01 10:00",
         4, "SS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarAdmin(
            kSqlEvento.arg(c.vinculoOrigem).arg(QLatin1String(c.momentoOrigem)).arg(c.tipoOrigem) +
            u';' +
            kSqlEvento.arg(c.vinculoDestino)
                .arg(QLatin1String(c.momentoDestino))
                .arg(c.tipoDestino) +
            // The flags as the history's own procedures leave them for these events: each
            // link as its one event says, the case in custody through the arrested link.
            QStringLiteral(";update tblProcessoParte set bolPreso = case intProcessoParteId"
                           " when %1 then 'S' else 'N' end"
                           " where intProcessoParteId in (%2, %3) and intMunicipioComarcaId = 2101;"
                           "update tblProcesso set bolReuPreso = 'S'"
                           " where intProcessoId = %4 and intMunicipioComarcaId = 2101")
                .arg(c.tipoOrigem == 6 ? c.vinculoOrigem : c.vinculoDestino)
                .arg(c.vinculoOrigem)
                .arg(c.vinculoDestino)
                .arg(c.processo));
        const Resposta r = Transferir(c.origem, c.destino);
        ASSERT_EQ(r.interro, 0) << r.msg.toStdString();
        EXPECT_EQ(Texto(QStringLiteral("select count(*) from tblProcessoParteHistorico"
                                       " where intProcessoParteId = %1")
                            .arg(c.vinculoDestino)),
                  QStringLiteral("2"));
        EXPECT_EQ(
            Texto(QStringLiteral(
                      "select (select bolPreso from tblProcessoParte"
                      "         where intProcessoParteId = %1 and intMunicipioComarcaId = 2101)"
                      "    || (select bolReuPreso from tblProcesso"
                      "         where intProcessoId = %2 and intMunicipioComarcaId = 2101)")
                      .arg(c.vinculoDestino)
                      .arg(c.processo)),
            QString::fromUtf8(c.presos));
    }
}

TEST_F(TransferenciaParteCustodiaTest, ComarcaForaDaSessaoRecusadaSemMoverNada) {
    // A case and a link of party 1 in the neighbouring district, where the
    // distribution desk's user has no profile.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId) values (900, 2102);"
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
        " intParteId) values (900, 2102, 900, 1)"));
    const QString vinculos = QStringLiteral(
        "select string_agg(intProcessoParteId || ':' || intParteId, ','"
        " order by intProcessoParteId, intMunicipioComarcaId) from tblProcessoParte"
        " where intParteId in (1, 2)");
    const QString antes = Texto(vinculos);
    const Resposta r = Transferir(1, 2, 2102);
    EXPECT_EQ(r.interro, 6);
    EXPECT_EQ(r.msg, QStringLiteral("comarca da sessão: a comarca informada não é a do usuário."));
    EXPECT_EQ(Texto(vinculos), antes);
    // The session's own district moves as before, and leaves the other district's link.
    EXPECT_EQ(Transferir(1, 2).interro, 0);
    EXPECT_EQ(
        Texto(QStringLiteral("select intParteId from tblProcessoParte"
                             " where intProcessoParteId = 900 and intMunicipioComarcaId = 2102")),
        QStringLiteral("1"));
}

}  // namespace
