#pragma once

#include <QSet>
#include <QString>
#include <vector>

#include "framework/FormBasicoAdministracao2.h"

class Conexao;
class QTreeWidget;
class QTreeWidgetItem;

// The national tables are trees: every row names its parent. The screens
// show each from a fixed root parent (classes from 1, subjects from 0,
// movement types from 688) down to seven levels below it, read in one
// statement.
enum class TabelaCnj { Classe, Assunto, TipoMovimento };

struct NoCnj {
    int id = 0;
    int pai = 0;
    QString nome;
    int nivel = 1;           // 1: a child of the root parent
    bool temFilhos = false;  // in the table, whether shown or not
};

constexpr int kNiveisArvoreCnj = 7;

// The root parent of each tree, and the tree's statement (parameters :raiz
// and :niveis).
int RaizArvoreCnj(TabelaCnj tabela);
const QString& SqlArvoreCnj(TabelaCnj tabela);
// The tree's entries down to seven levels below the root, parents before
// their children, brothers by name.
std::vector<NoCnj> LerArvoreCnj(Conexao& conexao, TabelaCnj tabela);

// Fills the tree: each node's text is the entry's name; its id and its
// parent's id are the node's data (as texts, roles Qt::UserRole and
// Qt::UserRole + 1), and whether it has children Qt::UserRole + 2.
void MontarArvoreCnj(QTreeWidget& arvore, const std::vector<NoCnj>& nos);
int IdDoNo(const QTreeWidgetItem& no);
bool NoTemFilhos(const QTreeWidgetItem& no);
// Every node, in tree order.
std::vector<QTreeWidgetItem*> NosEmOrdem(QTreeWidget& arvore);

// What a save of links writes: the marked ones not linked yet, and the
// linked ones no longer marked.
struct AlteracoesVinculos {
    QList<int> incluir;
    QList<int> excluir;
    bool operator==(const AlteracoesVinculos&) const = default;
};
AlteracoesVinculos CompararVinculos(const QList<int>& emOrdem, const QSet<int>& marcados,
                                    const QSet<int>& vinculados);

// The base of the national tables' screens: the record list of the table,
// its tree, and the detail controls the base loads from the row of the
// node chosen.
class TFormArvoreCnj : public TFormBasicoAdministracao2 {
    Q_OBJECT
  public:
    TFormArvoreCnj(TabelaCnj tabela, const QString& nomeArvore, QWidget* dono = nullptr);

    QTreeWidget* Arvore;

    void FormShow() override;
    void SalvarClick() override;
    // The tree's change handler: the list goes to the node's row.
    virtual void ArvoreChange();
    void MontarArvore();

  protected:
    TabelaCnj tabela_;
};
