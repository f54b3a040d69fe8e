/*
 * Builds the screen that gathers cases into a definitive and a provisional box and archives them
 * in one run. A case enters from the quick search or a grid double-click, after the checks on
 * pending costs, linked cases, conclusion to the judge and arrest warrants. ListaProcessos holds
 * the batch with each case's costs answer, while the two list boxes show it and decide the kind of
 * archive, so both must change together through Incluir, Remover and Reiniciar. Saving validates,
 * asks, runs Passagem once per box, reports, offers printing and only then resets the form.
 */
#include "movements/FormArquivarLote.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/JuizesDaVara.h"
#include "framework/PesquisaRapida.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/ArquivamentoLote.h"
#include "movements/ArquivamentoLoteRegras.h"
#include "movements/ArquivamentoRegras.h"
#include "movements/FormRelatorioProcessosArquivadosEmLote.h"
#include "movements/LoteProcessos.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/FormLocalizacaoProcesso.h"

namespace {

// The office's active cases that lie with the office (not in transit),
// newest first.
const QString kSqlProcessos = QStringLiteral(
    "select * from fnProcessosAtivosNoCartorio(:intMunicipioComarcaId, :intCartorioId)");

// Returns a single value under the alias "concluso", which Concluso reads by that name.
const QString kSqlConcluso = QStringLiteral(
    "select fnProcessoConclusoJuiz(:intMunicipioComarcaId, :intProcessoId) as concluso");

// The appending links of the case, both ends as the batch writes them.
const QString kSqlApensos = QStringLiteral(
    "select a.intProcessoPrincipalId, lpad(coalesce(pp.strNumeroUnico, ''), 25, '0') as "
    "strNumeroPrincipal,\n"
    "       a.intProcessoApensadoId, lpad(coalesce(pa.strNumeroUnico, ''), 25, '0') as "
    "strNumeroApensado\n"
    "  from tblProcessoApenso a\n"
    "  join tblProcesso pp on pp.intProcessoId = a.intProcessoPrincipalId\n"
    "   and pp.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    "  join tblProcesso pa on pa.intProcessoId = a.intProcessoApensadoId\n"
    "   and pa.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (a.intProcessoPrincipalId = :intProcessoId or a.intProcessoApensadoId = "
    ":intProcessoId)\n"
    " order by a.intProcessoPrincipalId, a.intProcessoApensadoId");

// Each entry is field, width and heading, split by tabs. The order matters: the row delegate takes
// column 0 as the case number and column 1 as the id to rebuild the item text, and draws column 0
// in bold.
const QStringList kColunas = {
    QStringLiteral("strNumeroUnico\t34\tProcesso"),
    QStringLiteral("intProcessoId\t10\tNº Antigo"),
    QStringLiteral("strProcessoStatus\t20\tStatus"),
    QStringLiteral("StrClasseCnjDescricao\t60\tClasse CNJ"),
    QStringLiteral("strTipoAcao\t30\tTipo Ação"),
};

const QString kPerguntaCustas = QStringLiteral(
    "ATENÇÃO: O processo informado possui custas pendentes. Confirma Arquivamento nessas "
    "condições ? ");

// The grid's rows: the case number in bold; a case of the definitive box
// white on blue, of the provisional box white on red, any other maroon.
class DelegadoLote : public QStyledItemDelegate {
  public:
    // The callback answers 1 for the definitive box, 2 for the provisional one and 0 for neither;
    // the delegate itself knows nothing of the batch.
    DelegadoLote(QObject* pai, std::function<int(const QModelIndex&)> caixa)
        : QStyledItemDelegate(pai), caixa_(std::move(caixa)) {}

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        // The selection flag is remembered and then cleared, because the base paint would
        // otherwise draw the style's own highlight over the colour filled in below.
        const bool atual = o.state & QStyle::State_Selected;
        o.state &= ~QStyle::State_Selected;
        const int caixa = caixa_(indice);
        // The box colour wins over the current-row tint, so a current row already in the batch
        // stays blue or red and the pale tint shows only on cases outside it.
        const QColor fundo = caixa == 1   ? QColor(Qt::blue)
                             : caixa == 2 ? QColor(Qt::red)
                             : atual      ? QColor(0xDD, 0xDD, 0xEE)
                                          : QColor(Qt::white);
        pintor->fillRect(o.rect, fundo);
        o.palette.setColor(QPalette::Text, caixa != 0 ? QColor(Qt::white) : QColor(0x80, 0, 0));
        if (indice.column() == 0) o.font.setBold(true);
        // The base class draws the text over the filled rectangle, using the changed palette and
        // font.
        QStyledItemDelegate::paint(pintor, o, indice);
    }

