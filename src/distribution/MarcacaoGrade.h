#pragma once

#include <QList>
#include <QObject>
#include <QString>

class TADOQuery;
class TwwDBGrid;

// Rows of a grid chosen one by one, in the order they were chosen, by a key
// column of its query. The grid follows its query's cursor by selecting the
// current row alone; the chosen rows are painted again as its selection
// whenever anything changes it. The space bar (through the form) toggles the
// current row; the mouse chooses as in any list: a click the row alone,
// Ctrl+click toggles it, Shift+click adds the rows from the last one clicked.
class MarcacaoGrade : public QObject {
    Q_OBJECT
  public:
    MarcacaoGrade(TwwDBGrid* grade, TADOQuery* consulta, QString chave);

    // Reads the keys of the rows after the query opened; nothing chosen.
    void Recarregar();
    // The current row chosen or let go.
    void AlternarAtual();
    void MarcarTodas();
    // A click on a row of the grid with the keys held at the time.
    void Clicar(int linha, Qt::KeyboardModifiers teclas);
    void Limpar();
    // The keys chosen, in the order chosen.
    const QList<int>& Marcadas() const { return marcadas_; }
    // The key of each row, in the grid's order.
    const QList<int>& Linhas() const { return linhas_; }

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

  private:
    void Pintar();

    TwwDBGrid* grade_;
    TADOQuery* consulta_;
    QString chave_;
    QList<int> linhas_;
    QList<int> marcadas_;
    int ancora_ = -1;  // the row of the last click or toggle
    bool pintando_ = false;
};
