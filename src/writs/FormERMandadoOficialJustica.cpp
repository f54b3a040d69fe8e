/*
 * Runs the bailiff's desk, where writs sent by the central are received on one tab and a return
 * bundle is put together and sent back on the other. Showing the form first finds the bailiff tied
 * to the session's user; his number, with the session's district, then filters the lists and
 * searches. The current record of a list is what the buttons act on: a handler reads it, calls a
 * database procedure, reports a refusal and reopens the lists, so the screen follows the database
 * instead of being edited in place. Closing the form removes the return bundles the user left
 * unsent.
 */
#include "writs/FormERMandadoOficialJustica.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "writs/FormERMandadoOficialJusticaSql.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/FormRelatorioProtocoloMandado.h"
#include "writs/MesaMandados.h"

namespace {

const QString kTituloJanela =
    QStringLiteral("Envio / Recebimento de Mandados - Oficial de Justiça");
const QString kTitulo = QStringLiteral("Entrega / Recebimento de Mandados - Oficial de Justiça");
const QString kSemOficial = QStringLiteral(
    "Não existe oficial de justiça associado ao seu usuário. Entre contato com o administrador!");
// Recusado appends this to the caller's text when the call itself failed. The leading line break
// puts it on a second line of the same message.
const QString kSufixoInformatica =
    QStringLiteral("\n Se o erro persistir, entre em contato com o setor de informática.");
const QString kErroInserir = QStringLiteral("Erro ao inserir mandado para envio. Tente novamente.");
const QString kErroRemover =
    QStringLiteral("Erro ao remover mandado da lista de envio. Tente novamente.");
const QString kErroCancelarLote = QStringLiteral("Erro ao cancelar todo o lote. Tente novamente.");
// Shown by btnEnviarClick without the suffix above: a failed call is caught there before Recusado
// could append it.
const QString kErroEnvio =
    QStringLiteral("Erro ao processar o envio dos expedientes. Tente novamente!");
const QString kErroProtocolo = QStringLiteral("Erro na geração do protocolo eletrônico!");
const QString kErroPesquisa = QStringLiteral("Erro ao realizar pesquisa.");
const QString kNadaEncontrado = QStringLiteral("Nada encontrado.");
const QString kRemovidos =
    QStringLiteral("Existem lotes de mandados criados e não enviados. Eles foram removidos.");

// The order is part of the contract: the combo's index, 0 to 2, goes straight to CondicaoPesquisa,
// which picks the SQL condition from it. Reordering or inserting an entry here without changing
// that function would search by the wrong number.
const QStringList kTiposPesquisa = {QStringLiteral("Mandado"), QStringLiteral("Nº Único Processo"),
                                    QStringLiteral("Nº Antigo")};

// One entry per grid column, its parts split by tabs: field name, display width, title. So
// "dtaEnvio\t20\tEnvio" shows the field dtaEnvio, 20 wide, under "Envio". The field name has to
// match a column of the query bound to the grid.
const QStringList kColunasLotes = {QStringLiteral("intTransferenciaLoteId\t10\tNº Lote"),
                                   QStringLiteral("strSetor\t24\tSetor de Origem"),
                                   QStringLiteral("dtaEnvio\t20\tEnvio")};
const QStringList kColunasAReceber = {QStringLiteral("intTransferenciaLoteId\t8\tNº Lote"),
                                      QStringLiteral("intMandadoId\t9\tMandado"),
                                      QStringLiteral("intMandadoAntigoId\t10\tNº Mand. Antigo"),
                                      QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                      QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                                      QStringLiteral("intPrazo\t6\tPrazo"),
                                      QStringLiteral("intDiasCriacao\t8\tDias (Criação)"),
                                      QStringLiteral("intDiasSetor\t8\tDias (Envio)"),
                                      QStringLiteral("bolMandadoUrgente\t8\tUrgente ?"),
                                      QStringLiteral("IntDiasParaAudiencia\t9\tDias (Audiencia)"),
                                      QStringLiteral("dtaEnvio\t18\tEnvio"),
                                      QStringLiteral("strOficialJustica\t24\tOficial de Justiça"),
                                      QStringLiteral("strZonaGeografica\t18\tDistrito"),
                                      QStringLiteral("strTitulo\t24\tTítulo Documento"),
                                      QStringLiteral("strGrupo\t18\tGrupo Documento")};
// No bundle number here, since these writs are not yet in a return bundle. The field intDiasSetor
// also appears in the list of writs to receive, but under another title, so a change of meaning in
// the SQL touches both headings.
const QStringList kColunasAEnviar = {QStringLiteral("intMandadoId\t9\tMandado"),
                                     QStringLiteral("intMandadoAntigoId\t10\tNº Mand. Antigo"),
                                     QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                     QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                                     QStringLiteral("intPrazo\t6\tPrazo"),
                                     QStringLiteral("intDiasCriacao\t8\tDias (Criação)"),
                                     QStringLiteral("intDiasSetor\t8\tDias (Oficial)"),
                                     QStringLiteral("bolMandadoUrgente\t8\tUrgente ?"),
                                     QStringLiteral("IntDiasParaAudiencia\t9\tDias (Audiencia)"),
                                     QStringLiteral("dtaMandadoHistorico\t18\tData Criação"),
                                     QStringLiteral("strOficialJustica\t24\tOficial de Justiça"),
                                     QStringLiteral("strZonaGeografica\t18\tDistrito"),
                                     QStringLiteral("strGrupo\t18\tGrupo Documento"),
                                     QStringLiteral("strTitulo\t24\tTítulo Documento")};
// The bundle number is more than display: the steps on the return bundle read
// intTransferenciaLoteId from the current row of this list's query, so the query must go on
// returning it.
const QStringList kColunasPendentes = {QStringLiteral("intTransferenciaLoteId\t8\tNº Lote"),
                                       QStringLiteral("intMandadoId\t9\tMandado"),
                                       QStringLiteral("intMandadoAntigoId\t10\tNº Mand. Antigo"),
                                       QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                       QStringLiteral("intProcessoId\t9\tNº Antigo  "),
                                       QStringLiteral("intPrazo\t6\tPrazo"),
                                       QStringLiteral("bolMandadoUrgente\t8\tUrgente ?"),
                                       QStringLiteral("strOficialJustica\t24\tOficial de Justiça"),
                                       QStringLiteral("strZonaGeografica\t18\tDistrito"),
                                       QStringLiteral("strGrupo\t18\tGrupo Documento"),
                                       QStringLiteral("strTitulo\t24\tTítulo Documento"),
                                       QStringLiteral("strUsuario\t16\tUsuário Responsável")};

// The number searched for: the text without its leading zeros; none when
// nothing is left.
QString SemZerosAEsquerda(const QString& texto) {
    // For "00120" the loop stops at 2 and the result is "120"; later zeros stay. For "000" it runs
    // to 3, the end of the text, and the result is empty, which both searches report as an error.
    int i = 0;
    while (i < texto.size() && texto.at(i) == QLatin1Char('0')) ++i;
    return texto.mid(i);
}

// The search edits take digits, "-" and "." (and the editing keys).
bool TeclaRecusadaNaPesquisa(const QKeyEvent& tecla) {
    // Arrow and function keys carry no text, and so pass with the editing keys named below.
    const QString t = tecla.text();
    if (t.isEmpty() || tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Return ||
        tecla.key() == Qt::Key_Enter)
        return false;
    // A character is refused when it is printable and none of the allowed ones: "a" and a space
    // are refused, "7" passes. Control characters are not printable, so shortcuts such as Ctrl+V
    // get through, and pasted text is not filtered here; the searches trim it and strip its
    // leading zeros.
    const QChar c = t.at(0);
    return !(c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')) && c.isPrint();
}

// Builds a grid bound to a query through a data source named after it, for example "dsdbAReceber"
// for "dbAReceber". Selection is one whole row at a time because the handlers act on a single
// record, the current one of the query.
TwwDBGrid* Grade(QWidget* pai, const QString& nome, TADOQuery* consulta,
                 const QStringList& colunas) {
    auto* grade = new TwwDBGrid(pai, nome);
    grade->SetSelected(colunas);
    grade->SetDataSource(new TDataSource(consulta, QStringLiteral("ds") + nome, consulta));
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    return grade;
}

}  // namespace

// Creates the queries, the header and both tabs, but opens no query: that waits for FormShow, when
// the bailiff is known. The order matters, as the tabs bind their grids to the queries and the
// last connection uses edits made by the tabs.
TFormERMandadoOficialJustica::TFormERMandadoOficialJustica(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormERMandadoOficialJustica"));
    setWindowTitle(kTituloJanela);
    Titulo->setText(kTitulo);
    resize(1180, 700);
    // The base form's buttons for editing and finding records are hidden because this desk has no
    // record of its own to edit; its changes go through the bundle procedures.
    Inserir->hide();
    Salvar->hide();
    Localizar->hide();
    Apagar->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    auto* menuImprimir = new QMenu(Imprimir);
    menuImprimir->setObjectName(QStringLiteral("pmImprimir"));
    Listagem1 = menuImprimir->addAction(QStringLiteral("Listagem"));
    Listagem1->setObjectName(QStringLiteral("Listagem1"));
    menuImprimir->addSeparator();
    Expediente1 = menuImprimir->addAction(QStringLiteral("Expediente"));
    Expediente1->setObjectName(QStringLiteral("Expediente1"));
    // The listing and the document print belong to the writ reports, not
    // built for this desk yet.
    Listagem1->setEnabled(false);
    Expediente1->setEnabled(false);
    Imprimir->setMenu(menuImprimir);
    Imprimir->setPopupMode(QToolButton::InstantPopup);
    Consultar->setText(QStringLiteral("&Mandado"));
    Consultar->setToolTip(QStringLiteral("Consulta Mandados"));

    TSessao& sessao = Sessao();
    // The queries get their SQL here and their parameters just before they are opened. They must
    // exist before ConstruirAReceber and ConstruirAEnviar run, which hand them to the grids.
    sqlOficialJustica = new TADOQuery(this, QStringLiteral("sqlOficialJustica"), sessao.Conexao,
                                      sqlmesaoficial::kOficialDoUsuario);
    sqlLoteAReceber = new TADOQuery(this, QStringLiteral("sqlLoteAReceber"), sessao.Conexao,
                                    sqlmesaoficial::kLotesAReceber);
    sqlMandadoAReceber = new TADOQuery(this, QStringLiteral("sqlMandadoAReceber"), sessao.Conexao,
                                       sqlmesaoficial::kMandadosAReceber);
    sqlAEnviar =
        new TADOQuery(this, QStringLiteral("sqlAEnviar"), sessao.Conexao, sqlmesaoficial::kAEnviar);
    sqlPendenteDeEnvio = new TADOQuery(this, QStringLiteral("sqlPendenteDeEnvio"), sessao.Conexao,
                                       sqlmesaoficial::kPendentes);
    for (TADOQuery* q :
         {sqlOficialJustica, sqlLoteAReceber, sqlMandadoAReceber, sqlAEnviar, sqlPendenteDeEnvio})
        q->Tag = 1;
    // Ties the two lists of tab 1 together: moving to another bundle reloads the writs beside it.
    // btnPesquisarReceberClick depends on this to reach a writ in a bundle that is not the current
    // one.
    sqlLoteAReceber->AfterScroll = [this](TADOQuery&) { AbrirMandadosDoLote(); };

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(Rotulo(AreaCliente, QStringLiteral("lblOficialJustica"),
                                QStringLiteral("Oficial de Justiça:")));
    // Starts empty; LerOficial writes the bailiff's name here, or clears it when the user has
    // none.
    txtOficialJustica = Rotulo(AreaCliente, QStringLiteral("txtOficialJustica"), {});
    QFont negrito = txtOficialJustica->font();
    negrito.setBold(true);
    txtOficialJustica->setFont(negrito);
    cabecalho->addWidget(txtOficialJustica, 1);
    corpo->addLayout(cabecalho);
    pcMandados = new QTabWidget(AreaCliente);
    pcMandados->setObjectName(QStringLiteral("pcMandados"));
    corpo->addWidget(pcMandados, 1);
    ConstruirAReceber();
    ConstruirAEnviar();
    // ImprimirProtocolo and VerLotesAntigos go through these two members, so another way of
    // showing can be put in their place. A replacement has to finish before it returns: the report
    // is destroyed right after, and the viewer's result is read right after.
    MostrarRelatorio = [this](TFormRelatorioBasico& r) { r.Visualizar(this); };
    MostrarLotesAntigos = [](TFormLotesRecebidosEnviadosCM& f) { f.exec(); };
    // Connected after both tabs are built, because QTabWidget already emits currentChanged when
    // its first tab is added, and at that moment the search edits would not exist yet.
    connect(pcMandados, &QTabWidget::currentChanged, this, [this](int pagina) {
        (pagina == 0 ? edtPesquisaReceber : edtPesquisaEnviar)->setFocus();
    });
}

// Lays out the receiving tab: a button bar across both columns, then bundles on the left and the
// writs of the current bundle on the right.
void TFormERMandadoOficialJustica::ConstruirAReceber() {
    tsAReceber = NovaAba(pcMandados, QStringLiteral("tsAReceber"),
                         QStringLiteral("1  -  Receber da CENTRAL DE MANDADOS"));
    auto* grade = new QGridLayout(tsAReceber);
    auto* barra = new QHBoxLayout;
    btnReceberTodos =
        BotaoTexto(tsAReceber, QStringLiteral("btnReceberTodos"), QStringLiteral("Receber Lote"));
    btnReceberTodos->setToolTip(QStringLiteral("Receber todo o lote"));
    btnReceber =
        BotaoTexto(tsAReceber, QStringLiteral("btnReceber"), QStringLiteral("Receber Mandado"));
    btnReceber->setToolTip(QStringLiteral("Receber somente o mandado selecionado"));
    btnAtualizar1 =
        BotaoTexto(tsAReceber, QStringLiteral("btnAtualizar1"), QStringLiteral("Atualizar"));
    btnAtualizar1->setToolTip(QStringLiteral("Atualizar"));
    btnPesquisarLotesCenOfi = BotaoTexto(tsAReceber, QStringLiteral("btnPesquisarLotesCenOfi"),
                                         QStringLiteral("Lotes antigos"));
    btnPesquisarLotesCenOfi->setToolTip(QStringLiteral("Visualizar lotes antigos"));
    for (QPushButton* b : {btnReceberTodos, btnReceber, btnAtualizar1, btnPesquisarLotesCenOfi})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(Rotulo(tsAReceber, {}, QStringLiteral("Localizar")));
    cmbTipoPesquisaReceber = new QComboBox(tsAReceber);
    cmbTipoPesquisaReceber->setObjectName(QStringLiteral("cmbTipoPesquisaReceber"));
    cmbTipoPesquisaReceber->addItems(kTiposPesquisa);
    edtPesquisaReceber = new QLineEdit(tsAReceber);
    edtPesquisaReceber->setObjectName(QStringLiteral("edtPesquisaReceber"));
    btnPesquisarReceber =
        BotaoTexto(tsAReceber, QStringLiteral("btnPesquisarReceber"), QStringLiteral("Pesquisar"));
    barra->addWidget(cmbTipoPesquisaReceber);
    barra->addWidget(edtPesquisaReceber);
    barra->addWidget(btnPesquisarReceber);
    grade->addLayout(barra, 0, 0, 1, 2);

    grade->addWidget(Rotulo(tsAReceber, {}, QStringLiteral("Lotes de mandados a receber")), 1, 0);
    grade->addWidget(Rotulo(tsAReceber, {}, QStringLiteral("Mandados que compõe o lote")), 1, 1);
    dbAReceber = Grade(tsAReceber, QStringLiteral("dbAReceber"), sqlLoteAReceber, kColunasLotes);
    dbListaMandados =
        Grade(tsAReceber, QStringLiteral("dbListaMandados"), sqlMandadoAReceber, kColunasAReceber);
    grade->addWidget(dbAReceber, 2, 0);
    grade->addWidget(dbListaMandados, 2, 1);
    grade->addWidget(Rotulo(tsAReceber, QStringLiteral("lblDoisCliques"),
                            QStringLiteral("Dois cliques para receber")),
                     3, 1);
    // Spare width is shared 2 to 3 between bundles and writs, so of 1000 spare pixels the writs,
    // which have many more columns, get about 600. Row 2, the grids, takes the spare height.
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 3);
    grade->setRowStretch(2, 1);

