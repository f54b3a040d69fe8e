#pragma once

#include <QDialog>
#include <QString>

#include "platform/ConfiguracaoInstalacao.h"
#include "platform/db/Conexao.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Query.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Registro;

// The login as the database knows the user's own role: trimmed, lower case.
QString LoginDoBanco(const QString& login);

// How a profile is named in the lists the user chooses from: a user may hold
// one profile in several sectors, which only the sector tells apart.
QString TextoPerfil(const QString& perfil, const QString& setor);

// The database server as the user is shown it: one reached through a Unix
// socket is named by the socket's folder, a path that tells the user
// nothing, so it is "este computador".
QString ServidorMostrado(const QString& servidor);

// A message ended by one full stop: the database's messages already end in
// one, and a box that adds its own showed "..".
QString FraseTerminada(const QString& texto);

// What a successful logon leaves for the session. The ids are texts as the
// logon reads them; CartorioId is empty when the profile has no registry
// office, and each caller decides what stands for that.
struct DadosLogon {
    QString Servidor;  // the session pair: where the session connects
    QString BancoDados;
    QString Login;  // as typed
    QString Senha;
    bool EmServidorTeste = false;
    QString ConfigId;
    QString LoginPerfil;  // the profile's database role
    QString SenhaPerfil;  // always empty: users log on as themselves
    QString NomePerfil;
    QString PerfilId;
    QString NomeSetor;
    QString SetorId;
    QString CartorioId;
    QString ComarcaId;
    QString MunicipioPrincipalId;
};

// The logon dialog: the machine's server settings, the choice between the
// production and the test server (or, in emulator mode, of a district listed
// by the web portal), the unit, and the user's login and password, with at
// most three attempts. Its caller shows it modally and reads NaoLogado and
// Dados afterwards.
class TFormLogon : public QDialog {
    Q_OBJECT
  public:
    explicit TFormLogon(QWidget* parent = nullptr);
    ~TFormLogon() override;

    // The program's file version ("3.0.0"), as the version label shows it.
    static QString VersaoArquivo();
    // "lumorapg3", in any case, was the old name of the database.
    static QString NomeBancoCorrigido(const QString& banco);

    // Handlers.
    void FormCreate();
    void FormShow();
    void Image2Click();  // OK
    void Image3Click();  // cancel
    void ComboServidorCloseUp();
    void strComarcaCloseUp();
    void btnMudarConfiguracaoRegistroClick();
    void SpeedButton1Click();  // connection test
    void Image1DblClick();     // developer shortcut
    // The developer shortcut's work, apart from its development-mode guard.
    void EntrarComoDesenvolvedor();

    // The intconfigid of the unit chosen in strconfig; empty when none.
    QString ConfigSelecionada() const;

    // Controls.
    QLabel* Image1;
    QLineEdit* Login;
    QLineEdit* Senha;
    QLabel* lblConfig;
    QComboBox* strconfig;
    QLabel* lblServidor;
    QComboBox* ComboServidor;
    QLabel* lblComarca;
    QComboBox* strComarca;
    QLabel* lblVersao;
    QPushButton* Image2;
    QPushButton* Image3;
    QToolButton* SpeedButton1;
    QToolButton* btnMudarConfiguracaoRegistro;
    // The user's profiles in the chosen unit ("Perfil:"), shown only when the
    // user holds more than one there; the key is intUsuarioPerfilId.
    QLabel* lblPerfil;
    QComboBox* ComboPerfil;

    // The logon's own connection, on the shared logon account, and the web
    // portal's connection of emulator mode.
    ::Conexao Conexao;
    Query SqlConfig{Conexao};
    Query SqlConexao{Conexao};
    ::Conexao ConexaoProd;
    Query sqlComarca{ConexaoProd};

    // True from creation until a successful logon.
    bool NaoLogado = true;
    int Tentativas = 0;
    bool ModoEmulador = false;

    // Production and test pairs as read from the machine's settings.
    QString ServidorRegistro;
    QString BancoRegistro;
    QString ServidorTeste;
    QString BancoDadosTeste;
    // The unit shown when the server entry changes.
    QString ConfiguracaoLembrada;

    // The session pair (filled on OK and by the connection test), the test
    // flag and the profile values.
    DadosLogon Dados;

    ConfiguracaoInstalacao Instalacao;

  protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void CriarControles();
    void DefinirModoEmulador(bool emulador);
    void AbrirPortal();
    // Opens Conexao with the logon account on the pair and lists its units,
    // choosing the given configuration when it is there, else the first one.
    // Throws ErroBanco.
    void AbrirUnidades(const QString& servidor, const QString& banco,
                       const QString& configPreferida);
    void AbrirUnidadesOuAvisar(const QString& servidor, const QString& banco,
                               const QString& configPreferida);
    bool TesteEscolhido() const;
    void ValidarUsuario();
    void ConfirmarLoginPerfil();
    QString TextoFalhaConexao(const ErroBanco& erro) const;
    void ContarFalha();
    // Shows the profiles of the chosen unit for the user to choose from;
    // hides the list again when the login or the unit changes.
    void OferecerPerfis(const QList<QPair<QString, QString>>& perfis);
    void EsconderPerfis();

    DataSetModel* modeloConfig_;
    DataSetModel* modeloComarca_;
};
