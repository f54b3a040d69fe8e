/*
 * Lets the user move pending petitions between two lists, "A Enviar" and "Enviados", and then send
 * the second one. Both lists come from the same SQL and differ in whether the user's selection row
 * exists, so a petition changes list when a database function adds or removes that row and the
 * lists are read again. Choosing the destination sets SetorDestinoId, on which both lists depend.
 * "Enviados" holds petitions merely selected until SalvarClick sends them one by one and offers
 * the protocol. Cancelling or closing the form drops the selection.
 */
#include "intake/FormEnviarPeticaoIntermediaria.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FiltroPorData.h"
#include "framework/FormBasicoProcesso.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "intake/FormRelatorioProtocoloPetIntermediaria.h"
#include "intake/PeticaoIntermediariaRegras.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// clang-format off
// The sectors the session's sector sends to, in the district.
const QString kSqlDestino = QStringLiteral(
    "select A.intsetordestinoid, C.strsetor\n"
    "  from tblsetorremessa A\n"
    "  join tblMunicipioSetor B on B.intSetorId = A.intSetorDestinoId\n"
    "   and B.intMunicipioId = :IntMunicipioComarcaId\n"
    "  join tblsetor C on C.intSetorId = A.intsetordestinoid\n"
    " where A.intsetororigemid = :IntSetorId\n"
    " order by C.strsetor");

// The pending petitions leaving the session's sector for the destination,
// with or without the user's selection row (the marker takes one of two
// fixed conditions, and the date filter its bound bounds).
const QString kSqlLista = QStringLiteral(
    "select pi.intProcessoId, pi.intPeticaoIntermediariaId, na.intPeticaoIntermediariaAntigoId,\n"
    "       pi.dtaPeticaIntermediaria, so.strSetor as strSetorOrigem, sd.strSetor as srtSetorDestino,\n"
    "       tp.strTipoPeticao, coalesce(pi.strParteNaoVinculada, '') as strParteNaoVinculada,\n"
    "       case when coalesce(btrim(pi.strParteNaoVinculada), '') <> '' then pi.strParteNaoVinculada\n"
    "            else pa.strParte end as strParte,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
    "  from tblProtocoloPeticaoIntermediaria pp\n"
    "  join tblPeticaoIntermediaria pi on pi.intPeticaoIntermediariaId = pp.intPeticaoIntermediariaId\n"
    "   and pi.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  join tblProcesso p on p.intProcessoId = pi.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  join tblSetor so on so.intSetorId = pp.intSetorOrigemId\n"
    "  join tblSetor sd on sd.intSetorId = pp.intSetorDestinoId\n"
    "  left join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    "  left join tblPeticaoIntermediariaNumeroAntigo na\n"
    "       on na.intPeticaoIntermediariaId = pi.intPeticaoIntermediariaId\n"
    "      and na.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblProcessoParte ppa on ppa.intProcessoParteId = pi.intProcessoParteId\n"
    "       and ppa.intProcessoId = pi.intProcessoId and ppa.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = ppa.intParteId\n"
    " where pp.intMunicipioComarcaId = :IntMunicipioComarcaId\n"
    "   and pp.intSetorDestinoId = :intSetorDestinoId and pp.intSetorOrigemId = :IntSetorId\n"
    "   and pp.intStatusProtocoloId is null\n"
    "   and --SELECAO exists (select 1 from tblProtocolo pr\n"
    "                   where pr.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "                     and pr.IntProcessoId = pp.intPeticaoIntermediariaId\n"
    "                     and pr.IntSetorId = :IntSetorId and pr.bolProtocolo = 1\n"
    "                     and pr.IntUsuarioId = :IntUsuarioId and pr.intTipoItem = 2)\n"
    "--FILTRO\n"
    " order by pi.dtaPeticaIntermediaria, pi.intPeticaoIntermediariaId, pi.intProcessoId");
