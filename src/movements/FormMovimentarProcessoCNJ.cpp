/*
 * Runs the screen where a court case's movements are listed, viewed, entered, saved for a batch of
 * cases, cancelled, published and printed. ModoConsulta splits the work: while true, the selected
 * row of SqlPrincipal fills the controls; InserirClick turns it false, and Cancelar2 or
 * VoltarAConsulta turns it back. The chosen movement type supplies flags that decide which panels
 * show, which details are compulsory and whether the batch page is available. SalvarClick gathers
 * the screen into one record, sends it for the listed cases and remembers the successes for a
 * retry. Builders must run before FormCreate and FormShow use their controls.
 */
#include "movements/FormMovimentarProcessoCNJ.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/PainelAvisoGp412012.h"
#include "framework/Recusa.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "movements/AudienciasDaMovimentacao.h"
#include "movements/ConsultasMovimentacao.h"
#include "movements/DialogosMovimentacao.h"
#include "movements/FormPrePublicacao.h"
#include "movements/GravacaoMovimento.h"
#include "movements/GravacaoMovimentoLote.h"
#include "movements/ImpressaoMandado.h"
#include "movements/ImpressoesMovimentacao.h"
#include "movements/MovimentacaoRegras.h"
#include "movements/MovimentacaoSql.h"
#include "movements/PaginaVincularArtigo.h"
#include "movements/PaginasMovimentacao.h"
#include "movements/PaineisMovimento.h"
#include "movements/PainelLocalizacaoFisica.h"
#include "movements/ProcessoComMagistrado.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"

using namespace SqlMovimentacao;

namespace {

constexpr int kTipoConclusao = 51;
// PPmOpcoesPopup enables the receipt for a selected row of this type or of kTipoRemessa, and for
// no other type.
constexpr int kTipoEntregaCarga = 493;
constexpr int kTipoRemessa = 123;
// Saving a movement of this type makes SalvarClick go on to the page that links articles to the
// movement.
constexpr int kTipoDenuncia = 391;

// The text is taken by value because QString::replace edits in place, so the SQL constant passed
// in stays intact. Every occurrence of the marker is replaced, whatever its letter case.
QString SubstituirMarca(QString sql, const QString& marca, const QString& texto) {
    return sql.replace(marca, texto, Qt::CaseInsensitive);
}

}  // namespace

// The order of the builders matters. NovasAbas gives the tab widget that the others fill,
// CriarCadastro creates the panels, and CriarFuncoesLaterais supplies the location controls.
// DeclararDetalhes comes last because it stores pointers such as strLocalizacao and strMovimento,
// which have no widget behind them until then.
TFormMovimentarProcessoCNJ::TFormMovimentarProcessoCNJ(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormMovimentarProcessoCNJ"));
    setWindowTitle(QStringLiteral("Movimentar Processo"));
    Titulo->setText(QStringLiteral("Movimentar Processo"));
    Apagar->setText(QStringLiteral("&Cancelar"));

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlTipoMovimentoCNJ =
        new TADOQuery(this, QStringLiteral("SqlTipoMovimentoCNJ"), conexao, kSqlCatalogoPerfil);
    SqlTipoMovimentoCNJ->Tag = 1;
    SqlMovimentacaoSetor =
        new TADOQuery(this, QStringLiteral("SqlMovimentacaoSetor"), conexao, kSqlMovimentacaoSetor);
    SqlMovimentacaoSetor->Tag = 1;

    auto* layout = new QVBoxLayout(AreaCliente);
    pnlAviso = Rotulo(AreaCliente, QStringLiteral("pnlAviso"), {});
    pnlAviso->setWordWrap(true);
    pnlAviso->setAlignment(Qt::AlignCenter);
    pnlAviso->hide();
    layout->addWidget(pnlAviso);
    pgMovimentarProcesso = NovasAbas(AreaCliente, QStringLiteral("pgMovimentarProcesso"));
    layout->addWidget(pgMovimentarProcesso);
    CriarListaMovimentos();
    CriarCadastro();
    CriarLote();
    CriarFuncoesLaterais();
    DeclararDetalhes();

    // FormShow starts this timer, so the check that the right case is loaded runs once, half a
    // second after the form has been prepared, and not in the middle of that preparation.
    tmrVerificaProcessoAberto = new QTimer(this);
    tmrVerificaProcessoAberto->setObjectName(QStringLiteral("tmrVerificaProcessoAberto"));
    tmrVerificaProcessoAberto->setInterval(500);
    tmrVerificaProcessoAberto->setSingleShot(true);
    connect(tmrVerificaProcessoAberto, &QTimer::timeout, this,
            [this] { tmrVerificaProcessoAbertoTimer(); });
    // TabMovLoteShow can send the user back to the list, which emits this signal again from inside
    // the handler. pgMovimentarProcessoChange therefore asks the tab widget which page is in front
    // instead of relying on the page that raised the signal.
    connect(pgMovimentarProcesso, &QTabWidget::currentChanged, this, [this] {
        if (pgMovimentarProcesso->currentWidget() == TabMovLote) TabMovLoteShow();
        pgMovimentarProcessoChange();
    });
}

// Closing and binding the parameters again before opening makes the query read the current case.
// The selected row is not kept here: callers that need a certain row call First or Locate
// afterwards.
void TFormMovimentarProcessoCNJ::RecarregarMovimentos() {
    SqlPrincipal->Close();
    PreencherParametros(*SqlPrincipal);
    SqlPrincipal->Open();
}

// Defined here because the objects built with make_unique need their complete types when they are
// destroyed, and this file includes their headers.
TFormMovimentarProcessoCNJ::~TFormMovimentarProcessoCNJ() = default;

// ---------------------------------------------------------------- building

void TFormMovimentarProcessoCNJ::CriarListaMovimentos() {
    CriarAbaMovimentacoes(pgMovimentarProcesso, DsSqlPrincipal);
    // The list is read again after the hearings dialog whatever the user did there, since the
    // dialog's outcome is not passed back.
    connect(btnAudiencias, &QPushButton::clicked, this, [this] {
        if (ProcessoCarregado() <= 0) return;
        AudienciasDaMovimentacao::Abrir(this, ProcessoCarregado(), 0, false);
        RecarregarMovimentos();
    });
    connect(btnEnviarDJ, &QPushButton::clicked, this, [this] { btnEnviarDJClick(); });
    connect(ToolButton2, &QPushButton::clicked, this, [this] { ToolButton2Click(); });
}

// CriarTopoCadastro has to come first, as the panels are placed inside pnlAreaPaineis. The cast
// below relies on that area having a QVBoxLayout. The stretch goes in after the last panel and
// takes the spare height, so the visible panels stay together at the top.
void TFormMovimentarProcessoCNJ::CriarCadastro() {
    CriarTopoCadastro(pgMovimentarProcesso);
    CriarPaineis();
    auto* area = static_cast<QVBoxLayout*>(pnlAreaPaineis->layout());
    for (QFrame* painel : paineisMovimento_->Todos()) area->addWidget(painel);
    area->addStretch();
    CriarDescricaoCadastro();
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(strMovimento, &QPlainTextEdit::textChanged, this, [this] { LimitarDescricao(); });
    connect(bolVistosEmCorreicao, &QCheckBox::clicked, this, [this] {
        VistosEmCorreicao = bolVistosEmCorreicao->isChecked() ? QLatin1Char('S') : QLatin1Char('N');
    });
    Eventos->Registrar(
        {{QStringLiteral("inttipomovimentocnj"), QuandoControle::Sair,
          [this] { inttipomovimentocnjExit(); }},
         {QStringLiteral("intTipoMovimentoCNJId"), QuandoControle::Sair,
          [this] { intTipoMovimentoCNJIdExit(); }},
         {QStringLiteral("strOab"), QuandoControle::Sair, [this] { strOabExit(); }}});
    // The type number takes digits only; Enter moves on to the selector.
    Eventos->Registrar({QStringLiteral("inttipomovimentocnj"), QuandoControle::Tecla,
                        AcaoTecla([this](QKeyEvent& tecla) {
                            // Enter is consumed in both cases. With text in the selector, the exit
                            // handler runs at once, and if a number was typed that handler
                            // finishes by putting the focus in the description. With an empty
                            // selector nothing moves.
                            if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
                                if (!intTipoMovimentoCNJId->currentText().isEmpty()) {
                                    intTipoMovimentoCNJId->setFocus();
                                    inttipomovimentocnjExit();
                                }
                                return true;
                            }
                            return TeclaRecusadaNoNumeroDoTipo(tecla.text());
                        })});
    connect(intTipoMovimentoCNJId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoMovimentoCNJIdChange(); });
    connect(intTipoMovimentoCNJId, QOverload<int>::of(&QComboBox::activated), this,
            [this] { intTipoMovimentoCNJIdClick(); });
}

