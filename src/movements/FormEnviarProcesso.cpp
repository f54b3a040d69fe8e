/*
 * Sends cases from the session's sector to another one in two steps. Picking a case in the "A
 * Enviar" grid puts it in the user's batch, picking it in "Enviados" takes it out, and SalvarClick
 * then moves the whole batch. Both grids come from one base query and differ in whether a batch
 * row exists, so they are reopened together after each change to the batch. When the session sends
 * by destination, the lists wait until a destination sector is applied; otherwise they open with
 * the form. Closing the form empties the batch.
 */
#include "movements/FormEnviarProcesso.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FiltroPorData.h"
#include "framework/FormBasicoProcesso.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "movements/FormProtocolosProcessosEnviados.h"
#include "movements/FormRelatorioProtocoloEnviarReceber.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// The sectors the session's sector may send to, in the district.
const QString kSqlDestino = QStringLiteral(
    "select A.intsetordestinoid, C.strsetor"
    "  from tblsetorremessa A"
    "  join tblMunicipioSetor B on B.intSetorId = A.intSetorDestinoId"
    "   and B.intMunicipioId = :intMunicipioComarcaId"
    "  join tblsetor C on C.intSetorId = A.intsetordestinoid"
    " where A.intsetororigemid = :intSetorId"
    " order by C.strsetor");

// The columns and joins of both lists: the case, its current distribution
// and last movement, the sector serving its registry office (the list's
// "Destino") and the sector it lies in, and the user's send batch. A case
// that was never moved has no last movement and still lists.
const QString kSqlColunas = QStringLiteral(
    "select p.intprocessoid, c.strClasseCNJ, so.intSetorId as IntSetorOrigemId,"
    "       so.strSetor as StrSetorOrigem, sd.intSetorId as IntSetorDestinoId,"
    "       sd.strSetor as StrSetorDestino, m.dtaMovimento as dtaUltimoMovimento,"
    "       d.dtaDistribuicao as dtaultimadistribuicao,"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico"
    "  from tblProcesso p"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "%1"
    "  left join tblMovimento m on m.intMovimentoId = r.intMovimentoId"
    "   and m.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  left join tblMunicipioSetor msd on msd.intCartorioId = d.intCartorioId"
    "   and msd.intMunicipioId = d.intMunicipioComarcaId"
    "  left join tblSetor sd on sd.intSetorId = msd.intSetorId"
    "  left join tblSetor so on so.intSetorId = p.intSetorId"
    "  left join tblprotocolo pr on pr.IntProcessoId = p.intProcessoId"
    "   and pr.IntSetorId = :IntSetorIdLote and pr.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "   and pr.bolprotocolo = 1 and pr.IntUsuarioId = :IntUsuarioId and pr.intTipoItem = 1"
    "  left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId"
    " where p.intSetorId = :IntSetorId and p.intMunicipioComarcaId = :IntMunicipioComarcaId"
    "   and coalesce(r.intMovimentoRecebimentoid, 0) >= coalesce(r.intmovimentoremessaid, 0)");