const QString kSqlFiltroDe = QStringLiteral(" and pi.dtaPeticaIntermediaria >= :dtaFiltroInicio");
// The end is compared with the following midnight so that the whole last day counts: with the 10th
// as the end, a petition of the 10th at 23:59 is listed and one of the 11th at 00:00 is not.
const QString kSqlFiltroAte =
    QStringLiteral(" and pi.dtaPeticaIntermediaria < :dtaFiltroFim::date + 1");

const QString kSqlSelecionar = QStringLiteral(
    "select fnSelecionarPeticaoEnvio(:intMunicipioComarcaId, :intPeticaoIntermediariaId, :intUsuarioId)");
// The cast gives the parameter a type even when it is null, which is how LimparSelecao calls this
// statement.
const QString kSqlRetirar = QStringLiteral(
    "select fnRetirarPeticaoEnvio(:intMunicipioComarcaId, :intPeticaoIntermediariaId::integer,\n"
    "       :intUsuarioId)");
const QString kSqlEnviar = QStringLiteral(
    "select * from SP_EnviarPeticaoIntermediaria(:intMunicipioComarcaId, :intPeticaoIntermediariaId,\n"
    "       :intUsuarioId)");
// clang-format on

const QStringList kColunas = {QStringLiteral("strNumeroUnico\t27\tProcesso nº"),
                              QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                              QStringLiteral("intPeticaoIntermediariaId\t9\tNº Petição"),
                              QStringLiteral("intPeticaoIntermediariaAntigoId\t10\tNº Pet. Antigo"),
                              QStringLiteral("dtaPeticaIntermediaria\t16\tData Petição"),
                              QStringLiteral("strTipoPeticao\t20\tTipo Petição"),
                              QStringLiteral("strParte\t24\tParte"),
                              QStringLiteral("strSetorOrigem\t16\tOrigem"),
                              QStringLiteral("srtSetorDestino\t16\tDestino")};

}  // namespace

