/*
 * Searches one court's uncancelled movements of a chosen type, destination and period, lets the
 * user tick rows in a grid and prints a delivery protocol for the ticked cases. The movement type
 * drives the form: it decides which destination panel is shown and where the destination text
 * comes from. BtnFiltrarClick binds the filter to SqlProcesso, opens it and copies the rows into
 * the grid, where the ticks and case ids then live. Printing needs a completed search and at least
 * one tick, and reuses the parameter values bound in SqlProcesso.
 */
#include "movements/FormReciboProcesso.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "movements/FormProtocoloEntrega.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"

namespace {

// The courts of the session's district, for the court list.
const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strVara");
// An office may be linked to several courts; the link with the lowest intVaraCartorioId decides
// which one FormShow presets.
const QString kSqlVaraCartorio = QStringLiteral(
    "select vc.intVaraId from tblVaraCartorio vc where vc.intCartorioId = :intCartorioId"
    " and vc.intMunicipioComarcaId = :intMunicipioComarcaId order by vc.intVaraCartorioId limit 1");
// Only the two types that hand a case over: a send and a carga or vista.
const QString kSqlTipoMovimento = QStringLiteral(
    "select intTipoMovimentoCNJId, StrTipoMovimentoCNJ,"
    " coalesce(strMovimentoCNJDescricao, strTipoMovimentoCNJDescricao, StrTipoMovimentoCNJ)"
    "  as strMovimentoCNJDescricao"
    " from tblTipoMovimentoCNJ where intTipoMovimentoCNJId in (493, 123) order by StrTipoMovimentoCNJ");
// The district's sectors the session's sector sends to.
const QString kSqlSetor = QStringLiteral(
    "select s.intSetorId, s.strSetor, s.BolBaixa from tblSetor s"
    " join tblSetorRemessa r on r.intSetorDestinoId = s.intSetorId"
    " join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId"
    "  and ms.intMunicipioId = :intMunicipioComarcaId"
    " where r.intSetorOrigemId = :intSetorId order by s.strSetor");
// The two lists of receivers take no parameters; the lawyers are read only once the receiver
// chosen is a lawyer.
const QString kSqlDestinatario = QStringLiteral(
    "select intDestinatarioId, strDestinatario from tblDestinatario order by strDestinatario");
const QString kSqlAdvogado =
    QStringLiteral("select intAdvogadoId, strAdvogado from tblAdvogado order by strAdvogado");

// The court's cases with their movements and distribution.
const QString kSqlOrigem = QStringLiteral(
    " from tblProcesso p"
    " join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId"
    "  and pr.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " join tblMovimento m on m.intProcessoId = p.intProcessoId"
    "  and m.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId"
    "  and d.intMunicipioComarcaId = pr.intMunicipioComarcaId and d.intProcessoId = p.intProcessoId"
    " left join tblCompetencia comp on comp.intCompetenciaId = p.intCompetenciaId"
    " left join tblClasseCNJ clas on clas.intClasseCNJId = p.intClasseCNJId");
// The uncancelled movements of the type in the period (whole days) for the
// court, whose text holds the destination as typed (no pattern).
const QString kSqlCondicoes = QStringLiteral(
    " where p.intMunicipioComarcaId = :IntMunicipioComarcaId"
    " and m.bolCancelado = 'N'"
    " and m.dtaMovimento >= :DtaInicio and m.dtaMovimento < :DtaFim"
    " and d.intVaraId = :IntVaraId"
    " and m.intTipoMovimentoCNJId = :IntMovimentoCnjId"
    " and strpos(coalesce(m.strMovimento, ''), :StrMovimento) > 0");
// Gives one row per matching movement, so a case with two such movements appears twice. The date
// is shown as text, while the ordering uses the real m.dtaMovimento, because day-first text would
// not sort by time. A case with no number shows 25 zeros.
const QString kSqlProcesso =
    QStringLiteral(
        "select d.intVaraId, comp.strCompetencia, clas.strClasseCNJ, p.intProcessoId,"
        " m.strTipoMovimento, fnData103(m.dtaMovimento) as dtamovimento, m.intTipoMovimentoCNJId,"
        " m.intDestinatarioId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico") +
    kSqlOrigem + kSqlCondicoes +
    QStringLiteral(
        " order by m.dtaMovimento, d.intVaraId, m.intTipoMovimentoCNJId, p.intProcessoId");
// The protocol: the same movements of the marked cases, one line per party
// still in each case (a case without parties still prints its number).
const QString kSqlProtocolo =
    QStringLiteral(
        "select d.intVaraId, comp.strCompetencia, clas.strClasseCNJ, p.intProcessoId,"
        " m.strTipoMovimento, fnData103(m.dtaMovimento) as dtamovimento1, m.dtaMovimento,"
        " m.intTipoMovimentoCNJId, m.intDestinatarioId,"
        " lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
        " tp.strTipoParticipacao, pa.strParte") +
    kSqlOrigem +
    QStringLiteral(
        " left join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId"
        "  and pp.intMunicipioComarcaId = p.intMunicipioComarcaId and pp.bolParteExcluida = 'N'"
        " left join tblParte pa on pa.intParteId = pp.intParteId"
        " left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId") +
    kSqlCondicoes +
    QStringLiteral(
        " and p.intProcessoId = any(cast(:processos as integer[]))"
        " order by m.dtaMovimento, p.intProcessoId, d.intVaraId, m.intTipoMovimentoCNJId,"
        " tp.bolAtivoPassivo, pp.intProcessoParteId");

// These ids must stay equal to the ones in the "in (493, 123)" of kSqlTipoMovimento; a type added
// there has no destination panel until it is handled here too.
constexpr int kTipoEnvio = 123;
constexpr int kTipoCarga = 493;
// The receiver id that stands for lawyers in general; with it the form also asks which lawyer.
constexpr int kDestinatarioAdvogado = 1;

// Makes a tool button owned by its parent widget, so callers need not free it.
QToolButton* Botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica) {
    auto* botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setToolTip(dica);
    return botao;
}

}  // namespace

