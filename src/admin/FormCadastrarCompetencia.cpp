/*
 * Links one competence to courts of the session comarca and to leaf classes of the CNJ tree.
 * Scrolling the grid of competences reaches intCompetenciaIdChange, which rebuilds the court list
 * and marks the tree again from the database; clicks after that change check marks and nothing
 * else. SalvarClick compares the marks with the stored links, writes the differences in one
 * transaction and reloads both lists. FormShow has to prepare the tree before anything is marked,
 * and arvoreMontada_ holds the marking back until then.
 */
#include "admin/FormCadastrarCompetencia.h"

#include <QFormLayout>
#include <QHash>
#include <QListWidget>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

const QString kSqlCompetencias = QStringLiteral(
    "select intCompetenciaId, strCompetencia, strObservacao from tblCompetencia"
    " order by strCompetencia, intCompetenciaId");

const QString kSqlVarasDaComarca = QStringLiteral(
    "select intVaraId, strVara from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intTipoVaraId, strVara, intVaraId");

// The join requires the court itself to belong to the comarca of the link row, so this set never
// holds a court that kSqlVarasDaComarca would leave out of the list.
const QString kSqlVarasVinculadas = QStringLiteral(
    "select cv.intVaraId from tblCompetenciaVara cv"
    "  join tblVara v on v.intVaraId = cv.intVaraId"
    "   and v.intMunicipioComarcaId = cv.intMunicipioComarcaId"
    " where cv.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and cv.intCompetenciaId = :intCompetenciaId");

// Class links carry no comarca, unlike court links: a change saved here holds for the competence
// whatever the session comarca is.
const QString kSqlClassesVinculadas = QStringLiteral(
    "select intClasseCNJId from tblCompetenciaClasseCNJ where intCompetenciaId = :intCompetenciaId");

const QString kSqlVincularVara = QStringLiteral(
    "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId)"
    " values (:intCompetenciaId, :intVaraId, :intMunicipioComarcaId)");
const QString kSqlDesvincularVara = QStringLiteral(
    "delete from tblCompetenciaVara where intCompetenciaId = :intCompetenciaId"
    " and intVaraId = :intVaraId and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlVincularClasse = QStringLiteral(
    "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId)"
    " values (:intCompetenciaId, :intClasseCNJId)");
const QString kSqlDesvincularClasse = QStringLiteral(
    "delete from tblCompetenciaClasseCNJ where intCompetenciaId = :intCompetenciaId"
    " and intClasseCNJId = :intClasseCNJId");

// Opens the query and collects the first column of its rows. The parameters must be set
// beforehand; no rows give an empty set, and a repeated id counts once.
QSet<int> Ids(Query& q) {
    QSet<int> ids;
    for (q.Open(); !q.Eof(); q.Next()) ids.insert(q.Fields(0).AsInteger());
    return ids;
}

// A failed link names what it was about; the whole save is undone.
struct FalhaVinculo {
    // Shown to the operator as it stands, so it has to be a complete sentence.
    QString mensagem;
};

}  // namespace

TFormCadastrarCompetencia::TFormCadastrarCompetencia(QWidget* dono)
    : TFormArvoreCnj(TabelaCnj::Classe, QStringLiteral("ClasseCnj"), dono) {
    setObjectName(QStringLiteral("TFormCadastrarCompetencia"));
    setWindowTitle(QStringLiteral("Cadastrar Competência"));
    Titulo->setText(QStringLiteral("Cadastrar Competência"));
    Imprimir->hide();
    // A second name for the tree the base made, not another widget: both pointers must go on
    // meaning the same object.
    ClasseCnj = Arvore;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* campos = new QFormLayout;
    intCompetenciaId = new TwwDBEdit(AreaCliente, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->hide();
    StrCompetencia = new TwwDBEdit(AreaCliente, QStringLiteral("StrCompetencia"));
    StrObservacao = new TwwDBEdit(AreaCliente, QStringLiteral("StrObservacao"));
    campos->addRow(
        Rotulo(AreaCliente, QStringLiteral("lblStrCompetencia"), QStringLiteral("Competência:")),
        StrCompetencia);
    campos->addRow(
        Rotulo(AreaCliente, QStringLiteral("lblStrObservacao"), QStringLiteral("Observação:")),
        StrObservacao);
    layout->addLayout(campos);
    auto* divisao = new QSplitter(AreaCliente);
    auto* painelVaras = new QWidget(divisao);
    auto* layoutVaras = new QVBoxLayout(painelVaras);
    layoutVaras->setContentsMargins(0, 0, 0, 0);
    layoutVaras->addWidget(Rotulo(painelVaras, QString(), QStringLiteral("Varas")));
    Varas = new QListWidget(painelVaras);
    Varas->setObjectName(QStringLiteral("Varas"));
    layoutVaras->addWidget(Varas);
    auto* painelClasses = new QWidget(divisao);
    auto* layoutClasses = new QVBoxLayout(painelClasses);
    layoutClasses->setContentsMargins(0, 0, 0, 0);
    layoutClasses->addWidget(Rotulo(painelClasses, QString(), QStringLiteral("Classes CNJ")));
    // The base created the tree before this panel existed, so it is moved here to stand beside the
    // courts.
    ClasseCnj->setParent(painelClasses);
    layoutClasses->addWidget(ClasseCnj);
    // The stretch of 1 gives spare height to the splitter, while the two edits above keep theirs.
    layout->addWidget(divisao, 1);

    SqlPrincipal->setSql(kSqlCompetencias);
    wwDBGrid1->SetSelected({QStringLiteral("strCompetencia\t40\tCompetência"),
                            QStringLiteral("intCompetenciaId\t8\tCódigo")});
    wwDBGrid1->setMaximumHeight(140);
    // The signal's column is dropped, so a click in whatever column flips the leaf.
    connect(ClasseCnj, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* no) { ClasseCnjClick(no); });
}

