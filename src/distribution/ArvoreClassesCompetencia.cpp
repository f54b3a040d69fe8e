/*
 * Turns the classes of one competence into a sorted tree widget and gives callers the way back
 * from a class id to its node. The statement yields one row per level of each class's path,
 * grouped by class and root first. The builder depends on that order, because it hangs each new
 * node under the node of the row before it. Class ids travel in the nodes' user data, so the
 * visible text can change without losing them.
 */
#include "distribution/ArvoreClassesCompetencia.h"

#include <QList>
#include <QTreeWidget>

#include "platform/db/Query.h"

namespace {

// clang-format off
// Every class of the competence with each level of its path, root first: the
// whole tree in one statement. A parent chain that loops stops where it would
// repeat itself.
const QString kSql = QStringLiteral(
    "with recursive classes as ("
    "  select c.intClasseCNJId, c.strClasseCNJ"
    "    from tblCompetenciaClasseCNJ cc"
    "    join tblClasseCNJ c on c.intClasseCNJId = cc.intClasseCNJId"
    "   where cc.intCompetenciaId = :intCompetenciaId"
    "), caminho (intClasseCNJId, intNivelId, intPaiId, strNivel, intProfundidade, visitados) as ("
    "  select k.intClasseCNJId, k.intClasseCNJId, c.intClasseCNJPaiId, c.strClasseCNJ::text, 0,"
    "         array[k.intClasseCNJId]"
    "    from classes k join tblClasseCNJ c on c.intClasseCNJId = k.intClasseCNJId"
    "  union all"
    "  select f.intClasseCNJId, p.intClasseCNJId, p.intClasseCNJPaiId, p.strClasseCNJ::text,"
    "         f.intProfundidade + 1, f.visitados || p.intClasseCNJId"
    "    from caminho f join tblClasseCNJ p on p.intClasseCNJId = f.intPaiId"
    "   where p.intClasseCNJId <> all (f.visitados)"
    ")"
    " select k.intClasseCNJId, c.intNivelId, c.strNivel"
    "   from caminho c join classes k on k.intClasseCNJId = c.intClasseCNJId"
    "  order by k.strClasseCNJ, k.intClasseCNJId, c.intProfundidade desc");

// clang-format on

constexpr int kPapelClasse = Qt::UserRole;

// A node of the tree, sorted by its text as people read it: letter case aside.
class NoClasse : public QTreeWidgetItem {
  public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // QTreeWidget sorts siblings through this operator, so the override alone decides the order on
    // screen.
    bool operator<(const QTreeWidgetItem& outro) const override {
        return text(0).compare(outro.text(0), Qt::CaseInsensitive) < 0;
    }
};

}  // namespace

const QString& SqlArvoreClassesCompetencia() {
    return kSql;
}

int ClasseDoNoDaArvore(const QTreeWidgetItem* no) {
    // A null node and a node without data both give 0, so callers test for a value above 0.
    return no ? no->data(0, kPapelClasse).toInt() : 0;
}

QHash<int, QTreeWidgetItem*> MontarArvoreClassesCompetencia(Query& consulta, QTreeWidget* arvore) {
    QHash<int, QTreeWidgetItem*> nosDaClasse;
    QHash<QString, QTreeWidgetItem*> nosPorTexto;
    QList<QTreeWidgetItem*> nos;
    // With sorting on, each insertion or text change could move nodes while the tree is still
    // growing.
    arvore->setSortingEnabled(false);
    int classeAnterior = 0;
    QTreeWidgetItem* atual = nullptr;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        const int classe = consulta.FieldByName("intClasseCNJId").AsInteger();
        if (classe != classeAnterior) atual = nullptr;  // a new path starts at its root
        classeAnterior = classe;
        const int nivel = consulta.FieldByName("intNivelId").AsInteger();
        const QString nome = consulta.FieldByName("strNivel").AsString();
        // The key joins the folded name and the id: "Recurso" with id 12 gives "recurso <12>". A
        // second path through that level finds the same node and adds only what lies below it.
        const QString chave = nome.toCaseFolded() + QStringLiteral(" <%1>").arg(nivel);
        QTreeWidgetItem* no = nosPorTexto.value(chave);
        if (!no) {
            no = atual ? new NoClasse(atual) : new NoClasse(arvore);
            no->setText(0, nome);
            no->setData(0, kPapelClasse, nivel);
            nosPorTexto.insert(chave, no);
            nos.append(no);
            if (!nosDaClasse.contains(nivel)) nosDaClasse.insert(nivel, no);
        }
        // The next row of the same class is one level deeper, so this node becomes its parent.
        atual = no;
    }
    // Ids are appended only after the last row, since a later path may still add children to a
    // node that looked like a leaf. A leaf "Monitória" with id 40 becomes "Monitória - 40".
    for (QTreeWidgetItem* no : nos)
        if (no->childCount() == 0)
            no->setText(
                0, no->text(0) + QStringLiteral(" - ") + QString::number(ClasseDoNoDaArvore(no)));
    arvore->setSortingEnabled(true);
    arvore->sortByColumn(0, Qt::AscendingOrder);
    arvore->expandAll();
    return nosDaClasse;
}
