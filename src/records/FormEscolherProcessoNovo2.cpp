/*
 * Runs the case query dialog in two roles: a consultation that opens a case's summary, and a
 * chooser (ModoEscolha) that hands back one id in ProcessoEscolhido or a comma list in
 * ProcessosEscolhidos. A search goes from the current tab page through btPesquisarClick, which
 * picks the SQL and parameters, to AbrirPesquisa, which opens SqlPrincipal and sets the buttons.
 * Moving in the result grid fires SqlPrincipalAfterScroll, which refreshes the warning and, when
 * shown, the parties grid. The constructor builds the controls, but FormCreate has to run before
 * they are used, because BuscaProcesso and PainelAviso come into being there. Secret cases are
 * masked when a cell's text is produced, and the same session rule is asked again before a case is
 * detailed or singly chosen.
 */
#include "records/FormEscolherProcessoNovo2.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FormBasico.h"
#include "framework/PainelAvisoGp412012.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "platform/Mensagens.h"
#include "records/BuscaProcesso.h"
#include "records/FormResumoProcesso.h"
#include "records/GradeResultadosEscolha.h"
#include "records/PaginasEscolherProcesso.h"

// Static hooks through which this form reaches screens it does not include. They start empty, and
// calling an empty std::function throws, so test a hook before calling it, as the code below does.
std::function<void(QWidget*)> TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica;
// While this hook is empty, AtualizarImprimir keeps the print button off on the party page.
std::function<void(QWidget*, const FiltroRelatorioParte&)>
    TFormEscolherProcessoNovo2::ImprimirRelatorioParte;
// Receives the row's ItemId and the session's district id, in that order. Both are plain ints, so
// swapping them would compile without complaint.
std::function<void(QWidget*, int, int)> TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado;
// Receives the ItemId of the current row. While it is empty, the context menu entry still appears
// after a party search, but disabled.
std::function<void(QWidget*, int)> TFormEscolherProcessoNovo2::AlterarCadastroParte;

namespace {

using namespace escolha_processo;

// A QPointer does not own the form and turns null when the form is destroyed, so
// FormEscolherProcessoNovo2() can return null and its callers have to test for it.
QPointer<TFormEscolherProcessoNovo2> escolhaDoLaco;

}  // namespace

TFormEscolherProcessoNovo2* FormEscolherProcessoNovo2() {
    return escolhaDoLaco.data();
}

// Passing null withdraws the registration. Only one form is remembered: a second call replaces the
// first without restoring it later.
void DefinirFormEscolherProcessoNovo2(TFormEscolherProcessoNovo2* escolha) {
    escolhaDoLaco = escolha;
}

// The "Consultar" button of every record-editing screen opens the case query.
static void InstalarConsultaProcessos() {
    // Puts AbrirConsulta behind the base form's hook, so the base form needs no include of this
    // one.
    TFormBasico::AbrirConsultaProcessos = &TFormEscolherProcessoNovo2::AbrirConsulta;
}
// Qt runs the function when the application object is constructed. That is after static
// initialisation, so the hook assigned in the other translation unit already exists.
Q_COREAPP_STARTUP_FUNCTION(InstalarConsultaProcessos)

// ---------------------------------------------------------------- creation

TFormEscolherProcessoNovo2::TFormEscolherProcessoNovo2(QWidget* dono) : TFormModelo(dono) {
    Tag = 1;
    setObjectName(QStringLiteral("FormEscolherProcessoNovo2"));
    Titulo->setText(QStringLiteral("Consultar Processos"));
    setWindowTitle(QStringLiteral("Consultar Processos"));
    resize(1000, 640);
    // BuscaProcesso and PainelAviso are still missing after this call. Handlers wired in
    // CriarControles use them, so nothing may search or change the numbering mode until FormCreate
    // has run.
    CriarControles();
}

TFormEscolherProcessoNovo2::~TFormEscolherProcessoNovo2() {
    // The QPointer would clear itself only in the base class destructors. Clearing it here keeps
    // FormEscolherProcessoNovo2() from handing out a half-destroyed form. The comparison leaves
    // another form's registration alone.
    if (escolhaDoLaco == this) escolhaDoLaco = nullptr;
}

