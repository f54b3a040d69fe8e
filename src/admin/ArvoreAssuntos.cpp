/*
 * Shows a list of subjects as a tree and keeps the two in step while the user searches.
 * MontarArvore reads the unfiltered list and records each node under its subject id in nos_; a
 * search then filters and opens the list, whose scroll hook runs SelecionarNo to find the node of
 * the current row and fill the detail fields. Clicks and arrow keys go the other way, turning the
 * chosen node into a search by code. The state in pesquisa_ decides whether the hooks filter and
 * select at all. Link the tree and the list and build the tree before searching, since a hit
 * without a node throws.
 */
#include "admin/ArvoreAssuntos.h"

#include <QEvent>
#include <QKeyEvent>

#include "framework/DataSetMemoria.h"
#include "framework/MaiusculasSemAcento.h"

namespace {

constexpr int kPapelAssunto = Qt::UserRole;  // the subject id (the node's state index)

const QString kCampoId = QStringLiteral("intAssuntoCNJId");
const QString kCampoPai = QStringLiteral("intAssuntoCNJPaiId");
const QString kCampoAssunto = QStringLiteral("strAssuntoCNJ");
const QString kCampoArtigo = QStringLiteral("strArtigo");
const QString kCampoDispositivo = QStringLiteral("strDispositivoLegal");
const QString kCampoGlossario = QStringLiteral("strGlossario");
const QString kCampoDescricao = QStringLiteral("strAssuntoCNJDescricao");

// A list without the column gives an empty text instead of an error, so its detail field is just
// blank.
QString TextoDoCampo(const DataSetMemoria& dados, const QString& campo) {
    const auto valor = dados.FindField(campo);
    return valor ? valor->AsString() : QString();
}

// The accented capitals of Latin-1 and the letter each one folds to.
}  // namespace

// The base class gets the text as UTF-8 for what(), while mensagem_ keeps the QString, so that
// accents need no decoding.
ErroArvoreAssuntos::ErroArvoreAssuntos(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

TArvoreAssuntos::TArvoreAssuntos(QObject* pai) : QObject(pai) {}

TArvoreAssuntos::~TArvoreAssuntos() {
    // The list may outlive this controller (the cache's lists live for the
    // whole run): it must not call back into a controller that is gone.
    Desligar();
    if (arvore_) arvore_->removeEventFilter(this);
}

// Only the two hooks are removed; the list keeps its filter and its open or closed state.
void TArvoreAssuntos::Desligar() {
    if (!dados_) return;
    dados_->AfterScroll = nullptr;
    dados_->OnFilterRecord = nullptr;
}

// ---------------------------------------------------------------- binding

void TArvoreAssuntos::LigarArvore(QTreeWidget* arvore) {
    // Without this a former tree would go on starting searches here, and linking the same tree
    // twice would run each click twice.
    if (arvore_) {
        arvore_->removeEventFilter(this);
        disconnect(arvore_, nullptr, this, nullptr);
    }
    // nos_ still points to the nodes of the former tree until MontarArvore runs, so a newly linked
    // tree has to be built before it is searched.
    arvore_ = arvore;
    if (!arvore) return;
    arvore->setHeaderHidden(true);
    arvore->setColumnCount(1);
    arvore->setSelectionMode(QAbstractItemView::SingleSelection);
    arvore->installEventFilter(this);
    connect(arvore, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem*, int) { ArvoreClick(); });
}

void TArvoreAssuntos::LigarDataSet(DataSetMemoria* dados) {
    // The former list must lose its hooks before dados_ is replaced, as Desligar reaches it
    // through that pointer.
    Desligar();
    dados_ = dados;
    if (!dados) return;
    dados->AfterScroll = [this](DataSetMemoria&) { SelecionarNo(); };
    dados->OnFilterRecord = [this](const DataSetMemoria& lista, int linha) {
        return FiltrarRegistro(lista, linha);
    };
    // Opened last, so that the hooks already apply to the first rows read.
    dados->Open();
}

// Uses dados_ unchecked, so the caller makes sure of a list first, as PesquisarCodigo does.
void TArvoreAssuntos::Reabrir(const QString& filtro) {
    dados_->Close();
    dados_->SetFilter(filtro);
    dados_->SetFiltered(true);
    dados_->Open();
}

// ---------------------------------------------------------------- building

