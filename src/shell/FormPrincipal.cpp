/*
 * Builds the program's main window and carries the user's database session from logon to ready
 * state. The constructor lays out the panels, hooks the session's connection events and prepares
 * the steps to run on showing. AssumirSessao copies the logon's result into Sessao, and
 * ConectarSessao then opens the connection with it, so they must run in that order.
 * ConexaoAfterConnect finishes the logon on the server and switches to the profile's role. The
 * first show event queues FormShow, which runs the steps in PassosAoMostrar and either declares
 * the program ready or ends it.
 */
#include "shell/FormPrincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

#include "platform/Mensagens.h"
#include "platform/Sistema.h"
#include "shell/FormLogon.h"
#include "shell/FormSplash.h"

namespace {

// Set near the end of the constructor and cleared by the destructor, so FormPrincipal() can return
// null and its callers must allow for that.
TFormPrincipal* principalAtual = nullptr;

// The log-on of the user's account on the server.
const QString kSqlLogin = QStringLiteral("select sp_login(:login, :senha)");

// The user's account and profiles for one installation.
const QString kSqlPerfil =
    QStringLiteral("select * from sp_ValidaUsuario(:login, :senha, :intconfigid)");

// The registry office and sector by which the database shows the session
// the secret cases it may see; it believes them only when they are one of
// the user's own profile rows.
const QString kSqlEscopoSessao =
    QStringLiteral("select fnDefinirEscopoSessao(:intCartorioId, :intSetorId)");

// The width is a minimum, so a longer text or a stretch factor can still widen the panel. The
// parent owns the label.
QLabel* NovoPainel(const QString& nome, int largura, QWidget* pai) {
    auto* painel = new QLabel(pai);
    painel->setObjectName(nome);
    painel->setMinimumWidth(largura);
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return painel;
}

}  // namespace

TFormPrincipal* FormPrincipal() {
    return principalAtual;
}

TFormPrincipal::TFormPrincipal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("LumoraPG 3"));
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("pnlCentro"));
    auto* layout = new QVBoxLayout(centro);
    layout->setContentsMargins(0, 0, 0, 0);

    pnlAviso = new QLabel(QStringLiteral("Por favor, aguarde! Verificando réus presos!"), centro);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    pnlAviso->setAlignment(Qt::AlignCenter);
    pnlAviso->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlAviso->hide();

    lblServidorTeste = new QLabel(QStringLiteral("Servidor de Teste"), centro);
    lblServidorTeste->setObjectName(QStringLiteral("lblServidorTeste"));
    lblServidorTeste->setAlignment(Qt::AlignCenter);
    QFont fonte = lblServidorTeste->font();
    fonte.setPointSize(24);
    fonte.setBold(true);
    lblServidorTeste->setFont(fonte);
    lblServidorTeste->setStyleSheet(QStringLiteral("color: red"));
    lblServidorTeste->hide();

    StatusDJ = new QStatusBar(centro);
    StatusDJ->setObjectName(QStringLiteral("StatusDJ"));
    StatusDJ->setSizeGripEnabled(false);
    painelSetor_ = NovoPainel(QStringLiteral("StatusDJ0"), 220, StatusDJ);
    StatusDJ->addWidget(painelSetor_);

    // Both warnings start hidden and take no room until shown. The stretch after them keeps them
    // at the top and pushes StatusDJ to the bottom edge.
    layout->addWidget(pnlAviso);
    layout->addWidget(lblServidorTeste);
    layout->addStretch(1);
    layout->addWidget(StatusDJ);
    setCentralWidget(centro);

    Status = new QStatusBar(this);
    Status->setObjectName(QStringLiteral("Status"));
    const int larguras[3] = {220, 500, 50};
    for (int i = 0; i < 3; ++i) {
        paineisStatus_[i] = NovoPainel(QStringLiteral("Status%1").arg(i), larguras[i], Status);
        // The last panel takes the rest of the bar.
        Status->addWidget(paineisStatus_[i], i == 2 ? 1 : 0);
    }
    setStatusBar(Status);

    // The hooks must be in place before the first ConectarSessao: the server logon, the role
    // switch and the session scope are all done in ConexaoAfterConnect, not by the code that opens
    // the connection.
    Sessao.Conexao.AfterConnect = [this](::Conexao& conexao) { ConexaoAfterConnect(conexao); };
    Sessao.Conexao.InfoMessage = [this](const QString& mensagem) { ConexaoInfoMessage(mensagem); };
    SqlConexao.setSql(kSqlLogin);
    SqlPerfil.setSql(kSqlPerfil);
    // The profile panel, the update timer, the forced password change and the
    // clock check (the first steps of showing).
    PrepararSessaoUsuario();
    // The menu bar and the security step; the forced password change and the
    // clock check go before the step in PassosAoMostrar, the version news
    // after it.
    PrepararSeguranca();
    PrepararBarraSeguranca();
    PrepararPendencias();

    // The window relabels its menus on every change of the court-type mode,
    // also when a form is the first to ask for the vocabulary.
    ObterConfProcesso();
    // The argument is an increment, unlike the absolute position MostrarProgresso takes: with the
    // bar at 40, a step of 5 leaves it at 45. Without a splash window the call does nothing.
    Sessao.AoAvancarProgresso = [](int passo) {
        if (TFormSplash* splash = FormSplash())
            splash->pgStatus->setValue(splash->pgStatus->value() + passo);
    };
    // Answers false rather than failing when the menu is not built yet or has no item of that
    // name, which Item reports by throwing out_of_range.
    Sessao.AoConsultarMenuVisivel = [this](const QString& nome) {
        if (!Menu) return false;
        try {
            return Menu->Item(nome)->isVisible();
        } catch (const std::out_of_range&) {
            return false;
        }
    };
    Sessao.Registrar();
    // Set before FormCreate, so code reached from there already finds this window. The Preparar
    // steps above run before it and cannot rely on FormPrincipal().
    principalAtual = this;
    FormCreate();
}

