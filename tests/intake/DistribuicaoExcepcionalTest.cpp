// The exceptional registration as the distribution procedure decides it:
// which periods admit an opening date, which profiles may register, what
// a refusal leaves behind, what a success keeps, and two workstations
// registering one old number at once.

#include <gtest/gtest.h>

#include <QString>
#include <thread>
#include <vector>

#include "intake/ExecutarDistribuicao.h"
#include "platform/db/Query.h"
#include "support/DistribuicaoTeste.h"
#include "support/EntradaDistribuicaoTeste.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::Resultado;

// The registrations are sent from the registry office's workstation, whose
// menu opens the exceptional registration: the demonstration clerk.
class DistribuicaoExcepcionalTest : public DistribuicaoTeste {
  protected:
    // A fatal failure in the base SetUp only returns from that function, so it is checked here
    // before a connection is opened on what the base prepared.
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        if (HasFatalFailure()) return;
        AbrirComoPerfil(cartorio, Banco(), kEscrivao);
    }

    void TearDown() override {
        cartorio.Close();
        DistribuicaoTeste::TearDown();
    }

    // Opened on 15/03/2022 in the district by the clerk from his sector (2),
    // directed to court 90.
    static EntradaDistribuicaoExcepcional Excepcional(const QVariant& antigo = QVariant()) {
        EntradaDistribuicaoExcepcional e = ExcepcionalDeTeste(90, 90001, 90, kEscrivao.usuarioId);
        e.ParteAtiva = QStringLiteral("AUTOR EXCEPCIONAL");
        e.PartePassiva = QStringLiteral("RÉU EXCEPCIONAL");
        e.NumeroProcessoAntigo = antigo;
        return e;
    }

    // Every registration goes through here with its connection as a parameter, so a test can
    // change the profile or use two workstations. Ler turns the reply into the code, message and
    // case number the tests read.
    Resultado Registrar(Conexao& conexao, const EntradaDistribuicaoExcepcional& e) {
        return Ler(ExecutarDistribuicaoExcepcional(conexao, e));
    }

    // Everything a registration writes, counted at once.
    QString Escrito() {
        // Four row counts and one sum, joined with slashes so that one comparison covers them all.
        // The counters are summed because a distribution can raise an existing row without adding
        // one; coalesce is needed because a null sum over no rows would make the whole string
        // null.
        return Valor(QStringLiteral(
                         "select (select count(*) from tblProcesso) || '/' || (select count(*) "
                         "from tblDistribuicao) || '/' || (select count(*) from tblParte) || '/' "
                         "|| (select count(*) from tblProcessoStatusHistorico) || '/' || "
                         "(select coalesce(sum(intQuantidade), 0) from tblQuantidadeDistribuicao)"))
            .toString();
    }

    // Ends on 15/03/2022, the very date the test registrations carry, so a success also shows that
    // the last day counts as inside the period.
    static constexpr const char* kPeriodoP =
        "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, chrTipo)"
        " values (2101, '2022-03-01', '2022-03-15', 'P')";
    Conexao cartorio;

    // Covers the whole of March, so the date does fall inside it and only the type 'A' can account
    // for a refusal.
    static constexpr const char* kPeriodoA =
        "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, chrTipo)"
        " values (2101, '2022-03-01', '2022-03-31', 'A')";
};

constexpr const char* kRecusaPeriodo =
    "O processo não pode ser cadastrado como excepcional. Data de Abertura não Pertence a um "
    "Período Excepcional";

