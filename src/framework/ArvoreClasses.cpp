/*
 * Builds a tree of procedural classes from a filtered in-memory list and keeps the two in step
 * both ways. A click or arrow key narrows the list to the node's class, while a scroll of the list
 * during a search selects the node of the row reached. Rows and nodes meet through an index keyed
 * by the class description, which is emptied whenever the tree is. Nearly all the work goes
 * through the one shared list, so each step leaves its own filter and current row behind, and the
 * search flag must be right before the list is reopened.
 */
#include "framework/ArvoreClasses.h"

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "framework/DataSetMemoria.h"
#include "framework/MaiusculasSemAcento.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The competences of the district's courts; "--CARTORIO" is where the filter by
// one registry office goes.
const QString kSqlCompetenciasDoCartorio = QStringLiteral(
    "select cvara.intCompetenciaId from tblCompetenciaVara cvara\n"
    "  join tblVaraCartorio vcart on vcart.intVaraId = cvara.intVaraId\n"
    "   and vcart.intMunicipioComarcaId = cvara.intMunicipioComarcaId\n"
    " where cvara.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "--CARTORIO\n"
    " group by cvara.intCompetenciaId\n order by cvara.intCompetenciaId");

// Continues the where clause of the query above, in place of its marker line.
const QString kFiltroCartorio = QStringLiteral("   and vcart.intCartorioId = :intCartorioId");
// clang-format on

// Where a node keeps what the list's row said of its class.
constexpr int kPapelClasse = Qt::UserRole;             // class id (state index)
constexpr int kPapelClassificacao = Qt::UserRole + 1;  // classification (image index)

const QString kCampoClasse = QStringLiteral("strClasseCNJ");
const QString kCampoArtigo = QStringLiteral("strArtigo");
const QString kCampoDispositivo = QStringLiteral("strDispositivoLegal");
const QString kCampoGlossario = QStringLiteral("strGlossario");
const QString kCampoSigla = QStringLiteral("strSigla");
const QString kCampoDescricao = QStringLiteral("strClasseCNJDescricao");

// A field the list does not have reads as empty text here and as 0 in InteiroDoCampo, so a list
// without some column still works.
QString TextoDoCampo(const DataSetMemoria& dados, const QString& campo) {
    const auto valor = dados.FindField(campo);
    return valor ? valor->AsString() : QString();
}

int InteiroDoCampo(const DataSetMemoria& dados, const QString& campo) {
    const auto valor = dados.FindField(campo);
    return valor ? valor->AsInteger() : 0;
}

}  // namespace

ErroArvoreClasses::ErroArvoreClasses(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

// Finds a node by its class description. The tree owns the nodes, so clearing the tree leaves
// these pointers dangling: the two are always emptied together.
struct TArvoreClasses::IndiceNos {
    QHash<QString, QTreeWidgetItem*> nos;
};

TArvoreClasses::TArvoreClasses(Conexao& conexao, QObject* pai) : QObject(pai), conexao_(conexao) {}

TArvoreClasses::~TArvoreClasses() {
    Limpar();
    // The list usually outlives this controller (the cache's lists live for
    // the whole run): it must not call back into a controller that is gone.
    if (dados_) {
        dados_->AfterScroll = nullptr;
        dados_->OnFilterRecord = nullptr;
    }
    if (arvore_) arvore_->removeEventFilter(this);
}

// ---------------------------------------------------------------- binding

void TArvoreClasses::LigarArvore(QTreeWidget* arvore) {
    // The former tree must let go first, or its clicks and keys would still run this controller
    // against the new one.
    if (arvore_) {
        arvore_->removeEventFilter(this);
        disconnect(arvore_, nullptr, this, nullptr);
    }
    arvore_ = arvore;
    if (!arvore) return;
    arvore->setHeaderHidden(true);
    arvore->setColumnCount(1);
    arvore->setSelectionMode(QAbstractItemView::SingleSelection);
    // The chosen class stays marked while the user works in the search box.
    QPalette paleta = arvore->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight,
                    paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    arvore->setPalette(paleta);
    arvore->installEventFilter(this);
    connect(arvore, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem*, int) { ArvoreClick(); });
    // Collapsing is refused by opening the node again at once.
    connect(arvore, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* no) {
        if (!PermitirRecolher(no)) no->setExpanded(true);
    });
}

