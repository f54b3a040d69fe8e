/*
 * Runs the desk where a court sector exchanges writs with the writ central: one tab gathers writs
 * into a bundle and sends it, the other receives what comes back. The two page objects hold the
 * grids and their queries; the form connects their signals to handlers that read the selected row,
 * run a database step and report its outcome. Handlers that change data then reopen the lists, so
 * the screen shows what the database holds and is not edited in place. On the first tab a bundle
 * stays open while writs join or leave it, until it is sent or cancelled, and closing the form
 * removes open bundles. Searches reuse the lists' SQL with one more condition, then move the grid
 * to the row found, because the handlers act on the selected row.
 */
#include "writs/FormERMandadoSecretaria.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "movements/FormVisualizarImpressao.h"
#include "movements/ImpressaoMandado.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/FormRelatorioListagemMandados.h"
#include "writs/FormRelatorioProtocoloMandado.h"
#include "writs/MesaMandados.h"
#include "writs/MesaSecretariaSql.h"
#include "writs/PaginasMesaSecretaria.h"

using namespace mesa_secretaria;

namespace {

// The leading carriage return separates this sentence from the error text it is appended to.
const QString kContato =
    QStringLiteral("\r Se o erro persistir, entre em contato com o setor de informática.");
const QString kErroInserir = QStringLiteral("Erro ao inserir mandado para envio. Tente novamente.");
// Used by the handlers that remove a writ or cancel the open bundle; btnEnviarClick has messages
// of its own.
const QString kErroLote =
    QStringLiteral("Erro ao enviar mandados para a Central de Mandados. Tente novamente.");
const QString kErroPesquisa = QStringLiteral("Erro ao realizar pesquisa.");
// The sector's name, where the logon left none.
const QString kSqlNomeSetor =
    QStringLiteral("select strSetor from tblSetor where intSetorId = :intSetorId");

// The search rows as the desk's lists bind them.
bool Buscar(Query& q, const QString& sql, const Busca& busca) {
    // The first two parameters belong to the list's SQL. The third comes with the condition
    // ComBusca adds, and its name varies with the kind of search, so it is taken from busca.
    TSessao& sessao = Sessao();
    q.setSql(ComBusca(sql, busca));
    q.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    q.ParamByName("intSetorId") = sessao.SetorId;
    q.ParamByName(busca.Parametro) = busca.Valor;
    q.Open();
    // On true, q stays open on its first row and the callers read the ids from there. If several
    // rows match, only that first one is used.
    return !q.IsEmpty();
}

// The session's sector by name, read where the logon left none.
QString NomeSetor() {
    TSessao& sessao = Sessao();
    // The name read below is not stored back in the session, so while the session has none, each
    // call runs the query again.
    if (!sessao.NomeSetor.isEmpty()) return sessao.NomeSetor;
    Query nome(sessao.Conexao, kSqlNomeSetor);
    nome.ParamByName("intSetorId") = sessao.SetorId;
    nome.Open();
    return nome.IsEmpty() ? QString() : nome.FieldByName("strSetor").AsString();
}

}  // namespace

