/*
 * Hands writs to a bailiff, takes back one of today's deliveries and prints their protocol. The
 * bailiff in the combo drives the window: a change there runs AtualizarListas, which reopens both
 * lists for him and resets the buttons. Saving turns the rows selected in the upper grid into one
 * sp_EntregarMandado call per writ, while deleting works on the current row of the lower grid.
 * After their calls both reread the lists, so the screen follows the database even when part of
 * the work was refused.
 */
#include "writs/FormEntregarMandado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/PesquisaRapida.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "writs/EntregaMandadoRegras.h"
#include "writs/FormEntregarMandadoPesquisa.h"
#include "writs/FormEntregarMandadoSql.h"
#include "writs/FormRelatorioProtocoloMandado2.h"
#include "writs/MesaMandados.h"

namespace {

// Field, width and heading, split by tabs. The field names are the column names that
// sqlentrega::kExpedidos returns, so a column renamed there must be renamed here too.
const QStringList kColunasExpedidos = {
    QStringLiteral("strNumeroUnico\t28\tNº Processo"),
    QStringLiteral("intProcessoId\t9\tNº Antigo"),
    QStringLiteral("intMandadoId\t10\tExpediente"),
    QStringLiteral("intMandadoAntigoId\t12\tNº Exp. Antigo"),
    QStringLiteral("intPrazo\t10\tPrazo(dias)"),
    QStringLiteral("bolMandadoUrgente\t8\tUrgente"),
    QStringLiteral("dtaMandadoHistorico\t18\tData Documento"),
    QStringLiteral("strMandadoHistoricoSituacao\t24\tDocumento Situação")};
const QStringList kColunasRecebidos = {QStringLiteral("strNumeroUnico\t28\tNº Processo"),
                                       QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                       QStringLiteral("intMandadoId\t10\tExpediente"),
                                       QStringLiteral("intMandadoAntigoId\t12\tNº Exp. Antigo"),
                                       QStringLiteral("dtaMandadoHistorico\t18\tData Expedição"),
                                       QStringLiteral("intPrazo\t10\tPrazo (dias)"),
                                       QStringLiteral("bolMandadoUrgente\t8\tUrgente")};

}  // namespace

