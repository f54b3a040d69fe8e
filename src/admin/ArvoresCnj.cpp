/*
 * Reads one of three national tables as a tree and shows it in a QTreeWidget, and serves as the
 * base screen for forms built on such a tree. LerArvoreCnj runs the table's recursive statement
 * from its fixed root and returns flat entries, parents first. MontarArvoreCnj turns that order
 * into nodes in a single pass. On each show the screen rebuilds the tree, and on each change of
 * node it moves the record list to the same id. CompararVinculos works out what a save of links
 * has to write.
 */
#include "admin/ArvoresCnj.h"

#include <QHash>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// One statement per tree: the entries below the root, level by level, seven
// levels at most, and whether each has children in the table.
const QString kSqlClasses = QStringLiteral(
    "with recursive a as ("
    "  select intClasseCNJId as id, intClasseCNJPaiId as pai, strClasseCNJ as nome, 1 as nivel"
    "    from tblClasseCNJ where intClasseCNJPaiId = :raiz"
    "  union all"
    "  select c.intClasseCNJId, c.intClasseCNJPaiId, c.strClasseCNJ, a.nivel + 1"
    "    from tblClasseCNJ c join a on c.intClasseCNJPaiId = a.id"
    "   where a.nivel < :niveis)"
    " select id, pai, nome, nivel,"
    "        exists (select 1 from tblClasseCNJ f where f.intClasseCNJPaiId = a.id) as bolFilhos"
    "   from a order by nivel, nome, id");
// The test on a.nivel bounds the recursion: with :niveis at 7, rows of level 6 still fetch their
// children and rows of level 7 do not. As "union all" keeps repeated rows, that bound is also what
// ends the statement if parents ever form a loop.
const QString kSqlAssuntos = QStringLiteral(
    "with recursive a as ("
    "  select intAssuntoCNJId as id, intAssuntoCNJPaiId as pai, strAssuntoCNJ as nome, 1 as nivel"
    "    from tblAssuntoCNJ where intAssuntoCNJPaiId = :raiz"
    "  union all"
    "  select c.intAssuntoCNJId, c.intAssuntoCNJPaiId, c.strAssuntoCNJ, a.nivel + 1"
    "    from tblAssuntoCNJ c join a on c.intAssuntoCNJPaiId = a.id"
    "   where a.nivel < :niveis)"
    " select id, pai, nome, nivel,"
    "        exists (select 1 from tblAssuntoCNJ f where f.intAssuntoCNJPaiId = a.id) as bolFilhos"
    "   from a order by nivel, nome, id");
// bolFilhos looks in the whole table, not in the rows read, so an entry of level 7 with children
// on level 8 still reports them. Ordering by nivel first is what MontarArvoreCnj depends on; id
// settles equal names so the order is stable.
const QString kSqlTiposMovimento = QStringLiteral(
    "with recursive a as ("
    "  select intTipoMovimentoCNJId as id, intTipoMovimentoCNJPaiId as pai,"
    "         strTipoMovimentoCNJ as nome, 1 as nivel"
    "    from tblTipoMovimentoCNJ where intTipoMovimentoCNJPaiId = :raiz"
    "  union all"
    "  select c.intTipoMovimentoCNJId, c.intTipoMovimentoCNJPaiId, c.strTipoMovimentoCNJ,"
    "         a.nivel + 1"
    "    from tblTipoMovimentoCNJ c join a on c.intTipoMovimentoCNJPaiId = a.id"
    "   where a.nivel < :niveis)"
    " select id, pai, nome, nivel,"
    "        exists (select 1 from tblTipoMovimentoCNJ f"
    "                 where f.intTipoMovimentoCNJPaiId = a.id) as bolFilhos"
    "   from a order by nivel, nome, id");

}  // namespace

const QString& SqlArvoreCnj(TabelaCnj tabela) {
    switch (tabela) {
        case TabelaCnj::Classe:
            return kSqlClasses;
        case TabelaCnj::Assunto:
            return kSqlAssuntos;
        case TabelaCnj::TipoMovimento:
            break;
    }
    // There is no default case, so a compiler that checks enum switches can point out a new
    // TabelaCnj value. Until it gets its own case, such a value would land on the movement types
    // here and in RaizArvoreCnj.
    return kSqlTiposMovimento;
}

// The root itself is not an entry: the statement starts with the rows whose parent is this id, and
// they get nivel 1.
int RaizArvoreCnj(TabelaCnj tabela) {
    switch (tabela) {
        case TabelaCnj::Classe:
            return 1;
        case TabelaCnj::Assunto:
            return 0;
        case TabelaCnj::TipoMovimento:
            break;
    }
    return 688;
}