TFormERMandadoSecretaria::TFormERMandadoSecretaria(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormERMandadoSecretaria"));
    setWindowTitle(QStringLiteral("Envio / Recebimento de Mandados - Secretaria"));
    Titulo->setText(QStringLiteral("Entrega / Recebimento de Mandados - Secretaria"));
    resize(1180, 700);
    // The base form's record buttons are hidden because nothing is edited as a record here;
    // changes go through the steps run by the page buttons.
    Inserir->hide();
    Salvar->hide();
    Localizar->hide();
    Apagar->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    pmImprimir = new QMenu(this);
    pmImprimir->setObjectName(QStringLiteral("pmImprimir"));
    // Kept in a member because the tab change switches this entry on and off.
    Listagem1 =
        pmImprimir->addAction(QStringLiteral("Listagem"), this, [this] { Listagem1Click(); });
    Listagem1->setObjectName(QStringLiteral("Listagem1"));
    pmImprimir->addSeparator();
    Expediente1 =
        pmImprimir->addAction(QStringLiteral("Expediente"), this, [this] { Expediente1Click(); });
    Expediente1->setObjectName(QStringLiteral("Expediente1"));
    Imprimir->setMenu(pmImprimir);
    // With InstantPopup a click on the button opens the menu at once, so the button has no print
    // action of its own.
    Imprimir->setPopupMode(QToolButton::InstantPopup);
    Consultar->setText(QStringLiteral("&Mandado"));
    Consultar->setToolTip(QStringLiteral("Consulta Mandados"));

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(Rotulo(AreaCliente, QStringLiteral("lblSetor"), QStringLiteral("Setor:")));
    txtSetor = Rotulo(AreaCliente, QStringLiteral("txtSetor"), NomeSetor());
    QFont negrito = txtSetor->font();
    negrito.setBold(true);
    txtSetor->setFont(negrito);
    cabecalho->addWidget(txtSetor);
    cabecalho->addStretch(1);
    corpo->addLayout(cabecalho);

    pcMandados = NovasAbas(AreaCliente, QStringLiteral("pcMandados"));
    tsAEnviar = NovaAba(pcMandados, QStringLiteral("tsAEnviar"),
                        QStringLiteral("1  -  Enviar para CENTRAL DE MANDADOS"));
    tsAReceber = NovaAba(pcMandados, QStringLiteral("tsAReceber"),
                         QStringLiteral("2  -  Receber da CENTRAL DE MANDADOS"));
    // The page is a child of its tab and sits in the tab's layout, so Qt destroys it along with
    // the form; the pointer kept here does not own it.
    paginaEnviar = new TPaginaEnviarSecretaria(tsAEnviar);
    (new QVBoxLayout(tsAEnviar))->addWidget(paginaEnviar);
    paginaReceber = new TPaginaReceberSecretaria(tsAReceber);
    (new QVBoxLayout(tsAReceber))->addWidget(paginaReceber);
    corpo->addWidget(pcMandados, 1);

    TPaginaEnviarSecretaria* e = paginaEnviar;
    connect(e->btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    // A double click in either grid does the same as its button: here it moves the writ to the
    // pending list, and in the pending grid it takes it out again.
    connect(e->dbAEnviar, &QAbstractItemView::doubleClicked, this, [this] { btnAdicionarClick(); });
    connect(e->btnRemover, &QPushButton::clicked, this, [this] { btnRemoverClick(); });
    connect(e->dbPendentesAEnviar, &QAbstractItemView::doubleClicked, this,
            [this] { btnRemoverClick(); });
    connect(e->btnEnviar, &QPushButton::clicked, this, [this] { btnEnviarClick(); });
    connect(e->btnCancelarLote, &QPushButton::clicked, this, [this] { btnCancelarLoteClick(); });
    connect(e->btnCancelarDistribuicao, &QPushButton::clicked, this,
            [this] { btnCancelarDistribuicaoClick(); });
    connect(e->btnAtualizar1, &QPushButton::clicked, this, [this] { btnAtualizar1Click(); });
    connect(e->btnPesquisarLotesSecCen, &QPushButton::clicked, this,
            [this] { btnPesquisarLotesSecCenClick(); });
    connect(e->btnPesquisarEnviar, &QPushButton::clicked, this,
            [this] { btnPesquisarEnviarClick(); });
    connect(e->edtPesquisaEnviar, &QLineEdit::returnPressed, this,
            [this] { btnPesquisarEnviarClick(); });

    TPaginaReceberSecretaria* r = paginaReceber;
    connect(r->btnReceberLote, &QPushButton::clicked, this, [this] { btnReceberLoteClick(); });
    connect(r->btnReceber, &QPushButton::clicked, this, [this] { btnReceberClick(); });
    connect(r->dbListaMandados, &QAbstractItemView::doubleClicked, this,
            [this] { btnReceberClick(); });
    connect(r->btnAtualizar2, &QPushButton::clicked, this, [this] { btnAtualizar2Click(); });
    connect(r->btnPesquisarLotesCenSec, &QPushButton::clicked, this,
            [this] { btnPesquisarLotesCenSecClick(); });
    connect(r->btnPesquisarReceber, &QPushButton::clicked, this,
            [this] { btnPesquisarReceberClick(); });
    connect(r->edtPesquisaReceber, &QLineEdit::returnPressed, this,
            [this] { btnPesquisarReceberClick(); });
    // Connected only after both pages exist. QTabWidget also emits currentChanged when its first
    // tab is added, and pcMandadosChange uses the page pointers without checking them.
    connect(pcMandados, &QTabWidget::currentChanged, this, [this] { pcMandadosChange(); });

    // Reports and the bundle viewer are displayed through these two callables, so the handlers
    // only prepare them. Both get a reference to an object the handler owns, which must not be
    // kept after the call returns.
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    MostrarVisualizador = [](TFormLotesRecebidosEnviadosCM& v) { v.exec(); };
}

void TFormERMandadoSecretaria::FormShow() {
    TFormBasico::FormShow();
    // If the second tab was current, this already runs pcMandadosChange, which opens the sending
    // lists. If the first tab was current no signal comes, so the check below is needed to open
    // them; it also avoids loading them twice.
    pcMandados->setCurrentIndex(0);
    Listagem1->setEnabled(true);
    paginaEnviar->edtPesquisaEnviar->setFocus();
    if (!paginaEnviar->sqlAEnviar->Active() || !paginaEnviar->sqlPendenteDeEnvio->Active())
        AbrirListasEnvio();
    txtSetor->setText(NomeSetor());
}

void TFormERMandadoSecretaria::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    // caNone means the base form refused the close. The desk stays in use, so its open bundle must
    // not be removed.
    if (Action == TCloseAction::caNone) return;
    TSessao& sessao = Sessao();
    Query remover(sessao.Conexao, kSqlLoteRemoverAbertos);
    // Both ids are 0 because this step is not aimed at one bundle or one writ.
    mesamandados::ParametrosDoPasso(remover, 0, 0);
    const RespostaProcedimento p = mesamandados::PassoDoLote(remover);
    // A failure here is not the user's to act on: the bundles stay for the
    // next close of the desk, and the form closes all the same.
    if (!p.falhou && p.erro == 0 && remover.FieldByName("intQtde").AsInteger() > 0)
        MensagemInformacao(QStringLiteral(
            "Existem lotes de mandados criados e não enviados. Eles foram removidos."));
}

