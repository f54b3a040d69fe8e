/*
 * Lets the user browse document templates in a tree, edit, create, delete, move and print them, or
 * choose one for the caller. TDocTree loads and searches the tree and calls back into the form,
 * while the form's own statements read and write single templates. Two pieces of state tie the
 * handlers together: the hidden intDocumentoModeloId says which template the editor holds, blank
 * meaning a new one, and TextoCarregado is the text that edits are compared with. A write is
 * followed by a reload of the tree. A choice is left in Escolheu, TituloEscolhido and
 * ModeloEscolhidoId.
 */
#include "movements/FormDocumentoArvoreModeloNovo.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Sessao.h"
#include "movements/DocumentoRegras.h"
#include "movements/FormVisualizarImpressao.h"
#include "platform/EditorTextoRico.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kSqlModelo = QStringLiteral(
    "select * from tblDocumentoModelo"
    " where intDocumentoModeloId = :intDocumentoModeloId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlSubgrupos = QStringLiteral(
    "select intDocumentoSubgrupoId, strSubGrupo from tblDocumentoSubGrupo order by strSubGrupo");
const QString kSqlVariaveis = QStringLiteral(
    "select intDocumentoVariavelId, strDocumentoVariavel from tblDocumentoVariaveis"
    " order by strDocumentoVariavel");
// Leaves the group and the sector as they are; of a template's place in the tree, only the
// subgroup changes here.
const QString kSqlAtualizar = QStringLiteral(
    "update tblDocumentoModelo set strTitulo = :strTitulo, strObservacao = :strObservacao,"
    " txtDocumentoModelo = :txtDocumentoModelo, intSubGrupoId = :intSubGrupoId"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " and intDocumentoModeloId = :intDocumentoModeloId");
// The returning clause makes this statement yield a row, so it is run with Open and not with
// ExecSQL, and the new id is read from its first field.
const QString kSqlInserir = QStringLiteral(
    "insert into tblDocumentoModelo (intGrupoId, strTitulo, strObservacao, txtDocumentoModelo,"
    " intMunicipioComarcaId, intSetorId, intSubGrupoId, bolOficialJustica, bolJuiz,"
    " strNumeroJuiz)"
    " values (:intGrupoId, :strTitulo, :strObservacao, :txtDocumentoModelo,"
    " :intMunicipioComarcaId, :intSetorId, :intSubGrupoId, 'N', 'N', '')"
    " returning intDocumentoModeloId");
// One statement deletes the rows in tblDocumentoCompetencia and the template itself, so either
// both go or neither does. Each parameter is used twice but bound by name once.
const QString kSqlApagar = QStringLiteral(
    "with c as (delete from tblDocumentoCompetencia"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " and intDocumentoModeloId = :intDocumentoModeloId)"
    " delete from tblDocumentoModelo where intMunicipioComarcaId = :intMunicipioComarcaId"
    " and intDocumentoModeloId = :intDocumentoModeloId");

// The tree view hands a drop to the form instead of moving items itself:
// only the database decides where a template lies.
class ArvoreSoltavel : public QTreeWidget {
  public:
    // Receives the item under the drop. While it is unset, drops have no effect.
    std::function<void(QTreeWidgetItem*)> AoSoltar;
    using QTreeWidget::QTreeWidget;

  protected:
    // Skips the base class on purpose, since that would move the item. IgnoreAction also tells the
    // view that started the drag that nothing was moved; after a MoveAction it would remove the
    // dragged row. A drop on empty space finds no item and is dismissed.
    void dropEvent(QDropEvent* evento) override {
        QTreeWidgetItem* alvo = itemAt(evento->position().toPoint());
        evento->setDropAction(Qt::IgnoreAction);
        evento->accept();
        if (alvo && AoSoltar) AoSoltar(alvo);
    }
};

}  // namespace