void TArvoreClasses::LigarDataSet(DataSetMemoria* dados) {
    if (dados_) {
        dados_->AfterScroll = nullptr;
        dados_->OnFilterRecord = nullptr;
    }
    dados_ = dados;
    if (!dados) return;
    // Both handlers are in place before the list opens. The record filter lets every row pass
    // while no search is active.
    dados->AfterScroll = [this](DataSetMemoria&) { SelecionarNo(); };
    dados->OnFilterRecord = [this](const DataSetMemoria& lista, int linha) {
        return FiltrarRegistro(lista, linha);
    };
    dados->Open();
}

// ---------------------------------------------------------------- building

QString TArvoreClasses::FiltroCompetencia() const {
    return QStringLiteral("intCompetenciaId = %1").arg(Competencia);
}

// The competence is stored first because MontarArvore reads it through FiltroCompetencia. ClasseId
// is kept, so a class that the new tree also holds is selected again.
void TArvoreClasses::SetCompetencia(int competencia) {
    Competencia = competencia;
    MontarArvore();
}

void TArvoreClasses::ReabrirComFiltro(const QString& filtro) {
    dados_->Close();
    dados_->SetFilter(filtro);
    dados_->SetFiltered(true);
    dados_->Open();
}

QTreeWidgetItem* TArvoreClasses::NovoNo(QTreeWidgetItem* pai) {
    // The node takes its data from the list's current row, so the caller must stand on the right
    // one. Without a parent it becomes a root.
    auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore_.data());
    const int classe = InteiroDoCampo(*dados_, QStringLiteral("intClasseCNJId"));
    no->setText(0, QStringLiteral("%1 <%2>").arg(TextoDoCampo(*dados_, kCampoClasse)).arg(classe));
    no->setData(0, kPapelClasse, classe);
    no->setData(0, kPapelClassificacao,
                InteiroDoCampo(*dados_, QStringLiteral("intClassificacaoId")));
    indice_->nos.insert(TextoDoCampo(*dados_, kCampoDescricao), no);
    return no;
}

// One pass over the filtered rows: each row whose parent already has a node
// and that has none yet gets one.
void TArvoreClasses::AdicionarFilhos() {
    for (dados_->First(); !dados_->Eof(); dados_->Next()) {
        const QString descricao = TextoDoCampo(*dados_, kCampoDescricao);
        QTreeWidgetItem* pai =
            indice_->nos.value(TextoDoCampo(*dados_, QStringLiteral("ParentNode")));
        // A class can have several rows, one for each link, and its first row makes the node. The
        // same test keeps the second pass from adding a node twice.
        if (pai && !indice_->nos.contains(descricao)) NovoNo(pai);
    }
}

void TArvoreClasses::MontarArvore() {
    // Must come before the list is walked: an active search would hide rows from the tree, and
    // each scroll would make SelecionarNo select nodes and fire the host's events.
    pesquisa_.ativa = false;
    if (arvore_) arvore_->clear();
    if (!indice_) indice_ = std::make_unique<IndiceNos>();
    indice_->nos.clear();
    if (!dados_ || !arvore_) return;

    // The roots of every competence; below them only the classes of this one.
    ReabrirComFiltro(QStringLiteral("intNivel = 0"));
    // This filter names no competence, so the same root can come up once for each of its links;
    // only the first makes a node.
    for (dados_->First(); !dados_->Eof(); dados_->Next())
        if (!indice_->nos.contains(TextoDoCampo(*dados_, kCampoDescricao))) NovoNo(nullptr);

    ReabrirComFiltro(FiltroCompetencia() + QStringLiteral(" AND intNivel > 0"));
    // A node made in this pass is found by the rows after it, so a list with parents first is
    // complete at once. With the rows C (under B), B (under root A), this pass adds B and the next
    // one C.
    AdicionarFilhos();
    // Rows listed before their parent find it on the second pass.
    AdicionarFilhos();

    arvore_->expandAll();
    if (LabelTotal)
        LabelTotal->setText(QStringLiteral("Classes na lista: %1").arg(indice_->nos.size()));
    SelecionarNo();
    ReselecionarClasse();
}