void TFormERMandadoSecretaria::pcMandadosChange() {
    if (pcMandados->currentWidget() == tsAEnviar) {
        paginaEnviar->edtPesquisaEnviar->setFocus();
        Listagem1->setEnabled(true);
        // Lists are loaded on the first visit to a tab and not on each return to it; the refresh
        // buttons reload them on demand.
        if (!paginaEnviar->sqlAEnviar->Active() || !paginaEnviar->sqlPendenteDeEnvio->Active())
            AbrirListasEnvio();
    } else {
        paginaReceber->edtPesquisaReceber->setFocus();
        // The listing prints only the writs waiting to be sent, so it has nothing to offer on the
        // receiving tab.
        Listagem1->setEnabled(false);
        if (!paginaReceber->sqlLoteAReceber->Active()) AbrirLotesAReceber();
    }
}

// Both lists are reloaded together because adding or removing a writ takes it out of one and puts
// it in the other.
void TFormERMandadoSecretaria::AbrirListasEnvio() {
    TSessao& sessao = Sessao();
    paginaEnviar->AbrirAEnviar(sessao.ComarcaId, sessao.SetorId);
    paginaEnviar->AbrirPendentes(sessao.ComarcaId, sessao.SetorId);
}

void TFormERMandadoSecretaria::AbrirLotesAReceber() {
    TSessao& sessao = Sessao();
    paginaReceber->AbrirLotes(sessao.ComarcaId, sessao.SetorId);
}

// ---------------------------------------------------------------- page 1

void TFormERMandadoSecretaria::btnAdicionarClick() {
    // The button, the double click and the search all end up here, so the empty list is checked
    // here and not by each caller.
    if (!paginaEnviar->TemAEnviar()) return;
    TSessao& sessao = Sessao();
    const int mandado = paginaEnviar->MandadoAEnviar();
    // This try covers only the check for parties. The bundle step further down reports its
    // failures through the answer it returns.
    try {
        Query partes(sessao.Conexao, kSqlPartesDoMandado);
        partes.ParamByName("intMandadoId") = mandado;
        partes.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        partes.Open();
        // A writ without any associated party is stopped here, before a bundle is created or
        // changed for it.
        if (partes.FieldByName("qtd").AsInteger() == 0) {
            MensagemAviso(
                QStringLiteral("O mandado nº %1 não possui pelo menos uma parte associada."
                               " Entre no cadastro do mandado e faça a inclusão.")
                    .arg(mandado));
            return;
        }
    } catch (const std::exception&) {
        MensagemErro(kErroInserir + kContato);
        return;
    }
    // The sector's first writ starts the bundle; the next ones join it.
    const bool primeiro = !paginaEnviar->TemPendentes();
    // With an empty pending list, kSqlLoteCriar runs and opens a bundle with this writ. With one
    // or more writs pending, kSqlLoteIncluir runs and LotePendente gives the bundle to join.
    Query chamada(sessao.Conexao, primeiro ? kSqlLoteCriar : kSqlLoteIncluir);
    mesamandados::ParametrosDoPasso(chamada, paginaEnviar->LotePendente(), mandado);
    const RespostaProcedimento p = mesamandados::PassoDoLote(chamada);
    // falhou means the call itself did not complete, while a nonzero erro is the step's own
    // refusal with a reason to show. The lists are reloaded in both cases, since what they showed
    // may no longer hold.
    if (p.falhou) {
        MensagemErro(kErroInserir + kContato);
        AbrirListasEnvio();
        return;
    }
    if (p.erro != 0) mesamandados::MostrarPassoRecusado(p);
    AbrirListasEnvio();
}

