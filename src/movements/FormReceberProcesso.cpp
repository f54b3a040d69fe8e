/*
 * Receives cases dispatched to the session's sector in two stages. Opening a case in the upper
 * list puts it in the user's batch, and opening it in the lower list takes it out; both lists are
 * then read again, so a case moves from one to the other. Saving confirms the cases in the lower
 * list as received, while cancelling or closing the form empties the batch. Both lists share one
 * set of columns and joins, and both update processoAtual_, the case the summary button opens.
 */
#include "movements/FormReceberProcesso.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FormBasicoProcesso.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"

namespace {

// The joins of both lists: the case, its current distribution and status,
// its dispatch movement with the two sectors, and the user's reception batch.
const QString kSqlColunas = QStringLiteral(
    "select p.intprocessoid, cp.strcompetencia, c.strClasseCNJ,"
    "       m.intSetorOrigemId as IntSetorOrigemId, so.strSetor as strSetorOrigem,"
    "       m.intSetorDestinoId as IntSetorDestinoId, sd.strSetor as strSetorDestino,"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico"
    "  from tblProcesso p"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "%1"
    "  join tblMovimento m on m.intMovimentoId = r.intMovimentoRemessaId"
    "   and m.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  left join tblCompetencia cp on cp.intCompetenciaId = p.intCompetenciaId"
    "  left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId"
    "  left join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId"
    "  left join tblSetor so on so.intSetorId = m.intSetorOrigemId"
    "  left join tblSetor sd on sd.intSetorId = m.intSetorDestinoId"
    "  %2 join tblprotocolo pr on pr.IntProcessoId = p.intProcessoId"
    "   and pr.IntSetorId = :IntSetorIdLote and pr.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "   and pr.bolprotocolo = 2 and pr.IntUsuarioId = :IntUsuarioId and pr.intTipoItem = 1"
    " where p.intMunicipioComarcaId = :IntMunicipioComarcaId and t.bolprotocolo = '1'");

// The left join on the batch together with the test for a null intProtocoloId leaves out cases the
// user has already picked. A dispatch counts as pending while its movement id is above that of the
// last reception: dispatch 50 with reception 40 is listed, with reception 60 it is not, and a case
// never received compares with 0. The tests start with "and" because the shared text ends inside
// its where clause.
const QString kSqlAReceber =
    kSqlColunas.arg(
        QStringLiteral("  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
                       "r.intProcessoStatusHistoricoId"
                       "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId"),
        QStringLiteral("left")) +
    QStringLiteral(
        "   and m.intSetorDestinoId = :IntSetorId and pr.intProtocoloId is null"
        "   and h.intProcessoStatusId not in (4, 5, 7, 8)"
        "   and r.intMovimentoRemessaId > coalesce(r.intMovimentoRecebimentoId, 0)"
        " order by so.strSetor, sd.strSetor, d.dtaDistribuicao");

// With both placeholders empty the batch join becomes an inner join, so only cases in the user's
// batch remain, and the status history is neither joined nor tested. The sector may be on either
// side of the dispatch here.
const QString kSqlRecebidos =
    kSqlColunas.arg(QString(), QString()) +
    QStringLiteral(
        "   and (m.intSetorOrigemId = :IntSetorId or m.intSetorDestinoId = :IntSetorId)"
        " order by so.strSetor, p.dtaAbertura");

// Field, width and caption, separated by tabs. Both grids use this list, so a column added here
// has to be selected in kSqlColunas.
const QStringList kColunas = {QStringLiteral("strNumeroUnico\t31\tNº Processo"),
                              QStringLiteral("intprocessoid\t9\tNº Antigo"),
                              QStringLiteral("strcompetencia\t20\tCompetência"),
                              QStringLiteral("strClasseCNJ\t22\tClasse (CNJ)"),
                              QStringLiteral("strSetorOrigem\t22\tOrigem"),
                              QStringLiteral("strSetorDestino\t22\tDestino")};

}  // namespace

