/*
 * Shows where a case, or one of its objects, arms or values, is kept, and records new locations
 * for one case or a batch. Choosing a page or an item runs Localizar, which notes the type letter
 * and item id in two hidden edits and reopens the history with them; SalvarClick later reads those
 * edits back. Saving adds a history row for each case in the list and updates none. The list is
 * plain text, so the code that writes its entries and the code that cuts the ids out again must
 * agree on the column layout. FormShow sets the history parameters before the base opens the
 * query, then opens the item queries and resets the batch.
 */
#include "records/FormLocalizacaoProcesso.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "records/LocalizacaoProcessoRegras.h"

namespace {

// These two values exist only for SetModoLote and ModoLote, which translate them to and from the
// modes of the number entry.
constexpr int kModoNumeroUnico = 0;
constexpr int kModoNumeroAntigo = 1;
// A batch entry: the number padded to 25, this separator, the case id.
const QString kSeparadorLote = QStringLiteral("   >>   ");
// The number takes columns 0 to 24 and the eight-character separator 25 to 32, so the id starts at
// 33. Cutting from 30 takes the separator's last three blanks too, and trimming removes them. A
// change to the padding or the separator must be matched here.
constexpr int kInicioIdNoLote = 30;
// Three of these characters are the separator's blanks, which leaves twelve for the id, more than
// the ten digits a 32-bit int can need.
constexpr int kTamanhoIdNoLote = 15;

// A null intItemHistorico switches the item condition off, so the history covers the whole type; a
// number narrows it to one item. The cast gives the bare parameter a type for the null test.
// Newest rows come first, with the id deciding between equal dates, because the form treats the
// first row as the current location. strSituacao is the text shortened to 100 characters for the
// grid, while strObservacao stays whole for the memo.
const QString kSqlHistorico = QStringLiteral(
    "select l.intProcessoLocalizacaoId, l.strLocalizacao, l.strObservacao, left(l.strObservacao, "
    "100) as strSituacao,\n"
    "       u.strUsuario, l.dtaProcessoLocalizacao\n"
    "  from tblProcessoLocalizacao l\n"
    "  left join tblUsuario u on u.intUsuarioId = l.intUsuarioId\n"
    " where l.intProcessoId = :intProcessoLocalizado\n"
    "   and l.intMunicipioComarcaId = :intComarcaLocalizada\n"
    "   and l.bolTipo = :strTipoHistorico\n"
    "   and (cast(:intItemHistorico as integer) is null or l.intItemId = :intItemHistorico)\n"
    " order by l.dtaProcessoLocalizacao desc, l.intProcessoLocalizacaoId desc");

// clang-format off
// The newest situation of a case.
const QString kSqlSituacaoAtual = QStringLiteral(
    "select strObservacao from tblProcessoLocalizacao\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by dtaProcessoLocalizacao desc, intProcessoLocalizacaoId desc limit 1");

// The date comes from the database server rather than the workstation, so entries made on
// different machines sort by one clock.
const QString kSqlInserirLocalizacao = QStringLiteral(
    "insert into tblProcessoLocalizacao (intProcessoId, "
    "intMunicipioComarcaId, strLocalizacao, strObservacao,\n"
    "                                    intItemId, bolTipo, "
    "intUsuarioId, dtaProcessoLocalizacao)\n"
    "values (:intProcessoId, :intMunicipioComarcaId, :strLocalizacao, "
    ":strObservacao, :intItemId, :bolTipo,\n"
    "        :intUsuarioId, getdate())");

// Returns a row only if the case exists and both its sector and its district match;
// btnInserirClick needs only to know whether there is one.
const QString kSqlProcessoDoSetor = QStringLiteral(
    "select intProcessoId from tblProcesso\n"
    " where intProcessoId = :intProcessoId and intSetorId = :intSetorId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
// clang-format on

// The items of the case kept by the given sector (or by none).
QString SqlItens(const QString& colunas, const QString& tabela, const QString& tipo,
                 const QString& ordem) {
    // The tipo argument is a join clause and ordem an order by clause, and either may be empty.
    // The coalesce treats a missing sector as 0: with intSetorItens = 7, items whose sector is
    // null, 0 or 7 are listed and one in sector 8 is left out. The text is built only from
    // constants here; values go in as parameters.
    return QStringLiteral("select ") + colunas + QStringLiteral("\n  from ") + tabela +
           QStringLiteral(" x\n") + tipo +
           QStringLiteral(
               " where x.intProcessoId = :intProcessoItens and x.intMunicipioComarcaId = "
               ":intComarcaItens\n"
               "   and coalesce(x.intSetorId, 0) in (0, :intSetorItens)\n") +
           ordem;
}

// The case's objects, arms and values the sector keeps.
const QString kSqlObjetos = SqlItens(
    QStringLiteral("x.intProcessoObjetoId, x.strNumeroInquerito, t.strTipoObjeto, x.strObjeto, "
                   "x.strModelo, x.strMarca, x.strNumeroRegistro, x.strNumeroSerie"),
    QStringLiteral("tblProcessoObjeto"),
    QStringLiteral("  left join tblTipoObjeto t on t.intTipoObjetoId = x.intTipoObjetoId\n"),
    QStringLiteral(" order by t.strTipoObjeto"));
// The item's id has to stay the first column, since Localizar reads it by position and not by
// name. The same holds for the objects and the values.
const QString kSqlArmas =
    SqlItens(QStringLiteral("x.intProcessoArmaId, x.strNumeroInquerito, t.strTipoArma, x.strArma, "
                            "x.strModelo, x.strMarca, x.strNumeroRegistro, x.strNumeroSerie"),
             QStringLiteral("tblProcessoArma"),
             QStringLiteral("  left join tblTipoArma t on t.intTipoArmaId = x.intTipoArmaId\n"),
             QStringLiteral(" order by t.strTipoArma"));
// Values have no type table to join or sort by, so both clauses are empty and the rows come in
// whatever order the database gives.
const QString kSqlValores =
    SqlItens(QStringLiteral("x.intProcessoValorId, x.strNumeroInquerito, x.strValor"),
             QStringLiteral("tblProcessoValor"), QString(), QString());

}  // namespace

TFormLocalizacaoProcesso::TFormLocalizacaoProcesso(QWidget* dono) : TFormBasicoProcesso(dono) {
    Titulo->setText(QStringLiteral("Situação/Localização"));
    CriarControles();
}

TFormLocalizacaoProcesso::~TFormLocalizacaoProcesso() = default;

// Builds the controls, then wires them at the end, so that adding the first tab, which changes the
// current page, does not run Localizar on controls that do not exist yet.
void TFormLocalizacaoProcesso::CriarControles() {
    Conexao& conexao = Sessao().Conexao;
    // The qualified name is needed because this class has a method Localizar, which hides the
    // base's button of that name.
    for (QWidget* botao :
         std::initializer_list<QWidget*>{Inserir, Imprimir, TFormBasico::Localizar, Procurar})
        botao->hide();
    // The base's delete button serves as cancel here: ApagarClick drops unsaved edits and deletes
    // no row.
    Apagar->setText(QStringLiteral("&Cancelar"));

    intProcessoLocalizacaoId = new TwwDBEdit(Panel4, QStringLiteral("intProcessoLocalizacaoId"));
    intProcessoLocalizacaoId->hide();
    // Localizar writes this edit and intItemId, and SalvarClick reads them, so a save applies to
    // what was last shown.
    bolTipo = new TEdit(Panel4, QStringLiteral("bolTipo"));
    bolTipo->hide();
    intItemId = new TEdit(Panel4, QStringLiteral("intItemId"));
    intItemId->hide();

    auto* layout = new QVBoxLayout(AreaCliente);
    lblInstrucoes = new QLabel(
        QStringLiteral("Para salvar uma nova localização, basta clicar no botão salvar.\r\n"
                       "Para fazer a localização em lote de vários processos, adicione-os na aba "
                       "\"Localização em lote\"."),
        AreaCliente);
    lblInstrucoes->setObjectName(QStringLiteral("lblInstrucoes"));
    layout->addWidget(lblInstrucoes);

    // What is located.
    SqlPrincipal->setSql(kSqlHistorico);
    SqlObjeto = new TADOQuery(this, QStringLiteral("SqlObjeto"), conexao, kSqlObjetos);
    SqlArma = new TADOQuery(this, QStringLiteral("SqlArma"), conexao, kSqlArmas);
    SqlValor = new TADOQuery(this, QStringLiteral("SqlValor"), conexao, kSqlValores);
    for (TADOQuery* consulta : {SqlObjeto, SqlArma, SqlValor}) consulta->Tag = 1;

    PageControl1 = new QTabWidget(AreaCliente);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Builds one item page and returns its grid. The names derive from the arguments: "TabObjeto"
    // without its first three letters gives "grdObjeto", and the query SqlObjeto gives the source
    // "dsSqlObjeto".
    const auto paginaItens = [this](const char* nome, const QString& texto, TADOQuery* consulta,
                                    const QStringList& colunas) {
        auto* pagina = new QWidget(PageControl1);
        pagina->setObjectName(QString::fromLatin1(nome));
        auto* grade =
            new TwwDBGrid(pagina, QStringLiteral("grd") + QString::fromLatin1(nome).mid(3));
        grade->SetSelected(colunas);
        grade->SetDataSource(
            new TDataSource(this, QStringLiteral("ds") + consulta->objectName(), consulta));
        (new QVBoxLayout(pagina))->addWidget(grade);
        PageControl1->addTab(pagina, texto);
        return grade;
    };
    // This page has no grid because the case itself is what is located. The order in which pages
    // are added fixes their indexes, 0 for the case, then 1 objects, 2 arms and 3 values;
    // TipoDaPagina, ConsultaDaPagina and GradeDaPagina depend on it.
    auto* processo = new QWidget(PageControl1);
    processo->setObjectName(QStringLiteral("TabProcesso"));
    PageControl1->addTab(processo, QStringLiteral("Processo"));
    grdObjeto = paginaItens(
        "TabObjeto", QStringLiteral("Objeto"), SqlObjeto,
        {QStringLiteral("strNumeroInquerito\t12\tNúmero Inquérito"),
         QStringLiteral("strTipoObjeto\t15\tTipo Objeto"), QStringLiteral("strObjeto\t30\tObjeto"),
         QStringLiteral("strModelo\t12\tModelo"), QStringLiteral("strMarca\t12\tMarca"),
         QStringLiteral("strNumeroRegistro\t12\tNúmero Registro"),
         QStringLiteral("strNumeroSerie\t12\tNúmero Serie")});
    grdArma = paginaItens(
        "TabArma", QStringLiteral("Arma"), SqlArma,
        {QStringLiteral("strNumeroInquerito\t12\tNúmero Inquérito"),
         QStringLiteral("strTipoArma\t15\tTipo Arma"), QStringLiteral("strArma\t30\tArma"),
         QStringLiteral("strModelo\t12\tModelo"), QStringLiteral("strMarca\t12\tMarca"),
         QStringLiteral("strNumeroRegistro\t12\tNúmero Registro"),
         QStringLiteral("strNumeroSerie\t12\tNúmero Série")});
    grdValor = paginaItens("TabValor", QStringLiteral("Valor"), SqlValor,
                           {QStringLiteral("strNumeroInquerito\t12\tNúmero Inquérito"),
                            QStringLiteral("strValor\t40\tValor")});
    layout->addWidget(PageControl1, 1);

    grdHistorico = new TwwDBGrid(AreaCliente, QStringLiteral("grdHistorico"));
    // Each entry holds the field, the width and the title, separated by tabs.
    grdHistorico->SetSelected({QStringLiteral("strLocalizacao\t40\tLocalização"),
                               QStringLiteral("strSituacao\t40\tSituação"),
                               QStringLiteral("strUsuario\t15\tUsuário"),
                               QStringLiteral("dtaProcessoLocalizacao\t18\tData Operação")});
    grdHistorico->SetDataSource(DsSqlPrincipal);
    layout->addWidget(grdHistorico, 1);

    // The entry.
    PageControl2 = new QTabWidget(AreaCliente);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* entrada = new QWidget(PageControl2);
    entrada->setObjectName(QStringLiteral("TabLocalizacao"));
    auto* entradaLayout = new QGridLayout(entrada);
    strLocalizacao = new TwwDBEdit(entrada, QStringLiteral("strLocalizacao"));
    strLocalizacao->setToolTip(
        QStringLiteral("Digite uma observação sobre a localização do processo se necessário"));
    strObservacao = new TMemo(entrada, QStringLiteral("strObservacao"));
    strObservacao->setMaximumHeight(60);
    strUsuario = new TwwDBEdit(entrada, QStringLiteral("strUsuario"));
    // User and date are shown from the saved row only; a new entry takes them from the session and
    // the database server.
    strUsuario->setReadOnly(true);
    dtaProcessoLocalizacao = new TwwDBEdit(entrada, QStringLiteral("dtaProcessoLocalizacao"));
    dtaProcessoLocalizacao->setReadOnly(true);
    entradaLayout->addWidget(new QLabel(QStringLiteral("Localização:"), entrada), 0, 0);
    entradaLayout->addWidget(strLocalizacao, 0, 1, 1, 3);
    entradaLayout->addWidget(new QLabel(QStringLiteral("Situação:"), entrada), 1, 0);
    entradaLayout->addWidget(strObservacao, 1, 1, 1, 3);
    entradaLayout->addWidget(new QLabel(QStringLiteral("Usuário:"), entrada), 2, 0);
    entradaLayout->addWidget(strUsuario, 2, 1);
    entradaLayout->addWidget(new QLabel(QStringLiteral("Data Operação:"), entrada), 2, 2);
    entradaLayout->addWidget(dtaProcessoLocalizacao, 2, 3);
    PageControl2->addTab(entrada, QStringLiteral("Localização"));

    // The batch.
    auto* lote = new QWidget(PageControl2);
    lote->setObjectName(QStringLiteral("TabLote"));
    auto* loteLayout = new QGridLayout(lote);
    auto* numero = new QHBoxLayout;
    entradaLote = new TEntradaNumeroProcesso(
        lote, *Eventos, TEntradaNumeroProcesso::Nomes{},
        {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F2)});
    // These pointers come from entradaLote, which supplies the edits and buttons; the form keeps
    // them to read the parts of the number directly.
    edtProcesso = entradaLote->EditNumero();
    edDV = entradaLote->EditParte(1);
    edAno = entradaLote->EditParte(2);
    edJ = entradaLote->EditParte(3);
    edTR = entradaLote->EditParte(4);
    edUO = entradaLote->EditParte(5);
    btnNumeracaoUnica = entradaLote->BotaoNumeroUnico();
    btnNumeroAntigo = entradaLote->BotaoNumeroAntigo();
    btnFaqNumeracaoUnica = entradaLote->BotaoAjuda();
    numero->addWidget(entradaLote);
    btnInserir = new QPushButton(QStringLiteral("Inserir"), lote);
    btnInserir->setObjectName(QStringLiteral("btnInserir"));
    btnRemover = new QPushButton(QStringLiteral("Remover"), lote);
    btnRemover->setObjectName(QStringLiteral("btnRemover"));
    for (QPushButton* botao : {btnInserir, btnRemover}) {
        // In a dialog, Enter can press an auto-default button. Turning that off leaves Enter to
        // the number entry, whose Confirmado signal already adds the case.
        botao->setAutoDefault(false);
        numero->addWidget(botao);
    }
    numero->addStretch(1);
    loteLayout->addWidget(new QLabel(QStringLiteral("Nº Processo:"), lote), 0, 0);
    loteLayout->addLayout(numero, 0, 1);
    loteLayout->addWidget(new QLabel(QStringLiteral("Lista:"), lote), 1, 0);
    lstProcessos = new QListWidget(lote);
    lstProcessos->setObjectName(QStringLiteral("lstProcessos"));
    loteLayout->addWidget(lstProcessos, 1, 1);
    PageControl2->addTab(lote, QStringLiteral("Localização em lote"));
    layout->addWidget(PageControl2, 1);