// Builds the filter fields, the grid and the connections on top of the base's date form.
// SqlProcesso gets its connection and text here but stays closed until the first search.
TFormReciboProcesso::TFormReciboProcesso(QWidget* dono)
    : TFormSelecionarData(dono), SqlProcesso(Sessao().Conexao, kSqlProcesso) {
    setObjectName(QStringLiteral("FormReciboProcesso"));
    setWindowTitle(QStringLiteral("Selecionar Data e Vara"));
    Cancelado = false;
    FecharAoImprimir = false;

    lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    lblTipoMovimento =
        Rotulo(this, QStringLiteral("lblTipoMovimento"), QStringLiteral("Tipo Movimento"));
    inttipomovimentocnj = new QLineEdit(this);
    inttipomovimentocnj->setObjectName(QStringLiteral("inttipomovimentocnj"));
    // At most nine digits, so the largest code, 999999999, still fits an int. The empty text is
    // accepted as well, which lets editingFinished fire when the field is cleared.
    inttipomovimentocnj->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,9}")), inttipomovimentocnj));
    inttipomovimentocnj->setMaximumWidth(70);
    intTipoMovimentoCNJId = NovaListaFiltro(
        this, QStringLiteral("intTipoMovimentoCNJId"), QStringLiteral("intTipoMovimentoCNJId"),
        {QStringLiteral("strMovimentoCNJDescricao\t50\tMovimento CNJ")});
    btnArvore = Botao(this, QStringLiteral("btnArvore"), QStringLiteral("..."),
                      QStringLiteral("Consultar árvore de Tipos de Movimentos."));

    // Label and list share a panel so that choosing a movement type can show or hide them
    // together.
    pnlSetorDestino = new QWidget(this);
    pnlSetorDestino->setObjectName(QStringLiteral("pnlSetorDestino"));
    strSetorDestinoId =
        NovaListaFiltro(pnlSetorDestino, QStringLiteral("strSetorDestinoId"),
                        QStringLiteral("intSetorId"), {QStringLiteral("strSetor\t40\tSetor")});
    auto* setor = new QHBoxLayout(pnlSetorDestino);
    setor->setContentsMargins(0, 0, 0, 0);
    setor->addWidget(Rotulo(pnlSetorDestino, QStringLiteral("lblSetorDestino"),
                            QStringLiteral("Setor Destino")));
    setor->addWidget(strSetorDestinoId, 1);

    pnlDestinatario = new QWidget(this);
    pnlDestinatario->setObjectName(QStringLiteral("pnlDestinatario"));
    Intdestinatarioid = NovaListaFiltro(pnlDestinatario, QStringLiteral("Intdestinatarioid"),
                                        QStringLiteral("intDestinatarioId"),
                                        {QStringLiteral("strDestinatario\t40\tDestinatário")});
    // Nested in the receiver's panel, so hiding that one hides the lawyer as well.
    pnlAdvogado = new QWidget(pnlDestinatario);
    pnlAdvogado->setObjectName(QStringLiteral("pnlAdvogado"));
    strAdvogado =
        NovaListaFiltro(pnlAdvogado, QStringLiteral("strAdvogado"), QStringLiteral("intAdvogadoId"),
                        {QStringLiteral("strAdvogado\t40\tAdvogado")});
    auto* advogado = new QHBoxLayout(pnlAdvogado);
    advogado->setContentsMargins(0, 0, 0, 0);
    advogado->addWidget(
        Rotulo(pnlAdvogado, QStringLiteral("lblAdvogado"), QStringLiteral("Advogado:")));
    advogado->addWidget(strAdvogado, 1);
    auto* destinatario = new QGridLayout(pnlDestinatario);
    destinatario->setContentsMargins(0, 0, 0, 0);
    destinatario->addWidget(
        Rotulo(pnlDestinatario, QStringLiteral("lblDestinatario"), QStringLiteral("Destinatário")),
        0, 0);
    destinatario->addWidget(Intdestinatarioid, 0, 1);
    destinatario->addWidget(pnlAdvogado, 1, 0, 1, 2);
    destinatario->setColumnStretch(1, 1);

    BtnFiltrar = new QPushButton(QStringLiteral("&Pesquisar"), this);
    BtnFiltrar->setObjectName(QStringLiteral("BtnFiltrar"));
    // Keeps Enter typed in a filter field from pressing this button when the form runs as a
    // dialog.
    BtnFiltrar->setAutoDefault(false);
    const QString dicaMarcar =
        QStringLiteral("ESPAÇO ou Duplo Click sobre a linha do processo para Marcar/Desmarcar.");
    lblMarcar = Rotulo(this, QStringLiteral("lblMarcar"), dicaMarcar);
    // Column 0 carries more than the date: its item also holds the tick and the case id. Moving
    // the columns means changing Marcado, AlternarMarca, ProcessosMarcados and the two mark-all
    // handlers.
    dbgProcesso = new QTableWidget(0, 4, this);
    dbgProcesso->setObjectName(QStringLiteral("dbgProcesso"));
    dbgProcesso->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Nº Processo"),
                                            QStringLiteral("Nº Antigo  "),
                                            QStringLiteral("Movimento")});
    dbgProcesso->setToolTip(dicaMarcar);
    dbgProcesso->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The highlighted row is only the current one; what will be printed is decided by the ticks.
    dbgProcesso->setSelectionMode(QAbstractItemView::SingleSelection);
    // Stops typing into the cells; the tick boxes still answer the mouse.
    dbgProcesso->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgProcesso->verticalHeader()->hide();
    dbgProcesso->horizontalHeader()->setStretchLastSection(true);
    dbgProcesso->setMinimumHeight(200);
    // Lets eventFilter see the Space key before the table handles it.
    dbgProcesso->installEventFilter(this);
    BtnTodosOn = Botao(this, QStringLiteral("BtnTodosOn"), QStringLiteral("Marcar Todos"),
                       QStringLiteral("Selecionar (Marcar) Todos"));
    BtnTodosOff = Botao(this, QStringLiteral("BtnTodosOff"), QStringLiteral("Desmarcar Todos"),
                        QStringLiteral("Selecionar (Marcar) Todos"));
    pnlAguarde = Rotulo(this, QStringLiteral("pnlAguarde"), QStringLiteral("Aguarde..."));
    pnlAguarde->setAlignment(Qt::AlignCenter);
    // Shown only while the type tree or the protocol is being worked on.
    pnlAguarde->hide();

    auto* grade = new QGridLayout;
    // The counter advances on the last widget of each grid row, so a new row can be put in without
    // renumbering the rest.
    int linha = 0;
    grade->addWidget(lblVara, linha, 0);
    grade->addWidget(intVaraId, linha++, 1, 1, 3);
    grade->addWidget(lblTipoMovimento, linha, 0);
    grade->addWidget(inttipomovimentocnj, linha, 1);
    grade->addWidget(intTipoMovimentoCNJId, linha, 2);
    grade->addWidget(btnArvore, linha++, 3);
    grade->addWidget(pnlSetorDestino, linha++, 0, 1, 4);
    grade->addWidget(pnlDestinatario, linha++, 0, 1, 4);
    auto* acoes = new QHBoxLayout;
    acoes->addWidget(BtnFiltrar);
    acoes->addStretch(1);
    acoes->addWidget(BtnTodosOn);
    acoes->addWidget(BtnTodosOff);
    grade->addLayout(acoes, linha++, 0, 1, 4);
    grade->addWidget(lblMarcar, linha++, 0, 1, 4);
    grade->addWidget(dbgProcesso, linha++, 0, 1, 4);
    grade->addWidget(pnlAguarde, linha++, 0, 1, 4);
    grade->setColumnStretch(2, 1);
    // The cast is unchecked and relies on the base form having a QVBoxLayout as its layout.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // Goes in before the last item of the base's layout, which therefore stays at the bottom.
    layout->insertLayout(layout->count() - 1, grade, 1);
    setMinimumWidth(680);

    // The type can be given by list, by typed code or by tree; all three ways end in
    // intTipoMovimentoCNJIdExit, which brings the rest of the form in line.
    connect(intTipoMovimentoCNJId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoMovimentoCNJIdExit(); });
    connect(inttipomovimentocnj, &QLineEdit::editingFinished, this,
            [this] { inttipomovimentocnjExit(); });
    connect(Intdestinatarioid, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { IntdestinatarioidChange(); });
    connect(btnArvore, &QToolButton::clicked, this, [this] { btnArvoreClick(); });
    connect(BtnFiltrar, &QPushButton::clicked, this, [this] { BtnFiltrarClick(); });
    connect(BtnTodosOn, &QToolButton::clicked, this, [this] { BtnTodosOnClick(); });
    connect(BtnTodosOff, &QToolButton::clicked, this, [this] { BtnTodosOffClick(); });
    // Only the row of the double-clicked cell is used, so a double click in any column toggles the
    // tick in column 0.
    connect(dbgProcesso, &QTableWidget::cellDoubleClicked, this,
            [this](int l) { AlternarMarca(l); });
}