void TFormMovimentarProcessoCNJ::CriarPaineis() {
    paineisMovimento_ = std::make_unique<TPaineisMovimento>(pnlAreaPaineis, *Eventos);
    // Copies the control pointers held by the panel object into the form's own base, so the form
    // can use names such as intdocumentogrupoid directly. It must precede the connections below,
    // which use those names. The copy is made once: a pointer replaced later inside the panel
    // object would not be seen here.
    static_cast<ControlesPaineisMovimento&>(*this) = *paineisMovimento_;

    connect(BolDeclinioCompetencia, &QCheckBox::clicked, this,
            [this] { paineisMovimento_->DeclinioClicado(ProcessoCarregado()); });
    connect(intdocumentogrupoid, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intdocumentogrupoidChange(); });
    connect(btnImpressaoExpediente, &QPushButton::clicked, this,
            [this] { btnImpressaoExpedienteClick(); });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(entradaApenso, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { btnPesquisarClick(); });
    // The panel object is told whether an entry is being edited and answers with a text or with
    // nothing. A text replaces the whole description, including what the user had already typed;
    // no answer leaves the description alone.
    connect(strDecisaoAnterior, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        if (const std::optional<QString> texto =
                paineisMovimento_->DecisaoAnteriorMudou(!ModoConsulta))
            strMovimento->setPlainText(*texto);
    });
}

void TFormMovimentarProcessoCNJ::CriarLote() {
    CriarAbaLote(pgMovimentarProcesso, *Eventos);
    connect(entradaLote, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { BtnAdcionarProcessoClick(); });
    connect(BtnAdcionarProcesso, &QPushButton::clicked, this,
            [this] { BtnAdcionarProcessoClick(); });
    connect(BtnRemoverProcesso, &QPushButton::clicked, this, [this] { BtnRemoverProcessoClick(); });
    connect(btLocalizarProcesso, &QPushButton::clicked, this,
            [this] { btLocalizarProcessoClick(); });
    // The case id is parsed back out of the line's text, so the format written by
    // LinhaLoteProcesso and read by IdDaLinhaLote must stay in step. btnCadastroProcessoClick
    // depends on the same pairing.
    connect(ListaProcessos, &QListWidget::itemClicked, this, [this] {
        if (QListWidgetItem* item = ListaProcessos->currentItem())
            MostrarDadosProcesso(IdDaLinhaLote(item->text()));
    });
}

// ---------------------------------------------------------------- creation and show

void TFormMovimentarProcessoCNJ::FormCreate() {
    // Set before the base class runs, because SqlPrincipalAfterScroll takes a false value to mean
    // an open entry and would ask the user about cancelling it.
    ModoConsulta = true;
    TFormBasicoProcesso::FormCreate();
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    catalogoPerfil_ = kSqlCatalogoPerfil;
    catalogoCompleto_ = kSqlCatalogoCompleto;
    // Two catalogues come from one SQL text, each with its own marker swapped for its condition.
    // InserirClick picks CatalogoRetorno when the last protocol of the case was a sending, and
    // CatalogoMovimentacao otherwise.
    CatalogoMovimentacao = SubstituirMarca(kSqlCatalogoNovo, kMarcaMovAuto, kCondicaoMovAuto);
    CatalogoRetorno = SubstituirMarca(kSqlCatalogoNovo, kMarcaMovRemessa, kCondicaoMovRemessa);
    Salvar->setEnabled(false);
    PainelAviso = std::make_unique<TPainelAvisoGp412012>();
    PainelAviso->SetPainel(pnlAviso);
}

void TFormMovimentarProcessoCNJ::FormDestroy() {
    // A form closed within half a second of being shown still has the check pending. Stopping it
    // first keeps the handler from reading the queries, or showing its message, during the
    // teardown.
    tmrVerificaProcessoAberto->stop();
    TFormBasicoProcesso::FormDestroy();
}

// Gives the id of the selected movement, or 0 when the list is closed or has no rows, so callers
// can ask without testing the query first.
int TFormMovimentarProcessoCNJ::MovimentoDaLinha() const {
    return SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()
               ? SqlPrincipal->FieldByName("intMovimentoId").AsInteger()
               : 0;
}

void TFormMovimentarProcessoCNJ::AbrirCatalogo(const QString& sql) {
    AbrirCatalogoTipos(SqlTipoMovimentoCNJ, sql);
}

void TFormMovimentarProcessoCNJ::FormShow() {
    // Several steps here override earlier ones. This call decides Inserir from the last protocol,
    // and VerificarSetorProcesso further down may switch it off again, so the two must not trade
    // places. The case header is read after the base FormShow, and ReiniciarLote comes after
    // numeroCarregado_ because the first batch line is built from it.
    VerificarRemessaPendente();
    AbrirCatalogo(SqlTipoMovimentoCNJ->Sql());
    AjustarPaineis();
    if (pgMovimentarProcesso->currentWidget() != tabMovimentacoes)
        pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    TFormBasicoProcesso::FormShow();
    ClasseCNJProcesso = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                            ? SqlProcesso->FieldByName("intClasseCNJId").AsInteger()
                            : 0;
    numeroCarregado_ = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                           ? SqlProcesso->FieldByName("strNumeroUnico").AsString()
                           : QString();
    const int perfil = Sessao().PerfilId;
    // Enabled by profile before VerificarSetorProcesso runs, since that method can take the
    // permission away when the case sits in another sector. Setting it afterwards would undo the
    // sector rule.
    btnCancelarMovimento->setEnabled(perfil == perfil::Magistrado || perfil == perfil::Contadoria);
    VerificarSetorProcesso();
    HabilitarCadastro(false);
    btnCancelarMovimento->setVisible(perfil == perfil::Magistrado || perfil == perfil::Contadoria);
    ReiniciarLote();
    // The batch page starts hidden. Choosing a type brings it back through AplicarRegraPaineis.
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabMovLote), false);
    entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    entradaApenso->BotaoNumeroUnico()->setEnabled(false);
    Salvar->setEnabled(false);
    ConsultarConclusoPendente();
    ReiniciarLocalizacao(false);
    VincularArtigosPendente = false;
    CarregarPartesDenunciadas();
    tmrVerificaProcessoAberto->start();
    ClasseAlterada = OferecerCompetenciaClasse();
    // The class read earlier in this method predates the change just accepted, and
    // AplicarRegraPaineis passes it to the panels, so it has to be taken again from the header.
    if (ClasseAlterada) ClasseCNJProcesso = SqlProcesso->FieldByName("intClasseCNJId").AsInteger();
    ::OferecerVincularAssunto(this, ProcessoCarregado(), AoAbrirVincularAssunto);
    MostrarAvisoProcesso();
}