    // A double click on a grid does the same as its button. It is not stopped when Habilitar
    // disables the button, which is why the handlers check again for a closed or empty list.
    connect(btnReceberTodos, &QPushButton::clicked, this, [this] { btnReceberTodosClick(); });
    connect(dbAReceber, &QAbstractItemView::doubleClicked, this,
            [this] { btnReceberTodosClick(); });
    connect(btnReceber, &QPushButton::clicked, this, [this] { btnReceberClick(); });
    connect(dbListaMandados, &QAbstractItemView::doubleClicked, this,
            [this] { btnReceberClick(); });
    connect(btnAtualizar1, &QPushButton::clicked, this, [this] { btnAtualizar1Click(); });
    connect(btnPesquisarReceber, &QPushButton::clicked, this,
            [this] { btnPesquisarReceberClick(); });
    connect(btnPesquisarLotesCenOfi, &QPushButton::clicked, this,
            [this] { btnPesquisarLotesCenOfiClick(); });
}

// Lays out the sending tab, with the writs that can go back above and those already in the unsent
// return bundle below. It must run after ConstruirAReceber, since it also registers the key filter
// for that tab's search edit.
void TFormERMandadoOficialJustica::ConstruirAEnviar() {
    tsAEnviar = NovaAba(pcMandados, QStringLiteral("tsAEnviar"),
                        QStringLiteral("2  -  Enviar para CENTRAL DE MANDADOS"));
    auto* layout = new QVBoxLayout(tsAEnviar);
    auto* barra = new QHBoxLayout;
    btnAdicionar =
        BotaoTexto(tsAEnviar, QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar"));
    btnAdicionar->setToolTip(QStringLiteral("Adicionar à lista de mandados a serem enviados"));
    btnCancelar = BotaoTexto(tsAEnviar, QStringLiteral("btnCancelar"), QStringLiteral("Remover"));
    btnCancelar->setToolTip(QStringLiteral("Remover da lista de mandados a serem enviados"));
    btnEnviar = BotaoTexto(tsAEnviar, QStringLiteral("btnEnviar"), QStringLiteral("Enviar"));
    btnEnviar->setToolTip(QStringLiteral("Enviar lote"));
    btnCancelarLote =
        BotaoTexto(tsAEnviar, QStringLiteral("btnCancelarLote"), QStringLiteral("Cancelar Lote"));
    btnCancelarLote->setToolTip(QStringLiteral("Cancelar envio do lote"));
    btnAtualizar2 =
        BotaoTexto(tsAEnviar, QStringLiteral("btnAtualizar2"), QStringLiteral("Atualizar"));
    btnAtualizar2->setToolTip(QStringLiteral("Atualizar"));
    btnPesquisarLotesOfiCen = BotaoTexto(tsAEnviar, QStringLiteral("btnPesquisarLotesOfiCen"),
                                         QStringLiteral("Lotes antigos"));
    btnPesquisarLotesOfiCen->setToolTip(QStringLiteral("Visualizar lotes antigos"));
    for (QPushButton* b : {btnAdicionar, btnCancelar, btnEnviar, btnCancelarLote, btnAtualizar2,
                           btnPesquisarLotesOfiCen})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(Rotulo(tsAEnviar, {}, QStringLiteral("Localizar")));
    cmbTipoPesquisaEnviar = new QComboBox(tsAEnviar);
    cmbTipoPesquisaEnviar->setObjectName(QStringLiteral("cmbTipoPesquisaEnviar"));
    cmbTipoPesquisaEnviar->addItems(kTiposPesquisa);
    edtPesquisaEnviar = new QLineEdit(tsAEnviar);
    edtPesquisaEnviar->setObjectName(QStringLiteral("edtPesquisaEnviar"));
    btnPesquisarEnviar =
        BotaoTexto(tsAEnviar, QStringLiteral("btnPesquisarEnviar"), QStringLiteral("Pesquisar"));
    barra->addWidget(cmbTipoPesquisaEnviar);
    barra->addWidget(edtPesquisaEnviar);
    barra->addWidget(btnPesquisarEnviar);
    layout->addLayout(barra);

    layout->addWidget(Rotulo(tsAEnviar, {}, QStringLiteral("Mandados a enviar")));
    dbAEnviar = Grade(tsAEnviar, QStringLiteral("dbAEnviar"), sqlAEnviar, kColunasAEnviar);
    layout->addWidget(dbAEnviar, 1);
    layout->addWidget(Rotulo(
        tsAEnviar, {}, QStringLiteral("Mandados adicionados para  envio mas ainda não enviados")));
    dbPendentesAEnviar = Grade(tsAEnviar, QStringLiteral("dbPendentesAEnviar"), sqlPendenteDeEnvio,
                               kColunasPendentes);
    layout->addWidget(dbPendentesAEnviar, 1);

    // Double clicks move a writ between the two lists: on the upper grid it is added to the return
    // bundle, on the lower one it is taken out again.
    connect(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    connect(dbAEnviar, &QAbstractItemView::doubleClicked, this, [this] { btnAdicionarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(dbPendentesAEnviar, &QAbstractItemView::doubleClicked, this,
            [this] { btnCancelarClick(); });
    connect(btnEnviar, &QPushButton::clicked, this, [this] { btnEnviarClick(); });
    connect(btnCancelarLote, &QPushButton::clicked, this, [this] { btnCancelarLoteClick(); });
    connect(btnAtualizar2, &QPushButton::clicked, this, [this] { btnAtualizar2Click(); });
    connect(btnPesquisarEnviar, &QPushButton::clicked, this, [this] { btnPesquisarEnviarClick(); });

    // Makes the key handler for one search edit; pesquisar is the member function that Enter runs.
    // The handler is registered under the edit's object name, so that name must be set before this
    // is called, and renaming an edit elsewhere would detach its filter.
    auto filtro = [this](QLineEdit* edit, auto pesquisar) {
        return EventoControle(
            edit->objectName(), QuandoControle::Tecla,
            AcaoTecla([this, pesquisar](QKeyEvent& tecla) {
                // Returns true both after Enter has run the search and for a refused character, so
                // in either case the key counts as dealt with; an allowed character returns false
                // and is left to the edit.
                if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
                    (this->*pesquisar)();
                    return true;
                }
                return TeclaRecusadaNaPesquisa(tecla);
            }));
    };
    Eventos->Registrar(
        {filtro(edtPesquisaReceber, &TFormERMandadoOficialJustica::btnPesquisarReceberClick),
         filtro(edtPesquisaEnviar, &TFormERMandadoOficialJustica::btnPesquisarEnviarClick)});
}

// Looks up the bailiff tied to the session's user and keeps his number and name for the rest of
// the desk. Zero means there is none, and the result is then false. If the query gives several
// rows, the first one counts.
bool TFormERMandadoOficialJustica::LerOficial() {
    sqlOficialJustica->Close();
    sqlOficialJustica->ParamByName("intUsuarioId") = Sessao().UsuarioId;
    sqlOficialJustica->Open();
    oficial_ = sqlOficialJustica->IsEmpty()
                   ? 0
                   : sqlOficialJustica->FieldByName("intOficialJusticaId").AsInteger();
    nomeOficial_ = sqlOficialJustica->IsEmpty()
                       ? QString()
                       : sqlOficialJustica->FieldByName("strOficialJustica").AsString();
    txtOficialJustica->setText(nomeOficial_);
    return oficial_ != 0;
}

// Opens the desk on the receiving tab. The bailiff must be read before the lists, because their
// queries take oficial_ as a parameter.
void TFormERMandadoOficialJustica::FormShow() {
    TFormBasico::FormShow();
    pcMandados->setCurrentWidget(tsAReceber);
    Listagem1->setEnabled(false);
    edtPesquisaReceber->setFocus();
    if (!LerOficial()) {
        MensagemAviso(kSemOficial);
        // The close is queued for the event loop so that the form finishes showing before it is
        // closed. The return below keeps the lists from being opened with bailiff 0.
        QTimer::singleShot(0, this, [this] { Close(); });
        return;
    }
    AbrirLotes();
    AbrirListasEnvio();
}

void TFormERMandadoOficialJustica::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    // caNone means the base form has refused to close: the desk stays open, so its unsent bundle
    // must stay too. With no bailiff the lists were never opened, and there is nothing to clear
    // up.
    if (Action == TCloseAction::caNone || oficial_ == 0) return;
    // The return bundles this user left unsent go, whichever bailiff they
    // were for; a failure leaves them for the next close.
    try {
        Query chamada(Sessao().Conexao, sqlmesaoficial::kRemoverAbertos);
        chamada.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
        // The names are those of the answer's error and message fields. They differ between
        // procedures: the receiving ones below use "interro" where this one uses "erro".
        const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "msg"});
        // intQtde is the number the procedure reports as removed, so a user who left nothing
        // unsent closes the desk without a message.
        if (r.Ok() && chamada.FieldByName("intQtde").AsInteger() > 0)
            MensagemInformacao(kRemovidos);
    } catch (const std::exception&) {
    }
}