void TFormERMandadoSecretaria::btnRemoverClick() {
    if (!paginaEnviar->TemPendentes()) return;
    Query chamada(Sessao().Conexao, kSqlLoteRetirar);
    mesamandados::ParametrosDoPasso(chamada, paginaEnviar->LotePendente(),
                                    paginaEnviar->MandadoPendente());
    const RespostaProcedimento p = mesamandados::PassoDoLote(chamada);
    if (p.falhou)
        MensagemErro(kErroLote + kContato);
    else if (p.erro != 0)
        mesamandados::MostrarPassoRecusado(p);
    // Reached after success, refusal and failure alike, so the selection never rests on rows read
    // before the step.
    AbrirListasEnvio();
}

void TFormERMandadoSecretaria::btnCancelarLoteClick() {
    if (!paginaEnviar->TemPendentes()) return;
    // One open bundle per sector to the central: the pending list is that
    // bundle's writs.
    for (int lote : paginaEnviar->LotesPendentes()) {
        // Each bundle is cancelled by a separate call with writ 0, meaning no single writ.
        Query chamada(Sessao().Conexao, kSqlLoteCancelarAberto);
        mesamandados::ParametrosDoPasso(chamada, lote, 0);
        const RespostaProcedimento p = mesamandados::PassoDoLote(chamada);
        if (p.falhou || p.erro != 0) {
            if (p.falhou)
                MensagemErro(kErroLote + kContato);
            else
                mesamandados::MostrarPassoRecusado(p);
            // Stops at the first bundle that fails or is refused. Those cancelled before it are
            // not restored, and the reload below shows what is left.
            break;
        }
    }
    AbrirListasEnvio();
}

void TFormERMandadoSecretaria::btnEnviarClick() {
    if (!paginaEnviar->TemPendentes()) return;
    // Read once before the question, so the number the user confirms is the number that is sent.
    const int lote = paginaEnviar->LotePendente();
    if (!Confirmar(
            QStringLiteral("Confirmar envio do Lote Nº %1 para a Central de Mandados?").arg(lote)))
        return;
    Query chamada(Sessao().Conexao, kSqlEnviarLote);
    // The whole bundle is processed in this single call, so it gets a time limit of its own.
    chamada.CommandTimeout = 120;
    mesamandados::ParametrosDoPasso(chamada, lote, 0);
    const RespostaProcedimento p = mesamandados::PassoDoLote(chamada);
    if (p.falhou) {
        MostrarFalha(QStringLiteral("FormERMandadoSecretaria.btnEnviarClick"));
        return;
    }
    // This range test needs the refusal codes from kLoteNaoExiste to kLoteDeOutro to stay
    // contiguous. A code inside it shows its own message and reloads the lists; another nonzero
    // code falls through to the general error below.
    if (p.erro >= mesamandados::kLoteNaoExiste && p.erro <= mesamandados::kLoteDeOutro) {
        mesamandados::MostrarPassoRecusado(p);
        AbrirListasEnvio();
        return;
    }
    // The resultado field is read only when erro is 0. An empty value counts as a failure even
    // then, because there would be no writs to put on the protocol.
    const QString resultado =
        p.erro == 0 ? chamada.FieldByName("resultado").AsString().trimmed() : QString();
    if (resultado.isEmpty()) {
        MensagemErro(QStringLiteral("Erro ao processar o envio dos expedientes. Tente novamente!"));
        return;
    }
    // The bundle is already sent at this point, so the lists are reloaded before the protocol is
    // built and are right even if the report fails.
    AbrirListasEnvio();
    QList<int> enviados;
    // The step answers with the sent ids separated by commas. For example, "12, 15,,18" gives 12,
    // 15 and 18: the empty piece is skipped and the blank is trimmed.
    for (const QString& id : resultado.split(QLatin1Char(','), Qt::SkipEmptyParts))
        enviados << id.trimmed().toInt();
    // An error in here concerns only the printed protocol; the sending is not undone, hence the
    // separate message.
    try {
        TFormRelatorioProtocoloMandado protocolo;
        protocolo.AbrirMandados(enviados, 1);
        MostrarRelatorio(protocolo);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro na geração do protocolo eletrônico!"));
    }
}