// Takes the place of "%1" in kSqlColunas for the "A Enviar" list alone. It supplies the alias h
// that kSqlCondicaoAEnviar tests, so the two must be used together.
const QString kSqlJuncaoStatus = QStringLiteral(
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
    "r.intProcessoStatusHistoricoId"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId");
// pr comes from a left join on the user's batch, so a null key means the case is not in it yet.
// kSqlCondicaoEnviados asks the opposite, which keeps a case from showing in both lists. Status is
// tested only here: a case already in the batch stays in "Enviados" whatever its status.
const QString kSqlCondicaoAEnviar =
    QStringLiteral(" and h.intProcessoStatusId not in (4, 5, 7, 8) and pr.intProtocoloId is null");
const QString kSqlCondicaoEnviados = QStringLiteral(" and pr.intProtocoloId is not null");
const QString kSqlCondicaoDestino = QStringLiteral(" and msd.intSetorId = :intSetorDestinoId");
const QString kSqlCondicaoDe = QStringLiteral(" and d.dtaDistribuicao >= :dtaFiltroInicio");
// The end date counts in full, even when the column holds a time: with 10/03 typed, the test is
// "before 11/03 at midnight", so a distribution at 15:00 on the 10th is listed.
const QString kSqlCondicaoAte = QStringLiteral(" and d.dtaDistribuicao < :dtaFiltroFim::date + 1");
const QString kSqlOrdem = QStringLiteral(" order by p.intprocessoid");

// Counts instead of fetching, so one row comes back even for a case with no subjects.
const QString kSqlQtdAssunto = QStringLiteral(
    "SELECT count(*) as QtdAssunto from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The sector that serves the case's registry office, by its current distribution.
const QString kSqlSetorDoCartorio = QStringLiteral(
    "select ms.intSetorId from tblProcessoReferencia r"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  join tblMunicipioSetor ms on ms.intCartorioId = d.intCartorioId"
    "   and ms.intMunicipioId = d.intMunicipioComarcaId"
    " where r.intProcessoId = :intProcessoId and r.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by ms.intSetorId limit 1");

// Shared by both grids. The first part of each entry, up to the tab, names a column returned by
// kSqlColunas, so an alias renamed there must be renamed here as well.
const QStringList kColunas = {QStringLiteral("strNumeroUnico\t31\tProcesso nº"),
                              QStringLiteral("intprocessoid\t9\tNº Antigo"),
                              QStringLiteral("strClasseCNJ\t22\tClasse"),
                              QStringLiteral("StrSetorOrigem\t20\tOrigem"),
                              QStringLiteral("StrSetorDestino\t20\tDestino"),
                              QStringLiteral("dtaUltimoMovimento\t16\tÚltimo Movto"),
                              QStringLiteral("dtaultimadistribuicao\t16\tÚlt. Distribuição")};

// Reads the day first, so "05/03/2024" is 5 March. Other text gives an invalid date;
// BtnFiltrarClick keeps a text only when its field holds a valid date.
QDate DataDigitada(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// Builds the controls and wires them, but opens no query: the lists depend on the session and on
// the destination, which FormShow and the handlers deal with.
TFormEnviarProcesso::TFormEnviarProcesso(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Enviar Processos"));
    Titulo->setText(QStringLiteral("Enviar Processos"));
    resize(1080, 640);
    Inserir->setEnabled(false);
    Imprimir->setEnabled(false);
    Localizar->setText(QStringLiteral("&Visualizar"));
    // The two lists are the form's own grids: the base's record navigator
    // and counter would walk an empty main query.
    ToolBar3->hide();
    QtdRegistros->hide();
    // The base's delete button is reused to empty the batch; see ApagarClick.
    Apagar->setText(QStringLiteral("&Cancelar"));
    btn1 = NovoBotao(ToolBar2, QStringLiteral("btn1"), QStringLiteral("Enviados"),
                     QStringLiteral("Verificar lotes enviados"));
    connect(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    SqlPrincipal->Tag = 1;  // the lists are this form's own

    TSessao& sessao = Sessao();
    SqlDestino = new TADOQuery(this, QStringLiteral("SqlDestino"), sessao.Conexao, kSqlDestino);
    SqlDestino->Tag = 1;
    SqlAenviar = new TADOQuery(this, QStringLiteral("SqlAenviar"), sessao.Conexao);
    SqlAenviar->Tag = 1;
    DsSqlAenviar = new TDataSource(this, QStringLiteral("DsSqlAenviar"), SqlAenviar);
    SqlEnviados = new TADOQuery(this, QStringLiteral("SqlEnviados"), sessao.Conexao);
    SqlEnviados->Tag = 1;
    DsSqlEnviados = new TDataSource(this, QStringLiteral("DsSqlEnviados"), SqlEnviados);
    // Both lists record the case under their cursor in processoAtual_, which LocalizarClick opens.
    // An empty or closed list leaves the last value alone.
    for (TADOQuery* lista : {SqlAenviar, SqlEnviados})
        lista->AfterScroll = [this](TADOQuery& q) {
            if (q.Active() && !q.IsEmpty())
                processoAtual_ = q.FieldByName("intprocessoid").AsInteger();
        };

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* topo = new QHBoxLayout;

    auto* destino = new QGroupBox(QStringLiteral("Setor de Destino"), AreaCliente);
    destino->setObjectName(QStringLiteral("grpSetorDestino"));
    auto* destinoLayout = new QVBoxLayout(destino);
    IntSetorDestinoId = new TwwDBLookupCombo(destino, QStringLiteral("IntSetorDestinoId"));
    IntSetorDestinoId->LookupField = QStringLiteral("intsetordestinoid");
    IntSetorDestinoId->Selected = {QStringLiteral("strsetor\t40\tSetor")};
    IntSetorDestinoId->setMinimumWidth(280);
    // Only a non-empty value marks the destination as changed. The mark is what lets
    // IntSetorDestinoIdExit do its work, so leaving the field untouched does not reopen the lists.
    connect(IntSetorDestinoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this](const QString& valor) {
                if (!valor.isEmpty()) setorDestinoAlterado_ = true;
            });
    // A destination picked from the list applies at once: the clerk should
    // not have to leave the field (or press an unrelated button) to see it.
    connect(IntSetorDestinoId, &QComboBox::activated, this, [this] { IntSetorDestinoIdExit(); });
    destinoLayout->addWidget(IntSetorDestinoId);
    destinoLayout->addStretch();
    topo->addWidget(destino);

    const FiltroPorData filtro =
        CriarFiltroPorData(AreaCliente, QStringLiteral("Filtro por Data de Distribução "));
    DtaInicio = filtro.DtaInicio;
    DtaFim = filtro.DtaFim;
    BtnFiltrar = filtro.BtnFiltrar;
    LblFiltroStatus = filtro.LblFiltroStatus;
    connect(BtnFiltrar, &QPushButton::clicked, this, [this] { BtnFiltrarClick(); });
    topo->addWidget(filtro.Caixa);

    pesquisaRapida = new TPesquisaRapida(AreaCliente, *Eventos);
    pesquisaRapida->setTitle(QStringLiteral("Pesquisa rápida"));
    // The quick search walks the cases still to be sent, not those already in the batch.
    pesquisaRapida->Lista = [this] { return static_cast<Query*>(SqlAenviar); };
    // Makes sure there is a list to search. Returning false means the search should not go on, as
    // when no destination has been chosen.
    pesquisaRapida->AntesDePesquisar = [this] {
        // Sending by destination, the search looks among the cases of the
        // destination shown, never among every office's cases.
        if (ModoDestino() && !destinoAplicado_) {
            if (IntSetorDestinoId->LookupValue().isEmpty()) {
                ShowMessage(QStringLiteral("Escolha um setor de destino."));
                IntSetorDestinoId->setFocus();
                return false;
            }
            // The flag must be set before the lists are opened, because both SQL builders read it
            // to add the destination condition. Clearing the change mark keeps
            // IntSetorDestinoIdExit from opening the same lists again when the field is left.
            destinoAplicado_ = true;
            setorDestinoAlterado_ = false;
            AbrirEnviados_();
            AbrirAEnviar();
        }
        // Without sending by destination, or with one already applied, the list is opened only if
        // it is closed, so a search does not reload it each time.
        if (!SqlAenviar->Active()) AbrirAEnviar();
        return true;
    };
    // The focus goes to the grid so that Enter adds the case just found to the batch.
    connect(pesquisaRapida, &TPesquisaRapida::Encontrado, this, [this] { dbgAEnviar->setFocus(); });
    topo->addWidget(pesquisaRapida, 1);
    corpo->addLayout(topo);

    // Builds one titled list: group, hint, grid and copy menu. The names passed in also form the
    // object names, so "dbgAEnviar" gives the hint "dbgAEnviarDica".
    auto grade = [this, corpo](const QString& nomeGrupo, const QString& titulo, const QString& dica,
                               const QString& nome, TDataSource* fonte, TADOQuery* lista) {
        auto* grupo = new QGroupBox(titulo, AreaCliente);
        grupo->setObjectName(nomeGrupo);
        auto* layout = new QVBoxLayout(grupo);
        layout->addWidget(Rotulo(grupo, nome + QStringLiteral("Dica"), dica));
        auto* g = new TwwDBGrid(grupo, nome);
        g->SetSelected(kColunas);
        g->SetDataSource(fonte);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* menu = MenuCopiar(g, lista);
        // The point arrives in the coordinates of the grid's viewport, not of the whole widget, so
        // it is the viewport that maps it to the screen; otherwise the menu would open shifted by
        // the headers.
        connect(g, &QWidget::customContextMenuRequested, this,
                [g, menu](const QPoint& ponto) { menu->popup(g->viewport()->mapToGlobal(ponto)); });
        layout->addWidget(g, 1);
        corpo->addWidget(grupo, 1);
        return g;
    };
    dbgAEnviar = grade(QStringLiteral("grpAEnviar"), QStringLiteral("A Enviar"),
                       QStringLiteral("Tecle <Enter> ou dê Duplo Click no Processo a Enviar"),
                       QStringLiteral("dbgAEnviar"), DsSqlAenviar, SqlAenviar);
    dbgEnviados = grade(QStringLiteral("grpEnviados"), QStringLiteral("Enviados"),
                        QStringLiteral("Tecle <Enter> ou dê Duplo Click no Processo Enviado"),
                        QStringLiteral("dbgEnviados"), DsSqlEnviados, SqlEnviados);
    connect(dbgAEnviar, &QAbstractItemView::doubleClicked, this, [this] { dbgAEnviarDblClick(); });
    connect(dbgEnviados, &QAbstractItemView::doubleClicked, this,
            [this] { dbgEnviadosDblClick(); });
    // Qt tells the main Enter key from the one on the numeric keypad, so both codes are tested.
    connect(dbgAEnviar, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) dbgAEnviarEnter();
    });
    connect(dbgEnviados, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) dbgEnviadosDblClick();
    });
    // Moving between the grids does not scroll either list, so receiving the focus runs
    // AfterScroll by hand. Without it, "Visualizar" would open the last case scrolled to in the
    // other grid.
    Eventos->Registrar({{QStringLiteral("IntSetorDestinoId"), QuandoControle::Sair,
                         [this] { IntSetorDestinoIdExit(); }},
                        {QStringLiteral("dbgAEnviar"), QuandoControle::Recebeu,
                         [this] { SqlAenviar->AfterScroll(*SqlAenviar); }},
                        {QStringLiteral("dbgEnviados"), QuandoControle::Recebeu,
                         [this] { SqlEnviados->AfterScroll(*SqlEnviados); }}});

    // Held as a callable that SalvarClick runs inside a try block, so an exception thrown while
    // printing ends there.
    ImprimirProtocolo = [this](const QList<int>& enviados) {
        ImprimirProtocoloEnviados(this, enviados);
    };
    AbrirEnviados = [this] {
        FormCriado<TFormProtocolosProcessosEnviados> lista =
            TFormModelo::Criar<TFormProtocolosProcessosEnviados>(this);
        lista->exec();
    };
}