    // Progress of a batch.
    pnlProgresso = new QFrame(this);
    pnlProgresso->setObjectName(QStringLiteral("pnlProgresso"));
    pnlProgresso->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlProgresso->setAutoFillBackground(true);
    auto* progresso = new QVBoxLayout(pnlProgresso);
    progresso->addWidget(new QLabel(QStringLiteral(" Por favor, aguarde..."), pnlProgresso));
    lblProgresso1 = new QLabel(pnlProgresso);
    lblProgresso1->setObjectName(QStringLiteral("lblProgresso1"));
    lblProgresso2 = new QLabel(pnlProgresso);
    lblProgresso2->setObjectName(QStringLiteral("lblProgresso2"));
    pbProgresso = new QProgressBar(pnlProgresso);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    progresso->addWidget(lblProgresso1);
    progresso->addWidget(lblProgresso2);
    progresso->addWidget(pbProgresso);
    pnlProgresso->resize(360, 120);
    pnlProgresso->hide();

    // Wiring.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { Localizar(); });
    // Moving to another item reloads the history for it. The handler ignores queries whose page is
    // not in front, and on the case page ConsultaDaPagina is null, so none matches. It also stays
    // quiet while the form is hidden.
    for (TADOQuery* consulta : {SqlObjeto, SqlArma, SqlValor}) {
        consulta->AfterScroll = [this](TADOQuery& q) {
            if (ConsultaDaPagina() == &q && isVisible()) Localizar();
        };
    }
    // textEdited fires for typing but not for setText, so loading a saved row keeps its user and
    // date. Once the clerk types, the text is no longer that row's, and both are cleared.
    connect(strLocalizacao, &QLineEdit::textEdited, this, [this] {
        strUsuario->clear();
        dtaProcessoLocalizacao->clear();
    });
    connect(btnInserir, &QPushButton::clicked, this, [this] { btnInserirClick(); });
    connect(btnRemover, &QPushButton::clicked, this, [this] { btnRemoverClick(); });
    // A mode switch starts the number afresh; a confirmed number goes into the batch.
    connect(entradaLote, &TEntradaNumeroProcesso::ModoMudou, this,
            [this] { edtProcesso->clear(); });
    connect(entradaLote, &TEntradaNumeroProcesso::Confirmado, this, [this] { btnInserirClick(); });
}

