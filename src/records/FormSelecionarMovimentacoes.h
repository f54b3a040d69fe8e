#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;
class QPushButton;

// "Imprimir Ficha do Processo": how many movements go on the case sheet,
// all of them or the newest n. After "OK", QuantidadeMovimentacoes holds 0
// for all or the count typed; choosing "Exibir todas as movimentações do
// processo" after typing a count means all.
class TFormSelecionarMovimentacoes : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionarMovimentacoes(QWidget* dono = nullptr);

    int QuantidadeMovimentacoes = 0;

    QRadioButton* rbTodas;
    QRadioButton* rbUltimas;
    QSpinBox* intNumMovimentacoes;
    QPushButton* OK;

    void intNumMovimentacoesChange(int valor);
    void OKClick();
};
