// Saving, deleting and sending intermediate petitions in the database: the
// office hours and duty hours judged by the server's clock, the case that
// takes no more petitions, the slip attached once, the rights of the
// session's profile, and a refused save that leaves nothing behind.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/DuasEstacoes.h"

namespace {

// The demonstration users of these tests: login, profile role, registry
// office (-1 none), sector, user id.
struct Usuario {
    // Name of the database login that Estacao opens, so rights and identity are tested on a real
    // user connection and not on the administrator's.
    const char* login;
    const char* papel;
    // Passed to fnDefinirEscopoSessao as it stands, the -1 included.
    int cartorio;
    // The sector that decides whether a saved petition must travel: 205 differs from sector 2 of
    // case 123 and yields a protocol row, while 2 is the case's own sector and yields none.
    int setor;
    // Sent as the user argument of the procedures. It has to belong to the login of the
    // connection, otherwise a save is refused with -1.
    int id;
};
constexpr Usuario kDistribuidor{"distribuidor", "perfil_distribuicao", -1, 205, 2};
constexpr Usuario kEscrivao{"escrivao", "perfil_cartorio", 1, 2, 3};
constexpr Usuario kJuiz{"juiz", "perfil_magistrado", -1, 4, 4};
constexpr Usuario kAdmin{"admin", "perfil_administrador", -1, 5, 1};

// Case 123 lies in the registry office (sector 2); its party row 1 is the
// plaintiff. Slip 21010000091 carries costs of the execution phase of case
// 1028 (party row 1028); case 1027 is written off.
constexpr int kProcesso = 123;

// What the screen sends, as far as these tests vary it.
struct Peticao {
    // The defaults together form a petition that the registry clerk can save at the fixture's
    // clock. A test changes just the fields it is about, so a refusal points at those fields.
    int processo = kProcesso;
    int tipo = 711;  // "Manifestação": no costs, a secretariat's type
    QVariant boletoId;
    QVariant processoParte = 1;
    // The petitioner's name when no party row of the case is given. Salvar turns an empty string
    // into null, and the tests that fill it set processoParte to null.
    QString naoVinculada;
    QString observacao = QStringLiteral("Manifestação.\n   Resp: TESTE");
    int documentos = 1;
    QVariant dtaPlantao;  // null: not a duty reception
    QString movimento = QStringLiteral("Audiência Designada de Manifestação");
    QString internet = QStringLiteral("N");
    QVariant numeroInternet;
    QVariant valorBoleto;
    QVariant alterar;  // the petition altered; null for a new one
    QVariant valorDJO;
    QVariant dtaDJO;
};

// The answer of one procedure call. The fields are filled by position in Salvar, Excluir and
// Enviar, so their order must not change without changing those three.
struct Resposta {
    // Stays 0 for Excluir and Enviar, which read no id from their result.
    int id = 0;
    // Starts at a value that no test expects, so an answer that was never filled in cannot pass
    // for success, which is 0.
    int erro = -1000;
    QString msg;
};

// The arguments are positional, so their order must follow the procedure's. The casts give each
// placeholder a type even when null is bound to it. The fixed 2101 is the district that the other
// queries filter by, and the fixed 118 comes back as the movement's intTipoMovimentoCNJId.
const QString kSqlSalvar = QStringLiteral(
    "select * from SP_CadastrarPeticaoIntermediaria(2101, :processo::integer, :tipo::integer,"
    " :boleto::integer, :parte::integer, :nome::text, :obs::text, :docs::integer, :plantao::text,"
    " :dtaPlantao::timestamp, 'N', 118, :movimento::text, 'N', 'N', null::timestamp,"
    " :internet::text, :numero::bigint, :valor::numeric, :usuario::integer, null::timestamp,"
    " :alterar::integer, :djo::numeric, :dtaDjo::timestamp, 'N')");

// Stations act under a user's role and scope, while the fixture prepares data and counts rows
// through the administrator's connection. What a profile may see therefore does not colour the
// checks.
class PeticaoIntermediariaBanco : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this test
        // the clock would be set on a database that was not prepared.
        if (HasFatalFailure()) return;
        Relogio("2026-12-16 10:00");  // a Wednesday morning
    }

    // The server's clock, stopped at a moment ("yyyy-mm-dd hh:mm").
    void Relogio(const char* momento) {
        // The function is replaced in the database itself, not in one session, so stations that
        // are already open also get the new moment at their next call. The loops rely on this when
        // they move the clock under a single open station.
        ExecutarAdmin(QStringLiteral("create or replace function getdate() returns timestamp"
                                     " language sql stable as $$ select timestamp '%1' $$")
                          .arg(QLatin1String(momento)));
    }

    // A workstation as the logon leaves it: the user's own login, the
    // profile's role and the office and sector of the session.
    std::unique_ptr<Conexao> Estacao(const Usuario& u) {
        auto conexao = std::make_unique<Conexao>();
        conexao->Open(ParametrosUsuario(QString::fromUtf8(u.login), QStringLiteral("lumora")));
        // The role is taken after the login and before the scope, so fnDefinirEscopoSessao already
        // runs with the profile's rights.
        conexao->Executar(QStringLiteral("set role %1").arg(QString::fromUtf8(u.papel)));
        Query escopo(*conexao, QStringLiteral("select fnDefinirEscopoSessao(:c, :s)"));
        escopo.ParamByName("c") = u.cartorio;
        escopo.ParamByName("s") = u.setor;
        escopo.Open();
        // The caller owns the connection. Role and scope belong to this session, so a second
        // workstation needs its own call, even for the same user.
        return conexao;
    }

    static Resposta Salvar(Conexao& c, const Usuario& u, const Peticao& p) {
        Query q(c, kSqlSalvar);
        q.ParamByName("processo") = p.processo;
        q.ParamByName("tipo") = p.tipo;
        q.ParamByName("boleto") = p.boletoId;
        q.ParamByName("parte") = p.processoParte;
        // An absent name must arrive as null and not as empty text, since the procedure asks for
        // either a party or a name.
        q.ParamByName("nome") = p.naoVinculada.isEmpty() ? QVariant() : QVariant(p.naoVinculada);
        q.ParamByName("obs") = p.observacao;
        q.ParamByName("docs") = p.documentos;
        // The duty flag is derived from the date, so a test cannot send "S" without a date or "N"
        // with one.
        q.ParamByName("plantao") =
            p.dtaPlantao.isValid() ? QStringLiteral("S") : QStringLiteral("N");
        q.ParamByName("dtaPlantao") = p.dtaPlantao;
        q.ParamByName("movimento") = p.movimento;
        q.ParamByName("internet") = p.internet;
        q.ParamByName("numero") = p.numeroInternet;
        q.ParamByName("valor") = p.valorBoleto;
        q.ParamByName("usuario") = u.id;
        // Null here makes the call a new petition; an id turns the same procedure into an
        // alteration of that petition.
        q.ParamByName("alterar") = p.alterar;
        q.ParamByName("djo") = p.valorDJO;
        q.ParamByName("dtaDjo") = p.dtaDJO;
        q.Open();
        return {q.FieldByName("intPeticaoIntermediariaid").AsInteger(),
                q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    // The case is sent beside the petition's id. The answer has its own error codes: a 5 here
    // carries another message than a 5 from Salvar.
    static Resposta Excluir(Conexao& c, const Usuario& u, int processo, int peticao) {
        Query q(c,
                QStringLiteral("select * from SP_ExcluirPeticaoIntermediaria(2101, :p, :pet, :u)"));
        q.ParamByName("p") = processo;
        q.ParamByName("pet") = peticao;
        q.ParamByName("u") = u.id;
        q.Open();
        return {0, q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    static Resposta Enviar(Conexao& c, const Usuario& u, int peticao) {
        Query q(c, QStringLiteral("select * from SP_EnviarPeticaoIntermediaria(2101, :pet, :u)"));
        q.ParamByName("pet") = peticao;
        q.ParamByName("u") = u.id;
        q.Open();
        return {0, q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    // Returns the first column of the first row as a number, so it serves for counts and also for
    // fetching a single id, as BoletoId does.
    int Contar(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }

    // Everything a save writes, counted in the whole district.
    QString Escrito() {
        // Gives the four counts as one text such as "12/40/9/7". Comparing it before and after a
        // refused save shows a row left behind in any of the four tables, for example a movement
        // written before the refusal, and the failure output shows which number moved.
        return QStringLiteral("%1/%2/%3/%4")
            .arg(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria")))
            .arg(Contar(QStringLiteral("select count(*) from tblMovimento")))
            .arg(Contar(QStringLiteral("select count(*) from tblProtocoloPeticaoIntermediaria")))
            .arg(Contar(QStringLiteral("select count(*) from tblBoleto")));
    }

    // The slip number needs 64 bits: 21010000091 is well above 2147483647, the largest 32-bit int.
    // The id it leads to fits an int.
    int BoletoId(qlonglong numero) {
        return Contar(
            QStringLiteral("select intBoletoId from tblBoleto where intMunicipioComarcaId ="
                           " 2101 and intNumeroBoleto = %1")
                .arg(numero));
    }
};

TEST_F(PeticaoIntermediariaBanco, RecebimentoSoNoExpedienteDoRelogioDoServidor) {
    // 15 December 2026 is a Tuesday, so at 10:00 it would be ordinary office time. Only this row
    // can make the last case of the list fail.
    ExecutarAdmin(QStringLiteral(
        "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim)"
        " values (901, 2101, '2026-12-15 00:00', '2026-12-15 23:59')"));
    // The pairs sit on both sides of each limit: 08:00 and 17:59 are accepted, 07:59 and 18:00 are
    // not, so the day's last accepted minute is the one before 18:00.
    const struct {
        const char* agora;
        bool recebe;
    } casos[] = {
        {"2026-12-18 17:59", true},   // Friday, last minute of the day
        {"2026-12-18 08:00", true},   // Friday, first minute
        {"2026-12-18 18:00", false},  // after hours
        {"2026-12-17 07:59", false},  // before hours
        {"2026-12-19 10:00", false},  // Saturday
        {"2026-12-20 10:00", false},  // Sunday
        {"2026-12-15 10:00", false},  // a holiday of the district
    };
    auto estacao = Estacao(kEscrivao);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.agora);
        Relogio(caso.agora);
        // Taken anew in each round, because the accepted cases before it have added rows.
        const QString antes = Escrito();
        const Resposta r = Salvar(*estacao, kEscrivao, Peticao{});
        if (caso.recebe) {
            EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
            Query gravada(Admin(), QStringLiteral("select dtaPeticaIntermediaria from "
                                                  "tblPeticaoIntermediaria where "
                                                  "intPeticaoIntermediariaId = :id"));
            gravada.ParamByName("id") = r.id;
            gravada.Open();
            // The stored reception date must equal the stopped clock to the second, which shows
            // that it comes from getdate() and not from the workstation.
            EXPECT_EQ(gravada.FieldByName("dtaPeticaIntermediaria").AsDateTime(),
                      QDateTime::fromString(QString::fromLatin1(caso.agora),
                                            QStringLiteral("yyyy-MM-dd HH:mm")));
        } else {
            EXPECT_EQ(r.erro, 3);
            // The message repeats the server's moment in day-first form with seconds: "2026-12-18
            // 18:00" is expected as "18/12/2026 18:00:00".
            const QString data = QDateTime::fromString(QString::fromLatin1(caso.agora),
                                                       QStringLiteral("yyyy-MM-dd HH:mm"))
                                     .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            EXPECT_EQ(r.msg, QStringLiteral("A data do recebimento da Petição Intermediária foi ") +
                                 data + QStringLiteral(". \nEsta data não é valida."));
            EXPECT_EQ(Escrito(), antes) << "a refused save leaves no row anywhere";
        }
    }
}

// The clock stays fixed here and the duty date varies. The date itself is judged: it must lie
// outside office hours and not after the server's now.
TEST_F(PeticaoIntermediariaBanco, PlantaoSoForaDoExpedienteENuncaNoFuturo) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim)"
        " values (901, 2101, '2026-12-15 00:00', '2026-12-15 23:59')"));
    Relogio("2026-12-18 10:00");  // a Friday morning
    // The last case is a Saturday, which would be a valid duty time by the calendar. It is refused
    // only because it lies one day after the stopped clock, whereas Saturday the 12th passes.
    const struct {
        const char* plantao;
        bool valido;
    } casos[] = {
        {"2026-12-16 10:00", false},                              // Wednesday in office hours
        {"2026-12-16 17:59", false}, {"2026-12-12 10:00", true},  // Saturday
        {"2026-12-16 20:00", true},                               // Wednesday night
        {"2026-12-17 07:59", true},                               // before hours
        {"2026-12-15 10:00", true},                               // a holiday's morning
        {"2026-12-19 10:00", false},                              // after the server's now
    };
    auto estacao = Estacao(kEscrivao);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.plantao);
        Peticao p;
        // A valid date is enough to make this a duty reception, because Salvar then sends the flag
        // "S".
        p.dtaPlantao = QDateTime::fromString(QString::fromLatin1(caso.plantao),
                                             QStringLiteral("yyyy-MM-dd HH:mm"));
        const Resposta r = Salvar(*estacao, kEscrivao, p);
        if (caso.valido) {
            EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
        } else {
            EXPECT_EQ(r.erro, 10);
            EXPECT_EQ(r.msg, QStringLiteral("Data e Hora de Plantão Inválidas!"));
        }
    }
}

