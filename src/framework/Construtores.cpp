/*
 * Makes labels, buttons and tab pages with parent and objectName set in one step, so that the Qt
 * parent owns and deletes them. LinhaRotulada, a template in the header, leaves the grid calls to
 * ColocarLinhaRotulada and so needs no layout headers there.
 */
#include "framework/Construtores.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

QLabel* Rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* rotulo = new QLabel(texto, pai);
    if (!nome.isEmpty()) rotulo->setObjectName(nome);
    return rotulo;
}

QPushButton* BotaoTexto(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // In a QDialog a push button is auto-default from the start, and Enter would press it.
    botao->setAutoDefault(false);
    return botao;
}

QToolButton* BotaoFerramenta(QWidget* pai, const QString& nome, const QString& texto,
                             const QString& dica) {
    auto* botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setToolTip(dica);
    return botao;
}

void ColocarLinhaRotulada(QGridLayout* grade, int linha, int coluna, QLabel* rotulo,
                          QWidget* controle, int colunasControle) {
    grade->addWidget(rotulo, linha, coluna);
    // With coluna 0 and colunasControle 3 the caption takes column 0 and the control columns 1 to
    // 3.
    grade->addWidget(controle, linha, coluna + 1, 1, colunasControle);
}

QTabWidget* NovasAbas(QWidget* area, const QString& nome) {
    auto* abas = new QTabWidget(area);
    abas->setObjectName(nome);
    QLayout* layout = area->layout();
    if (!layout) layout = new QVBoxLayout(area);
    layout->addWidget(abas);
    return abas;
}

QWidget* NovaAba(QTabWidget* abas, const QString& nome, const QString& titulo) {
    if (nome.isEmpty()) throw std::logic_error("Uma aba precisa do seu nome.");
    // Made without a parent because addTab hands the page to the tab widget.
    auto* aba = new QWidget;
    aba->setObjectName(nome);
    abas->addTab(aba, titulo);
    return aba;
}