void TFormMovimentarProcessoCNJ::MostrarAvisoProcesso() {
    // Without a case the && stops before the database is asked, and the panel is told to show
    // nothing. The panel is called in both outcomes so that a notice left by a previous case does
    // not stay on screen.
    const int processo = ProcessoCarregado();
    TSessao& sessao = Sessao();
    PainelAviso->Exibir(processo > 0 && TPainelAvisoGp412012::ExistemPartesSemDocumento(
                                            sessao.ComarcaId, processo, sessao.Conexao));
}

void TFormMovimentarProcessoCNJ::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // Keys typed in the two case number fields are not handed to the base form's key handling,
    // leaving them to the field itself. The focus widget can be null when no control of the
    // application has the focus, hence the first test.
    QWidget* foco = QApplication::focusWidget();
    if (foco && (foco == entradaLote->EditNumero() || foco == entradaApenso->EditNumero())) return;
    TFormBasicoProcesso::FormKeyDown(Key, Shift);
}

// ---------------------------------------------------------------- remittance and sector

void TFormMovimentarProcessoCNJ::VerificarRemessaPendente() {
    // Refreshes two things from the last protocol: UltimoProtocoloEnvio, which selects the
    // catalogue and the batch rules, and the state of Inserir. A case with no protocol counts as
    // not sent. Since Inserir is overwritten here, a stricter rule such as the sector one has to
    // be applied after this call.
    const std::optional<UltimoProtocolo> ultimo = LerUltimoProtocolo(ProcessoCarregado());
    UltimoProtocoloEnvio = ultimo && ultimo->bolProtocolo == QLatin1Char('1');
    // A case with the judge is the magistrate's to move from his office,
    // though its last reception was in the registry office's sector.
    Inserir->setEnabled(NovoPermitido(ultimo, Sessao().SetorId) ||
                        ProcessoComMagistrado(ProcessoCarregado()));
}

void TFormMovimentarProcessoCNJ::VerificarSetorProcesso() {
    // This method switches buttons off and does not switch them on, so it has to run after the
    // code that enables them. It leaves them untouched when there is no header, when the case is
    // in the user's sector, when it is with the magistrate, or when AvisoSetorProcesso has nothing
    // to say.
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    TSessao& sessao = Sessao();
    const int setorProcesso = SqlProcesso->FieldByName("intsetorid").AsInteger();
    if (setorProcesso == sessao.SetorId || ProcessoComMagistrado(ProcessoCarregado())) return;
    const std::optional<QString> aviso =
        AvisoSetorProcesso(setorProcesso, sessao.SetorId, LerDestinoRemessa(ProcessoCarregado()));
    if (!aviso) return;
    MensagemInformacao(*aviso);
    Inserir->setEnabled(false);
    btnCancelarMovimento->setEnabled(false);
    btnAudiencias->setEnabled(false);
}

// ---------------------------------------------------------------- states

void TFormMovimentarProcessoCNJ::InserirClick() {
    // Another workstation may have sent or returned the case since the form
    // was shown: the catalogue follows the case as it stands now.
    VerificarRemessaPendente();
    // The call above may just have disabled the button that was clicked, and then no entry may
    // begin.
    if (!Inserir->isEnabled()) return;
    AbrirCatalogo(UltimoProtocoloEnvio ? CatalogoRetorno : CatalogoMovimentacao);
    // ModoConsulta is still true here, so bringing this page to the front makes
    // pgMovimentarProcessoChange fill it from the selected row. LimparCadastro further down
    // removes those values; clearing before the page change would leave the old movement's data in
    // the new entry.
    pgMovimentarProcesso->setCurrentWidget(tabCadastroMovimento);
    TFormBasicoProcesso::InserirClick();
    dtaMovimento->setText(DataHojeBanco());
    Salvar->setEnabled(true);
    // The record of saved cases belongs to a single entry. If it survived, a second movement of
    // the same type would be taken as already recorded and SalvarClick would not send it.
    gravadosLote_.Limpar();
    Apagar->setEnabled(true);
    ToolBar3->setEnabled(false);
    VistosEmCorreicao = QLatin1Char('N');
    // Changed after the page switch and the base class's InserirClick. From this point any scroll
    // of the movement list counts as abandoning the entry and asks for confirmation.
    ModoConsulta = false;
    LimparCadastro();
    HabilitarCadastro(true);
    AjustarPaineis();
    GBoxMovimento->hide();
    inttipomovimentocnj->setFocus();
    lblCancelado->hide();
    chkCadastrarAudiencia->setChecked(false);
    intjuizid->SetLookupValue({});
    // Only a saved movement is published.
    btnEnviarDJ->setEnabled(false);
    ToolButton2->hide();
    ReiniciarLocalizacao(true);
    VincularArtigosPendente = false;
    CarregarPartesDenunciadas();
}

void TFormMovimentarProcessoCNJ::ApagarClick() {
    // Nothing is being edited: there is nothing to cancel.
    if (ModoConsulta) return;
    if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
    Cancelar2();
}

// The form back to viewing: nothing to save, the tool bar free again.
void TFormMovimentarProcessoCNJ::LiberarBarra() {
    // Inserir is enabled here with no regard to the last protocol, so both callers follow up with
    // VerificarRemessaPendente. ModoConsulta has to be true before they touch the list, or the
    // scroll handler would ask whether to cancel an entry that is already over.
    gravadosLote_.Limpar();
    ModoConsulta = true;
    Salvar->setEnabled(false);
    Inserir->setEnabled(true);
    TFormBasico::Localizar->setEnabled(true);
    Imprimir->setEnabled(true);
    Fechar->setEnabled(true);
}

// Abandons the entry and shows the first movement again. The full catalogue returns because the
// one used for a new movement is narrowed by a condition, while viewing has to find the type of
// whichever row is selected. The fields are loaded after the cursor has reached the first row.
void TFormMovimentarProcessoCNJ::Cancelar2() {
    LiberarBarra();
    VerificarRemessaPendente();
    ReiniciarLote();
    AbrirCatalogo(catalogoCompleto_);
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    HabilitarCadastro(false);
    Apagar->setEnabled(false);
    pnlJuiz->hide();
    ToolBar3->setEnabled(true);
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    CarregarCampos();
    GBoxMovimento->show();
    btnEnviarDJ->setEnabled(true);
    ReiniciarLocalizacao(false);
}

void TFormMovimentarProcessoCNJ::SqlPrincipalAfterScroll() {
    // Scrolling away from a new movement abandons it, after asking.
    if (!ModoConsulta) {
        // Answering no keeps the entry and skips the redraw below, so what the user typed is not
        // overwritten by the row's data.
        if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
        // Cancelar2 moves the list to its first row, which can call this method again. With the
        // flag already true, that inner call takes the viewing path instead of asking a second
        // time, and Cancelar2 loads the fields itself, so nothing is left to do here afterwards.
        ModoConsulta = true;
        Cancelar2();
        return;
    }
    GBoxMovimento->show();
    // An empty list would blank the case id with the other bound controls: a
    // case without movements keeps it.
    const int processo = ProcessoId();
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (ProcessoId() == 0 && processo > 0) AbrirProcesso(processo);
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        lblObservacao->clear();
        return;
    }
    dtaMovimento->setText(SqlPrincipal->FieldByName("dtaMovimento").AsString());
    lblCancelado->setVisible(SqlPrincipal->FieldByName("bolCancelado").AsString() == u"S");
    MostrarMovimento(*SqlPrincipal);
    // Salvar is enabled while an entry is open, and the publication buttons are then left as
    // InserirClick set them.
    if (!Salvar->isEnabled())
        MostrarBotoesPublicacao(
            SqlPrincipal->FieldByName("intTipoMovimentoCNJGrupoId").AsInteger());
}

