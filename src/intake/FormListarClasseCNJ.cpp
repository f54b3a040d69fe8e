/*
 * Shows the national classes of one competence as a tree, to browse or to pick from, and offers a
 * small dialog that chooses the competence first. The TArvoreClasses object drives the tree and
 * the detail boxes; the form wires it to its widgets at creation and gives it the competence on
 * show. A class is reached by the search box or through an old action type, whose mapped class is
 * then selected in the tree as if clicked. Whether btnSelecionar is enabled decides between
 * picking and browsing, since F11 and the double click both test it.
 */
#include "intake/FormListarClasseCNJ.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "framework/ArvoreClasses.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/PesquisaClasse.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlCompetencias = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by strCompetencia");

const QString kSqlNaturezas =
    QStringLiteral("select intNaturezaId, strNatureza from tblNatureza order by intNaturezaId");

// The action types of a nature, through the old classes the nature holds.
const QString kSqlTiposAcao = QStringLiteral(
    "select ta.intTipoAcaoId, ta.strTipoAcao, c.strClasse, n.intNaturezaId, n.strNatureza"
    "  from tblTipoAcao ta"
    "  join tblClasseTipoAcao cta on cta.intTipoAcaoId = ta.intTipoAcaoId"
    "  join tblClasse c on c.intClasseId = cta.intClasseId"
    "  join tblNaturezaClasse nc on nc.intClasseId = c.intClasseId"
    "  join tblNatureza n on n.intNaturezaId = nc.intNaturezaId"
    " where n.intNaturezaId = :intNaturezaId"
    " order by c.strClasse, ta.strTipoAcao, ta.intTipoAcaoId");

// The national classes an action type maps to, lowest id first.
const QString kSqlClassesDoTipoAcao = QStringLiteral(
    "select c.intClasseCNJId, FDescricaoClasseCNJ(c.intClasseCNJId) as strclassecnj,"
    "       c.strClasseCNJ as strNomeClasse"
    "  from tblTipoAcaoClasseCNJ tc"
    "  join tblClasseCNJ c on c.intClasseCNJId = tc.intClasseCNJId"
    " where tc.intTipoAcaoId = :intTipoAcaoId"
    " order by c.intClasseCNJId");

// The box is read-only because its text comes from the tree object, which gets it through
// LigarDetalhes in FormCreate.
QLineEdit* Detalhe(QWidget* pai, const char* nome) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

