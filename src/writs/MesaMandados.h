#pragma once

#include <QStringList>

class QGridLayout;
class QGroupBox;
class QString;
class QWidget;
class TADOQuery;
class TDataSource;
class TSessao;
class TwwDBGrid;
class TwwDBLookupCombo;

// What the writ desks build alike: the bailiff chooser over the registry
// office's bailiffs, and titled grids of writs a clerk picks rows from.
namespace mesamandados {

struct GradeTitulada {
    QGroupBox* grupo;
    TwwDBGrid* grade;
};

// A grid under a titled box; `varias` lets the clerk pick several rows with
// the space bar, and says so above the grid.
GradeTitulada Grade(QWidget* pai, const QString& nome, const QString& titulo, TDataSource* fonte,
                    const QStringList& colunas, bool varias);

// A lookup combo that shows `coluna` and answers the value of `chave`.
TwwDBLookupCombo* Escolha(QWidget* pai, const QString& nome, const QString& chave,
                          const QString& coluna);

// The bailiff chooser with its caption, in the first column of the desk's
// first two rows.
TwwDBLookupCombo* OficialNoTopo(QWidget* pai, QGridLayout* corpo);

// Opens the office's bailiffs into the chooser and picks `inicial`, or the
// first bailiff when none is asked for.
void AbrirOficiais(TADOQuery& oficiais, TwwDBLookupCombo& escolha, const TSessao& sessao,
                   int inicial = 0);

}  // namespace mesamandados