void TFormEscolherProcessoNovo2::CriarControles() {
    Conexao& conexao = Sessao().Conexao;
    auto* layout = new QVBoxLayout(AreaCliente);
    layout->setContentsMargins(4, 4, 4, 4);

    pgConsulta = new QTabWidget(AreaCliente);
    pgConsulta->setObjectName(QStringLiteral("pgConsulta"));
    pgConsulta->setFixedHeight(150);

    numero_ = new TPaginaNumero(pgConsulta);
    parte_ = new TPaginaParte(pgConsulta);
    advogado_ = new TPaginaAdvogado(pgConsulta);
    outros_ = new TPaginaOutros(pgConsulta);
    // The form's names for the pages' controls.
    tabNumero = numero_;
    // These are copies of the page's pointers, taken once. A page that replaced one of its
    // controls later would leave the form, its signal connections and its key handling on the old
    // one.
    pnlBuscaProcesso = numero_->pnlBuscaProcesso;
    edtNumero = numero_->edtNumero;
    edtDV = numero_->edtDV;
    edtAno = numero_->edtAno;
    edtJ = numero_->edtJ;
    edtTR = numero_->edtTR;
    edtSequencial = numero_->edtSequencial;
    edtNumeroAntigo = numero_->edtNumeroAntigo;
    edtLeitor = numero_->edtLeitor;
    btnNumeroAntigo = numero_->btnNumeroAntigo;
    btnNumeracaoUnica = numero_->btnNumeracaoUnica;
    btnFaqNumeracaoUnica = numero_->btnFaqNumeracaoUnica;
    tabParte = parte_;
    EdtParte = parte_->EdtParte;
    dtaNascimento = parte_->dtaNascimento;
    intTipoDocumentoId = parte_->intTipoDocumentoId;
    StrNumeroDocumento = parte_->StrNumeroDocumento;
    Todos = parte_->Todos;
    Autor = parte_->Autor;
    Reu = parte_->Reu;
    chkCompetencia = parte_->chkCompetencia;
    dbLkpCompetencia = parte_->dbLkpCompetencia;
    chkProcessoStatus = parte_->chkProcessoStatus;
    dbLkpProcessoStatus = parte_->dbLkpProcessoStatus;
    cbSelecionaTudo = parte_->cbSelecionaTudo;
    tabAdvogado = advogado_;
    edtAdvogado = advogado_->edtAdvogado;
    edtOAB = advogado_->edtOAB;
    tabOutros = outros_;
    edtBoleto = outros_->edtBoleto;
    edtPrecatoria = outros_->edtPrecatoria;
    layout->addWidget(pgConsulta);

    // Commands.
    auto* comandos = new QHBoxLayout;
    btPesquisar = Botao(QStringLiteral("btPesquisar"), QStringLiteral("Pesquisar"), AreaCliente);
    btnSelecionar =
        Botao(QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar (F9)"), AreaCliente);
    btDetalhar = Botao(QStringLiteral("btDetalhar"), QStringLiteral("Detalhar"), AreaCliente);
    btnImprimir = Botao(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), AreaCliente);
    cbListaPartes = new QCheckBox(QStringLiteral("Visualizar Partes do Processo"), AreaCliente);
    cbListaPartes->setObjectName(QStringLiteral("cbListaPartes"));
    lbQtProcessos = Rotulo(AreaCliente, QStringLiteral("lbQtProcessos"), {});
    for (QWidget* w : std::initializer_list<QWidget*>{btPesquisar, btnSelecionar, btDetalhar,
                                                      btnImprimir, cbListaPartes, lbQtProcessos})
        comandos->addWidget(w);
    comandos->addStretch(1);
    layout->addLayout(comandos);
    // With no result there is nothing to act on. AbrirPesquisa switches the first three by the row
    // count; btnImprimir follows the page and the report hooks instead, in AtualizarImprimir.
    btnSelecionar->setEnabled(false);
    btDetalhar->setEnabled(false);
    cbListaPartes->setEnabled(false);
    btnImprimir->setEnabled(false);

    pnlAviso = Rotulo(AreaCliente, QStringLiteral("pnlAviso"), {});
    pnlAviso->setWordWrap(true);
    pnlAviso->setAlignment(Qt::AlignCenter);
    layout->addWidget(pnlAviso);

    // Results.
    SqlPrincipal = new TADOQuery(this, QStringLiteral("SqlPrincipal"), conexao);
    SqlPrincipal->CommandTimeout = 300;
    dsPrincipal = new TDataSource(this, QStringLiteral("dsPrincipal"), SqlPrincipal);
    grdProcessos = new TwwDBGrid(AreaCliente, QStringLiteral("grdProcessos"));
    grdProcessos->SetSelected(kColunasProcessos);
    grdProcessos->SetDataSource(dsPrincipal);
    // The mask exists only in the text given to the delegate. SqlPrincipal->FieldByName still
    // returns the stored value, so code that reads the dataset has to apply the secrecy rule
    // itself.
    grdProcessos->setItemDelegate(new TDelegadoCelulas(
        grdProcessos, [this](int linha, const QString& campo) { return TextoCelula(linha, campo); },
        true));
    // Qt emits customContextMenuRequested only under this policy; without it the handler connected
    // below would never run.
    grdProcessos->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(grdProcessos, 3);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AlterarCadastrodaParte1 = PopupMenu1->addAction(QStringLiteral("Alterar Cadastro da Parte"));
    AlterarCadastrodaParte1->setObjectName(QStringLiteral("AlterarCadastrodaParte1"));
    AlterarCadastrodaParte1->setVisible(false);

    // A child of the form, not of AreaCliente, and in no layout: it floats over the controls, and
    // AbrirPesquisa has to centre it by hand before each search.
    pnlCarregando = Rotulo(this, QStringLiteral("pnlCarregando"), QStringLiteral("Carregando"));
    pnlCarregando->setAlignment(Qt::AlignCenter);
    pnlCarregando->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlCarregando->setAutoFillBackground(true);
    pnlCarregando->resize(200, 40);
    pnlCarregando->hide();

    // Parties of the current case.
    SqlParteVinculada =
        new TADOQuery(this, QStringLiteral("SqlParteVinculada"), conexao, kSqlParteVinculada);
    dsParteVinculada = new TDataSource(this, QStringLiteral("dsParteVinculada"), SqlParteVinculada);
    grpPartes = new QGroupBox(QStringLiteral(" PARTES VINCULADAS AO PROCESSO "), AreaCliente);
    grpPartes->setObjectName(QStringLiteral("grpPartes"));
    auto* partes = new QVBoxLayout(grpPartes);
    grdPartes = new TwwDBGrid(grpPartes, QStringLiteral("grdPartes"));
    grdPartes->SetSelected(kColunasPartes);
    grdPartes->SetDataSource(dsParteVinculada);
    grdPartes->setItemDelegate(new TDelegadoCelulas(
        grdPartes,
        [this](int linha, const QString& campo) -> QString {
            // Without a result coluna becomes -1, and the test below returns on that before it
            // touches the null pointer. Keep the column test ahead of the row test.
            const auto resultado = SqlParteVinculada->Result();
            const int coluna = resultado ? resultado->IndiceColuna(campo) : -1;
            if (coluna < 0 || linha >= resultado->Linhas()) return {};
            // The parties of a secret case are masked for every user.
            if (SqlPrincipal->RecordCount() > 0 &&
                SqlPrincipal->FieldByName("bolSegredoJustica").AsString() == QLatin1String("S"))
                return kSegredo;
            return Campo(resultado.get(), linha, coluna).AsString();
        },
        false));
    partes->addWidget(grdPartes);
    grpPartes->hide();
    layout->addWidget(grpPartes, 2);

    SqlCompetencia =
        new TADOQuery(this, QStringLiteral("SqlCompetencia"), conexao, kSqlCompetencias);
    SqlProcessoStatus =
        new TADOQuery(this, QStringLiteral("SqlProcessoStatus"), conexao, kSqlProcessoStatus);

    // Wiring.
    connect(btPesquisar, &QPushButton::clicked, this, [this] { btPesquisarClick(); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(btDetalhar, &QPushButton::clicked, this, [this] { btDetalharClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(cbListaPartes, &QCheckBox::clicked, this, [this] { cbListaPartesClick(); });
    connect(cbSelecionaTudo, &QCheckBox::clicked, this, [this] { cbSelecionaTudoClick(); });
    connect(pgConsulta, &QTabWidget::currentChanged, this, [this] { pgConsultaChange(); });
    // tabBarClicked also fires for the tab that is already current, where currentChanged stays
    // silent. A click on the number tab therefore leaves the old-number or reader mode even when
    // that page is showing.
    connect(pgConsulta, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (indice == pgConsulta->indexOf(tabNumero))
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    });
    connect(intTipoDocumentoId, &QComboBox::currentIndexChanged, this,
            [this] { intTipoDocumentoIdChange(); });
    connect(btnNumeroAntigo, &QPushButton::clicked, this,
            [this] { BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo); });
    connect(btnNumeracaoUnica, &QPushButton::clicked, this,
            [this] { BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico); });
    connect(btnFaqNumeracaoUnica, &QPushButton::clicked, this, [this] {
        if (AbrirFaqNumeracaoUnica) AbrirFaqNumeracaoUnica(this);
    });
    connect(AlterarCadastrodaParte1, &QAction::triggered, this,
            [this] { AlterarCadastrodaParte1Click(); });
    connect(grdProcessos, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        // A context click on the number page takes the print away.
        if (pgConsulta->currentWidget() == tabNumero) btnImprimir->setEnabled(false);
        // The menu holds a single action, so with that action hidden there would be nothing to
        // offer.
        if (AlterarCadastrodaParte1->isVisible())
            PopupMenu1->popup(grdProcessos->viewport()->mapToGlobal(ponto));
    });
    connect(grdProcessos, &QAbstractItemView::doubleClicked, this, [this] {
        if (SqlPrincipal->RecordCount() == 0) return;
        // click() does nothing on a disabled button, so a double click obeys the same enabled
        // state as the button itself. FormKeyDown treats Enter on the grid the same way.
        if (ModoEscolha)
            btnSelecionar->click();
        else
            btDetalhar->click();
    });
    connect(grdProcessos->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
                // Keeps the rows in the order the user marked them, which the selection model does
                // not promise. Marking rows 3, 1 and 5 gives [3, 1, 5]; unmarking 1 leaves [3, 5].
                // A marked row brings an index for each of its columns, so only column 0 is
                // counted.
                for (const QModelIndex& indice : desmarcadas.indexes())
                    if (indice.column() == 0) ordemSelecao_.removeAll(indice.row());
                for (const QModelIndex& indice : marcadas.indexes())
                    if (indice.column() == 0 && !ordemSelecao_.contains(indice.row()))
                        ordemSelecao_.append(indice.row());
            });
    // The list holds row positions, not case ids, so its entries mean nothing once the data behind
    // the grid changes.
    connect(SqlPrincipal, &TADOQuery::DadosMudaram, this, [this] { ordemSelecao_.clear(); });
    Eventos->Registrar({
        {QStringLiteral("grdProcessos"), QuandoControle::Tecla,
         [this](QKeyEvent& tecla) {
             // An upper-case P typed at the end of the list is ignored.
             return tecla.text() == QLatin1String("P") && SqlPrincipal->RecordCount() > 0 &&
                    SqlPrincipal->RecNo() == SqlPrincipal->RecordCount();
         }},
        {QStringLiteral("StrNumeroDocumento"), QuandoControle::Sair,
         [this] { StrNumeroDocumentoExit(); }},
    });
    // The handler uses PainelAviso, which FormCreate makes, so SqlPrincipal must not be opened
    // before that.
    SqlPrincipal->AfterScroll = [this](TADOQuery&) { SqlPrincipalAfterScroll(); };
}

