// Moving a party's links to another registration, as the distribution desk's
// party menu does it, where custody and districts are concerned: a merged
// link is in custody as its merged history says (the latest custody event
// decides), the case's flag follows, and a district the session does not
// work in is refused without moving anything.
//
// Demonstration district 2101: case 123 holds link 1 (party 1) and link 2
// (party 2), case 125 link 5 (party 4) and link 6 (party 5), all of them
// people.

#include <gtest/gtest.h>

#include <QVariant>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

const QString kSqlTransferirParte = QStringLiteral(
    "select interro, MSG from SP_TransferirParte(:origem, :destino, :comarca, 'N', 1, 'S')");

// Event types: 6 an arrest in flagrante, 4 a release.
const QString kSqlEvento = QStringLiteral(
    "insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId)"
    " values (%1, timestamp '%2', %3)");

class TransferenciaParteCustodiaTest : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        Conectar(distribuidor, kDistribuidor);
    }

    struct Resposta {
        int interro = -1;
        QString msg;
    };
    Resposta Transferir(int origem, int destino, int comarca = 2101) {
        Query q(distribuidor, kSqlTransferirParte);
        q.ParamByName("origem") = origem;
        q.ParamByName("destino") = destino;
        q.ParamByName("comarca") = comarca;
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString()};
    }
    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    Conexao distribuidor;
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