TFormReciboProcesso::~TFormReciboProcesso() = default;

// Fills the lists and sets the starting filter: carga as type, today as both dates and, for a user
// tied to an office, that office's court.
void TFormReciboProcesso::FormShow() {
    TFormSelecionarData::FormShow();
    TSessao& sessao = Sessao();
    TextoDestino.clear();
    // The list is loaded before the value is set, so that the value can be found in it.
    CarregarListaFiltro(intTipoMovimentoCNJId, kSqlTipoMovimento);
    intTipoMovimentoCNJId->SetLookupValue(QString::number(kTipoCarga));
    const QDateTime hoje = QDate::currentDate().startOfDay();
    DataInicial->SetDate(hoje);
    DataFinal->SetDate(hoje);
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    if (sessao.CartorioId > 0) {
        Query vara(sessao.Conexao, kSqlVaraCartorio);
        vara.ParamByName("intCartorioId") = sessao.CartorioId;
        vara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vara.Open();
        // The court is locked only when the office has one; without a link the user chooses it
        // freely.
        if (!vara.IsEmpty()) {
            intVaraId->SetLookupValue(vara.FieldByName("intVaraId").AsString());
            intVaraId->setEnabled(false);
            DataInicial->setFocus();
        }
    }
    // Called outright so that the code field and the panels match the preset type without
    // depending on a change signal.
    intTipoMovimentoCNJIdExit();
}