void TFormEscolherProcessoNovo2::FormCreate() {
    // Replaces the root form's creation step.
    Cancelado = false;
    ConsultaAmpliada = false;
    const TSessao& sessao = Sessao();
    // True for sector ids 203 to 206, both ends included, or when one of the three menus is
    // visible. It is worked out once per form, and makes btPesquisarClick send neither registry
    // office nor sector.
    AcessoIrrestrito = (sessao.SetorId >= 203 && sessao.SetorId <= 206) ||
                       MenuVisivel("menuContadoria") || MenuVisivel("menuPreDistribuicao") ||
                       MenuVisivel("menuAdministracao");
    PainelAviso = std::make_unique<TPainelAvisoGp412012>();
    PainelAviso->SetPainel(pnlAviso);
    PainelAviso->Piscar = false;
    PrepararNumero();
}

void TFormEscolherProcessoNovo2::PrepararNumero() {
    TSessao& sessao = Sessao();
    Query unidade(sessao.Conexao);
    QString sql = kSqlUnidadeOrigem;
    // "--1" is a placeholder: left in place it is just an SQL comment, and replaced it becomes the
    // registry office filter. The intCartorioId parameter belongs to that filter, so the binding
    // below has to stay under the same condition.
    if (sessao.CartorioId > 0) sql.replace(QStringLiteral("--1"), kFiltroVaraDoCartorio);
    unidade.setSql(sql);
    unidade.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    if (sessao.CartorioId > 0) unidade.ParamByName("intCartorioId") = sessao.CartorioId;
    unidade.Open();

    // Parented to the form, which deletes it. Running this method twice would leave two helpers
    // attached to the same edits.
    BuscaProcesso = new TBuscaProcesso(this);
    // Zero stands for a district, or registry office, for which the query returned no origin unit.
    BuscaProcesso->UnidadeOrigemPadrao =
        unidade.IsEmpty() ? 0 : unidade.FieldByName("intUnidadeOrigemId").AsInteger();
    BuscaProcesso->SetPainel(pnlBuscaProcesso);
    BuscaProcesso->SetEditSequencial(edtNumero);
    BuscaProcesso->SetEditDV(edtDV);
    BuscaProcesso->SetEditAno(edtAno);
    BuscaProcesso->SetEditJ(edtJ);
    BuscaProcesso->SetEditTR(edtTR);
    BuscaProcesso->SetEditUO(edtSequencial);
    BuscaProcesso->SetEditNumeroAntigo(edtNumeroAntigo);
    BuscaProcesso->SetEditLeitor(edtLeitor);
    // Lets the number edits start a search themselves; FormKeyDown's list of fields that search on
    // Enter leaves them out.
    BuscaProcesso->OnPesquisar = [this](TBuscaProcesso& busca) { PesquisarNumeroCompleto(busca); };
}