void TArvoreClasses::ReselecionarClasse() {
    if (ClasseId == 0 || !dados_) return;
    // The class is looked up by id alone, whatever its competence; whether it belongs to this tree
    // is decided by the index. When it has no node, ClasseId keeps its value and nothing is
    // selected.
    dados_->SetFilter(QStringLiteral("intClasseCNJId = %1").arg(ClasseId));
    dados_->SetFiltered(true);
    if (QTreeWidgetItem* no = NoDaDescricao(TextoDoCampo(*dados_, kCampoDescricao))) {
        SelecionarNoDaArvore(no);
        // Reads the list's current row, so it must run before the filter on the class is lifted
        // below.
        MostrarDetalhesClasse();
    }
    dados_->SetFiltered(false);
}

QTreeWidgetItem* TArvoreClasses::NoDaDescricao(const QString& descricao) const {
    if (!indice_ || descricao.isEmpty()) return nullptr;
    return indice_->nos.value(descricao);
}

int TArvoreClasses::EstadoDoNo(const QTreeWidgetItem* no) {
    return no ? no->data(0, kPapelClasse).toInt() : 0;
}

int TArvoreClasses::ImagemDoNo(const QTreeWidgetItem* no) {
    return no ? no->data(0, kPapelClassificacao).toInt() : 0;
}

void TArvoreClasses::SelecionarNoDaArvore(QTreeWidgetItem* no) {
    if (!arvore_) return;
    // Setting the current item by code does not emit itemClicked, so ArvoreClick does not run from
    // here; ArvoreKeyDown calls it itself. Null leaves no current item.
    arvore_->setCurrentItem(no);
    if (no) {
        no->setSelected(true);
        arvore_->scrollToItem(no);
    }
}

// ---------------------------------------------------------------- choosing

void TArvoreClasses::SelecionarClasse(int classeId) {
    // The node is looked up in the tree as it stands, so the tree of Competencia must have been
    // built before. If the class has no node, ClasseId and ClassificacaoId stay as they were and
    // no event fires.
    if (!dados_) return;
    const QString filtroGuardado = dados_->Filter();
    ReabrirComFiltro(FiltroCompetencia() +
                     QStringLiteral(" AND intClasseCNJId = %1").arg(classeId));
    if (QTreeWidgetItem* no = NoDaDescricao(TextoDoCampo(*dados_, kCampoDescricao))) {
        ClasseId = EstadoDoNo(no);
        ClassificacaoId = ImagemDoNo(no);
        // The list still stands on the chosen class while the host's handler runs. The rebuild
        // below deletes every node, so the handler must not keep a pointer to one.
        Disparar(OnClasseDefinida);
    }
    ReabrirComFiltro(filtroGuardado);
    MontarArvore();
}

void TArvoreClasses::ArvoreClick() {
    if (!dados_ || !arvore_) return;
    // A click leaves the search: the search's own filter would hide the
    // clicked class when it is no hit, and the host would read no class.
    pesquisa_.ativa = false;
    pesquisa_.texto.clear();
    pesquisa_.campos.clear();
    pesquisa_.total = 0;
    QTreeWidgetItem* no = arvore_->currentItem();
    // An item can be current without being selected, for instance after a Ctrl+click; it then
    // counts as no node and OnClasseDefinida is not fired.
    if (no && !no->isSelected()) no = nullptr;
    QString filtro = FiltroCompetencia();
    if (no) filtro += QStringLiteral(" AND intClasseCNJId = %1").arg(EstadoDoNo(no));
    ReabrirComFiltro(filtro);
    // The tree shows the roots of every competence, but this filter keeps only the current one.
    // Clicking a root that has no row in it empties the list, and ClasseId becomes 0.
    ClasseId = dados_->IsEmpty() ? 0 : InteiroDoCampo(*dados_, QStringLiteral("intClasseCNJId"));
    Disparar(OnClasseSelecionada);
    if (no && EstadoDoNo(no) > 0) Disparar(OnClasseDefinida);
    MostrarDetalhesClasse();
}

