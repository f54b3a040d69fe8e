/*
 * Builds a tree of movement types from the cached rows' path texts, shows the details of the
 * current node and finds nodes through a database search. FormShow resets the state, lets
 * MontarArvore fill the tree and only then sets ArvorePronta, which makes node changes load
 * details. The search does not fill the tree: its result stays open in SqlPesquisa, and
 * MostrarItemPesquisa makes the node with the record's code current, which refreshes the details
 * through the same change handler. The chosen code counts for the opener only when
 * btnSelecionarClick has set Selecionou.
 */
#include "movements/FormListarTipoMovimentacaoCNJ.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/DataSetMemoria.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The types the session user records in the session sector, for the search
// of the movement form's type tree.
const QString kSqlPesquisaPerfil = QStringLiteral(
    "select distinct tblTipoMovimentoCNJ.intTipoMovimentoCNJId,"
    "       tblTipoMovimentoCNJ.strMovimentoCNJDescricao as strTipoMovimentoCNJ,"
    "       tblTipoMovimentoCNJ.strDispositivoLegal, tblTipoMovimentoCNJ.strArtigo,"
    "       tblTipoMovimentoCNJ.strGlossario"
    "  from tblTipoMovimentoCNJ"
    "  join tblTipoMovimentoCNJPerfil"
    "    on tblTipoMovimentoCNJPerfil.intTipoMovimentoCNJId = tblTipoMovimentoCNJ.intTipoMovimentoCNJId"
    "  join fnPerfisDoUsuario(:intUsuarioId) up on up.intPerfilId = tblTipoMovimentoCNJPerfil.intPerfilId"
    "  left join tblTipoMovimentoCNJGrupo"
    "    on tblTipoMovimentoCNJGrupo.intTipoMovimentoCNJGrupoId = "
    "tblTipoMovimentoCNJ.intTipoMovimentoCNJGrupoId"
    " where up.intSetorId = :intSetorId"
    "   and tblTipoMovimentoCNJ.bolUltimoNivel = 'S'"
    "   and tblTipoMovimentoCNJ.bolProtocolo <> '2'"
    "   and tblTipoMovimentoCNJ.bolAutomatico = 'N'"
    "   and coalesce(tblTipoMovimentoCNJ.strMovimentoCNJDescricao, '') <> ''");

// The whole national table, searched when the opener gives no statement.
const QString kSqlPesquisaTabela = QStringLiteral(
    "select intTipoMovimentoCNJId, strTipoMovimentoCNJ, strDispositivoLegal, strArtigo,"
    "       strGlossario, bolUltimoNivel"
    "  from tblTipoMovimentoCNJ");

// The text conditions, in the order of the check list's items.
const char* const kCondicoesTexto[] = {
    "strpos(upper(strTipoMovimentoCNJ), upper(:valor)) > 0",
    "strpos(upper(strArtigo), upper(:valor)) > 0",
    "strpos(upper(strDispositivoLegal), upper(:valor)) > 0",
    "strpos(upper(strGlossario), upper(:valor)) > 0",
};

// Holds the code apart from the caption, because MontarArvore removes it from the caption of a
// branch and rewrites it in that of a leaf.
constexpr int kPapelCodigo = Qt::UserRole;

// The opener's statement without its ORDER BY clause.
QString SemOrdenacao(const QString& sql) {
    // The cut is made at the last occurrence in either case, so an earlier one inside a subquery
    // stays. Everything after the cut is dropped, so the statement's own ordering must be its last
    // clause.
    const qsizetype posicao = sql.lastIndexOf(QStringLiteral("order by"), -1, Qt::CaseInsensitive);
    return posicao < 0 ? sql : sql.left(posicao);
}

// For "Decisão <3>" this gives "Decisão"; an element without "<" is returned whole, trimmed.
QString TextoAntesDoCodigo(const QString& elemento) {
    const qsizetype abre = elemento.indexOf(QLatin1Char('<'));
    return (abre < 0 ? elemento : elemento.left(abre)).trimmed();
}