void TFormCadastrarCompetencia::FormCreate() {
    TFormArvoreCnj::FormCreate();
    CampoChave = intCompetenciaId;
    CampoLocalizar = QStringLiteral("strCompetencia");
}

void TFormCadastrarCompetencia::FormShow() {
    TFormArvoreCnj::FormShow();
    // The tree is read once; a change of competence only marks its leaves.
    // The click flips a leaf's state itself, wherever on the node it falls.
    for (QTreeWidgetItem* no : NosEmOrdem(*ClasseCnj)) {
        // A node that never gets a check state shows no box, which is how classes with children
        // stay unmarkable.
        if (NoTemFilhos(*no)) continue;
        // With this flag on, Qt would flip the box on a click and ClasseCnjClick would flip it
        // straight back: unchecked, checked, unchecked.
        no->setFlags(no->flags() & ~Qt::ItemIsUserCheckable);
        no->setCheckState(0, Qt::Unchecked);
    }
    // Must be set before the call below, which returns at once while it is false. Scrolls that
    // happen during the base's FormShow are ignored for the same reason, so this call does the
    // first marking.
    arvoreMontada_ = true;
    intCompetenciaIdChange();
}

// The base goes first because the marking takes the competence from the hidden edit, which must
// already hold the id of the new row.
void TFormCadastrarCompetencia::SqlPrincipalAfterScroll() {
    TFormArvoreCnj::SqlPrincipalAfterScroll();
    intCompetenciaIdChange();
}

// An empty edit gives 0.
int TFormCadastrarCompetencia::Competencia() const {
    return intCompetenciaId->text().toInt();
}

void TFormCadastrarCompetencia::intCompetenciaIdChange() {
    if (!arvoreMontada_) return;
    MarcarVaras();
    MarcarClasses();
}

// For the text "Vara Cível  |12|" the part between the bars is "12", so the result is 12.
// CarregarVaras writes this format; the two have to change together.
int TFormCadastrarCompetencia::VaraDoItem(const QListWidgetItem& item) {
    return TextoEntreDelimitadores(item.text(), u'|').toInt();
}

