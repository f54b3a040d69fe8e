/*
 * Runs the logon form, the start of the session and the main window against scripted message boxes
 * and real settings files. LogonSemBanco points the form at socket folders where nothing listens,
 * so a connection fails and the boxes, the stored values and the chosen server can be checked.
 * Sessao works on a database of the tests' cluster and follows the path from TFormLogon, through
 * the Dados it fills, to IniciarSessao and the connection held by TFormPrincipal. Settings must be
 * written, and answers to prompts queued, before a TFormLogon is built, because its constructor
 * already reads the settings, asks for missing values and lists the units.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "platform/Sistema.h"
#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/FormSplash.h"
#include "shell/Inicializacao.h"
#include "support/BancoTeste.h"
#include "support/ImpressaoQt.h"
#include "support/MensagensRoteiro.h"

namespace {

// CriarUsuario repeats this value as a literal when it creates a login role, so the two must
// change together.
const QString kSenhaDemo = QStringLiteral("lumora");

// Compared as a whole text, so a box that added the server, the database or a driver message would
// fail the test.
const QString kAcessoNegado =
    QStringLiteral("Usuário inexistente ou Senha inválida. Não foi possível conectar!");
// A prefix: the tests append the server as shown to the user and then the database. Both line
// breaks are bare carriage returns and belong to the expected text.
const QString kSemServidor = QStringLiteral(
    "Banco de Dados ou Servidor não encontrado. Não foi possível conectar!\r\rServidor: ");
const QString kOutraFalha = QStringLiteral("Não foi possível conectar!\r\rServidor: ");
const QString kTentativasEsgotadas =
    QStringLiteral("Tentativas esgotadas. O sistema será finalizado agora !");

// The machine's and the installation's settings files of one test, in a
// folder of its own, with the user's data folder beside them.
class AmbienteLogon {
  public:
    // The variables belong to the whole process and stay set after the object is gone, so the
    // object built last decides which files are used. The folder already exists here, since
    // members are constructed before this body runs.
    AmbienteLogon() {
        qputenv("LUMORAPG_REGISTRO", ArquivoRegistro().toUtf8());
        qputenv("LUMORAPG_INSTALACAO", (pasta.path() + QStringLiteral("/instalacao.ini")).toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
    }

    QString ArquivoRegistro() const { return pasta.path() + QStringLiteral("/registro.ini"); }

    // The temporary QSettings writes the file when it is destroyed at the end of the statement, so
    // a form built on the next line finds the value. Names go under the "3.0" group, which
    // LerRegistro adds in the same way.
    void Registro(const QString& nome, const QString& valor) {
        QSettings(ArquivoRegistro(), QSettings::IniFormat)
            .setValue(QStringLiteral("3.0/") + nome, valor);
    }
    // A key that was not written gives an invalid QVariant, which lets a test tell "absent" from
    // "empty".
    QVariant LerRegistro(const QString& nome) const {
        return QSettings(ArquivoRegistro(), QSettings::IniFormat)
            .value(QStringLiteral("3.0/") + nome);
    }
    // No group is added here, unlike Registro: the caller passes it in the key, as in
    // "logon/login".
    void Instalacao(const QString& chave, const QString& valor) {
        QSettings(pasta.path() + QStringLiteral("/instalacao.ini"), QSettings::IniFormat)
            .setValue(chave, valor);
    }
    // A socket folder where no server listens.
    QString SemServidor(const QString& nome) const {
        // Nothing creates this folder, so a connection through it fails at once without depending
        // on the network.
        return pasta.path() + QStringLiteral("/") + nome;
    }

    // Deletes the folder with its files when the object goes, so values from one test cannot reach
    // the next.
    QTemporaryDir pasta;
};

// Fills the two fields and presses the logon picture as a user would. The second click happens
// just when the first one left the profile list open; a refused logon without that list gets a
// single click and so costs a single attempt. isHidden is used because the form is usually not
// shown in these tests, and isVisible would then be false for its children whatever their own
// state.
void Entrar(TFormLogon& logon, const QString& login, const QString& senha) {
    logon.Login->setText(login);
    logon.Senha->setText(senha);
    logon.Image2Click();
    // A user with several profiles in the unit takes the first one offered.
    if (logon.NaoLogado && !logon.ComboPerfil->isHidden()) logon.Image2Click();
}

// A log that cannot be opened reads as an empty string, so a test looking for words in it fails on
// its own check.
QString LerLog() {
    QFile log(Sistema::ArquivoLogErros());
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// ------------------------------------------------------------ without a server

class LogonSemBanco : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes the framework skip the test body, which would otherwise run
    // without settings files.
    void SetUp() override { ASSERT_TRUE(ambiente.pasta.isValid()); }
    AmbienteLogon ambiente;
    // Stands in for the user: it keeps the boxes shown in registros and the prompts in perguntas,
    // and hands out the replies queued with Responder and Digitar.
    MensagensRoteiro mensagens;
};

// Which pair the session takes follows the server list: shown only when a test
// server is configured, and the test pair only for the entry captioned "teste".
TEST_F(LogonSemBanco, ListaDeServidoresEscolheOParDaSessao) {
    // The list needs both a caption and a test server: the first two rows each lack one of them
    // and keep it hidden. The last row has both and picks entry 1, yet stays on the production
    // pair, because its caption is "Homologação".
    struct Caso {
        const char* nome;
        bool temNomeTeste;
        const char* nomeTeste;
        bool temServidorTeste;
        bool listaVisivel;
        int escolha;  // -1: nothing chosen
        bool usaTeste;
    } casos[] = {
        {"sem nome de teste", false, "", true, false, -1, false},
        {"servidor de teste vazio", true, "Teste", false, false, -1, false},
        {"produção escolhida", true, "Teste", true, true, 0, false},
        {"teste escolhido", true, "Teste", true, true, 1, true},
        {"teste em maiúsculas", true, "TESTE", true, true, 1, true},
        {"entrada com outro nome", true, "Homologação", true, true, 1, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh folder for each case, because some rows leave keys out and a value from the row
        // before would fill the gap. From here on the variables point to this folder and not to
        // the fixture's.
        AmbienteLogon ambienteCaso;
        ambienteCaso.Registro(QStringLiteral("Servidor"),
                              ambienteCaso.SemServidor(QStringLiteral("Producao")));
        // Written in mixed case on purpose: the values expected in Dados further down are lower
        // case, as Banco_Producao becoming banco_producao.
        ambienteCaso.Registro(QStringLiteral("Database"), QStringLiteral("Banco_Producao"));
        ambienteCaso.Registro(QStringLiteral("DatabaseTeste"), QStringLiteral("Banco_Teste"));
        // The key is left out altogether when the case has no caption, rather than written as an
        // empty value.
        if (c.temNomeTeste)
            ambienteCaso.Registro(QStringLiteral("NomeServidorTeste"),
                                  QString::fromUtf8(c.nomeTeste));
        if (c.temServidorTeste)
            ambienteCaso.Registro(QStringLiteral("ServidorTeste"),
                                  ambienteCaso.SemServidor(QStringLiteral("Teste")));
        mensagens.Limpar();

        TFormLogon logon;
        // The production caption is written when missing.
        EXPECT_EQ(ambienteCaso.LerRegistro(QStringLiteral("NomeServidor")).toString(),
                  QStringLiteral("Produção"));
        EXPECT_EQ(!logon.ComboServidor->isHidden(), c.listaVisivel);
        EXPECT_EQ(!logon.lblServidor->isHidden(), c.listaVisivel);
        if (c.listaVisivel) {
            // Fatal, because the checks below read entries 0 and 1.
            ASSERT_EQ(logon.ComboServidor->count(), 2);
            EXPECT_EQ(logon.ComboServidor->itemText(0), QStringLiteral("Produção"));
            EXPECT_EQ(logon.ComboServidor->itemText(1), QString::fromUtf8(c.nomeTeste));
            logon.ComboServidor->setCurrentIndex(c.escolha);
            // Changing the index from code opens no popup, so the handler for its closing has to
            // be called by hand for the choice to take effect.
            logon.ComboServidorCloseUp();
        }
        // Building the form already tried to list the units and failed, which leaves a box behind.
        // It must go before the count of one box below can speak for the logon alone.
        mensagens.Limpar();
        Entrar(logon, QStringLiteral("juiz"), kSenhaDemo);

        const QString servidor = ambienteCaso.SemServidor(c.usaTeste ? QStringLiteral("Teste")
                                                                     : QStringLiteral("Producao"));
        const QString banco =
            c.usaTeste ? QStringLiteral("banco_teste") : QStringLiteral("banco_producao");
        EXPECT_EQ(logon.Dados.Servidor, servidor);
        EXPECT_EQ(logon.Dados.BancoDados, banco);
        EXPECT_EQ(logon.Dados.EmServidorTeste, c.usaTeste);
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
        // A socket folder is this computer's server; the database names the pair.
        EXPECT_EQ(mensagens.registros[0].texto,
                  kSemServidor + QStringLiteral("este computador\rBanco de dados: ") + banco);
        // An unreachable server uses up an attempt just as a wrong password does.
        EXPECT_EQ(logon.Tentativas, 1);
        EXPECT_TRUE(logon.NaoLogado);
    }
}

// With both pairs configured the list starts without a choice, and pressing the button then is
// refused before a connection is tried, so no attempt is counted.
TEST_F(LogonSemBanco, SemServidorEscolhidoNaLista) {
    ambiente.Registro(QStringLiteral("Servidor"), ambiente.SemServidor(QStringLiteral("p")));
    ambiente.Registro(QStringLiteral("Database"), QStringLiteral("b"));
    ambiente.Registro(QStringLiteral("NomeServidorTeste"), QStringLiteral("Teste"));
    ambiente.Registro(QStringLiteral("ServidorTeste"), ambiente.SemServidor(QStringLiteral("t")));
    TFormLogon logon;
    mensagens.Limpar();
    Entrar(logon, QStringLiteral("juiz"), kSenhaDemo);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Você deve selecionar um servidor.")});
    EXPECT_EQ(logon.Tentativas, 0);
}

// The old name is matched as a whole and without regard to case: LumoraPG3 is rewritten to
// lumorapg, while lumorapg31 and Comarca_Lumorapg3 merely contain it and stay as stored.
// Lower-casing is a separate step that affects the name in use and not the stored one, as the last
// row shows.
TEST_F(LogonSemBanco, NomeAntigoDoBancoEhReescrito) {
    struct Caso {
        const char* gravado;
        const char* noRegistro;
        const char* usado;
    } casos[] = {
        {"lumorapg3", "lumorapg", "lumorapg"},
        {"LumoraPG3", "lumorapg", "lumorapg"},
        {"LUMORAPG3", "lumorapg", "lumorapg"},
        {"lumorapg31", "lumorapg31", "lumorapg31"},
        {"Comarca_Lumorapg3", "Comarca_Lumorapg3", "comarca_lumorapg3"},
        {"LumoraPG", "LumoraPG", "lumorapg"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gravado);
        ambiente.Registro(QStringLiteral("Servidor"), ambiente.SemServidor(QStringLiteral("p")));
        ambiente.Registro(QStringLiteral("Database"), QString::fromUtf8(c.gravado));
        // The constructor does the rewriting, so the stored value is read back right after it. The
        // cases can share one folder because each overwrites both keys first.
        TFormLogon logon;
        EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("Database")).toString(),
                  QString::fromUtf8(c.noRegistro));
        EXPECT_EQ(logon.BancoRegistro, QString::fromUtf8(c.usado));
    }
}

TEST_F(LogonSemBanco, PrimeiraExecucaoPerguntaServidorEBanco) {
    const QString servidor = ambiente.SemServidor(QStringLiteral("Novo"));
    // The replies are taken in the order queued, server first and database second, and must be
    // waiting before the form is built because its constructor asks.
    mensagens.Digitar(servidor);
    mensagens.Digitar(QStringLiteral("LumoraPG"));
    TFormLogon logon;
    EXPECT_EQ(mensagens.perguntas,
              (QStringList{QStringLiteral("Nome do Servidor:"), QStringLiteral("Nome do banco:")}));
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("Servidor")).toString(), servidor);
    // The name is stored as typed; the lower-case form checked below exists in the form's own
    // field.
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("Database")).toString(),
              QStringLiteral("LumoraPG"));
    EXPECT_EQ(logon.ServidorRegistro, servidor);  // a socket folder keeps its case
    EXPECT_EQ(logon.BancoRegistro, QStringLiteral("lumorapg"));
    EXPECT_FALSE(logon.btnMudarConfiguracaoRegistro->isHidden());
    EXPECT_TRUE(logon.strComarca->isHidden());
    // The units could not be listed: there is no server there.
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.registros[0].texto.startsWith(QStringLiteral(
        "Erro ao conectar ao Banco para exibir as comarcas.\r\rMensagem de erro: \r")));
    // Together with the next check this demands exactly one full stop, whether or not the
    // connection error already ended with one.
    EXPECT_TRUE(mensagens.registros[0].texto.endsWith(u'.'));
    EXPECT_FALSE(mensagens.registros[0].texto.endsWith(QStringLiteral("..")));
}

// The text is trimmed before its end is looked at, so " com espaço \n" gives "com espaço.". A full
// stop or an exclamation mark already there is kept as the ending, and an empty text stays empty
// instead of turning into a lone full stop.
TEST(FraseTerminadaTest, UmPontoSo) {
    const struct {
        const char* texto;
        const char* frase;
    } casos[] = {{"Servidor fora do ar", "Servidor fora do ar."},
                 {"Servidor fora do ar.", "Servidor fora do ar."},
                 {"Não foi possível conectar!", "Não foi possível conectar!"},
                 {" com espaço \n", "com espaço."},
                 {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(FraseTerminada(QString::fromUtf8(c.texto)), QString::fromUtf8(c.frase))
            << c.texto;
}

TEST_F(LogonSemBanco, BotaoDeConfiguracaoGravaOQueFoiDigitado) {
    ambiente.Registro(QStringLiteral("Servidor"), ambiente.SemServidor(QStringLiteral("p")));
    ambiente.Registro(QStringLiteral("Database"), QStringLiteral("lumorapg3"));
    TFormLogon logon;
    // Removes the box left by the failed listing of units, so the prompts and boxes below come
    // from the button.
    mensagens.Limpar();

    // "No" leaves everything as it was.
    logon.btnMudarConfiguracaoRegistroClick();
    EXPECT_TRUE(mensagens.perguntas.isEmpty());
    // Invalid means the key was not written at all; an empty value would still be valid.
    EXPECT_FALSE(ambiente.LerRegistro(QStringLiteral("ServidorTeste")).isValid());

    // Answers one confirmation. The earlier click had nothing queued, which counted as a refusal.
    mensagens.Responder(Resposta::Sim);
    const QString novo = ambiente.SemServidor(QStringLiteral("Novo"));
    const QString teste = ambiente.SemServidor(QStringLiteral("NovoTeste"));
    // Queued in the order of the four prompts checked below: production server and database, then
    // test server and database. A change in the order of the prompts would store values under the
    // wrong keys.
    for (const QString& texto :
         {novo, QStringLiteral("Banco"), teste, QStringLiteral("BancoTeste")})
        mensagens.Digitar(texto);
    logon.btnMudarConfiguracaoRegistroClick();
    EXPECT_EQ(mensagens.perguntas,
              (QStringList{QStringLiteral("Nome do Servidor:"), QStringLiteral("Nome do banco:"),
                           QStringLiteral("Nome do Servidor de Teste:"),
                           QStringLiteral("Nome do banco de Teste:")}));
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("Servidor")).toString(), novo);
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("Database")).toString(), QStringLiteral("Banco"));
    // The two captions are not asked for: they are written along with the pairs, as "Produção"
    // here and "Teste" below.
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("NomeServidor")).toString(),
              QStringLiteral("Produção"));
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("ServidorTeste")).toString(), teste);
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("DatabaseTeste")).toString(),
              QStringLiteral("BancoTeste"));
    EXPECT_EQ(ambiente.LerRegistro(QStringLiteral("NomeServidorTeste")).toString(),
              QStringLiteral("Teste"));
    // The mode depends on the server's name, and a socket folder is not the word that turns it on;
    // see ModoEmuladorUsaAComarcaDoPortal.
    EXPECT_FALSE(logon.ModoEmulador);
}

// ------------------------------------------------------------ against the database

class Sessao : public BancoTeste {
  protected:
    // The base must run first, because the server and database names written below come from it.
    // No test pair is stored, so a form built with these settings uses the production pair without
    // asking.
    void SetUp() override {
        BancoTeste::SetUp();
        ASSERT_TRUE(ambiente.pasta.isValid());
        ambiente.Registro(QStringLiteral("Servidor"), Servidor());
        ambiente.Registro(QStringLiteral("Database"), Banco());
        const ParametrosConexao logon = ParametrosLogon();
        ambiente.Instalacao(QStringLiteral("logon/login"), logon.login);
        ambiente.Instalacao(QStringLiteral("logon/senha"), logon.senha);
    }

    // Login roles belong to the whole PostgreSQL cluster and would outlive the test's database, so
    // they are dropped one by one, before the base cleans up. "if exists" matters because the list
    // also holds users created without a role.
    void TearDown() override {
        for (const QString& papel : papeis_)
            ExecutarAdmin(QStringLiteral("drop role if exists %1").arg(papel));
        BancoTeste::TearDown();
    }

    // A user of this test alone, with one magistrate's profile and the demo
    // password; with a login role of its own (made after the profile row, so
    // it never gets the profile's role) when comPapel.
    QString CriarUsuario(bool ativo, bool comPapel) {
        // The database name keeps the login distinct from those of other test databases, since
        // roles are shared by the cluster. The first user of a test ends in _0 and gets id 900,
        // the second ends in _1 and gets 901.
        const QString login = QStringLiteral("u%1_%2").arg(Banco()).arg(papeis_.size());
        const int id = 900 + static_cast<int>(papeis_.size());
        // The password is hashed inside the database by crypt with a new salt, so the row holds a
        // hash and the logon has to verify against it.
        Query usuario(
            Admin(),
            QStringLiteral("insert into tblUsuario (intUsuarioId, strUsuario, strSenha, bolAtivo) "
                           "values (:id, :login, crypt(:senha, gen_salt('bf', 8)), :ativo)"));
        usuario.ParamByName("id") = id;
        usuario.ParamByName("login") = login;
        usuario.ParamByName("senha") = kSenhaDemo;
        // The column holds the letters S and N, not a boolean.
        usuario.ParamByName("ativo") = ativo ? QStringLiteral("S") : QStringLiteral("N");
        usuario.ExecSQL();
        // One single row, so this user is not asked to choose a profile. Municipality 2101 and
        // sector 4 are the values that the session of "juiz" shows in
        // JanelaPrincipalAbreASessaoDoUsuarioNoPerfil.
        Query perfil(Admin(),
                     QStringLiteral(
                         "insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, "
                         "intSetorId) values (:id, 2101, 1, 4)"));
        perfil.ParamByName("id") = id;
        perfil.ExecSQL();
        // Done for a user without a role too, because the list's size numbers the next login and
        // id; skipping it would make two users collide.
        papeis_.append(login);
        // PostgreSQL takes no bound parameters in "create role", so the login is put into the
        // text. The role's password equals the one stored for the user because a single typed
        // password has to serve both.
        if (comPapel)
            ExecutarAdmin(
                QStringLiteral("create role %1 login noinherit password 'lumora'").arg(login));
        return login;
    }

    // Goes the whole way from the logon to an open main window and hands its ownership to the
    // caller. The checks are EXPECT because the fatal ones return without a value and cannot be
    // used in a function that returns something.
    std::unique_ptr<TFormPrincipal> AbrirSessao(const QString& login) {
        TFormLogon logon;
        Entrar(logon, login, kSenhaDemo);
        EXPECT_FALSE(logon.NaoLogado) << mensagens.Textos().join(u'|').toStdString();
        auto principal = std::make_unique<TFormPrincipal>();
        EXPECT_TRUE(IniciarSessao(*principal, logon.Dados))
            << mensagens.Textos().join(u'|').toStdString();
        return principal;
    }

    // Gives the first column of the first row as text, so the query must return at least one row.
    // The connection is a parameter because the answers on user and settings depend on which
    // session asks.
    QString Valor(::Conexao& conexao, const QString& sql) {
        Query q(conexao, sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    AmbienteLogon ambiente;
    MensagensRoteiro mensagens;

  private:
    // Logins made by CriarUsuario, with or without a role of their own.
    QStringList papeis_;
};

TEST_F(Sessao, TresFalhasDeQualquerTipoEncerramOLogon) {
    const QString semPapel = CriarUsuario(true, true);
    TFormLogon logon;
    int fechado = 0;
    // Counts how often the box closes. The result code cannot show it alone, because a QDialog
    // that is still open also reports Rejected.
    QObject::connect(&logon, &QDialog::finished, [&] { ++fechado; });
    ASSERT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(logon.ConfigSelecionada(), QStringLiteral("1"));
    // The server of the tests is reached through a socket folder.
    ASSERT_TRUE(Servidor().startsWith(u'/'));
    const QString ondeFalhou = QStringLiteral("este computador\rBanco de dados: ") + Banco();

    // A wrong password and an unknown login say so and nothing more: no
    // socket path, no server words.
    struct Recusa {
        const char* login;
        const char* senha;
    } recusas[] = {{"juiz", "errada"}, {"ninguem", "lumora"}};
    // Both rows use the same form, so the count of attempts runs on to 2 while the boxes are
    // cleared each time. The two refusals give the same text, which does not reveal whether the
    // login exists.
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.login);
        mensagens.Limpar();
        Entrar(logon, QString::fromUtf8(r.login), QString::fromUtf8(r.senha));
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
        EXPECT_EQ(mensagens.registros[0].texto, kAcessoNegado);
    }
    EXPECT_EQ(logon.Tentativas, 2);
    EXPECT_EQ(fechado, 0);

    // The user logs on, but the profile's role cannot be taken: the box says
    // where the connection failed, the server's words go to the log only.
    mensagens.Limpar();
    Entrar(logon, semPapel, kSenhaDemo);
    // The third failure shows its own box first and the notice that the attempts are used up
    // second.
    ASSERT_EQ(mensagens.registros.size(), 2);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.registros[0].texto, kOutraFalha + ondeFalhou);
    // The log must name the role that could not be taken, a detail the text of the box leaves out.
    EXPECT_TRUE(LerLog().contains(QStringLiteral("perfil_magistrado"))) << LerLog().toStdString();
    EXPECT_EQ(mensagens.registros[1].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.registros[1].texto, kTentativasEsgotadas);
    EXPECT_EQ(logon.Tentativas, 3);
    EXPECT_TRUE(logon.NaoLogado);
    EXPECT_EQ(fechado, 1);
    EXPECT_EQ(logon.result(), QDialog::Rejected);
}

TEST_F(Sessao, ServidorInalcancavel) {
    const QString semServidor = ambiente.SemServidor(QStringLiteral("socket"));
    // Replaces the server stored by SetUp and has to come before the form is built; the database
    // name stays.
    ambiente.Registro(QStringLiteral("Servidor"), semServidor);
    TFormLogon logon;
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.registros[0].texto.startsWith(QStringLiteral(
        "Erro ao conectar ao Banco para exibir as comarcas.\r\rMensagem de erro: \r")));
    mensagens.Limpar();

    Entrar(logon, QStringLiteral("juiz"), kSenhaDemo);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.registros[0].texto,
              kSemServidor + QStringLiteral("este computador\rBanco de dados: ") + Banco());
    // The full socket path goes to the log, while the box speaks of "este computador".
    EXPECT_TRUE(LerLog().contains(semServidor)) << LerLog().toStdString();
    EXPECT_TRUE(logon.NaoLogado);
}

TEST_F(Sessao, RecusasDoProcedimento) {
    // A second unit, of a district where no demo user works, and an inactive user.
    ExecutarAdmin(
        QStringLiteral("insert into tblConfig (intConfigId, intMunicipioId, strForum) "
                       "values (2, 2102, 'Fórum de Arraial de Santa Luzia')"));
    // Has no login role, which is enough here because the refusal comes from the user's inactive
    // flag.
    const QString inativo = CriarUsuario(false, false);
    TFormLogon logon;
    ASSERT_EQ(logon.strconfig->count(), 3);  // and the appeal panel's unit, last
    EXPECT_EQ(logon.strconfig->itemText(0),
              QStringLiteral("Arraial de Santa Luzia"));  // ordered by municipality
    // The first unit in the list starts out selected, and that is the new one, where "juiz" has no
    // profile; the logon below is refused for that reason.
    EXPECT_EQ(logon.ConfigSelecionada(), QStringLiteral("2"));

    Entrar(logon, QStringLiteral("juiz"), kSenhaDemo);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(mensagens.registros[0].texto,
              QStringLiteral("Usuário sem acesso à comarca slecionada."));

    // Moves to the unit of municipality 2101, where the inactive user does have a profile, so the
    // refusal can be put down to the flag.
    logon.strconfig->setCurrentIndex(1);
    Entrar(logon, inativo, kSenhaDemo);
    // The boxes are not cleared between the two logons, so this one is second in the list.
    ASSERT_EQ(mensagens.registros.size(), 2);
    EXPECT_EQ(mensagens.registros[1].tipo, TipoMensagem::Simples);
    EXPECT_FALSE(mensagens.registros[1].texto.isEmpty());
    // A refusal for the unit and one for an inactive user each use up an attempt, leaving one for
    // the logon below.
    EXPECT_EQ(logon.Tentativas, 2);
    EXPECT_TRUE(logon.NaoLogado);

    // The third attempt succeeds: the count does not end a good logon.
    Entrar(logon, QStringLiteral("JUIZ "), kSenhaDemo);
    // The login was typed as "JUIZ " and still accepted, so capitals and a trailing blank make no
    // difference.
    EXPECT_FALSE(logon.NaoLogado) << mensagens.Ultima().toStdString();
    EXPECT_EQ(logon.result(), QDialog::Accepted);
}

TEST_F(Sessao, FalhaNoTesteDepoisSucessoNaProducao) {
    ambiente.Registro(QStringLiteral("NomeServidorTeste"), QStringLiteral("Teste"));
    ambiente.Registro(QStringLiteral("ServidorTeste"), Servidor());
    // The server is running and just the database is missing, yet the box expected below is the
    // one for a server or database not found.
    ambiente.Registro(QStringLiteral("DatabaseTeste"), QStringLiteral("banco_que_nao_existe"));
    TFormLogon logon;
    logon.ComboServidor->setCurrentIndex(1);
    logon.ComboServidorCloseUp();
    Entrar(logon, QStringLiteral("distribuidor"), kSenhaDemo);
    EXPECT_TRUE(logon.NaoLogado);
    // The choice is recorded in Dados even though the logon failed, so the second try on the same
    // form has to overwrite it.
    EXPECT_TRUE(logon.Dados.EmServidorTeste);
    ASSERT_FALSE(mensagens.registros.isEmpty());
    EXPECT_TRUE(mensagens.Ultima().startsWith(kSemServidor)) << mensagens.Ultima().toStdString();

    // Going back to entry 0 must bring back the whole production pair; a leftover test database
    // name would make the next logon fail.
    logon.ComboServidor->setCurrentIndex(0);
    logon.ComboServidorCloseUp();
    Entrar(logon, QStringLiteral("distribuidor"), kSenhaDemo);
    EXPECT_FALSE(logon.NaoLogado) << mensagens.Ultima().toStdString();
    EXPECT_FALSE(logon.Dados.EmServidorTeste);
    EXPECT_EQ(logon.Dados.Servidor, Servidor());
    EXPECT_EQ(logon.Dados.BancoDados, Banco());
    EXPECT_EQ(logon.Dados.LoginPerfil, QStringLiteral("perfil_distribuicao"));
    EXPECT_EQ(logon.Dados.MunicipioPrincipalId, QStringLiteral("1"));
}

TEST_F(Sessao, AtalhoDoDesenvolvedor) {
    // The login and password that EntrarComoDesenvolvedor uses, taken from the installation's
    // file.
    ambiente.Instalacao(QStringLiteral("desenvolvedor/login"), QStringLiteral("juiz"));
    ambiente.Instalacao(QStringLiteral("desenvolvedor/senha"), kSenhaDemo);
    TFormLogon logon;
    // No marker beside the test program: the double click does nothing.
    logon.Image1DblClick();
    EXPECT_TRUE(logon.Login->text().isEmpty());
    EXPECT_TRUE(logon.NaoLogado);

    // Called directly, which skips the check for the marker, so the stored login is tried without
    // touching the fields.
    logon.EntrarComoDesenvolvedor();
    EXPECT_FALSE(logon.NaoLogado) << mensagens.Ultima().toStdString();
    EXPECT_EQ(logon.Dados.LoginPerfil, QStringLiteral("perfil_magistrado"));
}

TEST_F(Sessao, ModoEmuladorUsaAComarcaDoPortal) {
    const ClusterTeste& cluster = ClusterTeste::Atual();
    const QString portal = Banco() + QStringLiteral("_portal");
    {
        ::Conexao postgres;
        // The new database does not exist yet, so the statement has to be sent from another one of
        // the cluster. The block closes this connection as soon as the database is made.
        postgres.Open(
            {cluster.servidor, QStringLiteral("postgres"), cluster.admin, cluster.senhaAdmin});
        postgres.Executar(QStringLiteral("create database %1").arg(portal), 120);
    }
    // Drops the portal's database even when a fatal check returns early. It is declared before the
    // form, so it is destroyed after it, and "with (force)" ends sessions still open there, which
    // would otherwise block the drop.
    struct Apagar {
        QString banco;
        ~Apagar() {
            const ClusterTeste& c = ClusterTeste::Atual();
            ::Conexao postgres;
            postgres.Open({c.servidor, QStringLiteral("postgres"), c.admin, c.senhaAdmin});
            postgres.Executar(QStringLiteral("drop database if exists %1 with (force)").arg(banco),
                              120);
        }
    } apagar{portal};
    {
        ::Conexao conexao;
        conexao.Open({cluster.servidor, portal, cluster.admin, cluster.senhaAdmin});
        conexao.Executar(
            QStringLiteral("create table tblComarcaOnLineLumoraPG (strComarca varchar(100), "
                           "intMunicipioId integer, "
                           "strServidor varchar(200), Banco varchar(100), intVersao integer)"));
        // The first row leads to the database of this test. The second has 2 in intVersao instead
        // of 3 and must stay out of the list, where a single entry is expected.
        Query linhas(conexao, QStringLiteral("insert into tblComarcaOnLineLumoraPG values "
                                             "('Vila Quiraz', 2101, :servidor, :banco, 3), "
                                             "('Comarca Antiga', 77, 'antigo', 'antigo', 2)"));
        linhas.ParamByName("servidor") = Servidor();
        linhas.ParamByName("banco") = Banco();
        linhas.ExecSQL();
    }
    // This word in place of a server name turns the mode on. The database stored next to it is not
    // used: Dados ends up with the name from the portal's row.
    ambiente.Registro(QStringLiteral("Servidor"), QStringLiteral("Emulador"));
    ambiente.Registro(QStringLiteral("Database"), QStringLiteral("qualquer"));
    ambiente.Instalacao(QStringLiteral("portal/servidor"), cluster.servidor);
    ambiente.Instalacao(QStringLiteral("portal/banco"), portal);
    ambiente.Instalacao(QStringLiteral("portal/login"), cluster.admin);
    ambiente.Instalacao(QStringLiteral("portal/senha"), cluster.senhaAdmin);

    TFormLogon logon;
    ASSERT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_TRUE(logon.ModoEmulador);
    // The settings button gives way to the list of districts; with an ordinary server it is the
    // other way round.
    EXPECT_TRUE(logon.btnMudarConfiguracaoRegistro->isHidden());
    EXPECT_FALSE(logon.strComarca->isHidden());
    ASSERT_EQ(logon.strComarca->count(), 1);
    EXPECT_EQ(logon.strComarca->itemText(0), QStringLiteral("Vila Quiraz"));

    // Nothing is chosen in the list yet, so the logon stops with a request to choose and no
    // attempt is counted.
    Entrar(logon, QStringLiteral("escrivao"), kSenhaDemo);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Escolha uma comarca para realizar a conexão!")});
    EXPECT_EQ(logon.Tentativas, 0);

    logon.strComarca->setCurrentIndex(0);
    logon.strComarcaCloseUp();
    // Closing the list connects the form to the chosen district's database, and its first unit is
    // then selected.
    EXPECT_EQ(logon.ConfigSelecionada(), QStringLiteral("1"));
    Entrar(logon, QStringLiteral("escrivao"), kSenhaDemo);
    EXPECT_FALSE(logon.NaoLogado) << mensagens.Ultima().toStdString();
    EXPECT_EQ(logon.Dados.Servidor, Servidor());
    EXPECT_EQ(logon.Dados.BancoDados, Banco());
    // The connection the form used for itself must be closed once the logon is done.
    EXPECT_FALSE(logon.ConexaoProd.Connected());
}

// The shared connection logs on as the user and takes the profile's role; the
// session holds the logon's values and the status bar shows them.
TEST_F(Sessao, JanelaPrincipalAbreASessaoDoUsuarioNoPerfil) {
    // "escrivao" holds two profiles and Entrar accepts the first, hence sector 2 and registry 1
    // with two rows in perfis. "juiz" has no registry, which the session holds as -1.
    struct Caso {
        const char* login;
        const char* perfil;
        int setor;
        int cartorio;
        int perfis;
    } casos[] = {
        {"escrivao", "perfil_cartorio", 2, 1, 2},
        {"juiz", "perfil_magistrado", 4, -1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.login);
        // Not deleted here: FormShow releases the splash at the end of the start, which the check
        // for a null FormSplash confirms below.
        auto* splash = new TFormSplash;
        int ultimaPosicao = -1;
        // Keeps the last position in a local variable, because the bar no longer exists when the
        // value 100 is checked.
        QObject::connect(splash->pgStatus, &QProgressBar::valueChanged,
                         [&](int v) { ultimaPosicao = v; });

        auto principal = AbrirSessao(QString::fromUtf8(c.login));
        ASSERT_EQ(FormPrincipal(), principal.get());
        ASSERT_TRUE(principal->Sessao.Conexao.Connected());
        EXPECT_EQ(splash->lblStatus->text(), QStringLiteral("Conexão realizada"));
        EXPECT_EQ(ultimaPosicao, 10);

        // PostgreSQL keeps session_user as the login that connected and changes current_user when
        // a role is taken. Checking both shows one connection that is the user's own and works
        // with the profile's rights.
        EXPECT_EQ(Valor(principal->Sessao.Conexao, QStringLiteral("select session_user::text")),
                  QString::fromUtf8(c.login));
        EXPECT_EQ(Valor(principal->Sessao.Conexao, QStringLiteral("select current_user::text")),
                  QString::fromUtf8(c.perfil));
        EXPECT_EQ(principal->Sessao.Login, QString::fromUtf8(c.login));
        EXPECT_EQ(principal->Sessao.LoginPerfil, QString::fromUtf8(c.perfil));
        // The role is taken on the user's own connection, so the profile needs no password.
        EXPECT_TRUE(principal->Sessao.SenhaPerfil.isEmpty());
        EXPECT_EQ(principal->Sessao.ComarcaId, 2101);
        EXPECT_EQ(principal->Sessao.ConfigId, 1);
        EXPECT_EQ(principal->Sessao.SetorId, c.setor);
        EXPECT_EQ(principal->Sessao.CartorioId, c.cartorio);
        EXPECT_EQ(principal->Sessao.MunicipioPrincipalId, 1);
        EXPECT_FALSE(principal->Sessao.EmServidorTeste);
        EXPECT_EQ(principal->SqlPerfil.RecordCount(), c.perfis);
        EXPECT_EQ(principal->SqlPerfil.RecNo(), 1);

        EXPECT_EQ(principal->windowTitle(), QStringLiteral("LumoraPG 3"));
        // Just the beginning and the closing bracket are checked, because what stands between the
        // brackets is not fixed by the test.
        EXPECT_TRUE(principal->PainelStatus(0).startsWith(QStringLiteral("Versão: 3.0.0 (")));
        EXPECT_TRUE(principal->PainelStatus(0).endsWith(QStringLiteral(")")));
        EXPECT_EQ(principal->PainelStatus(1),
                  QStringLiteral("Login: ") + QString::fromUtf8(c.login));
        // The test cluster is reached through its socket's folder, which
        // the clerk is not shown.
        ASSERT_TRUE(Servidor().startsWith(u'/'));
        EXPECT_EQ(principal->PainelStatus(2),
                  QStringLiteral("Servidor de Banco de Dados: este computador - ") + Banco());
        EXPECT_EQ(principal->findChild<QLabel*>(QStringLiteral("Status1"))->minimumWidth(), 500);
        // The notice has its text from the start but stays hidden until it is needed.
        EXPECT_TRUE(principal->pnlAviso->isHidden());
        EXPECT_EQ(principal->pnlAviso->text(),
                  QStringLiteral("Por favor, aguarde! Verificando réus presos!"));

        // The process formats.
        EXPECT_EQ(QLocale().toString(1234567.5, 'f', 2), QStringLiteral("1.234.567,50"));
        EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat),
                  QStringLiteral("05/03/2024"));

        // Showing the window: the steps run in order, then the start is over.
        QStringList ordem;
        // Assigning the list replaces the steps it held, so FormShow runs just these two and the
        // order can be read from the letters.
        principal->PassosAoMostrar = {[&] {
                                          ordem << "a";
                                          return true;
                                      },
                                      [&] {
                                          ordem << "b";
                                          return true;
                                      }};
        // Set by hand before FormShow, because this logon used the production pair and the label
        // for the test server would otherwise stay hidden.
        principal->Sessao.EmServidorTeste = true;
        principal->FormShow();
        EXPECT_EQ(ordem, (QStringList{"a", "b"}));
        EXPECT_EQ(ultimaPosicao, 100);
        EXPECT_EQ(FormSplash(), nullptr);
        EXPECT_FALSE(principal->lblServidorTeste->isHidden());
        mensagens.Limpar();
    }
}

TEST_F(Sessao, ConexaoPrincipalQueNaoAbreEncerraOPrograma) {
    TFormLogon logon;
    Entrar(logon, QStringLiteral("juiz"), kSenhaDemo);
    ASSERT_FALSE(logon.NaoLogado);
    DadosLogon dados = logon.Dados;
    // The logon was good, and just the copy gets a wrong password. The failure therefore shows
    // that IniciarSessao opens a connection of its own from these values instead of reusing the
    // form's.
    dados.Senha = QStringLiteral("outra");
    TFormPrincipal principal;
    EXPECT_FALSE(IniciarSessao(principal, dados));
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Simples);
    EXPECT_TRUE(mensagens.registros[0].texto.startsWith(
        QStringLiteral("Não foi possível conectar.\r\rMensagem: ")));
    EXPECT_FALSE(principal.Sessao.Conexao.Connected());
}

TEST_F(Sessao, CadaAvisoDoServidorViraUmaCaixaDeErro) {
    auto principal = AbrirSessao(QStringLiteral("juiz"));
    mensagens.Limpar();
    // The third argument of set_config is false, so the setting lasts for the session and not just
    // for the transaction, and the query below can still read it.
    principal->Sessao.Conexao.Executar(QStringLiteral(
        "do $$ begin raise notice 'Réu preso sem audiência'; raise warning 'Prazo vencido'; "
        "perform set_config('lumora.feito', 'sim', false); end $$"));
    EXPECT_EQ(mensagens.Textos(), (QStringList{QStringLiteral("Réu preso sem audiência"),
                                               QStringLiteral("Prazo vencido")}));
    // A notice and a warning are shown alike, both as error boxes.
    for (const auto& r : mensagens.registros) EXPECT_EQ(r.tipo, TipoMensagem::Erro);
    // The block ran to its end and the connection goes on.
    EXPECT_EQ(
        Valor(principal->Sessao.Conexao, QStringLiteral("select current_setting('lumora.feito')")),
        "sim");
    // The select that read the setting must not have added a box of its own.
    EXPECT_EQ(mensagens.registros.size(), 2);
}

TEST_F(Sessao, TextoDoUsuarioNaoMudaOQueOSqlFaz) {
    auto principal = AbrirSessao(QStringLiteral("juiz"));
    ::Conexao& conexao = principal->Sessao.Conexao;
    // The texts below name these two tables, so a text that was run as SQL would leave a trace in
    // one of them. Temporary tables are private to this connection and vanish with it.
    conexao.Executar(QStringLiteral("create temp table x (id integer)"));
    conexao.Executar(QStringLiteral("create temp table tmptexto (s text)"));
    // Besides quotes, the third text holds things that look like a named parameter, a cast, a
    // numbered parameter and a comment, none of which may be replaced inside a value.
    const QStringList textos = {
        QStringLiteral("O'Brien'); drop table x; --"),
        QStringLiteral("'; delete from tmptexto; select '"),
        QStringLiteral("a :senha b ::text $1 \\' \" /* c */"),
        QStringLiteral("Conceição D'Ávila"),
    };
    for (const QString& texto : textos) {
        Query grava(conexao, QStringLiteral("insert into tmptexto (s) values (:s)"));
        grava.ParamByName("s") = texto;
        EXPECT_EQ(grava.ExecSQL(), 1);
        // The same text is bound again for the search, so the server has to find it equal before
        // the field is compared here.
        Query le(conexao, QStringLiteral("select s from tmptexto where s = :s"));
        le.ParamByName("s") = texto;
        le.Open();
        ASSERT_EQ(le.RecordCount(), 1) << texto.toStdString();
        EXPECT_EQ(le.FieldByName("s").AsString(), texto);
    }
    // Four texts must leave four rows; had the delete inside the second one run, fewer would
    // remain.
    EXPECT_EQ(Valor(conexao, QStringLiteral("select count(*) from tmptexto")),
              QString::number(textos.size()));
    // The query would fail if the table had been dropped.
    EXPECT_EQ(Valor(conexao, QStringLiteral("select count(*) from x")), "0");
}

}  // namespace