// For "Decisão <3>" this gives "3". When a bracket is missing, or the first ">" comes before the
// first "<", the code is empty.
QString CodigoDoElemento(const QString& elemento) {
    const qsizetype abre = elemento.indexOf(QLatin1Char('<'));
    const qsizetype fecha = elemento.indexOf(QLatin1Char('>'));
    if (abre < 0 || fecha <= abre) return {};
    return elemento.mid(abre + 1, fecha - abre - 1).trimmed();
}

// A column the data set lacks and a null value both read as empty text, so callers can fill
// controls without checking either.
QString TextoCampo(const DataSetMemoria& dados, int linha, QStringView coluna) {
    const int indice = dados.IndiceColuna(coluna);
    if (indice < 0) return {};
    const QVariant& valor = dados.ValorBruto(linha, indice);
    return valor.isValid() && !valor.isNull() ? valor.toString() : QString();
}

// Every node of the tree, depth first.
void ColetarNos(QTreeWidgetItem* no, QList<QTreeWidgetItem*>& nos) {
    nos.append(no);
    for (int i = 0; i < no->childCount(); ++i) ColetarNos(no->child(i), nos);
}

// The list holds pointers into the tree, so it may be used only until the tree is cleared. A
// parent comes before its children.
QList<QTreeWidgetItem*> TodosOsNos(QTreeWidget* arvore) {
    QList<QTreeWidgetItem*> nos;
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) ColetarNos(arvore->topLevelItem(i), nos);
    return nos;
}

}  // namespace