void TFormERMandadoSecretaria::btnCancelarDistribuicaoClick() {
    if (!paginaEnviar->TemAEnviar()) return;
    // The writ comes from the waiting list and not from the pending one, which is why the step
    // below gets 0 as its bundle.
    const int mandado = paginaEnviar->MandadoAEnviar();
    if (!Confirmar(QStringLiteral("Deseja cancelar a distribuição do expediente %1?\r\rATENÇÃO: "
                                  "depois desse cancelamento, não será mais possível")
                       .arg(mandado)))
        return;
    Query chamada(Sessao().Conexao, kSqlCancelarDistribuicao);
    mesamandados::ParametrosDoPasso(chamada, 0, mandado);
    // The names are the fields in which this procedure gives its code and message; the receiving
    // procedures use interro and msg instead.
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    if (r.falhou)
        MensagemErro(QStringLiteral("Erro ao cancelar a distribuição"));
    else if (!r.Ok())
        MostrarRecusa(r);
    else
        MensagemInformacao(QStringLiteral("Operação realizada"));
    AbrirListasEnvio();
}

void TFormERMandadoSecretaria::btnAtualizar1Click() {
    AbrirListasEnvio();
}

void TFormERMandadoSecretaria::VisualizarLotes(int visao) {
    TSessao& sessao = Sessao();
    auto visualizador = TFormModelo::Criar<TFormLotesRecebidosEnviadosCM>(this);
    lotes_mandados::AberturaLotes abertura;
    abertura.Visao = static_cast<lotes_mandados::VisaoLotes>(visao);
    abertura.Comarca = sessao.ComarcaId;
    abertura.Setor = sessao.SetorId;
    visualizador->Abrir(abertura);
    MostrarVisualizador(*visualizador);
    // With the default callable the viewer is modal, so EnvioCancelado is final when read here.
    // The lists need reloading only if a sending was cancelled in the view of sent bundles.
    if (abertura.Visao == lotes_mandados::VisaoLotes::SecretariaEnviadosParaCentral &&
        visualizador->EnvioCancelado)
        AbrirListasEnvio();
}

void TFormERMandadoSecretaria::btnPesquisarLotesSecCenClick() {
    VisualizarLotes(static_cast<int>(lotes_mandados::VisaoLotes::SecretariaEnviadosParaCentral));
}

