#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class TwwDBGrid;

// Editing a grid's rows in place. The editors of the row being edited lie
// over that row's cells: the current row, or a new row under the last one.
// Inside the grid Enter moves to the next column (on the last one it ends
// the row), Insert starts a new row, Ctrl+Delete deletes the current one and
// Escape drops the row's changes; the form's own keys (Enter moving on, the
// tool bar's F-keys) do not act while the focus is in the grid. Leaving the
// grid, or going to another row of it while the row holds changes, ends the
// row (the owner posts or drops it); a row the owner keeps (a refused post)
// keeps the clerk on it.
class TEdicaoNaGrade : public QObject {
    Q_OBJECT
  public:
    explicit TEdicaoNaGrade(TwwDBGrid* grade);
    ~TEdicaoNaGrade() override;

    // The editor of the column that shows campo; it becomes part of the grid.
    void Editor(const QString& campo, QWidget* editor);
    // Edits the grid's row linha (0 = the first); -1: a new row under the last.
    void EditarLinha(int linha);
    void EditarNovaLinha() { EditarLinha(-1); }
    int LinhaEditada() const { return linha_; }
    // Whether the focus is in the grid (its editors included).
    bool FocoNaGrade() const;

    // What the owner does; each may be empty.
    std::function<bool()> Editando;       // the row holds changes not yet posted
    std::function<void()> TerminarLinha;  // leaving the row or the grid, Enter on the last column
    std::function<void()> Inserir;        // Insert
    std::function<void()> Apagar;         // Ctrl+Delete
    std::function<void()> Cancelar;       // Escape

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    bool NaGrade(const QWidget* w) const;
    bool Tecla(QWidget* alvo, int tecla, Qt::KeyboardModifiers modificadores);
    bool TerminouLinha();
    QWidget* EditorDaColuna(int coluna) const;
    int ColunaDoEditor(const QWidget* w) const;
    void FocarColuna(int coluna);
    void Posicionar();

    TwwDBGrid* grade_;
    QHash<QString, QPointer<QWidget>> editores_;
    int linha_ = -1;
    bool terminando_ = false;
};
