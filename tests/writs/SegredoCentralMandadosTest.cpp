// A writ of a secret case on the central's road, read on each user's own
// workstation: the registry office that issued it, a clerk of another office,
// the central's clerk who received it, another clerk of the central, the
// bailiff it is assigned to and another bailiff. Who serves the writ reads its
// recipients' names and addresses; the other central clerk reads the writ with
// them masked; nobody outside the case reads the case or its other parties.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"
#include "writs/MandadoDeTeste.h"

namespace {

// Case 8602 of the demonstration: secret, of the 3rd registry office, whose
// court works with the central; its party link 9604 (ROBERTO MOTA SALES) is
// the recipient, link 9603 the other party. (The bailiffs' logins work at
// the 1st office, so a secret case of that office is theirs to read anyway.)
constexpr int kProcessoSecreto = 8602;
constexpr int kParteDestinatario = 9604;
const QString kMascara = QStringLiteral("SEGREDO DE JUSTIÇA");

// What one workstation reads of the writ and its case.
struct Leitura {
    int mandados = 0;       // the writ row
    int passos = 0;         // its steps
    int destinatarios = 0;  // its recipient rows
    QString nomes;          // names from the recipients' view, in order
    QString enderecos;      // street addresses from it
    int processos = 0;      // the case row
    int partes = 0;         // the case's party links
};

class SegredoCentralMandados : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivaoCM);
        outroCartorio = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
        outraCentral = Estacao(Banco(), kCentralCM);
        // Bailiff 1 is the bailiff role's test user; bailiff 12 the
        // demonstration login oficial.
        const UsuarioPapel oficialUsuario =
            UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
        ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                                     " where intUsuarioId = %1 or intOficialJusticaId = 1;"
                                     " update tblOficialJustica set intUsuarioId = %1"
                                     " where intOficialJusticaId = 1;"
                                     " update tblOficialJustica set intUsuarioId ="
                                     " (select intUsuarioId from tblUsuario where strUsuario ="
                                     " 'OFICIAL') where intOficialJusticaId = 12")
                          .arg(oficialUsuario.usuarioId));
        oficial = Estacao(Banco(), oficialUsuario);
        outroOficial = Estacao(Banco(), OficialDemonstracao());
    }

    // The demonstration login oficial, the bailiff's profile at the 1st
    // registry office.
    static UsuarioPapel OficialDemonstracao() {
        UsuarioPapel u;
        u.login = QStringLiteral("oficial");
        u.papel = QStringLiteral("perfil_oficial");
        u.setorId = 2;
        u.cartorioId = 1;
        return u;
    }

    // The registry office issues the writ of the secret case with two
    // recipients, a party and another addressee; the central issue (another
    // step's) leaves it at 101 chosen for bailiff 1.
    int MandadoSecreto() {
        const int mandado =
            ExpedirMandadoDeTeste(*escrivao, kEscrivaoCM.usuarioId, kProcessoSecreto);
        Vincular(mandado, QString::number(kParteDestinatario), QStringLiteral("null"),
                 QStringLiteral("null"));
        Vincular(mandado, QStringLiteral("null"), QStringLiteral("1"),
                 QStringLiteral("'Mariana Souza Leite'"));
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, 101);"
                                     " insert into tblMandadoOficialJustica (intMandadoId,"
                                     " intMunicipioComarcaId, intOficialJusticaId)"
                                     " values (%1, 2101, 1)")
                          .arg(mandado));
        return mandado;
    }

    void Vincular(int mandado, const QString& parte, const QString& tipo, const QString& nome) {
        Query q(*escrivao,
                QStringLiteral("select * from sp_VincularDestinatarioMandado(%1, %2, null,"
                               " %3, %4, 'S', %5)")
                    .arg(mandado)
                    .arg(parte, tipo, nome)
                    .arg(kEscrivaoCM.usuarioId));
        q.Open();
        ASSERT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
    }

    // One step of a bundle on a workstation; asserts it went through.
    void Passo(Conexao& c, const QString& sql) {
        Query q(c, sql);
        q.Open();
        const bool recebe = sql.contains(QStringLiteral("Receber"));
        ASSERT_EQ(
            q.FieldByName(recebe ? QStringLiteral("interro") : QStringLiteral("erro")).AsInteger(),
            0)
            << q.FieldByName(recebe ? QStringLiteral("msg") : QStringLiteral("MSG"))
                   .AsString()
                   .toStdString();
    }

    // The registry office's bundle to the central with the writ, sent. The
    // office's open bundle of the demonstration is put aside first: one open
    // bundle a destination, and this one is the test's own.
    int EnviarParaCentral(int mandado) {
        ExecutarAdmin(
            QStringLiteral("delete from tblTransferenciaLote where intTipoLote = 1"
                           " and intSetorOrigemId = 30 and dtaEnvio is null"));
        Query q(*escrivao, QStringLiteral("select * from LoteCriar(2101, 1, null, null, %1, %2)")
                               .arg(mandado)
                               .arg(kEscrivaoCM.usuarioId));
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        const int lote = q.FieldByName("intTransferenciaLoteId").AsInteger();
        Passo(*escrivao, QStringLiteral("select * from sp_EnviarLoteMandado(%1, 1, 2101, %2)")
                             .arg(lote)
                             .arg(kEscrivaoCM.usuarioId));
        return lote;
    }

    static int Numero(Conexao& c, const QString& sql) {
        Query q(c, sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    static QString Texto(Conexao& c, const QString& sql) {
        Query q(c, sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    static Leitura Ler(Conexao& c, int mandado) {
        const QString m = QString::number(mandado);
        const QString p = QString::number(kProcessoSecreto);
        Leitura l;
        l.mandados = Numero(c, "select count(*) from tblMandado where intMandadoId = " + m);
        l.passos = Numero(c, "select count(*) from tblMandadoHistorico where intMandadoId = " + m);
        l.destinatarios =
            Numero(c, "select count(*) from tblMandadoParte where intMandadoId = " + m);
        l.nomes = Texto(c,
                        "select string_agg(strNome, ',' order by intMandadoParteId)"
                        " from viewMandadoDestinatario where intMandadoId = " +
                            m);
        l.enderecos = Texto(c,
                            "select string_agg(coalesce(strEndereco, '-'), ','"
                            " order by intMandadoParteId)"
                            " from viewMandadoDestinatario where intMandadoId = " +
                                m);
        l.processos = Numero(c, "select count(*) from tblProcesso where intProcessoId = " + p +
                                    " and intMunicipioComarcaId = 2101");
        l.partes = Numero(c, "select count(*) from tblProcessoParte where intProcessoId = " + p +
                                 " and intMunicipioComarcaId = 2101");
        return l;
    }

    std::unique_ptr<Conexao> escrivao, outroCartorio, central, outraCentral, oficial, outroOficial;
};

const QString kNomes = QStringLiteral("ROBERTO MOTA SALES,MARIANA SOUZA LEITE");
const QString kEnderecos = QStringLiteral("AVENIDA DO RIO, 310,-");
const QString kMascaras = kMascara + QStringLiteral(",") + kMascara;

void Conferir(const Leitura& lida, const Leitura& esperada) {
    EXPECT_EQ(lida.mandados, esperada.mandados);
    EXPECT_EQ(lida.passos, esperada.passos);
    EXPECT_EQ(lida.destinatarios, esperada.destinatarios);
    EXPECT_EQ(lida.nomes, esperada.nomes);
    EXPECT_EQ(lida.enderecos, esperada.enderecos);
    EXPECT_EQ(lida.processos, esperada.processos);
    EXPECT_EQ(lida.partes, esperada.partes);
}

// The writ's road: at 101 only the registry office and the bailiff chosen
// read it; once sent to the central every clerk of the central reads it,
// masked; the clerk who received it reads it whole. Nobody outside the
// office reads the case or its other party; the other office and the other
// bailiff read nothing of it.
TEST_F(SegredoCentralMandados, QuemServeOMandadoLeOsDestinatarios) {
    const int mandado = MandadoSecreto();
    ASSERT_FALSE(HasFatalFailure());
    const Leitura nada{};
    const Leitura cartorio{1, 2, 2, kNomes, kEnderecos, 1, 2};
    const Leitura serve{1, 2, 2, kNomes, kEnderecos, 0, 0};
    const Leitura mascarada{1, 2, 0, kMascaras, QStringLiteral("-,-"), 0, 0};

    struct Caso {
        const char* quem;
        Conexao* conexao;
        Leitura esperada;
    };
    const auto conferirTodos = [&](const char* etapa, const std::vector<Caso>& casos, int passos) {
        for (Caso c : casos) {
            SCOPED_TRACE(std::string(etapa) + ": " + c.quem);
            if (c.esperada.mandados) c.esperada.passos = passos;
            Conferir(Ler(*c.conexao, mandado), c.esperada);
        }
    };

    conferirTodos("gerado para a central",
                  {{"cartório", escrivao.get(), cartorio},
                   {"outro cartório", outroCartorio.get(), nada},
                   {"central", central.get(), nada},
                   {"outra central", outraCentral.get(), nada},
                   {"oficial do mandado", oficial.get(), serve},
                   {"outro oficial", outroOficial.get(), nada}},
                  2);

    const int lote = EnviarParaCentral(mandado);
    ASSERT_FALSE(HasFatalFailure());
    conferirTodos("enviado para a central",
                  {{"cartório", escrivao.get(), cartorio},
                   {"central", central.get(), mascarada},
                   {"outra central", outraCentral.get(), mascarada},
                   {"oficial do mandado", oficial.get(), serve}},
                  3);

    Passo(*central, QStringLiteral("select * from sp_ReceberMandado(%1, 103, %2, 2101, %3)")
                        .arg(lote)
                        .arg(mandado)
                        .arg(kCentral.usuarioId));
    ASSERT_FALSE(HasFatalFailure());
    conferirTodos("recebido na central",
                  {{"cartório", escrivao.get(), cartorio},
                   {"outro cartório", outroCartorio.get(), nada},
                   {"central que recebeu", central.get(), serve},
                   {"outra central", outraCentral.get(), mascarada},
                   {"oficial do mandado", oficial.get(), serve},
                   {"outro oficial", outroOficial.get(), nada}},
                  4);
    // The receiver is the connected user, whatever user id the call names.
    EXPECT_EQ(Contar(QStringLiteral("select intUsuarioRecebimentoId from tblTransferenciaDocumento"
                                    " where intNumeroDocumentoId = %1")
                         .arg(mandado)),
              kCentral.usuarioId);

    // Taken from bailiff 1 (his row no longer active), the writ is no longer
    // his to read.
    ExecutarAdmin(QStringLiteral("update tblMandadoOficialJustica set bolAtivo = 'N'"
                                 " where intMandadoId = %1")
                      .arg(mandado));
    Conferir(Ler(*oficial, mandado), nada);
}

// The demonstration's secret writ 9125 reads the same way: whole for the
// bailiff login oficial's bailiff and the central clerk who received it,
// masked for the other clerk of the central; the public writ 9124 of the same
// court reads whole for everyone who reads writs.
TEST_F(SegredoCentralMandados, DemonstracaoDoSegredoNaCentral) {
    auto oficialDemo = Estacao(Banco(), OficialDemonstracao());
    // The login moves to bailiff 1: an account belongs to one bailiff at a time.
    ExecutarAdmin(
        QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                       " where intOficialJusticaId = 1 or intUsuarioId ="
                       " (select intUsuarioId from tblUsuario where strUsuario = 'OFICIAL');"
                       " update tblOficialJustica set intUsuarioId ="
                       " (select intUsuarioId from tblUsuario where strUsuario ="
                       " 'OFICIAL') where intOficialJusticaId = 1"));
    const QString nomes = QStringLiteral(
        "select coalesce(string_agg(strNome, ','), '')"
        " from viewMandadoDestinatario where intMandadoId = %1");
    struct Caso {
        const char* quem;
        Conexao* conexao;
        const char* secreto;
        const char* publico;
    } casos[] = {
        {"central que recebeu", central.get(), "ROBERTO MOTA SALES", "RAIMUNDO FALCÃO BEZERRA"},
        {"outra central", outraCentral.get(), "SEGREDO DE JUSTIÇA", "RAIMUNDO FALCÃO BEZERRA"},
        {"oficial", oficialDemo.get(), "ROBERTO MOTA SALES", "RAIMUNDO FALCÃO BEZERRA"},
        {"cartório da vara", escrivao.get(), "ROBERTO MOTA SALES", "RAIMUNDO FALCÃO BEZERRA"},
        {"outro cartório", outroCartorio.get(), "", "RAIMUNDO FALCÃO BEZERRA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quem);
        EXPECT_EQ(Texto(*c.conexao, nomes.arg(9125)), QString::fromUtf8(c.secreto));
        EXPECT_EQ(Texto(*c.conexao, nomes.arg(9124)), QString::fromUtf8(c.publico));
    }
}

}  // namespace
