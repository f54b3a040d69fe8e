#pragma once

#include <QAnyStringView>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/db/Query.h"

namespace relatorio {

// The rows a report section walks: a query of the data layer (DadosQuery) or
// a list built in code (DadosLista). The layout moves the cursor row by row
// (so a query's AfterScroll runs for each printed row, as the report's
// handlers expect) and reads values of any row by position.
class FonteDados {
  public:
    virtual ~FonteDados() = default;

    virtual bool Aberta() const = 0;
    // Opens a closed source (a query runs its statement).
    virtual void Abrir() = 0;
    virtual int Linhas() const = 0;
    // 0-based; -1 when there is no current row.
    virtual int LinhaAtual() const = 0;
    // Makes row `linha` (0-based) the current one.
    virtual void IrPara(int linha) = 0;

    // Column by name, without regard to case; -1 when absent.
    virtual int Coluna(QAnyStringView nome) const = 0;
    virtual TipoCampo Tipo(int coluna) const = 0;
    virtual bool Nulo(int linha, int coluna) const = 0;
    // The text the screens show (Campo::AsString), the number, the date.
    virtual QString Texto(int linha, int coluna) const = 0;
    virtual double Numero(int linha, int coluna) const = 0;
    virtual QDateTime DataHora(int linha, int coluna) const = 0;
    // Changes whenever the rows are replaced (a query reopened), so that
    // column positions and indexes read before are read again.
    virtual quint64 Versao() const = 0;
};

// A query's rows. The query stays the caller's; it is opened when the report
// finds it closed.
class DadosQuery final : public FonteDados {
  public:
    explicit DadosQuery(Query& query) : query_(query) {}
    Query& Consulta() const { return query_; }

    bool Aberta() const override { return query_.Active(); }
    void Abrir() override { query_.Open(); }
    int Linhas() const override { return query_.RecordCount(); }
    int LinhaAtual() const override { return query_.RecNo() - 1; }
    void IrPara(int linha) override;
    int Coluna(QAnyStringView nome) const override;
    TipoCampo Tipo(int coluna) const override;
    bool Nulo(int linha, int coluna) const override;
    QString Texto(int linha, int coluna) const override;
    double Numero(int linha, int coluna) const override;
    QDateTime DataHora(int linha, int coluna) const override;
    quint64 Versao() const override;

  private:
    Campo Valor(int linha, int coluna) const;
    Query& query_;
    // The result last seen, held so that a new one can never take its
    // address unnoticed.
    mutable std::shared_ptr<const Resultado> visto_;
    mutable quint64 versao_ = 0;
};

// Rows built in code: named columns, one QVariant per cell (an invalid one
// is NULL). Texts follow the query's rules: dates "dd/MM/yyyy" (with the time
// when there is one), decimals with a comma.
class DadosLista final : public FonteDados {
  public:
    explicit DadosLista(QStringList colunas = {}) : colunas_(std::move(colunas)) {}

    void DefinirColunas(const QStringList& colunas);
    void AdicionarLinha(const QVector<QVariant>& valores);
    void Limpar();
    // Runs whenever the current row changes.
    std::function<void(DadosLista&)> AoMover;
    const QVariant& Valor(int linha, int coluna) const { return linhas_[linha][coluna]; }

    bool Aberta() const override { return true; }
    void Abrir() override {}
    int Linhas() const override { return static_cast<int>(linhas_.size()); }
    int LinhaAtual() const override { return atual_; }
    void IrPara(int linha) override;
    int Coluna(QAnyStringView nome) const override;
    TipoCampo Tipo(int coluna) const override;
    bool Nulo(int linha, int coluna) const override;
    QString Texto(int linha, int coluna) const override;
    double Numero(int linha, int coluna) const override;
    QDateTime DataHora(int linha, int coluna) const override;
    quint64 Versao() const override { return versao_; }