// Reloads the bundles to receive, then the writs of the current one. Reopening loses the position,
// so a caller that wants to stay on a bundle passes its number; zero means no bundle is looked
// for.
void TFormERMandadoOficialJustica::AbrirLotes(int manterLote) {
    CursorEspera ampulheta;
    sqlLoteAReceber->Close();
    sqlLoteAReceber->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlLoteAReceber->ParamByName("intOficialJusticaId") = oficial_;
    sqlLoteAReceber->Open();
    if (manterLote) sqlLoteAReceber->Locate("intTransferenciaLoteId", manterLote);
    // Called outright and not left to AfterScroll, so that the writs and the buttons are refreshed
    // even if no scroll takes place, as with an empty list.
    AbrirMandadosDoLote();
}

// Reloads the writs of the current bundle. The query is closed first and stays closed when there
// is no bundle, so the writs of an earlier one do not linger in the grid; the buttons are updated
// in both cases.
void TFormERMandadoOficialJustica::AbrirMandadosDoLote() {
    sqlMandadoAReceber->Close();
    if (sqlLoteAReceber->Active() && !sqlLoteAReceber->IsEmpty()) {
        sqlMandadoAReceber->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        sqlMandadoAReceber->ParamByName("intOficialJusticaId") = oficial_;
        sqlMandadoAReceber->ParamByName("intTransferenciaLoteId") =
            sqlLoteAReceber->FieldByName("intTransferenciaLoteId").AsInteger();
        sqlMandadoAReceber->Open();
    }
    Habilitar();
}