TFormListarTipoMovimentacaoCNJ::TFormListarTipoMovimentacaoCNJ(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormListarTipoMovimentacaoCNJ"));
    setWindowTitle(QStringLiteral("Listar Tipos de Movimentações CNJ"));
    Titulo->setText(QStringLiteral("Lista de Tipos de Movimentações CNJ"));
    resize(900, 600);

    btnSelecionar =
        NovoBotao(ToolBar2, QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar (F11)"));
    connect(btnSelecionar, &QToolButton::clicked, this, [this] { btnSelecionarClick(); });

    tvTipoMovimento = new QTreeWidget(AreaCliente);
    tvTipoMovimento->setObjectName(QStringLiteral("tvTipoMovimento"));
    tvTipoMovimento->setHeaderHidden(true);
    tvTipoMovimento->setRootIsDecorated(true);
    tvTipoMovimento->setExpandsOnDoubleClick(true);
    tvTipoMovimento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This signal also fires while MontarArvore clears and fills the tree; tvTipoMovimentoChange
    // ignores it until ArvorePronta is set.
    connect(tvTipoMovimento, &QTreeWidget::currentItemChanged, this,
            [this] { tvTipoMovimentoChange(); });
    connect(tvTipoMovimento, &QTreeWidget::itemDoubleClicked, this,
            [this] { tvTipoMovimentoDblClick(); });

    auto memo = [this](const QString& nome) {
        auto* campo = new QPlainTextEdit(AreaCliente);
        campo->setObjectName(nome);
        campo->setReadOnly(true);
        return campo;
    };
    auto linha = [this](const QString& nome) {
        auto* campo = new QLineEdit(AreaCliente);
        campo->setObjectName(nome);
        campo->setReadOnly(true);
        return campo;
    };
    memDescricao = memo(QStringLiteral("memDescricao"));
    edtDispositivoLegal = linha(QStringLiteral("edtDispositivoLegal"));
    edtArtigo = linha(QStringLiteral("edtArtigo"));
    memGlossario = memo(QStringLiteral("memGlossario"));
    memTipoMovimento = memo(QStringLiteral("memTipoMovimento"));

    auto* detalhes = new QGridLayout;
    int l = 0;
    // Each call takes two grid rows, the label and the field below it: the first field uses rows 0
    // and 1, the second 2 and 3. The calls below therefore set the order on screen.
    auto rotulado = [&](const char* nome, const char* texto, QWidget* campo) {
        detalhes->addWidget(
            Rotulo(AreaCliente, QString::fromLatin1(nome), QString::fromUtf8(texto)), l++, 0);
        detalhes->addWidget(campo, l++, 0);
    };
    rotulado("lblDescricao", "Descrição:", memDescricao);
    rotulado("lblDispositivoLegal", "Dispositivo legal:", edtDispositivoLegal);
    rotulado("lblArtigo", "Artigo:", edtArtigo);
    rotulado("lblGlossario", "Glossário:", memGlossario);
    rotulado("lblTipoMovimento", "Tipo Movimento CNJ:", memTipoMovimento);

    // The search box.
    auto* gbPesquisa = new QFrame(AreaCliente);
    gbPesquisa->setObjectName(QStringLiteral("gbPesquisa"));
    gbPesquisa->setFrameShape(QFrame::StyledPanel);
    edtValor = new QLineEdit(gbPesquisa);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), gbPesquisa);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    // An auto-default button of a dialog answers Enter by itself; here FormKeyDown decides when
    // Enter starts the search.
    btnPesquisar->setAutoDefault(false);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    rbCodigo = new QRadioButton(QStringLiteral("Código"), gbPesquisa);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbTexto = new QRadioButton(QStringLiteral("Texto"), gbPesquisa);
    rbTexto->setObjectName(QStringLiteral("rbTexto"));
    connect(rbCodigo, &QRadioButton::clicked, this, [this] { rbCodigoClick(); });
    connect(rbTexto, &QRadioButton::clicked, this, [this] { rbTextoClick(); });
    clbCampos = new QListWidget(gbPesquisa);
    clbCampos->setObjectName(QStringLiteral("clbCampos"));
    // The position of an item selects its condition in kCondicoesTexto, so both lists must change
    // together: the second item, "Artigo", uses condition 1. An item without a condition would
    // make MontarSqlPesquisa read past the array.
    for (const char* campo :
         {"Tipo Movimentação", "Artigo", "Dispositivo legal", "Termo do glossário"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(campo), clbCampos);
        // The items can be ticked but not selected, since only the check state matters to the
        // search.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    clbCampos->setMaximumHeight(80);
    pnlContador = new QFrame(gbPesquisa);
    pnlContador->setObjectName(QStringLiteral("pnlContador"));
    lblContador = Rotulo(pnlContador, QStringLiteral("lblContador"), {});
    btnAnterior = new QPushButton(QStringLiteral("<<"), pnlContador);
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    btnProximo = new QPushButton(QStringLiteral(">>"), pnlContador);
    btnProximo->setObjectName(QStringLiteral("btnProximo"));
    for (QPushButton* botao : {btnAnterior, btnProximo}) botao->setAutoDefault(false);
    connect(btnAnterior, &QPushButton::clicked, this, [this] { btnAnteriorClick(); });
    connect(btnProximo, &QPushButton::clicked, this, [this] { btnProximoClick(); });
    auto* contador = new QHBoxLayout(pnlContador);
    contador->setContentsMargins(0, 0, 0, 0);
    contador->addWidget(btnAnterior);
    contador->addWidget(lblContador, 1);
    contador->addWidget(btnProximo);

    auto* pesquisa = new QGridLayout(gbPesquisa);
    pesquisa->addWidget(Rotulo(gbPesquisa, QStringLiteral("lblPesquisa"),
                               QStringLiteral("Pesquisa de Tipos de Movimentação CNJ")),
                        0, 0, 1, 3);
    pesquisa->addWidget(edtValor, 1, 0, 1, 2);
    pesquisa->addWidget(btnPesquisar, 1, 2);
    pesquisa->addWidget(
        Rotulo(gbPesquisa, QStringLiteral("lblCampos"), QStringLiteral("Campos selecionados")), 2,
        0);
    pesquisa->addWidget(rbCodigo, 2, 1);
    pesquisa->addWidget(rbTexto, 2, 2);
    pesquisa->addWidget(clbCampos, 3, 0, 1, 3);
    pesquisa->addWidget(pnlContador, 4, 0, 1, 3);

    auto* direita = new QVBoxLayout;
    direita->addLayout(detalhes);
    direita->addWidget(gbPesquisa);
    auto* layout = new QHBoxLayout(AreaCliente);
    layout->addWidget(tvTipoMovimento, 1);
    layout->addLayout(direita, 1);

    // One query lives as long as the form, because the previous and next buttons keep walking the
    // result that the last search left open.
    SqlPesquisa = std::make_unique<Query>(Sessao().Conexao);
}

