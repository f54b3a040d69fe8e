// The register of users in the database: its functions called directly, as
// a workstation (or psql) would, by a restricted administrator of the
// demonstration district and by the unrestricted one. Every login a test
// makes carries the test database's name, since roles belong to the whole
// cluster, and is dropped at the end.

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <thread>

#include "admin/CadastroUsuarioRegras.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "platform/db/VerificadorScram.h"
#include "shell/FormAlterarSenha.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "support/EntradaPerfil.h"
#include "support/PapeisTeste.h"

namespace {

// The unrestricted administrator of the demonstration (profile 11).
UsuarioPapel AdministradorIrrestrito() {
    return {QStringLiteral("admin"), QStringLiteral("perfil_administrador"), 1, 11, 5, -1};
}

constexpr int kComarca = 2101;
constexpr int kOutraComarca = 2110;  // the appeal panel's district
constexpr int kUsuarioOutraComarca = 7101;

class CadastroUsuarioBancoTest : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        restrito_ = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
        ConectarPapel(restrito, QStringLiteral("rolAdministracao"));
        Conectar(irrestrito, AdministradorIrrestrito());
    }

    void TearDown() override {
        restrito.Close();
        irrestrito.Close();
        for (const QString& login : logins_)
            ExecutarAdmin(QStringLiteral("drop role if exists ") +
                          Admin().CitarIdentificador(login.toLower()));
        BancoTestePerfil::TearDown();
    }

    // A login no other test database uses.
    QString Login(const QString& nome) {
        const QString login = (nome + QStringLiteral("_") + Banco()).left(63).toUpper();
        logins_.append(login);
        return login;
    }

    // Makes a user through the function, as `conexao`'s operator; the
    // password chosen comes back in `senha`.
    int Cadastrar(Conexao& conexao, const QString& login, const QString& matricula,
                  int comarca = kComarca, QString* senha = nullptr) {
        const QString temporaria = GerarSenhaTemporaria();
        Query q(conexao, QStringLiteral("select fnCadastrarUsuario(:login, 'Novo Usuário',"
                                        " :matricula, 'S', :comarca, :senha, :verificador) as id"));
        q.ParamByName("login") = login;
        q.ParamByName("matricula") = matricula;
        q.ParamByName("comarca") = comarca;
        q.ParamByName("senha") = temporaria;
        q.ParamByName("verificador") = VerificadorScram(conexao, login, temporaria);
        q.Open();
        if (senha) *senha = temporaria;
        return q.FieldByName("id").AsInteger();
    }

    // The SQLSTATE of a statement on `conexao`, empty when it ran.
    static QString Estado(Conexao& conexao, const QString& sql) { return EstadoDe(conexao, sql); }

    bool Conecta(const QString& login, const QString& senha) {
        try {
            Conexao c;
            c.Open(ParametrosUsuario(login.toLower(), senha));
            return true;
        } catch (const ErroBanco&) {
            return false;
        }
    }

    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).AsString() : QString();
    }

    QStringList Lista(Conexao& conexao, bool inativos = false, int comarca = kComarca) {
        Query q(conexao, QStringLiteral("select strUsuario from fnUsuariosCadastro(:i, :c)"));
        q.ParamByName("i") = inativos;
        q.ParamByName("c") = comarca;
        q.Open();
        QStringList logins;
        for (q.First(); !q.Eof(); q.Next()) logins << q.Fields(0).AsString();
        return logins;
    }

    Conexao restrito;
    Conexao irrestrito;
    UsuarioPapel restrito_;

  private:
    QStringList logins_;
};

