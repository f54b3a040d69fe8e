#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <functional>
#include <memory>

#include "framework/ControlesDados.h"
#include "framework/dmXML.h"
#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/FormSplash.h"
#include "shell/Inicializacao.h"
#include "support/BancoTeste.h"
#include "support/MensagensRoteiro.h"

namespace {

const QString kSenhaDemo = QStringLiteral("lumora");
const QString kSenhaDoTeste = QStringLiteral("Perfis#2024");

// Answers the logon dialog that the next call opens: the server entry
// (-1 leaves the list alone), the login and password, then OK; or cancels.
// Aberto, when given, runs as soon as the dialog is on screen.
void ResponderLogon(int servidor, const QString& login, const QString& senha, bool cancelar = false,
                    int tentativas = 100, std::function<void()> aberto = {}) {
    QTimer::singleShot(10, [=] {
        auto* logon = qobject_cast<TFormLogon*>(QApplication::activeModalWidget());
        if (!logon) {
            if (tentativas > 0)
                ResponderLogon(servidor, login, senha, cancelar, tentativas - 1, aberto);
            else
                ADD_FAILURE() << "o diálogo de logon não apareceu";
            return;
        }
        if (aberto) aberto();
        if (cancelar) {
            logon->Image3Click();
            return;
        }
        if (servidor >= 0) {
            logon->ComboServidor->setCurrentIndex(servidor);
            logon->ComboServidorCloseUp();
        }
        logon->Login->setText(login);
        logon->Senha->setText(senha);
        logon->Image2Click();
        // A user with several profiles in the unit takes the first offered.
        if (QApplication::activeModalWidget() == logon && !logon->ComboPerfil->isHidden())
            logon->Image2Click();
        // A refused logon would wait for two more tries.
        if (QApplication::activeModalWidget() == logon) logon->Image3Click();
    });
}

// A test database; the machine's settings (with a test server that is the
// same database), the installation's and the cache folder in a folder of the
// test.
class Logoff : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        qputenv("LUMORAPG_REGISTRO", ArquivoRegistro().toUtf8());
        qputenv("LUMORAPG_INSTALACAO", (pasta.path() + QStringLiteral("/instalacao.ini")).toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        cacheDoProcesso_ = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", (pasta.path() + QStringLiteral("/xml")).toUtf8());
        Registro(QStringLiteral("Servidor"), Servidor());
        Registro(QStringLiteral("Database"), Banco());
        Registro(QStringLiteral("ComarcaPadrao"), QStringLiteral("1"));
        Registro(QStringLiteral("NomeServidorTeste"), QStringLiteral("Teste"));
        Registro(QStringLiteral("ServidorTeste"), Servidor());
        Registro(QStringLiteral("DatabaseTeste"), Banco());
        QSettings instalacao(pasta.path() + QStringLiteral("/instalacao.ini"),
                             QSettings::IniFormat);
        instalacao.setValue(QStringLiteral("logon/login"), ParametrosLogon().login);
        instalacao.setValue(QStringLiteral("logon/senha"), ParametrosLogon().senha);
    }

    void TearDown() override {
        principal.reset();
        qputenv("LUMORAPG_CACHE_DIR", cacheDoProcesso_);
        for (const QString& login : usuarios_)
            ExecutarAdmin(QStringLiteral("drop role if exists ") +
                          Admin().CitarIdentificador(login));
        BancoTeste::TearDown();
    }

    QString ArquivoRegistro() const { return pasta.path() + QStringLiteral("/registro.ini"); }
    void Registro(const QString& nome, const QString& valor) {
        QSettings(ArquivoRegistro(), QSettings::IniFormat)
            .setValue(QStringLiteral("3.0/") + nome, valor);
    }
    QString LerRegistro(const QString& nome) const {
        return QSettings(ArquivoRegistro(), QSettings::IniFormat)
            .value(QStringLiteral("3.0/") + nome)
            .toString();
    }