// Reloads both lists of the sending tab together, since adding or removing a writ changes the two
// at once. Both queries must keep the same two parameter names for the loop to serve them.
void TFormERMandadoOficialJustica::AbrirListasEnvio() {
    CursorEspera ampulheta;
    for (TADOQuery* q : {sqlAEnviar, sqlPendenteDeEnvio}) {
        q->Close();
        q->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        q->ParamByName("intOficialJusticaId") = oficial_;
        q->Open();
    }
    Habilitar();
}

// Sets the action buttons from what the four lists hold now. A closed query counts as empty and is
// not asked for its rows. While the receiving lists load for the first time the sending ones are
// still closed, so tab 2's buttons stay off until AbrirListasEnvio ends with its own call.
void TFormERMandadoOficialJustica::Habilitar() {
    const auto temLinhas = [](TADOQuery* q) { return q->Active() && !q->IsEmpty(); };
    btnReceberTodos->setEnabled(temLinhas(sqlLoteAReceber));
    btnReceber->setEnabled(temLinhas(sqlMandadoAReceber));
    btnAdicionar->setEnabled(temLinhas(sqlAEnviar));
    const bool pendentes = temLinhas(sqlPendenteDeEnvio);
    btnCancelar->setEnabled(pendentes);
    btnCancelarLote->setEnabled(pendentes);
    btnEnviar->setEnabled(pendentes);
}