// The menu belongs to the grid and is deleted with it. Its actions read the list when triggered,
// so they copy the case current at that moment.
QMenu* TFormEnviarProcesso::MenuCopiar(TwwDBGrid* grade, TADOQuery* lista) {
    auto* menu = new QMenu(grade);
    menu->setObjectName(grade->objectName() + QStringLiteral("Menu"));
    QAction* antigo = menu->addAction(QStringLiteral("Copiar nº processo antigo"));
    antigo->setObjectName(grade->objectName() + QStringLiteral("CopiarAntigo"));
    connect(antigo, &QAction::triggered, this, [this, lista] { Copiar(*lista, 1); });
    QAction* unico = menu->addAction(QStringLiteral("Copiar numeração única"));
    unico->setObjectName(grade->objectName() + QStringLiteral("CopiarUnico"));
    connect(unico, &QAction::triggered, this, [this, lista] { Copiar(*lista, 2); });
    return menu;
}

// Read from the session on each call and not kept, so AbrirEnvioDoProcesso can switch the mode on
// before showing the form.
bool TFormEnviarProcesso::ModoDestino() const {
    return Sessao().EnvioPorSetorDestino;
}

// Adds a condition only when its value is set. AplicarParametros tests the same flags and must
// stay in step, so that each parameter in the text is bound and none is bound that the text lacks.
// With a start date alone, dtaFiltroInicio appears and dtaFiltroFim does not.
QString TFormEnviarProcesso::SqlProcessosAEnviar() const {
    QString sql = kSqlColunas.arg(kSqlJuncaoStatus) + kSqlCondicaoAEnviar;
    if (destinoAplicado_) sql += kSqlCondicaoDestino;
    if (!filtroDe_.isEmpty()) sql += kSqlCondicaoDe;
    if (!filtroAte_.isEmpty()) sql += kSqlCondicaoAte;
    return sql + kSqlOrdem;
}