void TFormEscolherProcessoNovo2::AbrirConsulta(QWidget* dono) {
    auto consulta = TFormModelo::Criar<TFormEscolherProcessoNovo2>(dono);
    // Blocks until the form closes, and reads nothing back from it: a consultation has no chosen
    // case to return.
    consulta->exec();
}

// ---------------------------------------------------------------- session rules

bool TFormEscolherProcessoNovo2::MenuVisivel(const char* nome) {
    // With no current session a menu counts as hidden, so the rules built on this answer with
    // their restrictive side instead of failing.
    const TSessao* sessao = SessaoAtual();
    return sessao && sessao->MenuVisivel(QLatin1String(nome));
}

bool TFormEscolherProcessoNovo2::SessaoVeProcesso(const QString& bolSegredoJustica, int cartorioId,
                                                  int setorId) {
    // Only the value "S" marks a case as secret. For a secret case of registry office 7, a session
    // of office 7 passes at once; one of office 9 needs the distribution sector or one of the
    // menus below.
    if (bolSegredoJustica != QLatin1String("S")) return true;
    const TSessao& sessao = Sessao();
    if (cartorioId == sessao.CartorioId || sessao.SetorId == setor::Distribuicao) return true;
    if (MenuVisivel("menuContadoria") || MenuVisivel("menuPreDistribuicao") ||
        MenuVisivel("menuDistribuicaoExterna"))
        return true;
    // The weakest grant: this menu opens a secret case only when the case lies in the session's
    // own sector.
    return MenuVisivel("menuPsicossocial") && setorId == sessao.SetorId;
}

bool TFormEscolherProcessoNovo2::PodeAbrirProcesso(const QString& bolSegredoJustica, int cartorioId,
                                                   int setorId) {
    // The same rule as SessaoVeProcesso, plus a message on refusal. Use this one for user actions
    // and the silent one for painting, which would otherwise raise a dialog for each masked cell.
    if (SessaoVeProcesso(bolSegredoJustica, cartorioId, setorId)) return true;
    MensagemAviso(QStringLiteral("Processo em Segredo de Justiça ou de outra secretaria."));
    return false;
}

bool TFormEscolherProcessoNovo2::ValidaEscolhaProcesso() {
    // Returns false without a message when there is no row, unlike a secrecy refusal.
    // btnSelecionarClick therefore tests for a missing row first, to give its own warning.
    if (!SqlPrincipal->Active() || SqlPrincipal->RecordCount() == 0) return false;
    return PodeAbrirProcesso(SqlPrincipal->FieldByName("bolSegredoJustica").AsString(),
                             SqlPrincipal->FieldByName("intCartorioId").AsInteger(),
                             SqlPrincipal->FieldByName("intSetorId").AsInteger());
}

QString TFormEscolherProcessoNovo2::TextoCelula(int linha, const QString& campo) const {
    const auto resultado = SqlPrincipal->Result();
    // Cells are asked for by position, independently of the dataset's current row, so a row beyond
    // the result or an unknown column gives an empty text instead of a read out of range.
    if (!resultado || linha < 0 || linha >= resultado->Linhas()) return {};
    const int coluna = resultado->IndiceColuna(campo);
    if (coluna < 0) return {};
    // Reads other columns of the row being painted. SqlPrincipal->FieldByName would read the
    // current row and apply one case's secrecy to all the lines.
    const auto valor = [&](const char* nome) {
        return Campo(resultado.get(), linha, resultado->IndiceColuna(QLatin1String(nome)));
    };
    const QString texto = Campo(resultado.get(), linha, coluna).AsString();
    if (SessaoVeProcesso(valor("bolSegredoJustica").AsString(), valor("intCartorioId").AsInteger(),
                         valor("intSetorId").AsInteger()))
        return texto;
    // The column and the case's competence decide what the masked cell shows, so the raw text goes
    // in along with them.
    return TextoEmSegredo(campo, texto, valor("intCompetenciaId").AsInteger());
}