    // A second district with its own configuration: Arraial de Santa Luzia,
    // a court of type 2 that receives no initial petitions.
    void CriarSegundaComarca() {
        ExecutarAdmin(QStringLiteral(
            "update tblMunicipio set intTipoComarcaId = 2 where intMunicipioId = 2102;"
            "insert into tblConfig (intConfigId, intMunicipioId, strForum, strPathAtualizacao, "
            "bolCadastroNovoProcesso) values (2, 2102, 'Fórum de Arraial', "
            "'/srv/atualizacao/arraial', 'N')"));
    }

    // A user of this test alone (its own login role), with the given
    // profiles: {district, profile, sector, registry office or 0}.
    QString CriarUsuario(const QList<std::array<int, 4>>& perfis) {
        const QString login = QStringLiteral("l%1_%2").arg(Banco()).arg(usuarios_.size());
        const int id = 970 + static_cast<int>(usuarios_.size());
        usuarios_.append(login);
        ExecutarAdmin(QStringLiteral("create role %1 login noinherit password '%2'")
                          .arg(Admin().CitarIdentificador(login), kSenhaDoTeste));
        Query usuario(Admin(),
                      QStringLiteral("insert into tblUsuario (intUsuarioId, strUsuario, strSenha) "
                                     "values (:id, :login, crypt(:senha, gen_salt('bf', 8)))"));
        usuario.ParamByName("id") = id;
        usuario.ParamByName("login") = login;
        usuario.ParamByName("senha") = kSenhaDoTeste;
        usuario.ExecSQL();
        for (const auto& p : perfis) {
            Query perfil(
                Admin(),
                QStringLiteral("insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, "
                               "intPerfilId, intSetorId, intCartorioId) "
                               "values (:id, :comarca, :perfil, :setor, nullif(:cartorio, 0))"));
            perfil.ParamByName("id") = id;
            perfil.ParamByName("comarca") = p[0];
            perfil.ParamByName("perfil") = p[1];
            perfil.ParamByName("setor") = p[2];
            perfil.ParamByName("cartorio") = p[3];
            perfil.ExecSQL();
        }
        return login;
    }

    // The program's start: the logon, the session, the security step.
    void Entrar(const QString& login, const QString& senha) {
        TFormLogon logon;
        logon.ComboServidor->setCurrentIndex(0);
        logon.Login->setText(login);
        logon.Senha->setText(senha);
        logon.Image2Click();
        if (logon.NaoLogado && !logon.ComboPerfil->isHidden()) logon.Image2Click();
        ASSERT_FALSE(logon.NaoLogado) << mensagens.Textos().join(u'|').toStdString();
        principal = std::make_unique<TFormPrincipal>();
        ASSERT_TRUE(IniciarSessao(*principal, logon.Dados))
            << mensagens.Textos().join(u'|').toStdString();
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        mensagens.Limpar();
    }

    // Chooses the profile row of this district (and profile) in the panel.
    QString EscolherPerfil(int comarca, int perfil) {
        principal->MudarPerfil1Click();
        const TabelaLookup& linhas = principal->ComboPerfil->Linhas();
        const int colunaComarca = linhas.Colunas.indexOf(QStringLiteral("intmunicipioid"));
        const int colunaPerfil = linhas.Colunas.indexOf(QStringLiteral("intperfilid"));
        const int colunaChave = linhas.Colunas.indexOf(QStringLiteral("intusuarioperfilid"));
        for (const QStringList& linha : linhas.Linhas)
            if (linha.value(colunaComarca).toInt() == comarca &&
                linha.value(colunaPerfil).toInt() == perfil) {
                principal->ComboPerfil->SetLookupValue(linha.value(colunaChave));
                return linha.value(colunaChave);
            }
        ADD_FAILURE() << "perfil " << perfil << " da comarca " << comarca << " fora da lista";
        return {};
    }

    QString Valor(::Conexao& conexao, const QString& sql) {
        Query consulta(conexao, sql);
        consulta.Open();
        return consulta.Fields(0).AsString();
    }