TFormPrincipal::~TFormPrincipal() {
    // Clears the pointer only when it still refers to this window; a window created later has
    // replaced it and must stay reachable.
    if (principalAtual == this) principalAtual = nullptr;
}

void TFormPrincipal::PrepararBarraSeguranca() {
    BarraSeguranca = new QToolBar(QStringLiteral("Segurança"), this);
    BarraSeguranca->setObjectName(QStringLiteral("BarraSeguranca"));
    BarraSeguranca->setMovable(false);
    BarraSeguranca->setFloatable(false);
    BarraSeguranca->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(Qt::TopToolBarArea, BarraSeguranca);

    struct Botao {
        const char* nome;
        const char* texto;
        const char* dica;
        std::function<void()> acao;  // empty: its work is not built yet
    };
    // One row per button, in display order. The names are also the keys BotaoSeguranca searches
    // by, so renaming one means changing its callers too.
    const Botao botoes[] = {
        {"ToolButton3", "Atualizar Sistema", "Atualizar Sistema", [this] { ToolButton3Click(); }},
        {"btnTrocarSenha", "Trocar Senha", "Trocar Senha", [this] { TrocarSenha1Click(); }},
        {"btnMudarPerfil", "Mudar Perfil", "Mudar Perfil", [this] { MudarPerfil1Click(); }},
        {"ToolButton1", "Efetuar Logoff", "Efetuar Logoff", [this] { ToolButton1Click(); }},
        {"btnNovidadeVersao", "Novidades", "Novidades desta versão",
         [this] { btnNovidadeVersaoClick(); }},
        {"btnVerificaInformacoesSecretaria", "Informações", "Verificar informações da secretaria",
         [this] { btnVerificaInformacoesSecretariaClick(); }},
        {"btnVerificaPendencias", "Pendências",
         "Verificar processos pendentes de informações complementares",
         [this] { btnVerificaPendenciasClick(); }},
        {"btnEstatisticas", "Estatísticas", "Estatísticas da Secretaria/Vara", {}},
        // The same handler as the menu item "Sair".
        {"btnSair", "Sair", "Sair", [this] { ItemMenu("Sair1")->trigger(); }},
    };
    for (const Botao& b : botoes) {
        QAction* acao = BarraSeguranca->addAction(QString::fromUtf8(b.texto));
        acao->setObjectName(QString::fromUtf8(b.nome));
        acao->setToolTip(QString::fromUtf8(b.dica));
        // The action and the widget drawn for it carry the same name, so the button can be found
        // either way.
        if (QWidget* botao = BarraSeguranca->widgetForAction(acao))
            botao->setObjectName(QString::fromUtf8(b.nome));
        // A row with an empty function is disabled instead of connected, because calling an empty
        // std::function throws.
        if (b.acao)
            connect(acao, &QAction::triggered, this, b.acao);
        else
            acao->setEnabled(false);
    }
    // BotaoSeguranca returns null for an unknown name, so this line depends on the table above
    // keeping the btnEstatisticas row.
    BotaoSeguranca(QStringLiteral("btnEstatisticas"))->setVisible(false);
}

