/*
 * Runs the desk that receives intermediate petitions for a case already in the system: it lists
 * the case's petitions and lets the clerk add, alter, delete and print them. The screen has two
 * faces, a list page and an entry page, and ModoTela says which one is in force; DataSource(modo)
 * sets it and derives buttons, enabled fields and visible tabs from it. In list mode the current
 * row of SqlPrincipal is copied into the entry page by CarregarPeticao, so an alteration starts
 * from fields already filled. Leaving a field runs its own check, and SalvarClick judges the whole
 * again before it calls the stored procedure. Slip, cost list and amount depend on one another
 * through intBoletoId, SqlCustas and the chkInternet and bolSemCustas boxes.
 */
#include "intake/FormCadastrarPeticaoIntermediaria.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "costs/Boletos.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/DataSetMemoria.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "framework/dmXML.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/PaginaCadastroPeticao.h"
#include "intake/PainelCustasPeticao.h"
#include "intake/PeticaoIntermediariaConsultas.h"
#include "intake/PeticaoIntermediariaRegras.h"
#include "platform/Mensagens.h"
#include "platform/relatorio/Relatorio.h"

namespace pi = peticao_intermediaria;
using namespace peticao_intermediaria::sql;

namespace {

// Used for the reception date and the duty date as text on the screen; the seconds are left out,
// while the protocol title uses a longer format of its own.
const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm");
// Starting mask of the slip number: eleven digits, a hyphen and one more digit, with an underscore
// for each blank. AjustarMascara takes over once a slip type is chosen.
const QString kMascara11 = QStringLiteral("00000000000-0;_");

void Habilitar(std::initializer_list<QWidget*> controles, bool sim) {
    for (QWidget* c : controles) c->setEnabled(sim);
}

// A money text as typed ("1.234,5" or "1234,50"); nullopt when no number.
std::optional<double> LerValor(const QString& texto) {
    // Points are taken as thousands separators and must go before the comma becomes the decimal
    // point: "1.234,5" turns into "1234,5", then "1234.5", and is read as 1234.5. In the other
    // order the new decimal point would be removed too and the result would be 12345.
    QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString TextoValor(double valor) {
    return TextoDeValor(valor);
}

}  // namespace

// Builds the pages first, then the queries, then the event links, because each stage uses pointers
// the one before it created. No query is opened here; that waits for FormShow, when the case and
// the session's district are read.
TFormCadastrarPeticaoIntermediaria::TFormCadastrarPeticaoIntermediaria(QWidget* dono)
    : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Receber Petição Intemediária"));
    Titulo->setText(QStringLiteral("Receber Petição Intemediária"));
    resize(980, 700);
    Localizar->hide();
    ToolBar3->hide();

    PageControl = NovasAbas(AreaCliente, QStringLiteral("PageControl"));
    tsPeticoes = NovaAba(PageControl, QStringLiteral("tsPeticoes"),
                         QStringLiteral("Petições Intermediárias"));
    ConstruirLista();
    Pagina = new TPaginaCadastroPeticao;
    PageControl->addTab(Pagina, QStringLiteral("Cadastrar"));

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPrincipal);
    dbgPeticoes->SetDataSource(DsSqlPrincipal);
    SqlParte = new TADOQuery(this, QStringLiteral("SqlParte"), conexao, kSqlParte);
    // Created without a statement, since its filter depends on the session; AbrirTipos supplies
    // the SQL when the reference cache is not there.
    SqlTipoPeticao = new TADOQuery(this, QStringLiteral("SqlTipoPeticao"), conexao);
    SqlCustas = new TADOQuery(this, QStringLiteral("SqlCustas"), conexao, kSqlCustas);
    for (TADOQuery* q : {SqlParte, SqlTipoPeticao, SqlCustas}) q->Tag = 1;
    DsSqlCustas = new TDataSource(this, QStringLiteral("DsSqlCustas"), SqlCustas);
    Custas()->GridCustas->SetDataSource(DsSqlCustas);

    // The filer, the type, the number of documents and the payment date are required as
    // the petition's rules say, not always: marked, but judged by those rules.
    for (QWidget* c : std::initializer_list<QWidget*>{
             Pagina->strParteNaoVinculada, Pagina->intProcessoParteId, Pagina->intTipoPeticaoId,
             Pagina->intQuantidadeDocumentos, Custas()->edtPagamento})
        TCamposObrigatorios::MarcarObrigatorio(c);
    // The printing step is kept in a replaceable callable, so ImprimirProtocolo can be run with
    // another destination without changing how the report is prepared. It must return true only
    // when the protocol was really sent, as false makes the clerk see an error.
    EnviarProtocolo = [this](relatorio::Relatorio& rel) { return rel.Imprimir(false, this); };
    LigarEventos();
}

TPainelCustasPeticao* TFormCadastrarPeticaoIntermediaria::Custas() const {
    return Pagina->pnlCustas;
}

void TFormCadastrarPeticaoIntermediaria::ConstruirLista() {
    auto* coluna = new QVBoxLayout(tsPeticoes);
    dbgPeticoes = new TwwDBGrid(tsPeticoes, QStringLiteral("dbgPeticoes"));
    dbgPeticoes->SetSelected(
        {QStringLiteral("intPeticaoIntermediariaId\t10\tPetição nº"),
         QStringLiteral("intPeticaoIntermediariaAntigoId\t12\tNº Petição Antigo"),
         QStringLiteral("dtaPeticaIntermediaria\t16\tData Petiçao"),
         QStringLiteral("strTipoPeticao\t25\tTipo Petição"),
         QStringLiteral("valorDJO\t10\tR$ (DJO)"), QStringLiteral("dtaDJO\t10\tData (DJO)"),
         QStringLiteral("strParte\t30\tParte"),
         QStringLiteral("intQuantidadeDocumentos\t8\tQtde Doc"),
         QStringLiteral("strObservacao\t40\tObservação"), QStringLiteral("bolPlantao\t7\tPlantão"),
         QStringLiteral("dtaPlantao\t16\tData Plantão")});
    coluna->addWidget(dbgPeticoes, 1);
}