// The distribution works in sector 205 and the case lies in sector 2, so the save must also write
// a protocol row that carries the petition from one to the other.
TEST_F(PeticaoIntermediariaBanco, NovaGravaMovimentoEProtocoloParaOSetorDoProcesso) {
    auto distribuidor = Estacao(kDistribuidor);
    Peticao p;
    p.tipo = 672;
    p.movimento = QStringLiteral("Protocolizado Petição Inicial Protocolada");
    const Resposta r = Salvar(*distribuidor, kDistribuidor, p);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // The left join keeps the petition when its protocol row is missing, so the sector checks
    // report it. A duplicate protocol row would give two records and stop at the count.
    Query q(Admin(),
            QStringLiteral(
                "select m.intTipoMovimentoCNJId, m.strMovimento, m.intTipoPeticaoId,"
                "       pi.intProcessoParteId, pi.intParteId, pp.intSetorOrigemId,"
                "       pp.intSetorDestinoId, pp.intStatusProtocoloId"
                "  from tblPeticaoIntermediaria pi"
                "  join tblMovimento m on m.intMovimentoId = pi.intMovimentoId"
                "  left join tblProtocoloPeticaoIntermediaria pp"
                "    on pp.intPeticaoIntermediariaId = pi.intPeticaoIntermediariaId"
                "   and pp.intMunicipioComarcaId = pi.intMunicipioComarcaId"
                " where pi.intPeticaoIntermediariaId = :id and pi.intMunicipioComarcaId = 2101"));
    q.ParamByName("id") = r.id;
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("intTipoMovimentoCNJId").AsInteger(), 118);
    EXPECT_EQ(q.FieldByName("strMovimento").AsString(), p.movimento);
    EXPECT_EQ(q.FieldByName("intTipoPeticaoId").AsInteger(), 672);
    EXPECT_EQ(q.FieldByName("intProcessoParteId").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("intParteId").AsInteger(), 1);  // the party row's person
    EXPECT_EQ(q.FieldByName("intSetorOrigemId").AsInteger(), 205);
    EXPECT_EQ(q.FieldByName("intSetorDestinoId").AsInteger(), 2);
    // Null means not yet sent; sending sets the status to 1, as the test of the sending checks.
    EXPECT_TRUE(q.FieldByName("intStatusProtocoloId").IsNull());

    // Received where the case lies: nothing to send.
    auto escrivao = Estacao(kEscrivao);
    const Resposta local = Salvar(*escrivao, kEscrivao, Peticao{});
    ASSERT_EQ(local.erro, 0) << local.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocoloPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = %1")
                         .arg(local.id)),
              0);
}