TFormDocumentoArvoreModeloNovo::TFormDocumentoArvoreModeloNovo(QWidget* dono)
    : TFormModelo(dono),
      SqlPrincipal(Sessao().Conexao),
      sqlSubgrupos(Sessao().Conexao, kSqlSubgrupos),
      SqlVariaveis(Sessao().Conexao, kSqlVariaveis) {
    setObjectName(QStringLiteral("FormDocumentoArvoreModeloNovo"));
    setWindowTitle(QStringLiteral("Modelos"));
    Titulo->setText(QStringLiteral("Modelos de Documentos"));
    resize(1200, 700);
    // Montar must run before the tree object is set up, because tvModelos and edtBusca are created
    // there. The handlers it connects use arvore_, but they run on user actions, when the
    // constructor has finished.
    Montar();
    arvore_ = std::make_unique<TDocTree>();
    arvore_->SetorId = Sessao().SetorId;
    arvore_->ComarcaId = Sessao().ComarcaId;
    arvore_->SetConsulta(&SqlPrincipal);
    arvore_->SetArvore(tvModelos);
    // Through these callbacks the tree drives the form: the subgroup list is refilled, and the
    // search box and the occurrence bar take each other's place.
    arvore_->OnCarregar = [this] { AbrirSubgrupos(); };
    arvore_->OnLocalizar = [this] { MostrarOcorrencias(); };
    arvore_->OnLimparBusca = [this] { MostrarCampoBusca(); };
    edtBusca->setPlaceholderText(arvore_->TextoPadraoBusca);
}

// Destroying the unique_ptr needs the complete TDocTree type, which is known here, where the
// constructor creates one.
TFormDocumentoArvoreModeloNovo::~TFormDocumentoArvoreModeloNovo() = default;

namespace {
// The tree's two widths: a strip that still takes a right click, and its
// usual width.
constexpr int kLarguraArvoreOculta = 20;
constexpr int kLarguraArvore = 209;

// Gives the left pane the asked width and the rest to the right one. With 1000 pixels and a handle
// of 5, a width of 209 leaves 786.
void LarguraEsquerda(QSplitter* divisor, int largura) {
    QWidget* esquerda = divisor->widget(0);
    // An explicit minimum of 20 lets the pane shrink below what its contents ask for. Setting it
    // to 0 removes that override, so the contents' own minimum counts again.
    esquerda->setMinimumWidth(largura == kLarguraArvoreOculta ? largura : 0);
    const int total = divisor->width() - divisor->handleWidth();
    divisor->setSizes({largura, std::max(0, total - largura)});
}
}  // namespace

void TFormDocumentoArvoreModeloNovo::OcultarArvore() {
    LarguraEsquerda(Splitter1, kLarguraArvoreOculta);
}

void TFormDocumentoArvoreModeloNovo::MostrarArvore() {
    LarguraEsquerda(Splitter1, kLarguraArvore);
}