// Defined here, where Query is a complete type: the header only declares it forward, and the
// unique_ptr needs the full type to delete it.
TFormListarTipoMovimentacaoCNJ::~TFormListarTipoMovimentacaoCNJ() = default;

// A cache set by the opener wins over the session's module. The result is null when neither
// exists, and callers must allow for that; MontarArvore then leaves the tree empty.
DataSetMemoria* TFormListarTipoMovimentacaoCNJ::DadosCache() const {
    if (Cache) return Cache;
    TdmXML* modulo = dmXML();
    return modulo ? &modulo->cdsXMLTipoMovimentoCNJ : nullptr;
}

QString TFormListarTipoMovimentacaoCNJ::CodigoDoNo(const QTreeWidgetItem* no) {
    return no ? no->data(0, kPapelCodigo).toString() : QString();
}

void TFormListarTipoMovimentacaoCNJ::FormShow() {
    TFormModelo::FormShow();
    // Stays false until the tree is complete, so that changes of the current node during the build
    // neither load details nor touch CodigoSelecionado.
    ArvorePronta = false;
    Selecionou = false;
    LimparDetalhes();
    tvTipoMovimento->hide();
    rbCodigo->setChecked(true);
    // setChecked does not emit clicked, so the handler that hides the field list and limits the
    // input is called directly.
    rbCodigoClick();
    pnlContador->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        MontarArvore();
    } catch (...) {
        // Override cursors are stacked, so the one set above must be taken off before the
        // exception goes on, or the wait cursor would remain.
        QApplication::restoreOverrideCursor();
        throw;
    }
    ArvorePronta = true;
    // Makes up for the change signal ignored during the build and loads the first node's code and
    // details.
    tvTipoMovimentoChange();
    QApplication::restoreOverrideCursor();
}