TEST_F(PeticaoIntermediariaBanco, RecusasDeUmaNovaPeticaoNaoDeixamNada) {
    // Puts case 124 into the phase 'Extinto'. The phase is inserted only if number 9 is not taken
    // yet.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoFase (intProcessoFaseId, strProcessoFase) values (9, 'Extinto')"
        " on conflict do nothing;"
        "update tblProcesso set intProcessoFaseId = 9 where intProcessoId = 124"));
    auto estacao = Estacao(kEscrivao);
    Peticao baixado;
    baixado.processo = 1027;  // written off
    baixado.processoParte = 1027;
    Peticao extinto;
    extinto.processo = 124;
    extinto.processoParte = QVariant();
    // A name is given so that the rule on party or name is met and the answer is about the case's
    // phase, 2 and not 7.
    extinto.naoVinculada = QStringLiteral("FULANO");
    Peticao semParte;
    semParte.processoParte = 24;  // a party removed from the case
    Peticao parteDeOutro;
    parteDeOutro.processoParte = 1027;  // the party of another case
    Peticao deposito;
    deposito.tipo = 27;  // a judicial deposit without its value
    // The date is filled and valorDJO stays null, so the missing value alone must bring error 9.
    deposito.dtaDJO = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
    Peticao outraComarca;
    // Party row 1 does not belong to this case either, yet error 1 is expected: an unknown case is
    // answered before the party is judged.
    outraComarca.processo = 999999;
    const struct {
        const char* caso;
        // References to the petitions above, which live until the end of the test and so outlast
        // the table.
        const Peticao& peticao;
        int erro;
        const char* msg;
    } casos[] = {
        {"baixado", baixado, 2,
         "Processo baixado. Por definição, um processo baixado não pode receber petição "
         "intermediária."},
        {"extinto", extinto, 2,
         "Não pode cadastrar petições intermediarias em processos CANCELADOS ou EXTINTOS!"},
        {"parte excluída", semParte, 7, "Informe a parte do processo ou o nome do peticionário."},
        {"parte de outro processo", parteDeOutro, 7,
         "Informe a parte do processo ou o nome do peticionário."},
        {"depósito sem valor", deposito, 9, "Informe o valor e a data do depósito judicial."},
        {"processo inexistente", outraComarca, 1, "Processo não encontrado nesta comarca."},
    };
    // Taken once for the whole list, since none of these saves may write anything.
    const QString antes = Escrito();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const Resposta r = Salvar(*estacao, kEscrivao, c.peticao);
        EXPECT_EQ(r.erro, c.erro);
        EXPECT_EQ(r.msg, QString::fromUtf8(c.msg));
    }
    EXPECT_EQ(Escrito(), antes);

    // Another user's id is refused before anything is read.
    const Resposta alheio = Salvar(*estacao, kJuiz, Peticao{});
    EXPECT_EQ(alheio.erro, -1);
    EXPECT_EQ(Escrito(), antes);
}

