/*
 * Checks the logon against a real PostgreSQL server, from the password test to the roles a user
 * may assume. The administrator's connection prepares rows and inspects the results, the shared
 * logon account calls sp_ValidaUsuario, and users connect with their own login and take a profile
 * with SET ROLE. SetUp adds users and profiles for the cases that need an inactive user, another
 * município or an awkward password. Permissions are compared as SQLSTATEs through EstadoDe, where
 * an empty text means that the statement ran. The last test follows the trigger that turns profile
 * rows into PostgreSQL role memberships.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <optional>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"

using ::testing::ElementsAreArray;

namespace {

// Must stay equal to the literal that SetUp hashes for its own users, or their logons would fail.
const QString kSenhaDemo = QStringLiteral("lumora");
// One text for a wrong password, an unknown user and an empty login, so the answer does not tell
// which of them was at fault.
const QString kSenhaInvalida = QStringLiteral("Usuário inexistente ou senha inválida.");
// A password that would break any statement it was pasted into.
const QString kSenhaComAspas =
    QStringLiteral("a'b'' ; drop table tblUsuario; -- \"x\" \\ é $$ :senha");

// Fixture that extends the base database with a second configuration, in município 2102, and three
// users: 90 is inactive although his profile row is active, 91 has a profile in 2102 alone, and 92
// gets the password full of quotes.
class LogonBancoTest : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // test the inserts would run on a database that was not prepared.
        if (HasFatalFailure()) return;
        // Users of this database only: no login role, so their rows grant no
        // roles (roles are shared by the whole cluster).
        ExecutarAdmin(QStringLiteral(R"(
            insert into tblConfig (intConfigId, intMunicipioId, strForum) values (2, 2102, 'Fórum de Santa Luzia');
            insert into tblUsuario (intUsuarioId, strUsuario, strNome, strSenha, bolAtivo) values
                (90, 'INATIVO', 'Usuário Inativo', crypt('lumora', gen_salt('bf', 8)), 'N'),
                (91, 'SEMPERFIL', 'Usuário de Outra Comarca', crypt('lumora', gen_salt('bf', 8)), 'S'),
                (92, 'ASPAS', 'Usuário das Aspas', null, 'S');
            insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, bolAtivo) values
                (90, 2101, 3, 205, 'S'),
                (91, 2102, 3, 205, 'S'),
                (92, 2101, 3, 205, 'S');
            insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, bolAtivo) values
                (4, 2101, 11, 5, 'N');
        )"));
        // User 92 was inserted with a null hash because this password goes in as a bound value,
        // never as part of the statement. It takes 52 bytes in UTF-8, below the 72 that blowfish
        // hashing reads, so a character more or less at its end still changes the result.
        Query senha(Admin(), QStringLiteral(
                                 "update tblUsuario set strSenha = crypt(:senha, gen_salt('bf', 8))"
                                 " where intUsuarioId = 92"));
        senha.ParamByName(u"senha") = kSenhaComAspas;
        senha.ExecSQL();
    }

    // Whether `login` holds `papel` in PostgreSQL, directly.
    bool Membro(const QString& login, const QString& papel) {
        // In pg_auth_members, roleid is the role granted and member the one who holds it. A role
        // or login that does not exist joins to nothing, so the count is 0 and the answer false,
        // not an error.
        Query q(Admin(),
                QStringLiteral(
                    "select count(*) as n from pg_auth_members m"
                    " join pg_roles g on g.oid = m.roleid join pg_roles u on u.oid = m.member"
                    " where g.rolname = :papel and u.rolname = :login"));
        q.ParamByName(u"papel") = papel;
        q.ParamByName(u"login") = login;
        q.Open();
        return q.FieldByName(u"n").AsInteger() == 1;
    }
};

// Runs a statement on the connection; the SQLSTATE of its failure, empty when
// it ran.
QString EstadoDe(Conexao& conexao, const QString& sql) {
    try {
        Query q(conexao, sql);
        q.ExecSQL();
        return {};
    } catch (const ErroBanco& e) {
        // A failure without a code, such as a lost connection, gets a prefix and its message;
        // returned as an empty text it would pass for success.
        return e.sqlState().isEmpty() ? QStringLiteral("sem SQLSTATE: ") + e.mensagem()
                                      : e.sqlState();
    }
}

TEST_F(LogonBancoTest, ValidaUsuarioPelaContaDeLogon) {
    Conexao logon;
    logon.Open(ParametrosLogon());

    // Nine columns joined by "|", with NULL as nothing: the leading bar is an empty strmensagem
    // and the double bar after the role an empty strsenhaperfil. Then come profile 4, its sector
    // 2, cartório 1 and município 2101. The distribution row has no cartório, hence "205||2101".
    const QString cartorio1 = QStringLiteral(
        "|perfil_cartorio||Cartório|4|Cartório do 1º Ofício - 1ª Vara Cível|2|1|2101");
    const QString cartorio2 =
        QStringLiteral("|perfil_cartorio||Cartório|4|Secretaria da 2ª Vara Criminal|3|2|2101");
    const QString distribuicao =
        QStringLiteral("|perfil_distribuicao||Distribuição|3|Distribuição|205||2101");
    // An empty linhas has two meanings, told apart by senhaInvalida: when true the call must fail
    // with 28P01, when false the password is accepted but the user has no profile to offer in that
    // configuration.
    struct Caso {
        const char* nome;
        QString login;
        QString senha;
        int configId;
        bool senhaInvalida;  // 28P01 expected
        QStringList linhas;  // the columns of each row joined by "|", NULL as empty
    };
    // The login is trimmed and its case ignored, while the password is taken exactly: other case
    // or a trailing space is refused. The password is judged before the user's state, so an
    // inactive user with a wrong one gets the general refusal and not the notice. The
    // configuration chooses the município: semperfil gets no row with 1 and one row with 2, and
    // the unknown 999 gives no rows rather than an error.
    const Caso casos[] = {
        {"dois perfis, pela ordem do perfil e do setor",
         QStringLiteral("escrivao"),
         kSenhaDemo,
         1,
         false,
         {cartorio1, cartorio2}},
        {"perfil inativo fica de fora",
         QStringLiteral("juiz"),
         kSenhaDemo,
         1,
         false,
         {QStringLiteral("|perfil_magistrado||Magistrado|1|Gabinete do Juiz|4||2101")}},
        {"login em maiúsculas e com espaços",
         QStringLiteral("  ESCRIVAO "),
         kSenhaDemo,
         1,
         false,
         {cartorio1, cartorio2}},
        {"senha errada", QStringLiteral("juiz"), QStringLiteral("errada"), 1, true, {}},
        {"senha com outra caixa", QStringLiteral("juiz"), QStringLiteral("LUMORA"), 1, true, {}},
        {"senha vazia", QStringLiteral("juiz"), QString(), 1, true, {}},
        {"usuário inexistente", QStringLiteral("ninguem"), kSenhaDemo, 1, true, {}},
        {"login vazio", QString(), kSenhaDemo, 1, true, {}},
        {"usuário inativo",
         QStringLiteral("inativo"),
         kSenhaDemo,
         1,
         false,
         {QStringLiteral("Usuário inativo. Entre em contato com o administrador.||||||||")}},
        {"usuário inativo com senha errada",
         QStringLiteral("inativo"),
         QStringLiteral("x"),
         1,
         true,
         {}},
        {"sem perfil na comarca escolhida", QStringLiteral("semperfil"), kSenhaDemo, 1, false, {}},
        {"perfil na comarca da outra configuração",
         QStringLiteral("semperfil"),
         kSenhaDemo,
         2,
         false,
         {QStringLiteral("|perfil_distribuicao||Distribuição|3|Distribuição|205||2102")}},
        {"demo sem perfil na outra configuração",
         QStringLiteral("escrivao"),
         kSenhaDemo,
         2,
         false,
         {}},
        {"configuração inexistente", QStringLiteral("escrivao"), kSenhaDemo, 999, false, {}},
        {"senha com aspas e SQL",
         QStringLiteral("aspas"),
         kSenhaComAspas,
         1,
         false,
         {distribuicao}},
        {"senha com aspas, um caractere a menos",
         QStringLiteral("aspas"),
         kSenhaComAspas.chopped(1),
         1,
         true,
         {}},
        {"senha com aspas, com espaço no fim",
         QStringLiteral("aspas"),
         kSenhaComAspas + u' ',
         1,
         true,
         {}},
    };

    const QStringList colunas{QStringLiteral("strmensagem"),    QStringLiteral("strusuarioperfil"),
                              QStringLiteral("strsenhaperfil"), QStringLiteral("strperfil"),
                              QStringLiteral("intperfilid"),    QStringLiteral("strsetor"),
                              QStringLiteral("intsetorid"),     QStringLiteral("intcartorioid"),
                              QStringLiteral("intmunicipioid")};
    // One query serves all cases, so each pass also shows that it can be opened again after a
    // refusal, with its three parameters replaced.
    Query valida(logon,
                 QStringLiteral("select * from sp_ValidaUsuario(:login, :senha, :intconfigid)"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        valida.ParamByName(u"login") = caso.login;
        valida.ParamByName(u"senha") = caso.senha;
        valida.ParamByName(u"intconfigid") = caso.configId;
        try {
            valida.Open();
        } catch (const ErroBanco& e) {
            EXPECT_TRUE(caso.senhaInvalida) << e.what();
            EXPECT_EQ(e.sqlState().toStdString(), "28P01");
            EXPECT_EQ(e.mensagem().toStdString(), kSenhaInvalida.toStdString());
            // A refused call leaves no result to read, so the column checks below are skipped.
            continue;
        }
        EXPECT_FALSE(caso.senhaInvalida) << "aceitou a senha";
        // The logon reads these columns, in this order; the ones after them
        // serve the profile change.
        ASSERT_GE(valida.FieldCount(), colunas.size());
        QStringList nomes;
        for (int c = 0; c < colunas.size(); ++c)
            nomes.append(valida.Fields(c).FieldName().toLower());
        EXPECT_EQ(nomes, colunas);
        QStringList linhas;
        // Runs zero times when there is no profile, which leaves linhas empty as those cases
        // expect.
        for (; !valida.Eof(); valida.Next()) {
            QStringList valores;
            for (int c = 0; c < colunas.size(); ++c) valores.append(valida.Fields(c).AsString());
            linhas.append(valores.join(u'|'));
        }
        // The order counts: of two rows with profile 4, sector 2 must come before sector 3.
        EXPECT_THAT(linhas, ElementsAreArray(caso.linhas));
        // A single row that does not start with "|" carries a message instead of a profile, as for
        // the inactive user.
        if (caso.linhas.size() == 1 && !caso.linhas.first().startsWith(u'|')) {
            // AsString shows NULL and an empty text alike, so IsNull is asked here, and up to
            // FieldCount to include the columns after the nine compared above.
            for (int c = 1; c < valida.FieldCount(); ++c)
                EXPECT_TRUE(valida.Fields(c).IsNull()) << c;
        }
    }
    // The refused calls above must not leave a transaction open on the connection either.
    EXPECT_EQ(logon.TransacoesAbertas(), 0);
}

TEST_F(LogonBancoTest, ContaDeLogonSoLeAConfiguracao) {
    Conexao logon;
    logon.Open(ParametrosLogon());
    // An empty estado means that the statement must run; just the configuration with its município
    // does. 42501 is PostgreSQL's code for insufficient privilege, expected for single columns,
    // for a function call and for SET ROLE alike.
    const struct {
        const char* sql;
        const char* estado;
    } casos[] = {
        {"select intConfigId, strForum, strMunicipio from tblConfig join tblMunicipio using (intMunicipioId)",
         ""},
        {"select * from tblUsuario", "42501"},
        {"select strUsuario from tblUsuario", "42501"},
        {"select * from tblUsuarioPerfil", "42501"},
        {"select * from tblPerfil", "42501"},
        {"select * from lumorapg_migracao", "42501"},
        {"update tblConfig set strVersao = '9'", "42501"},
        {"select fnSincronizarPerfisUsuario(1)", "42501"},
        {"set role perfil_administrador", "42501"},
        {"set role rollumorapg", "42501"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.sql);
        // EstadoDe returns the refusal instead of throwing, so the loop goes on to the next
        // statement on the same connection.
        EXPECT_EQ(EstadoDe(logon, QString::fromUtf8(caso.sql)).toStdString(), caso.estado);
    }
}

TEST_F(LogonBancoTest, UsuarioEntraComSuaSenhaEAssumeSoSeusPerfis) {
    // Each login is paired with the profile it holds and one that it must not be able to assume.
    const struct {
        const char* login;
        const char* seuPerfil;
        const char* outroPerfil;
    } usuarios[] = {
        {"juiz", "perfil_magistrado", "perfil_administrador"},
        {"escrivao", "perfil_cartorio", "perfil_distribuicao"},
        {"distribuidor", "perfil_distribuicao", "perfil_magistrado"},
        {"admin", "perfil_administrador", "perfil_cartorio"},
    };
    for (const auto& u : usuarios) {
        SCOPED_TRACE(u.login);
        // A connection for each user, ended with the iteration, so a role taken by SET ROLE does
        // not carry over to the next login.
        Conexao conexao;
        conexao.Open(ParametrosUsuario(QString::fromUtf8(u.login), kSenhaDemo));
        // NOINHERIT: before SET ROLE only the logon procedures are open.
        EXPECT_EQ(EstadoDe(conexao, QStringLiteral("select * from tblConfig")).toStdString(),
                  "42501");
        // Run while no role is assumed yet: a user has to be able to register the logon and list
        // his profiles before choosing one.
        EXPECT_EQ(
            EstadoDe(
                conexao,
                QStringLiteral("select sp_login('%1', 'lumora')").arg(QString::fromUtf8(u.login)))
                .toStdString(),
            "");
        EXPECT_EQ(
            EstadoDe(conexao, QStringLiteral("select * from sp_ValidaUsuario('%1', 'lumora', 1)")
                                  .arg(QString::fromUtf8(u.login)))
                .toStdString(),
            "");

        // PostgreSQL judges SET ROLE by the memberships of the session's login, so being connected
        // and validated is not enough for another profile. A role name is an identifier and cannot
        // be a bound parameter, hence the arg.
        EXPECT_EQ(
            EstadoDe(conexao, QStringLiteral("set role %1").arg(QString::fromUtf8(u.outroPerfil)))
                .toStdString(),
            "42501");
        EXPECT_EQ(
            EstadoDe(conexao, QStringLiteral("set role %1").arg(QString::fromUtf8(u.seuPerfil)))
                .toStdString(),
            "");
        // What every profile reads; the password hash stays out of reach.
        for (
            const char* sql :
            {"select * from tblConfig", "select * from tblMunicipio", "select * from tblUF",
             "select * from tblSetor", "select * from tblCartorio", "select * from tblPerfil",
             "select * from tblSetorVaraDistribuicao",
             "select intUsuarioId, strUsuario, strNome, bolAtivo, dtaUltimoAcesso from tblUsuario",
             "select getdate(), fnData103(getdate()), isnull(null::text, ''), fnRemoverMascara('1.2-3')"}) {
            // The statement is added to the failure text because the trace above names just the
            // login.
            EXPECT_EQ(EstadoDe(conexao, QString::fromUtf8(sql)).toStdString(), "") << sql;
        }
        // Reading is granted by column: the list with intUsuarioId and strNome ran above, but
        // naming strSenha is refused, and so would be a "select *" on this table.
        EXPECT_EQ(
            EstadoDe(conexao, QStringLiteral("select strSenha from tblUsuario")).toStdString(),
            "42501");
        // The loop includes admin, so this holds for perfil_administrador as well: direct updates
        // of the user table are refused to every profile tested here.
        EXPECT_EQ(
            EstadoDe(conexao, QStringLiteral("update tblUsuario set strNome = 'x'")).toStdString(),
            "42501");
        EXPECT_EQ(EstadoDe(conexao, QStringLiteral("select * from tblUsuarioPerfil")).toStdString(),
                  "42501");
    }

    // Here the server itself turns the password down while connecting, before any procedure is
    // called, so the error is known by its type.
    try {
        Conexao conexao;
        conexao.Open(ParametrosUsuario(QStringLiteral("juiz"), QStringLiteral("errada")));
        FAIL() << "o PostgreSQL aceitou a senha errada";
    } catch (const ErroBanco& e) {
        EXPECT_EQ(e.tipo(), ErroBanco::Tipo::Autenticacao) << e.what();
    }
}

TEST_F(LogonBancoTest, SpLoginSoMarcaOProprioUsuario) {
    // Read through the administrator's connection, apart from the session under test. A NULL date
    // becomes nullopt, meaning that the user's access was not registered yet.
    const auto ultimoAcesso = [&](const char* usuario) -> std::optional<QDateTime> {
        Query q(Admin(),
                QStringLiteral("select dtaUltimoAcesso from tblUsuario where strUsuario = :u"));
        q.ParamByName(u"u") = QString::fromUtf8(usuario);
        q.Open();
        if (q.FieldByName(u"dtaUltimoAcesso").IsNull()) return std::nullopt;
        return q.FieldByName(u"dtaUltimoAcesso").AsDateTime();
    };
    // Both dates must start out empty, or the later checks could not tell a new mark from an old
    // one.
    ASSERT_FALSE(ultimoAcesso("ESCRIVAO"));
    ASSERT_FALSE(ultimoAcesso("JUIZ"));

    Conexao juiz;
    juiz.Open(ParametrosUsuario(QStringLiteral("juiz"), kSenhaDemo));
    Query login(juiz, QStringLiteral("select sp_login(:login, :senha)"));
    // The session belongs to juiz, but the name and password given are the valid ones of escrivao.
    // The call raises no error, yet neither user may be marked.
    login.ParamByName(u"login") = QStringLiteral("escrivao");
    login.ParamByName(u"senha") = kSenhaDemo;
    login.Open();
    EXPECT_FALSE(ultimoAcesso("ESCRIVAO"));
    EXPECT_FALSE(ultimoAcesso("JUIZ"));

    // The name is trimmed and its case ignored before it is compared with the session's login, so
    // this counts as juiz himself.
    login.ParamByName(u"login") = QStringLiteral(" JUIZ ");
    login.Open();
    EXPECT_FALSE(ultimoAcesso("ESCRIVAO"));
    const auto marcado = ultimoAcesso("JUIZ");
    ASSERT_TRUE(marcado);
    // Two minutes either way allow for the time the test takes and for a small difference between
    // the clocks of server and client.
    EXPECT_LT(std::abs(marcado->secsTo(QDateTime::currentDateTime())), 120);
}

// The trigger keeps the user's PostgreSQL profile roles in step with the
// user's profile rows.
TEST_F(LogonBancoTest, PerfisDoUsuarioViramPapeis) {
    // A login role of this test alone; roles are shared by the whole cluster.
    const QString login = QStringLiteral("u") + Banco();
    // Drops the role however the test ends, also after a failed assertion. It is set up before the
    // role is created, which is why the statement says "if exists".
    struct ApagarAoSair {
        std::function<void()> apagar;
        ~ApagarAoSair() { apagar(); }
    } apagarPapel{[&] {
        // An exception that left a destructor would end the whole test program, so a failed drop
        // is reported as a test failure instead.
        try {
            ExecutarAdmin(
                QStringLiteral("drop role if exists %1").arg(Admin().CitarIdentificador(login)));
        } catch (const ErroBanco& e) {
            ADD_FAILURE() << "não foi possível apagar o papel " << login.toStdString() << ": "
                          << e.what();
        }
    }};
    // The role must exist before the profile rows arrive, since Membro looks for the membership of
    // a real login.
    ExecutarAdmin(
        QStringLiteral("create role %1 login noinherit").arg(Admin().CitarIdentificador(login)));
    Query usuario(
        Admin(),
        QStringLiteral("insert into tblUsuario (intUsuarioId, strUsuario, strSenha, bolAtivo)"
                       " values (95, :login, crypt('x', gen_salt('bf', 8)), 'S')"));
    // Stored in upper case although the role was created without that change, so the trigger has
    // to match the two names regardless of case.
    usuario.ParamByName(u"login") = login.toUpper();
    usuario.ExecSQL();

    // The steps build on one another and must keep their order. Rows 9501 and 9502 both give
    // profile 1, so turning off 9501 changes nothing and turning off 9502 as well takes the role
    // away. Deactivating the user removes it although the row is still active, and reactivating
    // brings it back. Moving 9502 to profile 4 swaps one role for the other, and deleting the rows
    // leaves none.
    const struct {
        const char* sql;
        bool magistrado;
        bool cartorio;
    } passos[] = {
        {"insert into tblUsuarioPerfil (intUsuarioPerfilId, intUsuarioId, intMunicipioId, intPerfilId, intSetorId)"
         " values (9501, 95, 2101, 1, 4)",
         true, false},
        {"insert into tblUsuarioPerfil (intUsuarioPerfilId, intUsuarioId, intMunicipioId, intPerfilId, intSetorId)"
         " values (9502, 95, 2101, 1, 5)",
         true, false},
        {"update tblUsuarioPerfil set bolAtivo = 'N' where intUsuarioPerfilId = 9501", true, false},
        {"update tblUsuarioPerfil set bolAtivo = 'N' where intUsuarioPerfilId = 9502", false,
         false},
        {"update tblUsuarioPerfil set bolAtivo = 'S' where intUsuarioPerfilId = 9502", true, false},
        {"update tblUsuario set bolAtivo = 'N' where intUsuarioId = 95", false, false},
        {"update tblUsuario set bolAtivo = 'S' where intUsuarioId = 95", true, false},
        {"update tblUsuarioPerfil set intPerfilId = 4, intCartorioId = 1 where intUsuarioPerfilId = 9502",
         false, true},
        {"delete from tblUsuarioPerfil where intUsuarioId = 95", false, false},
    };
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.sql);
        ExecutarAdmin(QString::fromUtf8(passo.sql));
        // Both roles are checked after every step, so a grant left over from an earlier profile
        // shows up as well as one that is missing.
        EXPECT_EQ(Membro(login, QStringLiteral("perfil_magistrado")), passo.magistrado);
        EXPECT_EQ(Membro(login, QStringLiteral("perfil_cartorio")), passo.cartorio);
    }

    // A user row named like the shared logon account hands it nothing.
    ExecutarAdmin(
        QStringLiteral("insert into tblUsuario (intUsuarioId, strUsuario, bolAtivo)"
                       " values (96, 'LUMORAPG_LOGON', 'S')"));
    // Refused even though the administrator's connection makes the insert: the row would give
    // profile 11 to the account that everyone connects with before logging on.
    EXPECT_EQ(EstadoDe(Admin(),
                       QStringLiteral("insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId,"
                                      " intPerfilId, intSetorId) values (96, 2101, 11, 5)"))
                  .toStdString(),
              "42501");
    EXPECT_FALSE(Membro(QStringLiteral("lumorapg_logon"), QStringLiteral("perfil_administrador")));

    // A profile whose role is not a profile role is refused, not granted.
    ExecutarAdmin(
        QStringLiteral("insert into tblPerfil values (50, 'Intruso', 'pg_read_all_data')"));
    // User 95 and its role still exist, so the refusal comes from the profile. 42704 is the code
    // for an undefined object, used here although pg_read_all_data is a real role of PostgreSQL:
    // it is not one of the profile roles.
    EXPECT_EQ(EstadoDe(Admin(),
                       QStringLiteral("insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId,"
                                      " intPerfilId, intSetorId) values (95, 2101, 50, 5)"))
                  .toStdString(),
              "42704");
    // The error code alone would not prove this, so the membership itself is looked up.
    EXPECT_FALSE(Membro(login, QStringLiteral("pg_read_all_data")));
}

}  // namespace