// Creates the widgets and connects them, reading nothing from the database. Lists and tree are
// filled when the form is shown.
void TFormDocumentoArvoreModeloNovo::Montar() {
    Novo = NovoBotao(ToolBar2, QStringLiteral("Novo"), QStringLiteral("&Novo"));
    Salvar = NovoBotao(ToolBar2, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir"));
    Apagar = NovoBotao(ToolBar2, QStringLiteral("Apagar"), QStringLiteral("&Apagar"));
    Escolher = NovoBotao(ToolBar2, QStringLiteral("Escolher"), QStringLiteral("&Escolher"));
    // Nothing is loaded yet, so there is nothing to save, delete or choose. SelecionarNo enables
    // the last two, and a change in the editor enables Salvar.
    Salvar->setEnabled(false);
    Apagar->setEnabled(false);
    Escolher->setEnabled(false);
    connect(Novo, &QToolButton::clicked, this, &TFormDocumentoArvoreModeloNovo::NovoClick);
    connect(Salvar, &QToolButton::clicked, this, &TFormDocumentoArvoreModeloNovo::SalvarClick);
    connect(Imprimir, &QToolButton::clicked, this, &TFormDocumentoArvoreModeloNovo::ImprimirClick);
    connect(Apagar, &QToolButton::clicked, this, &TFormDocumentoArvoreModeloNovo::ApagarClick);
    connect(Escolher, &QToolButton::clicked, this, &TFormDocumentoArvoreModeloNovo::EscolherClick);

    auto* raiz = new QHBoxLayout(AreaCliente);
    auto* divisor = new QSplitter(AreaCliente);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    // Dragging the handle cannot fold the tree away completely, so a strip remains that can take
    // the right click.
    divisor->setChildrenCollapsible(false);
    Splitter1 = divisor;
    raiz->addWidget(divisor);

    auto* esquerda = new QWidget(divisor);
    auto* colunaEsquerda = new QVBoxLayout(esquerda);
    colunaEsquerda->setContentsMargins(0, 0, 0, 0);
    pnlDica = new QFrame(esquerda);
    pnlDica->setObjectName(QStringLiteral("pnlDica"));
    static_cast<QFrame*>(pnlDica)->setFrameShape(QFrame::StyledPanel);
    auto* linhaDica = new QHBoxLayout(pnlDica);
    linhaDica->setContentsMargins(4, 2, 2, 2);
    auto* dica = new QLabel(
        QStringLiteral("Clique e arraste o documento para movê-lo entre grupos e subgrupos"),
        pnlDica);
    dica->setObjectName(QStringLiteral("lblDica"));
    dica->setWordWrap(true);
    imgFecharDica = new QToolButton(pnlDica);
    imgFecharDica->setObjectName(QStringLiteral("imgFecharDica"));
    imgFecharDica->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    imgFecharDica->setAutoRaise(true);
    imgFecharDica->setToolTip(QStringLiteral("Fechar"));
    connect(imgFecharDica, &QToolButton::clicked, pnlDica, &QWidget::hide);
    linhaDica->addWidget(dica, 1);
    linhaDica->addWidget(imgFecharDica, 0, Qt::AlignTop);
    colunaEsquerda->addWidget(pnlDica);
    auto* busca = new QHBoxLayout;
    edtBusca = new QLineEdit(esquerda);
    edtBusca->setObjectName(QStringLiteral("edtBusca"));
    lblOcorrencia = new QLabel(esquerda);
    lblOcorrencia->setObjectName(QStringLiteral("lblOcorrencia"));
    btnAnterior = new QToolButton(esquerda);
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    btnAnterior->setText(QStringLiteral("<"));
    btnProxima = new QToolButton(esquerda);
    btnProxima->setObjectName(QStringLiteral("btnProxima"));
    btnProxima->setText(QStringLiteral(">"));
    btnLimparBusca = new QToolButton(esquerda);
    btnLimparBusca->setObjectName(QStringLiteral("btnLimparBusca"));
    btnLimparBusca->setText(QStringLiteral("x"));
    // The casts give the list one element type; pointers to different widget classes would not
    // form an initializer list.
    for (QWidget* w : {static_cast<QWidget*>(edtBusca), static_cast<QWidget*>(lblOcorrencia),
                       static_cast<QWidget*>(btnAnterior), static_cast<QWidget*>(btnProxima),
                       static_cast<QWidget*>(btnLimparBusca)})
        busca->addWidget(w);
    colunaEsquerda->addLayout(busca);
    auto* arvore = new ArvoreSoltavel(esquerda);
    arvore->AoSoltar = [this](QTreeWidgetItem* alvo) { Soltar(alvo); };
    tvModelos = arvore;
    tvModelos->setObjectName(QStringLiteral("tvModelos"));
    tvModelos->header()->hide();
    // InternalMove accepts drags that begin in this tree only. What happens on the drop is decided
    // by ArvoreSoltavel, which passes the target to Soltar.
    tvModelos->setDragDropMode(QAbstractItemView::InternalMove);
    tvModelos->setSelectionBehavior(QAbstractItemView::SelectRows);
    colunaEsquerda->addWidget(tvModelos, 1);
    PopupArvore = new QMenu(tvModelos);
    PopupArvore->setObjectName(QStringLiteral("PopupArvore"));
    QAction* ocultar = PopupArvore->addAction(QStringLiteral("Ocultar"));
    ocultar->setObjectName(QStringLiteral("Ocultar"));
    QAction* mostrar = PopupArvore->addAction(QStringLiteral("Mostrar"));
    mostrar->setObjectName(QStringLiteral("Mostrar"));
    connect(ocultar, &QAction::triggered, this, &TFormDocumentoArvoreModeloNovo::OcultarArvore);
    connect(mostrar, &QAction::triggered, this, &TFormDocumentoArvoreModeloNovo::MostrarArvore);
    tvModelos->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the point comes in viewport coordinates, so it is mapped through the
    // viewport and not through the tree itself.
    connect(tvModelos, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        PopupArvore->popup(tvModelos->viewport()->mapToGlobal(ponto));
    });
    connect(edtBusca, &QLineEdit::returnPressed, this,
            &TFormDocumentoArvoreModeloNovo::LocalizarClick);
    connect(btnLimparBusca, &QToolButton::clicked, this, [this] { arvore_->Localizar(QString()); });
    // Moving to another occurrence is done by code, which does not emit itemClicked, so the editor
    // has to be loaded by an explicit SelecionarNo.
    connect(btnAnterior, &QToolButton::clicked, this, [this] {
        arvore_->Anterior();
        SelecionarNo();
    });
    connect(btnProxima, &QToolButton::clicked, this, [this] {
        arvore_->Proxima();
        SelecionarNo();
    });
    connect(tvModelos, &QTreeWidget::itemClicked, this, [this] { SelecionarNo(); });
    connect(tvModelos, &QTreeWidget::itemDoubleClicked, this, [this] { EscolherClick(); });

    auto* direita = new QWidget(divisor);
    auto* grade = new QGridLayout(direita);
    grade->setContentsMargins(0, 0, 0, 0);
    strTitulo = new QLineEdit(direita);
    strTitulo->setObjectName(QStringLiteral("strTitulo"));
    strTitulo->setMaxLength(200);
    // Turns the title into capitals while it is typed. setText puts the cursor at the end, so its
    // place is saved and restored: a "b" typed between A and C gives "ABC" with the cursor still
    // after the B. Since textEdited is emitted for user edits only, setText does not call this
    // again.
    connect(strTitulo, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = strTitulo->cursorPosition();
        strTitulo->setText(t.toUpper());
        strTitulo->setCursorPosition(cursor);
        VerificarAlteracao();
    });
    strobservacao = new QTextEdit(direita);
    strobservacao->setObjectName(QStringLiteral("strobservacao"));
    strobservacao->setMaximumHeight(60);
    intSubGrupoId = new QComboBox(direita);
    intSubGrupoId->setObjectName(QStringLiteral("intSubGrupoId"));
    lckVariaveis = new QComboBox(direita);
    lckVariaveis->setObjectName(QStringLiteral("lckVariaveis"));
    lckVariaveis->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btnAdicionarVariavel = new QPushButton(QStringLiteral("Adicionar Variável ao Texto"), direita);
    btnAdicionarVariavel->setObjectName(QStringLiteral("btnAdicionarVariavel"));
    connect(btnAdicionarVariavel, &QPushButton::clicked, this,
            &TFormDocumentoArvoreModeloNovo::AdicionarVariavelClick);
    // Never shown: it holds the id of the template in the editor. SalvarClick updates when it is
    // above zero and inserts otherwise; ApagarClick does nothing without it.
    intDocumentoModeloId = new QLineEdit(direita);
    intDocumentoModeloId->setObjectName(QStringLiteral("intDocumentoModeloId"));
    intDocumentoModeloId->hide();
    grade->addWidget(new QLabel(QStringLiteral("Título"), direita), 0, 0);
    grade->addWidget(strTitulo, 0, 1, 1, 3);
    // Checked by SalvarClick through Verificar before anything else.
    CamposObrigatorios.Declarar(
        {{strTitulo, QStringLiteral("Impossível salvar. Título em branco.")}});
    grade->addWidget(new QLabel(QStringLiteral("Observação"), direita), 1, 0);
    grade->addWidget(strobservacao, 1, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Subgrupo"), direita), 2, 0);
    grade->addWidget(intSubGrupoId, 2, 1);
    grade->addWidget(lckVariaveis, 2, 2);
    grade->addWidget(btnAdicionarVariavel, 2, 3);
    txtDocumentoModelo = new EditorTextoRico(direita, QStringLiteral("txtDocumentoModelo"));
    grade->addWidget(txtDocumentoModelo, 3, 0, 1, 4);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(1, 1);
    connect(txtDocumentoModelo, &EditorTextoRico::Alterado, this,
            &TFormDocumentoArvoreModeloNovo::VerificarAlteracao);
    // A new page setup does not alter the plain text that VerificarAlteracao compares, so this
    // signal enables Salvar directly.
    connect(txtDocumentoModelo, &EditorTextoRico::PaginaAlterada, this,
            [this] { Salvar->setEnabled(true); });
    // When the window grows, the extra width goes to the editor and the tree keeps its own.
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({280, 900});
}