// A new user logs on with the temporary password shown once, is held to
// change it, and logs on with the new one only; switched off he cannot log
// on and his profile rows are off; switched on again he logs on, his rows
// stay off.
TEST_F(CadastroUsuarioBancoTest, NovoUsuarioTrocaSenhaTemporariaEDesativado) {
    const QString login = Login(QStringLiteral("novo"));
    QString senha;
    const int id = Cadastrar(restrito, login, QStringLiteral("M-") + login, kComarca, &senha);
    ASSERT_GE(id, 100000);
    EXPECT_EQ(Texto(QStringLiteral("select strUsuario || ' ' || bolSenhaTemporaria || ' ' ||"
                                   " intMunicipioCadastroId || ' ' || (strSenha ~ '^\\$2')"
                                   " from tblUsuario where intUsuarioId = %1")
                        .arg(id)),
              login + QStringLiteral(" S 2101 true"));
    EXPECT_EQ(Texto(QStringLiteral("select rolcanlogin::text || rolinherit::text from pg_roles"
                                   " where rolname = lower('%1')")
                        .arg(login)),
              QStringLiteral("truefalse"));

    // His first profile row: the logon takes its role before anything runs.
    Query perfil(
        restrito,
        QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2101, 4, 2, 'S')").arg(id));
    perfil.Open();
    EXPECT_EQ(Texto(QStringLiteral(
                        "select count(*) from pg_auth_members m"
                        " join pg_roles g on g.oid = m.roleid and g.rolname = 'perfil_cartorio'"
                        " join pg_roles r on r.oid = m.member and r.rolname = lower('%1')")
                        .arg(login)),
              QStringLiteral("1"));
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from tblUsuarioConfig where intUsuarioId = %1")
                        .arg(id)),
              QStringLiteral("1"));
    const UsuarioPapel comoCartorio{
        login.toLower(), QStringLiteral("perfil_cartorio"), id, 4, 2, -1};
    {
        Conexao usuario;
        AbrirComoUsuario(usuario, ParametrosUsuario(login.toLower(), senha), comoCartorio);
        EXPECT_TRUE(SenhaTemporaria(usuario));
        EXPECT_FALSE(AlterarSenhaUsuario(usuario, login, QStringLiteral("errada"),
                                         QStringLiteral("Nova.Senha.42")));
        EXPECT_TRUE(SenhaTemporaria(usuario));
        EXPECT_TRUE(AlterarSenhaUsuario(usuario, login, senha, QStringLiteral("Nova.Senha.42")));
        EXPECT_FALSE(SenhaTemporaria(usuario));
    }
    EXPECT_FALSE(Conecta(login, senha));
    EXPECT_TRUE(Conecta(login, QStringLiteral("Nova.Senha.42")));

    Query desligar(restrito,
                   QStringLiteral("select fnAlterarUsuario(%1, 'Novo Usuário', :m, 'N')").arg(id));
    desligar.ParamByName("m") = QStringLiteral("M-") + login;
    desligar.Open();
    EXPECT_FALSE(Conecta(login, QStringLiteral("Nova.Senha.42")));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolAtivo, '') from tblUsuarioPerfil"
                                   " where intUsuarioId = %1")
                        .arg(id)),
              QStringLiteral("N"));
    EXPECT_FALSE(Lista(restrito).contains(login));
    EXPECT_TRUE(Lista(restrito, true).contains(login));

    Query religar(restrito,
                  QStringLiteral("select fnAlterarUsuario(%1, 'Novo Usuário', :m, 'S')").arg(id));
    religar.ParamByName("m") = QStringLiteral("M-") + login;
    religar.Open();
    EXPECT_TRUE(Conecta(login, QStringLiteral("Nova.Senha.42")));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(bolAtivo, '') from tblUsuarioPerfil"
                                   " where intUsuarioId = %1")
                        .arg(id)),
              QStringLiteral("N"));
    // Still no profile role while the row stays off.
    EXPECT_EQ(
        Texto(QStringLiteral("select count(*) from pg_auth_members m"
                             " join pg_roles r on r.oid = m.member and r.rolname = lower('%1')")
                  .arg(login)),
        QStringLiteral("0"));

    // A reset hands out a new temporary password, which the logon must have changed.
    const QString nova = GerarSenhaTemporaria();
    Query zerar(restrito, QStringLiteral("select fnZerarSenhaUsuario(%1, :s, :v)").arg(id));
    zerar.ParamByName("s") = nova;
    zerar.ParamByName("v") = VerificadorScram(restrito, login, nova);
    zerar.Open();
    EXPECT_FALSE(Conecta(login, QStringLiteral("Nova.Senha.42")));
    // His row is off: he logs on, but holds no profile to work with.
    EXPECT_TRUE(Conecta(login, nova));
}