  private:
    std::function<int(const QModelIndex&)> caixa_;
};

}  // namespace

TFormArquivarLote::TFormArquivarLote(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormArquivarLote"));
    setWindowTitle(QStringLiteral("Arquivar Processos em Lote"));
    Titulo->setText(QStringLiteral("Arquivar Processos em Lote"));
    resize(1100, 700);
    Inserir->setText(QStringLiteral("Limpar"));
    for (QToolButton* botao : {Apagar, Localizar, Consultar}) botao->hide();
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    TSessao& sessao = Sessao();
    sqlProcessos =
        new TADOQuery(this, QStringLiteral("sqlProcessos"), sessao.Conexao, kSqlProcessos);
    sqlProcessos->CommandTimeout = 60;
    sqlJuiz =
        new TADOQuery(this, QStringLiteral("sqlJuiz"), sessao.Conexao, SqlJuizesAtivosDoCartorio());
    for (TADOQuery* q : {sqlProcessos, sqlJuiz}) q->Tag = 1;
    dsProcessos = new TDataSource(this, QStringLiteral("dsProcessos"), sqlProcessos);

    auto* corpo = new QGridLayout(AreaCliente);
    lblQuantidade = new QLabel(AreaCliente);
    lblQuantidade->setObjectName(QStringLiteral("lblQuantidade"));
    corpo->addWidget(lblQuantidade, 0, 0, Qt::AlignBottom);

    // A hit in the quick search runs btLocalizarProcessoClick, which works on the current row of
    // sqlProcessos.
    pesquisaRapida = NovaPesquisaLote(AreaCliente, *Eventos, sqlProcessos,
                                      [this] { btLocalizarProcessoClick(); });
    corpo->addWidget(pesquisaRapida, 0, 1);

    rgOpcoes = new TwwRadioGroup(AreaCliente, QStringLiteral("rgOpcoes"),
                                 QStringLiteral(" Opções de arquivamento "));
    rgOpcoes->Tag = 1;
    // The item order is a contract with Definitivo(): index 0 is definitive and index 1
    // provisional.
    rgOpcoes->SetItems({QStringLiteral("Definitivo"), QStringLiteral("Provisório")});
    rgOpcoes->SetEmLinha(true);
    rgOpcoes->SetItemIndex(0);
    corpo->addWidget(rgOpcoes, 0, 2);

    gridProcessos = new TwwDBGrid(AreaCliente, QStringLiteral("gridProcessos"));
    PrepararGradeLote(
        *gridProcessos, dsProcessos, kColunas, [this] { gridProcessosDblClick(); },
        [this] { lbArquivarDelete(); });
    // The box of a row is looked up at paint time and not stored, so a change to the boxes needs
    // no more than a repaint of the grid. The text built here must equal the item text in the
    // boxes exactly, since the match is on the whole string; a different format would leave the
    // row uncoloured.
    gridProcessos->setItemDelegate(new DelegadoLote(gridProcessos, [this](const QModelIndex& i) {
        const QString item = TextoItemLote(i.sibling(i.row(), 0).data().toString(),
                                           i.sibling(i.row(), 1).data().toInt());
        if (!lbArquivarDef->findItems(item, Qt::MatchExactly).isEmpty()) return 1;
        if (!lbArquivarProv->findItems(item, Qt::MatchExactly).isEmpty()) return 2;
        return 0;
    }));
    corpo->addWidget(gridProcessos, 1, 0, 1, 3);

    // The two boxes side by side, then the judge, the justification and the location.
    auto* caixas = new QHBoxLayout;
    // Builds one titled box and returns its list. The object name of the list is the given name,
    // and the group's is the same with "gb" in front, for example "gblbArquivarDef".
    const auto grupoCaixa = [this, caixas](const QString& nome, const QString& titulo) {
        auto* grupo = new QGroupBox(titulo, AreaCliente);
        grupo->setObjectName(QStringLiteral("gb") + nome);
        auto* lista = new QVBoxLayout(grupo);
        auto* caixa = new QListWidget(grupo);
        caixa->setObjectName(nome);
        lista->addWidget(caixa);
        caixas->addWidget(grupo);
        // Del in a box takes its selected case out of the batch.
        auto* apagar = new QShortcut(QKeySequence(Qt::Key_Delete), caixa);
        // The shortcut answers only while its own list has the focus. With a wider context the two
        // Del shortcuts of this window would be ambiguous, and Qt would fire neither as a plain
        // activation.
        apagar->setContext(Qt::WidgetShortcut);
        connect(apagar, &QShortcut::activated, this, [this, caixa] { lbArquivarDelete(caixa); });
        return caixa;
    };
    lbArquivarDef = grupoCaixa(QStringLiteral("lbArquivarDef"), QStringLiteral("Definitivamente"));
    lbArquivarProv =
        grupoCaixa(QStringLiteral("lbArquivarProv"), QStringLiteral("Provisoriamente"));
    corpo->addLayout(caixas, 2, 0, 1, 2);

    auto* dados = new QGridLayout;
    const DadosLote lote = NovosDadosLote(AreaCliente);
    intjuizid = lote.juiz;
    strMotivo = lote.motivo;
    ckIsentarCustas = lote.isentarCustas;
    cbLocalizacao = new TCheckBox(AreaCliente, QStringLiteral("cbLocalizacao"),
                                  QStringLiteral("Informar localização dos processos"));
    cbLocalizacao->Tag = 1;
    // The toggled signal comes only on a change of state, which is why the constructor also calls
    // cbLocalizacaoClick at its end to set the first state of the location fields.
    connect(cbLocalizacao, &QAbstractButton::toggled, this, [this] { cbLocalizacaoClick(); });
    strLocalizacao = new TEdit(AreaCliente, QStringLiteral("strLocalizacao"));
    strLocalizacao->setToolTip(
        QStringLiteral("Digite uma observação sobre a localização do processo se necessário"));
    lblSituacao = new QLabel(QStringLiteral("Situação"), AreaCliente);
    strObservacao = new TMemo(AreaCliente, QStringLiteral("strObservacao"));
    strObservacao->Tag = 1;
    lblSituacao->setBuddy(strObservacao);
    dados->addWidget(lote.rotuloJuiz, 0, 0);
    dados->addWidget(intjuizid, 1, 0);
    dados->addWidget(lote.rotuloMotivo, 2, 0);
    dados->addWidget(strMotivo, 3, 0);
    dados->setRowStretch(3, 1);
    corpo->addLayout(dados, 2, 2);

    // The location every archived case gets, on one line under the boxes.
    auto* local = new QHBoxLayout;
    local->addWidget(cbLocalizacao);
    local->addWidget(strLocalizacao, 2);
    local->addWidget(lblSituacao);
    local->addWidget(strObservacao, 3);
    strObservacao->setMaximumHeight(56);
    corpo->addLayout(local, 3, 0, 1, 3);
    corpo->setRowStretch(1, 3);
    corpo->setRowStretch(2, 2);
    corpo->setColumnStretch(0, 1);
    corpo->setColumnStretch(1, 1);
    corpo->setColumnStretch(2, 1);

    // The progress of a save.
    const PainelLote painel = NovoPainelLote(AreaCliente);
    pnlLote = painel.painel;
    lblMensagem1 = painel.mensagem1;
    lblMensagem2 = painel.mensagem2;
    pbLote = painel.barra;
    corpo->addWidget(pnlLote, 4, 0, 1, 3);

    // ImprimirClick shows the opened report through this function, so the way it is displayed can
    // be replaced without touching how its data is prepared.
    MostrarRelatorio = [this](TFormRelatorioProcessosArquivadosEmLote& relatorio) {
        relatorio.Visualizar(this);
    };
    cbLocalizacaoClick();
}