// Refills the subgroup list and keeps the user's choice if that subgroup still exists.
void TFormDocumentoArvoreModeloNovo::AbrirSubgrupos() {
    const QVariant atual = intSubGrupoId->currentData();
    sqlSubgrupos.Close();
    sqlSubgrupos.Open();
    intSubGrupoId->clear();
    // The blank first entry carries an invalid QVariant and stands for no subgroup.
    intSubGrupoId->addItem(QString(), QVariant());
    for (sqlSubgrupos.First(); !sqlSubgrupos.Eof(); sqlSubgrupos.Next())
        intSubGrupoId->addItem(sqlSubgrupos.FieldByName("strSubGrupo").AsString(),
                               sqlSubgrupos.FieldByName("intDocumentoSubgrupoId").AsInteger());
    // findData returns -1 for a subgroup that is gone, and max turns this into 0, the blank entry.
    intSubGrupoId->setCurrentIndex(std::max(0, intSubGrupoId->findData(atual)));
}

// Reads the variables and the tree again at each showing, so changes made elsewhere since the last
// one appear.
void TFormDocumentoArvoreModeloNovo::FormShow() {
    TFormModelo::FormShow();
    SqlVariaveis.Close();
    SqlVariaveis.Open();
    lckVariaveis->clear();
    for (SqlVariaveis.First(); !SqlVariaveis.Eof(); SqlVariaveis.Next())
        lckVariaveis->addItem(SqlVariaveis.FieldByName("strDocumentoVariavel").AsString());
    arvore_->Carregar();
    tvModelos->collapseAll();
    // Expands levels 0 and 1, which makes the items of level 2 visible while those below stay
    // folded.
    tvModelos->expandToDepth(1);
    tvModelos->setFocus();
}