void TArvoreClasses::ArvoreKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (!arvore_ || Shift != Qt::NoModifier || (Key != Qt::Key_Up && Key != Qt::Key_Down)) return;
    // The keys walk the tree as a click would: the class reached becomes
    // the chosen one, with its details.
    QTreeWidgetItem* atual = arvore_->currentItem();
    QTreeWidgetItem* destino = nullptr;
    // With no current node, either key goes to the first root; an empty tree gives null.
    if (!atual)
        destino = arvore_->topLevelItem(0);
    else
        destino = Key == Qt::Key_Up ? arvore_->itemAbove(atual) : arvore_->itemBelow(atual);
    // Zero tells eventFilter that the key is used up. It is set even when there is nowhere to go,
    // so Up on the first node does nothing at all.
    Key = 0;
    if (!destino) return;
    SelecionarNoDaArvore(destino);
    ArvoreClick();
}

bool TArvoreClasses::PermitirRecolher(const QTreeWidgetItem* no) const {
    return no && no->parent() != nullptr;
}

bool TArvoreClasses::ClasseValidaSelecionada() const {
    if (!arvore_ || arvore_->topLevelItemCount() == 0) return false;
    const QTreeWidgetItem* no = arvore_->currentItem();
    // Only the lack of children counts, not the level: a root with nothing below it is accepted
    // too.
    return no && no->isSelected() && no->childCount() == 0;
}

void TArvoreClasses::Disparar(const std::function<void(QTreeWidget*)>& evento) {
    if (evento) evento(arvore_.data());
}

bool TArvoreClasses::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == arvore_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = tecla->key();
        ArvoreKeyDown(codigo, tecla->modifiers());
        // Swallowing the key keeps the tree from moving the selection a second time.
        if (codigo == 0) return true;
    }
    return QObject::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- searching

QString TArvoreClasses::RemoverAcentos(const QString& texto) {
    return MaiusculasSemAcento(texto);
}

void TArvoreClasses::LimparFiltro() {
    pesquisa_.Limpar(dados_, LabelResultado);
}

void TArvoreClasses::PesquisarTexto(const QString& texto, bool porArtigo, bool porClasse,
                                    bool porDispositivoLegal, bool porGlossario) {
    // The previous search is dropped before the columns are checked, so it is gone even when this
    // call throws.
    LimparFiltro();
    if (!pesquisa_.Iniciar(texto, {{porClasse, kCampoClasse},
                                   {porArtigo, kCampoArtigo},
                                   {porDispositivoLegal, kCampoDispositivo},
                                   {porGlossario, kCampoGlossario}}))
        throw ErroArvoreClasses(QStringLiteral("Não foi selecionado nenhum tipo de filtro"));
    if (!dados_) return;
    // Set before the list reopens, since FiltrarRegistro tests the text only while the flag is on;
    // the total is counted after both filters have been applied.
    pesquisa_.ativa = true;
    ReabrirComFiltro(FiltroCompetencia());
    pesquisa_.total = dados_->RecordCount();
}

void TArvoreClasses::PesquisarCodigo(int classeId) {
    LimparFiltro();
    if (classeId == 0) throw ErroArvoreClasses(QStringLiteral("Informe o código do assunto"));
    if (!dados_) return;
    pesquisa_.ativa = true;
    // The id is matched by the list's own filter text, with no column to compare, and the
    // competence still limits the result.
    ReabrirComFiltro(
        QStringLiteral("intClasseCNJId = %1 AND %2").arg(classeId).arg(FiltroCompetencia()));
    pesquisa_.total = dados_->RecordCount();
}

bool TArvoreClasses::FiltrarRegistro(const DataSetMemoria& dados, int linha) const {
    if (!pesquisa_.ativa || pesquisa_.campos.isEmpty()) return true;
    return pesquisa_.LinhaContem(dados, linha);
}

void TArvoreClasses::SelecionarNo() {
    if (LabelResultado) LabelResultado->clear();
    // Building the tree and handling a click also scroll the list; with the search off they stop
    // here, after the position label is cleared.
    if (!pesquisa_.ativa || !dados_) return;
    if (dados_->IsEmpty()) {
        if (LabelResultado)
            LabelResultado->setText(QStringLiteral("Nenhuma ocorrência encontrada"));
        return;
    }
    if (LabelResultado)
        LabelResultado->setText(
            QStringLiteral("Item %1 de %2").arg(dados_->RecNo()).arg(dados_->RecordCount()));
    QTreeWidgetItem* no = NoDaDescricao(TextoDoCampo(*dados_, kCampoDescricao));
    if (!no) throw ErroArvoreClasses(QStringLiteral("Classe não encontrada"));
    SelecionarNoDaArvore(no);
    // With the focus on the tree, the next Up or Down reaches ArvoreKeyDown, which ends the search
    // through ArvoreClick.
    if (arvore_) arvore_->setFocus();
    // ClasseId is not changed by a hit; the handlers find the class in the list's current row.
    Disparar(OnClasseSelecionada);
    Disparar(OnClasseDefinida);
}