// Builds the controls, the queries and the event wiring, but opens no query: the lists need the
// session's sector and a destination, which FormShow sets up.
TFormEnviarPeticaoIntermediaria::TFormEnviarPeticaoIntermediaria(QWidget* dono)
    : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Enviar Petições Intermediárias"));
    Titulo->setText(QStringLiteral("Enviar Petições Intermediárias"));
    resize(1080, 640);
    Inserir->setEnabled(false);
    Imprimir->setEnabled(false);
    ToolBar3->hide();
    Localizar->setText(QStringLiteral("&Visualizar"));
    Apagar->setText(QStringLiteral("&Cancelar"));
    SqlPrincipal->Tag = 1;

    TSessao& sessao = Sessao();
    SqlDestino = new TADOQuery(this, QStringLiteral("SqlDestino"), sessao.Conexao, kSqlDestino);
    SqlAenviar = new TADOQuery(this, QStringLiteral("SqlAenviar"), sessao.Conexao);
    SqlEnviados = new TADOQuery(this, QStringLiteral("SqlEnviados"), sessao.Conexao);
    for (TADOQuery* q : {SqlDestino, SqlAenviar, SqlEnviados}) q->Tag = 1;
    DsSqlAenviar = new TDataSource(this, QStringLiteral("DsSqlAenviar"), SqlAenviar);
    DsSqlEnviados = new TDataSource(this, QStringLiteral("DsSqlEnviados"), SqlEnviados);

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* topo = new QHBoxLayout;
    auto* destino = new QGroupBox(QStringLiteral("Setor de Destino:"), AreaCliente);
    destino->setObjectName(QStringLiteral("grpSetorDestino"));
    auto* destinoLayout = new QVBoxLayout(destino);
    IntSetorDestinoId = new TwwDBLookupCombo(destino, QStringLiteral("IntSetorDestinoId"));
    IntSetorDestinoId->LookupField = QStringLiteral("intsetordestinoid");
    IntSetorDestinoId->Selected = {QStringLiteral("strsetor\t40\tSetor")};
    IntSetorDestinoId->setMinimumWidth(260);
    destinoLayout->addWidget(IntSetorDestinoId);
    destinoLayout->addStretch();
    topo->addWidget(destino);

    const FiltroPorData filtro =
        CriarFiltroPorData(AreaCliente, QStringLiteral("Filtro por Data da Petição"));
    DtaInicio = filtro.DtaInicio;
    DtaFim = filtro.DtaFim;
    BtnFiltrar = filtro.BtnFiltrar;
    LblFiltroStatus = filtro.LblFiltroStatus;
    DtaInicio->Tag = 1;
    DtaFim->Tag = 1;
    topo->addWidget(filtro.Caixa);

    pesquisaRapida = new TPesquisaRapida(AreaCliente, *Eventos);
    pesquisaRapida->setTitle(QStringLiteral("Pesquisa rápida"));
    // The quick search works on the list still to be sent. It is handed functions instead of
    // values, so the query's state is looked up when a search runs.
    pesquisaRapida->Lista = [this] { return static_cast<Query*>(SqlAenviar); };
    pesquisaRapida->AntesDePesquisar = [this] { return SqlAenviar->Active(); };
    connect(pesquisaRapida, &TPesquisaRapida::Encontrado, this, [this] { dbgAEnviar->setFocus(); });
    topo->addWidget(pesquisaRapida, 1);
    corpo->addLayout(topo);

    // Builds one titled grid and appends it to the form, so the order of the two calls below is
    // the order on screen. Both grids show the same columns, which fits the shared SQL behind
    // them.
    auto grade = [this, corpo](const QString& titulo, const QString& dica, const QString& nome,
                               TDataSource* fonte) {
        auto* grupo = new QGroupBox(titulo, AreaCliente);
        grupo->setObjectName(QStringLiteral("grp") + nome);
        auto* layout = new QVBoxLayout(grupo);
        layout->addWidget(Rotulo(grupo, nome + QStringLiteral("Dica"), dica));
        auto* g = new TwwDBGrid(grupo, nome);
        g->SetSelected(kColunas);
        g->SetDataSource(fonte);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        layout->addWidget(g, 1);
        corpo->addWidget(grupo, 1);
        return g;
    };
    dbgAEnviar = grade(QStringLiteral("A Enviar"),
                       QStringLiteral("Tecle <Enter> ou dê Duplo Click na Petição a Enviar"),
                       QStringLiteral("dbgAEnviar"), DsSqlAenviar);
    dbgEnviados = grade(QStringLiteral("Enviados"),
                        QStringLiteral("Tecle <Enter> ou dê Duplo Click na Petição Enviada"),
                        QStringLiteral("dbgEnviados"), DsSqlEnviados);

    connect(BtnFiltrar, &QPushButton::clicked, this, [this] { BtnFiltrarClick(); });
    connect(dbgAEnviar, &QAbstractItemView::doubleClicked, this, [this] { dbgAEnviarDblClick(); });
    connect(dbgEnviados, &QAbstractItemView::doubleClicked, this,
            [this] { dbgEnviadosDblClick(); });
    // Return and the keypad's Enter are distinct keys in Qt, so both are tested to do the same as
    // a double click.
    connect(dbgAEnviar, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) dbgAEnviarDblClick();
    });
    connect(dbgEnviados, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) dbgEnviadosDblClick();
    });
    // Remembers the case of the grid's current row for LocalizarClick. A closed or empty list
    // leaves the earlier number in place, because there is no row to read.
    auto processoAtual = [this](TADOQuery& q) {
        if (q.Active() && !q.IsEmpty())
            ProcessoAtualId = q.FieldByName("intProcessoId").AsInteger();
    };
    // Handlers are tied to controls by object name, so these strings must match the names given
    // when the combo and the grids were created. Renaming a control in one place would cut it off
    // from its handler.
    Eventos->Registrar({{QStringLiteral("IntSetorDestinoId"), QuandoControle::Sair,
                         [this] { IntSetorDestinoIdExit(); }},
                        {QStringLiteral("dbgAEnviar"), QuandoControle::Recebeu,
                         [this, processoAtual] { processoAtual(*SqlAenviar); }},
                        {QStringLiteral("dbgEnviados"), QuandoControle::Recebeu,
                         [this, processoAtual] { processoAtual(*SqlEnviados); }}});

    // This default can be replaced from outside. The report passed in is a local of SalvarClick,
    // so a replacement must not keep the reference after it returns.
    MostrarProtocolo = [this](TFormRelatorioProtocoloPetIntermediaria& relatorio) {
        relatorio.Visualizar(this);
    };
}

