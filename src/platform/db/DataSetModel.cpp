/*
 * Presents a query's result as a Qt table, reading each cell from the result when a view asks for
 * it. Atualizar takes a share of the result and builds colunas_, the map from view column to
 * result column, which data follows for every cell. Valor bypasses that map and looks a field up
 * in the whole result. While no result is held, the table has no rows or columns.
 */
#include "platform/db/DataSetModel.h"

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::Atualizar(const Query& query, const QStringList& colunas,
                             const QStringList& titulos) {
    beginResetModel();
    resultado_ = query.Result();
    colunas_.clear();
    titulos_.clear();
    if (resultado_) {
        if (colunas.isEmpty()) {
            for (int c = 0; c < resultado_->Colunas(); ++c) {
                colunas_.append(c);
                titulos_.append(c < titulos.size() ? titulos[c] : resultado_->NomeColuna(c));
            }
        } else {
            // The order asked for becomes the view's order: with fields a, b, c in the result,
            // asking for {c, a} stores {2, 0}. Titles pair with the request by position, and where
            // the list runs short the field's own name is used.
            for (int i = 0; i < colunas.size(); ++i) {
                const int c = resultado_->IndiceColuna(colunas[i]);
                if (c < 0)
                    throw ErroBanco(QStringLiteral("Campo '%1' não encontrado.").arg(colunas[i]),
                                    ErroBanco::Tipo::Campo);
                colunas_.append(c);
                titulos_.append(i < titulos.size() ? titulos[i] : resultado_->NomeColuna(c));
            }
        }
    }
    endResetModel();
}

void DataSetModel::Limpar() {
    beginResetModel();
    resultado_.reset();
    colunas_.clear();
    titulos_.clear();
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    // Cells of a table have no children, so a valid parent has no rows.
    return (parent.isValid() || !resultado_) ? 0 : resultado_->Linhas();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!resultado_ || !index.isValid()) return {};
    const Campo campo(resultado_.get(), index.row(), colunas_[index.column()]);
    // A check box column answers two roles only: " s " is trimmed and compared without case, so it
    // is ticked, and anything but S is unticked. The empty answer to DisplayRole keeps the letter
    // from being drawn beside the box.
    if (!ColunasCaixa.isEmpty() &&
        ColunasCaixa.contains(resultado_->NomeColuna(colunas_[index.column()]),
                              Qt::CaseInsensitive)) {
        if (role == Qt::CheckStateRole)
            return campo.AsString().trimmed().compare(u"S", Qt::CaseInsensitive) == 0
                       ? Qt::Checked
                       : Qt::Unchecked;
        if (role == Qt::EditRole) return campo.Value();
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            if (TextoDaCelula)
                return TextoDaCelula(resultado_->NomeColuna(colunas_[index.column()]), campo);
            return campo.AsString();
        // The unformatted value, whatever TextoDaCelula shows for the same cell.
        case Qt::EditRole:
            return campo.Value();
        case Qt::TextAlignmentRole: {
            const TipoCampo tipo = campo.DataType();
            if (tipo == TipoCampo::Inteiro || tipo == TipoCampo::Decimal)
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        }
        default:
            return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section < titulos_.size() ? titulos_[section] : QVariant();
    return section + 1;
}

// Finds fields that the grid does not show too, since colunas_ is not consulted. The row number is
// passed on unchecked.
Campo DataSetModel::Valor(int linha, QAnyStringView campo) const {
    if (!resultado_) throw ErroBanco(QStringLiteral("A consulta não está aberta."));
    const int c = resultado_->IndiceColuna(campo);
    if (c < 0)
        throw ErroBanco(QStringLiteral("Campo '%1' não encontrado.").arg(campo.toString()),
                        ErroBanco::Tipo::Campo);
    return Campo(resultado_.get(), linha, c);
}
