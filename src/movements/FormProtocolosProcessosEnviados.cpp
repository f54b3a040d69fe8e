/*
 * Lets a user find protocols already sent from the session's own sector and print one again.
 * Showing the form loads the two sector lists and locks the origin to the session's sector. A
 * search binds sectors and period to the lot query, whose rows fill the grid and the count below
 * it. Printing takes the grid's current row and passes its sectors, user and sending time to a
 * replaceable callback that builds the report.
 */
#include "movements/FormProtocolosProcessosEnviados.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "movements/FormRelatorioProtocoloEnviarReceber.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"

namespace {

// Sectors linked to the session's district, so the locked origin can be shown by name.
const QString kSqlSetorOrigem = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s"
    "  join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId"
    " where ms.intMunicipioId = :intMunicipioComarcaId order by s.strSetor");

// Destinations are limited twice: tblSetorRemessa must pair them with the origin sector, and they
// must belong to the district.
const QString kSqlSetorDestino = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s"
    "  join tblSetorRemessa sr on sr.intSetorDestinoId = s.intSetorId"
    "  join tblmunicipiosetor ms on ms.intSetorId = s.intSetorId"
    " where sr.intSetorOrigemId = :intSetorId and ms.intMunicipioId = :intMunicipioComarcaId"
    " order by s.strSetor");

// One row per protocol: the whole first and last days of the period.
const QString kSqlLotes = QStringLiteral(
    "select distinct pp.dtaEnvio,"
    "       to_char(pp.dtaEnvio, 'YYYY-MM-DD HH24:MI:SS.MS') as dtaEnvioCompleto,"
    "       pp.intSetorOrigemId, so.strSetor as strSetorOrigem,"
    "       pp.intSetorDestinoId, sd.strSetor as strSetorDestino,"
    "       pp.intUsuarioId, u.strUsuario"
    "  from tblProtocoloProcesso pp"
    "  join tblSetor so on so.intSetorId = pp.intSetorOrigemId"
    "  join tblSetor sd on sd.intSetorId = pp.intSetorDestinoId"
    "  join tblUsuario u on u.intUsuarioId = pp.intUsuarioId"
    " where pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and pp.dtaEnvio >= :dtaInicio and pp.dtaEnvio < :dtaTermino::date + 1"
    "   and pp.intSetorOrigemId = :intSetorOrigemId and pp.intSetorDestinoId = :intSetorDestinoId"
    " order by pp.dtaEnvio");

}  // namespace

// Builds the widgets and queries but opens nothing; the sector lists wait for FormShow and the
// lots for a search.
TFormProtocolosProcessosEnviados::TFormProtocolosProcessosEnviados(QWidget* dono)
    : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Protocolo de processos enviados"));
    Titulo->setText(QStringLiteral("Protocolos de Processos Enviados"));
    resize(900, 520);
    // These actions of the base form have no use on a screen that only searches and reprints.
    for (QToolButton* botao : {Inserir, Salvar, Localizar, Apagar, Consultar}) botao->hide();
    SqlPrincipal->Tag = 1;
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });

    TSessao& sessao = Sessao();
    sqlSetorOrigem =
        new TADOQuery(this, QStringLiteral("sqlSetorOrigem"), sessao.Conexao, kSqlSetorOrigem);
    sqlSetorDestino =
        new TADOQuery(this, QStringLiteral("sqlSetorDestino"), sessao.Conexao, kSqlSetorDestino);
    SqlLotes = new TADOQuery(this, QStringLiteral("SqlLotes"), sessao.Conexao, kSqlLotes);
    for (TADOQuery* q : {sqlSetorOrigem, sqlSetorDestino, SqlLotes}) q->Tag = 1;
    DsSqlLotes = new TDataSource(this, QStringLiteral("DsSqlLotes"), SqlLotes);

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* filtro = new QGridLayout;
    IntSetorOrigemId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("IntSetorOrigemId"));
    IntSetorDestinoId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("IntSetorDestinoId"));
    for (TwwDBLookupCombo* setor : {IntSetorOrigemId, IntSetorDestinoId}) {
        // The combo shows the sector's name but yields its intSetorId as text, which the search
        // converts back to an integer. Each Selected entry holds field, width and caption
        // separated by tabs.
        setor->LookupField = QStringLiteral("intSetorId");
        setor->Selected = {QStringLiteral("strSetor\t40\tSetor")};
        setor->setMinimumWidth(300);
    }
    DtaInicio = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("DtaInicio"));
    DtaTermino = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("DtaTermino"));
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), AreaCliente);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setAutoDefault(false);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { PesquisarClick(); });
    filtro->addWidget(Rotulo(AreaCliente, QStringLiteral("lblOrigem"), QStringLiteral("Origem")), 0,
                      0);
    filtro->addWidget(IntSetorOrigemId, 0, 1, 1, 3);
    filtro->addWidget(Rotulo(AreaCliente, QStringLiteral("lblDestino"), QStringLiteral("Destino")),
                      1, 0);
    filtro->addWidget(IntSetorDestinoId, 1, 1, 1, 3);
    filtro->addWidget(Rotulo(AreaCliente, QStringLiteral("lblPeriodo"), QStringLiteral("Período")),
                      2, 0);
    filtro->addWidget(DtaInicio, 2, 1);
    filtro->addWidget(Rotulo(AreaCliente, QStringLiteral("lblA"), QStringLiteral("a")), 2, 2);
    filtro->addWidget(DtaTermino, 2, 3);
    filtro->addWidget(btnPesquisar, 2, 4);
    filtro->setColumnStretch(5, 1);
    corpo->addLayout(filtro);

    auto* lotes = new QGroupBox(QStringLiteral(" Lotes "), AreaCliente);
    lotes->setObjectName(QStringLiteral("grpLotes"));
    auto* lotesLayout = new QVBoxLayout(lotes);
    lotesLayout->addWidget(Rotulo(lotes, QStringLiteral("lblSelecione"),
                                  QStringLiteral("Selecione o lote e clique em imprimir  ")));
    dbgLotes = new TwwDBGrid(lotes, QStringLiteral("dbgLotes"));
    // The grid shows the text form of the sending time, with milliseconds, which is the same value
    // that is passed on to the reprint. Two lots sent within the same second can therefore be told
    // apart.
    dbgLotes->SetSelected({QStringLiteral("dtaEnvioCompleto\t24\tEnvio"),
                           QStringLiteral("strSetorOrigem\t30\tOrigem"),
                           QStringLiteral("strSetorDestino\t30\tDestino"),
                           QStringLiteral("strUsuario\t16\tUsuário")});
    dbgLotes->SetDataSource(DsSqlLotes);
    dbgLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    lotesLayout->addWidget(dbgLotes, 1);
    lblQtdItens = new QLabel(lotes);
    lblQtdItens->setObjectName(QStringLiteral("lblQtdItens"));
    lotesLayout->addWidget(lblQtdItens);
    corpo->addWidget(lotes, 1);
    // Writes the size of the whole result, not the position in it, and 0 when the query is closed.
    // PesquisarClick also calls this handler directly, so it must stay assigned.
    SqlLotes->AfterScroll = [this](TADOQuery& q) {
        lblQtdItens->setText(QString::number(q.Active() ? q.RecordCount() : 0) +
                             QStringLiteral(" item(ns) encontrado(s)"));
    };

    // The report object lives only for this call, so its preview has to be over when Visualizar
    // returns. PrepararProtocolo must come first, as it tells the report which protocol to show.
    ReimprimirProtocolo = [this](int origem, int destino, int usuario, const QString& envio) {
        TFormRelatorioProtocoloEnviarReceber relatorio;
        relatorio.PrepararProtocolo(origem, destino, usuario, envio);
        relatorio.Visualizar(this);
    };
}