// Completes the shared SQL for one of the two lists. The first marker becomes "not" for the
// petitions still to select and nothing for the selected ones. Both markers have to be replaced,
// since "--" starts an SQL comment: left in place, the first would swallow the "exists (" after
// it. The text put in is fixed, and the dates go in as parameters.
QString TFormEnviarPeticaoIntermediaria::SqlLista(bool enviados) const {
    QString sql = kSqlLista;
    sql.replace(QStringLiteral("--SELECAO"), enviados ? QString() : QStringLiteral("not"));
    QString filtro;
    // The date filter narrows just the list still to be sent, so a petition already selected stays
    // visible whatever its date. AbrirLista repeats these two conditions and must change together
    // with them.
    if (!enviados && filtroDe_.isValid()) filtro += kSqlFiltroDe;
    if (!enviados && filtroAte_.isValid()) filtro += kSqlFiltroAte;
    return sql.replace(QStringLiteral("--FILTRO"), filtro);
}

// Reopens one list from scratch. The text is set before the parameters are bound because its
// parameters vary: the two dates exist in it only while the matching filter is active.
void TFormEnviarPeticaoIntermediaria::AbrirLista(TADOQuery& lista, bool enviados) {
    const TSessao& sessao = Sessao();
    lista.Close();
    lista.setSql(SqlLista(enviados));
    lista.ParamByName("IntMunicipioComarcaId") = sessao.ComarcaId;
    lista.ParamByName("IntSetorId") = sessao.SetorId;
    lista.ParamByName("IntUsuarioId") = sessao.UsuarioId;
    lista.ParamByName("intSetorDestinoId") = SetorDestinoId;
    // These tests mirror those in SqlLista. With a start date and no end date, for example, the
    // text contains :dtaFiltroInicio but not :dtaFiltroFim, and just the first is bound.
    if (!enviados && filtroDe_.isValid()) lista.ParamByName("dtaFiltroInicio") = filtroDe_;
    if (!enviados && filtroAte_.isValid()) lista.ParamByName("dtaFiltroFim") = filtroAte_;
    lista.Open();
}

// The lists are read together because selecting or withdrawing a petition takes it out of one and
// puts it in the other.
void TFormEnviarPeticaoIntermediaria::AtualizarListas() {
    CursorEspera ampulheta;
    AbrirLista(*SqlAenviar, false);
    AbrirLista(*SqlEnviados, true);
}

// Prepares the form for the session's current sector and district. The two buttons are disabled
// again after the base class has run its own FormShow.
void TFormEnviarPeticaoIntermediaria::FormShow() {
    TFormBasico::FormShow();
    Inserir->setEnabled(false);
    Imprimir->setEnabled(false);
    TSessao& sessao = Sessao();
    // -1 stands for no destination chosen yet. The lists are still opened with it below, so they
    // are active, which the quick search and the date filter require.
    SetorDestinoId = -1;
    SqlDestino->Close();
    SqlDestino->ParamByName("IntSetorId") = sessao.SetorId;
    SqlDestino->ParamByName("IntMunicipioComarcaId") = sessao.ComarcaId;
    SqlDestino->Open();
    // The combo receives the query after it has been opened with this session's parameters, and
    // its earlier choice is then cleared to agree with the -1 above.
    IntSetorDestinoId->DefinirConsulta(*SqlDestino);
    IntSetorDestinoId->SetLookupValue({});
    AtualizarListas();
    pesquisaRapida->Reiniciar();
}