QString TFormEscolherProcessoNovo2::PrefixoPadrao() const {
    // "%" is the LIKE wildcard: put before the typed text, it lets a name match in any position.
    // Sessions tied to a registry office get an empty prefix unless one of the two distribution
    // menus is visible.
    const bool qualquerPosicao = Sessao().CartorioId < 1 || MenuVisivel("menuPreDistribuicao") ||
                                 MenuVisivel("menuDistribuicaoExterna");
    return qualquerPosicao ? QStringLiteral("%") : QString();
}

// ---------------------------------------------------------------- show and close

void TFormEscolherProcessoNovo2::FormShow() {
    BuscaProcesso->Ativar();
    // Keeps the parties SQL as it stands at showing time, since ReabrirPartes sets the text anew
    // on every reload. A text assigned before the form is shown is therefore the one that stays in
    // use.
    textoParteVinculada_ = SqlParteVinculada->Sql();
    ProcessoEscolhido = -1;
    // Choosing a case closes the form but leaves the lookups open, while FecharClick closes them.
    // The test reopens them only in the second case.
    if (!SqlCompetencia->Active()) {
        SqlCompetencia->Open();
        dbLkpCompetencia->DefinirConsulta(*SqlCompetencia);
    }
    if (!SqlProcessoStatus->Active()) {
        SqlProcessoStatus->Open();
        dbLkpProcessoStatus->DefinirConsulta(*SqlProcessoStatus);
    }
    pgConsulta->setCurrentIndex(0);
    cbSelecionaTudo->setVisible(SelecaoMultipla);
    if (SelecaoMultipla) {
        grdProcessos->setSelectionMode(QAbstractItemView::ExtendedSelection);
        pgConsulta->setCurrentWidget(tabParte);
        // An opener can fill in the name before showing the form, and the search then starts by
        // itself.
        if (!EdtParte->text().trimmed().isEmpty()) btPesquisar->click();
    } else {
        grdProcessos->setSelectionMode(QAbstractItemView::SingleSelection);
        pgConsulta->setCurrentWidget(tabNumero);
        // Called explicitly because pgConsultaChange does nothing for the number page, and no
        // change signal comes when that page is already current.
        BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    }
}

void TFormEscolherProcessoNovo2::FecharClick() {
    // Replaces the root form's close step.
    Cancelado = true;
    SqlPrincipal->Close();
    SqlParteVinculada->Close();
    SqlProcessoStatus->Close();
    SqlCompetencia->Close();
    Close();
}

// ---------------------------------------------------------------- keys

void TFormEscolherProcessoNovo2::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // Taken before the switch, since several keys change the page and with it the focus. Key is a
    // reference: a branch that sets it to 0 has used the key up, and the others reach the base
    // form at the end.
    QWidget* focado = focusWidget();
    switch (Key) {
        case Qt::Key_F2:
            pgConsulta->setCurrentWidget(tabNumero);
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
            Key = 0;
            return;
        case Qt::Key_F3:
            pgConsulta->setCurrentWidget(tabNumero);
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
            Key = 0;
            return;
        case Qt::Key_F4:
            pgConsulta->setCurrentWidget(tabParte);
            EdtParte->setFocus();
            Key = 0;
            return;
        case Qt::Key_F5:
            pgConsulta->setCurrentWidget(tabAdvogado);
            edtAdvogado->setFocus();
            Key = 0;
            return;
        case Qt::Key_F7:
            pgConsulta->setCurrentWidget(tabNumero);
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoLeitor);
            Key = 0;
            return;
        case Qt::Key_F8:
            btPesquisar->click();
            Key = 0;
            return;
        case Qt::Key_F9:
            if (btnSelecionar->isEnabled()) btnSelecionar->click();
            Key = 0;
            return;
        case Qt::Key_Escape:
            // Escape empties the search fields and does not close the form.
            LimparCampos();
            Key = 0;
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Fields in which Enter starts the search. The number edits are not among them, so
            // their Enter goes on to the base form.
            const QList<QWidget*> pesquisam{EdtParte,
                                            dtaNascimento,
                                            intTipoDocumentoId,
                                            StrNumeroDocumento,
                                            dbLkpProcessoStatus,
                                            edtAdvogado,
                                            edtOAB,
                                            edtBoleto,
                                            edtPrecatoria};
            if (focado && pesquisam.contains(focado)) {
                Key = 0;
                // Enter does not move the focus, so the check made on leaving the field has to be
                // called here; an invalid document stops the search.
                if (focado == StrNumeroDocumento && !StrNumeroDocumentoExit()) return;
                btPesquisar->click();
                return;
            }
            if (focado == grdProcessos && SqlPrincipal->RecordCount() > 0) {
                Key = 0;
                if (ModoEscolha)
                    btnSelecionar->click();
                else
                    btDetalhar->click();
                return;
            }
            break;
        }
        default:
            break;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

void TFormEscolherProcessoNovo2::LimparCampos() {
    // Clears the three text pages whichever is showing; the number page is reset only when it is
    // current. The result grid is left as it is.
    parte_->Limpar();
    advogado_->Limpar();
    outros_->Limpar();
    if (pgConsulta->currentWidget() == tabNumero)
        BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    else
        FocarCampoDaPagina();
}

void TFormEscolherProcessoNovo2::FocarCampoDaPagina() {
    // The number page has no branch: its focus depends on the numbering mode, which
    // SetModoNumeracao handles.
    QWidget* pagina = pgConsulta->currentWidget();
    if (pagina == tabParte)
        EdtParte->setFocus();
    else if (pagina == tabAdvogado)
        edtAdvogado->setFocus();
    else if (pagina == tabOutros)
        edtBoleto->setFocus();
}

void TFormEscolherProcessoNovo2::AtualizarImprimir() {
    QWidget* pagina = pgConsulta->currentWidget();
    // Depends on the page and on the installed hook, not on there being rows. That is why
    // btnImprimirClick checks for a current row itself.
    btnImprimir->setEnabled((pagina == tabParte && ImprimirRelatorioParte) ||
                            (pagina == tabAdvogado && ImprimirRelatorioAdvogado));
}

