/*
 * Lets the user build the list of articles a case is executed under, keeping it in memory until
 * the form collects it. Choosing a law reloads the article list; adding or removing changes
 * artigos_, and Preencher then redraws the grid from it. Grid row i always stands for artigos_[i],
 * and both removal and the complement box rely on that match. Removed articles that already had a
 * key are noted in removidos_, which Mostrar resets along with the list.
 */
#include "penal/PaginaArtigosProcessoVEC.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

using namespace instauracao_vec;

namespace {

// The coalesce keeps a law without a qualification in the list with a readable label: joining a
// null would make the whole text null. The bare number is selected as well because the grid shows
// it without the qualification.
const QString kSqlLeis = QStringLiteral(
    "select intLeiId, strNumeroLei || coalesce(' - ' || strQualificacaoLei, '') as strLei,"
    " strNumeroLei from tblLei order by strNumeroLei");

// An article without a paragraph still gets a label, such as "Artigo 12, ". The number and
// paragraph also come as separate columns, which AdicionarArtigoClick copies into the grid's
// entry.
const QString kSqlArtigosDaLei = QStringLiteral(
    "select intArtigoId, 'Artigo ' || strNumeroArtigo || ', ' || coalesce(strNumeroParagrafo, '')"
    " as strArtigo, strNumeroArtigo, strNumeroParagrafo from tblArtigo"
    " where intLeiId = :intLeiId order by intArtigoId");

}  // namespace