// Runs when the user leaves the destination combo. With nothing chosen, it returns the focus there
// and keeps the previous SetorDestinoId and lists. Otherwise the new destination takes effect and
// both lists are read again.
void TFormEnviarPeticaoIntermediaria::IntSetorDestinoIdExit() {
    if (IntSetorDestinoId->LookupValue().isEmpty()) {
        ShowMessage(QStringLiteral("Escolha um setor de destino!"));
        IntSetorDestinoId->setFocus();
        return;
    }
    SetorDestinoId = IntSetorDestinoId->LookupValue().toInt();
    AtualizarListas();
}

// Adds the current petition of "A Enviar" to the user's selection. On an error it returns without
// reading the lists again; dbgAEnviarDblClick does that afterwards in both cases.
void TFormEnviarPeticaoIntermediaria::SelecionarPeticao() {
    if (!SqlAenviar->Active() || SqlAenviar->IsEmpty()) return;
    TSessao& sessao = Sessao();
    try {
        Query q(sessao.Conexao, kSqlSelecionar);
        q.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        q.ParamByName("intPeticaoIntermediariaId") =
            SqlAenviar->FieldByName("intPeticaoIntermediariaId").AsInteger();
        q.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // The statement is a select that calls a function, so opening the query is what performs
        // the change.
        q.Open();
    } catch (const ErroBanco&) {
        // A petition another user sent meanwhile is simply no longer listed.
        dbgAEnviar->setFocus();
        return;
    }
    AtualizarListas();
}

// Takes the current petition of "Enviados" out of the selection. It does not refresh the lists
// itself, so a caller has to follow it with AtualizarListas, as dbgEnviadosDblClick does.
void TFormEnviarPeticaoIntermediaria::RetirarPeticao() {
    if (!SqlEnviados->Active() || SqlEnviados->IsEmpty()) return;
    TSessao& sessao = Sessao();
    try {
        Query q(sessao.Conexao, kSqlRetirar);
        q.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        q.ParamByName("intPeticaoIntermediariaId") =
            SqlEnviados->FieldByName("intPeticaoIntermediariaId").AsInteger();
        q.ParamByName("intUsuarioId") = sessao.UsuarioId;
        q.Open();
    } catch (const ErroBanco&) {
        // The selection stays as it was; the lists show it.
    }
    dbgEnviados->setFocus();
}

void TFormEnviarPeticaoIntermediaria::LimparSelecao() {
    TSessao& sessao = Sessao();
    try {
        Query q(sessao.Conexao, kSqlRetirar);
        q.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        // A null takes the place of a petition number to ask for the whole selection. The call
        // therefore does not depend on the grid's current row or on the lists being open.
        q.ParamByName("intPeticaoIntermediariaId") = QVariant();
        q.ParamByName("intUsuarioId") = sessao.UsuarioId;
        q.Open();
    } catch (const ErroBanco&) {
        // Closing must not be stopped: the rows go at the next clearing.
    }
    dbgEnviados->setFocus();
}

void TFormEnviarPeticaoIntermediaria::dbgAEnviarDblClick() {
    SelecionarPeticao();
    AtualizarListas();
}

void TFormEnviarPeticaoIntermediaria::dbgEnviadosDblClick() {
    RetirarPeticao();
    AtualizarListas();
}

// The base form's delete button is relabelled "Cancelar" here: it empties the selection and leaves
// petitions already sent as they are.
void TFormEnviarPeticaoIntermediaria::ApagarClick() {
    LimparSelecao();
    AtualizarListas();
}

// Clears the selection on closing because it is stored in the database and would otherwise still
// be there the next time the user opens the form.
void TFormEnviarPeticaoIntermediaria::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    LimparSelecao();
}