// Reads the session on each showing, so a change of sector or district is picked up the next time
// the form is shown.
void TFormProtocolosProcessosEnviados::FormShow() {
    TFormBasico::FormShow();
    TSessao& sessao = Sessao();
    sqlSetorOrigem->Close();
    sqlSetorOrigem->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlSetorOrigem->Open();
    IntSetorOrigemId->DefinirConsulta(*sqlSetorOrigem);
    // The value is set after the query is attached, because the combo finds the sector's name
    // among that query's rows.
    IntSetorOrigemId->SetLookupValue(QString::number(sessao.SetorId));
    // The destinations below are loaded once for the session's sector. If the origin could be
    // changed here, the list would still hold the destinations of the old one.
    IntSetorOrigemId->setEnabled(false);
    sqlSetorDestino->Close();
    sqlSetorDestino->ParamByName("intSetorId") = sessao.SetorId;
    sqlSetorDestino->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlSetorDestino->Open();
    IntSetorDestinoId->DefinirConsulta(*sqlSetorDestino);
}

// Does nothing, and says nothing, until both sectors and both dates are filled in; an earlier
// result then stays on the grid.
void TFormProtocolosProcessosEnviados::PesquisarClick() {
    if (IntSetorOrigemId->LookupValue().isEmpty() || IntSetorDestinoId->LookupValue().isEmpty() ||
        !DtaInicio->Date().isValid() || !DtaTermino->Date().isValid())
        return;
    CursorEspera ampulheta;
    SqlLotes->Close();
    SqlLotes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // The period is bound as plain dates, without time. The statement compares with the day after
    // the end date: from 10 to 10 March takes sendings from 10 March 00:00 up to, but not
    // including, 11 March 00:00. A start later than the end matches nothing, and the count shows
    // 0.
    SqlLotes->ParamByName("dtaInicio") = DtaInicio->Date().date();
    SqlLotes->ParamByName("dtaTermino") = DtaTermino->Date().date();
    SqlLotes->ParamByName("intSetorOrigemId") = IntSetorOrigemId->LookupValue().toInt();
    SqlLotes->ParamByName("intSetorDestinoId") = IntSetorDestinoId->LookupValue().toInt();
    SqlLotes->Open();
    // Called directly so that the count is rewritten even for an empty result, where there is no
    // row to move to.
    SqlLotes->AfterScroll(*SqlLotes);
}

// Acts on the row the grid's cursor is on. Without a search, or with an empty one, there is
// nothing to identify a protocol and the click is ignored.
void TFormProtocolosProcessosEnviados::ImprimirClick() {
    if (!SqlLotes->Active() || SqlLotes->IsEmpty()) return;
    try {
        // These four values together identify one protocol, since the list has no id of its own.
        // They are the columns that the query's distinct reduces to one row per sending.
        ReimprimirProtocolo(SqlLotes->FieldByName("intSetorOrigemId").AsInteger(),
                            SqlLotes->FieldByName("intSetorDestinoId").AsInteger(),
                            SqlLotes->FieldByName("intUsuarioId").AsInteger(),
                            SqlLotes->FieldByName("dtaEnvioCompleto").AsString());
    } catch (const std::exception&) {
        // The clerk must know the protocol did not print; the list stays open.
        MensagemErro(QStringLiteral("Não foi possível imprimir o protocolo."));
    }
}