QString TFormEnviarProcesso::SqlProcessosEnviados() const {
    // The empty argument removes the "%1" mark, since this list needs no status join. The date
    // filter is left out as well: the batch is shown whole, including cases outside the dates
    // chosen.
    QString sql = kSqlColunas.arg(QString()) + kSqlCondicaoEnviados;
    if (destinoAplicado_) sql += kSqlCondicaoDestino;
    return sql + kSqlOrdem;
}

void TFormEnviarProcesso::AplicarParametros(TADOQuery& lista, bool comFiltro) const {
    const TSessao& sessao = Sessao();
    // The sector is bound twice because the query uses it in two roles: here it picks the batch
    // rows, and as IntSetorId it picks the cases lying in the sector.
    lista.ParamByName("IntSetorIdLote") = sessao.SetorId;
    lista.ParamByName("IntUsuarioId") = sessao.UsuarioId;
    lista.ParamByName("IntSetorId") = sessao.SetorId;
    lista.ParamByName("IntMunicipioComarcaId") = sessao.ComarcaId;
    if (destinoAplicado_)
        lista.ParamByName("intSetorDestinoId") = IntSetorDestinoId->LookupValue().toInt();
    // comFiltro is false for the "Enviados" list, whose text has no date parameters even while a
    // filter is in force.
    if (comFiltro && !filtroDe_.isEmpty())
        lista.ParamByName("dtaFiltroInicio") = DataDigitada(filtroDe_);
    if (comFiltro && !filtroAte_.isEmpty())
        lista.ParamByName("dtaFiltroFim") = DataDigitada(filtroAte_);
}