// Rebuilds the list with the courts unchecked; MarcarVaras checks the linked ones afterwards. Each
// item joins the list, and is owned by it, through the constructor's last argument.
void TFormCadastrarCompetencia::CarregarVaras() {
    Varas->clear();
    Query q(Sessao().Conexao, kSqlVarasDaComarca);
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    for (q.Open(); !q.Eof(); q.Next()) {
        auto* item =
            new QListWidgetItem(q.FieldByName("strVara").AsString() + QStringLiteral("  |") +
                                    q.FieldByName("intVaraId").AsString() + u'|',
                                Varas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Reads the database at each call, so SalvarClick compares against what is stored at that moment
// and not against what was shown.
QSet<int> TFormCadastrarCompetencia::VarasVinculadas() {
    Query q(Sessao().Conexao, kSqlVarasVinculadas);
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName("intCompetenciaId") = Competencia();
    return Ids(q);
}

QSet<int> TFormCadastrarCompetencia::ClassesVinculadas() {
    Query q(Sessao().Conexao, kSqlClassesVinculadas);
    q.ParamByName("intCompetenciaId") = Competencia();
    return Ids(q);
}

// The list is built anew each time, so marks not yet saved are lost when the competence changes.
void TFormCadastrarCompetencia::MarcarVaras() {
    const QSet<int> vinculadas = VarasVinculadas();
    CarregarVaras();
    for (int i = 0; i < Varas->count(); ++i) {
        QListWidgetItem* item = Varas->item(i);
        if (vinculadas.contains(VaraDoItem(*item))) item->setCheckState(Qt::Checked);
    }
}

// The tree survives a change of competence, so both states are set: checking the linked leaves
// alone would keep the marks of the previous competence.
void TFormCadastrarCompetencia::MarcarClasses() {
    const QSet<int> vinculadas = ClassesVinculadas();
    for (QTreeWidgetItem* no : NosEmOrdem(*ClasseCnj))
        if (!NoTemFilhos(*no))
            no->setCheckState(0, vinculadas.contains(IdDoNo(*no)) ? Qt::Checked : Qt::Unchecked);
}

// A class with children has no state, and a click on it changes nothing.
void TFormCadastrarCompetencia::ClasseCnjClick(QTreeWidgetItem* no) {
    if (!no || NoTemFilhos(*no)) return;
    no->setCheckState(0, no->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Salvar refuses nothing: only the links are written, and a failed link
// names its court or class and undoes the whole save.
void TFormCadastrarCompetencia::SalvarClick() {
    // Without a loaded competence the id would read as 0 and links would be written for it.
    if (intCompetenciaId->text().isEmpty()) return;
    const int competencia = Competencia();
    const int comarca = Sessao().ComarcaId;

    // The listed ids, the marked ids and the texts are taken from the screen before the
    // transaction opens. The texts are kept by id for the failure messages, which therefore end
    // like "Vara Cível  |12|.".
    QList<int> varas;
    QSet<int> varasMarcadas;
    QHash<int, QString> textoVara;
    for (int i = 0; i < Varas->count(); ++i) {
        const QListWidgetItem* item = Varas->item(i);
        const int vara = VaraDoItem(*item);
        varas.append(vara);
        textoVara.insert(vara, item->text());
        if (item->checkState() == Qt::Checked) varasMarcadas.insert(vara);
    }
    QList<int> classes;
    QSet<int> classesMarcadas;
    QHash<int, QString> textoClasse;
    for (QTreeWidgetItem* no : NosEmOrdem(*ClasseCnj)) {
        if (NoTemFilhos(*no)) continue;
        const int classe = IdDoNo(*no);
        classes.append(classe);
        textoClasse.insert(classe, no->text(0));
        if (no->checkState(0) == Qt::Checked) classesMarcadas.insert(classe);
    }

    try {
        Transacao transacao(Sessao().Conexao);
        // The stored links are read inside the transaction that changes them. With courts 1, 2 and
        // 3 listed, 1 and 3 marked, and 1 and 2 stored, court 3 is to be linked and court 2
        // unlinked.
        const AlteracoesVinculos deVaras =
            CompararVinculos(varas, varasMarcadas, VarasVinculadas());
        const AlteracoesVinculos deClasses =
            CompararVinculos(classes, classesMarcadas, ClassesVinculadas());
        // Runs one link statement. The parameter named by campo receives the id, and falha is the
        // message to show if the statement fails.
        auto executar = [&](const QString& sql, const char* campo, int id, const QString& falha) {
            Query q(Sessao().Conexao, sql);
            q.ParamByName("intCompetenciaId") = competencia;
            q.ParamByName(campo) = id;
            // The court statements have a comarca parameter and the class statements have none,
            // hence the test.
            if (q.FindParam(u"intMunicipioComarcaId"))
                q.ParamByName("intMunicipioComarcaId") = comarca;
            try {
                Transacao passo(Sessao().Conexao);
                q.ExecSQL();
                passo.Confirmar();
            } catch (const ErroBanco&) {
                // Replaces the database error with the message naming the court or class, and
                // leaves the loops, so no later statement runs and the outer transaction is never
                // confirmed.
                throw FalhaVinculo{falha};
            }
        };
        for (int vara : deVaras.incluir)
            executar(kSqlVincularVara, "intVaraId", vara,
                     QStringLiteral("Não foi possível vincular competência à ") +
                         textoVara.value(vara) + u'.');
        for (int vara : deVaras.excluir)
            executar(kSqlDesvincularVara, "intVaraId", vara,
                     QStringLiteral("Não foi possível desvincular competência à ") +
                         textoVara.value(vara) + u'.');
        for (int classe : deClasses.excluir)
            executar(kSqlDesvincularClasse, "intClasseCNJId", classe,
                     QStringLiteral("Não foi possível desvincular competência à ") +
                         textoClasse.value(classe) + u'.');
        for (int classe : deClasses.incluir)
            executar(kSqlVincularClasse, "intClasseCNJId", classe,
                     QStringLiteral("Não foi possível vincular competência à ") +
                         textoClasse.value(classe) + u'.');
        // Reached when all statements have passed; this makes the changes of courts and classes
        // stand together.
        transacao.Confirmar();
    } catch (const FalhaVinculo& falha) {
        // The transaction object is already destroyed when this handler runs, so no transaction is
        // held while the operator reads the message.
        MensagemErro(falha.mensagem);
    }
    // The lists show what is stored.
    MarcarVaras();
    MarcarClasses();
}
