/*
 * Keeps legal articles under their laws. The constructor lays out the three entries and gives the
 * base form its list, update, insert and delete statements; saving checks the entries here and
 * leaves the writing to the inherited save. A blank hidden key marks a new article, a filled one
 * an alteration. FormCreate has to run before the form is used, since it names the key entry and
 * fills the list of laws.
 */
#include "records/FormCadastrarArtigo.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "records/ArtigoRegras.h"

namespace {

// SalvarClick relies on this ascending key order to reach a new article by moving to the last row.
const QString kSqlArtigos = QStringLiteral(
    "select *"
    "    from tblartigo"
    " order by intArtigoId");

// Every law, shown by its number and description.
const QString kSqlLeis = QStringLiteral(
    "select intLeiId, strNumeroLei || ' (' || coalesce(strQualificacaoLei, '') || ')' as NumeroLei"
    " from tblLei order by strNumeroLei");

const QString kSqlAlterar = QStringLiteral(
    "update tblArtigo set"
    "    intLeiId = :intLeiId,"
    "    strNumeroArtigo = :strNumeroArtigo,"
    "    strNumeroParagrafo = :strNumeroParagrafo"
    " where"
    "    intArtigoId = :intArtigoId");

// The key is the largest plus one, read in the statement itself; the form
// runs it under the table's numbering lock.
const QString kSqlInserir = QStringLiteral(
    "insert into tblArtigo (intArtigoId, intLeiId, strNumeroArtigo, strNumeroParagrafo)"
    " Select IsNull(max(IntArtigoId),0)+1, :intLeiId, :strNumeroArtigo, :strNumeroParagrafo"
    " FROM tblArtigo");

const QString kSqlApagar = QStringLiteral(
    "delete from tblArtigo "
    "where "
    "    intArtigoId  =:intArtigoId");

}  // namespace

TFormCadastrarArtigo::TFormCadastrarArtigo(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Artigo"));
    Titulo->setText(QStringLiteral("Cadastrar Artigo"));
    Imprimir->hide();
    Localizar->hide();
    // Three fields fit a window of their own size; maximized it would be mostly empty.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(560, 300);

    QWidget* t = AreaCliente;
    auto* layout = new QFormLayout(t);
    intArtigoId = new TwwDBEdit(t, QStringLiteral("intArtigoId"));
    intArtigoId->hide();
    lblLei = Rotulo(t, QStringLiteral("lblLei"), QStringLiteral("Número Lei"));
    intLeiId = new TwwDBLookupCombo(t, QStringLiteral("intLeiId"));
    intLeiId->LookupField = QStringLiteral("intLeiId");
    // Each Selected item is column, width and title parted by tabs: here NumeroLei, 60 wide,
    // headed Lei. LookupField makes the law's key, not the text shown, the value taken.
    intLeiId->Selected = {QStringLiteral("NumeroLei\t60\tLei")};
    lblNumeroArtigo =
        Rotulo(t, QStringLiteral("lblNumeroArtigo"), QStringLiteral("Número  Artigo"));
    strNumeroArtigo = new TwwDBEdit(t, QStringLiteral("strNumeroArtigo"));
    strNumeroArtigo->setMaxLength(50);
    lblNumeroParagrafo =
        Rotulo(t, QStringLiteral("lblNumeroParagrafo"), QStringLiteral("Número Parágrafo"));
    strNumeroParagrafo = new TwwDBEdit(t, QStringLiteral("strNumeroParagrafo"));
    strNumeroParagrafo->setMaxLength(50);
    layout->addRow(lblLei, intLeiId);
    layout->addRow(lblNumeroArtigo, strNumeroArtigo);
    layout->addRow(lblNumeroParagrafo, strNumeroParagrafo);

    SqlPrincipal->setSql(kSqlArtigos);
    SqlSalvar->setSql(kSqlAlterar);
    SqlInserir->setSql(kSqlInserir);
    SqlApagar->setSql(kSqlApagar);
}

void TFormCadastrarArtigo::FormCreate() {
    TFormBasico::FormCreate();
    CampoChave = intArtigoId;
    CampoLocalizar = QStringLiteral("strNumeroArtigo");
    Query leis(Sessao().Conexao, kSqlLeis);
    leis.Open();
    intLeiId->DefinirConsulta(leis);
}

void TFormCadastrarArtigo::MostrarRecusa(const Recusa& recusa) {
    MostrarRecusaNaTela(this, recusa);
}

// Only the law and the article number go to the rule; the paragraph is optional and is not passed.
// A refusal returns before the inherited save, so nothing is written.
void TFormCadastrarArtigo::SalvarClick() {
    DadosArtigo dados;
    dados.LeiId = intLeiId->LookupValue();
    dados.NumeroArtigo = strNumeroArtigo->text();
    if (const std::optional<Recusa> recusa = RecusaArtigo(dados)) {
        MostrarRecusa(*recusa);
        return;
    }
    // Read before the inherited save, because a key filled in by saving would make a new article
    // look like an old one.
    const bool novo = intArtigoId->text().trimmed().isEmpty();
    TFormBasico::SalvarClick();
    // A failed save leaves the button caption and the list position as they were.
    if (!OperacaoOk) return;
    Apagar->setText(QStringLiteral("&Apagar"));
    // The list runs by key, so the article just numbered is its last row.
    if (novo) SqlPrincipal->Last();
}