std::vector<NoCnj> LerArvoreCnj(Conexao& conexao, TabelaCnj tabela) {
    Query q(conexao, SqlArvoreCnj(tabela));
    q.ParamByName("raiz") = RaizArvoreCnj(tabela);
    q.ParamByName("niveis") = kNiveisArvoreCnj;
    q.Open();
    std::vector<NoCnj> nos;
    nos.reserve(static_cast<size_t>(q.RecordCount()));
    for (; !q.Eof(); q.Next())
        nos.push_back({q.FieldByName("id").AsInteger(), q.FieldByName("pai").AsInteger(),
                       q.FieldByName("nome").AsString(), q.FieldByName("nivel").AsInteger(),
                       q.FieldByName("bolFilhos").AsBoolean()});
    return nos;
}

// Needs parents before children, as LerArvoreCnj returns them. For example, {id 5, pai 1, nivel 1}
// becomes a top node without a lookup, and {id 9, pai 5, nivel 2} then finds 5 in porId and goes
// under it.
void MontarArvoreCnj(QTreeWidget& arvore, const std::vector<NoCnj>& nos) {
    arvore.setUpdatesEnabled(false);
    arvore.clear();
    QHash<int, QTreeWidgetItem*> porId;
    porId.reserve(static_cast<qsizetype>(nos.size()));
    for (const NoCnj& no : nos) {
        QTreeWidgetItem* pai = no.nivel == 1 ? nullptr : porId.value(no.pai);
        // Parents come first; an entry whose parent is not shown is not either.
        if (no.nivel > 1 && !pai) continue;
        // The constructor attaches the item, and the tree owns it from then on. The clear() above
        // therefore deletes the nodes of the previous fill, and pointers kept from before are no
        // longer valid.
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(&arvore);
        item->setText(0, no.nome);
        item->setData(0, Qt::UserRole, QString::number(no.id));
        item->setData(0, Qt::UserRole + 1, QString::number(no.pai));
        item->setData(0, Qt::UserRole + 2, no.temFilhos);
        porId.insert(no.id, item);
    }
    arvore.setUpdatesEnabled(true);
}

// Gives 0 for a node that carries no id, since an empty text converts to 0.
int IdDoNo(const QTreeWidgetItem& no) {
    return no.data(0, Qt::UserRole).toString().toInt();
}

bool NoTemFilhos(const QTreeWidgetItem& no) {
    return no.data(0, Qt::UserRole + 2).toBool();
}

// The iterator goes depth first, each node before its children, and includes those under collapsed
// nodes.
std::vector<QTreeWidgetItem*> NosEmOrdem(QTreeWidget& arvore) {
    std::vector<QTreeWidgetItem*> nos;
    for (QTreeWidgetItemIterator it(&arvore); *it; ++it) nos.push_back(*it);
    return nos;
}

// With emOrdem 1, 2, 3, marcados 1, 2 and vinculados 2, 3, the result is incluir 1 and excluir 3.
// Both lists follow emOrdem, and an id missing from emOrdem is left alone even if it is linked.
AlteracoesVinculos CompararVinculos(const QList<int>& emOrdem, const QSet<int>& marcados,
                                    const QSet<int>& vinculados) {
    AlteracoesVinculos alteracoes;
    for (int id : emOrdem) {
        const bool marcado = marcados.contains(id);
        const bool vinculado = vinculados.contains(id);
        if (marcado && !vinculado) alteracoes.incluir.append(id);
        if (!marcado && vinculado) alteracoes.excluir.append(id);
    }
    return alteracoes;
}

// ---------------------------------------------------------------- the base screen

TFormArvoreCnj::TFormArvoreCnj(TabelaCnj tabela, const QString& nomeArvore, QWidget* dono)
    : TFormBasicoAdministracao2(dono), tabela_(tabela) {
    Inserir->hide();
    Apagar->hide();
    Consultar->hide();
    // The national tables are shared by every district.
    intMunicipioComarcaId->Tag = 1;
    ToolButton7->hide();
    Arvore = new QTreeWidget(AreaCliente);
    Arvore->setObjectName(nomeArvore);
    Arvore->setHeaderHidden(true);
    Arvore->setMinimumHeight(220);
    // ArvoreChange is virtual, so the lambda reaches the override of the derived screen.
    connect(Arvore, &QTreeWidget::currentItemChanged, this, [this] { ArvoreChange(); });
    resize(820, 600);
}

void TFormArvoreCnj::FormShow() {
    TFormBasicoAdministracao2::FormShow();
    MontarArvore();
}

void TFormArvoreCnj::MontarArvore() {
    MontarArvoreCnj(*Arvore, LerArvoreCnj(Sessao().Conexao, tabela_));
}

void TFormArvoreCnj::ArvoreChange() {
    QTreeWidgetItem* no = Arvore->currentItem();
    // CampoChave is set by the derived screen's FormCreate, later than the connection made in the
    // constructor; without a key or a current node there is no row to look for.
    if (!no || !CampoChave) return;
    SqlPrincipal->Locate(CampoChave->objectName(), IdDoNo(*no));
}

// Salvar refuses nothing: the national tables are not written from these
// screens; the one that writes links has a save of its own.
void TFormArvoreCnj::SalvarClick() {}
