#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "platform/db/Query.h"
#include "shell/FormAlterarSenha.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/BancoTeste.h"
#include "support/MensagensRoteiro.h"

namespace {

const QString kSenhaAlterada = QStringLiteral("Senha alterada com sucesso.");
const QString kNaoAlterada = QStringLiteral("Não foi possível alterar a senha.");

// The machine's and the installation's settings of one test, in a folder of
// its own; the installation hands out two default passwords.
class ConfiguracaoDoTeste {
  public:
    ConfiguracaoDoTeste() {
        qputenv("LUMORAPG_REGISTRO", (pasta.path() + QStringLiteral("/registro.ini")).toUtf8());
        qputenv("LUMORAPG_INSTALACAO", Instalacao().toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        DefinirInstalacao(QStringLiteral("senhas/padrao"),
                          QStringList{QStringLiteral("Senha@Padrao"), QStringLiteral("mudar123")});
    }
    QString Instalacao() const { return pasta.path() + QStringLiteral("/instalacao.ini"); }
    void DefinirInstalacao(const QString& chave, const QVariant& valor) {
        QSettings(Instalacao(), QSettings::IniFormat).setValue(chave, valor);
    }
    void DefinirRegistro(const QString& nome, const QString& valor) {
        QSettings(pasta.path() + QStringLiteral("/registro.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("3.0/") + nome, valor);
    }

    QTemporaryDir pasta;
};

// Runs the forced change; a dialog it opens gets `digitado` as new password
// and confirmation and is closed without saving. Answers whether one opened.
bool VerificarFechandoODialogo(TFormPrincipal& principal, bool& resultado,
                               const QString& digitado) {
    bool abriu = false;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<TFormAlterarSenha*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        abriu = true;
        dialogo->NovaSenha->setText(digitado);
        dialogo->Confirmacao->setText(digitado);
        dialogo->FecharClick();
    });
    vigia.start();
    resultado = principal.VerificarTrocaSenha();
    return abriu;
}

// ------------------------------------------------------------ which password forces a change

class TrocaForcada : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(configuracao.pasta.isValid()); }
    ConfiguracaoDoTeste configuracao;
    MensagensRoteiro mensagens;
};