void TFormMovimentarProcessoCNJ::MostrarBotoesPublicacao(int grupo) {
    // Either condition is enough. A movement of group 2 shows the buttons whatever its type; one
    // of group 5 shows them only when the selector holds type 11383.
    MostrarPublicacao(grupo == 1 || grupo == 2 || grupo == 3 ||
                      intTipoMovimentoCNJId->LookupValue() == QStringLiteral("11383"));
}

void TFormMovimentarProcessoCNJ::btnEnviarDJClick() {
    if (!ModoConsulta) {
        ShowMessage(
            QStringLiteral("Somente poderá publicar as movimentações salvas. \r\n Caso queira "
                           "publicar esta movimentação, escolha sim na opção Publicar no DJ."));
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    if (SqlPrincipal->FieldByName("temPublicacao").AsString() == u"S" &&
        !Confirmar(QStringLiteral("Já existe publicação desta movimentação\r\nDeseja continuar?")))
        return;
    // MovimentoAPublicar takes the text and the date from the screen, so the entry page must be
    // filled from the row first. The direct call on the next line covers the case where this page
    // was already in front, when Qt emits no currentChanged.
    pgMovimentarProcesso->setCurrentWidget(tabCadastroMovimento);
    pgMovimentarProcessoChange();
    AbrirPrePublicacao(this, MovimentoAPublicar(), AoAbrirPrePublicacao);
    // temPublicacao comes from the list query, so the list is read again for the next click to
    // know about a publication made in the dialog.
    RecarregarMovimentos();
    if (!SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
}

void TFormMovimentarProcessoCNJ::intdocumentogrupoidChange() {
    paineisMovimento_->DocumentoMudou(ProcessoId());
}

void TFormMovimentarProcessoCNJ::btnImpressaoExpedienteClick() {
    // isHidden asks whether the control itself was hidden by the panel rules; it does not turn
    // true just because another page is in front. The list must also have rows, and an empty
    // selection converts to 0 and is refused below.
    if (intmandadoid->isHidden() || intmandadoid->Linhas().Linhas.isEmpty()) return;
    const int mandado = intmandadoid->LookupValue().toInt();
    if (mandado <= 0) return;
    VisualizarMandado(this, mandado, AoMostrarMandado);
}

// The movement id comes from the selected row, while the numbers, date and text come from the
// controls. The two agree only if the page was loaded from that row beforehand, as
// btnEnviarDJClick does. A structure text made up of blanks counts as absent.
MovimentoParaPublicar TFormMovimentarProcessoCNJ::MovimentoAPublicar() const {
    return {.MovimentoId = MovimentoDaLinha(),
            .ProcessoId = ProcessoId(),
            .ComarcaId = Sessao().ComarcaId,
            .NumeroUnico = lblNumeroUnico->text(),
            .Processo = lblProcesso->text(),
            .DataMovimento = dtaMovimento->text(),
            .TextoMovimento = strMovimento->toPlainText(),
            .TemEstruturaCnj = !StrEstruturaCnj->toPlainText().trimmed().isEmpty()};
}

void TFormMovimentarProcessoCNJ::ToolButton2Click() {
    AbrirPublicacoes(this, MovimentoDaLinha(), AoAbrirPublicacoes);
}

void TFormMovimentarProcessoCNJ::pgMovimentarProcessoChange() {
    // Loads the selected movement when the entry page comes to the front. It stops during an
    // entry, because loading the row would overwrite what is being typed, and also when Inserir is
    // disabled or the list has no row.
    if (pgMovimentarProcesso->currentWidget() != tabCadastroMovimento) return;
    if (!Inserir->isEnabled() || !ModoConsulta) return;
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // The type goes in first and its exit handler loads the lists and shows the panels;
    // CarregarCampos then puts the row's values into them. In the opposite order, reloading the
    // lists could discard values just set.
    intTipoMovimentoCNJId->SetLookupValue(
        SqlPrincipal->FieldByName("intTipoMovimentoCNJId").AsString());
    intTipoMovimentoCNJIdExit();
    CarregarCampos();
}

void TFormMovimentarProcessoCNJ::SpeedButton2Click() {
    if (GBoxMovimento->isVisible()) strMovimento->setFocus();
    pnlAguarde->show();
    // The tree is opened with the SQL the selector is using, so a type picked there belongs to the
    // same catalogue. The change and exit handlers are then called by hand, because choosing in
    // the tree does not take the focus out of the selector. Closing the tree without a choice
    // skips them, and the waiting panel is hidden either way.
    if (const std::optional<QString> tipo =
            EscolherTipoNaArvore(this, SqlTipoMovimentoCNJ->Sql())) {
        intTipoMovimentoCNJId->SetLookupValue(*tipo);
        intTipoMovimentoCNJIdChange();
        intTipoMovimentoCNJIdExit();
    }
    pnlAguarde->hide();
}

// ---------------------------------------------------------------- the type and its panels

QString TFormMovimentarProcessoCNJ::ColunaTipoAtual(const QString& coluna) const {
    return intTipoMovimentoCNJId->ValorDaColuna(coluna);
}

// The flags are read from the selector's current row through a column-reading callback. An empty
// selector gives type 0, which SalvarClick and the compulsory type field both treat as no type
// chosen.
FlagsTipoMovimento TFormMovimentarProcessoCNJ::FlagsDoTipoAtual() const {
    return FlagsDoTipo(intTipoMovimentoCNJId->LookupValue().toInt(),
                       [this](const QString& coluna) { return ColunaTipoAtual(coluna); });
}

void TFormMovimentarProcessoCNJ::AjustarPaineis() {
    paineisMovimento_->OcultarTodos(ColunaTipoAtual(QStringLiteral("bolAto")) == u"1");
}

// Called in two strengths. With comPartes false, as when the value has just changed, the batch
// page is shown without consulting a rule. With true, after a click or on leaving the selector,
// LoteVisivel decides from the flags and the selected document group.
void TFormMovimentarProcessoCNJ::AplicarRegraPaineis(bool comPartes) {
    const FlagsTipoMovimento flags = FlagsDoTipoAtual();
    paineisMovimento_->MostrarDoTipo(flags, comPartes, ClasseCNJProcesso);
    const int grupo = intdocumentogrupoid->LookupValue().toInt();
    const int lote = pgMovimentarProcesso->indexOf(TabMovLote);
    pgMovimentarProcesso->setTabVisible(lote, comPartes ? LoteVisivel(flags, grupo) : true);
}

// Takes a typed number through the same steps as a choice in the selector. For example, " 123 " is
// trimmed to "123", set in the selector, passed through the change and exit handlers, and the
// focus ends in the description. A blank field changes nothing, so tabbing across it keeps the
// type already chosen.
void TFormMovimentarProcessoCNJ::inttipomovimentocnjExit() {
    const QString numero = inttipomovimentocnj->text().trimmed();
    if (numero.isEmpty()) return;
    intTipoMovimentoCNJId->SetLookupValue(numero);
    intTipoMovimentoCNJIdChange();
    intTipoMovimentoCNJIdExit();
    strMovimento->setFocus();
}

void TFormMovimentarProcessoCNJ::intTipoMovimentoCNJIdChange() {
    inttipomovimentocnj->setText(intTipoMovimentoCNJId->LookupValue());
    Label3->setText(ColunaTipoAtual(QStringLiteral("strTipoMovimentoCNJDescricao")));
    AjustarPaineis();
    GBoxMovimento->show();
    if (!intTipoMovimentoCNJId->currentText().isEmpty()) AplicarRegraPaineis(false);
    // Cases join the batch under the rules of the chosen type, so a new type starts again with
    // just the loaded case.
    ReiniciarLote();
}

// Qt emits activated for a choice made by the user and not for a value set by code, so here the
// full panel rule can be applied at once. The lists are loaded later, by the exit handler.
void TFormMovimentarProcessoCNJ::intTipoMovimentoCNJIdClick() {
    AjustarPaineis();
    GBoxMovimento->show();
    if (!intTipoMovimentoCNJId->currentText().isEmpty()) AplicarRegraPaineis(true);
}

void TFormMovimentarProcessoCNJ::intTipoMovimentoCNJIdExit() {
    CursorEspera espera;
    try {
        // Reset before anything else, so it stays false when no type is selected or when reading
        // the flags fails.
        SolicitaPartes = false;
        inttipomovimentocnj->setText(intTipoMovimentoCNJId->LookupValue());
        Label3->setText(ColunaTipoAtual(QStringLiteral("strTipoMovimentoCNJDescricao")));
        AjustarPaineis();
        GBoxMovimento->show();
        if (!intTipoMovimentoCNJId->currentText().isEmpty()) {
            const FlagsTipoMovimento flags = FlagsDoTipoAtual();
            SolicitaPartes = PaineisDoTipo(flags, true).contains(Painel::Parte);
            // The lists are loaded before the rule is applied, because AplicarRegraPaineis reads
            // the selected document group to decide on the batch page.
            paineisMovimento_->CarregarListas(flags, ContextoDosPaineis());
            AplicarRegraPaineis(true);
        }
    } catch (const std::exception&) {
        // The waiting cursor would otherwise remain over the message box, since the guard object
        // is not destroyed until the method returns. The error goes no further: the type stays
        // selected and the user can choose again.
        espera.Restaurar();
        MensagemErro(QStringLiteral("Erro ao montar painéis"));
    }
}

// Tells the panels which case and situation to load their lists for. The shown movement and its
// earlier decision are filled in only while viewing; during an entry they keep their defaults, so
// the new movement does not inherit links from the row that happens to be selected.
ContextoPaineis TFormMovimentarProcessoCNJ::ContextoDosPaineis() const {
    ContextoPaineis contexto;
    contexto.processo = ProcessoCarregado();
    contexto.modoConsulta = ModoConsulta;
    contexto.mesmoSetor = SqlProcesso->Active() && !SqlProcesso->IsEmpty() &&
                          SqlProcesso->FieldByName("intsetorid").AsInteger() == Sessao().SetorId;
    if (ModoConsulta && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        contexto.movimentoMostrado = MovimentoDaLinha();
        contexto.decisaoAnterior = SqlPrincipal->FieldByName("intMovimentoAnteriorId").AsInteger();
    }
    return contexto;
}

void TFormMovimentarProcessoCNJ::strOabExit() {
    // Inserir being enabled means no entry is under way, and leaving the field then has no effect.
    if (Inserir->isEnabled()) return;
    paineisMovimento_->OabSaiu();
}

void TFormMovimentarProcessoCNJ::btnPesquisarClick() {
    paineisMovimento_->PesquisarApenso(intTipoMovimentoCNJId->LookupValue().toInt(),
                                       ProcessoCarregado());
}

// ---------------------------------------------------------------- the batch

void TFormMovimentarProcessoCNJ::ReiniciarLote() {
    // The batch begins with the loaded case as its one line. numeroCarregado_ is assigned in
    // FormShow, so calling this earlier would write a line without the case number.
    ListaProcessos->clear();
    ListaProcessos->addItem(LinhaLoteProcesso(numeroCarregado_, ProcessoCarregado()));
}

void TFormMovimentarProcessoCNJ::BtnAdcionarProcessoClick() {
    AdicionarAoLote(UltimoProtocoloEnvio, intTipoMovimentoCNJId->LookupValue().toInt());
}

void TFormMovimentarProcessoCNJ::BtnRemoverProcessoClick() {
    RemoverDoLote();
}

void TFormMovimentarProcessoCNJ::TabMovLoteShow() {
    // The page may stay open only during an entry, that is, with ModoConsulta false and Inserir
    // disabled. Otherwise the list page is put back before the message appears, so the batch is
    // not left on screen behind it.
    if (!ModoConsulta && !Inserir->isEnabled()) return;
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    ShowMessage(QStringLiteral(
        "Você deve clicar no botão Inserir antes de acrescentar processos à movimentação."));
}

// ---------------------------------------------------------------- open-case check and switch

void TFormMovimentarProcessoCNJ::tmrVerificaProcessoAbertoTimer() {
    tmrVerificaProcessoAberto->stop();
    const int cabecalho = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                              ? SqlProcesso->FieldByName("intProcessoId").AsInteger()
                              : 0;
    // The row's case id is optional because a case may have no movements. An empty list is passed
    // as no value, which the comparison can tell apart from a row carrying a different id; a
    // missing header is passed as 0.
    const std::optional<int> linha =
        SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()
            ? std::optional<int>(SqlPrincipal->FieldByName("intProcessoId").AsInteger())
            : std::nullopt;
    if (ProcessoCarregadoConfere(cabecalho, ProcessoCarregado(), linha)) return;
    ShowMessage(QStringLiteral(
        "O processo carregado não corresponde ao processo pesquisado, esta tela será fechada.\r\r"
        "Tente novamente!"));
    FecharClick();
}

// The sector rule and the notice both depend on the case in the header, so they run again after
// the base class has done its part.
void TFormMovimentarProcessoCNJ::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    VerificarSetorProcesso();
    MostrarAvisoProcesso();
}

// ---------------------------------------------------------------- recording

// The details a type may ask for, each checked while the rule asks for it.
void TFormMovimentarProcessoCNJ::DeclararDetalhes() {
    for (int i = 0; i < kQuantidadeDetalhes; ++i) {
        const auto detalhe = static_cast<DetalheMovimento>(i);
        CampoDoDetalhe campo = paineisMovimento_->Campo(detalhe);
        // Three details have their controls on the form itself and not in the panels, so the panel
        // object's answer is completed here. The type also brings its own test of emptiness: a
        // number that is not above 0 counts as missing.
        if (detalhe == DetalheMovimento::Tipo)
            campo = {intTipoMovimentoCNJId, [this] { return FlagsDoTipoAtual().tipo <= 0; }};
        if (detalhe == DetalheMovimento::Localizacao) campo.controle = strLocalizacao;
        if (detalhe == DetalheMovimento::Descricao) campo.controle = strMovimento;
        // The requirement is evaluated at each check, not at declaration, so it follows the type
        // and boxes as they stand when saving. The detail is captured by value because the loop
        // variable is gone by then.
        const auto exigido = [this, detalhe] {
            return DetalheExigido(detalhe, FlagsDoTipoAtual(), SituacaoDosDetalhes());
        };
        CamposObrigatorios.Declarar({campo.controle, MensagemDoDetalhe(detalhe),
                                     tabCadastroMovimento, exigido, campo.vazio});
    }
}

SituacaoDetalhes TFormMovimentarProcessoCNJ::SituacaoDosDetalhes() const {
    // A snapshot of the choices that make other details compulsory. conferirAposApenso_ is the one
    // item that is not a control: DetalhesPreenchidos sets it to say which stage of the check is
    // running.
    return {.mudarLocalizacao = cbMudarLocalizacaoFisica->isChecked(),
            .declinio = BolDeclinioCompetencia->isChecked(),
            .advogado = intdestinatarioid->LookupValue() == u"1",
            .julgamento = pnlJulgamento->isVisible(),
            .aposApenso = conferirAposApenso_,
            .grupoDocumento = intdocumentogrupoid->LookupValue().toInt()};
}

// The first detail left out: the heading, its field refused, its message.
bool TFormMovimentarProcessoCNJ::DetalhesPreenchidos(bool aposApenso) {
    // Has to be set before PrimeiroVazio, whose requirement callbacks read it through
    // SituacaoDosDetalhes. The colours of the previous refusal are cleared as well, so a field
    // filled in since then does not stay marked.
    conferirAposApenso_ = aposApenso;
    CamposObrigatorios.RestaurarCores();
    const std::optional<CampoRecusado> vazio = CamposObrigatorios.PrimeiroVazio();
    if (!vazio) return true;
    ShowMessage(kPreenchaOsCamposEmVermelho);
    // The user may be saving from the batch page, so the page holding the refused field is brought
    // to the front before the field is marked.
    pgMovimentarProcesso->setCurrentWidget(tabCadastroMovimento);
    CamposObrigatorios.Recusar(vazio->controle);
    MostrarRecusaNaTela(this, Recusa{vazio->mensagem});
    return false;
}

// The details up to the appended case, the appending's question, the rest.
bool TFormMovimentarProcessoCNJ::ValidarCadastro() {
    // The first pass leaves out the details that come after the appended case, so the question
    // below can already quote its number. Only a type with the appending flag asks it. The second
    // pass checks again with the later details included, and answering no stops the saving before
    // that pass.
    if (!DetalhesPreenchidos(false)) return false;
    if (FlagsDoTipoAtual().apenso &&
        !Confirmar(QStringLiteral("Nesse processo de apensamento, o processo PRINCIPAL será o ") +
                   numeroCarregado_ + QStringLiteral(" e o SECUNDÁRIO será o ") +
                   paineisMovimento_->NumeroApenso() +
                   QStringLiteral(".\rAs informações estão corretas? Deseja continuar?")))
        return false;
    return DetalhesPreenchidos(true);
}

// The movement of the screen as the batch procedure takes it, for the cases `enviar`.
DadosMovimentoLote TFormMovimentarProcessoCNJ::MovimentoDaTela(const QList<int>& enviar,
                                                               const FlagsTipoMovimento& f,
                                                               bool protocoloSemSetor) const {
    const TSessao& sessao = Sessao();
    DadosMovimentoLote dados;
    // The list holds the cases still to be sent, which after a partly failed attempt is shorter
    // than the batch on screen.
    dados.strListaProcesso = ListaIdsLote(enviar);
    dados.intMunicipioComarcaId = sessao.ComarcaId;
    dados.intTipoMovimentoCNJId = f.tipo;
    // The stored description is more than what the user typed: it is composed with the top line,
    // book and sheet supplied by the panels, the type and the user's login. This and Preencher
    // read the panels as they are now, so the record must be built before the form goes back to
    // viewing.
    dados.strMovimento =
        DescricaoMovimento(paineisMovimento_->LinhaTopo(f), strMovimento->toPlainText(), f.tipo,
                           paineisMovimento_->Livro(f), paineisMovimento_->Folha(f), sessao.Login);
    paineisMovimento_->Preencher(dados, f, protocoloSemSetor, sessao.SetorId);
    dados.bolVistosEmCorreicao = QString(VistosEmCorreicao);
    dados.mudarLocalizacaoFisica = cbMudarLocalizacaoFisica->isChecked();
    dados.strLocalizacao = strLocalizacao->text();
    dados.strObservacao = strObservacao->toPlainText();
    dados.intUsuarioId = sessao.UsuarioId;
    return dados;
}

void TFormMovimentarProcessoCNJ::SalvarClick() {
    if (ModoConsulta) return;
    // Both the cases read from the batch and the raw number of lines in the list go into the
    // record, so the refusal rules can compare the two.
    const QList<int> lote = ProcessosDoLote();
    DadosGravacaoMovimento gravacao;
    gravacao.ProcessosNoLote = lote.size();
    gravacao.LinhasDaLista = ListaProcessos->count();
    gravacao.ProcessoCarregado = ProcessoCarregado();
    gravacao.Flags = FlagsDoTipoAtual();
    gravacao.PerfilDoTipo = ColunaTipoAtual(QStringLiteral("intPerfilId")).toInt();
    gravacao.Protocolo = ColunaTipoAtual(QStringLiteral("bolProtocolo"));
    gravacao.Sobrestamento = ColunaTipoAtual(QStringLiteral("bolSobrestamento"));
    if (const std::optional<Recusa> recusa = RecusaGravacaoMovimento(gravacao)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const int carregado = gravacao.ProcessoCarregado;
    const FlagsTipoMovimento& f = gravacao.Flags;
    // Without a type the remaining steps have nothing to work on. The detail check is called for
    // its message and its marking of the type field; its result is not needed, as the saving ends
    // here anyway.
    if (f.tipo <= 0) {
        DetalhesPreenchidos(true);
        return;
    }
    // An open conclusion does not block the saving by itself. PerguntaConclusaoAberta decides
    // whether this movement calls for a question, and only a no from the user stops it.
    if (const std::optional<ConclusaoAberta> conclusao = LerConclusaoAberta(carregado)) {
        const std::optional<QString> pergunta = PerguntaConclusaoAberta(
            gravacao, conclusao->semRecebimento, conclusao->devolucaoSemRecebimento);
        if (pergunta && !Confirmar(*pergunta)) return;
    }
    if (!ValidarCadastro()) return;

    const ProtocoloGravacao protocolo = ProtocoloDaGravacao(gravacao);
    // The whole batch is checked, not just the cases still to be sent. apensosProtocolo_ is handed
    // over here and again to OferecerProtocoloEntrega after the saving, so both steps work with
    // the same appended cases.
    if (protocolo.conferirRemessa && !ConferirRemessaLote(lote, apensosProtocolo_)) return;
    if (protocolo.sobrestamento) ShowMessage(kAvisoSobrestamento);
    // These types cannot be recorded in a case that has an active principal. The refusal names the
    // principal, and the user then chooses between dropping the entry and keeping it on screen;
    // nothing is saved in either case.
    if (TipoExigeProcessoPrincipal(f.tipo)) {
        if (const std::optional<PrincipalAtivo> principal = LerPrincipalAtivo(carregado)) {
            MostrarRecusaNaTela(this, RecusaProcessoApensado(principal->strNumeroUnico));
            if (Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) Cancelar2();
            return;
        }
    }

    // The cases an earlier attempt recorded with this type are not sent
    // again; when that leaves none, the movement is already in every case of
    // the list and nothing is sent.
    const QList<int> enviar = gravadosLote_.AEnviar(lote, f.tipo);
    QList<ResultadoLote> linhas;
    if (!enviar.isEmpty()) {
        try {
            CursorEspera espera;
            linhas = GravarMovimentoLote(Sessao().Conexao,
                                         MovimentoDaTela(enviar, f, protocolo.semSetor));
        } catch (const std::exception& e) {
            MensagemErro(QStringLiteral("Houve um erro ao executar a ação.\r\rDetalhes: ") +
                         MensagemDaExcecao(e));
            // The entry stays open with everything typed. No case has been registered as saved at
            // this point, so the next attempt sends the same ones again.
            return;
        }
    }

    // Successes are registered before the errors are shown, because the method may return there.
    // With cases 10, 11 and 12 in the batch and an error in 11, cases 10 and 12 are registered,
    // and the next save with the same type sends only 11. Under another type the registered cases
    // do not count and all three are sent.
    for (const ResultadoLote& l : linhas)
        if (l.erro == 0) gravadosLote_.Registrar(f.tipo, l.processo);
    const QString erros = MensagemErrosLote(linhas);
    if (!erros.isEmpty()) {
        ShowMessage(erros);
        return;
    }
    ShowMessage(QStringLiteral("Processos movimentados com sucesso."));
    // The full batch is passed, so cases recorded by an earlier attempt also appear in the
    // delivery protocol. This and the hearing offer come before VoltarAConsulta, which reloads the
    // fields from which the check box and the judge are read.
    if (protocolo.entrega)
        OferecerProtocoloEntrega(this, lote, apensosProtocolo_, f.tipo, protocolo.envio,
                                 AoMostrarProtocolo);
    if (chkCadastrarAudiencia->isChecked())
        AudienciasDaMovimentacao::OferecerAposSalvar(this, lote, intjuizid->LookupValue().toInt());
    VoltarAConsulta();
    // The type and the case number were copied at the start of the method, so they still describe
    // the saved movement although the form has been reset.
    if (f.tipo == kTipoDenuncia) {
        const int movimento = UltimoMovimentoDoTipo(carregado, kTipoDenuncia);
        if (movimento > 0) {
            // The list must stand on the new movement before the linking starts, because
            // btnVincularParteArtigoClick takes the movement id from the selected row.
            SqlPrincipal->Locate("intMovimentoId", movimento);
            IniciarVinculacaoArtigos(movimento);
        }
    }
}

void TFormMovimentarProcessoCNJ::ImprimirReciboMovimento(int movimentoId) {
    ::ImprimirReciboMovimento(this, movimentoId, AoMostrarRecibo);
}

// After a recording: the list reopened on the new movement and the form
// back to viewing.
void TFormMovimentarProcessoCNJ::VoltarAConsulta() {
    // Goes further than Cancelar2: the list is queried again to bring in the new movement, the
    // batch page is hidden and the pending conclusion is looked up afresh, since the movement may
    // have changed it. LiberarBarra stays first so that reopening the list is not taken for
    // abandoning an entry.
    LiberarBarra();
    Apagar->setEnabled(false);
    AbrirCatalogo(catalogoCompleto_);
    RecarregarMovimentos();
    VerificarRemessaPendente();
    ReiniciarLote();
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabMovLote), false);
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    HabilitarCadastro(false);
    pnlJuiz->hide();
    ToolBar3->setEnabled(true);
    if (!SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    CarregarCampos();
    GBoxMovimento->show();
    ConsultarConclusoPendente();
    ReiniciarLocalizacao(false);
}

// ---------------------------------------------------------------- cancelling

void TFormMovimentarProcessoCNJ::btnCancelarMovimentoClick() {
    // Cancelling needs a selected row and no entry in progress. The row's flags are read as
    // trimmed text, so padding blanks cannot upset a comparison. The list is queried again only if
    // the cancellation went through.
    if (!ModoConsulta || !SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const auto campo = [this](const char* nome) {
        return SqlPrincipal->FieldByName(nome).AsString().trimmed();
    };
    const MovimentoACancelar movimento{ProcessoCarregado(),
                                       MovimentoDaLinha(),
                                       campo("bolProtocolo"),
                                       campo("bolDistribuicao"),
                                       campo("bolRedistribuicao"),
                                       campo("bolCancelado"),
                                       campo("intTipoMovimentoCNJId"),
                                       campo("intPerfilId")};
    if (!CancelarMovimento(this, movimento, AoAbrirCancelamento)) return;
    RecarregarMovimentos();
}

void TFormMovimentarProcessoCNJ::btLocalizarProcessoClick() {
    LocalizarParaLote(this, UltimoProtocoloEnvio, intTipoMovimentoCNJId->LookupValue().toInt(),
                      AoEscolherProcesso);
}

// ---------------------------------------------------------------- side functions

void TFormMovimentarProcessoCNJ::CriarFuncoesLaterais() {
    btnReceberConclusos =
        NovoBotao(ToolBar2, QStringLiteral("btnReceberConclusos"), QStringLiteral("Rec. Conc."),
                  QStringLiteral("Receber Processo Concluso / Pendente de Conclusão"));
    // Stays disabled until ConsultarConclusoPendente finds a conclusion that this user's profile
    // may receive.
    btnReceberConclusos->setEnabled(false);
    btnCadastrarProcesso =
        NovoBotao(ToolBar2, QStringLiteral("btnCadastrarProcesso"), QStringLiteral("Cadastrar "),
                  QStringLiteral("Cadastrar Processo Corrente"));
    CriarBotoesLaterais(this, TabMovLote);
    connect(btnReceberConclusos, &QToolButton::clicked, this,
            [this] { btnReceberConclusosClick(); });
    connect(btnCadastrarProcesso, &QToolButton::clicked, this,
            [this] { btnCadastrarProcessoClick(); });
    connect(btnCadastroProcesso, &QPushButton::clicked, this,
            [this] { btnCadastroProcessoClick(); });
    // The pop-up's cancellation is the button's, refusals included.
    connect(PPmniCancelarMovimentacao, &QAction::triggered, this,
            [this] { btnCancelarMovimentoClick(); });
    connect(PPmniImprimirRecibo, &QAction::triggered, this, [this] { PPmniImprimirReciboClick(); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    gridMovimentacoes->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gridMovimentacoes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu items are brought into line with the selected row before the menu opens. The
        // position is converted through the viewport because a scroll area reports it in the
        // viewport's coordinates, not in those of the grid with its headers.
        PPmOpcoesPopup();
        PPmOpcoes->popup(gridMovimentacoes->viewport()->mapToGlobal(p));
    });
    PintarCanceladas(SqlPrincipal);

    Procurar->setText(QStringLiteral("&Local."));
    localizacao_ = std::make_unique<TPainelLocalizacaoFisica>(tabCadastroMovimento);
    // As with the movement panels, the control pointers are copied into the form once.
    // pnlLocalizacao, used on the next line, comes from this copy.
    static_cast<ControlesLocalizacaoFisica&>(*this) = *localizacao_;
    tabCadastroMovimento->layout()->addWidget(pnlLocalizacao);

    CriarVincularArtigo();
}

void TFormMovimentarProcessoCNJ::CriarVincularArtigo() {
    paginaArtigo_ = std::make_unique<TPaginaVincularArtigo>(pgMovimentarProcesso);
    static_cast<ControlesVincularArtigo&>(*this) = *paginaArtigo_;
    connect(intLeiId, QOverload<int>::of(&QComboBox::activated), this, [this] { intLeiIdExit(); });
    connect(btnVincularParteArtigo, &QPushButton::clicked, this,
            [this] { btnVincularParteArtigoClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The signal tells which page arrived, not which one left, so abaArtigoAtiva_ remembers that
    // the article page was in front. It is cleared before the exit method, which changes the page
    // itself and raises this signal again; with the flag still set, the exit would run a second
    // time.
    connect(pgMovimentarProcesso, &QTabWidget::currentChanged, this, [this] {
        if (abaArtigoAtiva_ && pgMovimentarProcesso->currentWidget() != TabVincularArtigo) {
            abaArtigoAtiva_ = false;
            TabVincularArtigoExit();
        } else if (pgMovimentarProcesso->currentWidget() == TabVincularArtigo) {
            abaArtigoAtiva_ = true;
        }
    });
    connect(gridMovimentacoes, &QAbstractItemView::doubleClicked, this,
            [this] { CarregarPartesDenunciadas(); });
}

void TFormMovimentarProcessoCNJ::CarregarPartesDenunciadas() {
    // The pending flag is raised by IniciarVinculacaoArtigos and lowered by FormShow and
    // InserirClick, so showing the form again or starting another entry ends the linking stage.
    paginaArtigo_->Mostrar(VincularArtigosPendente, ProcessoCarregado());
}

void TFormMovimentarProcessoCNJ::IniciarVinculacaoArtigos(int movimentoId) {
    VincularArtigosPendente = true;
    paginaArtigo_->Iniciar(ProcessoCarregado(), movimentoId);
}

void TFormMovimentarProcessoCNJ::intLeiIdExit() {
    paginaArtigo_->LeiEscolhida();
}

void TFormMovimentarProcessoCNJ::btnVincularParteArtigoClick() {
    // The articles are linked to whichever movement is selected in the list at the time of the
    // click, so the row set by SalvarClick has to stay current.
    paginaArtigo_->Vincular(MovimentoDaLinha());
}

void TFormMovimentarProcessoCNJ::Button1Click() {
    paginaArtigo_->Desvincular();
}

void TFormMovimentarProcessoCNJ::TabVincularArtigoExit() {
    // Whatever page the user clicked on leaving the articles, the form lands on the movement list
    // with entry controls disabled and the batch back to the loaded case.
    pgMovimentarProcesso->setCurrentWidget(tabMovimentacoes);
    HabilitarCadastro(false);
    Apagar->setEnabled(false);
    ToolBar3->setEnabled(true);
    ReiniciarLote();
    pgMovimentarProcesso->setTabVisible(pgMovimentarProcesso->indexOf(TabMovLote), false);
}

void TFormMovimentarProcessoCNJ::ReiniciarLocalizacao(bool habilitado) {
    // Reloads the physical location for the loaded case. InserirClick is the one caller that asks
    // for it to be editable.
    localizacao_->Reiniciar(ProcessoCarregado(), habilitado);
}

void TFormMovimentarProcessoCNJ::ProcurarClick() {
    // A handler assigned to AoAbrirLocalizacao takes the place of the base behaviour. The location
    // is read again afterwards in both cases, as it may have changed meanwhile.
    if (AoAbrirLocalizacao)
        AoAbrirLocalizacao();
    else
        TFormBasicoProcesso::ProcurarClick();
    ReiniciarLocalizacao(false);
}

void TFormMovimentarProcessoCNJ::gridMovimentacoesDrawDataCell(int linha, const QString& campo,
                                                               QStyleOptionViewItem& opcao) const {
    PintarCelulaMovimento(*SqlPrincipal, linha, campo, opcao);
}

void TFormMovimentarProcessoCNJ::ConsultarConclusoPendente() {
    // Disabled first, so the early return for a case without a conclusion leaves the button off. A
    // magistrate gets it while the conclusion has not been received. The registry office profile
    // gets it once the case has been returned and that return is still unreceived; a case received
    // but not yet returned leaves it off for both.
    btnReceberConclusos->setEnabled(false);
    const std::optional<ConclusaoPendente> conclusao = LerConclusaoPendente(ProcessoCarregado());
    ExisteConclusaoAberta = conclusao.has_value();
    ConclusoSemRecebimento = conclusao && !conclusao->recebido;
    DevolucaoSemRecebimento = conclusao && conclusao->recebido && !conclusao->devolucaoRecebida;
    if (!conclusao) return;
    const int perfil = Sessao().PerfilId;
    btnReceberConclusos->setEnabled(
        (perfil == perfil::Magistrado && !conclusao->recebido) ||
        (perfil == perfil::Cartorio && conclusao->devolvido && !conclusao->devolucaoRecebida));
}

void TFormMovimentarProcessoCNJ::btnReceberConclusosClick() {
    const QString pergunta = Sessao().PerfilId == perfil::Magistrado
                                 ? QStringLiteral("Receber processo concluso?")
                                 : QStringLiteral("Receber processo devolvido para secretaria?");
    if (!Confirmar(pergunta)) return;
    // During an entry the list is not queried again, because moving its cursor would trigger the
    // question about cancelling the changes. The button is switched off by hand instead, as the
    // lookup that normally sets it is skipped too.
    if (!ModoConsulta) {
        ReceberConcluso(false);
        btnReceberConclusos->setEnabled(false);
        return;
    }
    ReceberConcluso(true);
    ConsultarConclusoPendente();
    // Received in the judge's office, the case is the magistrate's to move
    // now: what the sector rule switched off at show comes back.
    if (ProcessoComMagistrado(ProcessoCarregado())) {
        VerificarRemessaPendente();
        btnCancelarMovimento->setEnabled(true);
        btnAudiencias->setEnabled(true);
    }
}

void TFormMovimentarProcessoCNJ::ReceberConcluso(bool recarregar) {
    if (!ReceberConclusoDoProcesso(ProcessoCarregado()) || !recarregar) return;
    // The current line number is noted before the list is reopened and used to return to the same
    // place. With no row selected it is 0 and the list stays where opening left it.
    const int atual = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()
                          ? SqlPrincipal->FieldByName("intLinha").AsInteger()
                          : 0;
    RecarregarMovimentos();
    if (atual > 0) SqlPrincipal->Locate("intLinha", atual);
}

void TFormMovimentarProcessoCNJ::PPmOpcoesPopup() {
    // Besides preparing the pop-up, this serves as the single rule for the receipt: the two print
    // handlers call it and then read whether the item is enabled. An empty list leaves the receipt
    // off.
    PPmniCancelarMovimentacao->setEnabled(Sessao().PerfilId == perfil::Magistrado);
    bool recibo = false;
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        const int tipo = SqlPrincipal->FieldByName("intTipoMovimentoCNJId").AsInteger();
        recibo = tipo == kTipoEntregaCarga || tipo == kTipoRemessa;
    }
    PPmniImprimirRecibo->setEnabled(recibo);
}

void TFormMovimentarProcessoCNJ::PPmniImprimirReciboClick() {
    // The state is worked out again at the click, so it reflects the row selected now and not the
    // one selected when the menu was last opened.
    PPmOpcoesPopup();
    if (!PPmniImprimirRecibo->isEnabled()) return;
    ImprimirReciboMovimento(MovimentoDaLinha());
}

void TFormMovimentarProcessoCNJ::ImprimirClick() {
    // Unlike the menu item, the tool bar button can be pressed on a row without a receipt, so it
    // explains the refusal. An empty list gets its own message, and the type is tested after that.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        MensagemInformacao(QStringLiteral("O processo não tem movimentação para imprimir."));
        return;
    }
    PPmOpcoesPopup();
    if (!PPmniImprimirRecibo->isEnabled()) {
        MensagemInformacao(QStringLiteral(
            "Só a remessa e a carga de autos têm recibo para imprimir. Escolha na lista uma "
            "dessas movimentações."));
        return;
    }
    ImprimirReciboMovimento(MovimentoDaLinha());
}

void TFormMovimentarProcessoCNJ::btnCadastrarProcessoClick() {
    const int processo = ProcessoCarregado();
    if (processo > 0) ::AbrirCadastroProcesso(this, processo, AoAbrirCadastroProcesso);
}

void TFormMovimentarProcessoCNJ::btnCadastroProcessoClick() {
    // Opens the case selected in the batch list, which may differ from the loaded one. With no
    // line selected, or a line that yields no valid id, nothing opens.
    QListWidgetItem* linha = ListaProcessos->currentItem();
    if (!linha) return;
    const int processo = IdDaLinhaLote(linha->text());
    if (processo > 0) ::AbrirCadastroProcesso(this, processo, AoAbrirCadastroProcesso);
}