void TFormEnviarProcesso::AbrirAEnviar() {
    // The text itself changes with the destination and the dates, so the query is closed,
    // rewritten and bound afresh each time.
    SqlAenviar->Close();
    SqlAenviar->setSql(SqlProcessosAEnviar());
    AplicarParametros(*SqlAenviar, true);
    SqlAenviar->Open();
}

void TFormEnviarProcesso::AbrirEnviados_() {
    SqlEnviados->Close();
    SqlEnviados->setSql(SqlProcessosEnviados());
    AplicarParametros(*SqlEnviados, false);
    SqlEnviados->Open();
}

// Reopens both lists, because a case that enters or leaves the batch changes sides. Use this after
// any change to the batch, not one of the two alone.
void TFormEnviarProcesso::ReabrirListas() {
    CursorEspera ampulheta;
    AbrirAEnviar();
    AbrirEnviados_();
}

void TFormEnviarProcesso::FormShow() {
    TFormBasico::FormShow();
    // Repeated from the constructor so that these states hold after the base's own FormShow has
    // run.
    Inserir->setEnabled(false);
    Imprimir->setEnabled(false);
    TSessao& sessao = Sessao();
    setorDestinoAlterado_ = false;
    // Each showing starts with no destination applied; until one is, no list is limited by
    // destination.
    destinoAplicado_ = false;
    SqlDestino->Close();
    SqlDestino->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlDestino->ParamByName("intSetorId") = sessao.SetorId;
    SqlDestino->Open();
    IntSetorDestinoId->DefinirConsulta(*SqlDestino);
    pesquisaRapida->Reiniciar();
    if (!SetorDestinoInicial.isEmpty()) IntSetorDestinoId->SetLookupValue(SetorDestinoInicial);
    // Opened for one case, the form goes to that case's sector and searches for it, and opening
    // the lists is left to the search's AntesDePesquisar. The flag is cleared so that a later
    // showing follows the normal path.
    if (AbertoComProcesso) {
        IntSetorDestinoId->SetLookupValue(QString::number(SetorDestinoProcesso));
        pesquisaRapida->PesquisarNumeroAntigo(ProcessoInicialId);
        AbertoComProcesso = false;
    } else if (!ModoDestino()) {
        // Nothing to choose first: the sector's cases are listed at once.
        ReabrirListas();
    }
    // Cleared again because the values set above may have marked the destination as changed,
    // though the user has touched nothing.
    setorDestinoAlterado_ = false;
}

void TFormEnviarProcesso::FormActivate() {
    TFormBasico::FormActivate();
    IntSetorDestinoId->setFocus();
}

// Runs both when a sector is picked and when the field is left; the change mark makes the second
// call return at once. Only when sending by destination does the choice narrow the lists.
// Otherwise it just names where SalvarClick will send the batch.
void TFormEnviarProcesso::IntSetorDestinoIdExit() {
    if (!setorDestinoAlterado_) return;
    if (IntSetorDestinoId->LookupValue().isEmpty()) {
        ShowMessage(QStringLiteral("Escolha um setor de destino."));
        IntSetorDestinoId->setFocus();
        // The mark is kept on this path, so leaving the field while it is still empty asks again.
        return;
    }
    if (ModoDestino()) {
        destinoAplicado_ = true;
        ReabrirListas();
    }
    setorDestinoAlterado_ = false;
}

