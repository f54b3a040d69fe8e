/*
 * Runs the main window's security step, AplicarSeguranca, against a real test database and checks
 * the menus, captions, session values and rights it leaves behind. The Seguranca fixture creates
 * PostgreSQL roles for each test, builds a window over the administrator's connection and hands it
 * a session, so menu logic is tried apart from database rights. SegurancaDemonstracao logs on as
 * demonstration users instead, so the step runs under their own rights. Data changed in the tables
 * takes effect only when the step runs, so each test prepares its rows first. Running the step
 * again on one window must also undo what the earlier session showed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <set>
#include <vector>

#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/FormSplash.h"
#include "shell/Inicializacao.h"
#include "support/BancoTeste.h"
#include "support/DiarioFalso.h"
#include "support/EntradaDemonstracao.h"
#include "support/ImpressaoQt.h"
#include "support/MensagensRoteiro.h"

namespace {

// Compared in full with the recorded message, so a change of wording in the program has to be
// repeated here.
const QString kSemPermissao =
    QStringLiteral("O usuário não possui permissão. Entre em contato com o administrador.");

// The menus every user sees.
const QStringList kMenusFixos = {QStringLiteral("Segurana1"),
                                 QStringLiteral("mnuGeradorRelatorios"), QStringLiteral("Ajuda1")};

// Who is logged on, where.
struct Sessao {
    // The test data resolves this login to user 3, as ValoresDaSessao expects. The demonstration
    // logon writes it in small letters and reaches the same user, so the lookup does not depend on
    // case.
    QString login = QStringLiteral("ESCRIVAO");
    int perfilId = 4;
    int setorId = 2;
    // -1 stands for a session without a registry office. Such a session never works with the
    // central of writs and takes the terms of a registry office, not those of a secretariat.
    int cartorioId = -1;
};

// A test database, the machine's and the installation's settings in a folder
// of the test, and the main window of a session whose connection is the
// administrator's (so that the step's logic is tried apart from the rights,
// which the demonstration logons below try).
class Seguranca : public BancoTeste {
  protected:
    // The three variables lead the settings and the data folder into the test's own directory.
    // They are set before a window exists, so the step neither reads nor writes the settings of
    // the machine that runs the tests.
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // asked for here; otherwise the set-up would go on without a database.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        qputenv("LUMORAPG_REGISTRO", ArquivoRegistro().toUtf8());
        qputenv("LUMORAPG_INSTALACAO", (pasta.path() + QStringLiteral("/instalacao.ini")).toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
    }

    void TearDown() override {
        // Roles belong to the whole cluster: each test drops its own.
        for (auto papel = papeis_.crbegin(); papel != papeis_.crend(); ++papel)
            ExecutarAdmin(QStringLiteral("drop role if exists ") +
                          Admin().CitarIdentificador(*papel));
        // The base class goes last because the drops above still run over its administrator's
        // connection.
        BancoTeste::TearDown();
    }

    QString ArquivoRegistro() const { return pasta.path() + QStringLiteral("/registro.ini"); }

    // A role of this test alone, member of the given roles; dropped when the
    // test ends.
    QString CriarPapel(const QStringList& membroDe, QString nome = {}) {
        // The database name and the count of roles made so far keep names apart: the first role of
        // a test ends in _0, the second in _1. The count grows with each call because every role
        // is appended to papeis_ below.
        if (nome.isEmpty()) nome = QStringLiteral("papel_%1_%2").arg(Banco()).arg(papeis_.size());
        const QString citado = Admin().CitarIdentificador(nome);
        // Roles outlive a database, so one left by an interrupted run could still exist, above all
        // where the caller gives a fixed name. Dropping it first also removes its old memberships.
        ExecutarAdmin(QStringLiteral("drop role if exists ") + citado);
        ExecutarAdmin(QStringLiteral("create role %1 nologin").arg(citado));
        // Recorded before the grants, so that TearDown drops the role even when one of them fails.
        papeis_.append(nome);
        for (const QString& grupo : membroDe)
            ExecutarAdmin(
                QStringLiteral("grant %1 to %2").arg(Admin().CitarIdentificador(grupo), citado));
        // The caller gets the plain name, not the quoted one; it must be quoted again before going
        // into a statement and can be used as it is for LoginPerfil.
        return nome;
    }

    // A profile role: member of the role every profile holds and of the
    // given menu roles.
    QString CriarPerfil(QStringList papeis) {
        // The list is a copy, so the caller's stays as it was. An empty list still yields a
        // profile with rollumorapg, which is how a profile without any menu role is made below.
        papeis.prepend(QStringLiteral("rollumorapg"));
        return CriarPapel(papeis);
    }

    // Builds the window without showing it or running the step, so a test can still change the
    // session or add steps before it calls AplicarSeguranca. Aplicar is the shortcut for tests
    // that need neither.
    std::unique_ptr<TFormPrincipal> Janela(const QString& perfil, const Sessao& sessao = {}) {
        auto principal = std::make_unique<TFormPrincipal>();
        // Cleared before Open so that the window's own work after connecting does not run on the
        // administrator's connection; the session values are filled in by hand below.
        principal->Sessao.Conexao.AfterConnect = nullptr;
        principal->Sessao.Conexao.Open(ParametrosAdmin());
        principal->Sessao.Servidor = Servidor();
        principal->Sessao.BancoDados = Banco();
        principal->Sessao.Login = sessao.login;
        // A password the forced change accepts, so showing the window goes on
        // to the security step.
        principal->Sessao.Senha = QStringLiteral("Senha-de-teste-9");
        // The step starts from this role to find the menu roles. Replacing it and running the step
        // again is how the tests imitate a change of profile.
        principal->Sessao.LoginPerfil = perfil;
        principal->Sessao.NomePerfil = QStringLiteral("Perfil de teste");
        principal->Sessao.PerfilId = sessao.perfilId;
        principal->Sessao.SetorId = sessao.setorId;
        principal->Sessao.NomeSetor = QStringLiteral("Setor de teste");
        principal->Sessao.CartorioId = sessao.cartorioId;
        // The district and configuration are the same rows that DefinirTipoComarca updates:
        // municipality 2101 and configuration 1. Other ids here would leave those updates without
        // effect on the window.
        principal->Sessao.ComarcaId = 2101;
        principal->Sessao.ConfigId = 1;
        return principal;
    }

    // The window after the step has run on a profile with these roles.
    std::unique_ptr<TFormPrincipal> Aplicar(const QStringList& papeis, const Sessao& sessao = {}) {
        // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions return without a
        // value and cannot stand in a function that returns one. On failure the caller still
        // receives the window, and the recorded messages say why.
        auto principal = Janela(CriarPerfil(papeis), sessao);
        EXPECT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        return principal;
    }

    // The top menus shown, in the order of the bar, without the fixed ones.
    static QStringList MenusVisiveis(const TFormPrincipal& principal) {
        // Itens() is walked in its own order and the result is compared as a list, so the tests
        // check the order of the menus as well as which are shown. Items with a parent are
        // skipped, as are the fixed menus that are there for every session.
        QStringList menus;
        for (const auto& [item, acao] : principal.Menu->Itens()) {
            const QString nome = QString::fromUtf8(item->nome);
            if (!item->pai && acao->isVisible() && !kMenusFixos.contains(nome)) menus.append(nome);
        }
        return menus;
    }

    static bool Visivel(const TFormPrincipal& principal, const char* nome) {
        return principal.ItemMenu(nome)->isVisible();
    }

    static QString Texto(const TFormPrincipal& principal, const char* nome) {
        return principal.ItemMenu(nome)->text();
    }

    // The type goes into the statement without quotes, so "null" clears the court type, while "3"
    // makes the district an appeal panel. A window already open keeps its old state until
    // AplicarSeguranca runs again.
    void DefinirTipoComarca(const char* tipo, const char* recebePeticao = "S") {
        ExecutarAdmin(
            QStringLiteral(
                "update tblMunicipio set intTipoComarcaId = %1 where intMunicipioId = 2101")
                .arg(QString::fromUtf8(tipo)));
        ExecutarAdmin(
            QStringLiteral(
                "update tblConfig set bolCadastroNovoProcesso = '%1' where intConfigId = 1")
                .arg(QString::fromUtf8(recebePeticao)));
    }

    QTemporaryDir pasta;
    // Collects the messages of the whole test, the logon's included. Tests that loop over cases
    // clear it between them where they count or expect none, or a message of one case would fail
    // the next.
    MensagensRoteiro mensagens;

  private:
    // Kept in order of creation; TearDown walks it backwards, so a profile is dropped before the
    // roles that were made for it.
    QStringList papeis_;
};

// ------------------------------------------------------------ roles and menus

TEST_F(Seguranca, CadaPapelMostraSeusMenus) {
    // Each right is one bit, so a case can combine them: CadastroProcesso | AlterarClasse is 6,
    // which holds both but not VEC.
    enum Direito { Nenhum = 0, VEC = 1, CadastroProcesso = 2, AlterarClasse = 4 };
    struct Caso {
        const char* nome;
        QStringList papeis;
        // The complete list of top menus in the order of the bar, without the fixed ones; an
        // additional menu fails the case as much as a missing one.
        QStringList menus;
        // Unlike the menus, this is a selection: an item that is not listed is not checked. The
        // false entries matter most, as they are items a profile must not see although the menu
        // above them is open.
        std::vector<std::pair<const char*, bool>> itens;
        // Left at Nenhum, the case still checks that all three session rights are false.
        int direitos = Nenhum;
    } casos[] = {
        {"secretaria sem central de mandados",
         {"rolCartorio"},
         {"menuCartorio", "menuDocumento"},
         {{"ExpedirMandado1", true},
          {"EntregarMandadoparaOficial3", true},
          {"DevolverMandadoparaCartrio2", true},
          {"GerarMandado1", false},
          {"ProtocoloEletrnico1", false},
          {"ProtocoloEletrnico13", false},
          {"DevolverExpedienteprasecretaria1", true},
          {"ReceberProcessosConclusos1", false},
          {"PetioInicial2", false}}},
        {"magistrado",
         {"rolMagistrado"},
         {"menuMagistrado"},
         {{"ReceberProcessosConclusos1", true}}},
        {"consulta da execução penal sozinha",
         {"rolConsultaVEC"},
         {"menuVEC"},
         {{"CentraldeApenados1", false},
          {"MduloAntigo1", false},
          {"Administrao1", false},
          {"ConsultaVEC", true},
          {"RelatorioVEC", true}}},
        {"execução penal com a consulta",
         {"rolConsultaVEC", "rolVEC"},
         {"menuVEC"},
         {{"CentraldeApenados1", true},
          {"MduloAntigo1", true},
          {"Administrao1", true},
          {"ConsultaVEC", true},
          {"RelatorioVEC", true}},
         VEC},
        // The consultation menu follows the role read last.
        {"configuração antes da consulta",
         {"rolConfiguracao", "rolConsulta"},
         {"MenuConsulta", "menuSistema"},
         {}},
        {"administração antes da configuração",
         {"rolAdministracao", "rolConfiguracao"},
         {"menuAdministracao", "menuSistema"},
         {{"Conciliador1", false}}},
        {"operador", {"rolOperador"}, {"menuAdministracao"}, {{"Conciliador1", false}}},
        {"distribuição com os seus direitos",
         {"rolPreDistribuicao", "rolDistribuicao", "rolDistribuicaoCadastroProcesso",
          "rolDistribuicaoReabertura", "rolDistribuicaoCancelar", "rolDistribuicaoAlterarClasse",
          "rolDistribuicaoDesmembramento", "rolDistribuicaoBaixa"},
         {"menuPreDistribuicao", "menuDistribuicao", "menuDocumento"},
         {{"CadastrarProcesso1", true},
          {"ReabrirProcesso1", true},
          {"CancelarDistribuio1", true},
          {"AlterarMotivodaReDistribuio1", true},
          {"DesmembramentodeAutos1", true},
          {"BaixarProcesso1", true},
          {"BaixarProcessosemLote1", true},
          {"DistribuirRecurso", false},
          {"PetioInicial2", false}},
         CadastroProcesso | AlterarClasse},
        {"distribuição sem os direitos",
         {"rolDistribuicao"},
         {"menuDistribuicao", "menuDocumento"},
         {{"CadastrarProcesso1", false},
          {"ReabrirProcesso1", false},
          {"CancelarDistribuio1", false},
          {"AlterarMotivodaReDistribuio1", false},
          {"DesmembramentodeAutos1", false},
          {"BaixarProcesso1", false},
          {"BaixarProcessosemLote1", false}}},
        {"distribuição externa",
         {"rolDistribuicaoExterna"},
         {"menuDistribuicaoExterna"},
         {{"PetioInicial2", true}, {"PetioInicial3", true}}},
        {"central de mandados",
         {"rolCentralMandados", "rolCentralMandadosAdministrador", "rolOficialJustica"},
         {"menuCentraldeMandados", "menuOficialJustica"},
         {{"AdministraodaCM1", true},
          {"ProtocoloEletrnico13", true},
          {"DevolverExpedienteprasecretaria1", true}}},
        {"central sem a administração",
         {"rolCentralMandados"},
         {"menuCentraldeMandados"},
         {{"AdministraodaCM1", false}}},
        {"setores e centrais",
         {"rolVara", "rolCentraldePrecatria", "rolCentralInquerito", "rolContadoria",
          "rolAvalJudicial", "rolPartJudicial", "rolPsicossocial", "rolDocumento", "rolcomissario"},
         {"menuVara", "menuCentraldePrecatria", "menuCentraldeInqurito", "menuContadoria",
          "menuPartidorJudicial", "menuAvaliadorJudicial", "menuPsicossocial", "menuDocumento",
          "menuComissarios"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The recorder belongs to the fixture and the last check of the loop expects it empty.
        mensagens.Limpar();
        // Every case gets a new role and a new window, so no state passes from one profile to the
        // next. What a second run on the same window must undo is tested separately below.
        auto principal = Aplicar(c.papeis);
        EXPECT_EQ(MenusVisiveis(*principal), c.menus);
        for (const QString& fixo : kMenusFixos)
            EXPECT_TRUE(principal->ItemMenu(fixo)->isVisible()) << fixo.toStdString();
        for (const auto& [item, visivel] : c.itens)
            EXPECT_EQ(Visivel(*principal, item), visivel) << item;
        // The rights are compared in both directions. For the case with all the distribution's
        // roles, the value 6 expects VEC false and the other two true.
        EXPECT_EQ(principal->Sessao.DireitoVEC, (c.direitos & VEC) != 0);
        EXPECT_EQ(principal->Sessao.DireitoCadastroProcesso, (c.direitos & CadastroProcesso) != 0);
        EXPECT_EQ(principal->Sessao.DireitoAlterarClasse, (c.direitos & AlterarClasse) != 0);
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    }
}

// The table above checks chosen items of this menu; here every child is walked, so an item that
// stays visible by mistake is noticed even if no case names it.
TEST_F(Seguranca, ConsultaDaExecucaoPenalDaExatamenteDoisItens) {
    auto principal = Aplicar({QStringLiteral("rolConsultaVEC")});
    QStringList visiveis;
    // The captions are compared as stored, with the ampersand that marks the keyboard shortcut.
    for (QAction* item : principal->Menu->Filhos("menuVEC"))
        if (item->isVisible()) visiveis.append(item->text());
    EXPECT_EQ(visiveis, (QStringList{QStringLiteral("Consultas"), QStringLiteral("&Relatórios")}));
}

// Roles reach the profile also through other roles, and their names are
// compared without regard to case.
TEST_F(Seguranca, PapeisHerdadosEEmMinusculas) {
    // The profile is a member of the group and only the group is a member of the two menu roles,
    // so the step has to follow memberships through more than one level.
    const QString grupo = CriarPapel({QStringLiteral("rolVara"), QStringLiteral("rolcomissario")});
    const QString perfil = CriarPerfil({grupo});
    auto principal = Janela(perfil);
    ASSERT_TRUE(principal->AplicarSeguranca());
    EXPECT_EQ(MenusVisiveis(*principal), (QStringList{"menuVara", "menuComissarios"}));

    // A role that PostgreSQL folded to lower case still counts.
    const QString minusculo = CriarPapel({}, QStringLiteral("rolcontadoria"));
    // Quoted names keep their case in PostgreSQL, so rolcontadoria is another role than the
    // rolContadoria used above. It is a member of nothing, so the menu can only come from
    // comparing its own name.
    auto outra = Janela(CriarPerfil({minusculo}));
    ASSERT_TRUE(outra->AplicarSeguranca());
    EXPECT_EQ(MenusVisiveis(*outra), (QStringList{"menuContadoria"}));
}

// The first case fails on the roles, because rollumorapg alone opens no menu. The second has a
// valid role but a login without a user. Both must end with the same message and a hidden window.
TEST_F(Seguranca, SemPapelOuSemUsuarioOProgramaTermina) {
    struct Caso {
        const char* nome;
        QStringList papeis;
        const char* login;
    } casos[] = {
        {"perfil sem papéis", {}, "ESCRIVAO"},
        {"login sem usuário", {"rolCartorio"}, "ninguem"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        Sessao sessao;
        sessao.login = QString::fromUtf8(c.login);
        auto principal = Janela(CriarPerfil(c.papeis), sessao);
        // The step is one of the steps of showing the window; what follows it
        // does not run.
        bool seguinteRodou = false;
        // Appended behind the steps the window already has. If the security step failed to stop
        // the sequence, this one would run and set the flag.
        principal->PassosAoMostrar.append([&] {
            seguinteRodou = true;
            return true;
        });
        // Shown first, so that finding it hidden afterwards proves that the failed step closed it.
        // FormShow is then called directly to run the steps.
        principal->show();
        principal->FormShow();
        EXPECT_FALSE(seguinteRodou);
        EXPECT_FALSE(principal->isVisible());
        // Exactly one message: a second would mean that a later step went on and complained as
        // well. ASSERT protects the index used below.
        ASSERT_EQ(mensagens.registros.size(), 1);
        EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
        EXPECT_EQ(mensagens.registros[0].texto, kSemPermissao);
        // A refused session must not leave menus open behind the hidden window either.
        EXPECT_EQ(MenusVisiveis(*principal), QStringList{});
    }
}

// A logoff or a change of profile runs the step again: nothing the former
// profile was shown stays.
TEST_F(Seguranca, NovoPerfilNaoHerdaOQueOAnteriorMostrava) {
    // Court 1 belongs to registry office 1, which the session below uses, so the first profile
    // starts with the central's writ items.
    ExecutarAdmin(
        QStringLiteral("update tblVara set bolUsaCentralMandados = 'S' where intVaraId = 1"));
    Sessao sessao;
    sessao.cartorioId = 1;
    // This profile gathers roles that show, hide and grant as much as possible, so that the second
    // run has something to take back in each group: menus, single items, rights and the use of the
    // central of writs.
    auto principal =
        Janela(CriarPerfil({"rolCartorio", "rolMagistrado", "rolCentralMandadosAdministrador",
                            "rolCentralMandados", "rolConsultaVEC", "rolVEC",
                            "rolDistribuicaoCadastroProcesso", "rolDistribuicaoAlterarClasse",
                            "rolAdministracao"}),
               sessao);
    ASSERT_TRUE(principal->AplicarSeguranca());
    EXPECT_TRUE(Visivel(*principal, "ReceberProcessosConclusos1"));
    EXPECT_TRUE(Visivel(*principal, "AdministraodaCM1"));
    EXPECT_TRUE(Visivel(*principal, "GerarMandado3"));
    EXPECT_FALSE(Visivel(*principal, "ExpedirMandado3"));
    EXPECT_TRUE(principal->Sessao.DireitoVEC);

    // The same window is kept and only the profile and the office change. The court still has 'S'
    // in the database, so the central must be given up because the session has no office, not
    // because the data changed.
    principal->Sessao.LoginPerfil = CriarPerfil({"rolMagistrado"});
    principal->Sessao.CartorioId = 0;
    ASSERT_TRUE(principal->AplicarSeguranca());
    EXPECT_EQ(MenusVisiveis(*principal), QStringList{"menuMagistrado"});
    EXPECT_FALSE(Visivel(*principal, "AdministraodaCM1"));
    // Without the registry office's role the writ items are as before any
    // profile: those of an office without the central of writs.
    EXPECT_FALSE(Visivel(*principal, "GerarMandado3"));
    EXPECT_TRUE(Visivel(*principal, "ExpedirMandado3"));
    EXPECT_FALSE(principal->Sessao.DireitoVEC);
    // The first profile held rolDistribuicaoCadastroProcesso and rolDistribuicaoAlterarClasse, so
    // these two flags would stay true if the step only set rights and never cleared them.
    EXPECT_FALSE(principal->Sessao.DireitoCadastroProcesso);
    EXPECT_FALSE(principal->Sessao.DireitoAlterarClasse);
    EXPECT_FALSE(principal->Sessao.UsaCentralMandados);
}

// ------------------------------------------------------------ session values

TEST_F(Seguranca, ValoresDaSessao) {
    // Written before any window runs the step, since the update address and the journal's host are
    // read from the configuration then.
    ExecutarAdmin(QStringLiteral(
        "update tblConfig set strPathAtualizacao = 'https://atualiza.vilaquiraz.example/lumora', "
        "strUrlDiarioOnline = 'diario.vilaquiraz.example' where intConfigId = 1"));
    struct Caso {
        // Both lists begin with 0, so a sector without courts, such as 5, gives "0" and never an
        // empty text. Sector 205 reaches courts 1 and 2 but only court 2 for the external
        // distribution, which shows that the two lists are worked out separately.
        int setor;
        const char* varas;
        const char* externas;
    } casos[] = {{205, "0,1,2", "0,2"}, {2, "0,1", "0"}, {5, "0", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.setor);
        Sessao sessao;
        sessao.setorId = c.setor;
        auto principal = Aplicar({"rolConsulta"}, sessao);
        EXPECT_EQ(principal->Sessao.VarasSetor, QString::fromUtf8(c.varas));
        EXPECT_EQ(principal->Sessao.VarasDistribuicaoExterna, QString::fromUtf8(c.externas));
        // Janela does not fill in this value, nor the ones checked after it; the step has to find
        // the user from the login.
        EXPECT_EQ(principal->Sessao.UsuarioId, 3);
        EXPECT_EQ(principal->Sessao.MunicipioPrincipalId, 2101);
        EXPECT_EQ(principal->Sessao.CaminhoAtualizacao,
                  QStringLiteral("https://atualiza.vilaquiraz.example/lumora"));
        EXPECT_EQ(principal->Sessao.HostDiarioOnline, QStringLiteral("diario.vilaquiraz.example"));
        EXPECT_EQ(principal->PainelStatus(1),
                  QStringLiteral("Usuário: ESCRIVAO - Perfil de teste"));
        // The test cluster is reached through its socket's folder, which
        // the clerk is not shown.
        ASSERT_TRUE(Servidor().startsWith(u'/'));
        EXPECT_EQ(principal->PainelStatus(2),
                  QStringLiteral("Servidor de Banco de Dados: este computador - ") + Banco());
        EXPECT_EQ(principal->PainelStatusDJ(), QStringLiteral("Setor: Setor de teste"));
    }
    // Opens the file that LUMORAPG_REGISTRO names. The step also stores values for later starts of
    // the program, under the group 3.0, and not only in the session.
    QSettings registro(ArquivoRegistro(), QSettings::IniFormat);
    EXPECT_EQ(registro.value(QStringLiteral("3.0/strPathAtualizacao")).toString(),
              QStringLiteral("https://atualiza.vilaquiraz.example/lumora"));
    EXPECT_EQ(registro.value(QStringLiteral("3.0/ComarcaPadrao")).toString(), QStringLiteral("1"));
}

// Office 2 is a secretariat in the test data and office 1 is not. The terms in the session follow
// the office at each run, while the menu caption is only ever changed towards the secretariat.
TEST_F(Seguranca, TermosDoCartorioOuDaSecretaria) {
    Sessao secretaria;
    secretaria.cartorioId = 2;
    const QString perfil = CriarPerfil({"rolConfiguracao"});
    auto principal = Janela(perfil, secretaria);
    ASSERT_TRUE(principal->AplicarSeguranca());
    EXPECT_EQ(principal->Sessao.TermoCartorio, QStringLiteral("Secretaria"));
    EXPECT_EQ(principal->Sessao.TermoEscrivao, QStringLiteral("Secretário(a)"));
    EXPECT_EQ(Texto(*principal, "VaraCartrio1"), QStringLiteral("Vara / Secretaria"));

    // A registry office's later session takes its terms but does not turn the
    // caption back.
    principal->Sessao.CartorioId = 1;
    ASSERT_TRUE(principal->AplicarSeguranca());
    EXPECT_EQ(principal->Sessao.TermoCartorio, QStringLiteral("Cartório"));
    EXPECT_EQ(principal->Sessao.TermoEscrivao, QStringLiteral("Escrivão"));
    EXPECT_EQ(Texto(*principal, "VaraCartrio1"), QStringLiteral("Vara / Secretaria"));

    // Without a registry office: the registry office's terms.
    auto semCartorio = Janela(perfil);
    ASSERT_TRUE(semCartorio->AplicarSeguranca());
    EXPECT_EQ(semCartorio->Sessao.TermoCartorio, QStringLiteral("Cartório"));
    EXPECT_EQ(semCartorio->Sessao.TermoEscrivao, QStringLiteral("Escrivão"));
    EXPECT_EQ(Texto(*semCartorio, "VaraCartrio1"), QStringLiteral("Vara / Cartório"));
}

// The first court of the office decides; the writ items of the registry
// office follow.
TEST_F(Seguranca, CentralDeMandadosPelaPrimeiraVaraDoCartorio) {
    // Court 3 uses the central and is linked to office 1 behind court 1. With court 1 at 'N' the
    // expected answer is false, so a lookup that accepted any court of the office, or the last
    // one, would fail the first case.
    ExecutarAdmin(QStringLiteral(
        "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, bolUsaCentralMandados) "
        "values (3, 2101, '3ª Vara Cível', 'S'); "
        "insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, "
        "intCartorioId) "
        "values (3, 2101, 3, 1)"));
    struct Caso {
        const char* nome;
        const char* primeiraUsa;
        int cartorio;
        bool central;
    } casos[] = {
        {"primeira vara sem a central", "N", 1, false},
        {"primeira vara com a central", "S", 1, true},
        {"sessão sem cartório", "S", -1, false},
    };
    // The two lists exclude each other: writs are issued, handed over and returned by the office
    // itself, or generated and passed on for the central. For each case one list must be wholly
    // visible and the other wholly hidden.
    const char* semCentral[] = {
        "ExpedirMandado1", "EntregarMandadoparaOficial3", "DevolverMandadoparaCartrio2",
        "ExpedirMandado3", "EntregarMandadoparaOficial4", "DevolverMandadoparaCartorio3"};
    const char* comCentral[] = {"GerarMandado1", "ProtocoloEletrnico1", "GerarMandado3",
                                "ProtocoloEletrnico11", "ProtocoloEletrnico13"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only court 1 changes between the cases; court 3 stays at 'S' throughout.
        ExecutarAdmin(
            QStringLiteral("update tblVara set bolUsaCentralMandados = '%1' where intVaraId = 1")
                .arg(QString::fromUtf8(c.primeiraUsa)));
        Sessao sessao;
        sessao.cartorioId = c.cartorio;
        // The three roles are taken together because the writ items are spread over the menus of
        // several roles, and the same decision has to reach all of them.
        auto principal = Aplicar({"rolCartorio", "rolMagistrado", "rolOficialJustica"}, sessao);
        EXPECT_EQ(principal->Sessao.UsaCentralMandados, c.central);
        for (const char* item : semCentral)
            EXPECT_EQ(Visivel(*principal, item), !c.central) << item;
        for (const char* item : comCentral) EXPECT_EQ(Visivel(*principal, item), c.central) << item;
        // This item depends on neither answer and must stay in all three cases.
        EXPECT_TRUE(Visivel(*principal, "DevolverExpedienteprasecretaria1"));
    }
}

// A period counts only if it is of type 'A', belongs to the session's district and contains the
// present moment. Each case after the first breaks just one of these conditions.
TEST_F(Seguranca, PeriodoExcepcionalAbertoParaAtualizacao) {
    struct Caso {
        const char* nome;
        const char* tipo;
        int inicio;  // days from now
        int termino;
        int comarca;
        bool aberto;
    } casos[] = {
        {"aberto para atualização", "A", -1, 1, 2101, true},
        {"só para cadastro", "P", -1, 1, 2101, false},
        {"já encerrado", "A", -10, -1, 2101, false},
        {"ainda por abrir", "A", 1, 10, 2101, false},
        {"de outra comarca", "A", -1, 1, 2102, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case's period would otherwise remain and could keep the answer true.
        ExecutarAdmin(QStringLiteral("delete from tblPeriodoExcepcional"));
        Query periodo(
            Admin(),
            QStringLiteral("insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, "
                           "dtaTermino, strMotivo, chrTipo) values (:comarca, :inicio, :termino, "
                           "'Ofício 12/2024', :tipo)"));
        periodo.ParamByName("comarca") = c.comarca;
        // Both ends are counted from the present moment, so the test does not age. The nearest end
        // is a whole day away, which keeps small differences between the clocks of the program and
        // the database from deciding a case.
        periodo.ParamByName("inicio") = QDateTime::currentDateTime().addDays(c.inicio);
        periodo.ParamByName("termino") = QDateTime::currentDateTime().addDays(c.termino);
        periodo.ParamByName("tipo") = QString::fromUtf8(c.tipo);
        periodo.ExecSQL();
        auto principal = Aplicar({"rolConsulta"});
        EXPECT_EQ(principal->Sessao.PeriodoExcepcionalAberto, c.aberto);
    }
}

// ------------------------------------------------------------ court types

TEST_F(Seguranca, TipoDaComarcaDaOsTermos) {
    // The type and the petition setting are varied together because the setting counts only for
    // type 2: with 'N', types 1 and 3 still receive initial petitions and type 2 does not. The
    // item for conciliators also appears for type 2 alone, even though every case has the
    // administration's role.
    struct Caso {
        const char* tipo;
        const char* recebePeticao;
        bool tipo2;
        bool tipo3;
        bool recebe;
        const char* devolvidos;
        const char* audiencia;
        const char* julgamento;
        const char* movimentacao;
        const char* receberPeticao;
        const char* titulo;
        bool conciliador;
    } casos[] = {
        {"1", "N", false, false, true, "Receber Processos Devolvidos pelo Magistrado", "Audiência",
         "Cadastrar Julgamento", "Movimentação do Processo", "Receber Petição Inicial",
         "Lumora PG 3 - Comarca de Vila Quiraz-SV", false},
        {"2", "N", true, false, false, "Receber Processos Devolvidos pelo Magistrado", "Audiência",
         "Cadastrar Julgamento", "Movimentação do Processo", "Receber Petição Inicial",
         "Lumora PG 3 - Comarca de Vila Quiraz-SV", true},
        {"2", "S", true, false, true, "Receber Processos Devolvidos pelo Magistrado", "Audiência",
         "Cadastrar Julgamento", "Movimentação do Processo", "Receber Petição Inicial",
         "Lumora PG 3 - Comarca de Vila Quiraz-SV", true},
        {"3", "N", false, true, true, "Receber Recursos Devolvidos pelo Magistrado", "Sessão",
         "Cadastrar Acórdão", "Movimentação do Recurso", "Receber Processo Originário",
         "Lumora PG 3 - Vila Quiraz-SV", false},
        // No court type: the captions of the menus as they are before any
        // session, and the window's own title.
        {"null", "S", false, false, true, "Receber Processos Devolvidos pelo Magistrado",
         "Audiência", "Cadastrar Julgamento", "Movimentação de Processo", "Receber Petição Inicial",
         "LumoraPG 3", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + c.recebePeticao);
        DefinirTipoComarca(c.tipo, c.recebePeticao);
        Sessao sessao;
        sessao.perfilId = 1;
        // The administration's role is there for Conciliador1, the other two for the hearing,
        // judgment and petition items whose captions are compared.
        auto principal = Aplicar({"rolAdministracao", "rolMagistrado", "rolCartorio"}, sessao);
        EXPECT_EQ(principal->Sessao.ComarcaTipo2, c.tipo2);
        EXPECT_EQ(principal->Sessao.ComarcaTipo3, c.tipo3);
        EXPECT_EQ(principal->Sessao.RecebePeticaoInicial, c.recebe);
        // The item exists in four menus, and each copy has to follow the same setting.
        for (const char* item : {"ReceberPetioInicial1", "ReceberPetioInicial2",
                                 "ReceberPetioInicial3", "ReceberPetioInicial4"})
            EXPECT_EQ(Visivel(*principal, item), c.recebe) << item;
        EXPECT_EQ(Texto(*principal, "ReceberProcessosConclusos1"), QString::fromUtf8(c.devolvidos));
        for (const char* item : {"Audincia1", "Audincia2", "Audincia3", "Audincia4"})
            EXPECT_EQ(Texto(*principal, item), QString::fromUtf8(c.audiencia)) << item;
        EXPECT_EQ(Texto(*principal, "CadastrarJulgamento1"), QString::fromUtf8(c.julgamento));
        EXPECT_EQ(Texto(*principal, "MovimentacaoProcessos"), QString::fromUtf8(c.movimentacao));
        EXPECT_EQ(Texto(*principal, "ReceberPetioInicial1"), QString::fromUtf8(c.receberPeticao));
        EXPECT_EQ(principal->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Visivel(*principal, "Conciliador1"), c.conciliador);
        // The name and the state's abbreviation come separately here and are joined with a hyphen
        // in the window's title, giving "Vila Quiraz-SV".
        EXPECT_EQ(principal->ObterConfProcesso().Municipio(), QStringLiteral("Vila Quiraz"));
        EXPECT_EQ(principal->ObterConfProcesso().Sigla(), QStringLiteral("SV"));
    }
}

// An appeal panel opens its menus by profile, whatever the roles.
TEST_F(Seguranca, TurmaRecursalAbreMenusPeloPerfil) {
    DefinirTipoComarca("3");
    struct Caso {
        // In a panel the profile decides on the office's, magistrate's, court's and distribution's
        // menus: profile 4 with rolMagistrado gets menuCartorio and not menuMagistrado, and
        // profile 2 loses menuCartorio despite rolCartorio. The roles still add MenuConsulta and
        // menuDocumento.
        int perfilId;
        QStringList papeis;
        QStringList menus;
    } casos[] = {
        {1, {"rolConsulta"}, {"menuCartorio", "menuMagistrado", "menuVara", "MenuConsulta"}},
        {2,
         {"rolCartorio", "rolMagistrado", "rolPreDistribuicao", "rolDistribuicao"},
         {"menuVara", "menuDocumento"}},
        {3,
         {"rolConsulta"},
         {"menuVara", "menuPreDistribuicao", "menuDistribuicao", "MenuConsulta"}},
        {4, {"rolMagistrado"}, {"menuCartorio", "menuVara"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.perfilId);
        Sessao sessao;
        sessao.perfilId = c.perfilId;
        auto principal = Aplicar(c.papeis, sessao);
        EXPECT_EQ(MenusVisiveis(*principal), c.menus);
        EXPECT_EQ(Texto(*principal, "menuVara"), QStringLiteral("Turma Recursal"));
        // The panel's own item is shown and the first-instance ones are hidden for each of the
        // four profiles, whichever menus they open.
        EXPECT_TRUE(Visivel(*principal, "DistribuirRecurso"));
        EXPECT_FALSE(Visivel(*principal, "AlterarPetioInicial1"));
        EXPECT_FALSE(Visivel(*principal, "SubmenuMandados1"));
        EXPECT_EQ(principal->windowTitle(), QStringLiteral("Lumora PG 3 - Vila Quiraz-SV"));
    }
}

// A logoff from an appeal panel to a first-instance district brings the
// first-instance words and items back.
TEST_F(Seguranca, DaTurmaRecursalParaAPrimeiraInstancia) {
    DefinirTipoComarca("3");
    Sessao sessao;
    sessao.perfilId = 1;
    auto principal = Aplicar({"rolCartorio", "rolMagistrado"}, sessao);
    // These three make sure that the panel's state was really reached; without them, the checks
    // after the change could pass on a window that never left the first instance.
    ASSERT_EQ(Texto(*principal, "CadastrarAudincia2"), QStringLiteral("Cadastrar Sessão"));
    ASSERT_EQ(Texto(*principal, "PetioInicial1"), QStringLiteral("Pré Distribuição"));
    ASSERT_TRUE(Visivel(*principal, "menuVara"));

    // Only the row in the database changes; the window, the profile and the roles stay the same,
    // so each difference below is the work of the second run.
    DefinirTipoComarca("1");
    ASSERT_TRUE(principal->AplicarSeguranca());
    EXPECT_EQ(Texto(*principal, "CadastrarAudincia2"), QStringLiteral("Cadastrar Audiência"));
    EXPECT_EQ(Texto(*principal, "ReceberPetioInicial1"), QStringLiteral("Receber Petição Inicial"));
    EXPECT_EQ(Texto(*principal, "PetioInicial1"), QStringLiteral("Petição Inicial"));
    EXPECT_EQ(Texto(*principal, "menuVara"), QStringLiteral("Vara"));
    // The items a panel's session does without. The step must show them again itself, because the
    // window is not built anew.
    for (const char* item :
         {"AlterarPetioInicial1", "ControlarMandado1", "ProcessoExcepcional1",
          "ProcessoExcepcional2", "ReceberBoleto1", "QuintarProcessoscomCustasPendentes1",
          "CadastrarPetioIntermediria1", "ReceberPetioIntermedirias1", "SubmenuMandados1",
          "ConsultarMandados1"})
        EXPECT_TRUE(Visivel(*principal, item)) << item;
    EXPECT_FALSE(Visivel(*principal, "DistribuirRecurso"));
    // menuVara was open through the profile of the panel. No role given here opens it, so it has
    // to disappear, and menuDocumento comes from rolCartorio.
    EXPECT_EQ(MenusVisiveis(*principal),
              (QStringList{"menuCartorio", "menuMagistrado", "menuDocumento"}));
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("Lumora PG 3 - Comarca de Vila Quiraz-SV"));
}

// ------------------------------------------------------------ the demonstration logons

class SegurancaDemonstracao : public Seguranca {
  protected:
    // The logon takes its server and database from the machine's settings and its own login and
    // password from the installation's. Both files are written here, after the base SetUp has
    // chosen the folder, so they are ready before Entrar is called.
    void SetUp() override {
        Seguranca::SetUp();
        if (HasFatalFailure()) return;
        QSettings registro(ArquivoRegistro(), QSettings::IniFormat);
        registro.setValue(QStringLiteral("3.0/Servidor"), Servidor());
        registro.setValue(QStringLiteral("3.0/Database"), Banco());
        QSettings instalacao(pasta.path() + QStringLiteral("/instalacao.ini"),
                             QSettings::IniFormat);
        instalacao.setValue(QStringLiteral("logon/login"), ParametrosLogon().login);
        instalacao.setValue(QStringLiteral("logon/senha"), ParametrosLogon().senha);
    }

    // Here the session comes out of a real logon, unlike Janela, so the connection holds the
    // demonstration user's rights and the step can fail on a missing grant.
    std::unique_ptr<TFormPrincipal> Entrar(const QString& login) {
        return EntrarComoDemonstracao(login, mensagens);
    }

    // Turns the outcome into one comparable code: 00000 is the standard's code for success, and
    // 42501 is PostgreSQL's for insufficient privilege. Comparing codes keeps a refusal apart from
    // other errors, such as a misspelt table, and does not depend on the language of the message.
    static QString SqlState(::Conexao& conexao, const QString& sql) {
        try {
            conexao.Executar(sql);
        } catch (const ErroBanco& erro) {
            return erro.sqlState();
        }
        return QStringLiteral("00000");
    }
};

// Each demonstration profile sees its own menus, with the step run under
// the profile's own rights.
TEST_F(SegurancaDemonstracao, CadaPerfilVeSeusMenus) {
    struct Caso {
        const char* login;
        // The second panel of the status bar joins the login as it was typed and the profile's
        // name.
        const char* painel;
        int usuarioId;
        QStringList menus;
    } casos[] = {
        {"distribuidor",
         "Usuário: distribuidor - Distribuição",
         2,
         {"menuPreDistribuicao", "menuDistribuicao", "MenuConsulta", "menuDocumento"}},
        {"escrivao",
         "Usuário: escrivao - Cartório",
         3,
         {"menuCartorio", "MenuConsulta", "menuDocumento"}},
        {"juiz", "Usuário: juiz - Magistrado", 4, {"menuMagistrado", "MenuConsulta"}},
        {"admin", "Usuário: admin - Administrador", 1, {"menuAdministracao", "menuSistema"}},
        {"central", "Usuário: central - Central de Mandados", 206, {"menuCentraldeMandados"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.login);
        // Created before the logon so that the step finds it and reports its progress there; the
        // window is not handed the pointer.
        auto* splash = new TFormSplash;
        auto principal = Entrar(QString::fromUtf8(c.login));
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(MenusVisiveis(*principal), c.menus);
        EXPECT_EQ(principal->PainelStatus(1), QString::fromUtf8(c.painel));
        EXPECT_EQ(principal->Sessao.UsuarioId, c.usuarioId);
        EXPECT_EQ(principal->windowTitle(),
                  QStringLiteral("Lumora PG 3 - Comarca de Vila Quiraz-SV"));
        // The update of overdue hearings is the last step the bar shows.
        EXPECT_EQ(splash->lblStatus->text(),
                  QStringLiteral("Atualizando audiências com prazos decorridos"));
        // The value belongs to the last text reported. A step added after the update of hearings
        // changes both expectations.
        EXPECT_EQ(splash->pgStatus->value(), 95);
        // Frees the splash only after its label and bar have been read, and before the next case
        // creates another one.
        LiberarFormSplash();
        mensagens.Limpar();
    }
}

// The menus are not the only guard: what a profile's roles do not reach,
// the database refuses.
TEST_F(SegurancaDemonstracao, BancoRecusaOQueOsMenusNaoAlcancam) {
    auto principal = Entrar(QStringLiteral("escrivao"));
    ::Conexao& conexao = principal->Sessao.Conexao;
    // The first row must succeed: without it, a profile that reached nothing at all would pass the
    // test. The others try writes and the reading of a password, each of which must be refused for
    // want of rights and not for another reason.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* sqlState;
    } casos[] = {
        {"lê se há período aberto", "select count(*) from tblPeriodoExcepcional", "00000"},
        {"cria um período",
         "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, "
         "chrTipo) "
         "values (2101, now(), now(), 'A')",
         "42501"},
        {"muda a configuração", "update tblConfig set strVersao = '9.9.9'", "42501"},
        {"muda o cartório", "update tblCartorio set bolSecretaria = 1", "42501"},
        {"dá-se um perfil",
         "insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId) "
         "values (3, 2101, 11, 5)",
         "42501"},
        {"lê a senha", "select strSenha from tblUsuario", "42501"},
        {"muda a vara", "update tblVara set bolUsaCentralMandados = 'S'", "42501"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(SqlState(conexao, QString::fromUtf8(c.sql)), QString::fromUtf8(c.sqlState));
    }

    // A profile of its own with one menu role, taken by the administrator's
    // connection: the superuser's rights go with SET ROLE.
    const QString perfil = CriarPerfil({QStringLiteral("rolConsulta")});
    ::Conexao& admin = Admin();
    // Comes after CriarPerfil, which needs the administrator's rights to create and grant roles.
    // From here until the reset, this connection can do only what the profile can.
    admin.Executar(QStringLiteral("set role ") + admin.CitarIdentificador(perfil));
    EXPECT_EQ(SqlState(admin, QStringLiteral("select count(*) from tblPeriodoExcepcional")),
              QStringLiteral("00000"));
    EXPECT_EQ(SqlState(admin, QStringLiteral("delete from tblPeriodoExcepcional")),
              QStringLiteral("42501"));
    EXPECT_EQ(SqlState(admin, QStringLiteral("update tblMunicipio set intTipoComarcaId = 3")),
              QStringLiteral("42501"));
    // The connection is shared with the fixture: TearDown drops the test's roles over it and would
    // be refused if it still acted as the profile.
    admin.Executar(QStringLiteral("reset role"));
}

}  // namespace

// The clerk of the demonstration court that works with the central of writs
// logs on with the central's writ items; the clerk of the 1st office, whose
// court does not, without them.
TEST_F(SegurancaDemonstracao, EscrivaoDaVaraComCentralDeMandados) {
    struct Caso {
        const char* login;
        bool central;
    } casos[] = {{"escrivaocm", true}, {"escrivao", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.login);
        auto principal = Entrar(QString::fromUtf8(c.login));
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        // The session flag and one item of each kind are checked together, so the flag cannot be
        // right while the menus follow something else. Unlike the test of the first court above,
        // nothing is changed in the tables; the answer comes from the demonstration data.
        EXPECT_EQ(principal->Sessao.UsaCentralMandados, c.central);
        EXPECT_EQ(Visivel(*principal, "GerarMandado3"), c.central);
        EXPECT_EQ(Visivel(*principal, "ExpedirMandado3"), !c.central);
        mensagens.Limpar();
    }
}

// The pending arrest warrants go to the national warrant database at the
// step, once per run: only with the district's address and the
// installation's key, both kinds of send, and not again at a second step.
TEST_F(Seguranca, MandadosAoBNMPUmaVezPorExecucao) {
    // Sends the service's working files into the test's folder; the variable is removed again at
    // the end, since that folder is deleted with the fixture.
    qputenv("LUMORAPG_CACHE_DIR", (pasta.path() + QStringLiteral("/xml")).toUtf8());
    DiarioFalso servico;
    // The same answer serves both kinds of send, so the test tells them apart by the requests and
    // not by the replies.
    servico.Resposta =
        "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body><r><return>"
        "<numeroProtocolo>1</numeroProtocolo><dataEnvio>01/01/2026 10:00:00</dataEnvio></return></r>"
        "</env:Body></env:Envelope>";
    const QString chave = pasta.path() + QStringLiteral("/bnmp.chave");
    {
        QFile arquivo(chave);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(64, 'a'));
        arquivo.close();
        ASSERT_TRUE(arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so the key's path is there before the step looks for it.
    QSettings(pasta.path() + QStringLiteral("/instalacao.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("bnmp/arquivoChave"), chave);
    // Without a proxy the requests go straight to the local service that records them.
    ExecutarAdmin(QStringLiteral("update tblConfig set strProxy = '', intProxyPorta = 0"));

    // No address: nothing is sent.
    auto semEndereco = Aplicar({QStringLiteral("rolCartorio")});
    EXPECT_TRUE(servico.Pedidos.isEmpty());
    // The flag must stay false when nothing was sent, or an address entered later would find the
    // work marked as done.
    EXPECT_FALSE(semEndereco->MandadosBNMPEnviados);

    ExecutarAdmin(QStringLiteral("update tblConfig set strURLBNMP = '%1'").arg(servico.Endereco()));
    // A new window starts with the flag unset, so this run is the first that has both the address
    // and the key.
    auto principal = Aplicar({QStringLiteral("rolCartorio")});
    // ASSERT, because the two requests are read by index below. Their order is checked as well:
    // the warrants go before the changes of their situation.
    ASSERT_EQ(servico.Pedidos.size(), 2) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(CorpoDe(servico.Pedidos[0]).contains("<mpws:enviarMandado>"));
    EXPECT_TRUE(CorpoDe(servico.Pedidos[1]).contains("<mpws:enviarSituacaoMandado>"));
    EXPECT_TRUE(principal->MandadosBNMPEnviados);
    // The second run succeeds but adds no request, because the window already has
    // MandadosBNMPEnviados set.
    EXPECT_TRUE(principal->AplicarSeguranca());
    EXPECT_EQ(servico.Pedidos.size(), 2);
    qunsetenv("LUMORAPG_CACHE_DIR");
}