  private:
    QStringList colunas_;
    QVector<QVector<QVariant>> linhas_;
    int atual_ = -1;
    quint64 versao_ = 1;
};

// The detail rows of many master rows at once (the parties of every case of
// a report), read by one statement and shown one group at a time: after
// Filtrar(chave) the source shows only the rows whose key column holds that
// key, in the statement's order, through a list of row numbers (no row is
// copied). A sub-detail that calls Filtrar in its AoIniciar prints each
// master row's own rows with a single query in all, not one per master row.
//
// The rows are indexed by key the first time they are filtered and again
// whenever the underlying rows are replaced (a query reopened), keeping the
// key shown. Versao() changes with the rows shown, so that positions read
// for one group are read again for the next.
class DadosAgrupados final : public FonteDados {
  public:
    DadosAgrupados(FonteDados& dados, QString campoChave)
        : dados_(dados), campoChave_(std::move(campoChave)) {}
    // Over a query, which stays the caller's.
    DadosAgrupados(Query& query, QString campoChave);

    // Shows the rows whose key is `chave` (none when no row has it), with no
    // current row; before the first call no row shows. The key is compared as the text the screens
    // show.
    void Filtrar(const QString& chave);
    void Filtrar(qint64 chave) { Filtrar(QString::number(chave)); }
    // Shows no row (a master row whose details are not to print).
    void MostrarNenhuma();
    const QString& Chave() const { return chave_; }
    // Every row, whatever the key shown.
    FonteDados& Todas() const { return dados_; }

    bool Aberta() const override { return dados_.Aberta(); }
    void Abrir() override;
    int Linhas() const override;
    int LinhaAtual() const override { return atual_; }
    // Also moves the underlying rows to the same row (a query's AfterScroll
    // runs for it).
    void IrPara(int linha) override;
    int Coluna(QAnyStringView nome) const override { return dados_.Coluna(nome); }
    TipoCampo Tipo(int coluna) const override { return dados_.Tipo(coluna); }
    bool Nulo(int linha, int coluna) const override {
        return dados_.Nulo((*mostradas_)[linha], coluna);
    }
    QString Texto(int linha, int coluna) const override {
        return dados_.Texto((*mostradas_)[linha], coluna);
    }
    double Numero(int linha, int coluna) const override {
        return dados_.Numero((*mostradas_)[linha], coluna);
    }
    QDateTime DataHora(int linha, int coluna) const override {
        return dados_.DataHora((*mostradas_)[linha], coluna);
    }
    quint64 Versao() const override;

  private:
    // Indexes the rows again when they were replaced since the last index.
    void Sincronizar() const;
    // Points mostradas_ at the rows of the key shown.
    void Mostrar() const;

    std::unique_ptr<FonteDados> dadosProprios_;
    FonteDados& dados_;
    QString campoChave_;
    QString chave_;
    bool filtrada_ = false;
    // Row numbers of the underlying rows, by key, in their order.
    mutable QHash<QString, QVector<int>> grupos_;
    // The underlying version the index was built on (0: none yet).
    mutable quint64 versaoIndexada_ = 0;
    mutable const QVector<int>* mostradas_ = &kNenhuma;
    mutable int atual_ = -1;
    mutable quint64 versao_ = 1;
    static const QVector<int> kNenhuma;
};

// The distinct integers of a column of every row, in their order, as a
// PostgreSQL array literal ("{12,7,30}") to bind to "= any(:ids::int[])":
// the keys of the main rows for a detail statement that reads them all at
// once. NULLs are left out. Only numbers reach the text.
QString ArrayDeInteiros(const FonteDados& dados, QAnyStringView campo);

// One value of a row of a source, read the way a query's field is read.
class ValorCampo {
  public:
    ValorCampo(const FonteDados* fonte, int linha, int coluna)
        : fonte_(fonte), linha_(linha), coluna_(coluna) {}
    bool IsNull() const { return linha_ < 0 || fonte_->Nulo(linha_, coluna_); }
    QString AsString() const { return linha_ < 0 ? QString() : fonte_->Texto(linha_, coluna_); }
    double AsFloat() const { return IsNull() ? 0.0 : fonte_->Numero(linha_, coluna_); }
    qint64 AsLargeInt() const { return static_cast<qint64>(std::llround(AsFloat())); }
    int AsInteger() const { return static_cast<int>(AsLargeInt()); }
    QDateTime AsDateTime() const {
        return IsNull() ? QDateTime() : fonte_->DataHora(linha_, coluna_);
    }
    QDate AsDate() const { return AsDateTime().date(); }
    TipoCampo DataType() const { return fonte_->Tipo(coluna_); }

  private:
    const FonteDados* fonte_;
    int linha_;
    int coluna_;
};

}  // namespace relatorio
