#pragma once

#include <QHash>
#include <QString>

class Query;
class QTreeWidget;
class QTreeWidgetItem;

// The national classes of one competence as a tree, built from the path of
// each class: the statement answers every level of every path, root first,
// so the whole tree comes in one round trip.

// The statement; it binds :intCompetenciaId.
const QString& SqlArvoreClassesCompetencia();

// Fills the (empty) tree from the opened statement. A level is found by its
// name and class anywhere in the tree, letter case aside, so classes whose
// paths share a level share its node. A node that groups classes shows its
// name, a class to choose its name, " - " and its id; nodes are sorted by
// text, letter case aside, and expanded. Answers the first node of each
// class id.
QHash<int, QTreeWidgetItem*> MontarArvoreClassesCompetencia(Query& consulta, QTreeWidget* arvore);

// The class id a node carries; 0 for none.
int ClasseDoNoDaArvore(const QTreeWidgetItem* no);