TFormListarClasseCNJ::TFormListarClasseCNJ(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormListarClasseCNJ"));
    setWindowTitle(QStringLiteral("Lista de Classes CNJ"));
    Titulo->setText(QStringLiteral("Lista de Classes CNJ"));
    btnSelecionar =
        NovoBotao(ToolBar2, QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar (F11)"));
    connect(btnSelecionar, &QToolButton::clicked, this, [this] { btnSelecionarClick(); });
    arvore_ = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    lblCompetencia = Rotulo(AreaCliente, QStringLiteral("lblCompetencia"), QString());
    ArvoreClasseCNJ = new QTreeWidget(AreaCliente);
    ArvoreClasseCNJ->setObjectName(QStringLiteral("ArvoreClasseCNJ"));
    ArvoreClasseCNJ->setHeaderHidden(true);
    connect(ArvoreClasseCNJ, &QTreeWidget::itemDoubleClicked, this,
            [this] { ArvoreClasseCNJDblClick(); });
    // The box gets a function and not a pointer, so it can ask for the tree when it needs it; the
    // tree object above is made first and is there to be found.
    gbPesquisa = new TCaixaPesquisaClasse(AreaCliente, [this] { return arvore_.get(); });
    strDispositivoLegal = Detalhe(AreaCliente, "strDispositivoLegal");
    strArtigo = Detalhe(AreaCliente, "strArtigo");
    strSigla = Detalhe(AreaCliente, "strSigla");
    strGlossario = new QPlainTextEdit(AreaCliente);
    strGlossario->setObjectName(QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    memClasseCNJ = new QPlainTextEdit(AreaCliente);
    memClasseCNJ->setObjectName(QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);

    gbTipoAcao = new QGroupBox(
        QStringLiteral("Localizar Classe CNJ por Tipo Ação (Classificação Antiga)"), AreaCliente);
    gbTipoAcao->setObjectName(QStringLiteral("gbTipoAcao"));
    lcbNatureza = new TwwDBLookupCombo(gbTipoAcao, QStringLiteral("lcbNatureza"));
    lcbNatureza->LookupField = QStringLiteral("intNaturezaId");
    lcbNatureza->Selected = {QStringLiteral("strNatureza")};
    connect(lcbNatureza, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { lcbNaturezaChange(); });
    lcbTipoAcao = new TwwDBLookupCombo(gbTipoAcao, QStringLiteral("lcbTipoAcao"));
    lcbTipoAcao->LookupField = QStringLiteral("intTipoAcaoId");
    lcbTipoAcao->Selected = {QStringLiteral("strTipoAcao")};
    connect(lcbTipoAcao, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { lcbTipoAcaoCloseUp(); });
    wwDBEdit1 = new QLineEdit(gbTipoAcao);
    wwDBEdit1->setObjectName(QStringLiteral("wwDBEdit1"));
    // Lets through digits and commas, or nothing at all, so the lookup on leaving the box never
    // sees letters.
    wwDBEdit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), wwDBEdit1));
    wwDBEdit1->setMaximumWidth(80);
    connect(wwDBEdit1, &QLineEdit::editingFinished, this, [this] { wwDBEdit1Exit(); });
    btnPesquisarTipoAcao =
        BotaoTexto(gbTipoAcao, QStringLiteral("btnPesquisarTipoAcao"), QStringLiteral("Pesquisar"));
    btnPesquisarTipoAcao->setAutoDefault(false);
    connect(btnPesquisarTipoAcao, &QPushButton::clicked, this,
            [this] { btnPesquisarTipoAcaoClick(); });
    DBMemo1 = new QPlainTextEdit(gbTipoAcao);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(60);
    auto* gradeTipo = new QGridLayout(gbTipoAcao);
    gradeTipo->addWidget(new QLabel(QStringLiteral("Natureza:"), gbTipoAcao), 0, 0);
    gradeTipo->addWidget(lcbNatureza, 0, 1, 1, 3);
    gradeTipo->addWidget(new QLabel(QStringLiteral("Tipo Ação:"), gbTipoAcao), 1, 0);
    gradeTipo->addWidget(wwDBEdit1, 1, 1);
    gradeTipo->addWidget(lcbTipoAcao, 1, 2);
    gradeTipo->addWidget(btnPesquisarTipoAcao, 1, 3);
    gradeTipo->addWidget(DBMemo1, 2, 0, 1, 4);
    gradeTipo->setColumnStretch(2, 1);

    auto* grade = new QGridLayout(AreaCliente);
    grade->addWidget(lblCompetencia, 0, 0, 1, 2);
    grade->addWidget(gbPesquisa, 1, 0, 1, 2);
    grade->addWidget(gbTipoAcao, 12, 0, 1, 2);
    grade->addWidget(ArvoreClasseCNJ, 2, 0, 9, 1);
    const struct {
        const char* rotulo;
        QWidget* controle;
    } detalhes[] = {{"Classe", memClasseCNJ},
                    {"Dispositivo Legal", strDispositivoLegal},
                    {"Artigo", strArtigo},
                    {"Sigla", strSigla},
                    {"Glossário", strGlossario}};
    // Each detail takes two rows, a label and its control: Classe gets 2 and 3, and Glossário, the
    // fifth, gets 10 and 11. The old-type group sits at row 12 right after them, so a sixth detail
    // would need that group moved down to row 14. The tree spans rows 2 to 10 in the other column.
    int linha = 2;
    for (const auto& d : detalhes) {
        grade->addWidget(new QLabel(QString::fromUtf8(d.rotulo), AreaCliente), linha++, 1);
        grade->addWidget(d.controle, linha++, 1);
    }
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    resize(860, 560);
}

TFormListarClasseCNJ::~TFormListarClasseCNJ() = default;