void TFormEscolherProcessoNovo2::pgConsultaChange() {
    AtualizarImprimir();
    // Code that brings up the number page follows with SetModoNumeracao, so placing a focus here
    // would only compete with it.
    if (pgConsulta->currentWidget() != tabNumero) FocarCampoDaPagina();
}

// ---------------------------------------------------------------- documents

void TFormEscolherProcessoNovo2::intTipoDocumentoIdChange() {
    parte_->TrocarTipoDocumento();
}

bool TFormEscolherProcessoNovo2::StrNumeroDocumentoExit() {
    // Returns whether the document typed is acceptable. Both leaving the field and pressing Enter
    // in it rely on this answer.
    return parte_->DocumentoValido();
}

// ---------------------------------------------------------------- search

void TFormEscolherProcessoNovo2::PesquisarNumeroCompleto(TBuscaProcesso& busca) {
    if (busca.GetNumeroProcesso().isEmpty()) return;
    // click() runs the whole search before it returns. With a single hit that includes the modal
    // summary, or the choice and Close(), so the line after it may run with the form already
    // closed.
    btPesquisar->setFocus();
    btPesquisar->click();
    busca.MarcarPesquisaRealizada();
}

void TFormEscolherProcessoNovo2::btPesquisarClick() {
    TSessao& sessao = Sessao();
    lbQtProcessos->setText(QStringLiteral("Realizando consulta"));
    // Reset before a page is read, so a search refused halfway does not leave the party menu entry
    // on offer.
    pesquisaPorParte_ = false;
    AlterarCadastrodaParte1->setVisible(false);

    // The scope of the search: the consultation sees the whole district; the
    // chooser is narrowed to the session's registry office or sector.
    const int abrangencia = ModoEscolha ? (ConsultaAmpliada ? 9 : 2) : 8;
    const bool semCartorio =
        !ModoEscolha || AcessoIrrestrito || FiltrarPorSetor || sessao.CartorioId < 1;
    const QVariant cartorio = semCartorio ? QVariant() : QVariant(sessao.CartorioId);
    // Worked through for a session of office 12, sector 30: a plain chooser sends scope 2 with
    // office 12 and no sector; with FiltrarPorSetor it sends sector 30 and no office; with
    // AcessoIrrestrito it sends neither, even if FiltrarPorSetor is set. The consultation sends
    // scope 8 and neither.
    const QVariant setor = (ModoEscolha && FiltrarPorSetor && !AcessoIrrestrito)
                               ? QVariant(sessao.SetorId)
                               : QVariant();
    const QVariant excepcional = ConsultaExcepcional ? QVariant(QStringLiteral("S")) : QVariant();
    QWidget* pagina = pgConsulta->currentWidget();
    QVariantMap parametros;
    if (pagina == tabNumero) {
        if (BuscaProcesso->GetNumeroProcesso().isEmpty()) {
            MensagemAviso(QStringLiteral("Informe o número do processo a pesquisar."));
            BuscaProcesso->SetModoNumeracao(BuscaProcesso->ModoNumeracao());
            return;
        }
        // Read before the mode is set again below. LimparCampos uses SetModoNumeracao to reset the
        // number page, so the edits cannot be counted on after that call.
        const QStringList valores = BuscaProcesso->ParametrosNumero().Valores;
        const int modo = BuscaProcesso->ModoNumeracao();
        BuscaProcesso->SetModoNumeracao(modo);
        BuscaProcesso->MarcarPesquisaRealizada();
        if (modo == TBuscaProcesso::ModoNumeroAntigo) {
            bool inteiro = false;
            // toInt also fails when the number does not fit an int, so "3000000000" is refused
            // with the same message as "12a".
            const int numero = valores.value(0).trimmed().toInt(&inteiro);
            if (!inteiro) {
                MensagemAviso(
                    QStringLiteral("O número antigo do processo deve conter apenas dígitos."));
                return;
            }
            SqlPrincipal->setSql(kSqlPesquisaNumeroAntigo);
            parametros.insert(QStringLiteral("intProcessoId"), numero);
        } else {
            SqlPrincipal->setSql(kSqlPesquisaNumeroUnico);
            // Paired by position with the values from ParametrosNumero, so both orders have to
            // stay in step. The reader mode comes through here as well. A missing or non-numeric
            // part is sent as 0.
            const char* nomes[] = {"intNSequencial", "intNDV", "intNAno", "intNUnidadeOrigemId"};
            for (int i = 0; i < 4; ++i)
                parametros.insert(QLatin1String(nomes[i]), valores.value(i).toInt());
        }
    } else if (pagina == tabParte) {
        // A false return ends the search before SqlPrincipal is touched, so the previous result
        // stays on screen. The same holds for the other two pages.
        if (!parte_->LerPesquisa(parametros, PrefixoPadrao(), sessao.DireitoCadastroProcesso))
            return;
        pesquisaPorParte_ = true;
        SqlPrincipal->setSql(kSqlPesquisaParte);
    } else if (pagina == tabAdvogado) {
        if (!advogado_->LerPesquisa(parametros, PrefixoPadrao())) return;
        SqlPrincipal->setSql(kSqlPesquisaAdvogado);
    } else {
        if (!outros_->LerPesquisa(parametros)) return;
        SqlPrincipal->setSql(kSqlPesquisaOutros);
    }

    parametros.insert(QStringLiteral("intMunicipioComarcaId"), sessao.ComarcaId);
    parametros.insert(QStringLiteral("intLayout"), 1);
    parametros.insert(QStringLiteral("intAbrangencia"), abrangencia);
    parametros.insert(QStringLiteral("intCartorioId"), cartorio);
    parametros.insert(QStringLiteral("intSetorId"), setor);
    parametros.insert(QStringLiteral("bolExcepcional"), excepcional);
    // The SQL has to be set by now, because the parameters are looked up in it by name. An invalid
    // QVariant stands for SQL NULL and goes through Clear(), which is how a missing office or
    // sector is sent.
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) {
        Parametro& parametro = SqlPrincipal->ParamByName(it.key());
        if (it.value().isValid())
            parametro = it.value();
        else
            parametro.Clear();
    }
    AbrirPesquisa();
}