TPaginaArtigosProcessoVEC::TPaginaArtigosProcessoVEC(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsArtigos"));
    auto* g = new QGridLayout(this);
    intLeiId = new TwwDBLookupCombo(this, QStringLiteral("intLeiId"));
    intLeiId->LookupField = QStringLiteral("intLeiId");
    intLeiId->Selected = {QStringLiteral("strLei\t40\tLei")};
    intArtigoId = new TwwDBLookupCombo(this, QStringLiteral("intArtigoId"));
    intArtigoId->LookupField = QStringLiteral("intArtigoId");
    intArtigoId->Selected = {QStringLiteral("strArtigo\t30\tArtigo")};
    strComplemento = new TwwDBEdit(this, QStringLiteral("strComplemento"));
    // The form's binding leaves the page's choices to the page.
    intLeiId->Tag = 1;
    intArtigoId->Tag = 1;
    strComplemento->Tag = 1;
    LinhaRotulada(g, 0, 0, new QLabel(QStringLiteral("Lei :"), this), intLeiId, 3);
    LinhaRotulada(g, 1, 0, new QLabel(QStringLiteral("Artigo:"), this), intArtigoId, 3);
    LinhaRotulada(g, 2, 0, new QLabel(QStringLiteral("Complemento:"), this), strComplemento, 3);
    btnAdicionarArtigo =
        BotaoTexto(this, QStringLiteral("btnAdicionarArtigo"), QStringLiteral("Adicionar Artigo"));
    btnRemoverArtigo =
        BotaoTexto(this, QStringLiteral("btnRemoverArtigo"), QStringLiteral("Remover Artigo"));
    g->addWidget(btnAdicionarArtigo, 3, 2);
    g->addWidget(btnRemoverArtigo, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Artigos Vinculados:"), this), 4, 0, 1, 4);
    grdArtigos = new QTableWidget(0, 4, this);
    grdArtigos->setObjectName(QStringLiteral("grdArtigos"));
    grdArtigos->setHorizontalHeaderLabels({QStringLiteral("Lei Nº"), QStringLiteral("Artigo Nº"),
                                           QStringLiteral("Parágrafo"),
                                           QStringLiteral("Complemento")});
    grdArtigos->horizontalHeader()->setStretchLastSection(true);
    // Whole rows, one at a time and not editable: the grid is a view of artigos_, and an edit made
    // in a cell would not reach the list. Turning on sorting would break the match between row and
    // index.
    grdArtigos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdArtigos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdArtigos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->addWidget(grdArtigos, 5, 0, 1, 4);
    memComplemento = new QPlainTextEdit(this);
    memComplemento->setObjectName(QStringLiteral("memComplemento"));
    memComplemento->setReadOnly(true);
    memComplemento->setMaximumHeight(60);
    g->addWidget(memComplemento, 6, 0, 1, 4);
    g->setRowStretch(5, 1);

    connect(intLeiId, &TwwDBLookupCombo::LookupValueMudou, this, [this] { intLeiIdChange(); });
    connect(btnAdicionarArtigo, &QPushButton::clicked, this, [this] { AdicionarArtigoClick(); });
    connect(btnRemoverArtigo, &QPushButton::clicked, this, [this] { RemoverArtigoClick(); });
    // Also fires when the current cell moves sideways within a row, which merely rewrites the same
    // complement.
    connect(grdArtigos, &QTableWidget::currentCellChanged, this, [this] { LinhaAtualMudou(); });
}

// Fills the laws, then calls intLeiIdChange directly so that the article list matches the current
// law even if loading the laws signals no change.
void TPaginaArtigosProcessoVEC::AbrirListas() {
    Query leis(Sessao().Conexao, kSqlLeis);
    leis.Open();
    intLeiId->DefinirConsulta(leis);
    intLeiIdChange();
}

void TPaginaArtigosProcessoVEC::intLeiIdChange() {
    Query artigos(Sessao().Conexao, kSqlArtigosDaLei);
    bool ok = false;
    const int lei = intLeiId->LookupValue().toInt(&ok);
    // With no law chosen the parameter is null, and a comparison with null matches no row, so the
    // article list comes out empty instead of failing.
    artigos.ParamByName("intLeiId") = ok ? QVariant(lei) : QVariant();
    artigos.Open();
    intArtigoId->DefinirConsulta(artigos);
    // Drops the article picked under the previous law; otherwise it could be added together with
    // the new law's number.
    intArtigoId->SetLookupValue(QString());
}

void TPaginaArtigosProcessoVEC::AdicionarArtigoClick() {
    bool ok = false;
    const int artigo = intArtigoId->LookupValue().toInt(&ok);
    // No article chosen: nothing to add.
    if (!ok) return;
    // Duplicates are judged by article id alone, so the same article can't be added twice with
    // different complements.
    if (ArtigoIncluido(artigos_, artigo)) {
        ShowMessage(QStringLiteral("Este artigo já foi cadastrado para este processo !"));
        return;
    }
    ArtigoProcessoVEC novo;
    novo.ArtigoId = artigo;
    // The texts are copied from the lists at this moment, so the entry stays readable after
    // another law is chosen.
    novo.NumeroLei = intLeiId->ValorDaColuna(QStringLiteral("strNumeroLei"));
    novo.NumeroArtigo = intArtigoId->ValorDaColuna(QStringLiteral("strNumeroArtigo"));
    novo.NumeroParagrafo = intArtigoId->ValorDaColuna(QStringLiteral("strNumeroParagrafo"));
    novo.Complemento = strComplemento->text().trimmed();
    artigos_.append(novo);
    Preencher();
    // Preencher leaves the first row current, so the new one is selected afterwards: with three
    // articles, row 2.
    grdArtigos->setCurrentCell(grdArtigos->rowCount() - 1, 0);
    strComplemento->clear();
}

void TPaginaArtigosProcessoVEC::RemoverArtigoClick() {
    // An empty list, or no row chosen, has nothing to remove.
    const int linha = grdArtigos->currentRow();
    if (linha < 0 || linha >= artigos_.size()) return;
    // A key above zero marks an article already stored, which the form has to delete; one added
    // and removed before saving leaves no trace. The key is read before removeAt, after which the
    // index would mean the next article. Adding the article again doesn't take its old key out of
    // removidos_.
    if (artigos_[linha].ProcessoVECArtigoId > 0) removidos_ << artigos_[linha].ProcessoVECArtigoId;
    artigos_.removeAt(linha);
    Preencher();
}

// Starts a new round of changes: removals noted for the earlier list are forgotten, so Removidos
// must be read before this is called.
void TPaginaArtigosProcessoVEC::Mostrar(const QList<ArtigoProcessoVEC>& artigos) {
    artigos_ = artigos;
    removidos_.clear();
    Preencher();
}

// The grid and the complement box are left out, so the articles can still be browsed while editing
// is off.
void TPaginaArtigosProcessoVEC::Habilitar(bool habilitada) {
    for (QWidget* w : std::initializer_list<QWidget*>{intLeiId, intArtigoId, strComplemento,
                                                      btnAdicionarArtigo, btnRemoverArtigo})
        w->setEnabled(habilitada);
}

void TPaginaArtigosProcessoVEC::Preencher() {
    // Rebuilds from nothing, which loses the current row; callers that want another row than the
    // first must select it afterwards.
    grdArtigos->setRowCount(0);
    for (const ArtigoProcessoVEC& a : artigos_) {
        const int linha = grdArtigos->rowCount();
        grdArtigos->insertRow(linha);
        int coluna = 0;
        for (const QString& texto : {a.NumeroLei, a.NumeroArtigo, a.NumeroParagrafo, a.Complemento})
            grdArtigos->setItem(linha, coluna++, new QTableWidgetItem(texto));
    }
    if (!artigos_.isEmpty()) grdArtigos->setCurrentCell(0, 0);
    // Called directly because an empty list selects no cell, and the box would keep the complement
    // of a removed article.
    LinhaAtualMudou();
}

void TPaginaArtigosProcessoVEC::LinhaAtualMudou() {
    const int linha = grdArtigos->currentRow();
    // The bounds check covers both no current row (-1) and signals that arrive while grid and list
    // differ in length.
    memComplemento->setPlainText(linha >= 0 && linha < artigos_.size() ? artigos_[linha].Complemento
                                                                       : QString());
}