void TFormERMandadoSecretaria::btnPesquisarEnviarClick() {
    TPaginaEnviarSecretaria* e = paginaEnviar;
    // Blank text or an empty waiting list ends the search without a message.
    if (e->edtPesquisaEnviar->text().trimmed().isEmpty() || !e->TemAEnviar()) return;
    // The combo's index is cast straight to TipoBusca, so its items must stay in the order of the
    // enum. LerBusca gives no value when the text does not fit the chosen kind.
    const std::optional<Busca> busca =
        LerBusca(static_cast<TipoBusca>(e->cmbTipoPesquisaEnviar->currentIndex()),
                 e->edtPesquisaEnviar->text());
    if (!busca) {
        MensagemErro(kErroPesquisa);
        return;
    }
    try {
        Query achados(Sessao().Conexao);
        // The waiting list is searched first, and the pending list only if nothing was found
        // there.
        if (Buscar(achados, kSqlAEnviar, *busca)) {
            // The row must be selected before the question, because btnAdicionarClick takes the
            // writ from the grid's current row and not from this query.
            e->sqlAEnviar->Locate("intMandadoId", achados.FieldByName("intMandadoId").AsInteger());
            if (Confirmar(QStringLiteral(
                    "Mandado encontrado. Inserir na lista de mandados a serem enviados?")))
                btnAdicionarClick();
            e->edtPesquisaEnviar->setFocus();
            return;
        }
        if (Buscar(achados, kSqlPendenteDeEnvio, *busca)) {
            // The writ is already in the open bundle, so there is nothing to ask; the search only
            // selects it and moves the focus to its grid.
            e->sqlPendenteDeEnvio->Locate("intMandadoId",
                                          achados.FieldByName("intMandadoId").AsInteger());
            e->dbPendentesAEnviar->setFocus();
            return;
        }
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    MensagemInformacao(QStringLiteral("Nada encontrado."));
    e->edtPesquisaEnviar->setFocus();
}

void TFormERMandadoSecretaria::Listagem1Click() {
    if (pcMandados->currentWidget() != tsAEnviar || !paginaEnviar->TemAEnviar()) return;
    TSessao& sessao = Sessao();
    try {
        lotes_mandados::ConsultaMontada consulta;
        // The listing takes no search condition, so the marker line is removed from the SQL. This
        // works on a copy because remove changes the string in place.
        consulta.Sql = QString(kSqlAEnviar).remove(QStringLiteral("--1\n"));
        // The report runs the query itself, so the values for the list's two parameters travel
        // with the SQL.
        consulta.Parametros = {{QStringLiteral("intMunicipioComarcaId"), sessao.ComarcaId},
                               {QStringLiteral("intSetorId"), sessao.SetorId}};
        TFormRelatorioListagemMandados listagem;
        listagem.Abrir(consulta, QStringLiteral("LISTAGEM DE MANDADOS - ") + sessao.NomeSetor,
                       QStringLiteral("Situação: Enviar para CENTRAL DE MANDADOS"));
        MostrarRelatorio(listagem);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao carregar impressão"));
    }
}

void TFormERMandadoSecretaria::ImprimirExpediente(int mandado) {
    try {
        // The writ's latest document is its text; earlier ones were drafts.
        ExpedienteMandado expediente = LerExpedienteMandado(mandado);
        // This must come before the call to last() below, which requires a list that is not empty.
        if (expediente.Documentos.isEmpty()) {
            MensagemInformacao(QStringLiteral("Não há documento cadastrado para este mandado"));
            return;
        }
        // Replacing the list with its last item relies on LerExpedienteMandado returning the
        // documents from oldest to newest.
        expediente.Documentos = {expediente.Documentos.last()};
        auto previa = TFormModelo::Criar<TFormVisualizarImpressao>(this);
        previa->Carregar(DocumentoExpediente(expediente).Salvar());
        // The flag is added to the current state with OR, so other window state flags are kept.
        previa->setWindowState(previa->windowState() | Qt::WindowMaximized);
        previa->exec();
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao carregar impressão"));
    }
}

void TFormERMandadoSecretaria::Expediente1Click() {
    if (pcMandados->currentWidget() == tsAEnviar) {
        // Both grids can have a selected row at once, so the keyboard focus decides which writ is
        // printed. If neither grid has it, nothing is printed.
        if (paginaEnviar->TemAEnviar() && paginaEnviar->dbAEnviar->hasFocus())
            ImprimirExpediente(paginaEnviar->MandadoAEnviar());
        else if (paginaEnviar->TemPendentes() && paginaEnviar->dbPendentesAEnviar->hasFocus())
            ImprimirExpediente(paginaEnviar->MandadoPendente());
        return;
    }
    if (paginaReceber->Mandado() != 0 && paginaReceber->dbListaMandados->hasFocus())
        ImprimirExpediente(paginaReceber->Mandado());
}

// ---------------------------------------------------------------- page 2

void TFormERMandadoSecretaria::btnReceberLoteClick() {
    const int lote = paginaReceber->Lote();
    // Lote() gives 0 when no bundle is selected.
    if (lote == 0) return;
    TSessao& sessao = Sessao();
    // The list on screen may be old, so the database is asked first whether a colleague has
    // received the bundle. That spares the user a pointless question, but the answer of the step
    // further down still decides, since things can change while the dialog is open.
    Query recebido(sessao.Conexao, kSqlLoteRecebido);
    recebido.ParamByName("intTransferenciaLoteId") = lote;
    recebido.Open();
    if (recebido.FieldByName("qtd").AsInteger() > 0) {
        MensagemInformacao(
            QStringLiteral("O lote nº %1 já foi recebido por outro usuário").arg(lote));
        AbrirLotesAReceber();
        return;
    }
    if (!Confirmar(QStringLiteral("Confirmar o recebimento de TODOS os mandados do lote nº %1?")
                       .arg(lote)))
        return;
    Query chamada(sessao.Conexao, kSqlReceberLote);
    mesamandados::ParametrosDoPasso(chamada, lote, 0);
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"interro", "msg"});
    if (!r.Ok()) {
        if (r.falhou)
            MostrarFalha(QStringLiteral("FormERMandadoSecretaria.btnReceberLoteClick"));
        else
            MostrarRecusa(r);
    }
    // Also reached after a refusal or a failure, so a bundle that is no longer waiting leaves the
    // list.
    AbrirLotesAReceber();
}

