/*
 * Edits one diligence: its request and description, the destinations to visit and the
 * commissioners sent to each. The diligence has to be saved first, because destinations are stored
 * under its id; until then the buttons for them stay hidden. Destinations and commissioners are
 * written at once by their own buttons, apart from Salvar. After a change ReabrirDestinos rereads
 * the server's time, the destinations, the commissioners of the current one and the buttons, while
 * scrolling refreshes only the last two. On closing, the stored counts decide whether the user is
 * asked to come back and complete it.
 */
#include "writs/FormDiligencia.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "writs/ComissariosRegras.h"
#include "writs/FormComissario.h"
#include "writs/FormSolicitacao.h"

namespace {

// The district is part of the condition, so the id of a diligence from another one finds no row.
const QString kSqlPrincipal = QStringLiteral(
    "select intDiligenciaId, intSolicitacaoId, intMunicipioComarcaId, strDescricaoDiligencia"
    " from tblCMJDiligencia where intDiligenciaId = :intDiligenciaId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

// Offers the 1000 requests of the district with the highest ids; with 1500 stored, the 500 lowest
// aren't in the list.
const QString kSqlSolicitacoes = QStringLiteral(
    "select intSolicitacaoId, strDescricaoSolicitacaoCurta from tblCMJSolicitacao"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intSolicitacaoId desc limit 1000");

// The id breaks ties between visits at the same moment, so their order stays the same from one
// reload to the next.
const QString kSqlDestinos = QStringLiteral(
    "select intDiligenciaDestinoId, intDiligenciaId, strDestino, dtaDiligencia,"
    " bolObjetivoAtingido from tblCMJDiligenciaDestino where intDiligenciaId = :intDiligenciaId"
    " order by dtaDiligencia, intDiligenciaDestinoId");

// Both keys are selected along with the name because btnExcluiComissarioClick takes the pair to
// delete from this row.
const QString kSqlComissarioDestino = QStringLiteral(
    "select dc.intComissarioJusticaId, dc.intDiligenciaDestinoId, c.strComissarioJustica"
    " from tblCMJDiligenciaDestinoComissario dc"
    " join tblComissarioJustica c on c.intComissarioJusticaId = dc.intComissarioJusticaId"
    " where dc.intDiligenciaDestinoId = :intDiligenciaDestinoId order by c.strComissarioJustica");

// Offers the first 1000 commissioners by name, with no condition on the district.
const QString kSqlComissarios = QStringLiteral(
    "select intComissarioJusticaId, strComissarioJustica from tblComissarioJustica"
    " order by strComissarioJustica limit 1000");

// The database server's local time, without a zone and rounded to whole seconds.
const QString kSqlAgora = QStringLiteral("select localtimestamp(0)");

// The keys are the identity columns', read back by the insert itself.
const QString kSqlInserir = QStringLiteral(
    "insert into tblCMJDiligencia (intSolicitacaoId, intMunicipioComarcaId, strDescricaoDiligencia)"
    " values (:intSolicitacaoId, :intMunicipioComarcaId, :strDescricaoDiligencia)"
    " returning intDiligenciaId");

// The returning clause yields a row only if the update matched one, which is how SalvarClick tells
// a missing diligence from a saved one.
const QString kSqlAlterar = QStringLiteral(
    "update tblCMJDiligencia set intSolicitacaoId = :intSolicitacaoId,"
    " strDescricaoDiligencia = :strDescricaoDiligencia"
    " where intDiligenciaId = :intDiligenciaId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " returning intDiligenciaId");

// The visit is judged by the server's clock once more as it is written.
const QString kSqlInserirDestino = QStringLiteral(
    "insert into tblCMJDiligenciaDestino (intDiligenciaId, strDestino, dtaDiligencia,"
    " bolObjetivoAtingido) select :intDiligenciaId, :strDestino, :dtaDiligencia, 'N'"
    " where :dtaDiligencia::timestamp >= localtimestamp(0) returning intDiligenciaDestinoId");

// A destination is inserted with 'N' and this turns it to 'S'; no statement here turns it back.
const QString kSqlObjetivoAtingido = QStringLiteral(
    "update tblCMJDiligenciaDestino set bolObjetivoAtingido = 'S'"
    " where intDiligenciaDestinoId = :intDiligenciaDestinoId");

// Each commissioner is sent to a destination once.
const QString kSqlInserirComissario = QStringLiteral(
    "insert into tblCMJDiligenciaDestinoComissario (intDiligenciaDestinoId, intComissarioJusticaId)"
    " values (:intDiligenciaDestinoId, :intComissarioJusticaId) on conflict do nothing");

// Needs both keys: the destination alone would remove all its commissioners, and the commissioner
// alone would remove him from other destinations too.
const QString kSqlApagarComissario = QStringLiteral(
    "delete from tblCMJDiligenciaDestinoComissario"
    " where intDiligenciaDestinoId = :intDiligenciaDestinoId"
    " and intComissarioJusticaId = :intComissarioJusticaId");

// Run before kSqlApagarDestino in the same transaction, so no link is left pointing to a
// destination that is gone.
const QString kSqlApagarComissariosDoDestino = QStringLiteral(
    "delete from tblCMJDiligenciaDestinoComissario"
    " where intDiligenciaDestinoId = :intDiligenciaDestinoId");

const QString kSqlApagarDestino = QStringLiteral(
    "delete from tblCMJDiligenciaDestino where intDiligenciaDestinoId = :intDiligenciaDestinoId");

// Destinations and commissioners of the whole diligence, for the closing
// questions.
const QString kSqlContagem = QStringLiteral(
    "select (select count(*) from tblCMJDiligenciaDestino d"
    " where d.intDiligenciaId = :intDiligenciaId) as destinos,"
    " (select count(*) from tblCMJDiligenciaDestinoComissario dc"
    " join tblCMJDiligenciaDestino d on d.intDiligenciaDestinoId = dc.intDiligenciaDestinoId"
    " where d.intDiligenciaId = :intDiligenciaId) as comissarios");

// Paints each row of the destinations with the colour the form gives it.
class CorDasLinhas : public QStyledItemDelegate {
  public:
    // The colour comes from a function called for each cell painted, so a change in what it
    // depends on shows at the next repaint without touching the delegate.
    CorDasLinhas(QObject* pai, std::function<QColor(int)> cor)
        : QStyledItemDelegate(pai), cor_(std::move(cor)) {}

  protected:
    // The base call comes first because it fills the option from the model, background included;
    // set before it, the colour could be overwritten.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        opcao->backgroundBrush = cor_(indice.row());
    }

  private:
    std::function<QColor(int)> cor_;
};

// The caption is read as UTF-8 because some carry accents, as in "Excluir Comissário", while
// object names are plain ASCII. The button is also added to the layout, in the order of the calls.
QPushButton* Botao(QWidget* pai, QLayout* layout, const char* nome, const char* texto) {
    QPushButton* botao = BotaoTexto(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    layout->addWidget(botao);
    return botao;
}

}  // namespace

TFormDiligencia::TFormDiligencia(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Diligência"));
    Titulo->setText(QStringLiteral("Diligência"));
    Imprimir->hide();
    Consultar->hide();
    Localizar->hide();
    ToolButton7->hide();
    TSessao& sessao = Sessao();

    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnlDiligencia"));
    auto* grade = new QGridLayout(painel);
    // Hidden holder of the diligence's id: empty for a new one, filled by loading or by the first
    // save.
    intDiligenciaId = new TwwDBEdit(painel, QStringLiteral("intDiligenciaId"));
    intDiligenciaId->hide();
    lblNumDiligencia = Rotulo(painel, QStringLiteral("lblNumDiligencia"), QString());
    grade->addWidget(lblNumDiligencia, 0, 0, 1, 3);
    intSolicitacaoid = new TwwDBLookupCombo(painel, QStringLiteral("intSolicitacaoid"));
    // The chooser's value is the request's id, while the list shows its short description;
    // SalvarClick therefore gets an id from LookupValue.
    intSolicitacaoid->LookupField = QStringLiteral("intSolicitacaoId");
    intSolicitacaoid->Selected = {QStringLiteral("strDescricaoSolicitacaoCurta\t40\tSolicitacao")};
    grade->addWidget(
        Rotulo(painel, QStringLiteral("lblSolicitacao"), QStringLiteral("Solicitaçao")), 1, 0);
    grade->addWidget(intSolicitacaoid, 1, 1);
    btnAddSolicitacao = BotaoTexto(painel, QStringLiteral("btnAddSolicitacao"),
                                   QStringLiteral("Adicionar Solicitação"));
    grade->addWidget(btnAddSolicitacao, 1, 2);
    strDescricaoDiligencia = new TMemo(painel, QStringLiteral("strDescricaoDiligencia"));
    strDescricaoDiligencia->setMaximumHeight(70);
    grade->addWidget(Rotulo(painel, QStringLiteral("lblDescricao"), QStringLiteral("Descrição")), 2,
                     0);
    grade->addWidget(strDescricaoDiligencia, 2, 1, 1, 2);

    // The bar, and the two panels shown in its place while in use.
    pnlBotoes = new QFrame(AreaCliente);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    auto* barra = new QHBoxLayout(pnlBotoes);
    btnDestino = Botao(pnlBotoes, barra, "btnDestino", "Incluir Destino");
    btnExcluirDestino = Botao(pnlBotoes, barra, "btnExcluirDestino", "Excluir Destino");
    btnObjetivoAtingido = Botao(pnlBotoes, barra, "btnObjetivoAtingido", "Objetivo Atingido?");
    btnAddComissario = Botao(pnlBotoes, barra, "btnAddComissario", "Incluir Comissario");
    btnExcluiComissario = Botao(pnlBotoes, barra, "btnExcluiComissario", "Excluir Comissário");
    barra->addStretch();

    pnlAdicionaDestino = new QFrame(AreaCliente);
    pnlAdicionaDestino->setObjectName(QStringLiteral("pnlAdicionaDestino"));
    auto* linhaDestino = new QHBoxLayout(pnlAdicionaDestino);
    linhaDestino->addWidget(
        Rotulo(pnlAdicionaDestino, QStringLiteral("lblDestino"), QStringLiteral("Destino")));
    strDestino = new TEdit(pnlAdicionaDestino, QStringLiteral("strDestino"));
    strDestino->setMaxLength(200);
    linhaDestino->addWidget(strDestino, 1);
    linhaDestino->addWidget(
        Rotulo(pnlAdicionaDestino, QStringLiteral("lblData"), QStringLiteral("Data")));
    dtaDiligencia = new TwwDBDateTimePicker(pnlAdicionaDestino, QStringLiteral("dtaDiligencia"));
    // Hour and minute are shown because a visit is compared with the server's clock and not just
    // with its date.
    dtaDiligencia->DisplayFormat = QStringLiteral("dd/MM/yyyy HH:mm");
    dtaDiligencia->Tag = 1;
    linhaDestino->addWidget(dtaDiligencia);
    btnAddDestino = Botao(pnlAdicionaDestino, linhaDestino, "btnAddDestino", "Ok");
    btnCancelDestino = Botao(pnlAdicionaDestino, linhaDestino, "btnCancelDestino", "Cancelar");
    pnlAdicionaDestino->hide();

    pnlAdicionaComissario = new QFrame(AreaCliente);
    pnlAdicionaComissario->setObjectName(QStringLiteral("pnlAdicionaComissario"));
    auto* linhaComissario = new QHBoxLayout(pnlAdicionaComissario);
    linhaComissario->addWidget(Rotulo(pnlAdicionaComissario, QStringLiteral("lblComissario"),
                                      QStringLiteral("Comissario")));
    // As with the request, the value is the commissioner's id and the text shown is the name.
    strComissario = new TwwDBLookupCombo(pnlAdicionaComissario, QStringLiteral("strComissario"));
    strComissario->Tag = 1;
    strComissario->LookupField = QStringLiteral("intComissarioJusticaId");
    strComissario->Selected = {QStringLiteral("strComissarioJustica\t40\tComissario")};
    linhaComissario->addWidget(strComissario, 1);
    Button1 = Botao(pnlAdicionaComissario, linhaComissario, "Button1", "Ok");
    Button2 = Botao(pnlAdicionaComissario, linhaComissario, "Button2", "Cancelar");
    btnAdicionaComissario =
        Botao(pnlAdicionaComissario, linhaComissario, "btnAdicionaComissario", "Novo");
    pnlAdicionaComissario->hide();

    qryDestinos = new TADOQuery(this, QStringLiteral("qryDestinos"), sessao.Conexao);
    qryDestinos->Tag = 1;
    qryDestinos->setSql(kSqlDestinos);
    dsDestinos = new TDataSource(this, QStringLiteral("dsDestinos"), qryDestinos);
    qryComissarioDestino =
        new TADOQuery(this, QStringLiteral("qryComissarioDestino"), sessao.Conexao);
    qryComissarioDestino->Tag = 1;
    qryComissarioDestino->setSql(kSqlComissarioDestino);
    dsComissarioDestino =
        new TDataSource(this, QStringLiteral("dsComissarioDestino"), qryComissarioDestino);
    qryComissarios = new TADOQuery(this, QStringLiteral("qryComissarios"), sessao.Conexao);
    qryComissarios->Tag = 1;
    qryComissarios->setSql(kSqlComissarios);
    qrySolicitacoes = new TADOQuery(this, QStringLiteral("qrySolicitacoes"), sessao.Conexao);
    qrySolicitacoes->Tag = 1;
    qrySolicitacoes->setSql(kSqlSolicitacoes);

    auto* grupos = new QHBoxLayout;
    auto* grpDestinos = new QGroupBox(QStringLiteral("Destinos nessa diligência"), AreaCliente);
    grpDestinos->setObjectName(QStringLiteral("grpDestinos"));
    auto* layoutDestinos = new QVBoxLayout(grpDestinos);
    GridDestinos = new TwwDBGrid(grpDestinos, QStringLiteral("GridDestinos"));
    GridDestinos->SetDataSource(dsDestinos);
    GridDestinos->SetSelected({QStringLiteral("strDestino\t30\tDestino"),
                               QStringLiteral("dtaDiligencia\t16\tData"),
                               QStringLiteral("bolObjetivoAtingido\t6\tObj Atingido")});
    // The view doesn't take ownership of a delegate, so the grid is made its parent and deletes
    // it.
    GridDestinos->setItemDelegate(
        new CorDasLinhas(GridDestinos, [this](int linha) { return CorDoDestino(linha); }));
    layoutDestinos->addWidget(GridDestinos);
    auto* grpComissarios =
        new QGroupBox(QStringLiteral("Comissários para o destino selecionado"), AreaCliente);
    grpComissarios->setObjectName(QStringLiteral("grpComissarios"));
    auto* layoutComissarios = new QVBoxLayout(grpComissarios);
    GridComissarios = new TwwDBGrid(grpComissarios, QStringLiteral("GridComissarios"));
    GridComissarios->SetDataSource(dsComissarioDestino);
    GridComissarios->SetSelected({QStringLiteral("strComissarioJustica\t30\tComissario")});
    layoutComissarios->addWidget(GridComissarios);
    grupos->addWidget(grpDestinos, 3);
    grupos->addWidget(grpComissarios, 2);

    auto* layout = new QVBoxLayout(AreaCliente);
    layout->addWidget(painel);
    // These three share one place in the column; MostrarPainel keeps just one of them visible.
    layout->addWidget(pnlBotoes);
    layout->addWidget(pnlAdicionaDestino);
    layout->addWidget(pnlAdicionaComissario);
    layout->addLayout(grupos, 1);

    // Pairs each button with its handler, so a new button needs only a line here to be connected.
    const std::pair<QPushButton*, void (TFormDiligencia::*)()> cliques[] = {
        {btnAddSolicitacao, &TFormDiligencia::btnAddSolicitacaoClick},
        {btnDestino, &TFormDiligencia::btnDestinoClick},
        {btnExcluirDestino, &TFormDiligencia::btnExcluirDestinoClick},
        {btnObjetivoAtingido, &TFormDiligencia::btnObjetivoAtingidoClick},
        {btnAddComissario, &TFormDiligencia::btnAddComissarioClick},
        {btnExcluiComissario, &TFormDiligencia::btnExcluiComissarioClick},
        {btnAddDestino, &TFormDiligencia::btnAddDestinoClick},
        {btnCancelDestino, &TFormDiligencia::btnCancelDestinoClick},
        {Button1, &TFormDiligencia::Button1Click},
        {Button2, &TFormDiligencia::Button2Click},
        {btnAdicionaComissario, &TFormDiligencia::btnAdicionaComissarioClick}};
    // The pointer is copied into the lambda by an init capture: the loop's variable is a
    // structured binding, is gone by the time of the click, and can't be captured by plain name
    // before C++20.
    for (const auto& [botao, clique] : cliques)
        connect(botao, &QPushButton::clicked, this, [this, clique = clique] { (this->*clique)(); });
    // Set once all the widgets exist, because the handler reloads the commissioners and shows or
    // hides the buttons.
    qryDestinos->AfterScroll = [this](TADOQuery&) { qryDestinosAfterScroll(); };

    SqlPrincipal->Tag = 2;
    SqlPrincipal->setSql(kSqlPrincipal);
}

// The key field is named after the base's own creation has run. The key table is left blank; a new
// id comes from the insert's returning clause.
void TFormDiligencia::FormCreate() {
    TFormBasico::FormCreate();
    CampoChave = intDiligenciaId;
    TabelaChave.clear();
}

// The requests are loaded before the base shows the form, so the chooser has its list by then. A
// diligence brought in earlier by CarregarDiligencia is kept; with none the form starts a new one.
void TFormDiligencia::FormShow() {
    ReabrirSolicitacoes();
    TFormBasico::FormShow();
    if (Diligencia() <= 0) InserirClick();
    AtualizarBotoes();
}

// Loads a diligence of the user's district. The requests are reloaded first, so the chooser can
// find the one stored in the record. If the id isn't found the hidden field is blanked again, the
// form counts as holding no diligence, and a later FormShow starts a new one.
void TFormDiligencia::CarregarDiligencia(int diligencia) {
    intDiligenciaId->setText(QString::number(diligencia));
    ReabrirSolicitacoes();
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intDiligenciaId") = diligencia;
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    if (SqlPrincipal->IsEmpty())
        intDiligenciaId->clear();
    else
        SqlPrincipalAfterScroll();
    AtualizarBotoes();
}

// Copies the record to the screen and then reloads what hangs on it. With no record the fields
// keep what they show, but the heading, destinations and buttons are still brought in line with
// the id.
void TFormDiligencia::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) {
        intDiligenciaId->setText(SqlPrincipal->FieldByName("intDiligenciaId").AsString());
        intSolicitacaoid->SetLookupValue(SqlPrincipal->FieldByName("intSolicitacaoId").AsString());
        strDescricaoDiligencia->setPlainText(
            SqlPrincipal->FieldByName("strDescricaoDiligencia").AsString());
    }
    lblNumDiligencia->setText(QStringLiteral("Diligência No. ") + intDiligenciaId->text());
    ReabrirDestinos(0);
    AtualizarBotoes();
}

// Blanking the id is what makes the next Salvar an insert. It has to come before ReabrirDestinos,
// which uses the id and would otherwise list the destinations of the former diligence.
void TFormDiligencia::InserirClick() {
    TFormBasico::InserirClick();
    intDiligenciaId->clear();
    intSolicitacaoid->SetLookupValue(QString());
    strDescricaoDiligencia->clear();
    lblNumDiligencia->setText(QStringLiteral("Diligência No. "));
    ReabrirDestinos(0);
    AtualizarBotoes();
}

// Asks the server each time, so visits are judged by one clock whatever the workstation's is set
// to.
QDateTime TFormDiligencia::AgoraNoServidor() const {
    Query agora(Sessao().Conexao, kSqlAgora);
    agora.Open();
    return agora.Fields(0).AsDateTime();
}

// The choice is read before the list is handed to the chooser and put back afterwards, so a reload
// doesn't lose what the user had picked but not yet saved.
void TFormDiligencia::ReabrirSolicitacoes() {
    qrySolicitacoes->Close();
    qrySolicitacoes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    qrySolicitacoes->Open();
    const QString escolhida = intSolicitacaoid->LookupValue();
    intSolicitacaoid->DefinirConsulta(*qrySolicitacoes);
    intSolicitacaoid->SetLookupValue(escolhida);
}

// Reloads everything below the diligence. A positive manter is the id of the destination to stand
// on afterwards, as after adding it or marking it reached; 0 asks for no particular row.
void TFormDiligencia::ReabrirDestinos(int manter) {
    // Read once per reload, so all the rows are coloured against the same moment and painting
    // needs no query.
    agora_ = AgoraNoServidor();
    qryDestinos->Close();
    qryDestinos->ParamByName("intDiligenciaId") = Diligencia();
    qryDestinos->Open();
    if (manter > 0) qryDestinos->Locate("intDiligenciaDestinoId", manter);
    // Called explicitly so that the commissioners match the final row even if opening or locating
    // raised no scroll, as with an empty list.
    ReabrirComissariosDestino();
    AtualizarBotoes();
    // The colours depend on agora_ as well as on the rows, so the grid is repainted even if its
    // data is the same.
    GridDestinos->viewport()->update();
}

// Without a destination the query runs for id 0, so the grid doesn't keep the commissioners of the
// one shown before.
void TFormDiligencia::ReabrirComissariosDestino() {
    qryComissarioDestino->Close();
    qryComissarioDestino->ParamByName("intDiligenciaDestinoId") =
        qryDestinos->IsEmpty() ? 0 : qryDestinos->FieldByName("intDiligenciaDestinoId").AsInteger();
    qryComissarioDestino->Open();
}

// Rereads the table each time, so that a commissioner just registered through
// btnAdicionaComissario can be chosen.
void TFormDiligencia::ReabrirComissarios() {
    qryComissarios->Close();
    qryComissarios->Open();
    strComissario->DefinirConsulta(*qryComissarios);
}

// The commissioners come first because the visibility of btnExcluiComissario depends on whether
// any were found.
void TFormDiligencia::qryDestinosAfterScroll() {
    ReabrirComissariosDestino();
    AtualizarBotoes();
}

// Shows only the buttons that have something to act on. A new diligence shows none of the six; a
// saved one without destinations shows only btnAddSolicitacao and btnDestino. Run it after both
// queries are up to date, since it reads the current row of one and the emptiness of the other.
void TFormDiligencia::AtualizarBotoes() {
    const bool salva = Diligencia() > 0;
    const bool destinos = salva && qryDestinos->Active() && !qryDestinos->IsEmpty();
    btnAddSolicitacao->setVisible(salva);
    btnDestino->setVisible(salva);
    btnExcluirDestino->setVisible(destinos);
    // Offered only while the current destination still holds 'N', so it goes away once the
    // objective is marked as reached.
    btnObjetivoAtingido->setVisible(
        destinos && qryDestinos->FieldByName("bolObjetivoAtingido").AsString() == u"N");
    btnAddComissario->setVisible(destinos);
    btnExcluiComissario->setVisible(destinos && qryComissarioDestino->Active() &&
                                    !qryComissarioDestino->IsEmpty());
}

// Called while painting, so it reads the given row through the grid's model. Moving the query to
// that row instead would fire its scroll handler and reload the commissioners for each row
// painted. A row outside the model is white.
QColor TFormDiligencia::CorDoDestino(int linha) const {
    const auto* modelo = qobject_cast<const DataSetModel*>(GridDestinos->model());
    if (!modelo || linha < 0 || linha >= modelo->rowCount()) return Qt::white;
    return comissarios::CorDoDestino(modelo->Valor(linha, "bolObjetivoAtingido").AsString(),
                                     modelo->Valor(linha, "dtaDiligencia").AsDateTime(), agora_);
}

// Takes one of the two entry panels, or null for the bar of buttons. Hiding the bar while a panel
// is open keeps the user from changing or deleting destinations halfway through an entry.
void TFormDiligencia::MostrarPainel(QFrame* painel) {
    pnlBotoes->setVisible(painel == nullptr);
    pnlAdicionaDestino->setVisible(painel == pnlAdicionaDestino);
    pnlAdicionaComissario->setVisible(painel == pnlAdicionaComissario);
}

void TFormDiligencia::SalvarClick() {
    // Salvar refuses nothing: no field of a diligence is required, and one
    // saved without its request is found again by the chooser.
    TSessao& sessao = Sessao();
    // Kept in a variable because the id is filled after the write, while the closing message still
    // needs to know whether this was the first save.
    const bool novo = Diligencia() <= 0;
    const QString solicitacao = intSolicitacaoid->LookupValue();
    Query gravar(sessao.Conexao, novo ? kSqlInserir : kSqlAlterar);
    // Only the update has this parameter; the insert gets its id from the database.
    if (!novo) gravar.ParamByName("intDiligenciaId") = Diligencia();
    // With no request chosen toInt gives 0, and a null of integer type is stored instead of the
    // number 0.
    gravar.ParamByName("intSolicitacaoId") = solicitacao.toInt() > 0
                                                 ? QVariant(solicitacao.toInt())
                                                 : QVariant(QMetaType(QMetaType::Int));
    gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    gravar.ParamByName("strDescricaoDiligencia") = strDescricaoDiligencia->toPlainText().trimmed();
    try {
        // Opened as a query because both statements return the id. An update that matches nothing
        // returns no row and is thrown into the same handler as a database error, so both end in
        // one message.
        gravar.Open();
        if (gravar.IsEmpty()) throw ErroBanco(QStringLiteral("A diligência não foi encontrada."));
    } catch (const ErroBanco&) {
        MensagemErro(
            QStringLiteral("Aconteceu um erro ao salvar os dados da diligência. Tente novamente"));
        return;
    }
    // From here on the diligence counts as saved, so the next Salvar updates it. It must come
    // before ReabrirDestinos, which uses this id and then shows the buttons for destinations.
    intDiligenciaId->setText(gravar.Fields(0).AsString());
    OperacaoOk = true;
    Inserir->setEnabled(true);
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    EsquecerDigitado();
    lblNumDiligencia->setText(QStringLiteral("Diligência No. ") + intDiligenciaId->text());
    ReabrirDestinos(0);
    MensagemInformacao(
        QStringLiteral("Dados da diligência salvos com sucesso.") +
        (novo ? QStringLiteral(" Preencha os dados adicionais (destinos e comissários).")
              : QString()));
}

// The list is reloaded before the choice is set, because the request may have been created in the
// other form just now. The choice reaches the database only with Salvar.
void TFormDiligencia::btnAddSolicitacaoClick() {
    auto solicitacao = TFormModelo::Criar<TFormSolicitacao>(this);
    if (!solicitacao->EscolherSolicitacao()) return;
    const int escolhida = solicitacao->SolicitacaoEscolhida();
    ReabrirSolicitacoes();
    intSolicitacaoid->SetLookupValue(QString::number(escolhida));
}

// Starts from blank fields, so a destination cancelled earlier doesn't come back. FormClose also
// calls this when the user agrees to add the missing destination.
void TFormDiligencia::btnDestinoClick() {
    strDestino->clear();
    dtaDiligencia->clear();
    MostrarPainel(pnlAdicionaDestino);
    strDestino->setFocus();
}

// Adds a destination after two checks of its date, one by the rules and one inside the insert.
// After a refusal or an error the panel stays open with what was typed.
void TFormDiligencia::btnAddDestinoClick() {
    comissarios::DadosDestino dados;
    dados.Destino = strDestino->text();
    dados.Data = dtaDiligencia->Date();
    // A fresh reading, not agora_, which dates from the last reload and may be minutes old.
    dados.Agora = AgoraNoServidor();
    if (const std::optional<Recusa> recusa = comissarios::RecusaDestino(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    Query inserir(Sessao().Conexao, kSqlInserirDestino);
    inserir.ParamByName("intDiligenciaId") = Diligencia();
    inserir.ParamByName("strDestino") = dados.Destino.trimmed();
    inserir.ParamByName("dtaDiligencia") = dados.Data;
    try {
        inserir.Open();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    // The insert writes nothing if the visit is already past: one for 14:30:00, checked at
    // 14:29:59 and written at 14:30:01, returns no row. The refusal shown is obtained by giving
    // the rules an empty date, and its result is dereferenced directly, so RecusaDestino has to
    // keep refusing an empty date.
    if (inserir.IsEmpty()) {
        // The minute passed between the check and the save.
        MostrarRecusaNaTela(this, *comissarios::RecusaDestino({dados.Destino, {}, dados.Agora}));
        return;
    }
    // The returned id puts the cursor on the new destination, ready for its commissioners to be
    // added.
    ReabrirDestinos(inserir.Fields(0).AsInteger());
    MostrarPainel(nullptr);
}

void TFormDiligencia::btnCancelDestinoClick() {
    MostrarPainel(nullptr);
}

// Deletes the current destination with its commissioners, as the question announces. Both deletes
// are in one transaction, confirmed only after the second, so an error in either never leads to a
// confirmed half.
void TFormDiligencia::btnExcluirDestinoClick() {
    if (qryDestinos->IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Deseja realmente excluir o destino e seus comissários?")))
        return;
    // Taken before the deletes, so both of them use the same destination.
    const int destino = qryDestinos->FieldByName("intDiligenciaDestinoId").AsInteger();
    TSessao& sessao = Sessao();
    try {
        Transacao transacao(sessao.Conexao);
        Query comissarios(sessao.Conexao, kSqlApagarComissariosDoDestino);
        comissarios.ParamByName("intDiligenciaDestinoId") = destino;
        comissarios.ExecSQL();
        Query apagar(sessao.Conexao, kSqlApagarDestino);
        apagar.ParamByName("intDiligenciaDestinoId") = destino;
        apagar.ExecSQL();
        transacao.Confirmar();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    MensagemInformacao(QStringLiteral("Destino excluido com sucesso"));
    ReabrirDestinos(0);
}

void TFormDiligencia::btnObjetivoAtingidoClick() {
    if (qryDestinos->IsEmpty()) return;
    const int destino = qryDestinos->FieldByName("intDiligenciaDestinoId").AsInteger();
    Query atingido(Sessao().Conexao, kSqlObjetivoAtingido);
    atingido.ParamByName("intDiligenciaDestinoId") = destino;
    try {
        atingido.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    MensagemInformacao(QStringLiteral("Status da diligência atualizado."));
    // The row and the button show the reached objective at once.
    ReabrirDestinos(destino);
}

// Reloads the names and clears the last choice, so pressing Ok without choosing doesn't send the
// previous commissioner again.
void TFormDiligencia::btnAddComissarioClick() {
    ReabrirComissarios();
    strComissario->SetLookupValue(QString());
    MostrarPainel(pnlAdicionaComissario);
    strComissario->setFocus();
}

// Sends the chosen commissioner to the current destination. The choice is read first, then the
// panel closes whatever happens next. An empty choice ends quietly; one that isn't a positive id
// gets a message. Someone already sent there is skipped by the insert without an error.
void TFormDiligencia::Button1Click() {
    const QString escolhido = strComissario->LookupValue();
    MostrarPainel(nullptr);
    if (escolhido.isEmpty() || qryDestinos->IsEmpty()) return;
    if (escolhido.toInt() <= 0) {
        MensagemErro(QStringLiteral("Você não informou um comissário"));
        return;
    }
    Query inserir(Sessao().Conexao, kSqlInserirComissario);
    inserir.ParamByName("intDiligenciaDestinoId") =
        qryDestinos->FieldByName("intDiligenciaDestinoId").AsInteger();
    inserir.ParamByName("intComissarioJusticaId") = escolhido.toInt();
    try {
        inserir.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    // The destinations haven't changed, so only the commissioners are reread and the destination's
    // row stays current.
    ReabrirComissariosDestino();
    AtualizarBotoes();
}

void TFormDiligencia::Button2Click() {
    MostrarPainel(nullptr);
}

// Opens the commissioners' form on top of the panel. The list is reloaded whether or not one was
// chosen, as the form may have changed the names, and before the choice is set, so that a new one
// is found. The panel stays open: Button1 still has to confirm.
void TFormDiligencia::btnAdicionaComissarioClick() {
    auto comissario = TFormModelo::Criar<TFormComissario>(this);
    const bool escolheu = comissario->EscolherComissario(true);
    ReabrirComissarios();
    if (escolheu) strComissario->SetLookupValue(QString::number(comissario->ComissarioEscolhido()));
    btnAddComissario->setFocus();
}

void TFormDiligencia::btnExcluiComissarioClick() {
    if (qryComissarioDestino->IsEmpty()) return;
    if (!Confirmar(QStringLiteral("Deseja realmente excluir o comissário?"))) return;
    Query apagar(Sessao().Conexao, kSqlApagarComissario);
    // Both keys come from the commissioner's own row, so the pair deleted is the one shown in the
    // grid.
    apagar.ParamByName("intDiligenciaDestinoId") =
        qryComissarioDestino->FieldByName("intDiligenciaDestinoId").AsInteger();
    apagar.ParamByName("intComissarioJusticaId") =
        qryComissarioDestino->FieldByName("intComissarioJusticaId").AsInteger();
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    MensagemInformacao(QStringLiteral("Comissário excluido com sucesso"));
    // Reloaded before the buttons, so btnExcluiComissario hides when the last commissioner is
    // gone.
    ReabrirComissariosDestino();
    AtualizarBotoes();
}

// Asks about an incomplete diligence and cancels the closing if the user wants to go back. A
// diligence never saved closes without questions.
void TFormDiligencia::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    if (Diligencia() <= 0) return;
    // Counted in the database because the grid holds only the commissioners of the current
    // destination, which may have none while another has some.
    Query contagem(Sessao().Conexao, kSqlContagem);
    contagem.ParamByName("intDiligenciaId") = Diligencia();
    contagem.Open();
    const int destinos = contagem.FieldByName("destinos").AsInteger();
    const int comissarios = contagem.FieldByName("comissarios").AsInteger();
    // One commissioner at any destination is enough: 2 destinations and 0 commissioners ask, 3 and
    // 1 don't, and 0 destinations get the other question.
    if (destinos > 0 && comissarios == 0) {
        if (Confirmar(QStringLiteral(
                "Você não incluiu nenhum comissário nessa diligência. Deseja voltar e incluir?"))) {
            MensagemInformacao(
                QStringLiteral("Escolha um destino e clique no botão 'Incluir Comissário'"));
            // Set after the base has had its say, so this is the value the caller gets and the
            // form stays open.
            Action = TCloseAction::caNone;
        }
    } else if (destinos == 0) {
        if (Confirmar(QStringLiteral(
                "Você não incluiu nenhum destino a essa diligência. Deseja voltar e incluir?"))) {
            // Goes straight to the panel for a new destination; in the other case the user must
            // first pick a destination, so only a hint is shown.
            btnDestinoClick();
            Action = TCloseAction::caNone;
        }
    }
}
