#pragma once

#include <QString>
#include <QVariant>
#include <map>
#include <memory>

class TGLabel;
enum class ResumoGerador;

// The running summary of one column of a group footer: a count is kept as a
// whole number, a sum or an average as a floating value. The printed report
// computes its own totals (money exactly); these are the designer's
// bookkeeping of which footer column summarises how.
class TGCustomSummary {
  public:
    TGCustomSummary(const TGLabel& campo, QString coluna)
        : campo(&campo), coluna(std::move(coluna)) {}
    virtual ~TGCustomSummary() = default;

    const TGLabel* campo;
    QString coluna;

    // The current value as text.
    virtual QString ValorTexto() const = 0;
    virtual void Zerar() = 0;
    // One row's value of the column; a null value adds nothing.
    virtual void Acumular(const QVariant& valor) = 0;
};

// Counts the rows whose column is not null.
class TGIntSummary : public TGCustomSummary {
  public:
    using TGCustomSummary::TGCustomSummary;
    qint64 valor = 0;
    QString ValorTexto() const override { return QString::number(valor); }
    void Zerar() override { valor = 0; }
    void Acumular(const QVariant& v) override;
};

// Adds the column's values; a value that is not a number is refused.
class TGFloatSummary : public TGCustomSummary {
  public:
    using TGCustomSummary::TGCustomSummary;
    double valor = 0;
    // The shortest decimal text that reads back as the same value.
    QString ValorTexto() const override;
    void Zerar() override { valor = 0; }
    void Acumular(const QVariant& v) override;
};

// The summaries of a report, by column name (compared without regard to
// case, as a band holds one field of a name). A count registers an integer
// summary and drops a floating one; a sum or an average the other way round;
// "Normal" drops both.
class ResumosGerador {
  public:
    void Definir(const TGLabel& campo, ResumoGerador tipo);
    void Limpar();
    TGIntSummary* Inteiro(const QString& coluna) const;
    TGFloatSummary* Flutuante(const QString& coluna) const;
    size_t Quantos() const { return inteiros_.size() + flutuantes_.size(); }

  private:
    std::map<QString, std::unique_ptr<TGIntSummary>> inteiros_;
    std::map<QString, std::unique_ptr<TGFloatSummary>> flutuantes_;
};