TEST_F(DistribuicaoExcepcionalTest, SoPeriodoDeCadastroOuDeVaraExternaDoSetorAdmiteAData) {
    // Court 91 has a period of its own; the clerk's sector 2 distributes for it
    // from outside, his other sector 3 does not; sector 205 does, but the
    // clerk holds no profile there.
    ExecutarAdmin(QStringLiteral(
        "insert into tblSetorVaraDistribuicao (intSetorId, intMunicipioComarcaId, intVaraId, "
        "bolDistribuicaoExterna) values (2, 2101, 91, 'S'), (3, 2101, 91, 'N'), "
        "(205, 2101, 91, 'S')"));
    // The period belongs to court 91 while the registration is directed to court 90: what admits
    // the date is the court the sector distributes for from outside, not the court that receives
    // the case.
    const QString periodoVara = QStringLiteral(
        "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio, "
        "dtaTermino) values (2101, 91, '2022-03-10', '2022-03-20')");
    struct Caso {
        const char* nome;
        QString periodos;
        int setor;
        int erro;
    };
    // The three rows with periodoVara differ only in the sector: 2 has the external link and is
    // admitted, 3 has the link marked 'N', and 205 has it marked 'S' but the user has no profile
    // there.
    const std::vector<Caso> casos = {
        {"período de cadastro, último dia", QString::fromUtf8(kPeriodoP), 2, 0},
        {"período da vara externa do setor", periodoVara, 2, 0},
        {"período de atualização apenas", QString::fromUtf8(kPeriodoA), 2, 20},
        {"período da vara que o setor não distribui de fora", periodoVara, 3, 20},
        {"período da vara de um setor que o usuário não tem", periodoVara, 205, 20},
        {"nenhum período", QString(), 2, 20},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both tables are emptied before each case; otherwise the 'P' period of the first row
        // would still admit the date in the rows that expect code 20.
        ExecutarAdmin(QStringLiteral(
            "delete from tblPeriodoExcepcional; delete from tblPeriodoExcepcionalVara"));
        if (!caso.periodos.isEmpty()) ExecutarAdmin(caso.periodos);
        EntradaDistribuicaoExcepcional e = Excepcional();
        e.SetorID = caso.setor;
        // Taken anew in each case, because the successful cases before it have already raised the
        // counts.
        const QString antes = Escrito();
        const Resultado r = Registrar(cartorio, e);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        if (caso.erro == 20) {
            EXPECT_EQ(r.msg, QString::fromUtf8(kRecusaPeriodo));
            EXPECT_EQ(Escrito(), antes);
        } else {
            EXPECT_TRUE(r.msg.isEmpty());
            EXPECT_GT(r.processo, 0);
        }
    }
}

// The same court is tried both ways: its own period lets an exceptional registration in, and keeps
// an ordinary petition out.
TEST_F(DistribuicaoExcepcionalTest, VaraUnicaFechadaPeloProprioPeriodoRecebeOCadastro) {
    // Competence 91 has one court (95); its own period covers the date and
    // the clerk's sector distributes for it from outside.
    ExecutarAdmin(QStringLiteral(
        "insert into tblSetorVaraDistribuicao (intSetorId, intMunicipioComarcaId, intVaraId, "
        "bolDistribuicaoExterna) values (2, 2101, 95, 'S');"
        "insert into tblPeriodoExcepcionalVara (intMunicipioComarcaId, intVaraId, dtaInicio, "
        "dtaTermino) values (2101, 95, '2022-03-01', '2022-03-31')"));
    EntradaDistribuicaoExcepcional e = Excepcional();
    // Excepcional directs the case to court 90, so the type is changed and the court and its
    // secretariat cleared; the competence alone must then lead to court 95.
    e.TipoDistribuicao = 4;
    e.VaraID = 0;
    e.SecretariaID = 0;
    e.CompetenciaId = 91;
    const Resultado r = Registrar(cartorio, e);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(VaraDoProcesso(r.processo), 95);

    // An ordinary petition on a date of that period still passes the court
    // over.
    EXPECT_EQ(Distribuir(Peticao(4, 91)).erro, 0);  // today: no period
    // Moves the period from March 2022 to one day either side of now. The petition accepted just
    // above is then refused, and the period is the only thing that changed between the two.
    ExecutarAdmin(QStringLiteral(
        "update tblPeriodoExcepcionalVara set dtaInicio = now() - interval '1 day', dtaTermino = "
        "now() + interval '1 day'"));
    EXPECT_NE(Distribuir(Peticao(4, 91)).erro, 0);
}