QAction* TFormPrincipal::BotaoSeguranca(const QString& nome) const {
    if (!BarraSeguranca) return nullptr;
    for (QAction* acao : BarraSeguranca->actions())
        if (acao->objectName() == nome) return acao;
    return nullptr;
}

void TFormPrincipal::FormCreate() {
    // The application-wide exception handler is the application object's
    // (AplicacaoLumora), in place before any window exists.
    QLocale formatos(QLocale::Portuguese, QLocale::Brazil);
    // The default options keep the group separators, so a default QLocale writes 1234 as "1.234".
    // setDefault affects QLocale objects built without arguments from then on.
    formatos.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(formatos);
    DefinirPainelStatus(
        0, QStringLiteral("Versão: ") + ObterVersao() + QStringLiteral(" (") +
               Sistema::DataArquivoExecutavel().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
               QStringLiteral(")"));
    Sessao.EmServidorTeste = false;
}

// Only copies values; an open connection keeps its old user and role until ConectarSessao runs.
// The ids arrive as text, and toInt turns an empty or non-numeric one into 0.
void TFormPrincipal::AssumirSessao(const DadosLogon& dados, int cartorioVazio) {
    Sessao.Servidor = dados.Servidor;
    Sessao.BancoDados = dados.BancoDados;
    Sessao.Login = dados.Login;
    Sessao.Senha = dados.Senha;
    Sessao.EmServidorTeste = dados.EmServidorTeste;
    Sessao.ConfigId = dados.ConfigId.toInt();
    Sessao.LoginPerfil = dados.LoginPerfil;
    Sessao.NomePerfil = dados.NomePerfil;
    Sessao.SenhaPerfil = dados.SenhaPerfil;
    Sessao.PerfilId = dados.PerfilId.toInt();
    Sessao.SetorId = dados.SetorId.toInt();
    Sessao.NomeSetor = dados.NomeSetor;
    Sessao.ComarcaId = dados.ComarcaId.toInt();
    Sessao.MunicipioPrincipalId = dados.MunicipioPrincipalId.toInt();
    // Only a blank id takes the caller's value. With cartorioVazio at -1, "" or "  " gives -1 and
    // "12" gives 12.
    Sessao.CartorioId =
        dados.CartorioId.trimmed().isEmpty() ? cartorioVazio : dados.CartorioId.toInt();
}

void TFormPrincipal::ConectarSessao() {
    // Closing first lets the same connection object be reopened for another user, profile or
    // server.
    Sessao.Conexao.Close();
    // The server knows the role in trimmed lower case, hence LoginDoBanco, while Sessao.Login
    // stays as typed for sp_login and sp_ValidaUsuario. The password goes through unchanged.
    Sessao.Conexao.Open({Sessao.Servidor.trimmed(), Sessao.BancoDados.trimmed(),
                         LoginDoBanco(Sessao.Login), Sessao.Senha});
}