void TFormERMandadoSecretaria::btnReceberClick() {
    // Bundle and writ are read together before any dialog, so the check, the question and the step
    // all speak of the same pair.
    const int lote = paginaReceber->Lote();
    const int mandado = paginaReceber->Mandado();
    if (mandado == 0) return;
    TSessao& sessao = Sessao();
    Query recebido(sessao.Conexao, kSqlMandadoRecebido);
    recebido.ParamByName("intTransferenciaLoteId") = lote;
    recebido.ParamByName("intMandadoId") = mandado;
    recebido.Open();
    if (recebido.FieldByName("qtd").AsInteger() > 0) {
        MensagemInformacao(
            QStringLiteral("O mandado nº %1 já foi recebido por outro usuário").arg(mandado));
        // Only the writs are reloaded here; the list of bundles and its selection stay as they
        // are.
        paginaReceber->AbrirMandados();
        return;
    }
    if (!Confirmar(
            QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(mandado).arg(lote)))
        return;
    Query chamada(sessao.Conexao, kSqlReceberMandado);
    mesamandados::ParametrosDoPasso(chamada, lote, mandado);
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"interro", "msg"});
    if (!r.Ok()) {
        if (r.falhou)
            MostrarFalha(QStringLiteral("FormERMandadoSecretaria.btnReceberClick"));
        else
            MostrarRecusa(r);
    }
    paginaReceber->AbrirMandados();
    // Once no writ is left, the bundle has nothing more to receive and the bundles are reloaded.
    // With three writs, the first two receipts leave the bundle list alone and the third one
    // reloads it.
    if (!paginaReceber->sqlMandadoAReceber->Active() ||
        paginaReceber->sqlMandadoAReceber->IsEmpty())
        AbrirLotesAReceber();
}

void TFormERMandadoSecretaria::btnAtualizar2Click() {
    AbrirLotesAReceber();
}

void TFormERMandadoSecretaria::btnPesquisarLotesCenSecClick() {
    VisualizarLotes(static_cast<int>(lotes_mandados::VisaoLotes::SecretariaRecebidosDaCentral));
}

void TFormERMandadoSecretaria::btnPesquisarReceberClick() {
    TPaginaReceberSecretaria* r = paginaReceber;
    if (r->edtPesquisaReceber->text().trimmed().isEmpty() || r->Lote() == 0) return;
    // As on the first tab, the order of the combo's items must match TipoBusca.
    const std::optional<Busca> busca =
        LerBusca(static_cast<TipoBusca>(r->cmbTipoPesquisaReceber->currentIndex()),
                 r->edtPesquisaReceber->text());
    if (!busca) {
        MensagemErro(kErroPesquisa);
        return;
    }
    try {
        Query achados(Sessao().Conexao);
        // This search is not limited to the selected bundle, so each row found carries the
        // bundle's id as well as the writ's.
        if (!Buscar(achados, SqlBuscaAReceber(), *busca)) {
            MensagemInformacao(QStringLiteral("Nada encontrado."));
            r->edtPesquisaReceber->setFocus();
            return;
        }
        // The bundle has to be selected first: the writ grid shows the writs of the current
        // bundle, and the second Locate looks only among those.
        r->sqlLoteAReceber->Locate("intTransferenciaLoteId",
                                   achados.FieldByName("intTransferenciaLoteId").AsInteger());
        r->sqlMandadoAReceber->Locate("intMandadoId",
                                      achados.FieldByName("intMandadoId").AsInteger());
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    // Receives the row just selected. btnReceberClick asks for confirmation itself, so no question
    // is needed here, unlike in the search on the first tab.
    btnReceberClick();
    r->edtPesquisaReceber->setFocus();
}

void TFormERMandadoSecretaria::ConsultarClick() {
    mesamandados::AbrirConsultaMandados(this);
}
