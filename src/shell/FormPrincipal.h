#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "shell/ConfProcesso.h"
#include "shell/MenuPrincipal.h"

class QLabel;
class QStatusBar;
struct DadosLogon;

// The main window: it owns the session, that is the values the logon left,
// and the one connection through which every statement of the program runs,
// for as long as the program runs. Every form reads them through
// FormPrincipal().
class TFormPrincipal : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFormPrincipal(QWidget* parent = nullptr);
    ~TFormPrincipal() override;

    // Session. (The court-type terms, the reference-table cache, the warrant
    // sender's mark and the update wizard join these with the work that
    // builds them.)
    QString Servidor;
    QString BancoDados;
    QString Senha;
    QString Login;
    QString NomePerfil;
    QString LoginPerfil;  // the profile's database role, taken with SET ROLE
    QString SenhaPerfil;  // stays empty: the session logs on as the user
    int ComarcaId = 0;
    int MunicipioPrincipalId = 0;
    int CartorioId = 0;
    int UsuarioId = 0;
    int SetorId = 0;
    int PerfilId = 0;
    int ConfigId = 0;
    bool DireitoAlterarClasse = false;
    bool DireitoCadastroProcesso = false;
    bool DireitoVEC = false;
    bool UsaCentralMandados = false;
    QString TermoCartorio;
    QString TermoEscrivao;
    QString NomeSetor;
    QString VarasSetor;
    QString VarasDistribuicaoExterna;
    bool EnvioPorSetorDestino = false;
    bool EmServidorTeste = false;
    bool ComarcaTipo2 = false;
    bool ComarcaTipo3 = false;
    bool RecebePeticaoInicial = false;
    bool PeriodoExcepcionalAberto = false;
    bool AlternarPendente = false;
    QString HostDiarioOnline;
    QString CaminhoAtualizacao;

    // The shared connection and the queries of the window that other work
    // reads.
    ::Conexao Conexao;
    Query SqlConexao{Conexao};  // sp_login on every connect
    Query SqlPerfil{Conexao};   // the user's profiles, from sp_ValidaUsuario; stays open
    Query SqlConfig{Conexao};   // the district configuration row, read by the security step

    // Security step, court-type terms and the menu bar (SegurancaPrincipal.cpp).
    Query SqlSeguranca{Conexao};              // the database roles of the profile, with the user
    Query SqlSetorVaraDistribuicao{Conexao};  // the courts the session's sector works for
    Query sqlCartorio{Conexao};               // the session's registry office
    std::unique_ptr<TConfProcesso> ConfProcesso;  // created by ObterConfProcesso
    std::unique_ptr<MenuPrincipal> Menu;
    // Builds the menu bar, prepares the statements of the security step and
    // registers the step to run when the window is shown.
    void PrepararSeguranca();
    // Turns the logged-on session into a working window: roles, courts,
    // configuration, terms and menus. Runs when the window is first shown,
    // after every logoff and every profile change. False, after the message,
    // when the user may not work and the program is to end.
    bool AplicarSeguranca();
    TConfProcesso& ObterConfProcesso();
    void AtualizarTextosMenu();      // on every change of the court-type mode
    void ConfigurarTurmaRecursal();  // in the appeal-panel mode
    QAction* ItemMenu(QAnyStringView nome) const;  // throws std::out_of_range when absent

    // Takes the values of a successful logon into the session. CartorioVazio
    // is what stands for a profile without a registry office (-1 at start, 0
    // after a logoff).
    void AssumirSessao(const DadosLogon& dados, int cartorioVazio);
    // (Re)opens the shared connection as the session's user on the session's
    // server and database; ConexaoAfterConnect runs. Throws ErroBanco.
    void ConectarSessao();

    // Handlers and services.
    void FormCreate();
    void FormShow();
    void ConexaoAfterConnect(::Conexao& conexao);
    void ConexaoInfoMessage(const QString& mensagem);
    void ValidarUsuarioPerfis();
    QString ObterVersao() const;
    QString ObterNomeComputador() const;
    void ComitarTransacoes();
    void MostrarProgresso(const QString& texto, int posicao);
    // After a statement batch: rolls back and reports a transaction left
    // open (true), or reports the message when there is one (false).
    bool TratarErroTransacao(const QString& tag, const QString& mensagem);

    // What showing the window runs before it is ready, in this order: the
    // forced password change, the clock check, the security step (with the
    // update check, notices, cache refresh, warrant send and hearings update)
    // and the version news. Each is added here by the work that builds it; a
    // step answers false when the program is to end, and the rest are skipped.
    QList<std::function<bool()>> PassosAoMostrar;

    // Case-chooser loops (LacosEscolhaProcesso.cpp). Each takes the target
    // form (a dialog created by the menu handler, owner this window), shows
    // the chooser, hands the chosen id to the form, shows the form modally,
    // and shows the chooser again when it closes, until the chooser is
    // cancelled; then it releases the chooser and the target form.
    void EscolherProcessoEAbrir(QWidget* form, bool ConsultaAmpliada, bool ConsultaExcepcional,
                                bool FiltrarPorSetor);
    void AbrirFormularioProcesso(QWidget* form, bool ConsultaAmpliada);
    void AbrirFormularioProcessoOpcoes(QWidget* form, bool ConsultaAmpliada, bool ConsultaExcepcional);
    void EscolherProcessoVECEAbrir(QWidget* form);
    void EscolherApenadoEAbrir(QWidget* form);
    // The chooser of the penal-execution case loop and of the convict loop,
    // installed by the penal-execution work that builds them: how to create
    // one (owner the main window), what to set before each showing, its
    // chosen id (negative when none) and whether it was closed.
    struct EscolhaEmLaco {
        std::function<QWidget*(TFormPrincipal& principal)> Criar;
        std::function<void(QWidget& escolha)> AntesDeMostrar;
        std::function<int(const QWidget& escolha)> Escolhido;
        std::function<bool(const QWidget& escolha)> Fechado;
    };
    static EscolhaEmLaco EscolhaProcessoVEC;
    static EscolhaEmLaco EscolhaApenado;
    // Hands a case to a form as the loops do: the text of its first edit
    // named exactly `campo` becomes the id, and its check box
    // "BolEscolherProcesso" (when asked and when it has one) is checked.
    static void EntregarProcesso(QWidget* form, const QString& campo, int id, bool marcarEscolha);
    // Releases a form as the loops do (FormDestroy first for the program's
    // own screens).
    static void LiberarJanela(QWidget* form);

    // Shared services of the main window.
    // The internal id (as text) of the district's case with these parts of
    // its unique number; "-1" when there is none. Throws ErroBanco.
    QString BuscarIdProcesso(const QString& sequencial, const QString& dv, const QString& ano,
                             const QString& origem);
    // strNumeroUnico of the district's case with this id; empty when none.
    QString BuscarNumeroUnico(const QString& processoId);
    QString CalcularMD5(const QString& texto) const;
    QString LimparDocumento(const QString& texto) const;
    // tipo 1 CPF, 2 CNPJ; throws ErroConversao for a non-digit it reads.
    bool ValidarDigitosCPFCNPJ(const QString& digitos, int tipo) const;
    // Asks whether to go on when the case has arrest warrants awaiting
    // fulfilment; true to go on (also when there are none).
    bool AvisarMandadosPrisao(const QString& processoId, const QString& operacao);
    bool PerfilIrrestrito() const;
    QString SomenteDigitos(const QString& texto) const;

    // The cover sheet of a case (CapaProcessoPrincipal.cpp): previews the
    // cover and offers the back cover with the parties' articles; a case the
    // district does not have, or a failure, is told in a message.
    void ImprimirCapaProcesso(int processoId);
    // "Emitir Capa do Processo" of the pre-distribution and the registry-office
    // menus: ask for a case, print its cover, ask again until cancelled.
    void EmissaoCapaProcesso1Click();
    void EmitirCapaProcesso1Click();
    static QString TextoSqlMandadoPrisao();
    Query SqlMandadoPrisao{Conexao, TextoSqlMandadoPrisao()};

    // Status bars.
    QStatusBar* Status;
    QStatusBar* StatusDJ;
    QString PainelStatus(int painel) const;  // panels 0 to 2 of Status
    void DefinirPainelStatus(int painel, const QString& texto);
    QString PainelStatusDJ() const;
    void DefinirPainelStatusDJ(const QString& texto);

    QLabel* pnlAviso;
    QLabel* lblServidorTeste;

    // Logoff and change of profile (LogoffPrincipal.cpp), the password change
    // (FormAlterarSenha.cpp), the clock, version and update checks
    // (VerificacaoAtualizacao.cpp) and the district configuration's opener
    // (admin/FormConfiguracao.cpp).
    class QGroupBox* PanelPerfil = nullptr;          // "Perfil", hidden until asked for
    class TwwDBLookupCombo* ComboPerfil = nullptr;   // the rows of SqlPerfil
    class QPushButton* SpeedButton2 = nullptr;       // "Mudar"
    class QPushButton* btnCancelarPerfil = nullptr;  // "Cancelar"
    class QTimer* TimerAtualizacao = nullptr;        // the update check every ten minutes
    // Builds the profile panel and the update timer, and registers the forced
    // password change and the clock check as the first steps of showing.
    void PrepararSessaoUsuario();
    // Each answers false, after its message, when the program is to end.
    bool EfetuarLogoff();
    bool MudarPerfil();
    bool VerificarTrocaSenha();
    bool VerificarDataHora();
    bool VerificarAtualizacao();
    // Handlers; those that may end the program end it.
    void ToolButton1Click();  // "Efetuar Logoff"
    void EfetuarLogoff1Click();
    void MudarPerfil1Click();
    void SpeedButton2Click();  // "Mudar"
    void ComboPerfilEnter();
    void TrocarSenha1Click();
    void ToolButton3Click();  // "Atualizar Sistema"
    void TimerAtualizacaoTimer();
    void Configurao1Click();
    // "Reemissão de protocolo de Petição Inicial" (ProtocoloPrincipal.cpp):
    // asks for a case and previews its delivery protocol again.
    void Reemissodeprotocolo1Click();
    // Records the profile the user changed to (only the user's own row).
    void GravarPerfilUsuario(int usuarioId, int usuarioPerfilId);
    // The reference-table cache built again for the session's district.
    void ReconstruirCacheXml();
    // Ends the program: the splash goes, the window closes, every loop ends.
    void EncerrarPrograma();
    // The clock check's stand-in for the server's clock (tests): given the
    // workstation's time, the server's. Empty: the server's own clock.
    std::function<QDateTime(const QDateTime& horaEstacao)> HoraServidorSimulada;
    // Starts the updated program after an update; empty: the executable is
    // started again with the same arguments (tests put their own here).
    std::function<void()> ReiniciarPrograma;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    QLabel* paineisStatus_[3];
    QLabel* painelSetor_;
    bool mostrada_ = false;
};

// The main window while it exists; null before it is created and after.
TFormPrincipal* FormPrincipal();