// Two mechanisms are joined here: Qt signals for clicks, ticks and tab changes, and the Eventos
// registry for entering or leaving a control, which finds the control by its object name. Renaming
// a control on the page therefore means changing its text key here as well.
void TFormCadastrarPeticaoIntermediaria::LigarEventos() {
    connect(dbgPeticoes, &QAbstractItemView::doubleClicked, this,
            [this] { dbgPeticoesDblClick(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    connect(Pagina->bolPlantao, &QCheckBox::toggled, this, [this] { bolPlantaoClick(); });
    connect(Pagina->bolParteNaoVinculada, &QCheckBox::toggled, this,
            [this] { bolParteNaoVinculadaClick(); });
    connect(Custas()->chkInternet, &QCheckBox::toggled, this, [this] { chkInternetClick(); });
    connect(Custas()->bolSemCustas, &QCheckBox::toggled, this, [this] { bolSemCustasClick(); });
    for (QRadioButton* item : Custas()->rgTipoBoleto->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, [this](bool marcado) {
            // Choosing another radio button emits toggled twice, once for the button released and
            // once for the one chosen. Acting on the checked one alone adjusts the mask a single
            // time.
            if (marcado) rgTipoBoletoClick();
        });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    // The observation takes at most 480 typed characters.
    connect(Pagina->strObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = Pagina->strObservacao->toPlainText();
        // List mode is exempt so that a stored observation longer than 480 characters is shown
        // whole while browsing. In an entry or alteration the text is cut as soon as it changes:
        // 500 characters pasted leave the first 480.
        if (ModoTela == kModoLista || texto.size() <= 480) return;
        // setPlainText emits textChanged again, so without the blocker this handler would call
        // itself. It also puts the cursor at the start, hence the move to the end, which lets the
        // clerk go on from where the text stops.
        const QSignalBlocker bloqueio(Pagina->strObservacao);
        Pagina->strObservacao->setPlainText(texto.left(480));
        Pagina->strObservacao->moveCursor(QTextCursor::End);
    });
    Eventos->Registrar(
        {{QStringLiteral("dtaPlantao"), QuandoControle::Sair, [this] { dtaPlantaoExit(); }},
         {QStringLiteral("intTipoPeticaoId"), QuandoControle::Entrar,
          [this] {
              // The deposit panel is brought in line with the type on entering the field too, so
              // it is right before any new choice is made; intTipoPeticaoIdExit does the same for
              // the choice itself.
              Pagina->pnlDjo->setVisible(Pagina->intTipoPeticaoId->LookupValue().toInt() ==
                                         pi::kTipoDepositoJudicial);
          }},
         {QStringLiteral("intTipoPeticaoId"), QuandoControle::Sair,
          [this] { intTipoPeticaoIdExit(); }},
         {QStringLiteral("ValorDJO"), QuandoControle::Sair, [this] { ValorDJOExit(); }},
         {QStringLiteral("dtaDJO"), QuandoControle::Sair, [this] { dtaDJOExit(); }},
         {QStringLiteral("monValorBoleto"), QuandoControle::Sair, [this] { monValorBoletoExit(); }},
         {QStringLiteral("edtNumeroBoleto"), QuandoControle::Sair,
          [this] { edtNumeroBoletoExit(); }}});
}

// CampoChave points at the petition number, the field SalvarClick fills with the new id if it is
// still empty. ModoRecepcao makes FormShow go straight to a new petition and makes a double click
// on the list ask for permission first.
void TFormCadastrarPeticaoIntermediaria::FormCreate() {
    PageControl->setCurrentWidget(tsPeticoes);
    CampoChave = Pagina->intPeticaoIntermediariaId;
    TFormBasicoProcesso::FormCreate();
    ModoRecepcao = true;
}

// ---------------------------------------------------------------- opening

void TFormCadastrarPeticaoIntermediaria::AbrirTipos() {
    TSessao& sessao = Sessao();
    QString filtro;
    QString clausula;
    // Three outcomes: a session without a registry office, or with the pre-distribution menu, gets
    // the distributor's types; one without the external distribution menu gets the secretary's
    // types; the remaining sessions, those with that menu, get the types unfiltered. The same
    // choice is kept in two forms, one for the cache and one for the SQL.
    if (sessao.CartorioId <= 0 || sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao"))) {
        filtro = QStringLiteral("bolDistribuidor='S'");
        clausula = QStringLiteral(" and bolDistribuidor = 'S'");
    } else if (!sessao.MenuVisivel(QStringLiteral("menuDistribuicaoExterna"))) {
        filtro = QStringLiteral("bolSecretario='S'");
        clausula = QStringLiteral(" and bolSecretario = 'S'");
    }
    // The reference cache exists once the logon ran; without it (a form
    // opened on its own connection) the types come from the server.
    if (TdmXML* cache = dmXML()) {
        cache->FiltrarLookup(Pagina->intTipoPeticaoId, cache->cdsXMLTipoPeticao, filtro);
        return;
    }
    SqlTipoPeticao->Close();
    // The marker in the statement is replaced by the extra condition. With no filter the clause is
    // empty and the marker just disappears.
    SqlTipoPeticao->setSql(QString(kSqlTipoPeticao).replace(QStringLiteral("--FILTRO"), clausula));
    SqlTipoPeticao->Open();
    Pagina->intTipoPeticaoId->DefinirConsulta(*SqlTipoPeticao);
}

// Reopens the case's petitions and, in list mode, refills the entry page from the current row. The
// false argument leaves the internet box and the slip type as they stand. A caller that wants the
// fields refreshed must set list mode before the call, as SalvarClick does.
void TFormCadastrarPeticaoIntermediaria::AbrirLista() {
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->ParamByName("intProcessoId") = ProcessoId();
    SqlPrincipal->Open();
    if (ModoTela == kModoLista) CarregarPeticao(false);
}

// Opens parties, types and petitions in turn, then decides how the form starts. If parties or
// types cannot be opened the form tells the clerk and closes, since neither field could be chosen
// from. Otherwise it starts in list mode and, for a case that may still receive petitions, goes on
// to a new entry.
void TFormCadastrarPeticaoIntermediaria::FormShow() {
    TSessao& sessao = Sessao();
    Custas()->edtNumeroBoleto->setFixedWidth(120);
    Custas()->edtNumeroBoleto->SetEditMask(kMascara11);
    ProcessoBaixado = false;
    // A protocol printed from the list is a re-issue. SalvarClick turns this off while a new
    // petition is saved, so that its first protocol is titled as an original.
    ProtocoloReemitido = true;
    // The close is queued for the next turn of the event loop, so the form finishes being shown
    // before it is closed.
    auto fechar = [this] { QTimer::singleShot(0, this, [this] { close(); }); };
    try {
        SqlParte->Close();
        SqlParte->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        SqlParte->ParamByName("intProcessoId") = ProcessoId();
        SqlParte->Open();
        Pagina->intProcessoParteId->DefinirConsulta(*SqlParte);
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Abrir a Tabela de Partes"));
        fechar();
        return;
    }
    try {
        AbrirTipos();
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Abrir a Tabela de Tipo Petição"));
        fechar();
        return;
    }
    AbrirLista();
    TFormBasicoProcesso::FormShow();
    // In a district of this kind the cost panel is hidden and the petition counts as free of
    // costs. CarregarPeticao and intTipoPeticaoIdExit keep the box ticked for the same reason,
    // since the clerk cannot see it to correct it.
    if (sessao.ComarcaTipo2) {
        Pagina->pnlCustas->hide();
        Custas()->bolSemCustas->setChecked(true);
    }
    DataSource(kModoLista);
    Inserir->setEnabled(true);

    // One row is enough to mean the case is closed. DataSource has already run with
    // ProcessoBaixado still false, so Inserir is disabled here by hand; later calls of DataSource
    // read the flag and keep it disabled.
    Query baixado(sessao.Conexao, kSqlBaixado);
    baixado.ParamByName("intProcessoId") = ProcessoId();
    baixado.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    baixado.Open();
    if (!baixado.IsEmpty()) {
        Inserir->setEnabled(false);
        ProcessoBaixado = true;
        MensagemAviso(
            QStringLiteral("Processo baixado.\nPor definição, um processo baixado não pode "
                           "receber petição intermediária."));
    } else if (ModoRecepcao) {
        InserirClick();
    }
}

void TFormCadastrarPeticaoIntermediaria::FormActivate() {
    TFormBasicoProcesso::FormActivate();
    // FasePermitida also answers false when no case is loaded. Testing for a loaded case first
    // keeps the message about cancelled or extinct cases from appearing when there is simply no
    // case to judge.
    const bool faseVedada = SqlProcesso->Active() && !SqlProcesso->IsEmpty() && !FasePermitida();
    if (faseVedada)
        MensagemInformacao(QStringLiteral(
            "Não pode cadastrar petições intermediarias em processos CANCELADOS ou EXTINTOS!"));
    // Either reason puts the form back in list mode, even if a new entry was already open, and
    // hides the two buttons as well as disabling them. DataSource may enable Inserir again but
    // does not show it, so the way to a new petition stays shut.
    if (faseVedada || ProcessoBaixado) {
        DataSource(kModoLista);
        for (QToolButton* b : {Inserir, Salvar}) {
            b->setEnabled(false);
            b->hide();
        }
    }
}

// Refuses to close while a petition is being entered or altered: caNone cancels the close that the
// base form prepared, so the clerk has to save or cancel first and typed data is not lost by
// closing the window.
void TFormCadastrarPeticaoIntermediaria::FormClose(TCloseAction& Action) {
    TFormBasicoProcesso::FormClose(Action);
    if (ModoTela == kModoAlteracao || ModoTela == kModoNovo) {
        MensagemAviso(QStringLiteral(
            "Para fechar esta tela, é nescessário concluir ou cancelar a operação!"));
        Action = TCloseAction::caNone;
    }
}

// True for any phase but the two that forbid petitions. The text is trimmed and upper-cased first,
// so " Extinto " is refused like "EXTINTO". With no case loaded the answer is false, which leaves
// the fields locked.
bool TFormCadastrarPeticaoIntermediaria::FasePermitida() const {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return false;
    const QString fase = SqlProcesso->FieldByName("strProcessoFase").AsString().trimmed().toUpper();
    return fase != QStringLiteral("EXTINTO") && fase != QStringLiteral("CANCELADO");
}

bool TFormCadastrarPeticaoIntermediaria::Dezessete() const {
    return Custas()->Dezessete();
}

// Reads the flag from the chosen type's row in the lookup, so it follows the clerk's current
// choice and not the type stored with the petition.
bool TFormCadastrarPeticaoIntermediaria::GeraCustasDoTipo() const {
    return Pagina->intTipoPeticaoId->ValorDaColuna(QStringLiteral("GeraCustas")) ==
           QStringLiteral("S");
}

// ---------------------------------------------------------------- modes

void TFormCadastrarPeticaoIntermediaria::DataSource(int modo) {
    ModoTela = modo;
    const bool lista = modo == kModoLista;
    const bool edicao = modo == kModoAlteracao || modo == kModoNovo;
    Inserir->setEnabled(lista && !ProcessoBaixado);
    Fechar->setEnabled(lista);
    Salvar->setEnabled(edicao);
    for (QToolButton* b : {Imprimir, Apagar}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    // One button serves both tasks, and ApagarClick decides what to do by comparing this caption.
    // The text "&Cancelar", ampersand included, must stay the same in both places.
    Apagar->setText(edicao ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar"));
    // Being in an editing mode is not enough: the case's phase must allow petitions too. Otherwise
    // the page opens with its fields locked.
    const bool editavel = edicao && FasePermitida();
    Habilitar(
        {Pagina->bolPlantao, Pagina->dtaPlantao, Pagina->lblPlantao, Pagina->bolParteNaoVinculada,
         Pagina->lblParte, Pagina->strParteNaoVinculada, Pagina->intProcessoParteId,
         Pagina->lblTipoPeticao, Pagina->intTipoPeticaoId, Pagina->strObservacao,
         Pagina->lblObservacao, Pagina->intQuantidadeDocumentos, Pagina->lblQuantidadeDocumentos},
        editavel);
    Pagina->pnlDjo->setEnabled(edicao);
    // The cost controls follow the type's cost flag from the start, as
    // choosing the type sets them.
    const bool custas = editavel && GeraCustasDoTipo();
    Custas()->HabilitarBoleto(custas && !Custas()->bolSemCustas->isChecked());
    // The amount and the cost grid exclude each other: with the internet box ticked the amount is
    // typed, without it the amount comes from the listed costs. Both need a type that generates
    // costs.
    Custas()->monValorBoleto->setEnabled(custas && Custas()->chkInternet->isChecked());
    Custas()->GridCustas->setEnabled(custas && !Custas()->chkInternet->isChecked());
    Custas()->bolSemCustas->setEnabled(
        editavel && custas &&
        pi::PermiteSemCustas(Pagina->intTipoPeticaoId->LookupValue().toInt()));
    MostrarAbas();
}

void TFormCadastrarPeticaoIntermediaria::MostrarAbas() {
    const bool cadastro = ModoTela == kModoAlteracao || ModoTela == kModoNovo;
    // Hiding a tab or choosing another one emits currentChanged, which would run PageControlChange
    // and so DataSource again. That inner call would also turn a new petition into an alteration,
    // because PageControlChange knows just the list and alteration modes.
    const QSignalBlocker bloqueio(PageControl);
    PageControl->setTabVisible(PageControl->indexOf(Pagina), cadastro);
    PageControl->setTabVisible(PageControl->indexOf(tsPeticoes), !cadastro);
    PageControl->setCurrentWidget(cadastro ? Pagina : tsPeticoes);
    // Back on the list, the number field takes the current row's petition. Printing and the
    // permission check read that field, so it must not keep the number of a petition left behind.
    if (!cadastro && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        Pagina->intPeticaoIntermediariaId->setText(
            SqlPrincipal->FieldByName("intPeticaoIntermediariaId").AsString());
}

// Reached when the tab changes outside MostrarAbas, which blocks the signal. ValidarBoletoAoSair
// is true on the entry page alone, so leaving the slip number while going back to the list does
// not start the slip's validation.
void TFormCadastrarPeticaoIntermediaria::PageControlChange() {
    ValidarBoletoAoSair = PageControl->currentWidget() == Pagina;
    if (PageControl->currentWidget() == tsPeticoes) {
        DataSource(kModoLista);
        dbgPeticoes->setFocus();
    } else {
        DataSource(kModoAlteracao);
    }
}

void TFormCadastrarPeticaoIntermediaria::FecharCustas() {
    SqlCustas->Close();
    Custas()->lblTotalCustas->setText(QStringLiteral("R$ 0,00"));
}

// Empties the page and returns to the list. InserirClick uses it too, to start from a clean page.
// The amount is put back to zero unless the internet box is ticked, and bolCartorio is set again
// from the session: "N" when the office id is below 1, "S" otherwise.
void TFormCadastrarPeticaoIntermediaria::Cancelar() {
    Pagina->Limpar();
    FecharCustas();
    if (!Custas()->chkInternet->isChecked())
        Custas()->monValorBoleto->setText(QStringLiteral("0,00"));
    Pagina->bolCartorio->setText(Sessao().CartorioId < 1 ? QStringLiteral("N")
                                                         : QStringLiteral("S"));
    CamposObrigatorios.RestaurarCores();
    DataSource(kModoLista);
}

void TFormCadastrarPeticaoIntermediaria::InserirClick() {
    // Must be read before Cancelar, which ends in list mode and makes the list the current page.
    // Asked afterwards, the answer would be true wherever the clerk came from.
    const bool daLista = PageControl->currentWidget() == tsPeticoes;
    Cancelar();
    // MostrarAbas changes the page with signals blocked, so PageControlChange does not run and the
    // slip check has to be switched on here.
    if (daLista) ValidarBoletoAoSair = true;
    Custas()->edtNumeroBoleto->clear();
    Custas()->edtPagamento->clear();
    Custas()->lblTotalCustas->setText(QStringLiteral("R$ 0,00"));
    {
        // Unticking is done silently; what chkInternetClick would have done, enabling the grid and
        // locking the amount, follows explicitly, together with closing the cost list.
        const QSignalBlocker bloqueio(Custas()->chkInternet);
        Custas()->chkInternet->setChecked(false);
    }
    SqlCustas->Close();
    Custas()->GridCustas->setEnabled(true);
    Custas()->monValorBoleto->setEnabled(false);
    Custas()->monValorBoleto->setText(QStringLiteral("0,00"));
    Custas()->rgTipoBoleto->SetItemIndex(0);
    // Called directly because toggled is not emitted when item 0 was already the chosen one, and
    // the mask must match the type in either case.
    rgTipoBoletoClick();
    Pagina->intTipoPeticaoId->SetLookupValue({});
    Pagina->pnlDjo->hide();

    TFormBasicoProcesso::InserirClick();
    DataSource(kModoNovo);
    Pagina->bolCartorio->setText(Sessao().CartorioId < 1 ? QStringLiteral("N")
                                                         : QStringLiteral("S"));
    Pagina->intProcessoParteId->setFocus();

    // Moment and working hours come from the server, not from the workstation. They are taken when
    // the entry is opened, and SalvarClick uses these stored values, so the time spent typing does
    // not change the reception date.
    Query agora(Sessao().Conexao, kSqlAgora);
    agora.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    agora.Open();
    DataRecebimento = agora.FieldByName("datasistema").AsDateTime();
    const int dia = agora.FieldByName("diasemana").AsInteger();
    const int hora = agora.FieldByName("hora").AsInteger();
    // Accepts day numbers 2 to 6, hour values 8 to 17 and a zero qtd, all together. Hour 17 passes
    // and 18 does not; day 7 at hour 10 fails on the day alone. A false result makes SalvarClick
    // refuse a new petition.
    DataRecebimentoValida = dia >= 2 && dia <= 6 && hora >= 8 && hora <= 17 &&
                            agora.FieldByName("qtd").AsInteger() == 0;
}

// ---------------------------------------------------------------- loading a petition

void TFormCadastrarPeticaoIntermediaria::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (ModoTela != kModoLista) return;
    CarregarPeticao(true);
}

// Copies the current petition into the entry page and works out its cost fields. With aposRolagem
// true the internet box and the slip type also come from the row; with false they keep their state
// and the amount is reset from the costs. An empty or closed list leaves the page untouched.
void TFormCadastrarPeticaoIntermediaria::CarregarPeticao(bool aposRolagem) {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const Query& q = *SqlPrincipal;
    Pagina->intPeticaoIntermediariaId->setText(
        q.FieldByName("intPeticaoIntermediariaId").AsString());
    {
        // These boxes are set from data, not by the clerk, so their handlers must stay quiet:
        // chkInternetClick, for one, closes the cost list. Whatever the handlers would show or
        // hide is set directly below.
        const QSignalBlocker b1(Pagina->bolPlantao);
        const QSignalBlocker b2(Pagina->bolParteNaoVinculada);
        const QSignalBlocker b3(Custas()->chkInternet);
        const bool plantao = q.FieldByName("bolPlantao").AsString() == QStringLiteral("S");
        Pagina->bolPlantao->setChecked(plantao);
        Pagina->lblPlantao->setVisible(plantao);
        Pagina->dtaPlantao->setVisible(plantao);
        Pagina->dtaPlantao->setText(
            plantao && !q.FieldByName("dtaPlantao").IsNull()
                ? q.FieldByName("dtaPlantao").AsDateTime().toString(kFormatoDataHora)
                : QString());
        const QString nome = q.FieldByName("strParteNaoVinculada").AsString();
        Pagina->bolParteNaoVinculada->setChecked(!nome.isEmpty());
        Pagina->strParteNaoVinculada->setText(nome);
        Pagina->MostrarParteNaoVinculada(!nome.isEmpty());
        if (aposRolagem)
            Custas()->chkInternet->setChecked(q.FieldByName("bolInternet").AsString() ==
                                              QStringLiteral("S"));
    }
    Pagina->intProcessoParteId->SetLookupValue(q.FieldByName("intProcessoParteId").AsString());
    Pagina->strObservacao->setPlainText(q.FieldByName("strObservacao").AsString());
    Pagina->intTipoPeticaoId->SetLookupValue(q.FieldByName("intTipoPeticaoId").AsString());
    // The type lookup holds only the types of the session's filter. A petition of another type
    // finds no entry there, so its name is written as plain text to keep it readable.
    if (Pagina->intTipoPeticaoId->currentIndex() < 0)
        Pagina->intTipoPeticaoId->setEditText(q.FieldByName("strTipoPeticao").AsString());
    Pagina->intQuantidadeDocumentos->setValue(q.FieldByName("intQuantidadeDocumentos").AsInteger());
    Pagina->intBoletoId->setText(q.FieldByName("intBoletoId").AsString());
    const QString numero = q.FieldByName("intNumeroBoleto").AsString();
    if (aposRolagem && !numero.isEmpty()) {
        // The slip type is told from the length of the stored number: 11 characters choose item 0
        // and any other length item 1. It comes before the number is filled in because the choice
        // adjusts the mask that number is shown through.
        Custas()->rgTipoBoleto->SetItemIndex(numero.size() == 11 ? 0 : 1);
        rgTipoBoletoClick();
    }
    Custas()->edtNumeroBoleto->setText(numero);
    // A null payment date becomes an invalid date in the field, and SalvarClick sends an invalid
    // date back as null, so a petition without a payment goes through an alteration unchanged. The
    // deposit amount and date below are treated alike.
    Custas()->edtPagamento->SetDate(q.FieldByName("dtaPagamento").IsNull()
                                        ? QDateTime()
                                        : q.FieldByName("dtaPagamento").AsDateTime());
    Pagina->ValorDJO->setText(q.FieldByName("valorDJO").IsNull()
                                  ? QString()
                                  : TextoValor(q.FieldByName("valorDJO").AsFloat()));
    Pagina->dtaDJO->SetDate(
        q.FieldByName("dtaDJO").IsNull() ? QDateTime() : q.FieldByName("dtaDJO").AsDateTime());
    Pagina->pnlDjo->setVisible(q.FieldByName("intTipoPeticaoId").AsInteger() ==
                               pi::kTipoDepositoJudicial);

    // Taken from the petition's row and not from the lookup, which may not contain the type of
    // this petition.
    const bool gera = q.FieldByName("bolGeraCustas").AsString() == QStringLiteral("S");
    const bool internet = Custas()->chkInternet->isChecked();
    if (!numero.isEmpty()) {
        // The costs are those of the slip tied to the petition, and their sum is the total shown:
        // items of 30.00 and 12.50 give 42.50. First is called again after the loop because the
        // loop leaves the query past its last row.
        SqlCustas->Close();
        SqlCustas->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        SqlCustas->ParamByName("intBoletoId") = q.FieldByName("intBoletoId").AsInteger();
        SqlCustas->Open();
        double total = 0;
        for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next())
            total += SqlCustas->FieldByName("monCustasDiscriminacao").AsFloat();
        SqlCustas->First();
        Custas()->MostrarTotal(total);
        if (!aposRolagem || !internet) Custas()->monValorBoleto->setText(TextoValor(total));
        // For an internet slip the amount stored with the petition prevails over the sum of the
        // listed costs; a null amount leaves the field as it was.
        if (internet && !q.FieldByName("monValorBoleto").IsNull())
            Custas()->monValorBoleto->setText(
                TextoValor(q.FieldByName("monValorBoleto").AsFloat()));
    } else {
        FecharCustas();
        if (!aposRolagem || !internet) Custas()->monValorBoleto->setText(QStringLiteral("0,00"));
    }
    if (!gera) Pagina->intBoletoId->clear();
    const bool semPagamento = q.FieldByName("dtaPagamento").IsNull();
    // What is already recorded is closed to change: the number can be typed only while there is
    // none, the payment date only while none is stored, and the amount only while both are
    // missing. A type without costs locks all three.
    Custas()->edtNumeroBoleto->setEnabled(gera && numero.isEmpty());
    Custas()->edtPagamento->setEnabled(gera && semPagamento);
    Custas()->monValorBoleto->setEnabled(gera && semPagamento && numero.isEmpty());
    Habilitar({Custas()->lblTituloTotalCustas, Custas()->lblTotalCustas, Custas()->GridCustas,
               Custas()->rgTipoBoleto, Custas()->chkInternet, Custas()->lblNumeroBoleto,
               Custas()->lblValorBoleto, Custas()->lblPagamento},
              gera);
    {
        // Blocked because bolSemCustasClick would enable or disable the slip fields as a group and
        // undo the states just set one by one.
        const QSignalBlocker bloqueio(Custas()->bolSemCustas);
        Custas()->bolSemCustas->setChecked(q.FieldByName("bolSemCustas").AsString() ==
                                               QStringLiteral("S") ||
                                           Sessao().ComarcaTipo2);
    }
}

// ---------------------------------------------------------------- alteration

bool TFormCadastrarPeticaoIntermediaria::PodeAlterarPeticao() {
    const int id = Pagina->intPeticaoIntermediariaId->text().toInt();
    if (id < 1) return false;
    Query q(Sessao().Conexao, kSqlTipoDaPeticao);
    q.ParamByName("intPeticaoIntermediariaId") = id;
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.Open();
    if (q.IsEmpty()) return false;
    return pi::PodeAlterar(Sessao().PerfilId,
                           q.FieldByName("bolDistribuidor").AsString() == QStringLiteral("S"),
                           q.FieldByName("bolSecretario").AsString() == QStringLiteral("S"));
}

void TFormCadastrarPeticaoIntermediaria::dbgPeticoesDblClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // The number must be in the field before the permission check, which reads it from there and
    // not from the list.
    Pagina->intPeticaoIntermediariaId->setText(
        SqlPrincipal->FieldByName("intPeticaoIntermediariaId").AsString());
    if (ModoRecepcao && !PodeAlterarPeticao()) {
        MensagemErro(
            QStringLiteral("Você não tem permissão para alterar essa petição intermediária"));
        return;
    }
    // Loaded before the mode changes: DataSource reads the type and the boxes to enable the cost
    // fields, and in list mode a long observation is not cut while it is filled in.
    CarregarPeticao(true);
    DataSource(kModoAlteracao);
}

// ---------------------------------------------------------------- entry

void TFormCadastrarPeticaoIntermediaria::bolPlantaoClick() {
    Pagina->MostrarPlantao(Pagina->bolPlantao->isChecked());
}

// Checks the duty moment in two steps: the text must be a date, and the date must fall in a duty
// period of the district. An empty field passes without a word, so the clerk can leave it and go
// on.
void TFormCadastrarPeticaoIntermediaria::dtaPlantaoExit() {
    if (Pagina->dtaPlantao->text().trimmed().isEmpty()) return;
    if (!Pagina->dtaPlantao->Date().isValid()) {
        MensagemAviso(QStringLiteral("Data inválida!"));
        Pagina->dtaPlantao->setFocus();
        return;
    }
    const int plantao =
        pi::PlantaoNoMomento(Sessao().Conexao, Pagina->dtaPlantao->text(), Sessao().ComarcaId);
    // The answer has three ranges: 0 means the moment is not a valid duty, a negative number that
    // it could not be judged, and a positive one that it is accepted. SalvarClick reads the same
    // ranges.
    if (plantao == 0) {
        MensagemInformacao(QStringLiteral("A data do plantão não é válida."));
        Pagina->dtaPlantao->setFocus();
    } else if (plantao < 0) {
        MensagemAviso(QStringLiteral("Data inválida!"));
        Pagina->dtaPlantao->setFocus();
    }
}

void TFormCadastrarPeticaoIntermediaria::bolParteNaoVinculadaClick() {
    const bool marcado = Pagina->bolParteNaoVinculada->isChecked();
    Pagina->MostrarParteNaoVinculada(marcado);
    // Unticking drops the typed name, so a hidden name cannot go along with a party chosen from
    // the case.
    if (!marcado) Pagina->strParteNaoVinculada->clear();
}

// Adapts the page to the chosen type: the deposit panel, then the slip and cost fields. It leaves
// early when no type is chosen, and before the last two controls in a district whose cost panel is
// hidden.
void TFormCadastrarPeticaoIntermediaria::intTipoPeticaoIdExit() {
    const int tipo = Pagina->intTipoPeticaoId->LookupValue().toInt();
    Pagina->pnlDjo->setVisible(tipo == pi::kTipoDepositoJudicial);
    if (Pagina->intTipoPeticaoId->LookupValue().isEmpty()) return;
    const bool gera = GeraCustasDoTipo();
    const bool tipo2 = Sessao().ComarcaTipo2;
    if (!gera) {
        // Zero marks a petition without a slip: SalvarClick takes "0" like an empty id and sends
        // null to the procedure. Number, amount and payment are emptied with it, so nothing from
        // an earlier type that had costs is saved.
        Pagina->intBoletoId->setText(QStringLiteral("0"));
        Custas()->monValorBoleto->clear();
        Custas()->edtNumeroBoleto->clear();
        Custas()->edtPagamento->clear();
        const QSignalBlocker bloqueio(Custas()->chkInternet);
        Custas()->chkInternet->setChecked(false);
        // This change is not blocked, so it runs bolSemCustasClick, which enables the slip fields.
        // HabilitarBoleto below comes afterwards and sets them by the type's flag, so the order
        // matters.
        if (!tipo2) Custas()->bolSemCustas->setChecked(false);
    }
    Custas()->HabilitarBoleto(gera && !Custas()->bolSemCustas->isChecked());
    Custas()->monValorBoleto->setEnabled(gera && Custas()->chkInternet->isChecked());
    if (tipo2) return;
    Custas()->bolSemCustas->setEnabled(gera && pi::PermiteSemCustas(tipo));
    Custas()->GridCustas->setEnabled(gera && !Custas()->chkInternet->isChecked());
}

void TFormCadastrarPeticaoIntermediaria::ValorDJOExit() {
    // Acts on a new petition only. For an alteration the amount is judged in SalvarClick, and
    // there only if the type is the judicial deposit. A valid amount is written back in the
    // standard form.
    if (ModoTela != kModoNovo) return;
    const std::optional<double> valor = LerValor(Pagina->ValorDJO->text());
    if (!valor) {
        MensagemAviso(QStringLiteral("Valor inválido."));
        Pagina->ValorDJO->setFocus();
        return;
    }
    Pagina->ValorDJO->setText(TextoValor(*valor));
}

void TFormCadastrarPeticaoIntermediaria::dtaDJOExit() {
    if (ModoTela != kModoNovo || Pagina->dtaDJO->Date().isValid()) return;
    MensagemAviso(QStringLiteral("Valor inválido."));
    Pagina->dtaDJO->setFocus();
}

// ---------------------------------------------------------------- costs

void TFormCadastrarPeticaoIntermediaria::rgTipoBoletoClick() {
    Custas()->AjustarMascara();
}

// Switches the source of the amount. With an internet slip there are no local costs to list, so
// the query is closed and the amount is typed; otherwise the grid is in use and the amount field
// is locked.
void TFormCadastrarPeticaoIntermediaria::chkInternetClick() {
    const bool internet = Custas()->chkInternet->isChecked();
    if (internet) SqlCustas->Close();
    Custas()->GridCustas->setEnabled(!internet);
    Custas()->monValorBoleto->setEnabled(internet);
}

void TFormCadastrarPeticaoIntermediaria::bolSemCustasClick() {
    Custas()->HabilitarBoleto(!Custas()->bolSemCustas->isChecked());
}

// An empty field counts as invalid here, since LerValor finds no number in it, and the focus goes
// back. A readable amount is rewritten in the standard form.
void TFormCadastrarPeticaoIntermediaria::monValorBoletoExit() {
    const std::optional<double> valor = LerValor(Custas()->monValorBoleto->text());
    if (!valor) {
        MensagemAviso(QStringLiteral("Valor inválido."));
        Custas()->monValorBoleto->setFocus();
        return;
    }
    Custas()->monValorBoleto->setText(TextoValor(*valor));
}

// Judges the slip number when the field is left. Costs of the previous number are cleared first,
// so they cannot stay on screen beside another number. The general check comes next; after that an
// internet slip is merely looked up among the registered ones, while a local one is validated and
// its costs are listed.
void TFormCadastrarPeticaoIntermediaria::edtNumeroBoletoExit() {
    FecharCustas();
    const bool internet = Custas()->chkInternet->isChecked();
    if (!internet) Custas()->monValorBoleto->setText(QStringLiteral("0,00"));
    const QString numero = Custas()->NumeroDigitado();
    if (numero.isEmpty()) return;
    TSessao& sessao = Sessao();
    const QString comarca = QString::number(sessao.ComarcaId);
    const std::unique_ptr<DataSetMemoria> consulta =
        ConsultarBoleto(sessao.Conexao, numero, comarca);
    int codigo = 0;
    int processoDoBoleto = 0;
    int fase = 0;
    if (consulta->TotalLinhas() > 0) {
        // The code is the first column of the first row, and no rows leave it at 0. The case and
        // phase columns are looked up by name and may be absent, in which case both values also
        // stay 0.
        codigo = consulta->ValorBruto(0, 0).toInt();
        const int colProcesso = consulta->IndiceColuna(u"intProcessoId");
        const int colFase = consulta->IndiceColuna(u"intFaseCustasId");
        if (colProcesso >= 0) processoDoBoleto = consulta->ValorBruto(0, colProcesso).toInt();
        if (colFase >= 0) fase = consulta->ValorBruto(0, colFase).toInt();
    }
    // The raw code is weighed against the internet box, the slip's case, the current case and the
    // phase before it is judged. A negative result refuses the number and returns the focus to it.
    codigo = pi::CodigoBoletoEfetivo(codigo, internet, processoDoBoleto, ProcessoId(), fase);
    if (codigo < 0) {
        ShowMessage(pi::MensagemErroBoleto(codigo));
        Custas()->edtNumeroBoleto->setFocus();
        return;
    }
    if (internet) {
        Query existente(sessao.Conexao, kSqlBoletoDoNumero);
        // The number goes through NumeroBoletoSemDv before the search. ListaCustas and SalvarClick
        // convert it the same way, so the three must change together or a saved number would no
        // longer be found.
        existente.ParamByName("intNumeroBoleto") =
            pi::NumeroBoletoSemDv(numero, Dezessete()).toLongLong();
        existente.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        existente.Open();
        if (!existente.IsEmpty()) {
            Salvar->setEnabled(true);
            ShowMessage(
                QStringLiteral("O número de boleto já está cadastrado para outro processo."));
            Custas()->edtNumeroBoleto->setFocus();
        }
        return;
    }
    TBoletoValidoCartorio boleto(sessao.Conexao, numero, comarca, QString::number(ProcessoId()));
    // Off while the clerk is on the list page: the number is then neither validated nor are its
    // costs listed, and the focus is not pulled back to a page being left.
    if (!ValidarBoletoAoSair) return;
    if (boleto.Validar())
        ListaCustas();
    else
        Custas()->edtNumeroBoleto->setFocus();
}

// Finds the slip by its number, keeps its id for SalvarClick and shows its costs with their sum.
// Without a match the clerk is told and intBoletoId is not touched. An error in the database ends
// in a message and does not leave this method.
void TFormCadastrarPeticaoIntermediaria::ListaCustas() {
    TSessao& sessao = Sessao();
    const QString digitado = Custas()->NumeroDigitado();
    try {
        Query boleto(sessao.Conexao, kSqlBoletoDoNumero);
        boleto.ParamByName("intNumeroBoleto") =
            pi::NumeroBoletoSemDv(digitado, Dezessete()).toLongLong();
        boleto.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        boleto.Open();
        if (boleto.IsEmpty()) {
            ShowMessage(QStringLiteral("Boleto de nº ") + digitado +
                        QStringLiteral(" não encontrado."));
            Custas()->edtNumeroBoleto->setFocus();
            return;
        }
        // This hidden id, not the typed number, is what the save sends for a local slip.
        Pagina->intBoletoId->setText(boleto.FieldByName("intBoletoId").AsString());
        SqlCustas->Close();
        SqlCustas->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        SqlCustas->ParamByName("intBoletoId") = boleto.FieldByName("intBoletoId").AsInteger();
        SqlCustas->Open();
        double total = 0;
        for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next())
            total += SqlCustas->FieldByName("monCustasDiscriminacao").AsFloat();
        SqlCustas->First();
        Custas()->MostrarTotal(total);
        Custas()->monValorBoleto->setText(TextoValor(total));
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Listar as Custas."));
    }
}

// ---------------------------------------------------------------- saving

pi::DadosPeticaoIntermediaria TFormCadastrarPeticaoIntermediaria::LerDados() const {
    pi::DadosPeticaoIntermediaria dados;
    dados.parteNaoVinculada = Pagina->bolParteNaoVinculada->isChecked();
    dados.nomeNaoVinculado = Pagina->strParteNaoVinculada->text();
    dados.processoParteId = Pagina->intProcessoParteId->LookupValue();
    dados.tipoPeticaoId = Pagina->intTipoPeticaoId->LookupValue();
    dados.quantidadeDocumentos = Pagina->intQuantidadeDocumentos->value();
    dados.numeroBoleto = Custas()->NumeroDigitado();
    dados.pagamentoValido = Custas()->edtPagamento->Date().isValid();
    return dados;
}

void TFormCadastrarPeticaoIntermediaria::MarcarFaltantes(
    const pi::DadosPeticaoIntermediaria& dados) {
    // Earlier marks are removed first, so a field filled in since the last attempt does not stay
    // marked.
    CamposObrigatorios.RestaurarCores();
    const std::vector<pi::CampoFaltante> faltas = pi::CamposFaltantes(dados);
    // Walked from last to first, so the first missing field is the last one refused. Each entry
    // names its control by object name, which must match the name given on the page.
    for (auto falta = faltas.rbegin(); falta != faltas.rend(); ++falta)
        CamposObrigatorios.Recusar(findChild<QWidget*>(falta->controle));
}

// Saves a new or altered petition in stages: required fields, confirmation, reception time,
// deposit, duty moment, missing slip, and then the procedure. A stage that fails before the call
// returns with the mode unchanged, so the clerk can correct and try again. After a successful call
// the list is reopened and the protocol offered.
void TFormCadastrarPeticaoIntermediaria::SalvarClick() {
    TSessao& sessao = Sessao();
    // Every field left wanting is marked, and the save refused with one message naming them.
    const pi::DadosPeticaoIntermediaria dados = LerDados();
    MarcarFaltantes(dados);
    if (const std::optional<Recusa> recusa = pi::RecusaPeticaoIntermediaria(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const bool novo = ModoTela == kModoNovo;
    if (novo) {
        if (!Confirmar(QStringLiteral("Confirmar nova petição intermediária?"))) return;
        ProtocoloReemitido = false;
        // This verdict was reached when the entry was opened and does not change on a retry; only
        // a new InserirClick measures the time again.
        if (!DataRecebimentoValida) {
            ShowMessage(pi::MensagemRecebimentoInvalido(DataRecebimento));
            return;
        }
        Pagina->dtaPeticaIntermediaria->setText(DataRecebimento.toString(kFormatoDataHora));
    } else {
        if (!Confirmar(QStringLiteral("Confirmar alteração da petição intermediária?"))) return;
        ProtocoloReemitido = true;
    }
    const int tipo = Pagina->intTipoPeticaoId->LookupValue().toInt();
    // A judicial deposit needs a readable amount and a valid date. Both are checked here even
    // though their fields are checked on leaving, because those checks apply to new petitions only
    // and show a message without stopping a save.
    if (tipo == pi::kTipoDepositoJudicial) {
        const std::optional<double> valor = LerValor(Pagina->ValorDJO->text());
        if (!valor) {
            MensagemAviso(QStringLiteral("Valor inválido para o depósito Judicial."));
            Pagina->ValorDJO->setFocus();
            return;
        }
        Pagina->ValorDJO->setText(TextoValor(*valor));
        if (!Pagina->dtaDJO->Date().isValid()) {
            MensagemAviso(
                QStringLiteral("Data do depósito judicial inválida para o depósito Judicial."));
            Pagina->dtaDJO->setFocus();
            return;
        }
    }
    const QString comarca = QString::number(sessao.ComarcaId);
    const bool plantao = Pagina->bolPlantao->isChecked();
    // A date left from a duty box ticked earlier is removed, so the page does not show a duty
    // moment the petition does not have.
    if (!plantao) Pagina->dtaPlantao->clear();
    // Only a duty reception has a moment to judge.
    const int ehPlantao =
        plantao ? pi::PlantaoNoMomento(sessao.Conexao, Pagina->dtaPlantao->text(), sessao.ComarcaId)
                : 1;
    if (ehPlantao < 0) {
        MensagemAviso(
            QStringLiteral("Falha na Validação de Data e Hora. Não Foi Possível Salvar."));
        return;
    }
    if (plantao) {
        // A duty reception cannot lie after the server's now.
        Query agora(sessao.Conexao, kSqlDataSistema);
        agora.Open();
        if (ehPlantao == 0 ||
            Pagina->dtaPlantao->Date() > agora.FieldByName("datasistema").AsDateTime()) {
            MensagemAviso(QStringLiteral("Data e Hora de Plantão Inválidas!"));
            return;
        }
    }
    const bool gera = GeraCustasDoTipo();
    const QString numero = Custas()->NumeroDigitado();
    const bool internet = Custas()->chkInternet->isChecked();
    // No slip can show in three ways: no number typed, an id of "0" set for a type without costs,
    // or an empty id because the number was never matched to a slip.
    const bool semBoleto = numero.isEmpty() || Pagina->intBoletoId->text() == QStringLiteral("0") ||
                           Pagina->intBoletoId->text().isEmpty();
    // The question is asked only when a slip would be expected: the type has costs, they are not
    // waived, the slip is not from the internet and none was identified. Answering no returns to
    // the page with everything still typed.
    if (!Custas()->bolSemCustas->isChecked() && !internet && semBoleto && gera &&
        !Confirmar(QStringLiteral("Este Tipo de Petição Intermediária requer que seja digitado o "
                                  "número do boleto referente às suas custas. \nTem certeza que "
                                  "deseja salvar a Petição sem informar o número do boleto?")))
        return;

    // The unlinked name counts only if the box is ticked and the name is not blank. It then
    // displaces the party chosen from the case, while an unticked box with a chosen party
    // displaces the name, so the call does not carry both.
    const bool naoVinculada = Pagina->bolParteNaoVinculada->isChecked() &&
                              !Pagina->strParteNaoVinculada->text().trimmed().isEmpty();
    if (naoVinculada) Pagina->intProcessoParteId->SetLookupValue({});
    if (!Pagina->bolParteNaoVinculada->isChecked() &&
        !Pagina->intProcessoParteId->LookupValue().isEmpty())
        Pagina->strParteNaoVinculada->clear();
    const int peticaoAlterada = novo ? 0 : Pagina->intPeticaoIntermediariaId->text().toInt();

    int idGravado = 0;
    try {
        const QString movimento = pi::TextoMovimento(tipo, pi::DescricaoRecebimento(sessao.Conexao),
                                                     Pagina->intTipoPeticaoId->DisplayValue());
        // The signature goes on the text sent: a refused save and its retry
        // leave one line.
        const QString observacao =
            pi::ObservacaoAssinada(Pagina->strObservacao->toPlainText(), sessao.Login);
        Query chamada(sessao.Conexao, kSqlCadastrar);
        auto nulo = [&chamada](const char* nome) { chamada.ParamByName(nome) = QVariant(); };
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intProcessoId") = ProcessoId();
        chamada.ParamByName("intTipoPeticaoId") = tipo;
        // An internet slip has no local id to send. It travels by its converted number in
        // intNumeroBoleto instead, and that parameter is null for a local slip.
        if (semBoleto || internet)
            nulo("intBoletoId");
        else
            chamada.ParamByName("intBoletoId") = Pagina->intBoletoId->text().toInt();
        if (Pagina->intProcessoParteId->LookupValue().isEmpty())
            nulo("intProcessoParteId");
        else
            chamada.ParamByName("intProcessoParteId") =
                Pagina->intProcessoParteId->LookupValue().toInt();
        if (naoVinculada)
            chamada.ParamByName("strParteNaoVinculada") =
                Pagina->strParteNaoVinculada->text().trimmed();
        else
            nulo("strParteNaoVinculada");
        chamada.ParamByName("strObservacao") = observacao;
        chamada.ParamByName("intQuantidadeDocumentos") = Pagina->intQuantidadeDocumentos->value();
        chamada.ParamByName("bolPlantao") = plantao ? QStringLiteral("S") : QStringLiteral("N");
        if (plantao)
            chamada.ParamByName("dtaPlantao") = Pagina->dtaPlantao->Date();
        else
            nulo("dtaPlantao");
        chamada.ParamByName("bolCartorio") = Pagina->bolCartorio->text();
        chamada.ParamByName("intTipoMovimentoCNJId") = pi::kMovimentoRecebimento;
        chamada.ParamByName("strMovimento") = movimento;
        chamada.ParamByName("bolSemBoleto") = pi::FlagSemBoleto(
            semBoleto, gera, sessao.ComarcaTipo2, Custas()->bolSemCustas->isChecked());
        if (Custas()->edtPagamento->Date().isValid())
            chamada.ParamByName("dtaPagamento") =
                QDateTime(Custas()->edtPagamento->Date().date(), QTime(0, 0));
        else
            nulo("dtaPagamento");
        chamada.ParamByName("bolInternet") = internet ? QStringLiteral("S") : QStringLiteral("N");
        if (internet && !numero.isEmpty())
            chamada.ParamByName("intNumeroBoleto") =
                pi::NumeroBoletoSemDv(numero, Dezessete()).toLongLong();
        else
            nulo("intNumeroBoleto");
        if (const std::optional<double> valor = LerValor(Custas()->monValorBoleto->text()))
            chamada.ParamByName("monValorBoleto") = *valor;
        else
            nulo("monValorBoleto");
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // The id tells the procedure which petition to alter; for a new one there is none yet and
        // null is sent.
        if (novo)
            nulo("intPeticaoIntermediariaId");
        else
            chamada.ParamByName("intPeticaoIntermediariaId") = peticaoAlterada;
        if (const std::optional<double> djo = LerValor(Pagina->ValorDJO->text()))
            chamada.ParamByName("monValorDJO") = *djo;
        else
            nulo("monValorDJO");
        if (Pagina->dtaDJO->Date().isValid())
            chamada.ParamByName("dtaDJO") = Pagina->dtaDJO->Date();
        else
            nulo("dtaDJO");
        chamada.ParamByName("bolSemCustas") =
            Custas()->bolSemCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        // Two kinds of failure are told apart: falhou means the call itself did not go through,
        // and a nonzero erro that the procedure ran and refused, with its reason in MSG. Either
        // one returns the form to list mode and skips the reopening and the protocol.
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            DataSource(kModoLista);
            return;
        }
        if (resposta.erro != 0) {
            ShowMessage(pi::MensagemFalhaGravar(resposta.erro, resposta.mensagem));
            DataSource(kModoLista);
            return;
        }
        idGravado = chamada.FieldByName("intPeticaoIntermediariaid").AsInteger();
    } catch (const std::exception& falha) {
        MostrarFalha(falha);
        DataSource(kModoLista);
        return;
    }
    // A field that already has a number keeps it; a new petition's empty one receives the id the
    // procedure returned.
    if (CampoChave->text().isEmpty()) CampoChave->setText(QString::number(idGravado));
    // Set before AbrirLista, which refills the page only in list mode. The tabs and buttons follow
    // at the end, when DataSource runs.
    ModoTela = kModoLista;
    AbrirLista();
    const QString pergunta =
        novo ? QStringLiteral("Deseja imprimir o protocolo da Petição Intermediária?")
             : QStringLiteral("Deseja reimprimir o protocolo da Petição Intermediária?");
    if (Confirmar(pergunta)) {
        // The reopened list need not stand on the petition just saved. Moving to it and loading it
        // puts its number in the field from which ImprimirProtocolo takes the petition to print.
        SqlPrincipal->Locate(QStringLiteral("intPeticaoIntermediariaId"), idGravado);
        CarregarPeticao(true);
        ImprimirProtocolo();
        // The first issue is over once this attempt is made, so a later print of any petition is
        // titled as a re-issue.
        ProtocoloReemitido = true;
    }
    DataSource(kModoLista);
    Inserir->setEnabled(!ProcessoBaixado);
}

// ---------------------------------------------------------------- cancel and delete

void TFormCadastrarPeticaoIntermediaria::ApagarClick() {
    TSessao& sessao = Sessao();
    // The caption set by DataSource decides: in an entry or alteration this button cancels, in the
    // list it deletes. After a cancel the list is reopened in list mode, which fills the page
    // again from the current row.
    if (Apagar->text() == QStringLiteral("&Cancelar")) {
        if (!Confirmar(QStringLiteral("Deseja cancelar esta operação?"))) return;
        Cancelar();
        AbrirLista();
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const bool distribuidor =
        SqlPrincipal->FieldByName("bolDistribuidor").AsString() == QStringLiteral("S");
    const bool secretario =
        SqlPrincipal->FieldByName("bolSecretario").AsString() == QStringLiteral("S");
    // Permission depends on the user's profile and on the flags in the petition's row, so it is
    // settled before the clerk is asked to confirm.
    if (!pi::PodeApagar(sessao.PerfilId, distribuidor, secretario)) {
        ShowMessage(
            QStringLiteral("Petição não pode ser apagada por não ter sido criada neste setor "));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar este registro?"))) return;
    try {
        Query chamada(sessao.Conexao, kSqlExcluir);
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intProcessoId") = ProcessoId();
        chamada.ParamByName("intPeticaoIntermediariaid") =
            SqlPrincipal->FieldByName("intPeticaoIntermediariaId").AsInteger();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // The same two kinds of failure as in saving, but the list stays as it is, since nothing
        // was removed. Only a successful deletion reopens it.
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            return;
        }
        if (resposta.erro != 0) {
            ShowMessage(pi::MensagemFalhaExcluir(resposta.erro, resposta.mensagem));
            return;
        }
        MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
        AbrirLista();
    } catch (const std::exception& falha) {
        MostrarFalha(falha);
    }
}

// ---------------------------------------------------------------- protocol

void TFormCadastrarPeticaoIntermediaria::ImprimirClick() {
    // A new petition has no number until it is saved, so there is nothing to print yet. An
    // alteration can be printed, since its number is already in the field.
    if (ModoTela == kModoNovo) {
        MensagemInformacao(
            QStringLiteral("É preciso salvar a petição intermediária antes de imprimir."));
        return;
    }
    ImprimirProtocolo();
}

// Dates and titles the protocol, prepares the report for the petition in the number field and
// sends it. It returns true only when EnviarProtocolo reports success; a false answer and an
// exception both end in the same message and return false.
bool TFormCadastrarPeticaoIntermediaria::ImprimirProtocolo() {
    // Starts from the workstation's clock, so a date is at hand even if the query for the server's
    // time fails.
    QDateTime impressao = QDateTime::currentDateTime();
    try {
        Query agora(Sessao().Conexao, kSqlDataSistema);
        agora.Open();
        impressao = agora.FieldByName("datasistema").AsDateTime();
    } catch (const std::exception&) {
        // The workstation's clock dates the re-issue when the server's cannot be read.
    }
    const QString titulo = pi::TituloProtocolo(
        ProtocoloReemitido, impressao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    if (Pagina->intPeticaoIntermediariaId->text().trimmed().isEmpty()) {
        MensagemInformacao(QStringLiteral("É preciso salvar a petição intermediária!"));
        return false;
    }
    try {
        TFormSelecionaProcesso selecao(this);
        selecao.setWindowTitle(QStringLiteral("Selecione Vias de Impressão"));
        // rel is a reference handed out by selecao, so the sending is done while that form is
        // still in scope.
        relatorio::Relatorio& rel = selecao.PrepararProtocoloIntermediaria(
            Pagina->intPeticaoIntermediariaId->text().toInt(), titulo, true);
        if (EnviarProtocolo(rel)) return true;
    } catch (const std::exception&) {
        // Told below: the clerk must know the filer has no protocol yet.
    }
    MensagemErro(QStringLiteral("Não foi possível imprimir o protocolo da Petição Intermediária."));
    return false;
}