TFormArquivarLote::~TFormArquivarLote() = default;

void TFormArquivarLote::FormKeyDown(int&, Qt::KeyboardModifiers) {
    // Enter, F2, F3 and F12 mean nothing on this screen.
}

// The judges and the cases are loaded before the base class shows the form. The focus and the
// enabled state of the location fields are set after it, so that they are the last word.
void TFormArquivarLote::FormShow() {
    AbrirJuizesLote(*sqlJuiz, *intjuizid, Sessao().CartorioId);
    AbrirProcessos();
    pesquisaRapida->Reiniciar();
    TFormBasico::FormShow();
    pesquisaRapida->Entrada()->FocarNumero();
    cbLocalizacaoClick();
}

// The count label is rewritten here with each opening of the query, so callers that need fresh
// rows should come through this method and not reopen sqlProcessos directly.
void TFormArquivarLote::AbrirProcessos() {
    AbrirNoCartorioLote(*sqlProcessos, Sessao().CartorioId);
    lblQuantidade->setText(TextoQuantidadeProcessos(sqlProcessos->RecordCount()));
}

void TFormArquivarLote::cbLocalizacaoClick() {
    const bool ativo = cbLocalizacao->isChecked();
    for (QWidget* controle :
         std::initializer_list<QWidget*>{strLocalizacao, lblSituacao, strObservacao})
        controle->setEnabled(ativo);
}

