#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class DataSetMemoria;
class QLabel;

// The search that a cached reference tree (classes, subjects) runs over its
// rows: the rows whose searched columns contain the text, accents and case
// ignored, walked one by one through the dataset's filter.
struct PesquisaTextoArvore {
    bool ativa = false;
    int total = 0;
    QString texto;       // in capitals, without accents
    QStringList campos;  // the columns searched

    // Forgets the search: the result label says nothing was found, and the
    // dataset is closed without a filter.
    void Limpar(DataSetMemoria* dados, QLabel* resultado);

    // Starts a text search over the columns whose flag is set; false, with
    // nothing searched, when no column is.
    bool Iniciar(const QString& textoDigitado,
                 std::initializer_list<std::pair<bool, QString>> colunas);

    // Whether one of the searched columns of the row contains the text.
    bool LinhaContem(const DataSetMemoria& dados, int linha) const;
};