TFormEntregarMandado::TFormEntregarMandado(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormEntregarMandado"));
    setWindowTitle(entrega::kTituloEntrega);
    Titulo->setText(entrega::kTituloEntrega);
    resize(1000, 640);
    Inserir->hide();
    Localizar->hide();
    Consultar->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });

    TSessao& sessao = Sessao();
    SqlOficial =
        new TADOQuery(this, QStringLiteral("SqlOficial"), sessao.Conexao, sqlentrega::kOficiais);
    SqlExpedido =
        new TADOQuery(this, QStringLiteral("SqlExpedido"), sessao.Conexao, sqlentrega::kExpedidos);
    SqlRecebido = new TADOQuery(this, QStringLiteral("SqlRecebido"), sessao.Conexao,
                                sqlentrega::kEntreguesHoje);
    for (TADOQuery* q : {SqlOficial, SqlExpedido, SqlRecebido}) q->Tag = 1;
    DsExpedido = new TDataSource(this, QStringLiteral("DsExpedido"), SqlExpedido);
    DsRecebido = new TDataSource(this, QStringLiteral("DsRecebido"), SqlRecebido);

    auto* corpo = new QGridLayout(AreaCliente);
    intOficialJusticaId = mesamandados::OficialNoTopo(AreaCliente, corpo);
    connect(intOficialJusticaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { AtualizarListas(); });

    pesquisaRapida = new TPesquisaMandado(AreaCliente, *Eventos, false);
    pesquisaRapida->Lista = [this] { return static_cast<Query*>(SqlExpedido); };
    // The quick search looks only into a list that is open, so a closed one is opened for the
    // current bailiff first.
    pesquisaRapida->AntesDePesquisar = [this] {
        if (!SqlExpedido->Active()) AtualizarListas();
    };
    connect(pesquisaRapida, &TPesquisaMandado::Encontrado, this, [this] {
        // The writ found joins the writs chosen.
        const int linha = SqlExpedido->RecNo() - 1;
        // RecNo counts from 1 and the model's rows from 0, so record 4 is row 3. Select without a
        // clearing flag keeps the rows already chosen: finding two writs in turn leaves both
        // selected. Rows widens the selection to the full line, which selectedRows() in
        // LinhasEscolhidas needs in order to report it.
        dbgMandadoExpedido->selectionModel()->select(
            dbgMandadoExpedido->model()->index(linha, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dbgMandadoExpedido->setFocus();
    });
    corpo->addWidget(pesquisaRapida, 0, 1, 2, 1);

    auto [grpExpedidos, expedidos] = mesamandados::Grade(
        AreaCliente, QStringLiteral("dbgMandadoExpedido"), QStringLiteral("Documentos Expedidos:"),
        DsExpedido, kColunasExpedidos, true);
    auto [grpRecebidos, recebidos] = mesamandados::Grade(
        AreaCliente, QStringLiteral("dbgMandadoRecebido"), QStringLiteral("Documentos Recebidos:"),
        DsRecebido, kColunasRecebidos, false);
    dbgMandadoExpedido = expedidos;
    dbgMandadoRecebido = recebidos;
    corpo->addWidget(grpExpedidos, 2, 0, 1, 2);
    corpo->addWidget(grpRecebidos, 3, 0, 1, 2);
    corpo->setRowStretch(2, 3);
    corpo->setRowStretch(3, 2);

    // Kept in a member so that another way of showing the protocol can be put in its place.
    MostrarRelatorio = [this](TFormRelatorioProtocoloMandado2& relatorio) {
        relatorio.Visualizar(this);
    };
}

// The bailiffs are loaded before the lists because AtualizarListas takes its bailiff from the
// combo.
void TFormEntregarMandado::FormShow() {
    TFormBasico::FormShow();
    mesamandados::AbrirOficiais(*SqlOficial, *intOficialJusticaId, Sessao());
    pesquisaRapida->Reiniciar();
    AtualizarListas();
}

// With nothing chosen the conversion gives 0, and the lists are then opened for bailiff 0 like for
// any other id.
int TFormEntregarMandado::OficialEscolhido() const {
    return intOficialJusticaId->LookupValue().toInt();
}

// The selection is dropped after the reopening because it is held by row, and the same row may now
// be another writ. Printing and deleting need a delivery of today, so both follow SqlRecebido;
// saving stays enabled, since with no row selected its loop simply does nothing.
void TFormEntregarMandado::AtualizarListas() {
    CursorEspera ampulheta;
    sqlentrega::ReabrirListasDoOficial({SqlExpedido, SqlRecebido}, OficialEscolhido());
    dbgMandadoExpedido->clearSelection();
    Imprimir->setEnabled(!SqlRecebido->IsEmpty());
    Apagar->setEnabled(!SqlRecebido->IsEmpty());
    Salvar->setEnabled(true);
}

QList<int> TFormEntregarMandado::LinhasEscolhidas() const {
    QList<int> linhas;
    for (const QModelIndex& i : dbgMandadoExpedido->selectionModel()->selectedRows())
        linhas.append(i.row());
    // The selection model gives no promise of list order: rows clicked as 7, 2, 5 are to be
    // delivered as 2, 5, 7.
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

void TFormEntregarMandado::SalvarClick() {
    TSessao& sessao = Sessao();
    // The writs chosen, in list order, read before the list moves.
    QList<entrega::DadosEntrega> escolhidos;
    // Moving the record is the way to read a row's fields, so this pass collects plain values and
    // the calls below no longer depend on where the list stands.
    for (const int linha : LinhasEscolhidas()) {
        SqlExpedido->setRecNo(linha + 1);
        escolhidos.append({SqlExpedido->FieldByName("intMandadoId").AsInteger(),
                           SqlExpedido->FieldByName("intDestinatarios").AsInteger()});
    }
    for (const entrega::DadosEntrega& e : escolhidos) {
        // This refusal concerns one writ and is found before any call, so the loop goes on. Of
        // three writs with the second refused here, the first and third are still delivered; were
        // the second stopped by the server instead, the third would not be tried.
        if (const std::optional<Recusa> recusa = entrega::RecusaEntregaMandado(e)) {
            MostrarRecusaNaTela(this, *recusa);
            continue;
        }
        Query chamada(sessao.Conexao, sqlentrega::kEntregar);
        chamada.ParamByName("intMandadoId") = e.Mandado;
        chamada.ParamByName("intOficialJusticaId") = OficialEscolhido();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        RespostaProcedimento r;
        {
            // The block ends the wait cursor before a message box can open.
            CursorEspera ampulheta;
            r = ChamarProcedimento(chamada, {"interro", "msg"});
        }
        // A call that failed as such is told apart from one that was answered with an error code;
        // either ends the loop.
        if (r.falhou) {
            MostrarFalha(r.falha);
            break;
        }
        if (!r.Ok()) {
            // Another workstation moved the writ, or its case left the sector:
            // the delivery stops, what was delivered stays.
            MensagemErro(entrega::MensagemFalhaEntrega(r.erro, r.mensagem));
            break;
        }
    }
    // Reached after a break too, so that writs delivered before the stop leave the upper list and
    // show in the lower one.
    AtualizarListas();
}

void TFormEntregarMandado::ApagarClick() {
    if (!SqlRecebido->Active() || SqlRecebido->IsEmpty()) return;
    const int mandado = SqlRecebido->FieldByName("intMandadoId").AsInteger();
    const int processo = SqlRecebido->FieldByName("intProcessoId").AsInteger();
    if (!Confirmar(entrega::PerguntaExcluirEntrega(mandado, processo))) return;
    Query chamada(Sessao().Conexao, sqlentrega::kCancelarEntrega);
    // The delivery is named by its history step and not by the writ, so the request concerns the
    // very step the list showed when the user confirmed.
    chamada.ParamByName("intMandadoHistoricoId") =
        SqlRecebido->FieldByName("intMandadoHistoricoId").AsInteger();
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"interro", "msg"});
    if (!r.Ok()) MostrarRecusa(r);
    // Runs after a refusal as well, since a refusal may mean that the list was out of date.
    AtualizarListas();
}

void TFormEntregarMandado::ImprimirClick() {
    if (!SqlRecebido->Active() || SqlRecebido->IsEmpty()) return;
    // The report lives on this stack frame: whatever is put in MostrarRelatorio must be done with
    // it on return and must not keep the reference.
    TFormRelatorioProtocoloMandado2 relatorio;
    relatorio.Abrir(Sessao().NomeSetor, intOficialJusticaId->DisplayValue(), Sessao().CartorioId,
                    OficialEscolhido());
    MostrarRelatorio(relatorio);
}