void TFormEscolherProcessoNovo2::AbrirPesquisa() {
    TSessao& sessao = Sessao();
    // Centres the label in the form's present size: at 1000 by 640, a 200 by 40 label lands at
    // (400, 300).
    pnlCarregando->move((width() - pnlCarregando->width()) / 2,
                        (height() - pnlCarregando->height()) / 2);
    {
        // Lives only for this block, so the wait is over before a single hit opens the summary
        // below, and also when one of the queries throws.
        const TEsperaPesquisa espera(pnlCarregando);
        // The registry office and sector by which the database applies the
        // secrecy rule; it believes them only when they are the user's own.
        Query escopo(sessao.Conexao, kSqlEscopoSessao);
        escopo.ParamByName("intCartorioId") = sessao.CartorioId;
        escopo.ParamByName("intSetorId") = sessao.SetorId;
        // Has to run before SqlPrincipal->Open() and on the same connection, or the search would
        // be judged by whatever scope was set earlier.
        escopo.Open();
        SqlPrincipal->Open();
    }
    // The grid marks the row it stands on; in the multiple chooser only the
    // rows the user selects count.
    if (SelecaoMultipla) {
        grdProcessos->clearSelection();
        ordemSelecao_.clear();
    }

    const int linhas = SqlPrincipal->RecordCount();
    cbListaPartes->setEnabled(linhas > 0);
    btnSelecionar->setEnabled(linhas > 0);
    btDetalhar->setEnabled(linhas > 0);
    // Needs both: the rows must come from a party search, and the party page must still be
    // current.
    AlterarCadastrodaParte1->setVisible(pesquisaPorParte_ &&
                                        pgConsulta->currentWidget() == tabParte);
    AlterarCadastrodaParte1->setEnabled(static_cast<bool>(AlterarCadastroParte));
    if (linhas > 0) {
        lbQtProcessos->setText(QStringLiteral("Foram encontrados ") + QString::number(linhas) +
                               QStringLiteral(" processos."));
        // An exact number that finds one case needs no further click. Going through the buttons
        // keeps the checks in their handlers in force.
        if (pgConsulta->currentWidget() == tabNumero) {
            if (linhas == 1) {
                if (ModoEscolha)
                    btnSelecionar->click();
                else
                    btDetalhar->click();
            }
        } else {
            // Puts the keyboard on the list, so that Enter details or chooses the current row.
            grdProcessos->setFocus();
        }
    } else {
        lbQtProcessos->setText(QStringLiteral("Não foram encontrados processos."));
        // An empty result has no row to scroll to, and SqlPrincipalAfterScroll returns early
        // without one. The warning and the parties of the earlier case have to be taken away here.
        PainelAviso->Exibir(false);
        if (cbListaPartes->isChecked()) SqlParteVinculada->Close();
    }
}

// ---------------------------------------------------------------- current row and parties

void TFormEscolherProcessoNovo2::SqlPrincipalAfterScroll() {
    // No current row, as after an empty search: there are no fields to read.
    if (SqlPrincipal->RecNo() < 1) return;
    const int processo = SqlPrincipal->FieldByName("intProcessoId").AsInteger();
    const int comarca = SqlPrincipal->FieldByName("intMunicipioComarcaId").AsInteger();
    // Goes to the database each time the current row changes, so further work added here slows
    // down moving through the list.
    PainelAviso->Exibir(
        TPainelAvisoGp412012::ExistemPartesSemDocumento(comarca, processo, Sessao().Conexao));
    // isHidden() tells whether the group itself was hidden, whereas isVisible() would also be
    // false while the form is not on screen.
    if (!grpPartes->isHidden()) ReabrirPartes();
}

void TFormEscolherProcessoNovo2::ReabrirPartes() {
    SqlParteVinculada->Close();
    // Falls back to the built-in text when FormShow has not stored one. The parameters are bound
    // after this, since they belong to the new text.
    SqlParteVinculada->setSql(textoParteVinculada_.isEmpty() ? kSqlParteVinculada
                                                             : textoParteVinculada_);
    SqlParteVinculada->ParamByName("intProcessoId") =
        SqlPrincipal->FieldByName("intProcessoId").AsInteger();
    // The district comes from the row, because a case id is looked up together with its district.
    SqlParteVinculada->ParamByName("intMunicipioComarcaId") =
        SqlPrincipal->FieldByName("intMunicipioComarcaId").AsInteger();
    SqlParteVinculada->Open();
}

void TFormEscolherProcessoNovo2::MostrarPartes(bool mostrar) {
    if (!mostrar) {
        SqlParteVinculada->Close();
        grpPartes->hide();
        return;
    }
    // Must come before the moves below: SqlPrincipalAfterScroll loads the parties only when the
    // group is not hidden.
    grpPartes->show();
    // One row forward and back runs the row step, which loads the parties.
    if (SqlPrincipal->RecNo() < SqlPrincipal->RecordCount()) {
        // On row 1 of 3 this goes to 2 and back to 1, loading the parties twice and ending where
        // it began. On the last row the other branch moves the opposite way.
        SqlPrincipal->Next();
        SqlPrincipal->Prior();
    } else if (SqlPrincipal->RecNo() > 1) {
        SqlPrincipal->Prior();
        SqlPrincipal->Next();
    } else {
        // A single row has no neighbour to move to, so the row step is called directly.
        SqlPrincipalAfterScroll();
    }
}