TEST_F(PeticaoIntermediariaBanco, BoletoSoServeAUmaPeticao) {
    auto estacao = Estacao(kEscrivao);
    const int boleto = BoletoId(21010000091LL);  // costs of case 1028, phase 2
    const int inicial = BoletoId(21010000001LL);
    ASSERT_GT(boleto, 0);
    // The initial costs of this case: the case's own slip, never a petition's.
    ExecutarAdmin(QStringLiteral("update tblCustas set intProcessoId = 1028 where intBoletoId = %1")
                      .arg(inicial));
    Peticao comBoleto;
    comBoleto.processo = 1028;
    comBoleto.processoParte = 1028;
    comBoleto.tipo = 699;  // a costed type
    comBoleto.boletoId = boleto;
    // This save attaches the slip. The refusals that follow depend on it, so the test stops if it
    // fails.
    const Resposta primeira = Salvar(*estacao, kEscrivao, comBoleto);
    ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();

    Peticao deOutroProcesso = comBoleto;
    deOutroProcesso.processo = 124;
    deOutroProcesso.processoParte = QVariant();
    deOutroProcesso.naoVinculada = QStringLiteral("FULANO");
    Peticao faseInicial = comBoleto;
    faseInicial.boletoId = inicial;
    Peticao internetRepetido = comBoleto;
    // An Internet slip is sent by number and value instead of by id. This number already belongs
    // to a registered slip, hence -8 and not -7.
    internetRepetido.boletoId = QVariant();
    internetRepetido.internet = QStringLiteral("S");
    internetRepetido.numeroInternet = 21010000091LL;
    internetRepetido.valorBoleto = 10.0;
    const struct {
        const char* caso;
        const Peticao& peticao;
        int erro;
    } recusas[] = {
        {"o mesmo boleto de novo", comBoleto, -7},
        {"em outro processo", deOutroProcesso, -7},
        {"custas da fase inicial", faseInicial, -7},
        {"número da Internet já cadastrado", internetRepetido, -8},
    };
    // Counted after the first save, so its rows belong to the baseline.
    const QString antes = Escrito();
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Salvar(*estacao, kEscrivao, c.peticao).erro, c.erro);
    }
    EXPECT_EQ(Escrito(), antes);

    // A new Internet number is registered with the petition; a type without
    // costs keeps no slip.
    Peticao internet = internetRepetido;
    internet.numeroInternet = 55555555555LL;
    const Resposta nova = Salvar(*estacao, kEscrivao, internet);
    ASSERT_EQ(nova.erro, 0) << nova.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto b join tblPeticaoIntermediaria "
                                    "pi on pi.intBoletoId = b.intBoletoId where b.intNumeroBoleto "
                                    "= 55555555555 and b.bolInternet = 'S' and b.monValorBoleto = "
                                    "10 and pi.intPeticaoIntermediariaId = %1")
                         .arg(nova.id)),
              1);
    Peticao semCustas = comBoleto;
    semCustas.tipo = 711;
    // The same slip was refused with -7 for type 699. With type 711 the save succeeds and the slip
    // is dropped, so the petition's slip column is null.
    semCustas.boletoId = inicial;
    const Resposta sem = Salvar(*estacao, kEscrivao, semCustas);
    ASSERT_EQ(sem.erro, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = %1 and intBoletoId is null")
                         .arg(sem.id)),
              1);
}