void TArvoreClasses::Proximo() {
    // Only the list moves here; its AfterScroll handler, SelecionarNo, selects the node and tells
    // the host.
    if (pesquisa_.ativa && dados_) dados_->Next();
}

void TArvoreClasses::Anterior() {
    if (pesquisa_.ativa && dados_) dados_->Prior();
}

// ---------------------------------------------------------------- details and clearing

void TArvoreClasses::MostrarDetalhesClasse() {
    const bool temLinha = dados_ && dados_->Active() && !dados_->IsEmpty();
    const auto texto = [&](const QString& campo) {
        return temLinha ? TextoDoCampo(*dados_, campo) : QString();
    };
    if (EditArtigo) EditArtigo->setText(texto(kCampoArtigo));
    if (EditSigla) EditSigla->setText(texto(kCampoSigla));
    if (EditDispositivoLegal) EditDispositivoLegal->setText(texto(kCampoDispositivo));
    if (MemoClasse) MemoClasse->setPlainText(texto(kCampoClasse));
    if (MemoGlossario) MemoGlossario->setPlainText(texto(kCampoGlossario));
}

void TArvoreClasses::Limpar() {
    // No label is passed because the loop below clears both. Competencia, ClasseId and
    // ClassificacaoId survive, so a later MontarArvore can select the class again.
    pesquisa_.Limpar(dados_, nullptr);
    if (arvore_) arvore_->clear();
    if (indice_) indice_->nos.clear();
    for (QLabel* rotulo : {LabelResultado.data(), LabelTotal.data()})
        if (rotulo) rotulo->clear();
    for (QPlainTextEdit* memo : {MemoClasse.data(), MemoGlossario.data()})
        if (memo) memo->clear();
    for (QLineEdit* edit : {EditArtigo.data(), EditDispositivoLegal.data(), EditSigla.data()})
        if (edit) edit->clear();
}

// ---------------------------------------------------------------- competences of an office

QString TArvoreClasses::CompetenciasDoCartorio(int comarcaId, int cartorioId) {
    // The flag is needed besides the key: a host may preset ComarcaId, and a matching pair would
    // otherwise return the empty text before any query has run. An empty result is also
    // remembered.
    if (cartorioConsultado_ && comarcaId == ComarcaId && cartorioId == CartorioId)
        return competenciasCartorio_;
    ComarcaId = comarcaId;
    CartorioId = cartorioId;
    // A failed query leaves no answer to repeat.
    cartorioConsultado_ = false;
    QString sql = kSqlCompetenciasDoCartorio;
    // The parameter exists in the text only when the filter is put in, so it is bound below under
    // the same condition.
    sql.replace(QStringLiteral("--CARTORIO"), cartorioId > 0 ? kFiltroCartorio : QString());
    Query consulta(conexao_, sql);
    consulta.ParamByName("intMunicipioComarcaId") = comarcaId;
    if (cartorioId > 0) consulta.ParamByName("intCartorioId") = cartorioId;
    consulta.Open();
    QStringList ids;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) ids << consulta.Fields(0).AsString();
    competenciasCartorio_ = ids.join(QStringLiteral(", "));
    cartorioConsultado_ = true;
    return competenciasCartorio_;
}

void TArvoreClasses::LigarDetalhes(QLabel* resultado, QLabel* total, QPlainTextEdit* classe,
                                   QPlainTextEdit* glossario, QLineEdit* artigo,
                                   QLineEdit* dispositivoLegal, QLineEdit* sigla) {
    // Any of these may be null, as each use tests its control first. The three edits share a type,
    // so a swapped order still compiles and shows details in the wrong box.
    LabelResultado = resultado;
    LabelTotal = total;
    MemoClasse = classe;
    MemoGlossario = glossario;
    EditArtigo = artigo;
    EditDispositivoLegal = dispositivoLegal;
    EditSigla = sigla;
}