// Reports the outcome of a bundle step and returns true if it did not go through. A failed call
// shows the caller's text with the suffix; a refusal shows the procedure's own message, as a
// warning or, for a bundle just claimed, as plain information. falhou is tested first because a
// failed call has no refusal to explain.
bool TFormERMandadoOficialJustica::Recusado(const RespostaProcedimento& r, const QString& falha) {
    if (r.Ok()) return false;
    if (r.falhou)
        MensagemErro(falha + kSufixoInformatica);
    else if (r.erro == mesamandados::kLoteReivindicado)
        MensagemInformacao(r.mensagem);  // the bundle is now the user's: he repeats the action
    else
        MensagemAviso(r.mensagem);
    return true;
}

// ---------------------------------------------------------------- receiving

void TFormERMandadoOficialJustica::btnReceberTodosClick() {
    if (!sqlLoteAReceber->Active() || sqlLoteAReceber->IsEmpty()) return;
    // Read before the question is asked, so that the number confirmed and the number sent to the
    // procedure are the same.
    const int lote = sqlLoteAReceber->FieldByName("intTransferenciaLoteId").AsInteger();
    if (!Confirmar(QStringLiteral("Receber o lote nº %1 ?").arg(lote))) return;
    Query chamada(Sessao().Conexao, sqlmesaoficial::kReceberLote);
    chamada.ParamByName("intTransferenciaLoteId") = lote;
    chamada.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"interro", "msg"});
    if (!r.Ok()) MostrarRecusa(r);
    // After a receipt the bundle is not looked for again and zero is passed; after a refusal the
    // cursor goes back to it. The lists are reloaded either way, because a refusal can mean that
    // what was on screen is out of date.
    AbrirLotes(r.Ok() ? 0 : lote);
    AbrirListasEnvio();
}