TEST_F(DistribuicaoExcepcionalTest, SucessoGuardaDataENumeroAntigo) {
    ExecutarAdmin(QString::fromUtf8(kPeriodoP));
    // The old number becomes the case's own key: "12011" must come back as case 12011 as well as
    // being stored as text.
    const Resultado r = Registrar(cartorio, Excepcional(QStringLiteral("12011")));
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.processo, 12011);
    EXPECT_EQ(Valor(QStringLiteral("select strNumeroProcessoAntigo || '|' || "
                                   "to_char(dtaAbertura, 'DD/MM/YYYY') || '|' || bolExcepcional "
                                   "from tblProcesso where intMunicipioComarcaId = 2101 and "
                                   "intProcessoId = 12011"))
                  .toString(),
              QStringLiteral("12011|15/03/2022|S"));
    // Without an old number nothing is kept in its place.
    const Resultado semAntigo = Registrar(cartorio, Excepcional(QStringLiteral("")));
    ASSERT_EQ(semAntigo.erro, 0) << semAntigo.msg.toStdString();
    // Checked with isNull on the value itself, since converting it to a string would make a null
    // and an empty text look alike.
    EXPECT_TRUE(Valor(QStringLiteral("select strNumeroProcessoAntigo from tblProcesso where "
                                     "intMunicipioComarcaId = 2101 and intProcessoId = %1")
                          .arg(semAntigo.processo))
                    .isNull());
}

TEST_F(DistribuicaoExcepcionalTest, SoOsPerfisDeCartorioEMagistradoCadastram) {
    ExecutarAdmin(QString::fromUtf8(kPeriodoP));
    struct Caso {
        const char* login;
        const char* perfil;
        int usuario;
        int setor;
        int erro;
    };
    const std::vector<Caso> casos = {
        {"escrivao", "perfil_cartorio", 3, 2, 0},
        {"juiz", "perfil_magistrado", 4, 4, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.login);
        Conexao conexao;
        conexao.Open(ParametrosUsuario(QString::fromUtf8(caso.login), QStringLiteral("lumora")));
        // A role name is an identifier and cannot be a bound parameter, so it is put into the
        // text. From here on the connection acts with that profile's rights.
        conexao.Executar(QStringLiteral("set role %1").arg(QString::fromUtf8(caso.perfil)));
        EntradaDistribuicaoExcepcional e = Excepcional();
        e.UsuarioId = caso.usuario;
        e.SetorID = caso.setor;
        const Resultado r = Registrar(conexao, e);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
    }

    // The distribution profile distributes petitions, never exceptional
    // cases.
    Conexao distribuidor;
    distribuidor.Open(ParametrosUsuario(QStringLiteral("distribuidor"), QStringLiteral("lumora")));
    distribuidor.Executar(QStringLiteral("set role perfil_distribuicao"));
    EntradaDistribuicaoExcepcional e = Excepcional();
    e.UsuarioId = 2;
    // The 'P' period is still in place, so the date is admissible and code 21, not 20, shows that
    // the profile is what was refused.
    const QString antes = Escrito();
    const Resultado recusa = Registrar(distribuidor, e);
    EXPECT_EQ(recusa.erro, 21) << recusa.msg.toStdString();
    EXPECT_EQ(Escrito(), antes);
}

TEST_F(DistribuicaoExcepcionalTest, DuasEstacoesComOMesmoNumeroAntigoGeramUmProcesso) {
    ExecutarAdmin(QString::fromUtf8(kPeriodoP));
    Conexao primeira;
    AbrirComoPerfil(primeira, Banco(), kEscrivao);
    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kEscrivao);
    // Opened by hand so that the first registration stays uncommitted while the second one runs.
    primeira.Executar(QStringLiteral("begin"));
    const Resultado r1 = Registrar(primeira, Excepcional(QStringLiteral("11800")));
    // Comes before the thread is started: a fatal assertion returns from the test, and destroying
    // a thread not yet joined would end the whole program.
    ASSERT_EQ(r1.erro, 0) << r1.msg.toStdString();
    // The second waits on the first's row, then sees it.
    Resultado r2;
    // Needs a thread of its own because the call does not return while it waits for the first
    // transaction, which this thread has still to commit.
    std::thread outra([&] { r2 = Registrar(segunda, Excepcional(QStringLiteral("11800"))); });
    // Gives the second registration time to reach the first's uncommitted row before the commit.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    primeira.Executar(QStringLiteral("commit"));
    // r2 is written by the other thread, so it may be read only after the join.
    outra.join();
    EXPECT_EQ(r2.erro, 11) << r2.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso where intMunicipioComarcaId "
                                    "= 2101 and intProcessoId = 11800")),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblDistribuicao where "
                                    "intMunicipioComarcaId = 2101 and intProcessoId = 11800")),
              1);
}

}  // namespace
