/*
 * Lets the user change the competence and the CNJ class of a case and records the change through a
 * stored procedure. Accepting a competence, by code or from the combo, rebuilds the class tree;
 * choosing a leaf fills the details and the hidden class id that the save reads. A search keeps
 * its result open and steps through it by making the matching nodes current. Saving gathers the
 * form's state for the rules, compares it with the stored row and only then calls the procedure.
 */
#include "distribution/FormAlterarCompetenciaClasseCNJ.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "distribution/AlteracaoClasseRegras.h"
#include "distribution/ArvoreClassesCompetencia.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The case's class and competence and its registry office, in the district.
const QString kSqlPrincipal = QStringLiteral(
    "select p.intProcessoId, p.intMunicipioComarcaId, p.intCartorioId, p.intClasseCNJId,"
    "       p.strClasseCNJ, c.strClasseCNJDescricao, p.intCompetenciaId"
    "  from viewProcesso p"
    "  left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId");

// Fills the competence combo; FormCreate opens it.
const QString kSqlCompetencias = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by strCompetencia");

// Confirms a code typed by hand and supplies its name.
const QString kSqlCompetencia = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia"
    " where intCompetenciaId = :intCompetenciaId");

// Read each time a leaf of the tree is chosen, since the tree's own statement brings only names
// and ids.
const QString kSqlDetalhesClasse = QStringLiteral(
    "select strClasseCNJDescricao, strDispositivoLegal, strArtigo, strSigla, strGlossario"
    "  from tblClasseCNJ where intClasseCNJId = :intClasseCNJId");

// The search: the condition ("--TERMOS") is made of the fixed terms below only;
// the typed value is bound.
const QString kSqlPesquisa = QStringLiteral(
    "select tblClasseCNJ.intClasseCNJId, strClasseCNJ, strDispositivoLegal, strArtigo, strSigla,"
    "       strGlossario"
    "  from tblClasseCNJ"
    "  join tblCompetenciaClasseCNJ on tblCompetenciaClasseCNJ.intClasseCNJId = tblClasseCNJ.intClasseCNJId"
    " where (--TERMOS) and intCompetenciaId = :intCompetenciaId"
    " order by strClasseCNJ");
// Takes the place of the text terms when searching by code, and needs :intCodigo bound instead of
// :strValor.
const QString kTermoCodigo = QStringLiteral("tblClasseCNJ.intClasseCNJId = :intCodigo");

// Whether the case's registry office takes the competence in the district.
const QString kSqlCompetenciaDoCartorio = QStringLiteral(
    "select 1 from tblQuantidadeDistribuicao q"
    "  join tblCompetenciaClasseCNJ cc on cc.intCompetenciaId = q.intCompetenciaId"
    " where q.intCompetenciaId = :intCompetenciaId and q.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and q.intCartorioId = :intCartorioId"
    " limit 1");