// CampoChave can point at the hidden key edit because the constructor has already created it.
// SetorItens takes the session's sector and is bound by AbrirItens each time it runs.
void TFormLocalizacaoProcesso::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    CampoChave = intProcessoLocalizacaoId;
    SetorItens = Sessao().SetorId;
}

// Uses the district in the case's field if it is a whole number of at least 1, otherwise the
// session's. So "12" gives 12, while an empty field, "0" or "abc" gives the session's district.
int TFormLocalizacaoProcesso::ComarcaDoProcesso() const {
    bool ok = false;
    const int comarca = intMunicipioComarcaId->text().trimmed().toInt(&ok);
    return (ok && comarca >= 1) ? comarca : Sessao().ComarcaId;
}

// ---------------------------------------------------------------- show, history and entry

void TFormLocalizacaoProcesso::FormShow() {
    // The history the base opens with the form: the case file's.
    SqlPrincipal->ParamByName("intProcessoLocalizado") = ProcessoId();
    SqlPrincipal->ParamByName("intComarcaLocalizada") = ComarcaDoProcesso();
    SqlPrincipal->ParamByName("strTipoHistorico") = QStringLiteral("P");
    SqlPrincipal->ParamByName("intItemHistorico").Clear();
    // The base opens the history here, so the four parameters above must be set first.
    TFormBasicoProcesso::FormShow();
    {
        // If the form was left on another page, going back to the first would fire currentChanged
        // and run Localizar an extra time; it is called once below instead.
        const QSignalBlocker semLocalizar(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    Localizar();
    // The case page is in front at this point, so opening the item queries does not trigger
    // Localizar through their scroll handlers.
    AbrirItens();
    ReiniciarLote();
    // This comes after the list is refilled and before the entry page is chosen; the last call
    // puts the focus on the location, wherever SetModoLote may have left it.
    SetModoLote(kModoNumeroUnico);
    PageControl2->setCurrentIndex(0);
    strLocalizacao->setFocus();
}

// Each query is closed before its parameters change and then reopened, so its rows belong to the
// case now shown.
void TFormLocalizacaoProcesso::AbrirItens() {
    for (TADOQuery* consulta : {SqlObjeto, SqlArma, SqlValor}) {
        consulta->Close();
        consulta->ParamByName("intProcessoItens") = ProcessoId();
        consulta->ParamByName("intComarcaItens") = ComarcaDoProcesso();
        consulta->ParamByName("intSetorItens") = SetorItens;
        consulta->Open();
    }
}

// The letter is what bolTipo stores and what the history filters on. An index outside 0 to 3, such
// as the -1 of a tab widget with no current page, counts as the case.
QString TFormLocalizacaoProcesso::TipoDaPagina() const {
    static const QString tipos[] = {QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("A"),
                                    QStringLiteral("V")};
    const int pagina = PageControl1->currentIndex();
    return (pagina >= 0 && pagina < 4) ? tipos[pagina] : tipos[0];
}

// Returns null for the case page, which callers must check; Localizar takes it to mean that there
// is no item.
TADOQuery* TFormLocalizacaoProcesso::ConsultaDaPagina() const {
    switch (PageControl1->currentIndex()) {
        case 1:
            return SqlObjeto;
        case 2:
            return SqlArma;
        case 3:
            return SqlValor;
        default:
            return nullptr;
    }
}

// Follows the same page order as ConsultaDaPagina and also returns null for the case page, so the
// two must be changed together.
TwwDBGrid* TFormLocalizacaoProcesso::GradeDaPagina() const {
    switch (PageControl1->currentIndex()) {
        case 1:
            return grdObjeto;
        case 2:
            return grdArma;
        case 3:
            return grdValor;
        default:
            return nullptr;
    }
}

// An empty item becomes a null parameter and lifts the item condition; "42" limits the history to
// item 42. Binding 0 instead of null would keep only the rows stored with item 0.
void TFormLocalizacaoProcesso::FiltraSqlPrincipal(const QString& tipo, const QString& item) {
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intProcessoLocalizado") = ProcessoId();
    SqlPrincipal->ParamByName("intComarcaLocalizada") = ComarcaDoProcesso();
    SqlPrincipal->ParamByName("strTipoHistorico") = tipo;
    if (item.isEmpty())
        SqlPrincipal->ParamByName("intItemHistorico").Clear();
    else
        SqlPrincipal->ParamByName("intItemHistorico") = item.toInt();
    SqlPrincipal->Open();
}

// Empties what came from a history row, including the hidden key. The type and item edits are left
// alone, because a first entry for this item still needs them when it is saved.
void TFormLocalizacaoProcesso::LimparEntrada() {
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(intProcessoLocalizacaoId),
          static_cast<QLineEdit*>(strLocalizacao), static_cast<QLineEdit*>(strUsuario),
          static_cast<QLineEdit*>(dtaProcessoLocalizacao)})
        edit->clear();
    strObservacao->clear();
}

