/*
 * Asks for login, password and unit, validates them in the chosen database and leaves in Dados
 * what the session needs to connect. Creation reads the installation's settings, asks for a
 * missing server or database and lists the units; in emulator mode the server comes from a
 * district list kept in a central database instead. OK settles the server and database first, then
 * validates the account, lets the user pick among several profiles and tries the real connection.
 * The dialog is accepted only after all of this; failed attempts are counted, and the last one
 * allowed closes it. Callers should go by NaoLogado, because Dados is filled before the final
 * check.
 */
#include "shell/FormLogon.h"

#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/Sistema.h"
#include "shell/FormTestarConexao.h"

namespace {

// Typed in place of a server name, this word turns on emulator mode. It is compared after
// NomeServidor, so "Emulador" works as well.
const QString kEmulador = QStringLiteral("emulador");

// The installations the user may log on to, by town.
const QString kSqlConfiguracoes = QStringLiteral(
    "select c.intconfigid, m.strmunicipio, c.strForum "
    "from tblconfig c join tblmunicipio m on m.intmunicipioid = c.intmunicipioid "
    "order by m.strmunicipio");

// The user's account as the server validates it for one installation.
const QString kSqlValidarUsuario =
    QStringLiteral("select * from sp_ValidaUsuario(:login, :senha, :intconfigid)");

// The districts reachable on line, by name.
const QString kSqlComarcas = QStringLiteral(
    "select * from tblComarcaOnLineLumoraPG where intVersao = 3 order by strComarca");
// The attempt that brings the count to 3 closes the dialog; see ContarFalha.
constexpr int kTentativasPermitidas = 3;

// Server names are read in lower case, as host names know no case; the
// folder of a Unix socket is a path, whose case matters.
QString NomeServidor(const QString& servidor) {
    // "SRV01" becomes "srv01", while "/var/run/Pg" is left as it is. Use it on every server name,
    // since ValidarUsuario compares names exactly to decide whether to reconnect.
    return servidor.startsWith(u'/') ? servidor : servidor.toLower();
}

// Asks until the user confirms, starting from the current value.
QString PerguntarAteConfirmar(const QString& titulo, const QString& rotulo, QString valor) {
    // Cancelling only brings the question back, so there is no way out but to confirm. The text
    // itself is not checked: an empty answer counts once confirmed.
    while (!InputQuery(titulo, rotulo, valor)) {
    }
    return valor;
}

// Must run before "Database" is read, so that the reader sees the corrected name. The setting is
// written only when the correction changes it.
void CorrigirNomeBanco(Registro& registro) {
    const QString banco = registro.Ler(QStringLiteral("Database"));
    const QString corrigido = TFormLogon::NomeBancoCorrigido(banco);
    if (corrigido != banco) registro.Gravar(QStringLiteral("Database"), corrigido);
}

// A lookup list: shows the model's columns with their titles when dropped
// down, and the first one when closed.
void ConfigurarListaDeConsulta(QComboBox* lista, DataSetModel* modelo) {
    // A tree view is used because a combo box's usual list shows a single column; without root
    // decoration and expansion it looks like a flat table.
    auto* vista = new QTreeView(lista);
    vista->setRootIsDecorated(false);
    vista->setItemsExpandable(false);
    vista->setAllColumnsShowFocus(true);
    vista->header()->setStretchLastSection(true);
    lista->setModel(modelo);
    lista->setView(vista);
    lista->setModelColumn(0);
}

// The server's own words on a refused logon go to the error log, for whoever
// looks after the installation; the user is told what failed in Portuguese.
void RegistrarFalhaNoLog(const QString& texto) {
    // Logging is done only if possible: when the file cannot be opened the text is dropped, and
    // the logon goes on with its message to the user.
    QFile log(Sistema::ArquivoLogErros());
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    // Both values go into one arg call, so a "%1" inside the server's text is kept as text and not
    // taken for a place to fill.
    log.write(QStringLiteral("[%1] Logon: %2\n\n")
                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       texto)
                  .toUtf8());
}

}  // namespace

// Closes a text with a full stop unless it already ends a sentence: "timeout" gives "timeout.",
// "Falhou!" stays the same and blank text gives an empty string.
QString FraseTerminada(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.endsWith(u'.') || t.endsWith(u'!') || t.endsWith(u'?')) return t;
    return t + u'.';
}