// The save reads this just before the change, to leave alone a case that already has the chosen
// class and competence.
const QString kSqlGravado = QStringLiteral(
    "select intClasseCNJId, intCompetenciaId from tblProcesso"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The casts give both ids a type even when the bound value is null, as the class may be.
const QString kSqlAlterar = QStringLiteral(
    "select * from sp_AlterarClasseCNJ(:intMunicipioComarcaId, :intProcessoId,"
    " :NovaClasseCNJId::integer, :NovaCompetenciaId::integer, :strObservacao, :intUsuarioId, 'S')");

// A case typed at F5: its internal id or its unique number, in the district.
const QString kSqlProcessoDigitado = QStringLiteral(
    "select intProcessoId from viewProcesso"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (intProcessoId::text = :strNumero or strNumeroUnico = :strNumero)"
    " order by intProcessoId limit 1");
// clang-format on

// The columns a search by text may read, in the list's order.
struct CampoPesquisa {
    // The caption shown in the checklist, as UTF-8.
    const char* item;
    // A fixed SQL condition; it is pasted into the statement, so it must never carry typed text.
    const char* termo;
};
// Row i of the checklist is created from entry i, and the search picks termo by the same index.
// Sorting or filtering the widget would break that match.
constexpr CampoPesquisa kCamposPesquisa[] = {
    {"Classe", "strClasseCNJ ilike :strValor"},
    {"Artigo", "strArtigo ilike :strValor"},
    {"Dispositivo legal", "strDispositivoLegal ilike :strValor"},
    {"Termo do glossário", "strGlossario ilike :strValor"},
};

const QString kJuizadoEspecial =
    QStringLiteral("Atenção, a competência selecionada é de juizado especial. Confirma a seleção?");

// Keys without text, such as arrows, pass, and so do control characters such as Backspace or
// Ctrl+C. Of the printable keys only digits pass: "7" does, "a" does not.
bool TeclaDeDigito(const QKeyEvent& tecla) {
    const QString texto = tecla.text();
    return texto.isEmpty() || texto.at(0).isDigit() ||
           texto.at(0).category() == QChar::Other_Control;
}

// Qt reports the main Enter key and the one on the keypad as different keys.
bool TeclaEnter(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

}  // namespace

TFormAlterarCompetenciaClasseCNJ::TFormAlterarCompetenciaClasseCNJ(QWidget* dono)
    : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Alterar Competência e Classe CNJ"));
    Titulo->setText(QStringLiteral("Alterar Competência e Classe CNJ"));
    resize(900, 640);
    for (QToolButton* botao :
         {Inserir, Imprimir, Localizar, Apagar, Consultar, Procurar, ToolButton1, Alternar})
        botao->hide();
    ToolBar3->hide();

    SqlPrincipal->setSql(kSqlPrincipal);
    // Read for the case when the window is shown, not by the base.
    SqlPrincipal->Tag = 1;
    qryCompetencia =
        new TADOQuery(this, QStringLiteral("qryCompetencia"), Sessao().Conexao, kSqlCompetencias);
    // The same mark as on SqlPrincipal: the form opens this query itself, in FormCreate.
    qryCompetencia->Tag = 1;

    auto* corpo = new QVBoxLayout(AreaCliente);
    grpClassificacao = new QGroupBox(QStringLiteral("Classificação CNJ "), AreaCliente);
    grpClassificacao->setObjectName(QStringLiteral("grpClassificacao"));
    auto* grade = new QGridLayout(grpClassificacao);
    auto* esquerda = new QVBoxLayout;
    // Creates grpCompetencia, so it has to run before the group is added to the layout;
    // ConstruirPesquisa does the same for grpPesquisa.
    ConstruirCompetencia(grpClassificacao);
    esquerda->addWidget(grpCompetencia);
    ArvoreClasseCNJ = new QTreeWidget(grpClassificacao);
    ArvoreClasseCNJ->setObjectName(QStringLiteral("ArvoreClasseCNJ"));
    ArvoreClasseCNJ->setHeaderHidden(true);
    ArvoreClasseCNJ->setColumnCount(1);
    ArvoreClasseCNJ->setSelectionMode(QAbstractItemView::SingleSelection);
    ArvoreClasseCNJ->setSortingEnabled(true);
    ArvoreClasseCNJ->sortByColumn(0, Qt::AscendingOrder);
    ArvoreClasseCNJ->setMinimumHeight(220);
    esquerda->addWidget(ArvoreClasseCNJ, 1);
    ConstruirPesquisa(grpClassificacao);
    esquerda->addWidget(grpPesquisa);
    grade->addLayout(esquerda, 0, 0);
    auto* direita = new QWidget(grpClassificacao);
    ConstruirDetalhes(direita);
    grade->addWidget(direita, 0, 1);
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    corpo->addWidget(grpClassificacao, 1);

    // A click, the keyboard and a search hit all make a node current.
    connect(ArvoreClasseCNJ, &QTreeWidget::currentItemChanged, this,
            [this] { ArvoreClasseCNJClick(); });
    // Clicking the node that is already current emits no currentItemChanged, so this connection
    // reloads its details. A click on another node runs the handler twice, which only fills the
    // same fields again.
    connect(ArvoreClasseCNJ, &QTreeWidget::itemClicked, this, [this] { ArvoreClasseCNJClick(); });
    // QComboBox emits activated for a choice made by the user, not for a change made in code, so
    // AceitarCompetencia can set the combo without coming back here.
    connect(strCompetencia, qOverload<int>(&QComboBox::activated), this,
            [this] { strCompetenciaCloseUp(); });
    connect(rbCodigo, &QRadioButton::clicked, this, [this] { rbCodigoClick(); });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    connect(btnAvancar, &QPushButton::clicked, this, [this] { btnAvancarClick(); });

    Eventos->Registrar(
        {{QStringLiteral("intCompetenciaId"), QuandoControle::Sair,
          [this] { intCompetenciaIdExit(); }},
         {QStringLiteral("intCompetenciaId"), QuandoControle::Tecla,
          [this](QKeyEvent& tecla) {
              // Enter accepts the code as leaving the field does. When the focus then really
              // leaves, competenciaAceita_ already holds the same code and nothing is repeated.
              if (TeclaEnter(tecla)) {
                  intCompetenciaIdExit();
                  return true;
              }
              return !TeclaDeDigito(tecla);
          }},
         {QStringLiteral("strValor"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              if (TeclaEnter(tecla)) {
                  btnPesquisarClick();
                  return true;
              }
              // Keys are limited to digits only while searching by code; a text search takes any
              // character.
              return rbCodigo->isChecked() && !TeclaDeDigito(tecla);
          }}});
}