// Brings the hidden edits, the history and the entry page in line with the current page and item.
// It runs on showing the form, on a page change, on a move between items and after a successful
// save.
void TFormLocalizacaoProcesso::Localizar() {
    const QString tipo = TipoDaPagina();
    QString item;
    // An item is taken only from an open query standing on a row; on the case page, or with no
    // rows, it stays empty.
    if (TADOQuery* itens = ConsultaDaPagina(); itens && itens->Active() && itens->RecNo() > 0)
        item = itens->Fields(0).AsString();
    bolTipo->setText(tipo);
    intItemId->setText(item);
    // The newest entry of what is shown fills the entry page (the base loads
    // the current row of the history); without one the page is emptied.
    FiltraSqlPrincipal(tipo, item);
    if (SqlPrincipal->IsEmpty()) LimparEntrada();
}

// The fields are cleared after the base has done its own closing work, so that work still sees
// their contents.
void TFormLocalizacaoProcesso::FormClose(TCloseAction& Action) {
    TFormBasicoProcesso::FormClose(Action);
    LimparCampos();
}

// After a yes, the entry goes back to the current history row, or to blank if there is none. A no
// leaves everything as typed.
void TFormLocalizacaoProcesso::ApagarClick() {
    if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
    if (SqlPrincipal->Active() && SqlPrincipal->RecNo() > 0)
        CarregarCampos();
    else
        LimparEntrada();
    Fechar->setEnabled(true);
}