void TFormEscolherProcessoNovo2::cbListaPartesClick() {
    MostrarPartes(cbListaPartes->isChecked() && SqlPrincipal->RecordCount() > 0);
}

// ---------------------------------------------------------------- choosing

void TFormEscolherProcessoNovo2::btDetalharClick() {
    if (ValidaEscolhaProcesso()) {
        auto resumo = std::make_unique<TFormResumoProcesso>(this);
        // Closed first so that the new parameters take effect when it opens again.
        resumo->SqlProcesso->Close();
        resumo->SqlProcesso->ParamByName("intProcessoId") =
            SqlPrincipal->FieldByName("intProcessoId").AsInteger();
        resumo->SqlProcesso->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        resumo->SqlProcesso->Open();
        // A case that the summary query does not find opens nothing. The summary is destroyed at
        // the end of this block, before its parent.
        if (!resumo->SqlProcesso->IsEmpty()) resumo->exec();
    }
    // Returns the user to the search field, ready for the next case, whether or not the summary
    // opened.
    if (pgConsulta->currentWidget() == tabNumero)
        BuscaProcesso->SetModoNumeracao(BuscaProcesso->ModoNumeracao());
    else
        FocarCampoDaPagina();
}

void TFormEscolherProcessoNovo2::btnSelecionarClick() {
    if (!ModoEscolha) {
        btDetalharClick();
        return;
    }
    if (!SelecaoMultipla) {
        // Covers both no search yet and a result without a current row. It comes before the
        // secrecy check, which would return silently here.
        if (!SqlPrincipal->Active() || SqlPrincipal->RecNo() < 1) {
            MensagemAviso(QStringLiteral("Selecione um número de processo!"));
            return;
        }
        if (!ValidaEscolhaProcesso()) return;
        ProcessoEscolhido = SqlPrincipal->FieldByName("intProcessoId").AsInteger();
        Close();
        return;
    }
    if (ordemSelecao_.isEmpty()) {
        MensagemAviso(QStringLiteral("Nenhum processo selecionado!"));
        return;
    }
    const auto resultado = SqlPrincipal->Result();
    const int coluna = resultado->IndiceColuna(QLatin1String("intProcessoId"));
    ProcessosEscolhidos.clear();
    // Follows the marking order, not the grid order, and ends each id with a comma. Marking the
    // row of case 31 and then that of case 20 gives "31,20,", so whoever splits the list has to
    // expect the trailing comma.
    for (int linha : ordemSelecao_)
        ProcessosEscolhidos += Campo(resultado.get(), linha, coluna).AsString() + u',';
    Close();
}

void TFormEscolherProcessoNovo2::cbSelecionaTudoClick() {
    // Both calls go through selectionChanged, which keeps ordemSelecao_ in step; the list needs no
    // update here.
    if (cbSelecionaTudo->isChecked())
        grdProcessos->selectAll();
    else
        grdProcessos->clearSelection();
}

// ---------------------------------------------------------------- printing and the party register

void TFormEscolherProcessoNovo2::btnImprimirClick() {
    const bool paginaParte = pgConsulta->currentWidget() == tabParte;
    // The reports are keyed by ItemId, so a row without one cannot be printed even though it names
    // a case.
    if (!SqlPrincipal->Active() || SqlPrincipal->RecNo() < 1 ||
        SqlPrincipal->FieldByName("ItemId").IsNull()) {
        MensagemAviso(
            paginaParte
                ? QStringLiteral("Selecione uma parte para imprimir o relatório de processos.")
                : QStringLiteral("Selecione um advogado para imprimir o relatório de processos."));
        return;
    }
    const int itemId = SqlPrincipal->FieldByName("ItemId").AsInteger();
    const int comarca = Sessao().ComarcaId;
    if (paginaParte && ImprimirRelatorioParte) {
        FiltroRelatorioParte filtro;
        filtro.ParteId = itemId;
        filtro.ComarcaId = comarca;
        // "A" when Autor is marked, "P" when Reu is, and otherwise the "%" wildcard for either
        // side.
        filtro.Polo = Autor->isChecked() ? QStringLiteral("A")
                      : Reu->isChecked() ? QStringLiteral("P")
                                         : QStringLiteral("%");
        // The filter applies only with the box unticked and a value picked; otherwise the fields
        // keep their defaults. The status below follows the same rule.
        if (!chkCompetencia->isChecked() && !dbLkpCompetencia->LookupValue().isEmpty()) {
            filtro.CompetenciaId = dbLkpCompetencia->LookupValue().toInt();
            filtro.Competencia = dbLkpCompetencia->DisplayValue();
        }
        if (!chkProcessoStatus->isChecked() && !dbLkpProcessoStatus->LookupValue().isEmpty()) {
            filtro.StatusId = dbLkpProcessoStatus->LookupValue().toInt();
            filtro.Status = dbLkpProcessoStatus->DisplayValue();
        }
        ImprimirRelatorioParte(this, filtro);
    } else if (!paginaParte && ImprimirRelatorioAdvogado) {
        ImprimirRelatorioAdvogado(this, itemId, comarca);
    }
}

void TFormEscolherProcessoNovo2::AlterarCadastrodaParte1Click() {
    // Repeats the conditions under which the menu entry is enabled, because the action can be
    // triggered without the menu having been refreshed.
    if (!AlterarCadastroParte || !SqlPrincipal->Active() || SqlPrincipal->RecNo() < 1) return;
    const Campo parte = SqlPrincipal->FieldByName("ItemId");
    // A row without a party id has no register to open, and the command ends without a message.
    if (parte.IsNull()) return;
    AlterarCadastroParte(this, parte.AsInteger());
}
