#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/db/Query.h"

// A read-only table model over the rows of a query, for the grids. It shares
// the query's result, so reopening the query and calling Atualizar() shows
// the new rows; cells show the text the screens use (dates dd/MM/yyyy,
// decimals with a comma).
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DataSetModel(QObject* parent = nullptr);

    // Takes the query's current result. With colunas given, shows those
    // fields in that order, headed by titulos (or by the field names).
    void Atualizar(const Query& query, const QStringList& colunas = {},
                   const QStringList& titulos = {});
    void Limpar();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    Campo Valor(int linha, QAnyStringView campo) const;
    // The text of a cell where a column is shown otherwise than by its plain
    // text (money); empty: AsString.
    std::function<QString(const QString& coluna, const Campo& campo)> TextoDaCelula;
    const Resultado* ResultadoAtual() const { return resultado_.get(); }
    // Fields of 'S'/'N' shown as a check box (ticked for 'S') and no text.
    QStringList ColunasCaixa;

  private:
    std::shared_ptr<const Resultado> resultado_;
    QVector<int> colunas_;
    QStringList titulos_;
};