// ---------------------------------------------------------------- saving

void TFormLocalizacaoProcesso::SalvarClick() {
    // An empty type edit counts as the case itself.
    const QString tipo = bolTipo->text().isEmpty() ? QStringLiteral("P") : bolTipo->text();
    const QList<int> lote = ProcessosDoLote();
    // The rules receive the type, item, location and number of cases, and a refusal ends the save
    // before any question is asked or row written.
    const DadosLocalizacao dados{tipo, intItemId->text(), strLocalizacao->text(),
                                 static_cast<int>(lote.size())};
    if (const std::optional<Recusa> recusa = RecusaLocalizacao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // With fewer than two cases the question is skipped and the typed situation is used. With
    // more, a no makes the other cases keep their own latest situation, while the case open in the
    // form still gets the typed one.
    const bool mesmaSituacao =
        lote.size() < 2 ||
        Confirmar(QStringLiteral("Incluir a mesma SITUAÇÃO para todos os processos informados?"));

    lblProgresso1->setText(QStringLiteral("Mudando localização de processos..."));
    pbProgresso->setRange(0, static_cast<int>(lote.size()));
    pbProgresso->setValue(0);
    pnlProgresso->move((width() - pnlProgresso->width()) / 2,
                       (height() - pnlProgresso->height()) / 2);
    pnlProgresso->show();
    pnlProgresso->raise();
    // The override cursor is kept on a stack, so this call must be matched by the restore below.
    // Catching the exception around the loop makes sure that a failed insert still reaches it and
    // hides the panel.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool gravou = true;
    try {
        for (int processo : lote) {
            lblProgresso2->setText(QStringLiteral("Processo nº ") + QString::number(processo));
            InserirLocalizacao(processo, mesmaSituacao, tipo);
            pbProgresso->setValue(pbProgresso->value() + 1);
        }
    } catch (const std::exception&) {
        // The first failure ends the loop, so the cases after it are not attempted.
        gravou = false;
    }
    pnlProgresso->hide();
    QApplication::restoreOverrideCursor();
    if (gravou) {
        MensagemInformacao(QStringLiteral("Localização concluída com sucesso !"));
        // Reloads the history so that the new row appears and fills the entry page.
        Localizar();
        PageControl2->setCurrentIndex(0);
    } else {
        MensagemErro(QStringLiteral("Não foi possível salvar a localização do processo."));
    }
    // The history is sorted newest first, so this puts the latest entry back in front, whatever
    // row the clerk was on.
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) SqlPrincipal->First();
    // After success or failure the list goes back to the form's own case alone, so a batch has to
    // be entered again before another save.
    ReiniciarLote();
}

