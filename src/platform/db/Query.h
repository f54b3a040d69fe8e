#pragma once

#include <QAnyStringView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/Conexao.h"
#include "platform/db/SqlParametros.h"

class Dinheiro;

// The declared type of a parameter or field, in the words the forms use.
enum class TipoCampo {
    Desconhecido,
    Texto,
    Inteiro,
    Decimal,
    Data,
    DataHora,
    Hora,
    Logico,
    Binario
};

// The rows of one statement, held in memory after it ran. Shared between the
// query that ran it and the grid models that show it.
class Resultado {
  public:
    explicit Resultado(pg_result* resultado);
    ~Resultado();
    Resultado(const Resultado&) = delete;
    Resultado& operator=(const Resultado&) = delete;

    int Linhas() const { return linhas_; }
    int Colunas() const { return static_cast<int>(nomes_.size()); }
    const QString& NomeColuna(int coluna) const { return nomes_[coluna]; }
    TipoCampo Tipo(int coluna) const { return tipos_[coluna]; }
    // Declared length of a varchar(n)/char(n) column; 0 when it has none.
    int TamanhoDeclarado(int coluna) const;
    // Column index by name, without regard to case; -1 when absent.
    int IndiceColuna(QAnyStringView nome) const;

    bool Nulo(int linha, int coluna) const;
    const char* Bruto(int linha, int coluna) const;
    int Tamanho(int linha, int coluna) const;

  private:
    pg_result* res_;
    int linhas_ = 0;
    QVector<QString> nomes_;
    QVector<TipoCampo> tipos_;
    // Open-addressed table of column positions, keyed by a case-blind hash.
    QVector<int> tabela_;
    quint32 mascara_ = 0;
};

// One value of the current row. Cheap to copy; valid while its query keeps
// the same result.
class Campo {
  public:
    Campo() = default;
    Campo(const Resultado* resultado, int linha, int coluna)
        : res_(resultado), linha_(linha), coluna_(coluna) {}

    bool IsNull() const;
    // Text as the screens show it: dates "dd/MM/yyyy" (with the time when
    // there is one), decimals with a comma; empty for NULL.
    QString AsString() const;
    int AsInteger() const;      // 0 for NULL
    qint64 AsLargeInt() const;  // 0 for NULL
    double AsFloat() const;     // 0 for NULL
    // An amount, exact to the cent (rounded half away from zero beyond it);
    // 0 for NULL. Text columns are read as a numeric's text or as typed.
    Dinheiro AsDinheiro() const;
    QDateTime AsDateTime() const;  // invalid for NULL
    QDate AsDate() const;          // invalid for NULL
    bool AsBoolean() const;        // 'S', 't', 'true' and non-zero numbers are true
    QVariant Value() const;        // typed by the column; invalid for NULL
    QString FieldName() const;
    TipoCampo DataType() const;
    int Size() const;  // declared length of a text column, 0 when unlimited

  private:
    const Resultado* res_ = nullptr;
    int linha_ = -1;
    int coluna_ = -1;
};

// A value bound to a named parameter. Values always travel apart from the SQL
// text; a parameter that was never given a value refuses to run.
class Parametro {
  public:
    explicit Parametro(QString nome) : nome_(std::move(nome)) {}

    const QString& Name() const { return nome_; }
    Parametro& operator=(const QVariant& valor);
    void setValue(const QVariant& valor) { *this = valor; }
    void Clear();  // NULL
    const QVariant& Value() const { return valor_; }
    bool Atribuido() const { return atribuido_; }
    bool IsNull() const { return !valor_.isValid() || valor_.isNull(); }

    // Declared type, for callers that convert by it (the control binding).
    TipoCampo DataType = TipoCampo::Desconhecido;

  private:
    QString nome_;
    QVariant valor_;
    bool atribuido_ = false;
};

// SQL text with ":name" parameters run on a connection, with the rows it
// returns held behind a cursor.
class Query {
  public:
    explicit Query(Conexao& conexao, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Conexao& Connection() const { return *conexao_; }
    void setConnection(Conexao& conexao) { conexao_ = &conexao; }

    // Replacing the text closes the query; parameters of the same name keep
    // their values.
    void setSql(const QString& sql);
    const QString& Sql() const { return sql_; }

    Parametro& ParamByName(QAnyStringView nome);
    Parametro* FindParam(QAnyStringView nome);
    int ParamCount() const { return static_cast<int>(parametros_.size()); }
    Parametro& Params(int i) { return parametros_[i]; }

    // Command time-out in seconds (0: none). Default 30.
    int CommandTimeout = 30;

    void Open();    // runs a statement that returns rows
    int ExecSQL();  // runs a statement; answers the rows it touched
    void Close();
    bool Active() const { return static_cast<bool>(resultado_); }

    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecNo() const;  // 1-based; 0 when empty
    void setRecNo(int recNo);
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }

    int FieldCount() const;
    Campo Fields(int coluna) const;
    Campo FieldByName(QAnyStringView nome) const;  // throws when absent
    std::optional<Campo> FindField(QAnyStringView nome) const;

    // Moves to the first row whose field equals the value (texts compared
    // without regard to case when so asked); false leaves the cursor alone.
    bool Locate(QAnyStringView campo, const QVariant& valor, bool semCaixa = false);

    std::shared_ptr<const Resultado> Result() const { return resultado_; }

    std::function<void(Query&)> AfterScroll;
    std::function<void(Query&)> AfterOpen;

  private:
    pg_result* Executar();
    // The statement sent without blocking, the connection's AoAguardar run
    // while the server works.
    pg_result* ExecutarSemBloquear(int n, const char* const* valores, const int* tamanhos,
                                   const int* formatos);
    void Mover(int linha);
    void ExigirAberta() const;

    Conexao* conexao_;
    QString sql_;
    SqlTraduzido traduzido_;
    QVector<Parametro> parametros_;
    std::shared_ptr<const Resultado> resultado_;
    int linha_ = -1;
    bool eof_ = true;
    bool bof_ = true;
};

// Text of a parameter value as the server takes it (ISO dates, decimal
// point); exposed for the tests.
QByteArray TextoDeParametro(const QVariant& valor);