// Works in passes whose order matters: create nodes from the paths, read the codes out of the
// captions, rewrite the captions, then sort. For example, the paths "A <1> | B <2>" and "A <1> | C
// <3>" give one node A with the children B and C.
void TFormListarTipoMovimentacaoCNJ::MontarArvore() {
    tvTipoMovimento->clear();
    DataSetMemoria* dados = DadosCache();
    if (dados) {
        if (!dados->Active()) dados->Open();
        // Nodes are found anywhere in the tree by their caption, without
        // regard to ASCII case: two types under one ancestor share its node.
        QHash<QString, QTreeWidgetItem*> porTexto;
        const int colUltimo = dados->IndiceColuna(u"bolUltimoNivel");
        for (int linha = 0; linha < dados->TotalLinhas(); ++linha) {
            // Only last-level rows start a path; their ancestors come from the path text itself.
            // If the column is missing, no row qualifies and the tree stays empty.
            if (colUltimo < 0 || dados->ValorBruto(linha, colUltimo).toString() != u"S") continue;
            const QStringList elementos = TextoCampo(*dados, linha, u"Caminho")
                                              .split(QStringLiteral(" | "), Qt::SkipEmptyParts);
            // The parent for the next element of this row. It is null at the start of each row, so
            // a first element not yet known becomes a top-level node.
            QTreeWidgetItem* selecionado = nullptr;
            for (const QString& elemento : elementos) {
                const QString chave = elemento.toLower();
                QTreeWidgetItem* no = porTexto.value(chave);
                // A node already known is reused where it stands, with the spelling of its first
                // appearance; only a new one is attached under the current parent.
                if (!no) {
                    no = selecionado ? new QTreeWidgetItem(selecionado)
                                     : new QTreeWidgetItem(tvTipoMovimento);
                    no->setText(0, elemento);
                    porTexto.insert(chave, no);
                }
                selecionado = no;
            }
        }
        // The cache is left closed even if it was open on entry, so every later reader has to open
        // it again, as tvTipoMovimentoChange does.
        dados->Close();
    }

    const QList<QTreeWidgetItem*> nos = TodosOsNos(tvTipoMovimento);
    for (QTreeWidgetItem* no : nos) {
        // The code must be taken now, while the caption still has its "<...>" part; the next loop
        // removes it.
        const QString codigo = CodigoDoElemento(no->text(0));
        no->setData(0, kPapelCodigo, codigo);
        if (!CodigoInicial.isEmpty() && codigo == CodigoInicial) {
            // Expanding the node alone would not reveal it under collapsed ancestors, so the whole
            // way up to the root is opened.
            for (QTreeWidgetItem* ramo = no; ramo; ramo = ramo->parent()) ramo->setExpanded(true);
        }
    }
    for (QTreeWidgetItem* no : nos) {
        const QString texto = TextoAntesDoCodigo(no->text(0));
        // A leaf "Decisão <3>" becomes "Decisão - 3", while a branch with the same text becomes
        // just "Decisão".
        no->setText(0,
                    no->childCount() > 0 ? texto : texto + QStringLiteral(" - ") + CodigoDoNo(no));
        no->setToolTip(0, no->text(0));
    }
    // Sorted only now, so that the order follows the final captions and the node made current
    // below is the first one the user sees.
    tvTipoMovimento->sortItems(0, Qt::AscendingOrder);
    tvTipoMovimento->show();
    if (tvTipoMovimento->topLevelItemCount() > 0)
        tvTipoMovimento->setCurrentItem(tvTipoMovimento->topLevelItem(0));
}

void TFormListarTipoMovimentacaoCNJ::LimparDetalhes() {
    memDescricao->clear();
    edtDispositivoLegal->clear();
    edtArtigo->clear();
    memGlossario->clear();
    memTipoMovimento->clear();
}

// Stores the code of the current node and, for a leaf, looks up its row in the cache. A branch
// keeps its code in CodigoSelecionado but shows empty details.
void TFormListarTipoMovimentacaoCNJ::tvTipoMovimentoChange() {
    if (!ArvorePronta) return;
    QTreeWidgetItem* no = tvTipoMovimento->currentItem();
    if (!no) return;
    CodigoSelecionado = CodigoDoNo(no);
    LimparDetalhes();
    if (no->childCount() > 0) return;
    DataSetMemoria* dados = DadosCache();
    if (!dados) return;
    if (!dados->Active()) dados->Open();
    const int colId = dados->IndiceColuna(u"intTipoMovimentoCNJId");
    for (int linha = 0; colId >= 0 && linha < dados->TotalLinhas(); ++linha) {
        // Ids are compared as text, so a numeric 3 in the cache matches the code "3" taken from
        // the caption.
        if (dados->ValorBruto(linha, colId).toString() != CodigoSelecionado) continue;
        memDescricao->setPlainText(TextoCampo(*dados, linha, u"strMovimentoCNJDescricao"));
        edtDispositivoLegal->setText(TextoCampo(*dados, linha, u"strDispositivoLegal"));
        edtArtigo->setText(TextoCampo(*dados, linha, u"strArtigo"));
        memGlossario->setPlainText(TextoCampo(*dados, linha, u"strGlossario"));
        memTipoMovimento->setPlainText(TextoCampo(*dados, linha, u"descricaoTipoMovimentoCNJ"));
        break;
    }
    dados->Close();
}

void TFormListarTipoMovimentacaoCNJ::tvTipoMovimentoDblClick() {
    if (btnSelecionar->isEnabled()) btnSelecionarClick();
}