// Writes one history row for one case. The location, type and item are the same for the whole
// batch; only the situation can differ.
void TFormLocalizacaoProcesso::InserirLocalizacao(int processoId, bool mesmaSituacao,
                                                  const QString& tipo) {
    TSessao& sessao = Sessao();
    QString situacao = strObservacao->Text();
    // The test for a positive id keeps a form without a case from matching a list entry whose id
    // reads as 0.
    const bool proprio = ProcessoId() > 0 && ProcessoId() == processoId;
    if (!mesmaSituacao && lstProcessos->count() > 1 && !proprio) {
        // The case keeps the situation of its own newest entry; a case
        // without any entry gets none.
        Query atual(sessao.Conexao, kSqlSituacaoAtual);
        atual.ParamByName("intProcessoId") = processoId;
        atual.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        atual.Open();
        situacao = atual.IsEmpty() ? QString() : atual.FieldByName("strObservacao").AsString();
    }
    Query inserir(sessao.Conexao, kSqlInserirLocalizacao);
    inserir.ParamByName("intProcessoId") = processoId;
    inserir.ParamByName("intMunicipioComarcaId") = ComarcaDoProcesso();
    inserir.ParamByName("strLocalizacao") = strLocalizacao->text().trimmed();
    inserir.ParamByName("strObservacao") = situacao;
    // No item is stored as 0. Those rows still appear on the case page, because its history is
    // read with the item condition off.
    inserir.ParamByName("intItemId") = intItemId->text().isEmpty() ? 0 : intItemId->text().toInt();
    inserir.ParamByName("bolTipo") = tipo;
    inserir.ParamByName("intUsuarioId") = sessao.UsuarioId;
    inserir.ExecSQL();
}