void TFormERMandadoOficialJustica::btnReceberClick() {
    if (!sqlMandadoAReceber->Active() || sqlMandadoAReceber->IsEmpty()) return;
    // The bundle number comes from the writ's own row, not from the bundle list, so the pair sent
    // to the procedure belongs together.
    const int lote = sqlMandadoAReceber->FieldByName("intTransferenciaLoteId").AsInteger();
    const int mandado = sqlMandadoAReceber->FieldByName("intMandadoId").AsInteger();
    if (!Confirmar(
            QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(mandado).arg(lote)))
        return;
    Query chamada(Sessao().Conexao, sqlmesaoficial::kReceberMandado);
    chamada.ParamByName("intTransferenciaLoteId") = lote;
    chamada.ParamByName("intMandadoId") = mandado;
    chamada.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"interro", "msg"});
    if (!r.Ok()) MostrarRecusa(r);
    // Unlike the receipt of a whole bundle, this goes back to the same bundle on success too,
    // since it may hold more writs to receive one by one.
    AbrirLotes(lote);
    AbrirListasEnvio();
}

void TFormERMandadoOficialJustica::btnAtualizar1Click() {
    // Reads the bailiff again, so that a changed link between user and bailiff takes effect here
    // without reopening the desk. The other tab's refresh keeps the bailiff already known.
    LerOficial();
    AbrirLotes();
}