// Both flags are set before exec, which returns only when the form closes, so they hold during the
// whole session, the loading in FormShow included. FormClose clears them.
void TFormDocumentoArvoreModeloNovo::EditarModelosGenericos() {
    ModoGenerico = true;
    arvore_->EditarGenericos = true;
    exec();
}

void TFormDocumentoArvoreModeloNovo::FormClose(TCloseAction& Action) {
    TFormModelo::FormClose(Action);
    // The base class can refuse the close. The form then stays open and must stay in the same
    // mode.
    if (Action == TCloseAction::caNone) return;
    ModoGenerico = false;
    arvore_->EditarGenericos = false;
}

void TFormDocumentoArvoreModeloNovo::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // Escape discards a choice made earlier in the same showing, which is possible when
    // FecharAoEscolher is false. Setting Key to 0 marks the key as handled.
    if (Key == Qt::Key_Escape) {
        Escolheu = false;
        Key = 0;
        Close();
        return;
    }
    // Tied to the tree's focus, so that Enter still starts a search in edtBusca and breaks a line
    // in the editor.
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && tvModelos->hasFocus()) {
        Key = 0;
        EscolherClick();
        return;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

void TFormDocumentoArvoreModeloNovo::MostrarCampoBusca() {
    edtBusca->show();
    lblOcorrencia->hide();
    btnAnterior->hide();
    btnProxima->hide();
    btnLimparBusca->hide();
}

void TFormDocumentoArvoreModeloNovo::MostrarOcorrencias() {
    edtBusca->hide();
    // The searched text goes in with the last arg call, so a "%1" typed by the user is not taken
    // for a place marker. The result reads like "Ocorrência 2 de 5 para 'ALVARA'".
    lblOcorrencia->setText(QStringLiteral("Ocorrência %1 de %2 para '%3'")
                               .arg(arvore_->PosicaoOcorrencia())
                               .arg(arvore_->QuantidadeOcorrencias())
                               .arg(arvore_->TextoBuscado()));
    lblOcorrencia->show();
    btnAnterior->show();
    btnProxima->show();
    btnLimparBusca->show();
    // Loads the occurrence the tree now stands on into the editor.
    SelecionarNo();
}

void TFormDocumentoArvoreModeloNovo::LocalizarClick() {
    arvore_->Localizar(edtBusca->text());
}

// Loads the template of the current item into the editor. Items with children are folders and
// change nothing, so the editor keeps its text while the user looks for a folder.
void TFormDocumentoArvoreModeloNovo::SelecionarNo() {
    QTreeWidgetItem* item = tvModelos->currentItem();
    if (!item || item->childCount() > 0) return;
    TDocNode* no = arvore_->NoDe(item);
    if (!no) return;
    Query modelo(Sessao().Conexao, kSqlModelo);
    modelo.ParamByName("intDocumentoModeloId") = no->Id;
    modelo.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    modelo.Open();
    Apagar->setEnabled(true);
    // Leaves that are not templates, and templates no longer found in the district, leave the
    // fields as they were.
    if (no->Tipo == TDocNode::Modelo && !modelo.IsEmpty()) {
        strTitulo->setText(modelo.FieldByName("strTitulo").AsString());
        strobservacao->setPlainText(modelo.FieldByName("strObservacao").AsString());
        txtDocumentoModelo->Carregar(modelo.FieldByName("txtDocumentoModelo").AsString());
        intDocumentoModeloId->setText(QString::number(no->Id));
        // Taken from the editor after loading, not from the database field, because
        // VerificarAlteracao compares it with the same TextoPlano.
        TextoCarregado = txtDocumentoModelo->TextoPlano();
        const bool emSubgrupo = no->Pai && no->Pai->Tipo == TDocNode::SubGrupo;
        // The subgroup comes from the parent node in the tree. A template directly under a group,
        // or one whose subgroup is not in the list, selects the blank entry.
        intSubGrupoId->setCurrentIndex(
            emSubgrupo ? std::max(0, intSubGrupoId->findData(no->Pai->Id)) : 0);
        // Comes after Carregar, whose change signals may have enabled the button on the way.
        Salvar->setEnabled(false);
    }
    Escolher->setEnabled(!txtDocumentoModelo->TextoPlano().isEmpty());
}

// Leaves the choice in the form's fields for the caller to read. A double click or Enter on a
// folder ends here without choosing.
void TFormDocumentoArvoreModeloNovo::EscolherClick() {
    TDocNode* no = arvore_->NoSelecionado();
    if (!no || no->Tipo != TDocNode::Modelo) return;
    Escolheu = true;
    TituloEscolhido = no->Texto;
    ModeloEscolhidoId = no->Id;
    if (FecharAoEscolher) Close();
}

// Compares the texts and keeps no flag, so typing a word and deleting it again disables Salvar.
void TFormDocumentoArvoreModeloNovo::VerificarAlteracao() {
    Salvar->setEnabled(txtDocumentoModelo->TextoPlano() != TextoCarregado);
}

// The selected node decides whether saving is allowed and where a new template goes; the hidden id
// decides between update and insert. Rules and permission are checked before the first write.
void TFormDocumentoArvoreModeloNovo::SalvarClick() {
    if (!CamposObrigatorios.Verificar()) return;
    TDocNode* no = arvore_->NoSelecionado();
    DadosModeloDocumento dados;
    dados.SemConteudo = txtDocumentoModelo->TextoPlano().isEmpty();
    dados.PastaEscolhida = Salvar->isEnabled() && no;
    dados.EditarGenericos = arvore_->EditarGenericos;
    if (no) {
        dados.PaiGenerico = no->Pai && no->Pai->Generico;
        dados.Generico = no->Generico;
        // Adds one for each ancestor, so a node two steps below a root adds 2.
        for (TDocNode* p = no; p->Pai; p = p->Pai) ++dados.Nivel;
    }
    if (const std::optional<Recusa> recusa = RecusaModeloDocumento(dados)) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    const int grupo = no->GrupoId;
    // The subgroup of the place selected in the tree: the folder itself, or the parent of a
    // selected template or SemDocumentos node. With a template inside subgroup 7 selected, it is
    // 7. Directly under a group it stays invalid.
    QVariant subgrupoPasta;
    if (no->Tipo == TDocNode::SubGrupo)
        subgrupoPasta = no->Id;
    else if ((no->Tipo == TDocNode::Modelo || no->Tipo == TDocNode::SemDocumentos) && no->Pai &&
             no->Pai->Tipo == TDocNode::SubGrupo)
        subgrupoPasta = no->Pai->Id;
    if (no->Generico && !arvore_->EditarGenericos) {
        MessageDlg(QStringLiteral("Você não tem permissão para salvar documentos nesse nível."),
                   TipoMensagem::Erro, Botoes::Ok);
        return;
    }
    TSessao& sessao = Sessao();
    const QVariant subgrupoCombo = intSubGrupoId->currentData();
    // A blank id converts to 0 and leads to the insert; "42" leads to the update of template 42.
    int id = intDocumentoModeloId->text().toInt();
    try {
        if (id > 0) {
            Query atualizar(sessao.Conexao, kSqlAtualizar);
            atualizar.ParamByName("strTitulo") = strTitulo->text().trimmed();
            atualizar.ParamByName("strObservacao") = strobservacao->toPlainText();
            atualizar.ParamByName("txtDocumentoModelo") = txtDocumentoModelo->Guardar();
            // An update follows the combo box, so changing the entry there moves an existing
            // template to another subgroup.
            atualizar.ParamByName("intSubGrupoId") = subgrupoCombo;
            atualizar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            atualizar.ParamByName("intDocumentoModeloId") = id;
            atualizar.ExecSQL();
        } else {
            Query inserir(sessao.Conexao, kSqlInserir);
            inserir.ParamByName("intGrupoId") = grupo;
            inserir.ParamByName("strTitulo") = strTitulo->text().trimmed();
            inserir.ParamByName("strObservacao") = strobservacao->toPlainText();
            inserir.ParamByName("txtDocumentoModelo") = txtDocumentoModelo->Guardar();
            inserir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            // A generic template belongs to no sector, so the column gets an empty value and not
            // the session's sector.
            inserir.ParamByName("intSetorId") =
                no->Generico ? QVariant() : QVariant(sessao.SetorId);
            // For a new template the place in the tree wins; the combo box counts only when the
            // selection gives no subgroup.
            inserir.ParamByName("intSubGrupoId") =
                subgrupoPasta.isValid() ? subgrupoPasta : subgrupoCombo;
            inserir.Open();
            id = inserir.Fields(0).AsInteger();
        }
    } catch (const ErroBanco& erro) {
        // On a database error the fields, the id and the tree stay untouched, so the user can
        // correct the input and save again.
        MessageDlg(erro.mensagem(), TipoMensagem::Erro, Botoes::Ok);
        return;
    }
    // The reloaded tree is searched by id, which also finds a template that has just been
    // inserted.
    arvore_->Carregar();
    arvore_->Selecionar(arvore_->NoModelo(id));
    // Without the id here, a second save of a new template would insert it again.
    intDocumentoModeloId->setText(QString::number(id));
    // The saved text becomes the new basis of comparison, so Salvar stays disabled until the next
    // change.
    TextoCarregado = txtDocumentoModelo->TextoPlano();
    txtDocumentoModelo->SetModificado(false);
    Salvar->setEnabled(false);
    Apagar->setEnabled(true);
    intSubGrupoId->setCurrentIndex(0);
    ShowMessage(QStringLiteral("Salvo com Sucesso!"));
}

// Deletes the template held in the editor, known by the hidden id; the selected node serves for
// the permission check.
void TFormDocumentoArvoreModeloNovo::ApagarClick() {
    TDocNode* no = arvore_->NoSelecionado();
    const int id = intDocumentoModeloId->text().toInt();
    if (id <= 0) return;
    if (no && no->Generico && !arvore_->EditarGenericos) {
        MessageDlg(QStringLiteral("Você não tem permissão para executar essa ação."),
                   TipoMensagem::Erro, Botoes::Ok);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja realmente apagar este modelo?"), TipoMensagem::Aviso,
                   Botoes::SimNao) != Resposta::Sim)
        return;
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apagar.ParamByName("intDocumentoModeloId") = id;
    apagar.ExecSQL();
    arvore_->Carregar();
    intDocumentoModeloId->clear();
    strTitulo->clear();
    strobservacao->clear();
    txtDocumentoModelo->Limpar();
    strTitulo->setFocus();
    // Emptying the editor may signal a change against the old text. Clearing the basis and then
    // disabling the buttons leaves the form as it was before a template was loaded.
    TextoCarregado.clear();
    Salvar->setEnabled(false);
    Apagar->setEnabled(false);
}