// The order matters: sp_login and the profile query run under the user's own role, and only then
// does SET ROLE change the rights in force. The role lasts only as long as the connection, so all
// of this must be repeated on every connect.
void TFormPrincipal::ConexaoAfterConnect(::Conexao& conexao) {
    SqlConexao.ParamByName("login") = Sessao.Login;
    SqlConexao.ParamByName("senha") = Sessao.Senha;
    // Opened only to make the server run sp_login; no result is read, so the query is closed at
    // once.
    SqlConexao.Open();
    SqlConexao.Close();

    ValidarUsuarioPerfis();

    // The cursor-on-commit setting of other servers has no counterpart here:
    // a PostgreSQL cursor outside a transaction already ends with it.
    conexao.Executar(QStringLiteral("SET ROLE ") + conexao.CitarIdentificador(Sessao.LoginPerfil));
    // Runs after SET ROLE, thus with the profile's rights. A profile without a registry office
    // sends the value AssumirSessao chose for it.
    Query escopo(conexao, kSqlEscopoSessao);
    escopo.ParamByName("intCartorioId") = Sessao.CartorioId;
    escopo.ParamByName("intSetorId") = Sessao.SetorId;
    escopo.Open();
}

// Unlike SqlConexao, SqlPerfil is left open, placed on its first row.
void TFormPrincipal::ValidarUsuarioPerfis() {
    SqlPerfil.ParamByName("login") = Sessao.Login;
    SqlPerfil.ParamByName("senha") = Sessao.Senha;
    SqlPerfil.ParamByName("intconfigid") = Sessao.ConfigId;
    SqlPerfil.Open();
    SqlPerfil.First();
}

void TFormPrincipal::ConexaoInfoMessage(const QString& mensagem) {
    MensagemErro(mensagem);
}

QString TFormPrincipal::ObterVersao() const {
    return Sistema::VersaoArquivo();
}

QString TFormPrincipal::ObterNomeComputador() const {
    return Sistema::NomeComputador();
}

void TFormPrincipal::MostrarProgresso(const QString& texto, int posicao) {
    TFormSplash* splash = FormSplash();
    if (!splash) return;
    splash->lblStatus->setText(texto);
    splash->pgStatus->setValue(posicao);
    // Paints at once instead of waiting for the event loop, so the text appears even while the
    // caller goes on with long work.
    splash->repaint();
}

void TFormPrincipal::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Qt sends a show event each time the window is shown again, for instance after being hidden;
    // the flag keeps the steps to a single run.
    if (mostrada_) return;
    mostrada_ = true;
    // The steps may show dialogs of their own; they run once the window is
    // on screen.
    QTimer::singleShot(0, this, &TFormPrincipal::FormShow);
}

void TFormPrincipal::FormShow() {
    // The steps run in order until one returns false. If the second of three refuses, the third
    // never runs and the program ends without the ready message.
    for (const auto& passo : PassosAoMostrar) {
        if (!passo()) {
            EncerrarPrograma();
            return;
        }
    }
    // Read after the steps, so a session adopted by one of them is taken into account.
    lblServidorTeste->setVisible(Sessao.EmServidorTeste);
    MostrarProgresso(QStringLiteral("Lumora PG pronto para uso."), 100);
    LiberarFormSplash();
}

void TFormPrincipal::EncerrarPrograma() {
    LiberarFormSplash();
    close();
    // Needed besides close(), which a close handler may refuse. exit only tells the event loop to
    // stop and then returns, so callers must return by themselves, as FormShow does.
    QCoreApplication::exit(0);
}

// Valid panels are 0 to 2, the three made in the constructor; the index is not checked. Panel 0
// holds the version text from FormCreate.
QString TFormPrincipal::PainelStatus(int painel) const {
    return paineisStatus_[painel]->text();
}

void TFormPrincipal::DefinirPainelStatus(int painel, const QString& texto) {
    paineisStatus_[painel]->setText(texto);
}

QString TFormPrincipal::PainelStatusDJ() const {
    return painelSetor_->text();
}

void TFormPrincipal::DefinirPainelStatusDJ(const QString& texto) {
    painelSetor_->setText(texto);
}