// Searches all the bundles to receive of this bailiff, not just the one on screen, moves both
// lists to the first match and goes straight on to the question whether to receive it.
void TFormERMandadoOficialJustica::btnPesquisarReceberClick() {
    const QString texto = edtPesquisaReceber->text().trimmed();
    if (texto.isEmpty() || !sqlLoteAReceber->Active() || sqlLoteAReceber->IsEmpty()) return;
    const QString numero = SemZerosAEsquerda(texto);
    if (numero.isEmpty()) {
        MensagemErro(kErroPesquisa);
        return;
    }
    int lote = 0;
    int mandado = 0;
    try {
        Query pesquisa(Sessao().Conexao,
                       sqlmesaoficial::MandadosAReceberPesquisa(sqlmesaoficial::CondicaoPesquisa(
                           cmbTipoPesquisaReceber->currentIndex())));
        pesquisa.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        pesquisa.ParamByName("intOficialJusticaId") = oficial_;
        pesquisa.ParamByName("valor") = numero;
        pesquisa.Open();
        if (!pesquisa.IsEmpty()) {
            lote = pesquisa.FieldByName("intTransferenciaLoteId").AsInteger();
            mandado = pesquisa.FieldByName("intMandadoId").AsInteger();
        }
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    // Zero is the mark for no match: lote keeps its starting value when the search returns no row.
    if (!lote) {
        MensagemInformacao(kNadaEncontrado);
        edtPesquisaReceber->setFocus();
        return;
    }
    // The bundle must be located first: its scroll reloads sqlMandadoAReceber through AfterScroll,
    // and only then does that query hold the writ sought. In the opposite order the writ would be
    // looked for among those of the former bundle.
    sqlLoteAReceber->Locate("intTransferenciaLoteId", lote);
    sqlMandadoAReceber->Locate("intMandadoId", mandado);
    edtPesquisaReceber->setFocus();
    btnReceberClick();
}

// ---------------------------------------------------------------- the return bundle

void TFormERMandadoOficialJustica::btnAdicionarClick() {
    if (!sqlAEnviar->Active() || sqlAEnviar->IsEmpty()) return;
    const int mandado = sqlAEnviar->FieldByName("intMandadoId").AsInteger();
    // Kept because reopening the list loses the position; it is used at the end to bring the
    // cursor back near the same place.
    const int linha = sqlAEnviar->RecNo();
    // With nothing pending there is no open bundle to join, so the procedure called creates one
    // with this writ. Otherwise the writ joins the bundle of the current pending row, and that
    // call alone takes a bundle number.
    const bool novo = sqlPendenteDeEnvio->IsEmpty();
    Query chamada(Sessao().Conexao, novo ? sqlmesaoficial::kCriarLote : sqlmesaoficial::kIncluir);
    if (!novo)
        chamada.ParamByName("intTransferenciaLoteId") =
            sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
    chamada.ParamByName("intMandadoId") = mandado;
    chamada.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = mesamandados::PassoDoLote(chamada);
    Recusado(r, kErroInserir);
    AbrirListasEnvio();
    // Goes to the row above the one added. With row 5 of 8, seven rows remain and the cursor goes
    // to min(4, 7) = 4; had the list meanwhile shrunk to 3, it would go to 3. Row 1 needs no move,
    // and after a refusal the position is not restored.
    if (r.Ok() && linha > 1) sqlAEnviar->setRecNo(std::min(linha - 1, sqlAEnviar->RecordCount()));
}

// The common path for taking one writ out and for cancelling the whole bundle: call, report,
// reload. The result is true only if the step went through; an empty pending list also gives
// false, without a message.
bool TFormERMandadoOficialJustica::PassoNoLote(const QString& sql, bool comMandado,
                                               const QString& falha) {
    if (!sqlPendenteDeEnvio->Active() || sqlPendenteDeEnvio->IsEmpty()) return false;
    Query chamada(Sessao().Conexao, sql);
    chamada.ParamByName("intTransferenciaLoteId") =
        sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
    // Set just for the SQL that works on one writ; the statement that cancels a bundle is called
    // without this parameter.
    if (comMandado)
        chamada.ParamByName("intMandadoId") =
            sqlPendenteDeEnvio->FieldByName("intMandadoId").AsInteger();
    chamada.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = mesamandados::PassoDoLote(chamada);
    const bool recusado = Recusado(r, falha);
    AbrirListasEnvio();
    return !recusado;
}

void TFormERMandadoOficialJustica::btnCancelarClick() {
    // Asks for no confirmation, unlike cancelling the bundle.
    PassoNoLote(sqlmesaoficial::kRetirar, true, kErroRemover);
}

void TFormERMandadoOficialJustica::btnCancelarLoteClick() {
    // PassoNoLote makes the same check, but the question below needs the bundle number first.
    if (!sqlPendenteDeEnvio->Active() || sqlPendenteDeEnvio->IsEmpty()) return;
    const int lote = sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
    if (!Confirmar(QStringLiteral("Confirma Cancelamento do Lote Nº %1").arg(lote))) return;
    PassoNoLote(sqlmesaoficial::kCancelarAberto, false, kErroCancelarLote);
}

void TFormERMandadoOficialJustica::btnEnviarClick() {
    if (!sqlPendenteDeEnvio->Active() || sqlPendenteDeEnvio->IsEmpty()) return;
    // Kept in a local because the protocol is printed after the lists are reopened, when the
    // pending row it came from may be gone.
    const int lote = sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
    if (!Confirmar(
            QStringLiteral("Deseja enviar o lote nº %1 para a Central de Mandados?").arg(lote)))
        return;
    Query chamada(Sessao().Conexao, sqlmesaoficial::kEnviar);
    chamada.ParamByName("intTransferenciaLoteId") = lote;
    chamada.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = mesamandados::PassoDoLote(chamada);
    // The bundle's own checks speak for themselves; a bundle that sent
    // nothing (a writ moved meanwhile, no writ left) is the one message.
    const bool enviado = r.Ok() && !chamada.FieldByName("resultado").AsString().isEmpty();
    // Four cases share the general message: an answer without error but with an empty resultado, a
    // failed call, and the codes 6 and 8. Other refusals, say code 3, fall to Recusado, which
    // shows the procedure's own message.
    if (!enviado && (r.Ok() || r.falhou || r.erro == 6 || r.erro == 8))
        MensagemErro(kErroEnvio);
    else if (!enviado)
        Recusado(r, kErroEnvio);
    // Reloaded before printing, so that the lists are already up to date while the preview is
    // open.
    AbrirListasEnvio();
    if (enviado) ImprimirProtocolo(lote);
}

// Runs after the bundle has been sent, so an error here is reported as a protocol error and does
// not undo the sending.
void TFormERMandadoOficialJustica::ImprimirProtocolo(int lote) {
    try {
        TFormRelatorioProtocoloMandado protocolo;
        protocolo.AbrirLote(lote);
        MostrarRelatorio(protocolo);
    } catch (const std::exception&) {
        MensagemErro(kErroProtocolo);
    }
}

// Shows the past bundles of this bailiff in this district, sent or received according to the flag.
// Returns whether a sending was cancelled in the viewer, which is known once MostrarLotesAntigos
// has returned.
bool TFormERMandadoOficialJustica::VerLotesAntigos(bool enviados) {
    auto lotes = TFormModelo::Criar<TFormLotesRecebidosEnviadosCM>(this);
    lotes_mandados::AberturaLotes abertura;
    abertura.Visao = enviados ? lotes_mandados::VisaoLotes::OficialEnviadosParaCentral
                              : lotes_mandados::VisaoLotes::OficialRecebidosDaCentral;
    abertura.Comarca = Sessao().ComarcaId;
    abertura.Oficial = oficial_;
    lotes->Abrir(abertura);
    MostrarLotesAntigos(*lotes);
    return lotes->EnvioCancelado;
}

void TFormERMandadoOficialJustica::btnPesquisarLotesCenOfiClick() {
    VerLotesAntigos(false);
}

void TFormERMandadoOficialJustica::btnPesquisarLotesOfiCenClick() {
    // A sending cancelled there brings its bundle back to the pending list.
    if (VerLotesAntigos(true)) AbrirListasEnvio();
}

void TFormERMandadoOficialJustica::btnAtualizar2Click() {
    AbrirListasEnvio();
}

// Looks for a writ in the list to send and, failing that, in the return bundle. The first case
// leads to the offer to add it, the second just shows where it is.
void TFormERMandadoOficialJustica::btnPesquisarEnviarClick() {
    const QString texto = edtPesquisaEnviar->text().trimmed();
    if (texto.isEmpty() || !sqlAEnviar->Active() || sqlAEnviar->IsEmpty()) return;
    const QString numero = SemZerosAEsquerda(texto);
    if (numero.isEmpty()) {
        MensagemErro(kErroPesquisa);
        return;
    }
    const QString condicao =
        sqlmesaoficial::CondicaoPesquisa(cmbTipoPesquisaEnviar->currentIndex());
    // Gives the number of the first writ that matches, or 0 for none. Both searches must therefore
    // accept the same three parameters and return intMandadoId.
    const auto primeiro = [&](const QString& sql) {
        Query pesquisa(Sessao().Conexao, sql);
        pesquisa.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        pesquisa.ParamByName("intOficialJusticaId") = oficial_;
        pesquisa.ParamByName("valor") = numero;
        pesquisa.Open();
        return pesquisa.IsEmpty() ? 0 : pesquisa.FieldByName("intMandadoId").AsInteger();
    };
    int aEnviar = 0;
    int pendente = 0;
    try {
        aEnviar = primeiro(sqlmesaoficial::AEnviarPesquisa(condicao));
        // Asked only when the first search found nothing, so at most one of the two numbers is
        // set.
        if (!aEnviar) pendente = primeiro(sqlmesaoficial::PendentesPesquisa(condicao));
    } catch (const std::exception&) {
        MensagemErro(kErroPesquisa);
        return;
    }
    if (aEnviar) {
        // btnAdicionarClick takes the current record, so the list has to stand on the writ found
        // before it is called.
        sqlAEnviar->Locate("intMandadoId", aEnviar);
        dbAEnviar->setFocus();
        if (Confirmar(QStringLiteral(
                "Mandado encontrado. Inserir na lista de mandados a serem enviados?")))
            btnAdicionarClick();
        edtPesquisaEnviar->setFocus();
    } else if (pendente) {
        // The writ is already in the bundle, so there is nothing to ask; the focus stays on its
        // row, where a double click would take it out.
        sqlPendenteDeEnvio->Locate("intMandadoId", pendente);
        dbPendentesAEnviar->setFocus();
    } else {
        MensagemInformacao(kNadaEncontrado);
        edtPesquisaEnviar->setFocus();
    }
}

// Serves the base form's Consultar button, which the constructor relabels "&Mandado"; the writ
// query it opens is shared through mesamandados.
void TFormERMandadoOficialJustica::ConsultarClick() {
    mesamandados::AbrirConsultaMandados(this);
}