// Anything but index 1 counts as definitive, including -1 when no option is selected.
bool TFormArquivarLote::Definitivo() const {
    return rgOpcoes->ItemIndex() != 1;
}

QListWidget* TFormArquivarLote::CaixaDaOpcao() const {
    return Definitivo() ? lbArquivarDef : lbArquivarProv;
}

QString TFormArquivarLote::ItemAtual() const {
    return ItemAtualLote(*sqlProcessos);
}

int TFormArquivarLote::QuantidadeNaCaixa(QListWidget* caixa) const {
    return caixa->count();
}

// The ids come out in row order, one per row. Passagem relies on this to pair position i of the
// list with row i of the box.
QList<int> TFormArquivarLote::ProcessosDaCaixa(QListWidget* caixa) const {
    QList<int> ids;
    for (int i = 0; i < caixa->count(); ++i) ids << ProcessoDoItemLote(caixa->item(i)->text());
    return ids;
}

// The costs answer, "S" or "N", is kept with the case in ListaProcessos; Passagem asks for it
// again when the case is archived.
void TFormArquivarLote::Incluir(QListWidget* caixa, const QString& item, const QString& custas) {
    IncluirNoLote(ListaProcessos, caixa, gridProcessos, item, custas);
}

// Both boxes are handed over, so the caller need not know which one holds the case. The returned
// text is the costs answer, which gridProcessosDblClick gives back to Incluir when a case changes
// box.
QString TFormArquivarLote::Remover(const QString& item) {
    return RemoverDoLote(ListaProcessos, {lbArquivarDef, lbArquivarProv}, gridProcessos, item);
}

void TFormArquivarLote::LimparPesquisa() {
    pesquisaRapida->Reiniciar();
    pesquisaRapida->Entrada()->FocarNumero();
}

bool TFormArquivarLote::PossuiCustasPendentes(int processoId) {
    return CustasPendentesLote(processoId);
}

bool TFormArquivarLote::Concluso(int processoId) {
    Query concluso(Sessao().Conexao, kSqlConcluso);
    concluso.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    concluso.ParamByName("intProcessoId") = processoId;
    concluso.Open();
    return concluso.FieldByName("concluso").AsBoolean();
}

// Reads the links in which the case is either the principal or the appended end. Each row gives
// both ends as item texts in the batch's own format, so they can be compared with ListaProcessos
// directly; a case without links gives an empty list.
QList<VinculoApensoLote> TFormArquivarLote::Vinculos(int processoId) {
    Query apensos(Sessao().Conexao, kSqlApensos);
    apensos.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apensos.ParamByName("intProcessoId") = processoId;
    apensos.Open();
    QList<VinculoApensoLote> vinculos;
    for (apensos.First(); !apensos.Eof(); apensos.Next())
        vinculos.append({TextoItemLote(apensos.FieldByName("strNumeroPrincipal").AsString(),
                                       apensos.FieldByName("intProcessoPrincipalId").AsInteger()),
                         TextoItemLote(apensos.FieldByName("strNumeroApensado").AsString(),
                                       apensos.FieldByName("intProcessoApensadoId").AsInteger())});
    return vinculos;
}

bool TFormArquivarLote::ApensoForaDoLote(int processoId) {
    // The leading :: selects the free function of the same name. Without it the name would resolve
    // to this member, whose parameters do not fit.
    return ::ApensoForaDoLote(Vinculos(processoId), ListaProcessos);
}