// ---------------------------------------------------------------- the batch

void TFormLocalizacaoProcesso::SetModoLote(int modo) {
    entradaLote->SetModo(modo == kModoNumeroUnico ? TEntradaNumeroProcesso::Modo::NumeroUnico
                                                  : TEntradaNumeroProcesso::Modo::NumeroAntigo);
    // The number edit gets the focus only if the batch page is in front; otherwise the focus stays
    // where it is.
    if (PageControl2->currentIndex() == 1) edtProcesso->setFocus();
}

int TFormLocalizacaoProcesso::ModoLote() const {
    return entradaLote->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico
               ? kModoNumeroUnico
               : kModoNumeroAntigo;
}

// Leaves the form's own case as the first entry, the place btnRemoverClick protects. Without a
// case the list stays empty. If the case query is closed or has no row, the number is blank before
// padding, and the id still lands in its column.
void TFormLocalizacaoProcesso::ReiniciarLote() {
    lstProcessos->clear();
    const int processo = ProcessoId();
    if (processo == 0) return;
    const QString numero = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                               ? SqlProcesso->FieldByName("strNumeroUnico").AsString()
                               : QString();
    lstProcessos->addItem(PreencherComZeros(numero, 25) + kSeparadorLote +
                          QString::number(processo));
}