// Sends the selected petitions and then offers to print their protocol. The numbers sent are
// collected along the way, because the protocol is prepared from them and not from the list.
void TFormEnviarPeticaoIntermediaria::SalvarClick() {
    TSessao& sessao = Sessao();
    QList<int> enviados;
    if (SqlEnviados->Active()) {
        // The numbers are copied out first, so the sending loop does not depend on the position of
        // a query that is also shown in the grid.
        QList<int> selecionados;
        for (SqlEnviados->First(); !SqlEnviados->Eof(); SqlEnviados->Next())
            selecionados << SqlEnviados->FieldByName("intPeticaoIntermediariaId").AsInteger();
        // Each petition is sent on its own: a refusal stops the rest and
        // leaves the ones sent before it sent.
        for (const int peticao : selecionados) {
            Query chamada(sessao.Conexao, kSqlEnviar);
            chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            chamada.ParamByName("intPeticaoIntermediariaId") = peticao;
            chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
            const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
            // A value here means the petition was refused. With 11, 12 and 13 selected and 12
            // refused, 11 has been sent, 13 is not tried, and the method ends without offering the
            // protocol.
            if (const std::optional<Recusa> recusa =
                    peticao_intermediaria::RecusaEnvioPeticao(resposta)) {
                MostrarMensagemRecusa(*recusa);
                AtualizarListas();
                return;
            }
            enviados << peticao;
        }
    }
    if (Confirmar(
            QStringLiteral("Deseja imprimir o protocolo de envio das Petições Intermediárias?")) &&
        !enviados.isEmpty()) {
        // The petitions are already sent at this point, so a failure to prepare or show the
        // protocol is reported as a message and the lists are still refreshed below.
        try {
            TFormRelatorioProtocoloPetIntermediaria relatorio;
            relatorio.Preparar(enviados);
            MostrarProtocolo(relatorio);
        } catch (const std::exception& erro) {
            MensagemErro(MensagemDaExcecao(erro));
        }
    }
    AtualizarListas();
}

// Opens the summary of the case last remembered from either grid. It does nothing while no case
// has been remembered or when no function has been assigned to AbrirResumoProcesso.
void TFormEnviarPeticaoIntermediaria::LocalizarClick() {
    if (ProcessoAtualId <= 0 || !TFormBasicoProcesso::AbrirResumoProcesso) return;
    TFormBasicoProcesso::AbrirResumoProcesso(this, QString::number(ProcessoAtualId),
                                             Sessao().ComarcaId);
}

// Applies the dates in the pickers to the list still to be sent. They are copied to filtroDe_ and
// filtroAte_ because the pickers are cleared below, while later refreshes must keep filtering.
// Either date may be missing, and pressing the button with both empty removes the filter.
void TFormEnviarPeticaoIntermediaria::BtnFiltrarClick() {
    if (!SqlAenviar->Active()) return;
    filtroDe_ = DtaInicio->Date().date();
    filtroAte_ = DtaFim->Date().date();
    // The label is the user's view of the active filter once the pickers are blank. It stays empty
    // when neither date is valid, which also wipes the text of a filter just removed.
    QString rotulo;
    if (filtroDe_.isValid() || filtroAte_.isValid()) {
        rotulo = QStringLiteral("FILTRO ATIVO: ");
        if (filtroDe_.isValid())
            rotulo += QStringLiteral("De ") + filtroDe_.toString(QStringLiteral("dd/MM/yyyy"));
        if (filtroAte_.isValid())
            rotulo += QStringLiteral(" Até ") + filtroAte_.toString(QStringLiteral("dd/MM/yyyy"));
    }
    LblFiltroStatus->setText(rotulo);
    DtaInicio->clear();
    DtaFim->clear();
    // The other list ignores the filter, so it need not be read again.
    AbrirLista(*SqlAenviar, false);
}