// Linked cases go to the box of the option chosen now and take the costs answer of the case that
// brought them in; they are not asked about one by one.
void TFormArquivarLote::IncluirApensos(int processoId, const QString& custas) {
    for (const QString& item : ApensosAIncluir(Vinculos(processoId), ListaProcessos))
        Incluir(CaixaDaOpcao(), item, custas);
}

// The concluso case stops; a definitive archive asks about arrest warrants.
bool TFormArquivarLote::PodeEntrarNaOpcao(int processoId) {
    if (Concluso(processoId)) {
        // The number shown comes from the current row of sqlProcessos and not from processoId, so
        // the method must be called for the case the grid stands on.
        MensagemAviso(QStringLiteral("O processo nº ") +
                      sqlProcessos->FieldByName("strNumeroUnico").AsString() +
                      QStringLiteral(" está concluso ao juiz.  \rPor favor, solicite ao juiz que "
                                     "movimente o processo antes de tentar arquivá-lo/baixá-lo."));
        return false;
    }
    // The warrant question is skipped for a provisional archive, since the first operand already
    // settles the result. For a definitive one, its answer decides whether the case may enter.
    return !Definitivo() ||
           Sessao().AvisarMandadosPrisao(QString::number(processoId),
                                         QStringLiteral("arquivar processo definitivamente"));
}

// Adds the case found by the quick search. The costs question comes first because its answer is
// passed on to the linked cases; declining it clears the search for the next number, while
// declining the linked cases leaves the search as it is.
void TFormArquivarLote::btLocalizarProcessoClick() {
    const QString item = ItemAtual();
    if (item.isEmpty()) return;
    const int processo = ProcessoDoItemLote(item);
    QString custas = QStringLiteral("N");
    if (PossuiCustasPendentes(processo)) {
        if (!Confirmar(kPerguntaCustas)) {
            LimparPesquisa();
            return;
        }
        custas = QStringLiteral("S");
    }
    if (ApensoForaDoLote(processo)) {
        if (MessageDlg(PerguntaApensoLote(), TipoMensagem::Erro, Botoes::SimNao) != Resposta::Sim)
            return;
        IncluirApensos(processo, custas);
    }
    if (!PodeEntrarNaOpcao(processo)) return;
    // Vinculos names both ends of each link, so the case itself may already have entered with its
    // linked cases. The test keeps it from being listed twice.
    if (!ListaProcessos.Contem(item)) Incluir(CaixaDaOpcao(), item, custas);
    LimparPesquisa();
    // The row colours depend on the boxes and not on the data of the query, so the grid has to be
    // told to repaint.
    gridProcessos->viewport()->update();
}

// Puts the current case into the box of the chosen option, or moves it there when it is already in
// the batch. For example, a provisional case double-clicked with "Definitivo" chosen leaves the
// second box and is added to the first.
void TFormArquivarLote::gridProcessosDblClick() {
    const QString item = ItemAtual();
    if (item.isEmpty()) return;
    const int processo = ProcessoDoItemLote(item);
    QString custas = QStringLiteral("N");
    if (ListaProcessos.Contem(item)) {
        // Moving a case between the boxes keeps the answer it was given.
        custas = Remover(item);
    } else {
        if (PossuiCustasPendentes(processo)) {
            if (!Confirmar(kPerguntaCustas)) return;
            custas = QStringLiteral("S");
        }
        if (ApensoForaDoLote(processo) && !Confirmar(PerguntaApensoLote())) return;
    }
    // Asked for a moved case too: the costs and link questions are skipped for it, but the new
    // option may be definitive and so call for the warrant check.
    if (!PodeEntrarNaOpcao(processo)) return;
    Incluir(CaixaDaOpcao(), item, custas);
}

void TFormArquivarLote::lbArquivarDelete(QListWidget* caixa) {
    // The grid's Del passes no box. The provisional box is then taken only if it has the focus,
    // otherwise the definitive one; Remover still searches both, so this choice does not limit
    // where the case is found.
    if (caixa == nullptr) caixa = lbArquivarProv->hasFocus() ? lbArquivarProv : lbArquivarDef;
    const QString item = ItemAApagarLote(*gridProcessos, *sqlProcessos, *caixa);
    if (!item.isEmpty()) Remover(item);
}