// Builds the form and wires its events without opening either list; FormShow does the first load.
TFormReceberProcesso::TFormReceberProcesso(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Receber Processos"));
    Titulo->setText(QStringLiteral("Receber Processos"));
    resize(1000, 620);
    // The base form's buttons are reused under new captions: this one opens the summary of the
    // current case, and the next one empties the batch.
    Localizar->setText(QStringLiteral("&Visualizar"));
    Apagar->setText(QStringLiteral("&Cancelar"));
    SqlPrincipal->Tag = 1;
    // The two lists are the form's own grids: the base's record navigator
    // and counter would walk an empty main query.
    ToolBar3->hide();
    QtdRegistros->hide();

    TSessao& sessao = Sessao();
    SqlAReceber = new TADOQuery(this, QStringLiteral("SqlAReceber"), sessao.Conexao, kSqlAReceber);
    SqlRecebidos =
        new TADOQuery(this, QStringLiteral("SqlRecebidos"), sessao.Conexao, kSqlRecebidos);
    DsSqlAReceber = new TDataSource(this, QStringLiteral("DsSqlAReceber"), SqlAReceber);
    DsSqlRecebidos = new TDataSource(this, QStringLiteral("DsSqlRecebidos"), SqlRecebidos);
    for (TADOQuery* lista : {SqlAReceber, SqlRecebidos}) {
        lista->Tag = 1;
        // Both lists write to the same processoAtual_, so it holds the case of whichever moved
        // last. An empty or closed list leaves the earlier value untouched.
        lista->AfterScroll = [this](TADOQuery& q) {
            if (q.Active() && !q.IsEmpty())
                processoAtual_ = q.FieldByName("intprocessoid").AsInteger();
        };
    }

    auto* corpo = new QVBoxLayout(AreaCliente);
    pesquisaRapida = new TPesquisaRapida(AreaCliente, *Eventos);
    pesquisaRapida->setTitle(QStringLiteral("Pesquisa rápida"));
    // The quick search works on the pending list only, and for that reason a hit moves the focus
    // to the upper grid.
    pesquisaRapida->Lista = [this] { return static_cast<Query*>(SqlAReceber); };
    // Loads the lists if they are still closed, so the search has rows to look through.
    pesquisaRapida->AntesDePesquisar = [this] {
        if (!SqlAReceber->Active()) AtualizarListas();
        return true;
    };
    connect(pesquisaRapida, &TPesquisaRapida::Encontrado, this,
            [this] { dbgAReceber->setFocus(); });
    auto* topo = new QHBoxLayout;
    topo->addWidget(pesquisaRapida);
    topo->addStretch();
    corpo->addLayout(topo);

    // Builds one titled group with its hint and grid and adds it to the form. The grid's object
    // name matters beyond display: the event registration at the end of the constructor refers to
    // the grids by those same names.
    auto grade = [this, corpo](const QString& nomeGrupo, const QString& titulo, const QString& dica,
                               const QString& nome, TDataSource* fonte) {
        auto* grupo = new QGroupBox(titulo, AreaCliente);
        grupo->setObjectName(nomeGrupo);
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
    dbgAReceber = grade(QStringLiteral("grpAReceber"), QStringLiteral("A Receber"),
                        QStringLiteral("Tecle <Enter> ou dê Duplo Click no Processo a Receber"),
                        QStringLiteral("dbgAReceber"), DsSqlAReceber);
    dbgRecebidos = grade(QStringLiteral("grpRecebidos"), QStringLiteral("Recebidos"),
                         QStringLiteral("Tecle <Enter> ou dê Duplo Click no Processo Recebido"),
                         QStringLiteral("dbgRecebidos"), DsSqlRecebidos);
    connect(dbgAReceber, &QAbstractItemView::doubleClicked, this,
            [this] { dbgAReceberDblClick(); });
    connect(dbgRecebidos, &QAbstractItemView::doubleClicked, this,
            [this] { dbgRecebidosDblClick(); });
    // Qt reports the main Enter key and the keypad one as different codes, so both are tested to
    // match the on-screen hint.
    connect(dbgAReceber, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) dbgAReceberDblClick();
    });
    connect(dbgRecebidos, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) dbgRecebidosDblClick();
    });
    // Entering a grid does not by itself move its cursor. Running the scroll handler on focus
    // makes processoAtual_ follow the grid in use; otherwise the summary button could open the
    // case last visited in the other list.
    Eventos->Registrar({{QStringLiteral("dbgAReceber"), QuandoControle::Recebeu,
                         [this] { SqlAReceber->AfterScroll(*SqlAReceber); }},
                        {QStringLiteral("dbgRecebidos"), QuandoControle::Recebeu,
                         [this] { SqlRecebidos->AfterScroll(*SqlRecebidos); }}});
}

void TFormReceberProcesso::FormShow() {
    TFormBasico::FormShow();
    Inserir->setEnabled(false);
    Imprimir->setEnabled(false);
    // The lists are loaded before the quick search is reset, so the search starts over current
    // rows.
    AtualizarListas();
    pesquisaRapida->Reiniciar();
}