// Brings the code field and the destination panels in line with the chosen type. Both panels are
// hidden first, so at most one is showing afterwards, and none when no type is chosen.
void TFormReciboProcesso::intTipoMovimentoCNJIdExit() {
    const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
    // Setting the text by code does not fire editingFinished, so this does not loop back into
    // inttipomovimentocnjExit.
    inttipomovimentocnj->setText(tipo ? QString::number(*tipo) : QString());
    pnlSetorDestino->hide();
    pnlDestinatario->hide();
    TSessao& sessao = Sessao();
    // An empty optional equals no number, so an unchosen type falls through both branches.
    if (tipo == kTipoEnvio) {
        // Loads the sectors to which the session's sector sends cases, limited to the district.
        CarregarListaFiltro(
            strSetorDestinoId, kSqlSetor,
            {{"intMunicipioComarcaId", sessao.ComarcaId}, {"intSetorId", sessao.SetorId}});
        pnlSetorDestino->show();
    } else if (tipo == kTipoCarga) {
        CarregarListaFiltro(Intdestinatarioid, kSqlDestinatario);
        pnlDestinatario->show();
        // The receivers were just reloaded, so the lawyer panel has to be matched to the present
        // choice.
        IntdestinatarioidChange();
    }
}

// Passes the typed code on to the list. An empty field leaves the list's choice alone, and the
// last call rewrites the field from the list, so the list has the final word.
void TFormReciboProcesso::inttipomovimentocnjExit() {
    const QString codigo = inttipomovimentocnj->text().trimmed();
    if (codigo.isEmpty()) return;
    intTipoMovimentoCNJId->SetLookupValue(codigo);
    intTipoMovimentoCNJIdExit();
}