void TArvoreAssuntos::MontarArvore() {
    // Must come before the list is reopened below: with a search still active, SelecionarNo would
    // look for a node in the emptied nos_ and throw.
    pesquisa_.ativa = false;
    // nos_ holds plain pointers to nodes that clear() deletes, so the two are emptied together.
    nos_.clear();
    if (arvore_) arvore_->clear();
    if (!dados_ || !arvore_) return;
    dados_->Close();
    // A filter left by a search would keep subjects out of the tree.
    dados_->SetFiltered(false);
    dados_->SetFilter(QString());
    dados_->Open();

    const int colId = dados_->IndiceColuna(kCampoId);
    const int colPai = dados_->IndiceColuna(kCampoPai);
    const int colNome = dados_->IndiceColuna(kCampoAssunto);
    // If one of the three columns is missing the tree stays empty and the total reads 0.
    if (colId >= 0 && colPai >= 0 && colNome >= 0) {
        const auto novoNo = [&](int linha, QTreeWidgetItem* pai) {
            auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore_.data());
            const int id = dados_->ValorBruto(linha, colId).toInt();
            no->setText(0, dados_->ValorBruto(linha, colNome).toString());
            no->setData(0, kPapelAssunto, id);
            nos_.insert(id, no);
        };
        // Roots in the list's order; then, pass after pass, each subject
        // whose parent has a node, until a pass places nothing. Each pass
        // keeps the list's order among siblings.
        QList<int> pendentes;
        // A root is a row whose parent is null or 0. Only roots have nodes during this loop, so
        // the check for repeats catches just those; repeated children are dropped in the passes
        // below.
        for (int linha = 0; linha < dados_->TotalLinhas(); ++linha) {
            const QVariant pai = dados_->ValorBruto(linha, colPai);
            const int id = dados_->ValorBruto(linha, colId).toInt();
            if (nos_.contains(id)) continue;  // a repeated row
            if (!pai.isValid() || pai.isNull() || pai.toInt() == 0)
                novoNo(linha, nullptr);
            else
                pendentes << linha;
        }
        // For rows 3 (parent 2), 1 (no parent) and 2 (parent 1), the loop above places 1 and
        // leaves 3 and 2. The first pass puts off 3, as 2 has no node yet, and places 2 under 1;
        // the second places 3 under 2.
        for (bool colocou = true; colocou && !pendentes.isEmpty();) {
            colocou = false;
            QList<int> restantes;
            for (int linha : std::as_const(pendentes)) {
                const int id = dados_->ValorBruto(linha, colId).toInt();
                QTreeWidgetItem* pai = nos_.value(dados_->ValorBruto(linha, colPai).toInt());
                // The first copy of a repeated subject wins; later ones are neither placed nor put
                // off.
                if (nos_.contains(id)) continue;
                if (pai) {
                    novoNo(linha, pai);
                    colocou = true;
                } else {
                    restantes << linha;
                }
            }
            // Subjects whose parent is not in the list, or whose parents form a circle, remain
            // here until a pass places nothing. They get no node and are not counted in the total.
            pendentes = restantes;
        }
    }
    if (LabelTotal) LabelTotal->setText(QStringLiteral("Assuntos na lista: %1").arg(nos_.size()));
    arvore_->expandAll();
}

// 0 stands for "no subject", and the callers treat it so.
int TArvoreAssuntos::AssuntoDoNo(const QTreeWidgetItem* no) {
    return no ? no->data(0, kPapelAssunto).toInt() : 0;
}

int TArvoreAssuntos::AssuntoSelecionado() const {
    if (!arvore_) return 0;
    const QTreeWidgetItem* no = arvore_->currentItem();
    // Qt keeps the current item and the selection apart, so an item that is current but not
    // selected does not count as chosen.
    return no && no->isSelected() ? AssuntoDoNo(no) : 0;
}

// ---------------------------------------------------------------- searching

QString TArvoreAssuntos::RemoverAcentos(const QString& texto) {
    return MaiusculasSemAcento(texto);
}

void TArvoreAssuntos::LimparFiltro() {
    pesquisa_.Limpar(dados_, LabelResultado);
}

void TArvoreAssuntos::PesquisarTexto(const QString& texto, bool porAssunto, bool porArtigo,
                                     bool porDispositivoLegal, bool porGlossario) {
    // The earlier search is dropped before the fields are checked, so it does not survive the
    // error below.
    LimparFiltro();
    if (!pesquisa_.Iniciar(texto, {{porAssunto, kCampoAssunto},
                                   {porArtigo, kCampoArtigo},
                                   {porDispositivoLegal, kCampoDispositivo},
                                   {porGlossario, kCampoGlossario}}))
        throw ErroArvoreAssuntos(QStringLiteral("Não foi selecionado nenhum tipo de filtro"));
    if (!dados_) return;
    // Set before opening, because both hooks read it while the list opens.
    pesquisa_.ativa = true;
    // The filter text stays empty: rows are chosen by FiltrarRegistro through the list's hook.
    dados_->SetFilter(QString());
    dados_->SetFiltered(true);
    // Opening runs SelecionarNo on the first hit (and throws for none).
    pesquisa_.total = 0;
    dados_->Open();
    pesquisa_.total = dados_->RecordCount();
}