namespace {

// A user who holds one profile in two sectors of the unit chooses the sector
// once the password is right: no attempt is counted for the question, and
// the session takes the chosen row. Another login takes the list away.
TEST_F(Sessao, EscrivaoEscolheOSetorNoLogon) {
    const QStringList oferecidos = {
        QStringLiteral("Cartório - Cartório do 1º Ofício - 1ª Vara Cível"),
        QStringLiteral("Cartório - Secretaria da 2ª Vara Criminal")};
    // The position in the list leads to the sector and its registry: entry 1 gives sector 3 with
    // registry 2, entry 0 gives sector 2 with registry 1.
    struct Caso {
        int escolha;
        const char* setorId;
        const char* setor;
        const char* cartorio;
    } casos[] = {
        {1, "3", "Secretaria da 2ª Vara Criminal", "2"},
        {0, "2", "Cartório do 1º Ofício - 1ª Vara Cível", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.setor);
        TFormLogon logon;
        ASSERT_TRUE(logon.ComboPerfil->isHidden());
        logon.Login->setText(QStringLiteral("escrivao"));
        logon.Senha->setText(kSenhaDemo);
        // Clicked directly and not through Entrar, which would go on to accept the first entry
        // before the list could be examined.
        logon.Image2Click();
        EXPECT_TRUE(logon.NaoLogado);
        EXPECT_EQ(logon.Tentativas, 0);
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
        ASSERT_FALSE(logon.ComboPerfil->isHidden());
        QStringList textos;
        for (int i = 0; i < logon.ComboPerfil->count(); ++i)
            textos.append(logon.ComboPerfil->itemText(i));
        EXPECT_EQ(textos, oferecidos);

        logon.ComboPerfil->setCurrentIndex(c.escolha);
        logon.Image2Click();
        ASSERT_FALSE(logon.NaoLogado) << mensagens.Ultima().toStdString();
        EXPECT_EQ(logon.Dados.LoginPerfil, QStringLiteral("perfil_cartorio"));
        EXPECT_EQ(logon.Dados.SetorId, QString::fromUtf8(c.setorId));
        EXPECT_EQ(logon.Dados.NomeSetor, QString::fromUtf8(c.setor));
        EXPECT_EQ(logon.Dados.CartorioId, QString::fromUtf8(c.cartorio));
    }

    // The list belongs to the login it was offered for: typing another one
    // takes it away, and a user with one profile logs on at once.
    TFormLogon logon;
    logon.Login->setText(QStringLiteral("escrivao"));
    logon.Senha->setText(kSenhaDemo);
    logon.Image2Click();
    ASSERT_FALSE(logon.ComboPerfil->isHidden());
    // Removes the old login before the new one is typed, since the key presses add to what is in
    // the field.
    logon.Login->clear();
    for (const QChar letra : QStringLiteral("juiz")) {
        // Sends key presses because setText does not raise textEdited, the signal Qt keeps for
        // changes made by the user. Qt's letter keys have the codes of the capitals, so "j" is
        // sent with the code of "J", while the text argument keeps the small letter that gets
        // inserted.
        QKeyEvent tecla(QEvent::KeyPress, letra.toUpper().unicode(), Qt::NoModifier,
                        QString(letra));
        QApplication::sendEvent(logon.Login, &tecla);
    }
    EXPECT_EQ(logon.Login->text(), QStringLiteral("juiz"));
    EXPECT_TRUE(logon.ComboPerfil->isHidden());
    // One click is enough, which shows that no choice of profile is still pending from the other
    // login.
    logon.Image2Click();
    EXPECT_FALSE(logon.NaoLogado) << mensagens.Ultima().toStdString();
    EXPECT_EQ(logon.Dados.LoginPerfil, QStringLiteral("perfil_magistrado"));
}

// The logon box stands alone on the screen: the splash steps aside while it
// is open and comes back for the rest of the start when the user logged on.
TEST_F(Sessao, SplashSaiDaFrenteDoLogon) {
    struct Caso {
        const char* nome;
        bool cancelar;
    } casos[] = {{"logon feito", false}, {"logon cancelado", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto* splash = new TFormSplash;
        splash->show();
        bool logonAberto = false;
        // Starts as true so that the check below fails if the box was never found.
        bool splashVisivelNoLogon = true;
        // Looks for the logon box and, while it is not open, calls itself again up to the given
        // number of times, 10 ms apart. It is a std::function because a plain lambda cannot refer
        // to itself by name. The counter is captured by value, as the parameter is gone when the
        // timer fires.
        std::function<void(int)> responder = [&](int tentativas) {
            QTimer::singleShot(10, [&, tentativas] {
                auto* logon = qobject_cast<TFormLogon*>(QApplication::activeModalWidget());
                if (!logon) {
                    if (tentativas > 0) responder(tentativas - 1);
                    return;
                }
                logonAberto = true;
                splashVisivelNoLogon = splash->isVisible();
                if (c.cancelar) {
                    logon->Image3Click();
                    return;
                }
                Entrar(*logon, QStringLiteral("juiz"), kSenhaDemo);
            });
        };
        // Must be started before EfetuarLogon, which does not return while the box is open; the
        // timer fires inside the box's own event loop. With 100 retries it looks for about a
        // second.
        responder(100);
        DadosLogon dados;
        EXPECT_EQ(EfetuarLogon(dados), !c.cancelar) << mensagens.Ultima().toStdString();
        EXPECT_TRUE(logonAberto);
        EXPECT_FALSE(splashVisivelNoLogon);
        if (!c.cancelar) {
            EXPECT_TRUE(splash->isVisible());
            EXPECT_EQ(dados.LoginPerfil, QStringLiteral("perfil_magistrado"));
        }
        // Releases the splash here because no main window is shown to do it, and the next case
        // creates its own.
        LiberarFormSplash();
    }
}

}  // namespace