bool TFormEnviarProcesso::ProcessoTemAssunto(int processoId) {
    Query assuntos(Sessao().Conexao, kSqlQtdAssunto);
    assuntos.ParamByName("intProcessoId") = processoId;
    assuntos.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    assuntos.Open();
    return assuntos.FieldByName("QtdAssunto").AsInteger() > 0;
}

// Puts the current case in the batch. The subject check applies only when sending by destination,
// and a case that fails it stays in "A Enviar" with the batch unchanged.
void TFormEnviarProcesso::AdicionarProcesso(bool verificarAssunto) {
    if (!SqlAenviar->Active() || SqlAenviar->IsEmpty()) return;
    // Read before the lists are reopened, since that closes the query and loses the current row.
    const int processoId = SqlAenviar->FieldByName("intprocessoid").AsInteger();
    if (verificarAssunto && ModoDestino() && !ProcessoTemAssunto(processoId)) {
        MessageDlg(QStringLiteral("O processo ") + QString::number(processoId) +
                       QStringLiteral(" não possui assunto vinculado, portanto não poderá ser "
                                      "enviado no momento."),
                   TipoMensagem::Erro, Botoes::Ok);
        return;
    }
    protocolo_.InserirProtocolo(processoId);
    ReabrirListas();
    dbgAEnviar->setFocus();
}

void TFormEnviarProcesso::dbgAEnviarDblClick() {
    AdicionarProcesso(true);
}

// Enter checks the subjects as the double click does: a case the procedure
// would send without them must not slip in by the keyboard.
void TFormEnviarProcesso::dbgAEnviarEnter() {
    AdicionarProcesso(true);
}

// The way back from AdicionarProcesso: the case leaves the batch and can show in "A Enviar" again,
// provided its status and the date filter allow it.
void TFormEnviarProcesso::dbgEnviadosDblClick() {
    if (!SqlEnviados->Active() || SqlEnviados->IsEmpty()) return;
    protocolo_.ExcluirProtocolo(SqlEnviados->FieldByName("intprocessoid").AsInteger());
    ReabrirListas();
    dbgEnviados->setFocus();
}

// Cancels the whole batch at once, without asking. Cases already moved by SalvarClick are not
// brought back by this.
void TFormEnviarProcesso::ApagarClick() {
    protocolo_.LimparTudo();
    ReabrirListas();
    dbgAEnviar->setFocus();
}

void TFormEnviarProcesso::FormClose(TCloseAction& Action) {
    // A failure to empty the batch must not keep the form open, so it is swallowed and the base's
    // close still runs.
    try {
        protocolo_.LimparTudo();
    } catch (const std::exception&) {
        // The batch is the user's own and is emptied again on the next close.
    }
    TFormBasico::FormClose(Action);
}

// Moves the whole batch in this order: find the movement type, check for a refusal, check the
// destination, confirm, offer the printout, reopen the lists. The early returns before Confirmar
// move nothing and leave the batch in place.
void TFormEnviarProcesso::SalvarClick() {
    CursorEspera ampulheta;
    // The normal cursor comes back at once because messages may follow; the hourglass returns only
    // around Confirmar.
    ampulheta.Restaurar();
    const std::optional<TProtocoloEnvioReceber::TipoMovimento> tipo =
        protocolo_.BuscarTipoMovimento();
    // A list not opened yet counts as an empty batch.
    const int casosNoLote = SqlEnviados->Active() ? SqlEnviados->RecordCount() : 0;
    // A missing movement type has to be refused here, because *tipo is read further down with no
    // other test.
    if (const std::optional<Recusa> recusa =
            RecusaEnvioProtocolo({tipo.has_value(), casosNoLote})) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    const QString destino = IntSetorDestinoId->LookupValue();
    QList<TProtocoloEnvioReceber::Caso> casos;
    // The cases are copied out first, so that Confirmar and the messages work from a fixed list
    // and not from the query's cursor. Each one carries its origin, the session's sector, and the
    // chosen destination.
    for (SqlEnviados->First(); !SqlEnviados->Eof(); SqlEnviados->Next())
        casos.append({SqlEnviados->FieldByName("intprocessoid").AsInteger(), Sessao().SetorId,
                      destino.toInt()});
    TProtocoloEnvioReceber::Confirmacao feito;
    // With no destination chosen, each case in the batch gets its own warning and nothing is sent:
    // three cases give three messages.
    if (destino.isEmpty()) {
        for (const auto& caso : casos)
            MessageDlg(QStringLiteral("Não foi possível Enviar Processo! - ") +
                           QString::number(caso.processoId),
                       TipoMensagem::Aviso, Botoes::Ok);
        return;
    }
    {
        // The inner block ends the hourglass before the question about printing appears.
        CursorEspera espera;
        feito = protocolo_.Confirmar(
            casos, *tipo,
            TextoMovimentoEnvio(tipo->descricao, IntSetorDestinoId->DisplayValue(), Sessao().Login,
                                Sessao().UsuarioId));
    }
    // When no case moved there is nothing to print and the lists are left as they are.
    if (feito.movidos.isEmpty()) return;
    if (Confirmar(QStringLiteral("Deseja imprimir o protocolo do(s) Processo(s) Enviado(s)?"))) {
        try {
            // Only the cases that did move go on the printout. They have moved by now, so a
            // printing failure shows a message and the lists are still reopened.
            ImprimirProtocolo(feito.movidos);
        } catch (const std::exception&) {
            MensagemErro(QStringLiteral("Não foi possível imprimir o protocolo."));
        }
    }
    ReabrirListas();
}