// Shows and fills the lawyer list only for the lawyer receiver.
void TFormReciboProcesso::IntdestinatarioidChange() {
    if (IdEscolhido(Intdestinatarioid) == kDestinatarioAdvogado) {
        CarregarListaFiltro(strAdvogado, kSqlAdvogado);
        pnlAdvogado->show();
        strAdvogado->setFocus();
    } else {
        // Empties both the lines and the chosen value, so a lawyer picked earlier does not linger
        // behind the hidden panel.
        strAdvogado->DefinirLinhas({});
        strAdvogado->Limpar();
        pnlAdvogado->hide();
    }
}

void TFormReciboProcesso::btnArvoreClick() {
    // The tree is a function supplied from outside; while none is set the button does nothing.
    if (!EscolherNaArvore) return;
    pnlAguarde->show();
    // Gets the same statement as the list. A result without a value means nothing was picked, and
    // the present type stays.
    const std::optional<int> tipo = EscolherNaArvore(this, kSqlTipoMovimento);
    if (tipo) {
        intTipoMovimentoCNJId->SetLookupValue(QString::number(*tipo));
        intTipoMovimentoCNJIdExit();
    }
    pnlAguarde->hide();
}

// Answers the destination's displayed text and not its id, because the search looks for that text
// inside the movement's own text. For a carga to a lawyer it is the lawyer's name, otherwise the
// receiver's.
QString TFormReciboProcesso::DestinoDoTipo() const {
    const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
    if (tipo == kTipoEnvio) return strSetorDestinoId->DisplayValue();
    if (tipo == kTipoCarga) {
        if (IdEscolhido(Intdestinatarioid) == kDestinatarioAdvogado)
            return strAdvogado->DisplayValue();
        return Intdestinatarioid->DisplayValue();
    }
    return {};
}

