#pragma once

#include <QApplication>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

#include "framework/ControlesDados.h"

// The result lists of the case query: their columns, how a cell shows its
// value, and the mask of a secret case that the session may not see.
namespace escolha_processo {

// The mask of a secret value.
extern const QString kSegredo;
// The columns of the found cases and of the current case's parties.
extern const QStringList kColunasProcessos;
extern const QStringList kColunasPartes;

// What a cell of a secret case that the session may not see shows: the
// mask for the columns that tell where the case lies and who its parties
// are (only what tells the case itself in the competence whose place
// stays visible), the value for the others.
QString TextoEmSegredo(const QString& campo, const QString& texto, int competenciaId);

// Shows the cells of a grid through a function of the row and the field;
// the search criterion of the result grid is written once per group.
class TDelegadoCelulas : public QStyledItemDelegate {
  public:
    TDelegadoCelulas(TwwDBGrid* grid, std::function<QString(int, const QString&)> texto,
                     bool agrupar)
        : QStyledItemDelegate(grid), grid_(grid), texto_(std::move(texto)), agrupar_(agrupar) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const QString campo = grid_->CampoDaColuna(indice.column());
        opcao->text = texto_(indice.row(), campo);
        if (agrupar_ && indice.row() > 0 && indice.column() == 0 &&
            texto_(indice.row() - 1, campo) == opcao->text)
            opcao->text.clear();
    }

  private:
    TwwDBGrid* grid_;
    std::function<QString(int, const QString&)> texto_;
    bool agrupar_;
};

// The hourglass and the "Carregando" panel while a search runs; both come
// back whether the search succeeds or fails.
class TEsperaPesquisa {
  public:
    explicit TEsperaPesquisa(QLabel* painel) : painel_(painel) {
        painel_->show();
        painel_->raise();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TEsperaPesquisa() {
        QApplication::restoreOverrideCursor();
        painel_->hide();
    }

  private:
    QLabel* painel_;
};

}  // namespace escolha_processo