// Empties the editor and the id so that the next save inserts. The tree's selection is kept, since
// it decides the group of the new template.
void TFormDocumentoArvoreModeloNovo::NovoClick() {
    if (MessageDlg(QStringLiteral("Deseja Criar Um Novo Documento ?"), TipoMensagem::Confirmacao,
                   Botoes::SimNao) != Resposta::Sim)
        return;
    intDocumentoModeloId->clear();
    strTitulo->clear();
    strobservacao->clear();
    txtDocumentoModelo->Limpar();
    // Sets the page back to A4, so the new document does not inherit the page setup of the one
    // shown before.
    txtDocumentoModelo->DefinirPagina(ConfiguracaoPagina::A4(), false);
    TextoCarregado.clear();
    Salvar->setEnabled(false);
    strTitulo->setFocus();
}

void TFormDocumentoArvoreModeloNovo::ImprimirClick() {
    auto previa = TFormModelo::Criar<TFormVisualizarImpressao>(this);
    // Takes the content from the editor and not from the database, so unsaved changes appear in
    // the preview.
    previa->Carregar(txtDocumentoModelo->Guardar());
    previa->exec();
}

void TFormDocumentoArvoreModeloNovo::AdicionarVariavelClick() {
    if (lckVariaveis->currentText().isEmpty()) return;
    // Inserts the name between double angle brackets: NOME becomes <<NOME>> at the cursor.
    txtDocumentoModelo->InserirNoCursor(QStringLiteral("<<") + lckVariaveis->currentText() +
                                        QStringLiteral(">>"));
}

// Called with the item under the drop; the dragged node is the one still selected in the tree.
void TFormDocumentoArvoreModeloNovo::Soltar(QTreeWidgetItem* alvo) {
    TDocNode* arrastado = arvore_->NoSelecionado();
    TDocNode* destino = arvore_->NoDe(alvo);
    if (!arrastado || !destino) return;
    // Refuses a drop on the folder the node already lies in. Id and Generico are compared
    // together, so a generic folder and a sector's folder with the same number count as different
    // places.
    if (arrastado->Pai && destino->Id == arrastado->Pai->Id &&
        destino->Generico == arrastado->Pai->Generico) {
        MessageDlg(QStringLiteral("Este objeto não pode ser movido para o local escolhido."),
                   TipoMensagem::Erro, Botoes::Ok);
        return;
    }
    arvore_->Mover(arrastado, destino);
}