void TFormReciboProcesso::BtnFiltrarClick() {
    // Kept in a field so that it holds the destination used by the last search attempt.
    TextoDestino = DestinoDoTipo();
    // The end goes to a "<" comparison, so for the last day to count whole it must be the
    // following midnight: for 1 to 3 March, 4 March at 00:00.
    const lancamento::Periodo periodo =
        lancamento::LimitesPeriodo(DataInicial->Date().date(), DataFinal->Date().date());
    try {
        // Declared inside the try, so it is already destroyed when the handler below shows its
        // message.
        CursorEspera espera;
        SqlProcesso.Close();
        SqlProcesso.ParamByName("IntMunicipioComarcaId") = Sessao().ComarcaId;
        SqlProcesso.ParamByName("DtaInicio") = periodo.inicio;
        SqlProcesso.ParamByName("DtaFim") = periodo.fimExclusivo;
        // A list with no choice binds 0, which the statement compares like an ordinary id; it is
        // not a sign for all courts or, just below, all types.
        SqlProcesso.ParamByName("IntVaraId") = IdEscolhido(intVaraId).value_or(0);
        SqlProcesso.ParamByName("IntMovimentoCnjId") =
            IdEscolhido(intTipoMovimentoCNJId).value_or(0);
        SqlProcesso.ParamByName("StrMovimento") = TextoDestino;
        SqlProcesso.Open();
        // Set only after the opening succeeded; btnImprimirClick refuses to print until then.
        pesquisou_ = true;
    } catch (const ErroBanco& erro) {
        MensagemErro(erro.mensagem());
        return;
    }
    PreencherGrade();
    dbgProcesso->setFocus();
}

// Copies the open query into the grid, one row per movement, with all ticks off. From here on the
// ticks and ids are read from the grid and no longer from the query.
void TFormReciboProcesso::PreencherGrade() {
    // Going to zero rows first deletes the old items, and with them the ticks of the previous
    // search.
    dbgProcesso->setRowCount(0);
    // The rows must exist before the loop, since setItem does not add rows.
    dbgProcesso->setRowCount(SqlProcesso.RecordCount());
    int linha = 0;
    for (SqlProcesso.First(); !SqlProcesso.Eof(); SqlProcesso.Next(), ++linha) {
        auto* data = new QTableWidgetItem(SqlProcesso.FieldByName("dtamovimento").AsString());
        // The editable flag is left out on purpose of the list: the cell can be ticked but not
        // typed in.
        data->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item shows no tick box until it has a check state, so the unticked state is set
        // explicitly.
        data->setCheckState(Qt::Unchecked);
        // The id is stored as data on the item, so reading the marks does not depend on the
        // displayed text.
        data->setData(Qt::UserRole, SqlProcesso.FieldByName("intProcessoId").AsInteger());
        dbgProcesso->setItem(linha, 0, data);
        dbgProcesso->setItem(
            linha, 1, new QTableWidgetItem(SqlProcesso.FieldByName("strNumeroUnico").AsString()));
        dbgProcesso->setItem(
            linha, 2, new QTableWidgetItem(SqlProcesso.FieldByName("intProcessoId").AsString()));
        dbgProcesso->setItem(
            linha, 3, new QTableWidgetItem(SqlProcesso.FieldByName("strTipoMovimento").AsString()));
    }
    SqlProcesso.First();
    dbgProcesso->resizeColumnsToContents();
    // An empty result has no cell to make current.
    if (linha > 0) dbgProcesso->setCurrentCell(0, 0);
}

// A row without an item in column 0, or a row outside the grid, counts as not marked.
bool TFormReciboProcesso::Marcado(int linha) const {
    const QTableWidgetItem* item = dbgProcesso->item(linha, 0);
    return item && item->checkState() == Qt::Checked;
}