// Defaulted where Query.h is included, because destroying pesquisa_ needs the complete Query type.
TFormAlterarCompetenciaClasseCNJ::~TFormAlterarCompetenciaClasseCNJ() = default;

void TFormAlterarCompetenciaClasseCNJ::ConstruirCompetencia(QWidget* pai) {
    grpCompetencia = new QGroupBox(QStringLiteral(" Selecione uma Competência "), pai);
    grpCompetencia->setObjectName(QStringLiteral("grpCompetencia"));
    auto* grade = new QGridLayout(grpCompetencia);
    intCompetenciaId = LinhaRotulada(
        grade, 0, 0,
        Rotulo(grpCompetencia, QStringLiteral("lblCompetenciaId"), QStringLiteral("Código:")),
        new TEdit(grpCompetencia, QStringLiteral("intCompetenciaId")));
    intCompetenciaId->setMaximumWidth(90);
    strCompetencia = LinhaRotulada(
        grade, 0, 2,
        Rotulo(grpCompetencia, QStringLiteral("lblCompetencia"), QStringLiteral("Descrição:")),
        new TwwDBLookupCombo(grpCompetencia, QStringLiteral("strCompetencia")));
    // The combo's value is the id, which the search and the save read through LookupValue(), while
    // its list shows the name.
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t40\tCompetência")};
    strCompetencia->setMinimumWidth(300);
    grade->setColumnStretch(3, 1);
}

void TFormAlterarCompetenciaClasseCNJ::ConstruirDetalhes(QWidget* pai) {
    auto* grade = new QGridLayout(pai);
    grade->setContentsMargins(0, 0, 0, 0);
    // Both helpers name the widget as well as create it; the read-only choice is a parameter here
    // because the reason for the change must stay editable.
    const auto memo = [pai](const QString& nome, bool somenteLeitura) {
        auto* m = new QPlainTextEdit(pai);
        m->setObjectName(nome);
        m->setReadOnly(somenteLeitura);
        return m;
    };
    const auto campo = [pai](const QString& nome) {
        auto* e = new TEdit(pai, nome);
        e->setReadOnly(true);
        return e;
    };
    strClasseCNJDescricao = LinhaRotulada(
        grade, 0, 0,
        Rotulo(pai, QStringLiteral("lblClasseCNJDescricao"), QStringLiteral("Classe CNJ:")),
        memo(QStringLiteral("strClasseCNJDescricao"), true));
    strDispositivoLegal = LinhaRotulada(
        grade, 1, 0,
        Rotulo(pai, QStringLiteral("lblDispositivoLegal"), QStringLiteral("Dispositivo legal:")),
        campo(QStringLiteral("strDispositivoLegal")));
    strArtigo = LinhaRotulada(grade, 2, 0,
                              Rotulo(pai, QStringLiteral("lblArtigo"), QStringLiteral("Artigo:")),
                              campo(QStringLiteral("strArtigo")));
    strSigla = LinhaRotulada(grade, 3, 0,
                             Rotulo(pai, QStringLiteral("lblSigla"), QStringLiteral("Sigla:")),
                             campo(QStringLiteral("strSigla")));
    strGlossario = LinhaRotulada(
        grade, 4, 0, Rotulo(pai, QStringLiteral("lblGlossario"), QStringLiteral("Glossário:")),
        memo(QStringLiteral("strGlossario"), true));
    // The one field of this panel that the user types in; the save sends it, trimmed, as the
    // observation.
    strMotivo = LinhaRotulada(grade, 5, 0,
                              Rotulo(pai, QStringLiteral("lblMotivo"),
                                     QStringLiteral("Motivo da Alteração da Classe CNJ:")),
                              memo(QStringLiteral("strMotivo"), false));
    // Hidden, yet part of the form's state: it holds the class the save will send. Loading a case
    // and choosing a leaf both write it.
    intClasseCNJId = new TEdit(pai, QStringLiteral("intClasseCNJId"));
    intClasseCNJId->hide();
    strClasseCNJ = new TEdit(pai, QStringLiteral("strClasseCNJ"));
    strClasseCNJ->hide();
}

