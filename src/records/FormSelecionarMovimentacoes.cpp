/*
 * Lets the user pick all movements or the newest n and leaves the choice in
 * QuantidadeMovimentacoes, which OKClick settles from the state of the controls.
 */
#include "records/FormSelecionarMovimentacoes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormSelecionarMovimentacoes::TFormSelecionarMovimentacoes(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormSelecionarMovimentacoes"));
    setWindowTitle(QStringLiteral("Imprimir Ficha do Processo"));
    auto* layout = new QVBoxLayout(this);
    rbTodas = new QRadioButton(QStringLiteral("Exibir todas as movimentações do processo"), this);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    rbTodas->setChecked(true);
    rbUltimas = new QRadioButton(QStringLiteral("Exibir as últimas"), this);
    rbUltimas->setObjectName(QStringLiteral("rbUltimas"));
    intNumMovimentacoes = new QSpinBox(this);
    intNumMovimentacoes->setObjectName(QStringLiteral("intNumMovimentacoes"));
    // The count starts at 1, which keeps 0 free to mean all.
    intNumMovimentacoes->setRange(1, 99999);
    // Set before the signal is connected below; otherwise this call would run
    // intNumMovimentacoesChange and check rbUltimas instead of the default rbTodas.
    intNumMovimentacoes->setValue(10);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rbUltimas);
    linha->addWidget(intNumMovimentacoes);
    linha->addWidget(new QLabel(QStringLiteral("movimentações"), this));
    linha->addWidget(new QLabel(QStringLiteral("do processo"), this));
    linha->addStretch();
    layout->addWidget(rbTodas);
    layout->addLayout(linha);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(OK);
    layout->addLayout(botoes);

    connect(intNumMovimentacoes, &QSpinBox::valueChanged, this,
            &TFormSelecionarMovimentacoes::intNumMovimentacoesChange);
    connect(OK, &QPushButton::clicked, this, &TFormSelecionarMovimentacoes::OKClick);
}

void TFormSelecionarMovimentacoes::intNumMovimentacoesChange(int valor) {
    // Typing a count is choosing the newest n.
    rbUltimas->setChecked(true);
    QuantidadeMovimentacoes = valor;
}

void TFormSelecionarMovimentacoes::OKClick() {
    // Worked out afresh, because the stored count goes stale when the choice changes: after typing
    // 25 and then checking rbTodas the field still holds 25, and this line makes it 0.
    QuantidadeMovimentacoes = rbUltimas->isChecked() ? intNumMovimentacoes->value() : 0;
    accept();
}
