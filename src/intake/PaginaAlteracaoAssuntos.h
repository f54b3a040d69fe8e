#pragma once

#include <QObject>
#include <QString>

class DataSetMemoria;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QWidget;
class TArvoreAssuntos;
class TCaixaPesquisaAssunto;
class TDBMemo;
class TEdit;

// The "Assunto" page of the petition alteration: the national subject tree, its search and the
// case's own subjects, which its buttons write at once (each in one call of the database), not
// with the rest of the alteration. It builds its controls on the tab it is given and knows the
// case only by the number each call hands it.
class TPaginaAlteracaoAssuntos : public QObject {
    Q_OBJECT
  public:
    TPaginaAlteracaoAssuntos(QWidget* aba, TArvoreAssuntos* arvore);

    QTreeWidget* tvAssuntos;
    TDBMemo* memAssunto;
    TEdit* strDispositivoLegalAssunto;
    TEdit* strArtigoAssunto;
    TDBMemo* strGlossarioAssunto;
    TCaixaPesquisaAssunto* PesquisaAssunto;  // "Pesquisa de Assunto"
    QTableWidget* grdAssuntos;               // "Assuntos cadastrados:"
    QPushButton* btnAdicionarAssunto;
    QPushButton* btnRemoverAssunto;
    QPushButton* btnSubirAssunto;
    QPushButton* btnDescerAssunto;

    // The subject tree bound to this page's tree and details, and built from `assuntos` when
    // there is such a list; a failed build is shown.
    void LigarArvore(DataSetMemoria* assuntos);
    // The case's subjects read again.
    void Abrir(int processoId);
    // The subject selected in the tree added at the end of the case's list.
    void Adicionar(int processoId);
    // The selected row of the list removed, once the clerk confirms.
    void Remover(int processoId);
    // The selected subject one place up (-1) or down (1), kept selected.
    void Mover(int processoId, int passo);

  private:
    int OrdemAtual() const;

    TArvoreAssuntos* arvore_;
};

// Whether the case chooser behind the alteration still holds the case `processoId`; when it
// holds another, `recusa` is shown and the answer is false.
bool ProcessoDoEscolhedorNaAlteracao(int processoId, const QString& recusa);