void TFormAlterarCompetenciaClasseCNJ::ConstruirPesquisa(QWidget* pai) {
    grpPesquisa = new QGroupBox(QStringLiteral("Pesquisa de Classe CNJ"), pai);
    grpPesquisa->setObjectName(QStringLiteral("grpPesquisa"));
    auto* grade = new QGridLayout(grpPesquisa);
    strValor = LinhaRotulada(
        grade, 0, 0, Rotulo(grpPesquisa, QStringLiteral("lblValor"), QStringLiteral("Valor")),
        new TEdit(grpPesquisa, QStringLiteral("strValor")));
    btnPesquisar =
        BotaoTexto(grpPesquisa, QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"));
    // In a dialog an auto-default button would also react to Enter, which the key event of
    // strValor already handles.
    btnPesquisar->setAutoDefault(false);
    grade->addWidget(btnPesquisar, 0, 2);
    auto* modos = new QHBoxLayout;
    rbCodigo = new QRadioButton(QStringLiteral("Código"), grpPesquisa);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbTexto = new QRadioButton(QStringLiteral("Texto"), grpPesquisa);
    rbTexto->setObjectName(QStringLiteral("rbTexto"));
    rbTexto->setChecked(true);
    modos->addWidget(rbCodigo);
    modos->addWidget(rbTexto);
    modos->addStretch();
    grade->addLayout(modos, 1, 1, 1, 2);
    cklPesquisa2 = new QListWidget(grpPesquisa);
    cklPesquisa2->setObjectName(QStringLiteral("cklPesquisa2"));
    cklPesquisa2->setFlow(QListView::LeftToRight);
    cklPesquisa2->setMaximumHeight(32);
    // No column starts ticked although text search is the default mode, so the user has to tick
    // one before the first text search.
    for (const CampoPesquisa& c : kCamposPesquisa) {
        auto* item = new QListWidgetItem(QString::fromUtf8(c.item), cklPesquisa2);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    grade->addWidget(cklPesquisa2, 2, 1, 1, 2);
    panNumOcorrencias = new QWidget(grpPesquisa);
    panNumOcorrencias->setObjectName(QStringLiteral("panNumOcorrencias"));
    auto* painel = new QHBoxLayout(panNumOcorrencias);
    painel->setContentsMargins(0, 0, 0, 0);
    btnVoltar = BotaoTexto(panNumOcorrencias, QStringLiteral("btnVoltar"), QStringLiteral("<<"));
    lblNumOcorrencias = Rotulo(panNumOcorrencias, QStringLiteral("lblNumOcorrencias"), QString());
    btnAvancar = BotaoTexto(panNumOcorrencias, QStringLiteral("btnAvancar"), QStringLiteral(">>"));
    for (QPushButton* b : {btnVoltar, btnAvancar}) b->setAutoDefault(false);
    painel->addWidget(btnVoltar);
    painel->addWidget(lblNumOcorrencias, 1, Qt::AlignCenter);
    painel->addWidget(btnAvancar);
    // Appears only while a search has results to step through.
    panNumOcorrencias->hide();
    grade->addWidget(panNumOcorrencias, 3, 0, 1, 3);
}

// To be called before the window is shown, because FormShow then loads the class and competence of
// the opened case. ProcessoEsperadoId records the case the form was prepared for; AlternarClick
// does not change it, and the save hands the rules both this id and the loaded one.
void TFormAlterarCompetenciaClasseCNJ::Preparar(int comarcaId, int processoId) {
    ProcessoEsperadoId = processoId;
    AbrirProcesso(processoId);
    intMunicipioComarcaId->setText(QString::number(comarcaId));
}

// ---------------------------------------------------------------- showing

void TFormAlterarCompetenciaClasseCNJ::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    // Opened before the combo receives it. The form is the query's parent, so it stays alive while
    // the combo uses it.
    qryCompetencia->Open();
    strCompetencia->DefinirConsulta(*qryCompetencia);
}

void TFormAlterarCompetenciaClasseCNJ::FormShow() {
    TFormBasicoProcesso::FormShow();
    // Done after the base class has run, so the button is enabled whatever state the base left it
    // in.
    Salvar->setEnabled(true);
    intCompetenciaId->setFocus();
    CarregarProcesso();
}

void TFormAlterarCompetenciaClasseCNJ::CarregarProcesso() {
    // Also runs after a switch of case, so everything below is overwritten, with empty text or 0
    // when the case is not found.
    ReabrirDoProcesso(*SqlPrincipal);
    const bool achou = !SqlPrincipal->IsEmpty();
    const auto texto = [&](const char* coluna) {
        return achou ? SqlPrincipal->FieldByName(coluna).AsString() : QString();
    };
    classeAtual_ = achou ? SqlPrincipal->FieldByName("intClasseCNJId").AsInteger() : 0;
    // Kept for CompetenciaDoCartorio, which checks the competence against the registry office of
    // the case on screen.
    cartorioId_ = achou ? SqlPrincipal->FieldByName("intCartorioId").AsInteger() : 0;
    intClasseCNJId->setText(texto("intClasseCNJId"));
    // Only the text changes and no tree is built yet. Leaving the field with a code other than
    // competenciaAceita_ is what accepts it and builds the tree.
    intCompetenciaId->setText(texto("intCompetenciaId"));
    // Takes the same form as a leaf of the tree, with the name in capitals: "Monitória" with id 40
    // gives "MONITÓRIA - 40".
    strClasseCNJ->setText(classeAtual_ > 0 ? texto("strClasseCNJ").toUpper() +
                                                 QStringLiteral(" - ") + texto("intClasseCNJId")
                                           : QString());
    strClasseCNJDescricao->setPlainText(texto("strClasseCNJDescricao"));
}

// ---------------------------------------------------------------- competence

void TFormAlterarCompetenciaClasseCNJ::intCompetenciaIdExit() {
    const QString codigo = intCompetenciaId->text().trimmed();
    // Passing through the field without changing the code neither queries again nor rebuilds the
    // tree, so the node chosen there is kept.
    if (codigo.isEmpty() || codigo == competenciaAceita_) return;
    // Recorded before the lookup, because the message box and the setFocus below move the focus
    // and could bring the same code back here. An unknown code is therefore reported once, until
    // the text changes.
    competenciaAceita_ = codigo;
    Query consulta(Sessao().Conexao, kSqlCompetencia);
    consulta.ParamByName("intCompetenciaId") = codigo.toInt();
    consulta.Open();
    if (consulta.IsEmpty()) {
        MensagemInformacao(QStringLiteral("Competência inexistente. Tente novamente."));
        intCompetenciaId->setFocus();
        return;
    }
    AceitarCompetencia(consulta.FieldByName("intCompetenciaId").AsInteger(),
                       consulta.FieldByName("strCompetencia").AsString());
    // Building the tree leaves the focus on it; after a typed code the user goes on to the search
    // value instead.
    strValor->setFocus();
}

void TFormAlterarCompetenciaClasseCNJ::strCompetenciaCloseUp() {
    const QString id = strCompetencia->LookupValue();
    if (id.isEmpty()) return;
    intCompetenciaId->setText(id);
    // Marks the code as accepted, so that a later exit from the code field does not build the same
    // tree again.
    competenciaAceita_ = id;
    AceitarCompetencia(id.toInt(), strCompetencia->DisplayValue());
}

void TFormAlterarCompetenciaClasseCNJ::AceitarCompetencia(int competenciaId, const QString&) {
    // Comes from both ways of choosing, so the combo matches a typed code too. The search and the
    // save read the competence from the combo, not from the code field.
    strCompetencia->SetLookupValue(QString::number(competenciaId));
    MontarArvoreClasseCNJ(competenciaId);
}

bool TFormAlterarCompetenciaClasseCNJ::CompetenciaDoCartorio(int competenciaId) const {
    Query consulta(Sessao().Conexao, kSqlCompetenciaDoCartorio);
    consulta.ParamByName("intCompetenciaId") = competenciaId;
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intCartorioId") = cartorioId_;
    consulta.Open();
    // One row is enough: the query only tells whether the office takes the competence, not how
    // often.
    return !consulta.IsEmpty();
}

// ---------------------------------------------------------------- the tree

void TFormAlterarCompetenciaClasseCNJ::LimparDetalhes() {
    // The class id, its caption and its description are left alone; callers that need them empty
    // clear them separately.
    for (TEdit* e : {strDispositivoLegal, strArtigo, strSigla}) e->clear();
    strGlossario->clear();
}

int TFormAlterarCompetenciaClasseCNJ::ClasseDoNo(const QTreeWidgetItem* no) {
    return ClasseDoNoDaArvore(no);
}

QTreeWidgetItem* TFormAlterarCompetenciaClasseCNJ::NoDaClasse(int classeId) const {
    // A class without a node in the current tree gives a null pointer, which callers must test.
    return nosDaClasse_.value(classeId);
}

void TFormAlterarCompetenciaClasseCNJ::MontarArvoreClasseCNJ(int competenciaId) {
    CursorEspera ampulheta;
    LimparDetalhes();
    ArvoreClasseCNJ->hide();
    {
        // Clearing would change the current item and run ArvoreClasseCNJClick on a tree being
        // emptied.
        const QSignalBlocker bloqueio(ArvoreClasseCNJ);
        ArvoreClasseCNJ->clear();
    }
    // The nodes it points to were deleted by the clear above, so it is emptied before the query,
    // which may throw.
    nosDaClasse_.clear();
    // The results belong to the previous competence, and their classes may have no node in the new
    // tree.
    pesquisa_.reset();
    panNumOcorrencias->hide();

    Query consulta(Sessao().Conexao, SqlArvoreClassesCompetencia());
    consulta.ParamByName("intCompetenciaId") = competenciaId;
    consulta.Open();
    {
        // Keeps the click handler, and its query for details, from running while nodes are added
        // and sorted.
        const QSignalBlocker bloqueio(ArvoreClasseCNJ);
        nosDaClasse_ = MontarArvoreClassesCompetencia(consulta, ArvoreClasseCNJ);
    }
    ArvoreClasseCNJ->show();
    // The tree is already sorted, so this is the first root in alphabetical order. Signals are
    // active again, so making it current runs ArvoreClasseCNJClick. A competence without classes
    // leaves the tree empty and the focus where it was.
    if (QTreeWidgetItem* primeiro = ArvoreClasseCNJ->topLevelItem(0)) {
        ArvoreClasseCNJ->setCurrentItem(primeiro);
        ArvoreClasseCNJ->setFocus();
    }
}

void TFormAlterarCompetenciaClasseCNJ::ArvoreClasseCNJClick() {
    QTreeWidgetItem* no = ArvoreClasseCNJ->currentItem();
    const int classe = ClasseDoNo(no);
    if (!no || classe <= 0) return;
    // A node with children only groups classes and cannot be chosen. Its caption and details are
    // emptied but intClasseCNJId keeps its value, which is why the save also looks at the current
    // node through NoComFilhos.
    if (no->childCount() > 0) {
        LimparDetalhes();
        strClasseCNJ->clear();
        strClasseCNJDescricao->clear();
        return;
    }
    // Stored before the query, so the choice does not depend on the details being readable.
    intClasseCNJId->setText(QString::number(classe));
    try {
        Query consulta(Sessao().Conexao, kSqlDetalhesClasse);
        consulta.ParamByName("intClasseCNJId") = classe;
        consulta.Open();
        if (consulta.IsEmpty()) return;
        strDispositivoLegal->setText(consulta.FieldByName("strDispositivoLegal").AsString());
        strArtigo->setText(consulta.FieldByName("strArtigo").AsString());
        strSigla->setText(consulta.FieldByName("strSigla").AsString());
        strGlossario->setPlainText(consulta.FieldByName("strGlossario").AsString());
        // The text of a leaf already ends in its id, so the caption identifies the class by
        // itself.
        strClasseCNJ->setText(no->text(0));
        strClasseCNJDescricao->setPlainText(
            consulta.FieldByName("strClasseCNJDescricao").AsString());
    } catch (const std::exception&) {
        // The details only inform: when they cannot be read the fields keep
        // what they showed, and the class chosen stands.
    }
}

// ---------------------------------------------------------------- searching

void TFormAlterarCompetenciaClasseCNJ::rbCodigoClick() {
    // The ticks are kept, but a search by code does not read them.
    cklPesquisa2->hide();
}

void TFormAlterarCompetenciaClasseCNJ::btnPesquisarClick() {
    const QString valor = strValor->text().trimmed();
    if (valor.isEmpty()) {
        ShowMessage(QStringLiteral("Digite um valor para a pesquisa."));
        strValor->setFocus();
        return;
    }
    QStringList termos;
    // A search by code uses its single term; a search by text takes one term for each ticked
    // column.
    if (rbCodigo->isChecked()) {
        termos << kTermoCodigo;
    } else {
        // The checked items count even while the list is hidden.
        for (int i = 0; i < cklPesquisa2->count(); ++i)
            if (cklPesquisa2->item(i)->checkState() == Qt::Checked)
                termos << QString::fromUtf8(kCamposPesquisa[i].termo);
    }
    if (termos.isEmpty()) {
        ShowMessage(QStringLiteral("Selecione o(s) campo(s) para a pesquisa."));
        return;
    }
    QString sql = kSqlPesquisa;
    // The mark has to go before the statement is sent, since "--" opens a comment in SQL. With
    // "Classe" and "Artigo" ticked, the parentheses hold "strClasseCNJ ilike :strValor or
    // strArtigo ilike :strValor", so the competence condition applies to both.
    sql.replace(QStringLiteral("--TERMOS"), termos.join(QStringLiteral(" or ")));
    // Held as a member because the two arrow buttons move through the same open result; a new
    // search replaces the old one.
    pesquisa_ = std::make_unique<Query>(Sessao().Conexao, sql);
    pesquisa_->ParamByName("intCompetenciaId") = strCompetencia->LookupValue().toInt();
    // Only the parameter present in the chosen terms is bound. A code that is not a valid int
    // becomes 0. A text matches anywhere and in any letter case, "penal" being sent as "%penal%",
    // and a % or _ typed by the user still acts as a wildcard.
    if (rbCodigo->isChecked())
        pesquisa_->ParamByName("intCodigo") = valor.toInt();
    else
        pesquisa_->ParamByName("strValor") = u'%' + valor + u'%';
    pesquisa_->Open();
    if (pesquisa_->IsEmpty()) {
        // A null pesquisa_ means there is no result to step through, and the arrow handlers test
        // for it.
        pesquisa_.reset();
        panNumOcorrencias->hide();
        ShowMessage(QStringLiteral("Nenhuma Classe encontrada com o termo ") + valor);
        strValor->setFocus();
        return;
    }
    panNumOcorrencias->show();
    pesquisa_->First();
    PesquisaRolou();
}

void TFormAlterarCompetenciaClasseCNJ::PesquisaRolou() {
    if (!pesquisa_) return;
    // Shows the position within the whole result, for example "Item 2 de 7".
    lblNumOcorrencias->setText(
        QStringLiteral("Item %1 de %2").arg(pesquisa_->RecNo()).arg(pesquisa_->RecordCount()));
    if (QTreeWidgetItem* no = NoDaClasse(pesquisa_->FieldByName("intClasseCNJId").AsInteger())) {
        // Making the node current also loads its details through currentItemChanged, so stepping
        // through results chooses classes as a click does.
        ArvoreClasseCNJ->setCurrentItem(no);
        ArvoreClasseCNJ->scrollToItem(no);
        ArvoreClasseCNJ->setFocus();
    }
}

void TFormAlterarCompetenciaClasseCNJ::btnVoltarClick() {
    if (!pesquisa_) return;
    pesquisa_->Prior();
    PesquisaRolou();
}

void TFormAlterarCompetenciaClasseCNJ::btnAvancarClick() {
    if (!pesquisa_) return;
    pesquisa_->Next();
    // Next can move past the last row, where there is no class to read. Going back to the last row
    // makes ">>" on item 7 of 7 stay there.
    if (pesquisa_->Eof()) pesquisa_->Last();
    PesquisaRolou();
}

// ---------------------------------------------------------------- switching case

void TFormAlterarCompetenciaClasseCNJ::AlternarClick() {
    QString resposta;
    // Cancelling the box or confirming it empty leaves the current case untouched.
    if (!InputQuery(QStringLiteral("Selecione um processo"),
                    QStringLiteral("Digite o número do processo : "), resposta))
        return;
    resposta = resposta.trimmed();
    if (resposta.isEmpty()) return;
    Query consulta(Sessao().Conexao, kSqlProcessoDigitado);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("strNumero") = resposta;
    consulta.Open();
    // A number that matches nothing gives an empty id, which goes through the same sector test and
    // message as a case of another sector.
    const QString id =
        consulta.IsEmpty() ? QString() : consulta.FieldByName("intProcessoId").AsString();
    if (!ProcessoPertenceSetor(id)) {
        MensagemAviso(QStringLiteral("Processo não existe ou não pertence a esta secretaria."));
        return;
    }
    // The case is opened first, the common data shown next, and the class and competence are read
    // last, replacing those of the previous case.
    AbrirProcesso(id.toInt());
    MostrarDadosProcesso(id.toInt());
    CarregarProcesso();
}

// ---------------------------------------------------------------- saving

void TFormAlterarCompetenciaClasseCNJ::SalvarClick() {
    TSessao& sessao = Sessao();
    // Collects everything the rules need, so that RecusaAlteracaoClasse can decide without
    // touching widgets or the database.
    DadosAlteracaoClasse dados;
    dados.ProcessoEsperado = ProcessoEsperadoId;
    dados.ProcessoCarregado = ProcessoId();
    dados.Competencia = strCompetencia->DisplayValue();
    dados.CompetenciaId = strCompetencia->LookupValue().toInt();
    dados.ArvoreComNos = ArvoreClasseCNJ->topLevelItemCount() > 0;
    const QTreeWidgetItem* no = ArvoreClasseCNJ->currentItem();
    // Having no current node counts the same as standing on a grouping node: no class is chosen.
    dados.NoComFilhos = !no || no->childCount() > 0;
    dados.ClasseAtual = classeAtual_;
    // Comes from the hidden field, not from the tree, so it may still be the class loaded with the
    // case.
    dados.ClasseEscolhida = intClasseCNJId->text().toInt();
    dados.Motivo = strMotivo->toPlainText();
    // The registry office is queried only when the loaded case is the expected one and a
    // competence is chosen; otherwise the field keeps its initial value.
    if (dados.ProcessoCarregado == dados.ProcessoEsperado && dados.CompetenciaId > 0)
        dados.CompetenciaDoCartorio = CompetenciaDoCartorio(dados.CompetenciaId);
    // Asked before the rules run, because the user's answer is one of the values they judge.
    if (PerguntarJuizadoEspecial(dados))
        dados.JuizadoConfirmado = Confirmar(kJuizadoEspecial, TipoMensagem::Aviso);
    if (const std::optional<Recusa> recusa = RecusaAlteracaoClasse(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }

    Query gravado(sessao.Conexao, kSqlGravado);
    gravado.ParamByName("intProcessoId") = dados.ProcessoCarregado;
    gravado.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    gravado.Open();
    // When class and competence are already stored as chosen, the procedure is not called; the
    // window stays open and ClasseAlterada is not set.
    if (!gravado.IsEmpty() &&
        AlteracaoSemEfeito(gravado.FieldByName("intClasseCNJId").AsInteger(),
                           gravado.FieldByName("intCompetenciaId").AsInteger(),
                           dados.ClasseEscolhida, dados.CompetenciaId))
        return;

    Query chamada(sessao.Conexao, kSqlAlterar);
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("intProcessoId") = dados.ProcessoCarregado;
    // Without a class id above 0 the procedure receives null instead of a 0 that could be taken
    // for an id.
    if (dados.ClasseEscolhida > 0)
        chamada.ParamByName("NovaClasseCNJId") = dados.ClasseEscolhida;
    else
        chamada.ParamByName("NovaClasseCNJId").Clear();
    chamada.ParamByName("NovaCompetenciaId") = dados.CompetenciaId;
    chamada.ParamByName("strObservacao") = dados.Motivo.trimmed();
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    // The lambda confines the wait cursor to the call, so it is gone before any message box opens.
    const RespostaProcedimento resposta = [&] {
        CursorEspera ampulheta;
        return ChamarProcedimento(chamada, {"interro", "msg"});
    }();
    // On a refusal the window stays open with the choices and the reason still in place.
    if (!resposta.Ok()) {
        MostrarRecusa(resposta, QStringLiteral("Não foi possível alterar a Classe CNJ!"));
        return;
    }
    ShowMessage(QStringLiteral("Operação feita com sucesso"));
    // Set after the procedure has succeeded and before the window closes, so it is already true
    // when closing begins.
    ClasseAlterada = true;
    FecharClick();
}