// Empty, the login itself or a default password (case and surrounding blanks
// ignored) force the dialog. Closing it without saving ends the program and
// never makes the typed text the session's password.
TEST_F(TrocaForcada, SenhaFracaAbreODialogoEFecharSemSalvarEncerra) {
    struct Caso {
        const char* nome;
        const char* login;
        const char* senha;
        bool forca;
    } casos[] = {
        {"senha igual ao login, com brancos e maiúsculas", "joao", " Joao ", true},
        {"login com brancos e maiúsculas", " JOAO ", "joao", true},
        {"senha vazia", "joao", "", true},
        {"senha padrão da instalação em outra caixa", "joao", "MUDAR123", true},
        {"outra senha padrão", "maria", "senha@padrao ", true},
        {"senha própria", "joao", "k9#Trovoada", false},
        {"login contido na senha", "joao", "joao2024", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormPrincipal principal;
        principal.Sessao.Login = QString::fromUtf8(c.login);
        principal.Sessao.Senha = QString::fromUtf8(c.senha);
        bool continua = false;
        const bool abriu =
            VerificarFechandoODialogo(principal, continua, QStringLiteral("Digitada#Nao#Salva"));
        EXPECT_EQ(abriu, c.forca);
        EXPECT_EQ(continua, !c.forca);
        EXPECT_EQ(principal.Sessao.Senha, QString::fromUtf8(c.senha));
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    }
}

TEST_F(TrocaForcada, SemSenhasPadraoNaInstalacaoSoVazioELoginForcam) {
    configuracao.DefinirInstalacao(QStringLiteral("senhas/padrao"), QStringList{});
    EXPECT_TRUE(SenhasPadrao().isEmpty());
    TFormPrincipal principal;
    principal.Sessao.Login = QStringLiteral("joao");
    principal.Sessao.Senha = QStringLiteral("mudar123");
    bool continua = false;
    EXPECT_FALSE(VerificarFechandoODialogo(principal, continua, {}));
    EXPECT_TRUE(continua);
}

// ------------------------------------------------------------ against the database

class AlterarSenha : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(configuracao.pasta.isValid());
        configuracao.DefinirRegistro(QStringLiteral("Servidor"), Servidor());
        configuracao.DefinirRegistro(QStringLiteral("Database"), Banco());
        const ParametrosConexao logon = ParametrosLogon();
        configuracao.DefinirInstalacao(QStringLiteral("logon/login"), logon.login);
        configuracao.DefinirInstalacao(QStringLiteral("logon/senha"), logon.senha);
    }

    void TearDown() override {
        principal.reset();
        // Login roles belong to the whole cluster: each test drops its own.
        for (const QString& login : usuarios_)
            ExecutarAdmin(QStringLiteral("drop role if exists ") +
                          Admin().CitarIdentificador(login));
        BancoTeste::TearDown();
    }

    // A user of this test alone (its own login role, never a demonstration
    // user), with a magistrate's profile in the demonstration district and
    // the given password (none: the login itself, in capitals).
    QString CriarUsuario(QString senha) {
        const QString login = QStringLiteral("s%1_%2").arg(Banco()).arg(usuarios_.size());
        if (senha.isEmpty()) senha = login.toUpper();
        const int id = 950 + static_cast<int>(usuarios_.size());
        usuarios_.append(login);
        Query papel(Admin(),
                    QStringLiteral("select format('create role %I login noinherit password %L', "
                                   ":login::text, :senha::text)"));
        papel.ParamByName("login") = login;
        papel.ParamByName("senha") = senha;
        papel.Open();
        ExecutarAdmin(papel.Fields(0).AsString());
        Query usuario(Admin(),
                      QStringLiteral("insert into tblUsuario (intUsuarioId, strUsuario, strSenha) "
                                     "values (:id, :login, crypt(:senha, gen_salt('bf', 8)))"));
        usuario.ParamByName("id") = id;
        usuario.ParamByName("login") = login;
        usuario.ParamByName("senha") = senha;
        usuario.ExecSQL();
        Query perfil(Admin(),
                     QStringLiteral("insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, "
                                    "intPerfilId, intSetorId) values (:id, 2101, 1, 4)"));
        perfil.ParamByName("id") = id;
        perfil.ExecSQL();
        return login;
    }

    // Logs the user on as the program does: the logon's check, then the
    // session's own connection.
    void Entrar(const QString& login, const QString& senha) {
        TFormLogon logon;
        logon.Login->setText(login);
        logon.Senha->setText(senha);
        logon.Image2Click();
        ASSERT_FALSE(logon.NaoLogado) << mensagens.Textos().join(u'|').toStdString();
        principal = std::make_unique<TFormPrincipal>();
        ASSERT_TRUE(IniciarSessao(*principal, logon.Dados))
            << mensagens.Textos().join(u'|').toStdString();
        mensagens.Limpar();
    }

    // PostgreSQL's own answer: does the login open a connection with it?
    bool Conecta(const QString& login, const QString& senha) {
        try {
            ::Conexao conexao;
            conexao.Open(ParametrosUsuario(login, senha));
            return true;
        } catch (const ErroBanco&) {
            return false;
        }
    }

    // The logon's check of the password (sp_ValidaUsuario).
    bool LogonAceita(const QString& login, const QString& senha) {
        try {
            ::Conexao conexao;
            conexao.Open(ParametrosLogon());
            Query valida(conexao,
                         QStringLiteral("select * from sp_ValidaUsuario(:login, :senha, 1)"));
            valida.ParamByName("login") = login;
            valida.ParamByName("senha") = senha;
            valida.Open();
            return !valida.IsEmpty();
        } catch (const ErroBanco&) {
            return false;
        }
    }

    QString Valor(const QString& sql, const QString& login) {
        Query consulta(Admin(), sql);
        consulta.ParamByName("login") = login;
        consulta.Open();
        return consulta.Fields(0).AsString();
    }
    QString Hash(const QString& login) {
        return Valor(QStringLiteral("select strSenha from tblUsuario where strUsuario = :login"),
                     login);
    }
    QString SenhaDoPapel(const QString& login) {
        return Valor(QStringLiteral("select rolpassword from pg_authid where rolname = :login"),
                     login);
    }

    ConfiguracaoDoTeste configuracao;
    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;

  private:
    QStringList usuarios_;
};

