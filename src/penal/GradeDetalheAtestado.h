#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;
class TADOQuery;
class TEdicaoNaGrade;
class TwwDBGrid;

// The two lists of a certificate that are edited row by row: its
// imprisonments and releases, and its remissions.
enum class DetalheAtestado { Prisao, Remicao };

// The rows of one list of a stored certificate, edited in the grid: the
// current row is the one changed, or a new row under the last one. Leaving
// the row or the grid posts a row that holds changes; a row left blank is
// never written. A new row gets its key from the database, a changed row
// keeps its own; every row carries the certificate and its district.
class TGradeDetalheAtestado : public QWidget {
    Q_OBJECT

  public:
    TGradeDetalheAtestado(QWidget* pai, DetalheAtestado tipo);
    ~TGradeDetalheAtestado() override;

    TwwDBGrid* Grade;
    TADOQuery* Sql;
    TEdicaoNaGrade* Edicao;
    QToolButton* btnNovaLinha;  // a new row, after the one typed is posted

    // The editor of a column of the list (strTipoPrisao, dtaPrisao;
    // dtaInicial, dtaFinal, intAno, intMes, intDia); null for another name.
    QLineEdit* Editor(const QString& coluna) const;

    // Reads the rows of the certificate and starts a new row.
    void Abrir(int atestadoId, int comarcaId);
    int AtestadoId() const { return atestadoId_; }
    void Novo();
    bool Editando() const { return editando_; }
    // Checks and writes the row; false when refused or when the database
    // refused it (the row stays as typed).
    bool Postar();
    // Drops the row's changes: the chosen row again, or a blank one.
    void Cancelar();
    // Leaving the row or the grid: a changed row is posted.
    void Sair();
    // Ctrl+Delete: the changes dropped, or the current row deleted, each
    // after its question.
    void Apagar();

  private:
    struct Coluna {
        QString campo;
        QString titulo;
        char tipo;  // 't' text, 'd' date, 'n' whole number
        QLineEdit* editor;
    };
    void CarregarLinhaAtual();
    void Reabrir();

    DetalheAtestado tipo_;
    QString tabela_;
    QString chave_;
    QList<Coluna> colunas_;
    int atestadoId_ = 0;
    int comarcaId_ = 0;
    int linhaId_ = 0;  // the row being edited; 0: a new one
    bool editando_ = false;
    bool carregando_ = false;
};