void TArvoreAssuntos::PesquisarCodigo(int assuntoId) {
    LimparFiltro();
    if (assuntoId == 0) throw ErroArvoreAssuntos(QStringLiteral("Informe o código do assunto"));
    if (!dados_) return;
    pesquisa_.ativa = true;
    // Reopening runs SelecionarNo, which throws if no row has the code. Code 1234 gives the filter
    // "intAssuntoCNJId = 1234".
    Reabrir(QStringLiteral("intAssuntoCNJId = %1").arg(assuntoId));
    pesquisa_.total = dados_->RecordCount();
}

bool TArvoreAssuntos::FiltrarRegistro(const DataSetMemoria& dados, int linha) const {
    // With no fields to search each row passes, which leaves a search by code to the list's own
    // filter text.
    if (!pesquisa_.ativa || pesquisa_.campos.isEmpty()) return true;
    // An empty text finds no subject.
    return !pesquisa_.texto.isEmpty() && pesquisa_.LinhaContem(dados, linha);
}

// Runs whenever the list scrolls. Outside a search it leaves the tree alone and only refreshes the
// details; in one, standing on the second of five hits shows "Item 2 de 5".
void TArvoreAssuntos::SelecionarNo() {
    if (LabelResultado) LabelResultado->clear();
    if (pesquisa_.ativa && dados_) {
        if (!dados_->IsEmpty() && LabelResultado)
            LabelResultado->setText(
                QStringLiteral("Item %1 de %2").arg(dados_->RecNo()).arg(dados_->RecordCount()));
        QTreeWidgetItem* no =
            dados_->IsEmpty() ? nullptr : NoDoAssunto(dados_->FieldByName(kCampoId).AsInteger());
        // Covers both an empty result and a row that MontarArvore could not place in the tree.
        if (!no) throw ErroArvoreAssuntos(QStringLiteral("Assunto não encontrado"));
        if (arvore_) {
            // Selecting from code does not emit itemClicked, so this does not lead back into
            // ArvoreClick.
            arvore_->setCurrentItem(no);
            no->setSelected(true);
            arvore_->scrollToItem(no);
            arvore_->setFocus();
        }
    }
    MostrarDetalhesAssunto();
}

// Moving the list is enough: its scroll hook selects the node and updates the label and details.
// Outside a search nothing moves.
void TArvoreAssuntos::Anterior() {
    if (pesquisa_.ativa && dados_ && dados_->Active()) dados_->Prior();
}

void TArvoreAssuntos::Proximo() {
    if (pesquisa_.ativa && dados_ && dados_->Active()) dados_->Next();
}

void TArvoreAssuntos::MostrarDetalhesAssunto() {
    // With no current row the fields are cleared, so they do not keep the details of an earlier
    // subject.
    const bool temLinha = dados_ && dados_->Active() && !dados_->IsEmpty();
    const auto texto = [&](const QString& campo) {
        return temLinha ? TextoDoCampo(*dados_, campo) : QString();
    };
    if (EditArtigo) EditArtigo->setText(texto(kCampoArtigo));
    if (EditDispositivoLegal) EditDispositivoLegal->setText(texto(kCampoDispositivo));
    if (MemoAssunto) MemoAssunto->setPlainText(texto(kCampoDescricao));
    if (MemoGlossario) MemoGlossario->setPlainText(texto(kCampoGlossario));
}

// ---------------------------------------------------------------- tree events

void TArvoreAssuntos::ArvoreClick() {
    const int assunto = AssuntoSelecionado();
    if (assunto == 0) return;
    // A click starts a search by the clicked subject's code, which forgets
    // any text search whose filter would hide it.
    PesquisarCodigo(assunto);
    MostrarDetalhesAssunto();
}

// Key is also the answer: it is set to 0 when the key was handled, which eventFilter reads.
void TArvoreAssuntos::ArvoreKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (!arvore_ || Shift != Qt::NoModifier || (Key != Qt::Key_Up && Key != Qt::Key_Down)) return;
    // The arrows walk the tree as clicks would: the subject reached is the
    // chosen one, with its details.
    QTreeWidgetItem* atual = arvore_->currentItem();
    // With no current item either arrow starts at the first root; in an empty tree that is null.
    QTreeWidgetItem* destino = !atual              ? arvore_->topLevelItem(0)
                               : Key == Qt::Key_Up ? arvore_->itemAbove(atual)
                                                   : arvore_->itemBelow(atual);
    // Cleared even when there is nowhere to go, so an arrow at either end of the tree is
    // swallowed.
    Key = 0;
    if (!destino) return;
    arvore_->setCurrentItem(destino);
    destino->setSelected(true);
    ArvoreClick();
}

bool TArvoreAssuntos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == arvore_ && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = tecla->key();
        ArvoreKeyDown(codigo, tecla->modifiers());
        // Returning true keeps the key from the tree widget, which would otherwise move the
        // current item a second time.
        if (codigo == 0) return true;
    }
    return QObject::eventFilter(objeto, evento);
}
