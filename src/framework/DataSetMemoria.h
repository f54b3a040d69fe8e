#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/db/Query.h"

struct TabelaLookup;

// A list of rows held in memory, with named and typed columns, a cursor and
// a filter: what the lookup lists of the screens read from the local cache
// of reference tables. Its rows come from a query or from a file in the
// program's own XML form (SalvarArquivo / CarregarArquivo), which keeps the
// column names and types.

// A file that is not a saved list, a filter that cannot be read, a field
// the list does not have.
class ErroDataSetMemoria : public std::runtime_error {
  public:
    explicit ErroDataSetMemoria(const QString& mensagem);
    const QString& mensagem() const { return mensagem_; }

  private:
    QString mensagem_;
};

struct ColunaMemoria {
    QString Nome;
    TipoCampo Tipo = TipoCampo::Texto;
};

class DataSetMemoria;

// One value of the current row. Valid while its list keeps its rows.
class CampoMemoria {
  public:
    CampoMemoria(const DataSetMemoria* dados, int linha, int coluna)
        : dados_(dados), linha_(linha), coluna_(coluna) {}

    bool IsNull() const;
    // Text as the screens show it, as a query's field gives it: dates
    // "dd/MM/yyyy" (with the time when there is one), decimals with a comma,
    // logical values "True"/"False"; empty for NULL.
    QString AsString() const;
    int AsInteger() const;         // 0 for NULL
    qint64 AsLargeInt() const;     // 0 for NULL
    double AsFloat() const;        // 0 for NULL
    QDateTime AsDateTime() const;  // invalid for NULL
    QDate AsDate() const;          // invalid for NULL
    bool AsBoolean() const;        // 'S', 'T', 'Y', true and non-zero numbers are true
    QVariant Value() const;        // invalid for NULL
    QString FieldName() const;
    TipoCampo DataType() const;

  private:
    const DataSetMemoria* dados_;
    int linha_;
    int coluna_;
};

class DataSetMemoria {
  public:
    explicit DataSetMemoria(QString nome = {}, QString arquivo = {});
    ~DataSetMemoria();
    DataSetMemoria(const DataSetMemoria&) = delete;
    DataSetMemoria& operator=(const DataSetMemoria&) = delete;

    // The component's name (objectName of its users).
    QString Name;
    // The file Open reads; empty for a list that lives only in memory.
    QString FileName;

    // ---- structure and rows
    // Replaces the columns; the rows go.
    void DefinirColunas(const QVector<ColunaMemoria>& colunas);
    const QVector<ColunaMemoria>& Colunas() const { return colunas_; }
    // Column index by name, without regard to case; -1 when absent.
    int IndiceColuna(QStringView nome) const;
    // Appends a row (one value per column; a missing or invalid value is
    // NULL). The list stays where it is; an active one shows the row when
    // its filter lets it through.
    void AdicionarLinha(const QVector<QVariant>& valores);
    // Takes the columns, their types and every row of the query's result,
    // and becomes active.
    void CarregarDaConsulta(const Query& consulta);
    // Every row, filtered or not.
    int TotalLinhas() const { return static_cast<int>(linhas_.size()); }
    const QVariant& ValorBruto(int linha, int coluna) const { return linhas_[linha][coluna]; }

    // ---- files
    // Writes the columns and every row (the filter plays no part). Throws
    // ErroDataSetMemoria when the file cannot be written.
    void SalvarArquivo(const QString& caminho) const;
    // Replaces columns and rows by those of the file. Throws
    // ErroDataSetMemoria when the file cannot be read or is no saved list.
    void CarregarArquivo(const QString& caminho);

    // ---- open and close
    // Runs before every Open; false keeps the list closed.
    std::function<bool(DataSetMemoria&)> BeforeOpen;
    // Runs whenever the current row changes (also on open and on filtering).
    std::function<void(DataSetMemoria&)> AfterScroll;
    // With Filtered on, a row is shown only when this says so (besides the
    // filter text).
    std::function<bool(const DataSetMemoria&, int linha)> OnFilterRecord;

    // With a file name, reads the file (a missing file gives no columns and
    // no rows); without one, shows the rows already held. False when
    // BeforeOpen refused.
    bool Open();
    // With a file name, drops the rows (the next Open reads the file again).
    void Close();
    bool Active() const { return ativo_; }

    // ---- filter
    // Expressions over the columns: comparisons (= <> != < > <= >=) of a
    // column with a number or a quoted text ('abc*' matches texts that begin
    // with abc), "IS [NOT] NULL", "IN (v1, v2...)", "LIKE 'pa%tern'", joined
    // with AND, OR, NOT and parentheses. Names and keywords without regard to
    // case; texts compared with case. Throws ErroDataSetMemoria on a filter
    // it cannot read.
    QString Filter() const { return filtro_; }
    void SetFilter(const QString& filtro);
    bool Filtered() const { return filtrado_; }
    void SetFiltered(bool filtrado);

    // ---- cursor over the rows shown
    int RecordCount() const { return static_cast<int>(visiveis_.size()); }
    bool IsEmpty() const { return visiveis_.isEmpty(); }
    int RecNo() const { return visiveis_.isEmpty() ? 0 : atual_ + 1; }  // 1-based
    void SetRecNo(int recNo);
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }

    CampoMemoria FieldByName(QStringView nome) const;  // throws when absent
    std::optional<CampoMemoria> FindField(QStringView nome) const;
    // A value of a shown row (0-based among the rows shown).
    CampoMemoria Campo(int linhaVisivel, int coluna) const;
    // Moves to the first shown row whose field equals the value (texts
    // compared without regard to case when so asked); false leaves the
    // cursor alone.
    bool Locate(QStringView campo, const QVariant& valor, bool semCaixa = false);

    // The rows shown, as the lookup lists take them.
    TabelaLookup ParaLookup() const;

    // Observers (the table model).
    std::function<void()> AoMudarDados;

    // A filter text read into a tree (built by SetFilter).
    struct Expressao;

  private:
    friend class CampoMemoria;
    void AplicarFiltro();
    void Mover(int indice);
    int LinhaAtual() const;

    QVector<ColunaMemoria> colunas_;
    QVector<QVector<QVariant>> linhas_;
    QVector<int> visiveis_;
    QString filtro_;
    std::shared_ptr<const Expressao> expressao_;
    bool filtrado_ = false;
    bool ativo_ = false;
    int atual_ = 0;
    bool eof_ = true;
    bool bof_ = true;
};

// A read-only table model over the rows a list shows, for grids and
// drop-downs. Atualizar() after the list changed; cells show AsString.
class DataSetMemoriaModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DataSetMemoriaModel(QObject* pai = nullptr);
    ~DataSetMemoriaModel() override;

    // Shows the list (with colunas given, those fields in that order, headed
    // by titulos or by the field names) and follows its changes.
    void DefinirDataSet(DataSetMemoria* dados, const QStringList& colunas = {},
                        const QStringList& titulos = {});
    void Atualizar();

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

  private:
    DataSetMemoria* dados_ = nullptr;
    QStringList nomes_;
    QStringList titulos_;
    QVector<int> colunas_;
};