void TFormListarTipoMovimentacaoCNJ::btnSelecionarClick() {
    // F11 and the double click call this handler without going through the button, so its enabled
    // state has to be checked here too.
    if (!btnSelecionar->isEnabled()) return;
    // Read again from the tree at the moment of choice; without a current node the code is empty.
    CodigoSelecionado = CodigoDoNo(tvTipoMovimento->currentItem());
    Selecionou = true;
    Close();
}

void TFormListarTipoMovimentacaoCNJ::FecharClick() {
    // CodigoSelecionado follows the current node even while the user only browses, so this flag is
    // what tells the opener that nothing was chosen.
    Selecionou = false;
    TFormModelo::FecharClick();
}

void TFormListarTipoMovimentacaoCNJ::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_F11 && Shift == Qt::NoModifier) {
        Key = 0;
        btnSelecionarClick();
        return;
    }
    // Enter from the main keys or the keypad searches only while the search box has the focus;
    // elsewhere it goes on to the base form.
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && edtValor->hasFocus()) {
        Key = 0;
        btnPesquisarClick();
        return;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

void TFormListarTipoMovimentacaoCNJ::rbCodigoClick() {
    edtValor->setFocus();
    clbCampos->hide();
    // The ticks play no part in a code search, and rbTextoClick sets them all again when the user
    // returns to text.
    for (int i = 0; i < clbCampos->count(); ++i) clbCampos->item(i)->setCheckState(Qt::Unchecked);
    // A code has only digits and the characters below them.
    edtValor->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x{0}-\\x{2F}0-9]*")), edtValor));
}

void TFormListarTipoMovimentacaoCNJ::rbTextoClick() {
    edtValor->setFocus();
    edtValor->setValidator(nullptr);
    clbCampos->show();
    // A text search starts with every field ticked; the user narrows it by clearing some.
    for (int i = 0; i < clbCampos->count(); ++i) clbCampos->item(i)->setCheckState(Qt::Checked);
}

// Wraps a base statement as a subquery and adds the conditions joined by "or", so one matching
// field is enough. When temCondicao comes back false the text contains an empty "and ()", so the
// caller must not run it.
QString TFormListarTipoMovimentacaoCNJ::MontarSqlPesquisa(const QString& valor,
                                                          bool& temCondicao) const {
    QStringList condicoes;
    if (rbCodigo->isChecked()) {
        bool inteiro = false;
        // Only the success flag matters: "12" passes, while "1/2" or 3000000000, which does not
        // fit an int, adds no condition. This keeps the cast in the statement from failing on such
        // values.
        valor.toInt(&inteiro);
        if (inteiro) condicoes << QStringLiteral("intTipoMovimentoCNJId = cast(:valor as integer)");
    } else {
        for (int i = 0; i < clbCampos->count(); ++i)
            if (clbCampos->item(i)->checkState() == Qt::Checked)
                condicoes << QString::fromLatin1(kCondicoesTexto[i]);
    }
    temCondicao = !condicoes.isEmpty();
    const QString filtro =
        QStringLiteral(" and (") + condicoes.join(QStringLiteral(" or ")) + QStringLiteral(")");
    // SqlBase is ignored in this mode. The profile statement already limits itself to last-level
    // types, so the outer query needs no such test.
    if (RestringirPerfil) {
        // The text columns are read from the type table itself, as the
        // base statement renames the short name to strTipoMovimentoCNJ.
        QString sql = QStringLiteral("select * from (") + kSqlPesquisaPerfil +
                      QStringLiteral(") base where true") + filtro;
        return sql + QStringLiteral(" order by strTipoMovimentoCNJ");
    }
    // The opener's statement must return bolUltimoNivel, strTipoMovimentoCNJ, the id and the text
    // columns that can be ticked, since the outer query names them. Its own ordering is removed
    // because the outer query sorts the result.
    const QString base = SqlBase.trimmed().isEmpty() ? kSqlPesquisaTabela : SemOrdenacao(SqlBase);
    return QStringLiteral("select * from (") + base +
           QStringLiteral(") base where base.bolUltimoNivel = 'S'") + filtro +
           QStringLiteral(" order by strTipoMovimentoCNJ");
}