// Both lists are read again together because adding or removing a batch row changes the two at
// once. Every operation on the batch in this form, apart from closing, ends up here.
void TFormReceberProcesso::AtualizarListas() {
    CursorEspera ampulheta;
    const TSessao& sessao = Sessao();
    for (TADOQuery* lista : {SqlAReceber, SqlRecebidos}) {
        lista->Close();
        // The statements name the sector twice, once for the batch row and once for the dispatch,
        // and both parameters receive the session's sector.
        lista->ParamByName("IntSetorIdLote") = sessao.SetorId;
        lista->ParamByName("IntUsuarioId") = sessao.UsuarioId;
        lista->ParamByName("IntMunicipioComarcaId") = sessao.ComarcaId;
        lista->ParamByName("IntSetorId") = sessao.SetorId;
        lista->Open();
    }
}

// Puts the current case in the batch and returns the focus to this grid, so the next one can be
// picked with the keyboard. An empty list is ignored, as it has no case id to read.
void TFormReceberProcesso::dbgAReceberDblClick() {
    if (!SqlAReceber->Active() || SqlAReceber->IsEmpty()) return;
    protocolo_.InserirProtocolo(SqlAReceber->FieldByName("intprocessoid").AsInteger());
    AtualizarListas();
    dbgAReceber->setFocus();
}

// The reverse step: the case leaves the batch and shows up again above if it still meets the
// pending list's conditions.
void TFormReceberProcesso::dbgRecebidosDblClick() {
    if (!SqlRecebidos->Active() || SqlRecebidos->IsEmpty()) return;
    protocolo_.ExcluirProtocolo(SqlRecebidos->FieldByName("intprocessoid").AsInteger());
    AtualizarListas();
}

// Drops the whole batch at once, without confirming any reception and without asking first.
void TFormReceberProcesso::ApagarClick() {
    protocolo_.LimparTudo();
    AtualizarListas();
    dbgAReceber->setFocus();
}

// Empties the batch before the base form closes, so unconfirmed picks do not wait for the next
// session. A failure is swallowed because it must not keep the form from closing.
void TFormReceberProcesso::FormClose(TCloseAction& Action) {
    try {
        protocolo_.LimparTudo();
    } catch (const std::exception&) {
        // The batch is the user's own and is emptied again on the next close.
    }
    TFormBasico::FormClose(Action);
}

// Confirms the batch: finds the movement type, collects the cases, records the receptions, reloads
// the lists and reports the number received.
void TFormReceberProcesso::SalvarClick() {
    const std::optional<TProtocoloEnvioReceber::TipoMovimento> tipo =
        protocolo_.BuscarTipoMovimento();
    // The refusal has to come before the type is used, since *tipo may only be read when the
    // optional holds a value.
    if (const std::optional<Recusa> recusa = RecusaRecebimentoProtocolo({tipo.has_value()})) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    QList<TProtocoloEnvioReceber::Caso> casos;
    // Each case goes with the sector that dispatched it as origin and the session's sector as
    // destination. The cases are those of the list as last loaded, so what is confirmed is what
    // the user sees.
    if (SqlRecebidos->Active())
        for (SqlRecebidos->First(); !SqlRecebidos->Eof(); SqlRecebidos->Next())
            casos.append({SqlRecebidos->FieldByName("intprocessoid").AsInteger(),
                          SqlRecebidos->FieldByName("IntSetorOrigemId").AsInteger(),
                          Sessao().SetorId});
    // Declared outside the block because the result is still needed after the wait cursor ends.
    // The inner braces restore the normal cursor before any message box opens.
    TProtocoloEnvioReceber::Confirmacao feito;
    {
        CursorEspera ampulheta;
        feito = protocolo_.Confirmar(
            casos, *tipo,
            TextoMovimentoRecebimento(tipo->descricao, Sessao().Login, Sessao().UsuarioId));
    }
    // Reloaded before the message, so the lists behind it already show the outcome. If no case was
    // moved, no success message follows.
    AtualizarListas();
    // The clerk is told what came in; a refused case was reported on its own.
    if (!feito.movidos.isEmpty())
        MensagemInformacao(feito.movidos.size() == 1 ? QStringLiteral("1 processo recebido.")
                                                     : QString::number(feito.movidos.size()) +
                                                           QStringLiteral(" processos recebidos."));
}

// Needs a case chosen in either list and a handler installed in AbrirResumoProcesso; without one
// of them the click does nothing, as calling an empty handler would fail.
void TFormReceberProcesso::LocalizarClick() {
    if (processoAtual_ <= 0 || !TFormBasicoProcesso::AbrirResumoProcesso) return;
    TFormBasicoProcesso::AbrirResumoProcesso(this, QString::number(processoAtual_),
                                             Sessao().ComarcaId);
}