// The list's text is the only record of the batch, so the ids are cut back out of it, in list
// order. With id 1234, the cut at column 30 gives three blanks and "1234", which trims and
// converts to 1234.
QList<int> TFormLocalizacaoProcesso::ProcessosDoLote() const {
    QList<int> processos;
    for (int i = 0; i < lstProcessos->count(); ++i)
        processos.append(
            lstProcessos->item(i)->text().mid(kInicioIdNoLote, kTamanhoIdNoLote).trimmed().toInt());
    return processos;
}

// Turns the typed number into a case id and adds it only after three checks: the case was found,
// it is not already listed, and it belongs to the sector. A blank number is ignored without a
// message, and a refusal leaves the typed text in place for correction.
void TFormLocalizacaoProcesso::btnInserirClick() {
    TSessao& sessao = Sessao();
    if (edtProcesso->text().trimmed().isEmpty()) return;
    QString id;
    QString numero;
    try {
        if (ModoLote() == kModoNumeroUnico) {
            // The search uses the number, check digits, year and origin; the list shows the full
            // number that the entry puts together.
            id = sessao.BuscarIdProcesso(SemZerosAEsquerda(edtProcesso->text()),
                                         edDV->text().trimmed(), edAno->text().trimmed(),
                                         SemZerosAEsquerda(edUO->text()));
            numero = entradaLote->NumeroUnico();
        } else {
            bool inteiro = false;
            // The conversion result is dropped; the call only tests that the text is a whole
            // number that fits an int. In this mode the text is itself the case id.
            edtProcesso->text().trimmed().toInt(&inteiro);
            // Thrown to reach the handler below, so that bad input and a failed lookup give the
            // same message.
            if (!inteiro) throw std::invalid_argument("número antigo inválido");
            id = edtProcesso->text().trimmed();
            numero = sessao.BuscarNumeroUnico(id);
        }
        // The entry's layout depends on this width, so the number is padded before AdicionarAoLote
        // receives it.
        numero = PreencherComZeros(numero, 25);
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Valor de presquisa inválido!"));
        return;
    }
    // Only the unique-number search can end here. In the old mode the id is the typed text and
    // never empty, so an unknown case is refused by the sector query at the latest.
    if (id.isEmpty()) {
        MensagemAviso(QStringLiteral("Processo não encontrado. Tente novamente."));
        return;
    }
    const int processo = id.toInt();
    // Compares ids and not numbers, so a case is recognised in whichever mode it was entered. The
    // form's own case is in the list too and cannot be added twice.
    if (ProcessosDoLote().contains(processo)) {
        MensagemAviso(QStringLiteral("Processo já adicionado à lista."));
        return;
    }
    // Only cases of the session's sector, in the session's district.
    Query setor(sessao.Conexao, kSqlProcessoDoSetor);
    setor.ParamByName("intProcessoId") = processo;
    setor.ParamByName("intSetorId") = sessao.SetorId;
    setor.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    setor.Open();
    if (setor.IsEmpty()) {
        MensagemAviso(QStringLiteral(
            "O processo informado não pode ser adicionado. Provavelmente não esteja mais no "
            "setor do usuário ou não esteja tramitando."));
        return;
    }
    AdicionarAoLote(processo, numero);
}

// The number must arrive already padded to 25, because the text is joined as it is and read back
// by column. The entry is then cleared for the next number.
void TFormLocalizacaoProcesso::AdicionarAoLote(int processoId, const QString& numero) {
    lstProcessos->addItem(numero + kSeparadorLote + QString::number(processoId));
    entradaLote->LimparParaProximo();
}

void TFormLocalizacaoProcesso::btnRemoverClick() {
    // The row is -1 when nothing is selected, and then there is nothing to remove.
    const int linha = lstProcessos->currentRow();
    if (linha < 0) return;
    // The first row is where ReiniciarLote puts the form's own case.
    if (linha == 0) {
        MensagemAviso(QStringLiteral("Processo principal não pode ser removido"));
        return;
    }
    // takeItem takes the item out of the list and hands over its ownership, so it has to be
    // deleted here.
    delete lstProcessos->takeItem(linha);
}

// ---------------------------------------------------------------- keys
