#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>

#include "framework/Sessao.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "shell/MenuPrincipal.h"

class QLabel;
class QStatusBar;
struct DadosLogon;

// The main window: it owns the session, that is the values the logon left,
// and the one connection through which every statement of the program runs,
// for as long as the program runs, and registers it; forms read the session
// through Sessao(), never through the window.
class TFormPrincipal : public QMainWindow, public ServicosJanelaPrincipal {
    Q_OBJECT
  public:
    explicit TFormPrincipal(QWidget* parent = nullptr);
    ~TFormPrincipal() override;

    // The session: the values the logon left and the shared connection. The
    // window registers it as the program's session; forms read it through
    // Sessao().
    TSessao Sessao;

    // What the screens the menu opens borrow from the window.
    QWidget* JanelaPrincipal() override { return this; }
    bool PeriodoExcepcionalAberto() const override { return Sessao.PeriodoExcepcionalAberto; }

    // The queries of the window that other work reads.
    Query SqlConexao{Sessao.Conexao};  // sp_login on every connect
    Query SqlPerfil{Sessao.Conexao};   // the user's profiles, from sp_ValidaUsuario; stays open
    Query SqlConfig{Sessao.Conexao};   // the district configuration row, read by the security step

    // Security step, court-type terms and the menu bar (SegurancaPrincipal.cpp).
    Query SqlSeguranca{Sessao.Conexao};  // the database roles of the profile, with the user
    Query SqlSetorVaraDistribuicao{Sessao.Conexao};  // the courts the session's sector works for
    Query sqlCartorio{Sessao.Conexao};               // the session's registry office
    std::unique_ptr<MenuPrincipal> Menu;
    // Builds the menu bar, prepares the statements of the security step and
    // registers the step to run when the window is shown.
    void PrepararSeguranca();
    // Turns the logged-on session into a working window: roles, courts,
    // configuration, terms and menus. Runs when the window is first shown,
    // after every logoff and every profile change. False, after the message,
    // when the user may not work and the program is to end.
    bool AplicarSeguranca();
    // The session's court-type vocabulary, with the window's relabelling on
    // every change of mode.
    TConfProcesso& ObterConfProcesso();
    void AtualizarTextosMenu();                    // on every change of the court-type mode
    void ConfigurarTurmaRecursal();                // in the appeal-panel mode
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
    void MostrarProgresso(const QString& texto, int posicao);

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
                                bool FiltrarPorSetor) override;
    void AbrirFormularioProcesso(QWidget* form, bool ConsultaAmpliada) override;
    void AbrirFormularioProcessoOpcoes(QWidget* form, bool ConsultaAmpliada,
                                       bool ConsultaExcepcional);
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
    // "Emitir Capa do Processo" of the pre-distribution and the registry-office
    // menus: ask for a case, print its cover, ask again until cancelled.
    void EmissaoCapaProcesso1Click();
    void EmitirCapaProcesso1Click();

    // Status bars.
    QStatusBar* Status;
    QStatusBar* StatusDJ;
    QString PainelStatus(int painel) const;  // panels 0 to 2 of Status
    void DefinirPainelStatus(int painel, const QString& texto);
    QString PainelStatusDJ() const;
    void DefinirPainelStatusDJ(const QString& texto);

    QLabel* pnlAviso;
    QLabel* lblServidorTeste;

    // The security tool bar: update, password, profile, logoff, the version
    // news, the office's checks, the office's statistics (hidden) and exit,
    // in this order, each with its hint. Buttons whose work is not built yet
    // stay disabled.
    class QToolBar* BarraSeguranca = nullptr;
    // The bar's button with this object name; null when there is none.
    class QAction* BotaoSeguranca(const QString& nome) const;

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
    void PrepararBarraSeguranca();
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

    // The version news and the registry office's checks (PendenciasPrincipal.cpp).
    class QWidget* pnlPainelNovidades = nullptr;  // holds the three below
    QLabel* pnlNovidadesVersao = nullptr;         // "Novidades desta versão"
    class QTreeWidget* tvNovidadesVersao = nullptr;
    class QPushButton* btnOcultarNovidadeVersao = nullptr;
    class QGroupBox* grpInformacoesComplementaresPendentes = nullptr;
    class TwwDBGrid* gridVerificacaoPendencias = nullptr;
    class TADOQuery* sqlVerificacaoPendencias = nullptr;
    class QPushButton* btnAtualizarPendencias = nullptr;
    class QPushButton* btnOcultarPainelPendencias = nullptr;
    class QPushButton* btnCorrigirPendencias = nullptr;
    // Builds the news panel (shown after the security step) and the pending panel.
    void PrepararPendencias();
    void MostrarNovidades(bool mostrar);
    void btnNovidadeVersaoClick();
    void btnVerificaPendenciasClick();
    void btnAtualizarPendenciasClick();
    void btnOcultarPainelPendenciasClick();
    void btnCorrigirPendenciasClick();
    void btnVerificaInformacoesSecretariaClick();
    // The start-up notices of the registry office (step 15 of the security step).
    void VerificarAvisosSecretaria();
    // The bailiff's notice of his overdue writs, when his menu is shown.
    void VerificarAvisosOficial();
    // The district's pending arrest warrants and status changes go to the
    // national warrant database, once per run, when the district names the
    // service and the installation holds its key (step 17 of the security step).
    void EnviarMandadosBNMP();
    bool MandadosBNMPEnviados = false;
    // Opens the correction list for a kind and status, modally; tests put
    // their own here.
    std::function<void(const QString& tipo, int statusId)> AbrirCorrecaoPendencias;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    QLabel* paineisStatus_[3];
    QLabel* painelSetor_;
    bool mostrada_ = false;
};

// The main window while it exists; null before it is created and after.
TFormPrincipal* FormPrincipal();