void TFormListarClasseCNJ::FormCreate() {
    TFormModelo::FormCreate();
    // With a cache at hand, the class data set reads the cache's file and is checked by the cache
    // before it opens. The lambda keeps the bare pointer, so the cache must outlive the last
    // opening of this data set.
    if (TdmXML* cache = dmXML()) {
        cdsXMLClasseCNJ.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        cdsXMLClasseCNJ.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    // The district, the widgets and the data set are attached here, but not the competence: the
    // opener sets Competencia on the finished form, and FormShow passes it on.
    arvore_->ComarcaId = Sessao().ComarcaId;
    arvore_->LigarArvore(ArvoreClasseCNJ);
    // This form has no label for the total, so the second place is null; the appeal form passes
    // its lblTotal there.
    arvore_->LigarDetalhes(gbPesquisa->AcrescentarResultado(), nullptr, memClasseCNJ, strGlossario,
                           strArtigo, strDispositivoLegal, strSigla);
    arvore_->LigarDataSet(&cdsXMLClasseCNJ);
    arvore_->OnClasseSelecionada = [this](QTreeWidget*) { ArvoreClasseCNJClick(); };
    if (TdmXML* cache = dmXML()) {
        cache->FiltrarLookup(lcbNatureza, cache->cdsXMLNatureza, {});
    } else {
        // Without a cache the natures are read from the database instead, so the combo is filled
        // either way.
        Query naturezas(Sessao().Conexao, kSqlNaturezas);
        naturezas.Open();
        lcbNatureza->DefinirConsulta(naturezas);
    }
}

void TFormListarClasseCNJ::FormShow() {
    TFormModelo::FormShow();
    // Zero, the default, means the opener gave no competence; the tree is then left as FormCreate
    // wired it.
    if (Competencia > 0) arvore_->SetCompetencia(Competencia);
    gbPesquisa->strValor->setFocus();
}

void TFormListarClasseCNJ::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_F11 && btnSelecionar->isEnabled()) {
        // Key is held by reference, so zeroing it tells the caller the key is used up. With the
        // button disabled, F11 goes on to the base form like other keys.
        Key = 0;
        btnSelecionarClick();
        return;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// A leaf is a class to choose; a node with children shows nothing.
void TFormListarClasseCNJ::ArvoreClasseCNJClick() {
    if (arvore_->ClasseValidaSelecionada()) {
        // The number a leaf carries is its class id, the same one SelecionarNoDaClasse compares;
        // for class 120 ClasseSelecionada becomes the text "120".
        ClasseSelecionada =
            QString::number(TArvoreClasses::EstadoDoNo(ArvoreClasseCNJ->currentItem()));
        arvore_->MostrarDetalhesClasse();
    } else {
        for (QLineEdit* e : {strDispositivoLegal, strArtigo, strSigla}) e->clear();
        strGlossario->clear();
        memClasseCNJ->clear();
    }
}

void TFormListarClasseCNJ::ArvoreClasseCNJDblClick() {
    if (btnSelecionar->isEnabled()) btnSelecionarClick();
}

void TFormListarClasseCNJ::btnSelecionarClick() {
    // This only marks the choice. The id was stored by ArvoreClasseCNJClick, so the opener reads
    // ClasseSelecionada once the form has closed.
    Selecionado = true;
    Close();
}

// ---------------------------------------------------------------- by the old action type

// A nature chosen: its action types, none chosen yet.
void TFormListarClasseCNJ::lcbNaturezaChange() {
    // The type, code and description are cleared first, so nothing of the former nature stays on
    // screen if the query below fails or finds no type.
    lcbTipoAcao->SetLookupValue({});
    wwDBEdit1->clear();
    DBMemo1->clear();
    // An empty lookup value does not convert, so ok stays false and the type list is emptied, not
    // left with the former nature's rows.
    bool ok = false;
    const int natureza = lcbNatureza->LookupValue().toInt(&ok);
    if (!ok) {
        lcbTipoAcao->DefinirLinhas({});
        return;
    }
    // The join runs through the old classes, so a type linked to two classes of the nature comes
    // back as two rows with the same intTipoAcaoId.
    Query tipos(Sessao().Conexao, kSqlTiposAcao);
    tipos.ParamByName("intNaturezaId") = natureza;
    tipos.Open();
    lcbTipoAcao->DefinirConsulta(tipos);
}

void TFormListarClasseCNJ::lcbTipoAcaoCloseUp() {
    // The code box and the list mirror each other: a choice in the list writes the code here, and
    // leaving the box looks the code up. setText does not emit editingFinished, so this write does
    // not set off wwDBEdit1Exit.
    wwDBEdit1->setText(lcbTipoAcao->LookupValue());
}

void TFormListarClasseCNJ::wwDBEdit1Exit() {
    const QString codigo = wwDBEdit1->text().trimmed();
    // An emptied box leaves the list's choice standing.
    if (!codigo.isEmpty()) lcbTipoAcao->SetLookupValue(codigo);
}

// The classes the chosen type maps to: the first one's description in the
// memo (its name as the hint), and its node chosen in the tree.
void TFormListarClasseCNJ::btnPesquisarTipoAcaoClick() {
    DBMemo1->clear();
    DBMemo1->setToolTip(QString());
    // One flag covers both misses: with no current row the conversion is skipped and ok keeps its
    // false, and a value that is not a number sets it to false too.
    bool ok = false;
    const int tipo = lcbTipoAcao->currentIndex() < 0 ? 0 : lcbTipoAcao->LookupValue().toInt(&ok);
    if (!ok) return;
    Query classes(Sessao().Conexao, kSqlClassesDoTipoAcao);
    classes.ParamByName("intTipoAcaoId") = tipo;
    classes.Open();
    // A type with no mapped class leaves the memo and its hint cleared and the tree where it was.
    if (classes.Eof()) return;
    classes.First();
    // The rows come lowest class id first, so a type mapped to classes 75 and 40 shows 40, and the
    // tree is asked for that one alone.
    DBMemo1->setPlainText(classes.FieldByName("strclassecnj").AsString());
    DBMemo1->setToolTip(classes.FieldByName("strNomeClasse").AsString());
    SelecionarNoDaClasse(classes.FieldByName("intClasseCNJId").AsInteger());
}

// Walks the nodes in tree order, collapsed branches included, until one carries the class id. It
// returns false when the loaded tree has no such node; the selection then stays put, though the
// memo already shows the description.
bool TFormListarClasseCNJ::SelecionarNoDaClasse(int classeId) {
    for (QTreeWidgetItemIterator it(ArvoreClasseCNJ); *it; ++it) {
        if (TArvoreClasses::EstadoDoNo(*it) != classeId) continue;
        ArvoreClasseCNJ->setCurrentItem(*it);
        (*it)->setSelected(true);
        // Scrolling to an item also opens the collapsed branches above it, so the chosen class is
        // visible.
        ArvoreClasseCNJ->scrollToItem(*it);
        ArvoreClasseCNJ->setFocus();
        // As a click: the details show and "&Selecionar (F11)" takes it.
        arvore_->ArvoreClick();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the competence chooser

TFormEscolherCompetencia::TFormEscolherCompetencia(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormEscolherCompetencia"));
    setWindowTitle(QStringLiteral("Escolher Competência"));
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodigo));
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] { edtCodigoExit(); });
    intCompetenciaId = new TwwDBLookupCombo(this, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->LookupField = QStringLiteral("intCompetenciaId");
    connect(intCompetenciaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intCompetenciaIdCloseUp(); });
    btnListar = BotaoTexto(this, QStringLiteral("btnListar"), QStringLiteral("&Listar"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnListar, &QPushButton::clicked, this, [this] { btnListarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    grade->addWidget(edtCodigo, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Competência:"), this), 1, 0);
    grade->addWidget(intCompetenciaId, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {btnListar, btnCancelar}) {
        // Enter in the code box should end the edit, which looks the code up, and not press a
        // button at the same time.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(grade);
    corpo->addLayout(botoes);
    resize(420, 140);
    new TGeometriaJanela(this);
}

void TFormEscolherCompetencia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFormEscolherCompetencia::FormShow() {
    // The list is read anew on each show, so competences added since the last one appear.
    Query competencias(Sessao().Conexao, kSqlCompetencias);
    competencias.Open();
    intCompetenciaId->DefinirConsulta(competencias);
}

void TFormEscolherCompetencia::edtCodigoExit() {
    // Leaving the box also ends an edit, so without this test just passing through it empty would
    // reset the list's choice.
    if (edtCodigo->text().trimmed().isEmpty()) return;
    intCompetenciaId->SetLookupValue(edtCodigo->text().trimmed());
}

void TFormEscolherCompetencia::intCompetenciaIdCloseUp() {
    // The code follows the list, and the background that btnListarClick sets for a missing choice
    // is taken off again.
    edtCodigo->setText(intCompetenciaId->LookupValue());
    intCompetenciaId->setStyleSheet(QString());
}

void TFormEscolherCompetencia::btnListarClick() {
    // A code in the box is not enough: the combo must also show a name, hold a value and have a
    // current row, because the class list takes its competence from the combo.
    if (edtCodigo->text().trimmed().isEmpty() ||
        intCompetenciaId->currentText().trimmed().isEmpty() ||
        intCompetenciaId->LookupValue().trimmed().isEmpty() ||
        intCompetenciaId->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Você deve selecionar uma competência !"));
        intCompetenciaId->setStyleSheet(QStringLiteral("background-color: #87CEEB"));
        return;
    }
    auto classes = TFormModelo::Criar<TFormListarClasseCNJ>(this);
    // Set before exec, since FormShow loads the tree from Competencia. Disabling the button turns
    // the list into a browsing one, so nothing is read back from it afterwards.
    classes->Competencia = intCompetenciaId->LookupValue().toInt();
    classes->btnSelecionar->setEnabled(false);
    classes->lblCompetencia->setText(intCompetenciaId->currentText());
    classes->exec();
}