void TFormListarTipoMovimentacaoCNJ::btnPesquisarClick() {
    const QString valor = edtValor->text().trimmed();
    if (valor.isEmpty()) {
        MensagemInformacao(QStringLiteral("Digite um valor para a pesquisa."));
        edtValor->setFocus();
        return;
    }
    bool temCondicao = false;
    const QString sql = MontarSqlPesquisa(valor, temCondicao);
    if (!temCondicao) {
        MensagemInformacao(QStringLiteral("Selecione o(s) campo(s) para a pesquisa."));
        return;
    }
    SqlPesquisa->Close();
    SqlPesquisa->setSql(sql);
    TSessao& sessao = Sessao();
    // Each condition MontarSqlPesquisa can add uses :valor, so the parameter exists once
    // temCondicao is true. The user's text reaches the database only through it, not as part of
    // the statement.
    SqlPesquisa->ParamByName("valor") = valor;
    // The session parameters depend on the base statement: the profile one has user and sector, an
    // opener's may have others. Each is filled only when found.
    if (Parametro* usuario = SqlPesquisa->FindParam("intUsuarioId")) *usuario = sessao.UsuarioId;
    if (Parametro* setor = SqlPesquisa->FindParam("intSetorId")) *setor = sessao.SetorId;
    if (Parametro* perfil = SqlPesquisa->FindParam("intPerfilId")) *perfil = sessao.PerfilId;
    if (Parametro* comarca = SqlPesquisa->FindParam("intMunicipioId")) *comarca = sessao.ComarcaId;
    SqlPesquisa->Open();
    if (SqlPesquisa->IsEmpty()) {
        ShowMessage(QStringLiteral("Nenhuma ocorrência de ") + QLatin1Char('"') + valor +
                    QLatin1Char('"') + QStringLiteral(" encontrada."));
        // The counter is hidden with its buttons, since there is no hit to walk to; the current
        // node of the tree stays as it was.
        pnlContador->hide();
        return;
    }
    pnlContador->show();
    SqlPesquisa->First();
    MostrarItemPesquisa();
}

// Shows the position, such as "Item 2 de 5", and makes the matching node current, which updates
// details and CodigoSelecionado. The hits come from the database and the tree from the cache, so a
// code without a node leaves the current node unchanged.
void TFormListarTipoMovimentacaoCNJ::MostrarItemPesquisa() {
    lblContador->setText(QStringLiteral("Item ") + QString::number(SqlPesquisa->RecNo()) +
                         QStringLiteral(" de ") + QString::number(SqlPesquisa->RecordCount()));
    const QString codigo = SqlPesquisa->FieldByName("intTipoMovimentoCNJId").AsString();
    for (QTreeWidgetItem* no : TodosOsNos(tvTipoMovimento)) {
        if (CodigoDoNo(no) != codigo) continue;
        tvTipoMovimento->setCurrentItem(no);
        break;
    }
    tvTipoMovimento->setFocus();
}

void TFormListarTipoMovimentacaoCNJ::btnAnteriorClick() {
    if (!SqlPesquisa->Active() || SqlPesquisa->IsEmpty()) return;
    SqlPesquisa->Prior();
    MostrarItemPesquisa();
}

void TFormListarTipoMovimentacaoCNJ::btnProximoClick() {
    if (!SqlPesquisa->Active() || SqlPesquisa->IsEmpty()) return;
    SqlPesquisa->Next();
    // Stepping past the last hit returns to it, so with 5 hits another click on ">>" stays at item
    // 5 and the display below has a record to read.
    if (SqlPesquisa->Eof()) SqlPesquisa->Last();
    MostrarItemPesquisa();
}