TEST_F(PeticaoIntermediariaBanco, DuasEstacoesComOMesmoBoletoUmaERecusada) {
    const int boleto = BoletoId(21010000091LL);
    auto primeira = Estacao(kEscrivao);
    auto segunda = Estacao(kDistribuidor);
    Peticao p;
    p.processo = 1028;
    p.processoParte = 1028;
    p.tipo = 699;
    p.boletoId = boleto;
    // The open transaction keeps the first save uncommitted while the second station tries the
    // same slip. Without it the save would commit at once and there would be nothing to wait for.
    primeira->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Salvar(*primeira, kEscrivao, p).erro, 0);
    Resposta daSegunda;
    // The first function commits the first station and the second saves on the other one. The
    // result tells whether the second really waited, so -7 is shown to come from a wait and not
    // from a save that started after the commit.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*segunda),
        [&] { primeira->Executar(QStringLiteral("commit")); },
        [&] { daSegunda = Salvar(*segunda, kDistribuidor, p); });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(daSegunda.erro, -7);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria where "
                                    "intBoletoId = %1")
                         .arg(boleto)),
              1);
}

TEST_F(PeticaoIntermediariaBanco, AlterarEApagarSeguemOPerfilDaSessao) {
    auto escrivao = Estacao(kEscrivao);
    Peticao distribuidorTipo;
    distribuidorTipo.tipo = 710;  // a distribution type, not a secretariat's
    const Resposta r = Salvar(*escrivao, kEscrivao, distribuidorTipo);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    Peticao alteracao = distribuidorTipo;
    // Carrying the id makes the following saves alterations of the clerk's petition; the other
    // fields are sent again in full.
    alteracao.alterar = r.id;
    alteracao.observacao = QStringLiteral("Alterada.\n   Resp: TESTE\n   Resp: TESTE");

    auto juiz = Estacao(kJuiz);
    const Resposta doJuiz = Salvar(*juiz, kJuiz, alteracao);
    EXPECT_EQ(doJuiz.erro, 5);
    EXPECT_EQ(doJuiz.msg,
              QStringLiteral("Você não tem permissão para alterar essa petição intermediária"));
    const Resposta apagaJuiz = Excluir(*juiz, kJuiz, kProcesso, r.id);
    EXPECT_EQ(apagaJuiz.erro, 5);
    EXPECT_EQ(apagaJuiz.msg,
              QStringLiteral("Petição não pode ser apagada por não ter sido criada neste setor "));

    // The distribution alters its own types; the administration any.
    auto distribuidor = Estacao(kDistribuidor);
    EXPECT_EQ(Salvar(*distribuidor, kDistribuidor, alteracao).erro, 0);
    auto admin = Estacao(kAdmin);
    // The administration also changes the type. The query below expects 711 in the petition and in
    // its movement, which must be altered together.
    alteracao.tipo = 711;
    EXPECT_EQ(Salvar(*admin, kAdmin, alteracao).erro, 0);
    Query q(Admin(),
            QStringLiteral("select pi.strObservacao, pi.intTipoPeticaoId, m.intTipoPeticaoId as "
                           "movTipo from tblPeticaoIntermediaria pi join tblMovimento m on "
                           "m.intMovimentoId = pi.intMovimentoId where "
                           "pi.intPeticaoIntermediariaId = :id"));
    q.ParamByName("id") = r.id;
    q.Open();
    EXPECT_EQ(q.FieldByName("strObservacao").AsString(), alteracao.observacao);
    EXPECT_EQ(q.FieldByName("intTipoPeticaoId").AsInteger(), 711);
    EXPECT_EQ(q.FieldByName("movTipo").AsInteger(), 711);

    // An alteration of a petition of another case is no alteration.
    Peticao deOutro = alteracao;
    // The petition belongs to case 123, so naming 124 must be answered with 4 even for the
    // administration.
    deOutro.processo = 124;
    EXPECT_EQ(Salvar(*admin, kAdmin, deOutro).erro, 4);

    // The administration's profile (11) deletes, with the petition's protocol.
    const Resposta apaga = Excluir(*admin, kAdmin, kProcesso, r.id);
    EXPECT_EQ(apaga.erro, 0) << apaga.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = %1")
                         .arg(r.id)),
              0);
}