    bool Visivel(const char* item) const { return principal->ItemMenu(item)->isVisible(); }

    QTemporaryDir pasta;
    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;

  private:
    QStringList usuarios_;
    QByteArray cacheDoProcesso_;
};

// A change to a profile of another district moves the whole session there:
// its configuration, the role, the menus of that district, and the cache of
// reference lists, which is built again for it.
TEST_F(Logoff, MudarParaPerfilDeOutraComarcaReconstroiOCacheEMostraOsMenusDela) {
    CriarSegundaComarca();
    const QString login = CriarUsuario({{2101, 4, 2, 1}, {2102, 1, 4, 0}});
    Entrar(login, kSenhaDoTeste);
    EXPECT_EQ(principal->Sessao.ComarcaId, 2101);
    EXPECT_TRUE(Visivel("menuCartorio"));
    EXPECT_TRUE(Visivel("ReceberPetioInicial1"));
    // The cache the start built for the district of the logon.
    TdmXML* cacheAnterior = dmXML();
    ASSERT_NE(cacheAnterior, nullptr);
    bool anteriorLiberado = false;
    QObject::connect(cacheAnterior, &QObject::destroyed, [&] { anteriorLiberado = true; });

    // The list holds the profiles of the district of the logon first, then
    // those of the other district.
    const QString escolhido = EscolherPerfil(2102, 1);
    EXPECT_FALSE(principal->PanelPerfil->isHidden());
    ASSERT_EQ(principal->ComboPerfil->count(), 2);
    // Each entry names its sector, and the other district's its district.
    EXPECT_EQ(principal->ComboPerfil->itemText(0),
              QStringLiteral("Cartório - Cartório do 1º Ofício - 1ª Vara Cível"));
    EXPECT_EQ(principal->ComboPerfil->itemText(1),
              QStringLiteral("Magistrado - Gabinete do Juiz - Arraial de Santa Luzia"));

    ASSERT_TRUE(principal->MudarPerfil()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(principal->PanelPerfil->isHidden());
    EXPECT_EQ(principal->Sessao.ComarcaId, 2102);
    EXPECT_EQ(principal->Sessao.ConfigId, 2);
    EXPECT_EQ(principal->Sessao.MunicipioPrincipalId, 2101);
    EXPECT_EQ(principal->Sessao.PerfilId, 1);
    EXPECT_EQ(principal->Sessao.SetorId, 4);
    EXPECT_EQ(principal->Sessao.CartorioId, 0);
    EXPECT_EQ(principal->Sessao.LoginPerfil, QStringLiteral("perfil_magistrado"));
    EXPECT_EQ(Valor(principal->Sessao.Conexao, QStringLiteral("select current_user::text")),
              QStringLiteral("perfil_magistrado"));
    EXPECT_EQ(principal->Sessao.CaminhoAtualizacao, QStringLiteral("/srv/atualizacao/arraial"));

    // That district's menus and terms.
    EXPECT_TRUE(principal->Sessao.ComarcaTipo2);
    EXPECT_TRUE(Visivel("menuMagistrado"));
    EXPECT_FALSE(Visivel("menuCartorio"));
    EXPECT_FALSE(Visivel("ReceberPetioInicial1"));
    EXPECT_EQ(principal->windowTitle(),
              QStringLiteral("Lumora PG 3 - Comarca de Arraial de Santa Luzia-SV"));

    // The cache of the former district is gone; the new one was written for
    // this district, every list of it.
    EXPECT_TRUE(anteriorLiberado);
    ASSERT_NE(dmXML(), nullptr);
    EXPECT_EQ(QSettings(dmXML()->ArquivoIni(), QSettings::IniFormat)
                  .value(QStringLiteral("XML/comarca"))
                  .toInt(),
              2102);
    EXPECT_TRUE(dmXML()->ArquivosAtualizados.contains(QStringLiteral("UF.xml")))
        << dmXML()->ArquivosAtualizados.join(u',').toStdString();

    // The profile chosen last is the user's own record.
    Query ultimo(
        Admin(),
        QStringLiteral("select intUsuarioPerfilId from tblUsuario where strUsuario = :login"));
    ultimo.ParamByName("login") = login;
    ultimo.Open();
    EXPECT_EQ(ultimo.Fields(0).AsString(), escolhido);
}

// Enter in the profile list with nothing chosen only asks for a choice.
TEST_F(Logoff, MudarSemEscolherPerfilAvisa) {
    Entrar(QStringLiteral("escrivao"), kSenhaDemo);
    const QString perfil = principal->Sessao.LoginPerfil;
    principal->MudarPerfil1Click();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(principal->ComboPerfil, &enter);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens.registros[0].texto, QStringLiteral("Você deve escolher um perfil!"));
    EXPECT_EQ(principal->Sessao.LoginPerfil, perfil);
    EXPECT_FALSE(principal->PanelPerfil->isHidden());
    EXPECT_TRUE(principal->Sessao.Conexao.Connected());
}