// Logins and matrículas: letters, digits, "." and "_" only; none already
// a user's or any role's; a matrícula once, also when a user is edited.
TEST_F(CadastroUsuarioBancoTest, LoginEMatriculaUnicos) {
    const QString login = Login(QStringLiteral("unico"));
    const int id = Cadastrar(restrito, login, QStringLiteral("U-") + login);
    const QString repetido = QStringLiteral(
        "Você está informando um(a) LOGIN/MATRÍCULA JÁ "
        "EXISTENTE no sistema.");
    struct Caso {
        const char* nome;
        QString login;
        QString matricula;
        QString estado;
    };
    const Caso casos[] = {
        {"login de outro usuário", login.toLower(), QStringLiteral("outra-1"), "23505"},
        {"matrícula de outro usuário", Login(QStringLiteral("outro")), QStringLiteral("U-") + login,
         "23505"},
        {"nome de um papel do banco", QStringLiteral("PERFIL_CARTORIO"), QStringLiteral("outra-2"),
         "23505"},
        {"o login compartilhado", QStringLiteral("lumorapg_logon"), QStringLiteral("outra-3"),
         "23505"},
        {"caractere proibido", QStringLiteral("nome;drop"), QStringLiteral("outra-4"), "22023"},
        {"longo demais", QString(64, u'a'), QStringLiteral("outra-5"), "22023"},
    };
    for (const Caso& c : casos) {
        QString estado;
        try {
            Cadastrar(restrito, c.login, c.matricula);
        } catch (const ErroBanco& erro) {
            estado = erro.sqlState();
            if (estado == u"23505") {
                EXPECT_TRUE(QString::fromUtf8(erro.what()).contains(repetido)) << c.nome;
            }
        }
        EXPECT_EQ(estado, c.estado) << c.nome;
    }
    // Editing: the matrícula of another user is refused too.
    EXPECT_EQ(
        Estado(restrito, QStringLiteral("select fnAlterarUsuario(%1, 'x', 'T915', 'S')").arg(id)),
        QStringLiteral("23505"));
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from tblUsuario where strMatricula = 'U-%1'")
                        .arg(login)),
              QStringLiteral("1"));
}

// Two workstations making the same login at once: one user, one refusal.
TEST_F(CadastroUsuarioBancoTest, DuasEstacoesUmLogin) {
    const QString login = Login(QStringLiteral("duplo"));
    std::optional<Transacao> primeira;
    primeira.emplace(restrito);
    Cadastrar(restrito, login, QStringLiteral("D1-") + login);

    Conexao segunda;
    Conectar(segunda, AdministradorIrrestrito());
    QString estado;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(segunda), [&] { primeira->Confirmar(); },
        [&] {
            try {
                Cadastrar(segunda, login, QStringLiteral("D2-") + login);
            } catch (const ErroBanco& erro) {
                estado = erro.sqlState();
            }
        });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(estado, QStringLiteral("23505"));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(strMatricula, ',') from tblUsuario"
                                   " where lower(strUsuario) = lower('%1')")
                        .arg(login)),
              QStringLiteral("D1-") + login);
}

// Without profile 11 an administrator acts only in his district, never on
// himself or on a holder of profile 11, never grants profile 10 or 11:
// each refused with 42501, called straight as psql would. The
// unrestricted administrator does the same calls.
TEST_F(CadastroUsuarioBancoTest, EscaladasRecusadas) {
    const int proprio = restrito_.usuarioId;
    const QString login = Login(QStringLiteral("alvo"));
    const int alvo = Cadastrar(restrito, login, QStringLiteral("A-") + login);
    const QString perfilAdmin = Texto(QStringLiteral(
        "select intUsuarioPerfilId from tblUsuarioPerfil where intUsuarioId = 1 and intPerfilId = 11"));
    const QString outra = QStringLiteral(
                              "select fnCadastrarUsuario('X_%1', 'x', 'x-%1', 'S', 2110,"
                              " 'abcdefgh12', 'x')")
                              .arg(Banco());
    struct Caso {
        const char* nome;
        QString sql;
        bool irrestritoPode;
    };
    const Caso casos[] = {
        {"alterar a si mesmo",
         QStringLiteral("select fnAlterarUsuario(%1, 'x', 'T%1', 'S')").arg(proprio), true},
        {"alterar quem tem perfil 11",
         QStringLiteral("select fnAlterarUsuario(1, 'Administrador do Sistema', '0001', 'S')"),
         true},
        {"zerar a senha de quem tem perfil 11",
         QStringLiteral("select fnZerarSenhaUsuario(1, 'abcdefgh12', 'x')"), false},
        {"dar o perfil 11",
         QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2101, 11, 5, 'S')").arg(alvo),
         true},
        {"dar o perfil 10",
         QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2101, 10, 5, 'S')").arg(alvo),
         false},
        {"dar um perfil noutra comarca",
         QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2110, 3, 71, 'S')").arg(alvo),
         true},
        {"alterar usuário de outra comarca",
         QStringLiteral("select fnAlterarUsuario(%1, 'x', '7101', 'S')").arg(kUsuarioOutraComarca),
         true},
        {"cadastrar noutra comarca", outra, false},
        {"apagar um perfil do administrador",
         QStringLiteral("select fnApagarPerfilCadastro(%1)").arg(perfilAdmin), false},
        {"alterar a si mesmo pelos perfis",
         QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2101, 4, 2, 'S')").arg(proprio),
         true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Estado(restrito, c.sql), QStringLiteral("42501")) << c.nome;
    // Nothing of it happened.
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from tblUsuarioPerfil where intUsuarioId = %1")
                        .arg(alvo)),
              QStringLiteral("0"));
    EXPECT_EQ(Texto(QStringLiteral("select count(*) from tblUsuarioPerfil where intUsuarioId = 1")),
              QStringLiteral("1"));

    // The unrestricted administrator passes the rights check of the same
    // calls (a harmless few are run for real, in a transaction undone).
    for (const Caso& c : casos) {
        if (!c.irrestritoPode) continue;
        Transacao desfeita(irrestrito);
        EXPECT_EQ(Estado(irrestrito, c.sql), QString()) << c.nome;
    }
}