// The boxes and ListaProcessos are emptied together, as one without the other would leave the
// batch and its display in disagreement. The query is reopened so that the grid and its count
// follow the database after an archive.
void TFormArquivarLote::Reiniciar() {
    lbArquivarDef->clear();
    lbArquivarProv->clear();
    ListaProcessos.Limpar();
    strMotivo->clear();
    intjuizid->Limpar();
    AbrirProcessos();
    rgOpcoes->SetItemIndex(0);
    pesquisaRapida->Entrada()->FocarNumero();
}

void TFormArquivarLote::InserirClick() {
    Reiniciar();
    Inserir->setEnabled(true);
}

// The location form is created at first use, kept hidden and reused. Arquivar fills its fields
// before the passes, and Passagem then has it write one location per case.
TFormLocalizacaoProcesso& TFormArquivarLote::Localizacao() {
    if (!localizacao_) {
        localizacao_ = TFormModelo::Criar<TFormLocalizacaoProcesso>(this);
        localizacao_->hide();
    }
    return *localizacao_;
}

// Archives the cases of one box in row order and adds to erros what was not archived. Failures are
// collected and shown, not thrown, so the caller can go on to the other box.
void TFormArquivarLote::Passagem(bool definitivo, bool localizar, bool mesmaSituacao,
                                 QString& erros) {
    TSessao& sessao = Sessao();
    QListWidget* caixa = definitivo ? lbArquivarDef : lbArquivarProv;
    PedidoArquivamentoLote pedido;
    pedido.ComarcaId = sessao.ComarcaId;
    pedido.JuizId = intjuizid->LookupValue().toInt();
    pedido.UsuarioId = sessao.UsuarioId;
    pedido.Justificativa = JustificativaComResponsavel(strMotivo->Text(), sessao.Login);
    pedido.IsentaCustas = ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    const QList<int> processos = ProcessosDaCaixa(caixa);
    lblMensagem1->setText(definitivo ? QStringLiteral("Arquivando processos definitivamente...")
                                     : QStringLiteral("Arquivando processos provisoriamente..."));
    pbLote->setRange(0, static_cast<int>(processos.size()));
    pnlLote->show();
    QHash<int, SituacaoArquivamentoLote> situacoes;
    // The situations of the whole box are read in one call before anything is archived. If that
    // fails, each id goes into erros, as in "12, 15, ", and the pass ends without archiving a
    // case.
    try {
        situacoes = LerSituacoesArquivamentoLote(sessao.Conexao, sessao.ComarcaId, processos);
    } catch (const std::exception& erro) {
        for (int processo : processos) erros += QString::number(processo) + QStringLiteral(", ");
        MensagemAviso(
            MensagemFalhaArquivamentoLote(definitivo, erros.trimmed(), MensagemDaExcecao(erro)));
        return;
    }
    for (int i = 0; i < processos.size(); ++i) {
        const int processo = processos[i];
        lblMensagem2->setText(QStringLiteral("Processo nº ") + QString::number(processo));
        pbLote->setValue(i + 1);
        // The loop does not return to the event loop between cases, so the panel is painted at
        // once; a plain update could stay pending until the end.
        pnlLote->repaint();
        try {
            // An id absent from the hash gives a default-constructed situation. A note that is not
            // empty refuses the case before any write, and is added to erros as it stands.
            const QString nota = NotaRecusaArquivamentoLote(situacoes.value(processo));
            if (!nota.isEmpty()) {
                erros += nota;
                continue;
            }
            // Row i must still be the case processos[i], so no item may be added to or removed
            // from this box while the pass runs.
            const QString custas = CustasDoItemLote(ListaProcessos, caixa->item(i)->text());
            // The location is handed over as a callback, so that ArquivarCasoDoLote decides when
            // it is written as part of the case's archive. A result other than 0 counts the case
            // as failed.
            const int interro =
                ArquivarCasoDoLote(sessao.Conexao, pedido, processo, definitivo, custas, [&] {
                    if (localizar)
                        Localizacao().InserirLocalizacao(processo, mesmaSituacao,
                                                         QStringLiteral("P"));
                });
            if (interro != 0) erros += QString::number(processo) + QStringLiteral(", ");
        } catch (const std::exception& erro) {
            // Caught inside the loop, so one failing case does not stop those after it. Only the
            // copy for the message is trimmed; erros keeps its trailing ", " for the next id.
            erros += QString::number(processo) + QStringLiteral(", ");
            MensagemAviso(MensagemFalhaArquivamentoLote(definitivo, erros.trimmed(),
                                                        MensagemDaExcecao(erro)));
        }
    }
}