// The profile panel opened over the version news, at a clerk's screen size:
// the list and "Mudar" are where the pointer finds them, a click on the list
// does not drop it twice, and a row picked with the mouse is changed to with
// a click on "Mudar". Cancelling puts the floating panels back.
TEST_F(Logoff, PainelPerfilFicaAcimaDasNovidadesEMudaComOMouse) {
    Entrar(QStringLiteral("escrivao"), kSenhaDemo);
    principal->resize(1366, 768);
    principal->show();
    principal->MostrarNovidades(true);
    QApplication::processEvents();
    const QRect novidadesAntes = principal->pnlPainelNovidades->geometry();
    EXPECT_EQ(novidadesAntes.top(), 4);

    principal->BotaoSeguranca(QStringLiteral("btnMudarPerfil"))->trigger();
    QApplication::processEvents();
    const auto sobOPonteiro = [this](QWidget* alvo) {
        const QPoint centro = alvo->mapTo(principal.get(), alvo->rect().center());
        QWidget* achado = principal->childAt(centro);
        return achado == alvo || alvo->isAncestorOf(achado);
    };
    EXPECT_TRUE(sobOPonteiro(principal->ComboPerfil));
    EXPECT_TRUE(sobOPonteiro(principal->SpeedButton2));
    EXPECT_TRUE(sobOPonteiro(principal->btnCancelarPerfil));
    EXPECT_EQ(principal->pnlPainelNovidades->geometry().top(), 100);
    EXPECT_EQ(principal->pnlPainelNovidades->height(), 228);
    EXPECT_FALSE(
        principal->pnlPainelNovidades->geometry().intersects(principal->PanelPerfil->geometry()));

    // Focus by a click leaves the dropping to the click itself.
    principal->ComboPerfil->hidePopup();
    QFocusEvent pelaMao(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(principal->ComboPerfil, &pelaMao);
    EXPECT_FALSE(principal->ComboPerfil->view()->isVisible());

    // Cancel: the panels go back up.
    principal->btnCancelarPerfil->click();
    EXPECT_TRUE(principal->PanelPerfil->isHidden());
    EXPECT_EQ(principal->pnlPainelNovidades->geometry(), novidadesAntes);

    // The other sector picked in the list, then "Mudar" clicked.
    principal->BotaoSeguranca(QStringLiteral("btnMudarPerfil"))->trigger();
    QApplication::processEvents();
    principal->ComboPerfil->hidePopup();
    principal->ComboPerfil->setCurrentIndex(1);
    emit principal->ComboPerfil->activated(1);
    const int setorAntes = principal->Sessao.SetorId;
    principal->SpeedButton2->click();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_NE(principal->Sessao.SetorId, setorAntes);
    EXPECT_TRUE(principal->PanelPerfil->isHidden());
    EXPECT_EQ(principal->pnlPainelNovidades->geometry().top(), 4);
}

// A profile the database no longer lets the user take: the program ends
// after the message, and the choice is not recorded.
TEST_F(Logoff, PerfilRecusadoPeloBancoEncerra) {
    const QString login = CriarUsuario({{2101, 4, 2, 1}, {2101, 1, 4, 0}});
    Entrar(login, kSenhaDoTeste);
    EscolherPerfil(2101, 1);
    ExecutarAdmin(QStringLiteral("revoke perfil_magistrado from ") +
                  Admin().CitarIdentificador(login));
    EXPECT_FALSE(principal->MudarPerfil());
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Você não possui permissão!")});
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Query ultimo(
        Admin(),
        QStringLiteral("select intUsuarioPerfilId from tblUsuario where strUsuario = :login"));
    ultimo.ParamByName("login") = login;
    ultimo.Open();
    EXPECT_TRUE(ultimo.Fields(0).IsNull());
}

// Logoff takes a whole new logon: to the test server and back, another user,
// no registry office (0, not -1 as at start). The district stays, and so does
// its cache. A cancelled logon ends the program.
TEST_F(Logoff, LogoffTrocaASessaoInteira) {
    ExecutarAdmin(
        QStringLiteral("update tblConfig set strPathAtualizacao = '/srv/atualizacao/vila' "
                       "where intConfigId = 1"));
    Entrar(QStringLiteral("escrivao"), kSenhaDemo);
    EXPECT_EQ(principal->Sessao.CartorioId, 1);
    TdmXML* cache = dmXML();
    ASSERT_NE(cache, nullptr);
    bool cacheLiberado = false;
    QObject::connect(cache, &QObject::destroyed, [&] { cacheLiberado = true; });
    Registro(QStringLiteral("strPathAtualizacao"), QString());

    struct Caso {
        const char* nome;
        int servidor;
        const char* login;
        bool servidorTeste;
        int cartorio;
        const char* perfil;
        const char* menu;
    } casos[] = {
        {"para o servidor de teste, sem cartório", 1, "juiz", true, 0, "perfil_magistrado",
         "menuMagistrado"},
        {"de volta à produção", 0, "ESCRIVAO", false, 1, "perfil_cartorio", "menuCartorio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        ResponderLogon(c.servidor, QString::fromUtf8(c.login), kSenhaDemo);
        ASSERT_TRUE(principal->EfetuarLogoff()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(principal->Sessao.Login, QString::fromUtf8(c.login));
        EXPECT_EQ(principal->Sessao.EmServidorTeste, c.servidorTeste);
        EXPECT_EQ(principal->Sessao.CartorioId, c.cartorio);
        EXPECT_EQ(principal->Sessao.LoginPerfil, QString::fromUtf8(c.perfil));
        EXPECT_EQ(Valor(principal->Sessao.Conexao, QStringLiteral("select session_user::text")),
                  QString::fromUtf8(c.login).toLower());
        EXPECT_EQ(Valor(principal->Sessao.Conexao, QStringLiteral("select current_user::text")),
                  QString::fromUtf8(c.perfil));
        EXPECT_TRUE(Visivel(c.menu));
        EXPECT_EQ(principal->PainelStatus(1),
                  QStringLiteral("Usuário: ") + QString::fromUtf8(c.login) + QStringLiteral(" - ") +
                      principal->Sessao.NomePerfil);
        EXPECT_EQ(LerRegistro(QStringLiteral("strPathAtualizacao")),
                  QStringLiteral("/srv/atualizacao/vila"));
    }
    EXPECT_FALSE(cacheLiberado);
    EXPECT_EQ(dmXML(), cache);

    ResponderLogon(-1, {}, {}, true);
    EXPECT_FALSE(principal->EfetuarLogoff());
}

// The security tool bar: its buttons in order, each with its hint, reaching
// the window's own handlers; what is not built yet is disabled, the office's
// statistics hidden.
TEST_F(Logoff, BarraSegurancaAlcancaOsHandlersDaJanela) {
    Entrar(QStringLiteral("escrivao"), kSenhaDemo);
    ASSERT_NE(principal->BarraSeguranca, nullptr);
    struct Caso {
        const char* nome;
        const char* dica;
        bool habilitado;
        bool visivel;
    } casos[] = {
        {"ToolButton3", "Atualizar Sistema", true, true},
        {"btnTrocarSenha", "Trocar Senha", true, true},
        {"btnMudarPerfil", "Mudar Perfil", true, true},
        {"ToolButton1", "Efetuar Logoff", true, true},
        {"btnNovidadeVersao", "Novidades desta versão", true, true},
        {"btnVerificaInformacoesSecretaria", "Verificar informações da secretaria", true, true},
        {"btnVerificaPendencias", "Verificar processos pendentes de informações complementares",
         true, true},
        {"btnEstatisticas", "Estatísticas da Secretaria/Vara", false, false},
        {"btnSair", "Sair", true, true},
    };
    const QList<QAction*> acoes = principal->BarraSeguranca->actions();
    ASSERT_EQ(acoes.size(), static_cast<qsizetype>(std::size(casos)));
    for (qsizetype i = 0; i < acoes.size(); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(acoes[i]->objectName(), QString::fromUtf8(c.nome));
        EXPECT_EQ(acoes[i]->toolTip(), QString::fromUtf8(c.dica));
        EXPECT_EQ(acoes[i]->isEnabled(), c.habilitado);
        EXPECT_EQ(acoes[i]->isVisible(), c.visivel);
    }

    // "Mudar Perfil": the profile panel, the two sectors told apart.
    principal->BotaoSeguranca(QStringLiteral("btnMudarPerfil"))->trigger();
    EXPECT_FALSE(principal->PanelPerfil->isHidden());
    ASSERT_EQ(principal->ComboPerfil->count(), 2);
    EXPECT_EQ(principal->ComboPerfil->itemText(0),
              QStringLiteral("Cartório - Cartório do 1º Ofício - 1ª Vara Cível"));
    EXPECT_EQ(principal->ComboPerfil->itemText(1),
              QStringLiteral("Cartório - Secretaria da 2ª Vara Criminal"));

    // "Atualizar Sistema": the update check, which reports on the splash.
    auto* splash = new TFormSplash;
    principal->BotaoSeguranca(QStringLiteral("ToolButton3"))->trigger();
    EXPECT_EQ(splash->lblStatus->text(), QStringLiteral("Verificando nova versão"));
    LiberarFormSplash();

    // "Trocar Senha": the password dialog.
    QString dialogo;
    QTimer::singleShot(10, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogo = modal->objectName();
            modal->close();
        }
    });
    principal->BotaoSeguranca(QStringLiteral("btnTrocarSenha"))->trigger();
    EXPECT_EQ(dialogo, QStringLiteral("FormAlterarSenha"));

    // "Efetuar Logoff": behind the logon box no one's name or sector shows;
    // afterwards the new user's do.
    QString statusDuranteLogon = QStringLiteral("não mostrado");
    ResponderLogon(0, QStringLiteral("juiz"), kSenhaDemo, false, 100, [&] {
        statusDuranteLogon = principal->PainelStatus(1) + principal->PainelStatusDJ();
    });
    mensagens.Limpar();
    principal->BotaoSeguranca(QStringLiteral("ToolButton1"))->trigger();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(statusDuranteLogon, QString());
    EXPECT_EQ(principal->Sessao.Login, QStringLiteral("juiz"));
    EXPECT_EQ(principal->PainelStatus(1), QStringLiteral("Usuário: juiz - Magistrado"));
    EXPECT_EQ(principal->PainelStatusDJ(), QStringLiteral("Setor: Gabinete do Juiz"));
    EXPECT_TRUE(principal->PanelPerfil->isHidden());
}

}  // namespace
