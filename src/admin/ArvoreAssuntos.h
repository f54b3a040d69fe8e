#pragma once

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <stdexcept>

#include "framework/PesquisaTextoArvore.h"

class DataSetMemoria;

// A search the subject tree cannot do: no field chosen, no code, a hit
// without a node. The host's error box shows mensagem().
class ErroArvoreAssuntos : public std::runtime_error {
  public:
    explicit ErroArvoreAssuntos(const QString& mensagem);
    const QString& mensagem() const { return mensagem_; }

  private:
    QString mensagem_;
};

// The national subject table shown as a tree, with its search, for every
// form that picks a subject. It owns no window: the host hands it its tree
// view, the cached subject list (intAssuntoCNJId, intAssuntoCNJPaiId,
// strAssuntoCNJ, strArtigo, strDispositivoLegal, strAssuntoCNJDescricao,
// strGlossario) and its labels, memos and edits, then calls MontarArvore.
// A node's text is the subject's name; its subject id is AssuntoDoNo.
class TArvoreAssuntos : public QObject {
    Q_OBJECT
  public:
    explicit TArvoreAssuntos(QObject* pai = nullptr);
    ~TArvoreAssuntos() override;

    // Binds the tree view: a click picks the subject, Up and Down walk the
    // tree picking each subject reached.
    void LigarArvore(QTreeWidget* arvore);
    // Binds the subject list and opens it; its scroll and record filter
    // become this controller's (SelecionarNo, FiltrarRegistro).
    void LigarDataSet(DataSetMemoria* dados);
    QTreeWidget* Arvore() const { return arvore_; }

    QPointer<QLabel> LabelTotal;      // "Assuntos na lista: n"
    QPointer<QLabel> LabelResultado;  // "Item i de n"
    QPointer<QPlainTextEdit> MemoAssunto;
    QPointer<QPlainTextEdit> MemoGlossario;
    QPointer<QLineEdit> EditArtigo;
    QPointer<QLineEdit> EditDispositivoLegal;

    // Builds the tree from the whole list: a subject without parent (NULL
    // or 0) is a root; every subject whose chain of parents reaches a root
    // is placed under its parent, whatever the order of the rows. A subject
    // whose parent is missing (or a chain that loops) is left out.
    void MontarArvore();

    // Subjects whose chosen columns hold the text, without regard to case or
    // accents; the first hit is selected. Throws ErroArvoreAssuntos when no
    // column is chosen or nothing is found.
    void PesquisarTexto(const QString& texto, bool porAssunto, bool porArtigo,
                        bool porDispositivoLegal, bool porGlossario);
    // The subject of that id. Throws ErroArvoreAssuntos for 0 and for an id
    // with no node.
    void PesquisarCodigo(int assuntoId);
    // Leaves the search; the list stays closed until the next search.
    void LimparFiltro();
    // Previous and next hit of the search (they stay on the first and last).
    void Anterior();
    void Proximo();
    // The details of the current row into the bound controls (empty when
    // there is no current row).
    void MostrarDetalhesAssunto();

    // Upper case with the accented vowels and the cedilla folded to their
    // plain letters; other characters stay.
    static QString RemoverAcentos(const QString& texto);

    bool PesquisaAtiva() const { return pesquisa_.ativa; }
    int TotalEncontrado() const { return pesquisa_.total; }
    // The node of a subject, or null.
    QTreeWidgetItem* NoDoAssunto(int assuntoId) const { return nos_.value(assuntoId); }
    // The subject id a node carries (0 for none).
    static int AssuntoDoNo(const QTreeWidgetItem* no);
    // The subject of the selected node (0 for none).
    int AssuntoSelecionado() const;

    // Handlers.
    void ArvoreClick();
    void ArvoreKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void SelecionarNo();
    bool FiltrarRegistro(const DataSetMemoria& dados, int linha) const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Desligar();
    void Reabrir(const QString& filtro);

    PesquisaTextoArvore pesquisa_;
    QHash<int, QTreeWidgetItem*> nos_;
    QPointer<QTreeWidget> arvore_;
    DataSetMemoria* dados_ = nullptr;
};