TEST_F(PeticaoIntermediariaBanco, EnvioCarimbaUmaVezSoDoSetorDeOrigem) {
    // Demonstration petitions 2 and 3 wait at the distribution for sector 2;
    // 3 is made to leave the appeal panel's secretariat instead.
    ExecutarAdmin(QStringLiteral(
        "update tblProtocoloPeticaoIntermediaria set intSetorOrigemId = 71"
        " where intPeticaoIntermediariaId = 3;"
        // A case selected in the same batch table with the petition's number.
        "insert into tblProtocolo (intMunicipioComarcaId, IntProcessoId, IntSetorId, IntUsuarioId,"
        " bolProtocolo, intTipoItem) values (2101, 2, 205, 2, 1, 1)"));
    auto distribuidor = Estacao(kDistribuidor);
    // Marks a petition for sending and returns 1 if it was taken, 0 if not. The cast to integer
    // lets the answer be read as a number.
    auto selecionar = [](Conexao& c, const Usuario& u, int peticao) {
        Query q(c, QStringLiteral("select fnSelecionarPeticaoEnvio(2101, :p, :u)::integer as ok"));
        q.ParamByName("p") = peticao;
        q.ParamByName("u") = u.id;
        q.Open();
        return q.FieldByName("ok").AsInteger();
    };
    EXPECT_EQ(selecionar(*distribuidor, kDistribuidor, 2), 1);
    EXPECT_EQ(selecionar(*distribuidor, kDistribuidor, 3), 0);
    // Item type 2 marks petitions and 1 marks cases. The case row numbered 2 prepared above must
    // not be counted with petition 2.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where intTipoItem = 2")), 1);

    // Nothing is sent that did not leave the session's sector.
    const Resposta alheia = Enviar(*distribuidor, kDistribuidor, 3);
    EXPECT_EQ(alheia.erro, 1);
    EXPECT_EQ(
        alheia.msg,
        QStringLiteral("A petição intermediária nº 3 não está pendente de envio neste setor."));

    EXPECT_EQ(Enviar(*distribuidor, kDistribuidor, 2).erro, 0);
    // Sending also removes the petition from the selection.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where intTipoItem = 2")), 0);
    // A second send of the same petition (another workstation) finds it sent.
    auto outra = Estacao(kDistribuidor);
    EXPECT_EQ(Enviar(*outra, kDistribuidor, 2).erro, 1);
    // The clock still stands where SetUp left it, so the send time is known exactly. One matching
    // row shows that the second attempt neither added nor restamped anything.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocoloPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = 2 and intStatusProtocoloId = 1 "
                                    "and dtaEnvio = timestamp '2026-12-16 10:00'")),
              1);

    // Clearing the petitions' selection leaves the case's.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProtocolo (intMunicipioComarcaId, IntProcessoId, IntSetorId, IntUsuarioId,"
        " bolProtocolo, intTipoItem) values (2101, 3, 205, 2, 1, 2)"));
    // Null in place of a petition number clears the whole petition selection of user 2, the
    // distributor. The row to clear was inserted directly, as petition 3 cannot be selected from
    // this sector.
    Query limpar(*distribuidor, QStringLiteral("select fnRetirarPeticaoEnvio(2101, null, 2)"));
    limpar.Open();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where intTipoItem = 2")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where intTipoItem = 1 and "
                                    "IntProcessoId = 2")),
              1);
    // A sent petition can no longer be selected.
    EXPECT_EQ(selecionar(*distribuidor, kDistribuidor, 2), 0);
}

}  // namespace