// The dialog's rules, in the order a user meets them, on one user: only the
// last case changes the password, in the user's record and in the user's
// PostgreSQL login alike.
TEST_F(AlterarSenha, RegrasDoDialogo) {
    const QString inicial = QStringLiteral("Inicial#2024");
    const QString nova = QStringLiteral("Nova#Senha1");
    const QString login = CriarUsuario(inicial);
    Entrar(login, inicial);
    const QString hashInicial = Hash(login);
    const QString papelInicial = SenhaDoPapel(login);

    struct Caso {
        const char* nome;
        QString atual;
        QString nova;
        QString confirmacao;
        QString mensagem;
        bool alterada;
    } casos[] = {
        {"nova senha em branco", inicial, QStringLiteral("   "), QStringLiteral("   "),
         QStringLiteral("Você deve digitar a nova senha."), false},
        {"confirmação diferente só na caixa", inicial, nova, nova.toLower(),
         QStringLiteral("Você deve digitar duas senhas iguais."), false},
        {"senha atual errada", QStringLiteral("Errada#2024"), nova, nova, kNaoAlterada, false},
        {"senha atual com outra caixa", inicial.toUpper(), nova, nova, kNaoAlterada, false},
        {"troca aceita", inicial, nova, nova, kSenhaAlterada, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        auto dialogo = TFormModelo::Criar<TFormAlterarSenha>(principal.get());
        EXPECT_EQ(dialogo->LabUsuario->text(), login);
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Alterar Senha"));
        dialogo->SenhaAtual->setText(c.atual);
        dialogo->NovaSenha->setText(c.nova);
        dialogo->Confirmacao->setText(c.confirmacao);
        dialogo->ToolButton1Click();

        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem});
        EXPECT_EQ(dialogo->SenhaAlterada, c.alterada);
        EXPECT_EQ(principal->Sessao.Senha, c.alterada ? nova : inicial);
        EXPECT_EQ(Hash(login) != hashInicial, c.alterada);
        EXPECT_EQ(SenhaDoPapel(login) != papelInicial, c.alterada);
        EXPECT_EQ(principal->Sessao.Conexao.TransacoesAbertas(), 0);
    }

    // PostgreSQL itself: the old password no longer opens a connection nor
    // passes the logon's check; the new one does both.
    EXPECT_FALSE(Conecta(login, inicial));
    EXPECT_TRUE(Conecta(login, nova));
    EXPECT_FALSE(LogonAceita(login, inicial));
    EXPECT_TRUE(LogonAceita(login, nova));
    // Stored as a salted slow hash and a SCRAM verifier, never the text.
    EXPECT_TRUE(Hash(login).startsWith(QStringLiteral("$2a$08$"))) << Hash(login).toStdString();
    EXPECT_FALSE(Hash(login).contains(nova));
    EXPECT_TRUE(SenhaDoPapel(login).startsWith(QStringLiteral("SCRAM-SHA-256$")));
    EXPECT_FALSE(SenhaDoPapel(login).contains(nova));
}

// A logon with the login as password: the dialog is forced, Enter in the
// confirmation saves, and the shared connection opens again as the user with
// the new password.
TEST_F(AlterarSenha, TrocaForcadaDepoisDoLogonReconectaComANovaSenha) {
    const QString login = CriarUsuario({});
    const QString fraca = login.toUpper();
    const QString nova = QStringLiteral("Forte#2025");

    Entrar(login, fraca);
    bool abriu = false;
    QTimer::singleShot(20, [&] {
        auto* dialogo = qobject_cast<TFormAlterarSenha*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        abriu = true;
        dialogo->SenhaAtual->setText(fraca);
        dialogo->NovaSenha->setText(nova);
        dialogo->Confirmacao->setText(nova);
        dialogo->Confirmacao->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(dialogo->Confirmacao, &enter);
        if (QApplication::activeModalWidget() == dialogo) dialogo->FecharClick();
    });
    EXPECT_TRUE(principal->VerificarTrocaSenha()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(mensagens.Textos(), QStringList{kSenhaAlterada});
    EXPECT_EQ(principal->Sessao.Senha, nova);

    ASSERT_TRUE(principal->Sessao.Conexao.Connected());
    EXPECT_EQ(principal->Sessao.Conexao.Parametros().senha, nova);
    Query quem(principal->Sessao.Conexao,
               QStringLiteral("select session_user::text, current_user::text"));
    quem.Open();
    EXPECT_EQ(quem.Fields(0).AsString(), login);
    EXPECT_EQ(quem.Fields(1).AsString(), QStringLiteral("perfil_magistrado"));
    EXPECT_TRUE(principal->SqlPerfil.Active());
    EXPECT_FALSE(Conecta(login, fraca));
    EXPECT_TRUE(Conecta(login, nova));
}

// The function changes only the connected user's own password, and only as
// a whole: a refused verifier leaves the record as it was.
TEST_F(AlterarSenha, SoAPropriaSenhaESempreInteira) {
    const QString senhaA = QStringLiteral("Senha#A1");
    const QString senhaB = QStringLiteral("Senha#B1");
    const QString a = CriarUsuario(senhaA);
    const QString b = CriarUsuario(senhaB);
    Entrar(a, senhaA);
    const QString hashA = Hash(a);
    const QString hashB = Hash(b);

    // B's password, right, from A's session.
    EXPECT_FALSE(
        AlterarSenhaUsuario(principal->Sessao.Conexao, b, senhaB, QStringLiteral("Tomada#1")));
    EXPECT_EQ(Hash(b), hashB);
    EXPECT_TRUE(Conecta(b, senhaB));
    EXPECT_FALSE(Conecta(b, QStringLiteral("Tomada#1")));

    // A verifier that is not one is refused before anything is written.
    Query direta(principal->Sessao.Conexao,
                 QStringLiteral("select sp_AlterarSenha(:login, :atual, :nova, :verificador)"));
    direta.ParamByName("login") = a;
    direta.ParamByName("atual") = senhaA;
    direta.ParamByName("nova") = QStringLiteral("Outra#A2");
    direta.ParamByName("verificador") = QStringLiteral("Outra#A2");
    EXPECT_THROW(direta.Open(), ErroBanco);
    EXPECT_EQ(Hash(a), hashA);
    EXPECT_TRUE(Conecta(a, senhaA));
}

}  // namespace