// Shared by the double click and the Space key.
void TFormReciboProcesso::AlternarMarca(int linha) {
    if (QTableWidgetItem* item = dbgProcesso->item(linha, 0))
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TFormReciboProcesso::BtnTodosOnClick() {
    for (int l = 0; l < dbgProcesso->rowCount(); ++l)
        if (QTableWidgetItem* item = dbgProcesso->item(l, 0)) item->setCheckState(Qt::Checked);
}

void TFormReciboProcesso::BtnTodosOffClick() {
    for (int l = 0; l < dbgProcesso->rowCount(); ++l)
        if (QTableWidgetItem* item = dbgProcesso->item(l, 0)) item->setCheckState(Qt::Unchecked);
}

// Gathers the ticked cases in grid order, each once: ticked rows of cases 10, 12 and 10 give {10,
// 12}. The protocol selects by case, so ticking one of two rows of the same case brings both of
// its movements into the print.
QList<int> TFormReciboProcesso::ProcessosMarcados() const {
    QList<int> ids;
    QSet<int> vistos;
    for (int l = 0; l < dbgProcesso->rowCount(); ++l) {
        if (!Marcado(l)) continue;
        const int id = dbgProcesso->item(l, 0)->data(Qt::UserRole).toInt();
        if (!vistos.contains(id)) {
            vistos.insert(id);
            ids << id;
        }
    }
    return ids;
}

// Makes Space toggle the current row whichever column the focus is in.
bool TFormReciboProcesso::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == dbgProcesso && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
        if (dbgProcesso->currentRow() >= 0) AlternarMarca(dbgProcesso->currentRow());
        // Consuming the key matters: the table's own handling of Space would toggle a focused tick
        // box a second time and undo the change.
        return true;
    }
    return TFormSelecionarData::eventFilter(objeto, evento);
}

// Refuses with a message until there is a search, a result and a tick, in that order, then builds
// the protocol and shows it.
void TFormReciboProcesso::btnImprimirClick() {
    // Returns nothing, which lets each check below refuse and leave the method in a single
    // statement.
    const auto recusar = [this](const QString& texto) {
        ShowMessage(texto);
        DataInicial->setFocus();
    };
    if (!pesquisou_) return recusar(QStringLiteral("Selecione alguns processos , primeiro. "));
    if (SqlProcesso.IsEmpty())
        return recusar(QStringLiteral(
            "Nenhum processo no filtro definido, refaça os parâmetros do filtro primeiro. "));
    const QList<int> processos = ProcessosMarcados();
    if (processos.isEmpty())
        return recusar(
            QStringLiteral("Nenhum processo selecionado, selecione alguns processos primeiro. "));
    QStringList ids;
    for (int id : processos) ids << QString::number(id);
    pnlAguarde->show();
    try {
        // Lives only inside the try block, so whoever displays it must be finished with it on
        // return.
        TFormProtocoloEntrega protocolo;
        protocolo.Titulo->texto = intTipoMovimentoCNJId->DisplayValue();
        // The group's "Data:" names the period the movements were searched in.
        protocolo.LblDtaMovimento->texto = lancamento::LegendaPeriodo(
            QString(), DataInicial->Date().date(), QStringLiteral(" a "), DataFinal->Date().date());
        // The search's own parameters, so the protocol lists what the grid showed.
        protocolo.sqlPrincipal.setSql(kSqlProtocolo);
        // Copies the values bound by the search instead of reading the filter fields again. The
        // names must exist in both statements, which holds because they share kSqlCondicoes and
        // its parameters.
        for (const char* nome : {"IntMunicipioComarcaId", "DtaInicio", "DtaFim", "IntVaraId",
                                 "IntMovimentoCnjId", "StrMovimento"})
            protocolo.sqlPrincipal.ParamByName(nome) = SqlProcesso.ParamByName(nome).Value();
        // Cases 10 and 12 become "{10,12}", which the statement casts to an integer array.
        protocolo.sqlPrincipal.ParamByName("processos") =
            QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}');
        protocolo.sqlPrincipal.Open();
        if (MostrarProtocolo)
            MostrarProtocolo(protocolo);
        else
            protocolo.Visualizar(this);
    } catch (const std::exception& erro) {
        // A database error carries its own message; other failures get a general text.
        const auto* banco = dynamic_cast<const ErroBanco*>(&erro);
        MensagemErro(QStringLiteral("Não foi possível gerar o recibo. ERRO: ") +
                     (banco ? banco->mensagem() : QStringLiteral("falha ao montar o protocolo.")));
    }
    // Placed after the catch so that the notice goes away after a failure too.
    pnlAguarde->hide();
    // Puts the user back on the first row; the ticks are kept, so the same protocol can be printed
    // again.
    if (dbgProcesso->rowCount() > 0) dbgProcesso->setCurrentCell(0, 0);
}
