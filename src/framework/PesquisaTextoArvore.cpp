/*
 * Keeps the state of a text search over a cached tree: Iniciar folds the text and picks the
 * columns, LinhaContem tests one row against them, and Limpar resets both. Iniciar does not touch
 * ativa or total.
 */
#include "framework/PesquisaTextoArvore.h"

#include <QLabel>

#include "framework/DataSetMemoria.h"
#include "framework/MaiusculasSemAcento.h"

void PesquisaTextoArvore::Limpar(DataSetMemoria* dados, QLabel* resultado) {
    ativa = false;
    total = 0;
    texto.clear();
    campos.clear();
    if (resultado) resultado->setText(QStringLiteral("Nenhuma ocorrência encontrada"));
    if (!dados) return;
    dados->Close();
    dados->SetFiltered(false);
    dados->SetFilter(QString());
}

bool PesquisaTextoArvore::Iniciar(const QString& textoDigitado,
                                  std::initializer_list<std::pair<bool, QString>> colunas) {
    texto = MaiusculasSemAcento(textoDigitado);
    campos.clear();
    for (const auto& [pesquisar, coluna] : colunas)
        if (pesquisar) campos << coluna;
    return !campos.isEmpty();
}

bool PesquisaTextoArvore::LinhaContem(const DataSetMemoria& dados, int linha) const {
    for (const QString& campo : campos) {
        const int coluna = dados.IndiceColuna(campo);
        if (coluna < 0) continue;
        // Both sides are folded alike, so "acao" matches "Ação". An empty text is contained in any
        // value, so it matches every row that has a searched column.
        if (MaiusculasSemAcento(dados.ValorBruto(linha, coluna).toString()).contains(texto))
            return true;
    }
    return false;
}