// A name starting with "/" is a socket folder, which exists only on this machine and would mean
// little to the user.
QString ServidorMostrado(const QString& servidor) {
    return servidor.startsWith(u'/') ? QStringLiteral("este computador") : servidor;
}

// The sector tells apart equal profiles in the list: "Escrivão" and "Vara 1" give "Escrivão - Vara
// 1", and a blank sector gives "Escrivão" alone.
QString TextoPerfil(const QString& perfil, const QString& setor) {
    const QString nome = perfil.trimmed();
    const QString nomeSetor = setor.trimmed();
    if (nomeSetor.isEmpty()) return nome;
    return nome + QStringLiteral(" - ") + nomeSetor;
}

// The database login is the typed one trimmed and in lower case: " Maria " connects as "maria".
// The password change uses this too, so both must keep addressing the same account.
QString LoginDoBanco(const QString& login) {
    return login.trimmed().toLower();
}

QString TFormLogon::VersaoArquivo() {
    return Sistema::VersaoArquivo();
}

// Replaces one whole name, in whatever case it is written: "LumoraPG3" gives "lumorapg". Other
// names come back untouched, with their case.
QString TFormLogon::NomeBancoCorrigido(const QString& banco) {
    if (banco.compare(QLatin1String("lumorapg3"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("lumorapg");
    return banco;
}

TFormLogon::TFormLogon(QWidget* parent) : QDialog(parent) {
    // The controls and the SQL texts must exist first, because FormCreate fills the lists and
    // opens the queries.
    CriarControles();
    FormCreate();
}

TFormLogon::~TFormLogon() = default;

void TFormLogon::CriarControles() {
    setObjectName(QStringLiteral("FormLogon"));
    setWindowTitle(QStringLiteral("Lumora PG 3"));

    Image1 = new QLabel(QStringLiteral("LumoraPG 3"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    QFont fonte = Image1->font();
    fonte.setPointSize(20);
    fonte.setBold(true);
    Image1->setFont(fonte);
    Image1->installEventFilter(this);

    auto* lblLogin = new QLabel(QStringLiteral("Login:"), this);
    Login = new QLineEdit(this);
    Login->setObjectName(QStringLiteral("Login"));
    lblLogin->setBuddy(Login);

    auto* lblSenha = new QLabel(QStringLiteral("Senha:"), this);
    Senha = new QLineEdit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    lblSenha->setBuddy(Senha);

    lblConfig = new QLabel(QStringLiteral("Unidade:"), this);
    lblConfig->setObjectName(QStringLiteral("lblConfig"));
    strconfig = new QComboBox(this);
    strconfig->setObjectName(QStringLiteral("strconfig"));
    modeloConfig_ = new DataSetModel(this);
    ConfigurarListaDeConsulta(strconfig, modeloConfig_);

    lblServidor = new QLabel(QStringLiteral("Servidor:"), this);
    lblServidor->setObjectName(QStringLiteral("lblServidor"));
    ComboServidor = new QComboBox(this);
    ComboServidor->setObjectName(QStringLiteral("ComboServidor"));
    // Hidden explicitly, since the hidden state is used as data: TesteEscolhido and Image2Click
    // take a hidden list to mean that there is no test server to choose.
    lblServidor->hide();
    ComboServidor->hide();

    lblComarca = new QLabel(QStringLiteral("Comarca Emu:"), this);
    lblComarca->setObjectName(QStringLiteral("lblComarca"));
    strComarca = new QComboBox(this);
    strComarca->setObjectName(QStringLiteral("strComarca"));
    modeloComarca_ = new DataSetModel(this);
    ConfigurarListaDeConsulta(strComarca, modeloComarca_);
    // DefinirModoEmulador shows these two again when the mode calls for them.
    lblComarca->hide();
    strComarca->hide();

    lblVersao = new QLabel(this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));

    Image2 = new QPushButton(QStringLiteral("OK"), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new QPushButton(QStringLiteral("Cancelar"), this);
    Image3->setObjectName(QStringLiteral("Image3"));
    // Enter is taken by the edits themselves, so the buttons are no defaults.
    for (QPushButton* botao : {Image2, Image3}) {
        botao->setAutoDefault(false);
        botao->setDefault(false);
    }

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Testar"));
    SpeedButton1->setToolTip(QStringLiteral("Testar conexão"));

    btnMudarConfiguracaoRegistro = new QToolButton(this);
    btnMudarConfiguracaoRegistro->setObjectName(QStringLiteral("btnMudarConfiguracaoRegistro"));
    btnMudarConfiguracaoRegistro->setText(QStringLiteral("Configurar"));
    btnMudarConfiguracaoRegistro->setToolTip(QStringLiteral("Modificar configurações de conexão"));

    lblPerfil = new QLabel(QStringLiteral("Perfil:"), this);
    lblPerfil->setObjectName(QStringLiteral("lblPerfil"));
    ComboPerfil = new QComboBox(this);
    ComboPerfil->setObjectName(QStringLiteral("ComboPerfil"));
    ComboPerfil->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A combo box has no signal for Enter, so eventFilter catches the key and treats it as OK.
    ComboPerfil->installEventFilter(this);
    lblPerfil->setBuddy(ComboPerfil);
    lblPerfil->hide();
    ComboPerfil->hide();

    auto* campos = new QGridLayout;
    campos->addWidget(lblLogin, 0, 0);
    campos->addWidget(Login, 0, 1);
    campos->addWidget(lblSenha, 1, 0);
    campos->addWidget(Senha, 1, 1);
    campos->addWidget(lblConfig, 2, 0);
    campos->addWidget(strconfig, 2, 1);
    campos->addWidget(lblServidor, 3, 0);
    campos->addWidget(ComboServidor, 3, 1);
    campos->addWidget(lblComarca, 4, 0);
    campos->addWidget(strComarca, 4, 1);
    campos->addWidget(lblPerfil, 5, 0);
    campos->addWidget(ComboPerfil, 5, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(btnMudarConfiguracaoRegistro);
    botoes->addStretch(1);
    botoes->addWidget(Image2);
    botoes->addWidget(Image3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addLayout(campos);
    layout->addWidget(lblVersao);
    layout->addLayout(botoes);

    connect(Image2, &QPushButton::clicked, this, &TFormLogon::Image2Click);
    connect(Image3, &QPushButton::clicked, this, &TFormLogon::Image3Click);
    connect(Login, &QLineEdit::returnPressed, this, &TFormLogon::Image2Click);
    connect(Senha, &QLineEdit::returnPressed, this, &TFormLogon::Image2Click);
    // activated comes only from a choice made by the user, so setting the index from code, as
    // FormCreate does, does not open a connection.
    connect(ComboServidor, qOverload<int>(&QComboBox::activated), this,
            &TFormLogon::ComboServidorCloseUp);
    connect(strComarca, qOverload<int>(&QComboBox::activated), this,
            &TFormLogon::strComarcaCloseUp);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormLogon::SpeedButton1Click);
    // The profiles offered belong to one login in one unit.
    connect(Login, &QLineEdit::textEdited, this, &TFormLogon::EsconderPerfis);
    // Unlike activated, this signal also fires when code changes the index, so refilling the unit
    // list hides old profiles as well.
    connect(strconfig, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TFormLogon::EsconderPerfis);
    connect(btnMudarConfiguracaoRegistro, &QToolButton::clicked, this,
            &TFormLogon::btnMudarConfiguracaoRegistroClick);

    SqlConfig.setSql(kSqlConfiguracoes);
    SqlConexao.setSql(kSqlValidarUsuario);
    sqlComarca.setSql(kSqlComarcas);
}

// Turns the stored settings into the starting state. The order matters: settings are read and
// corrected, the optional test server is set up, missing answers are asked for, and only then is
// the mode fixed and a database opened.
void TFormLogon::FormCreate() {
    Dados.EmServidorTeste = false;
    Instalacao = ConfiguracaoInstalacao::Ler();

    Registro registro;
    CorrigirNomeBanco(registro);
    ServidorRegistro = NomeServidor(registro.Ler(QStringLiteral("Servidor")));
    BancoRegistro = registro.Ler(QStringLiteral("Database")).toLower();
    const QString comarcaPadrao = registro.Ler(QStringLiteral("ComarcaPadrao")).toLower();
    if (!registro.Existe(QStringLiteral("NomeServidor")))
        registro.Gravar(QStringLiteral("NomeServidor"), QStringLiteral("Produção"));

    // The choice of server is offered only when a test server has both a name entry and a
    // non-empty address.
    if (registro.Existe(QStringLiteral("NomeServidorTeste")) &&
        !registro.Ler(QStringLiteral("ServidorTeste")).isEmpty()) {
        ComboServidor->addItem(registro.Ler(QStringLiteral("NomeServidor")));
        ComboServidor->addItem(registro.Ler(QStringLiteral("NomeServidorTeste")));
        // Starts with nothing chosen, so the user has to say which server is meant; OK refuses to
        // go on until then.
        ComboServidor->setCurrentIndex(-1);
        ServidorTeste = NomeServidor(registro.Ler(QStringLiteral("ServidorTeste")));
        BancoDadosTeste = registro.Ler(QStringLiteral("DatabaseTeste")).toLower();
        lblServidor->show();
        ComboServidor->show();
    }

    ModoEmulador = ServidorRegistro == kEmulador;
    // Emulator mode needs no database name here, because it comes with the district. In the other
    // case one missing value is enough for both questions to be asked, each starting from what is
    // stored.
    if (!ModoEmulador && (ServidorRegistro.isEmpty() || BancoRegistro.isEmpty())) {
        const QString servidor = PerguntarAteConfirmar(
            QStringLiteral("Servidor"), QStringLiteral("Nome do Servidor:"), ServidorRegistro);
        const QString banco = PerguntarAteConfirmar(
            QStringLiteral("Banco de Dados"), QStringLiteral("Nome do banco:"), BancoRegistro);
        registro.Gravar(QStringLiteral("Servidor"), servidor);
        registro.Gravar(QStringLiteral("Database"), banco);
        // When the settings cannot be written the answers still hold for
        // this run.
        registro.Salvar();
        // The answers are normalised just like stored ones, so this run behaves as the next one
        // will.
        ServidorRegistro = NomeServidor(servidor);
        BancoRegistro = banco.toLower();
        // Worked out again, since the answer may have been the emulator word.
        ModoEmulador = ServidorRegistro == kEmulador;
    }
    DefinirModoEmulador(ModoEmulador);

    // In emulator mode the units are those of the district chosen in the
    // portal's list, listed once one is chosen.
    if (!ModoEmulador) AbrirUnidadesOuAvisar(ServidorRegistro, BancoRegistro, comarcaPadrao);
    // Holds until ValidarUsuario has gone all the way through, so closing the window by any route
    // counts as not logged on.
    NaoLogado = true;
}

// Sets the mode and everything that depends on it on screen. Each call with true opens the portal
// again and refills the district list, so the current choice there is lost.
void TFormLogon::DefinirModoEmulador(bool emulador) {
    ModoEmulador = emulador;
    btnMudarConfiguracaoRegistro->setVisible(!emulador);
    lblComarca->setVisible(emulador);
    strComarca->setVisible(emulador);
    if (emulador) AbrirPortal();
}

// Fills the district list from the central database. An error is shown and leaves the list empty,
// so the dialog stays open but OK finds no district to use.
void TFormLogon::AbrirPortal() {
    try {
        ConexaoProd.Open({Instalacao.ServidorPortal, Instalacao.BancoPortal,
                          Instalacao.ContaPortal.login, Instalacao.ContaPortal.senha});
        sqlComarca.Open();
        modeloComarca_->Atualizar(sqlComarca, {QStringLiteral("strComarca")},
                                  {QStringLiteral("Comarca")});
        // No district is preselected; Image2Click asks for one when the row is still -1.
        strComarca->setCurrentIndex(-1);
    } catch (const ErroBanco& erro) {
        modeloComarca_->Limpar();
        MensagemErro(QStringLiteral("Erro ao conectar ao PROD.\r\rMensagem de erro: \r") +
                     FraseTerminada(erro.mensagem()));
    }
}

// Connects with the installation's logon account, not the user's, and lists the units of that
// database. It throws ErroBanco, after the old list has been cleared, so a failure never leaves
// units of another server on offer.
void TFormLogon::AbrirUnidades(const QString& servidor, const QString& banco,
                               const QString& configPreferida) {
    modeloConfig_->Limpar();
    // The query is closed before its connection is opened on another server.
    SqlConfig.Close();
    Conexao.Open({servidor, banco, Instalacao.ContaLogon.login, Instalacao.ContaLogon.senha});
    SqlConfig.Open();
    modeloConfig_->Atualizar(SqlConfig,
                             {QStringLiteral("strmunicipio"), QStringLiteral("strForum")},
                             {QStringLiteral("Município"), QStringLiteral("Fórum")});
    int linha = 0;
    // Record numbers start at 1 and list rows at 0, so record 3 selects row 2. A preferred unit
    // that is not found leaves the first row selected.
    if (!configPreferida.isEmpty() && SqlConfig.Locate("intconfigid", configPreferida))
        linha = SqlConfig.RecNo() - 1;
    strconfig->setCurrentIndex(SqlConfig.IsEmpty() ? -1 : linha);
}

// For calls made outside a logon attempt: the error is shown and does not count as a failure.
// ValidarUsuario calls AbrirUnidades directly, so that there it does count.
void TFormLogon::AbrirUnidadesOuAvisar(const QString& servidor, const QString& banco,
                                       const QString& configPreferida) {
    try {
        AbrirUnidades(servidor, banco, configPreferida);
    } catch (const ErroBanco& erro) {
        MensagemErro(
            QStringLiteral(
                "Erro ao conectar ao Banco para exibir as comarcas.\r\rMensagem de erro: \r") +
            FraseTerminada(erro.mensagem()));
    }
}

// Gives the key of the selected unit, read from the model and not from the query, whose current
// record may be elsewhere. The result is empty when nothing is selected.
QString TFormLogon::ConfigSelecionada() const {
    const int linha = strconfig->currentIndex();
    if (linha < 0 || linha >= modeloConfig_->rowCount()) return {};
    return modeloConfig_->Valor(linha, "intconfigid").AsString();
}

// Recognises the test server by its caption, without regard to case;
// btnMudarConfiguracaoRegistroClick stores that caption as "Teste". It tests isHidden and not
// isVisible, which would be false for every control until the dialog itself is on screen.
bool TFormLogon::TesteEscolhido() const {
    return !ComboServidor->isHidden() &&
           ComboServidor->currentText().toLower() == QLatin1String("teste");
}

void TFormLogon::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFormLogon::FormShow() {
    lblVersao->setText(QStringLiteral("Versão : ") + VersaoArquivo());
}

// Handles two events that have no signal of their own: a double click on the title and Enter on
// the profile list. Returning true stops the event there; the rest goes on to QDialog.
bool TFormLogon::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Image1 && evento->type() == QEvent::MouseButtonDblClick) {
        Image1DblClick();
        return true;
    }
    if (objeto == ComboPerfil && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Image2Click();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Settles which server and database this attempt uses and stores them in Dados before any
// validation, since ValidarUsuario and the error text both read them from there.
void TFormLogon::Image2Click() {
    if (!ComboServidor->isHidden() && ComboServidor->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Você deve selecionar um servidor."));
        return;
    }
    if (ModoEmulador) {
        const int linha = strComarca->currentIndex();
        if (linha < 0 || linha >= modeloComarca_->rowCount()) {
            ShowMessage(QStringLiteral("Escolha uma comarca para realizar a conexão!"));
            strComarca->setFocus();
            return;
        }
        // Read from the list, which keeps its rows, so that a second attempt
        // finds them after the portal is closed.
        Dados.Servidor =
            NomeServidor(modeloComarca_->Valor(linha, "strServidor").AsString().trimmed());
        Dados.BancoDados = modeloComarca_->Valor(linha, "Banco").AsString().trimmed();
        // The portal is no longer needed once the district's address has been read; the query goes
        // first, then its connection.
        sqlComarca.Close();
        ConexaoProd.Close();
    } else {
        Dados.Servidor = ServidorRegistro;
        Dados.BancoDados = BancoRegistro;
    }
    Dados.EmServidorTeste = TesteEscolhido();
    // Comes last, so choosing the test server wins over both the stored server and the emulator's
    // district.
    if (Dados.EmServidorTeste) {
        Dados.Servidor = ServidorTeste;
        Dados.BancoDados = BancoDadosTeste;
    }
    ValidarUsuario();
}

// Runs one whole logon attempt. It ends in one of three ways: accepted, refused with the failure
// counted, or stopped without a count so that the user can pick a profile. Database errors from
// any step arrive at the single catch below.
void TFormLogon::ValidarUsuario() {
    try {
        // The user is validated in the database of the session pair; when the
        // list of units came from elsewhere, or could not be read, it is read
        // there again first.
        const ParametrosConexao& atual = Conexao.Parametros();
        // The selected unit is read before AbrirUnidades clears the list, so the same unit can be
        // selected again after reconnecting.
        if (!Conexao.Connected() || atual.servidor != Dados.Servidor ||
            atual.banco != Dados.BancoDados)
            AbrirUnidades(Dados.Servidor, Dados.BancoDados, ConfigSelecionada());

        const QString configId = ConfigSelecionada();
        SqlConexao.ParamByName("login") = Login->text();
        SqlConexao.ParamByName("senha") = Senha->text();
        // With no unit selected the function receives a null, not a zero that could be taken for a
        // key.
        if (configId.isEmpty())
            SqlConexao.ParamByName("intconfigid").Clear();
        else
            SqlConexao.ParamByName("intconfigid") = configId.toInt();
        SqlConexao.Open();

        // No row means that the account has nothing in this unit, which counts as a failed
        // attempt.
        if (SqlConexao.IsEmpty()) {
            SqlConexao.Close();
            MensagemAviso(QStringLiteral("Usuário sem acesso à comarca slecionada."));
            ContarFalha();
            return;
        }
        // A filled message is the server's refusal in its own words. It is read before the query
        // is closed.
        const QString mensagem = SqlConexao.FieldByName("strMensagem").AsString();
        if (!mensagem.isEmpty()) {
            SqlConexao.Close();
            ShowMessage(mensagem);
            Login->setFocus();
            ContarFalha();
            return;
        }
        // The rows of the chosen unit's district come first. A user who holds
        // more than one profile there (one profile in two sectors, say)
        // chooses which one the session takes; the list is offered once the
        // password is known to be right.
        const QString comarcaLogon = SqlConexao.FieldByName("intMunicipioId").AsString();
        QList<QPair<QString, QString>> perfis;
        // Stops at the first row of another district: rows for districts 5, 5 and 7 give two
        // profiles to choose from.
        for (SqlConexao.First(); !SqlConexao.Eof(); SqlConexao.Next()) {
            if (SqlConexao.FieldByName("intMunicipioId").AsString() != comarcaLogon) break;
            perfis.append({SqlConexao.FieldByName("intUsuarioPerfilId").AsString(),
                           TextoPerfil(SqlConexao.FieldByName("strPerfil").AsString(),
                                       SqlConexao.FieldByName("strSetor").AsString())});
        }
        // The loop has moved the cursor, so it goes back to the first row, which is the one used
        // when there is a single profile.
        SqlConexao.First();
        if (perfis.size() > 1) {
            // On the first pass the list is hidden and the choice is empty, so the profiles are
            // offered. On the next OK the chosen key is looked up in freshly validated rows.
            const QString escolhido =
                ComboPerfil->isHidden() ? QString() : ComboPerfil->currentData().toString();
            if (escolhido.isEmpty() ||
                !SqlConexao.Locate("intUsuarioPerfilId", escolhido.toInt())) {
                // Leaves without counting a failure, as the password was right. The query is
                // closed because the next OK runs it again from the start.
                SqlConexao.Close();
                OferecerPerfis(perfis);
                return;
            }
        }
        // The cursor now stands on the row of the chosen profile, and its values must be copied
        // before the query closes.
        Dados.LoginPerfil = SqlConexao.FieldByName("strUsuarioPerfil").AsString().trimmed();
        Dados.SenhaPerfil = SqlConexao.FieldByName("strSenhaPerfil").AsString().trimmed();
        Dados.NomePerfil = SqlConexao.FieldByName("strPerfil").AsString();
        Dados.PerfilId = SqlConexao.FieldByName("intPerfilId").AsString();
        Dados.NomeSetor = SqlConexao.FieldByName("strSetor").AsString();
        Dados.SetorId = SqlConexao.FieldByName("intSetorId").AsString();
        Dados.CartorioId = SqlConexao.FieldByName("intCartorioId").AsString();
        Dados.ComarcaId = SqlConexao.FieldByName("intMunicipioId").AsString();
        Dados.MunicipioPrincipalId = QStringLiteral("1");
        Dados.ConfigId = configId;
        SqlConexao.Close();

        // Throws when the server refuses the login or the role, so the lines below run only after
        // a real connection has worked.
        ConfirmarLoginPerfil();
        Dados.Login = Login->text();
        Dados.Senha = Senha->text();
        // Cleared just before accepting, the one place where the logon is marked as done.
        NaoLogado = false;
        accept();
    } catch (const ErroBanco& erro) {
        // The error may have come while the query was open, so it is closed to let the next
        // attempt set its parameters and open it afresh.
        SqlConexao.Close();
        MensagemInformacao(TextoFalhaConexao(erro));
        Login->setFocus();
        ContarFalha();
    }
}

// The session logs on as the user, whose password the server checks, and
// takes the profile's role; both are tried here, on a connection of its own,
// so that a refusal is one more failed attempt and the logon's connection
// stays as it was for the next one.
void TFormLogon::ConfirmarLoginPerfil() {
    ::Conexao perfil;
    // Uses the user's own account, not the logon account that read the units, so this is where
    // PostgreSQL itself checks the password.
    perfil.Open({Dados.Servidor, Dados.BancoDados, LoginDoBanco(Login->text()), Senha->text()});
    // SET ROLE takes no bound parameter, so the role name has to be part of the text and is quoted
    // as an identifier.
    perfil.Executar(QStringLiteral("SET ROLE ") + perfil.CitarIdentificador(Dados.LoginPerfil));
}

// A wrong login or password is said as such and nothing more: where the
// session was going is no news to the user, and the server's words only
// repeat it. Other failures say where the connection failed; the server's
// own words, in English and about sockets, go to the log.
QString TFormLogon::TextoFalhaConexao(const ErroBanco& erro) const {
    // Logged before the kinds of failure are told apart, so the server's text is kept even when
    // the user sees only the short message.
    RegistrarFalhaNoLog(Dados.Servidor + QStringLiteral(" / ") + Dados.BancoDados +
                        QStringLiteral(": ") + erro.textoServidor());
    // 28P01 is PostgreSQL's code for a wrong password; it is tested as well as the error's own
    // type, so either one leads to this message.
    if (erro.tipo() == ErroBanco::Tipo::Autenticacao || erro.sqlState() == QLatin1String("28P01"))
        return QStringLiteral("Usuário inexistente ou Senha inválida. Não foi possível conectar!");
    QString texto;
    if (erro.tipo() == ErroBanco::Tipo::SemConexao)
        texto = QStringLiteral(
            "Banco de Dados ou Servidor não encontrado. Não foi possível conectar!\r\rServidor: ");
    else
        texto = QStringLiteral("Não foi possível conectar!\r\rServidor: ");
    return texto + ServidorMostrado(Dados.Servidor) + QStringLiteral("\r") +
           QStringLiteral("Banco de dados: ") + Dados.BancoDados;
}

// Shows the profiles for the user to pick one and press OK again. Each item carries
// intUsuarioPerfilId as its data, which ValidarUsuario reads back; the text is only for display.
void TFormLogon::OferecerPerfis(const QList<QPair<QString, QString>>& perfis) {
    {
        // Filling the list changes its index several times; the blocker keeps those steps from
        // being announced as choices.
        const QSignalBlocker bloqueio(ComboPerfil);
        ComboPerfil->clear();
        for (const auto& [chave, texto] : perfis) ComboPerfil->addItem(texto, chave);
        // The first profile is already selected and the list gets the focus, so a single Enter
        // accepts it.
        ComboPerfil->setCurrentIndex(0);
    }
    lblPerfil->show();
    ComboPerfil->show();
    adjustSize();
    ComboPerfil->setFocus();
}

void TFormLogon::EsconderPerfis() {
    if (ComboPerfil->isHidden()) return;
    lblPerfil->hide();
    ComboPerfil->hide();
    // Emptied as well as hidden, so a profile offered for one login cannot be taken by the next.
    ComboPerfil->clear();
    adjustSize();
}

// Counts failures of every kind together, and nothing in this dialog's code sets the count back.
// Callers must return right after it, because it may already have closed the dialog.
void TFormLogon::ContarFalha() {
    ++Tentativas;
    if (Tentativas < kTentativasPermitidas) return;
    MensagemAviso(QStringLiteral("Tentativas esgotadas. O sistema será finalizado agora !"));
    NaoLogado = true;
    reject();
}

void TFormLogon::Image3Click() {
    NaoLogado = true;
    reject();
}

// Lists the units of the server just chosen, keeping the same unit selected if its key exists
// there too.
void TFormLogon::ComboServidorCloseUp() {
    ConfiguracaoLembrada = ConfigSelecionada();
    if (TesteEscolhido())
        AbrirUnidadesOuAvisar(ServidorTeste, BancoDadosTeste, ConfiguracaoLembrada);
    else
        AbrirUnidadesOuAvisar(ServidorRegistro, BancoRegistro, ConfiguracaoLembrada);
}

// In emulator mode the units come from the chosen district's own database. Server and database are
// trimmed just as in Image2Click, so ValidarUsuario finds them equal and does not connect a second
// time.
void TFormLogon::strComarcaCloseUp() {
    const int linha = strComarca->currentIndex();
    if (linha < 0 || linha >= modeloComarca_->rowCount()) return;
    ConfiguracaoLembrada = ConfigSelecionada();
    AbrirUnidadesOuAvisar(
        NomeServidor(modeloComarca_->Valor(linha, "strServidor").AsString().trimmed()),
        modeloComarca_->Valor(linha, "Banco").AsString().trimmed(), ConfiguracaoLembrada);
}

// Changes this computer's connection settings. All four questions are answered before the first
// value is written, so the stored settings do not change halfway through.
void TFormLogon::btnMudarConfiguracaoRegistroClick() {
    if (!Confirmar(QStringLiteral("Deseja alterar as informações de conexão deste "
                                  "computador?\rTenha cuidado ao realizar tal "
                                  "procedimento, pois uma configuração incorreta poderá deixar o "
                                  "sistema inoperante neste local.")))
        return;
    Registro registro;
    CorrigirNomeBanco(registro);
    const QString servidor =
        PerguntarAteConfirmar(QStringLiteral("Servidor"), QStringLiteral("Nome do Servidor:"),
                              registro.Ler(QStringLiteral("Servidor")));
    const QString banco =
        PerguntarAteConfirmar(QStringLiteral("Banco de Dados"), QStringLiteral("Nome do banco:"),
                              registro.Ler(QStringLiteral("Database")));
    const QString servidorTeste = PerguntarAteConfirmar(
        QStringLiteral("Servidor de Teste"), QStringLiteral("Nome do Servidor de Teste:"),
        registro.Ler(QStringLiteral("ServidorTeste")));
    const QString bancoTeste = PerguntarAteConfirmar(QStringLiteral("Banco de Dados de Teste"),
                                                     QStringLiteral("Nome do banco de Teste:"),
                                                     registro.Ler(QStringLiteral("DatabaseTeste")));

    // Both test entries are always written, but an empty test address keeps FormCreate from
    // offering the server list at the next start.
    registro.Gravar(QStringLiteral("Database"), banco);
    registro.Gravar(QStringLiteral("Servidor"), servidor);
    registro.Gravar(QStringLiteral("NomeServidor"), QStringLiteral("Produção"));
    registro.Gravar(QStringLiteral("ServidorTeste"), servidorTeste);
    registro.Gravar(QStringLiteral("DatabaseTeste"), bancoTeste);
    registro.Gravar(QStringLiteral("NomeServidorTeste"), QStringLiteral("Teste"));
    registro.Salvar();

    // The next OK and connection test use what was just typed; the unit list
    // stays as it is until then.
    ServidorRegistro = NomeServidor(servidor);
    BancoRegistro = banco.toLower();
    ServidorTeste = NomeServidor(servidorTeste);
    BancoDadosTeste = bancoTeste.toLower();

    // The new server name may turn emulator mode on or off, which changes the controls on show and
    // may open the portal.
    DefinirModoEmulador(ServidorRegistro == kEmulador);
    if (ModoEmulador) strComarca->setFocus();
}

// Tests the server that OK would use outside emulator mode. The pair is written to Dados, which is
// harmless because OK sets both values again.
void TFormLogon::SpeedButton1Click() {
    Dados.Servidor = ServidorRegistro;
    Dados.BancoDados = BancoRegistro;
    if (TesteEscolhido()) {
        Dados.Servidor = ServidorTeste;
        Dados.BancoDados = BancoDadosTeste;
    }
    TFormTestarConexao teste(Dados.Servidor, Instalacao.ServidorCentral, this);
    teste.exec();
}

// Outside development mode the double click does nothing.
void TFormLogon::Image1DblClick() {
    if (Sistema::ModoDesenvolvimento()) EntrarComoDesenvolvedor();
}

// Types the installation's developer account into the fields and presses OK, so it goes through
// the same validation as any user, and a refusal counts as a failed attempt.
void TFormLogon::EntrarComoDesenvolvedor() {
    Login->setText(Instalacao.ContaDesenvolvedor.login);
    Senha->setText(Instalacao.ContaDesenvolvedor.senha);
    Image2Click();
}