// The restricted list: the users of his district and the users without a
// profile made there, never a holder of profile 11 nor a user of another
// district; the unrestricted list holds them all. Another district's
// list is nobody's to read without administering it.
TEST_F(CadastroUsuarioBancoTest, ListaRestrita) {
    const QString daqui = Login(QStringLiteral("daqui"));
    const QString dali = Login(QStringLiteral("dali"));
    Cadastrar(restrito, daqui, QStringLiteral("Q-") + daqui);
    Cadastrar(irrestrito, dali, QStringLiteral("L-") + dali, kOutraComarca);

    const QStringList restrita = Lista(restrito);
    EXPECT_TRUE(restrita.contains(daqui));
    EXPECT_TRUE(restrita.contains(QStringLiteral("ESCRIVAO")));
    EXPECT_FALSE(restrita.contains(dali));
    EXPECT_FALSE(restrita.contains(QStringLiteral("ADMIN")));
    EXPECT_FALSE(restrita.contains(QStringLiteral("RECURSAL")));
    EXPECT_TRUE(Lista(restrito, false, kOutraComarca).isEmpty());

    const QStringList completa = Lista(irrestrito);
    for (const QString& login : {daqui, dali, QStringLiteral("ADMIN"), QStringLiteral("RECURSAL")})
        EXPECT_TRUE(completa.contains(login)) << login.toStdString();
    // The hash never leaves: the function has no such column.
    Query colunas(restrito, QStringLiteral("select * from fnUsuariosCadastro(true, 2101) limit 1"));
    colunas.Open();
    EXPECT_FALSE(colunas.FindField(u"strSenha").has_value());
}

// Moving a profile row to another district takes the old configuration
// link away only when no other row of the user is left there, and adds the
// new one; deleting the last row of a district takes its link.
TEST_F(CadastroUsuarioBancoTest, LigacoesDeConfiguracao) {
    const QString login = Login(QStringLiteral("config"));
    const int id = Cadastrar(irrestrito, login, QStringLiteral("C-") + login);
    auto gravar = [&](const QString& linha, int comarca, int perfil, int setor) {
        Query q(irrestrito, QStringLiteral("select fnGravarPerfilCadastro(%1, %2, %3, %4, %5, 'S')"
                                           " as id")
                                .arg(linha)
                                .arg(id)
                                .arg(comarca)
                                .arg(perfil)
                                .arg(setor));
        q.Open();
        return q.FieldByName("id").AsString();
    };
    const QString configs = QStringLiteral(
        "select string_agg(intConfigId::text, ',' order by intConfigId) from tblUsuarioConfig"
        " where intUsuarioId = %1");
    const QString primeira = gravar(QStringLiteral("null"), kComarca, 4, 2);
    gravar(QStringLiteral("null"), kComarca, 1, 4);
    EXPECT_EQ(Texto(configs.arg(id)), QStringLiteral("1"));
    // The same comarca, profile and sector twice is refused.
    EXPECT_EQ(Estado(irrestrito, QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2101, 4,"
                                                " 2, 'S')")
                                     .arg(id)),
              QStringLiteral("23505"));
    // A sector the comarca does not have is refused.
    EXPECT_EQ(Estado(irrestrito, QStringLiteral("select fnGravarPerfilCadastro(null, %1, 2110, 3,"
                                                " 2, 'S')")
                                     .arg(id)),
              QStringLiteral("23503"));

    gravar(primeira, kOutraComarca, 3, 71);
    EXPECT_EQ(Texto(configs.arg(id)), QStringLiteral("1,71"));
    const QString ultimaDaqui =
        Texto(QStringLiteral("select intUsuarioPerfilId from tblUsuarioPerfil"
                             " where intUsuarioId = %1 and intMunicipioId = 2101")
                  .arg(id));
    Query apagar(irrestrito, QStringLiteral("select fnApagarPerfilCadastro(%1)").arg(ultimaDaqui));
    apagar.Open();
    EXPECT_EQ(Texto(configs.arg(id)), QStringLiteral("71"));
}

}  // namespace