// Opens the summary of the case last visited in either grid. It does nothing before a case has
// been visited or while no summary opener is set.
void TFormEnviarProcesso::LocalizarClick() {
    if (processoAtual_ <= 0 || !TFormBasicoProcesso::AbrirResumoProcesso) return;
    TFormBasicoProcesso::AbrirResumoProcesso(this, QString::number(processoAtual_),
                                             Sessao().ComarcaId);
}

void TFormEnviarProcesso::BtnFiltrarClick() {
    if (!SqlAenviar->Active()) return;
    // A field without a valid date counts as no limit on that side, so filtering with both fields
    // blank removes the filter.
    const QString de = DtaInicio->Date().isValid() ? DtaInicio->text().trimmed() : QString();
    const QString ate = DtaFim->Date().isValid() ? DtaFim->text().trimmed() : QString();
    filtroDe_ = de;
    filtroAte_ = ate;
    // The status label tells which filter is in force, since the date fields are emptied below.
    // The limits live on in filtroDe_ and filtroAte_ and apply each time "A Enviar" is reopened.
    LblFiltroStatus->setText(TextoFiltroStatus(de, ate));
    {
        CursorEspera ampulheta;
        AbrirAEnviar();
    }
    DtaInicio->clear();
    DtaFim->clear();
}

void TFormEnviarProcesso::btn1Click() {
    AbrirEnviados();
}

// 1 copies the old number and any other value the unique one. The unique number comes as the query
// pads it, with zeros on the left up to 25 characters, so a case without one copies 25 zeros.
void TFormEnviarProcesso::Copiar(TADOQuery& lista, int qual) {
    if (!lista.Active() || lista.IsEmpty()) return;
    QApplication::clipboard()->setText(qual == 1 ? lista.FieldByName("intprocessoid").AsString()
                                                 : lista.FieldByName("strNumeroUnico").AsString());
}

// Opens the form for one case, already aimed at the sector that serves its registry office. The
// session is switched to sending by destination first, since ModoDestino reads it as soon as the
// form is shown.
void AbrirEnvioDoProcesso(QWidget* dono, int processoId) {
    TSessao& sessao = Sessao();
    sessao.EnvioPorSetorDestino = true;
    Query setor(sessao.Conexao, kSqlSetorDoCartorio);
    setor.ParamByName("intProcessoId") = processoId;
    setor.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    setor.Open();
    // 0 stands for no sector found; SetorDestinoInicial is then left empty, so FormShow does not
    // preselect from it.
    const int setorId = setor.IsEmpty() ? 0 : setor.FieldByName("intSetorId").AsInteger();
    FormCriado<TFormEnviarProcesso> form = TFormModelo::Criar<TFormEnviarProcesso>(dono);
    form->pesquisaRapida->Entrada()->SetTextoNumero(QString::number(processoId));
    form->SetorDestinoInicial = setorId > 0 ? QString::number(setorId) : QString();
    form->SetorDestinoProcesso = setorId;
    // These fields must be set before exec, because FormShow reads them to choose between
    // searching for the case and listing the sector's cases.
    form->AbertoComProcesso = true;
    form->ProcessoInicialId = processoId;
    form->exec();
}