void TFormArquivarLote::SalvarClick() {
    DadosArquivamentoLote dados;
    // Counts the batch as a whole, so one filled box is enough even if the other is empty.
    dados.Processos = static_cast<int>(ListaProcessos.Itens().size());
    dados.Juiz = intjuizid->LookupValue();
    dados.Motivo = strMotivo->Text();
    dados.Localizar = cbLocalizacao->isChecked();
    dados.Localizacao = strLocalizacao->text();
    if (const std::optional<Recusa> recusa = RecusaArquivamentoLote(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    Arquivar(dados.Localizar);
}

void TFormArquivarLote::Arquivar(bool localizar) {
    if (!Confirmar(QStringLiteral("Deseja iniciar o processo de arquivamento?"))) {
        pesquisaRapida->Entrada()->FocarNumero();
        return;
    }
    // Asked before any case is archived, since each location is written with its archive.
    const bool mesmaSituacao =
        localizar && ListaProcessos.Itens().size() >= 2 &&
        Confirmar(QStringLiteral("Incluir a mesma SITUAÇÃO para todos os processos informados ?"));
    // Everything the location form needs is set before the first pass, because InserirLocalizacao
    // is given only the case, the same-situation answer and a code. With a single case the
    // question above is skipped and the answer is false.
    if (localizar) {
        TFormLocalizacaoProcesso& local = Localizacao();
        local.lstProcessos->clear();
        local.lstProcessos->addItems(ListaProcessos.Itens());
        local.intProcessoId->clear();
        local.intItemId->clear();
        local.strLocalizacao->setText(strLocalizacao->text().trimmed());
        local.strObservacao->setPlainText(strObservacao->Text());
    }

    const int quantidadeDef = QuantidadeNaCaixa(lbArquivarDef);
    const int quantidadeProv = QuantidadeNaCaixa(lbArquivarProv);
    QString errosDef;
    QString errosProv;
    {
        // The inner block destroys the CursorEspera object before the result messages open.
        CursorEspera ampulheta;
        // Each pass has its own error text, so the two result messages can tell the boxes apart.
        Passagem(true, localizar, mesmaSituacao, errosDef);
        Passagem(false, localizar, mesmaSituacao, errosProv);
        pnlLote->hide();
    }
    QString resultado = MensagemResultadoArquivamentoLote(true, quantidadeDef, errosDef);
    // An empty result text means there is nothing to say about that box, and no message opens.
    if (!resultado.isEmpty()) ShowMessage(resultado);
    resultado = MensagemResultadoArquivamentoLote(false, quantidadeProv, errosProv);
    if (!resultado.isEmpty()) ShowMessage(resultado);
    if (localizar) {
        Localizacao().strLocalizacao->clear();
        Localizacao().strObservacao->clear();
        strLocalizacao->clear();
        strObservacao->clear();
    }

    if (Confirmar(QStringLiteral("Deseja imprimir RELATÓRIO DE PROCESSOS ARQUIVADOS EM LOTE ?")))
        ImprimirClick();
    // The batch is gone once the form resets: the last chance to print it.
    while (Confirmar(
        QStringLiteral("Aviso importante !!!\rNão será possível imprimir esses mesmos processos "
                       "novamente.\rDeseja imprimir novamente os processos ?")))
        ImprimirClick();
    Reiniciar();
}

// Prints the batch as the boxes hold it, with the judge and the justification from the fields. It
// must therefore run before Reiniciar, which empties them. An exception ends in a message, so a
// failed report does not keep Arquivar from its remaining steps.
void TFormArquivarLote::ImprimirClick() {
    TSessao& sessao = Sessao();
    try {
        TFormRelatorioProcessosArquivadosEmLote relatorio;
        relatorio.cabecalho.Preparar(sessao.ComarcaId, sessao.CartorioId, sessao.UsuarioId,
                                     intjuizid->currentText(), strMotivo->Text());
        relatorio.Abrir(sessao.ComarcaId, sessao.CartorioId, ProcessosDaCaixa(lbArquivarDef),
                        ProcessosDaCaixa(lbArquivarProv));
        MostrarRelatorio(relatorio);
    } catch (const std::exception& erro) {
        MensagemErro(QStringLiteral("Erro ao preparar relatório.\rMensagem de erro: ") +
                     MensagemDaExcecao(erro));
    }
}
