/*
 * Gives report filter dialogs their two foot buttons and runs the derived class's setup at the
 * first show. The buttons are built here, but a derived dialog must place the row from LinhaBotoes
 * in its own layout.
 */
#include "framework/DialogoFiltroRelatorio.h"

#include <QHBoxLayout>
#include <QPushButton>

TDialogoFiltroRelatorio::TDialogoFiltroRelatorio(QWidget* dono, const QString& nome,
                                                 const QString& titulo)
    : QDialog(dono) {
    setObjectName(nome);
    setWindowTitle(titulo);
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QHBoxLayout* TDialogoFiltroRelatorio::LinhaBotoes() {
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    return botoes;
}

void TDialogoFiltroRelatorio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A dialog hidden and shown again gets another show event; without the flag FormShow would run
    // over the choices left in it.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}
