/*
 * A modal picker over a query of parties whose statement the caller supplies. Showing the form
 * opens the query if needed and clears the former choice; the button or a double click sets
 * Selecionado and accepts. No field of the chosen row is copied out, so the caller reads it from
 * the query's current row while the form still exists.
 */
#include "intake/FormListaPartes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "framework/FormModelo.h"
#include "framework/Sessao.h"

TFormListaPartes::TFormListaPartes(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormListaPartes"));
    setWindowTitle(QStringLiteral("Partes Cadastradas"));
    resize(620, 380);

    sqlPartes = new TADOQuery(this, QStringLiteral("sqlPartes"), Sessao().Conexao);
    dsPartes = new TDataSource(this, QStringLiteral("dsPartes"), sqlPartes);

    auto* layout = new QVBoxLayout(this);
    grdPartes = new TwwDBGrid(this, QStringLiteral("grdPartes"));
    grdPartes->SetSelected({QStringLiteral("strParte\t40\tParte"),
                            QStringLiteral("strNumeroDocumento\t20\tNúmero Documento"),
                            QStringLiteral("strTipoDocumento\t20\tTipo Documento")});
    grdPartes->SetDataSource(dsPartes);
    grdPartes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPartes->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPartes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grdPartes, 1);

    auto* linhaBotoes = new QHBoxLayout;
    btnSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));
    btnSelecionar->setAutoDefault(false);
    linhaBotoes->addStretch(1);
    linhaBotoes->addWidget(btnSelecionar);
    layout->addLayout(linhaBotoes);

    connect(btnSelecionar, &QPushButton::clicked, this, [this] { SelecionarClick(); });
    connect(grdPartes, &QAbstractItemView::doubleClicked, this, [this] { SelecionarClick(); });
}

TFormListaPartes::~TFormListaPartes() {
    sqlPartes->Close();
}

void TFormListaPartes::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Only a show asked for by the program counts; a window restored by the system must not reset
    // the choice.
    if (!evento->spontaneous()) FormShow();
}

void TFormListaPartes::FormShow() {
    // A query the caller has already opened is left as it is, with its current row.
    if (!sqlPartes->Active()) sqlPartes->Open();
    Selecionado = false;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    grdPartes->setFocus();
}

void TFormListaPartes::SelecionarClick() {
    // An empty list has no party to give back.
    if (!sqlPartes->Active() || sqlPartes->IsEmpty()) return;
    // The query's current record is the answer, so nothing may move or close the query between
    // this point and the caller's read.
    Selecionado = true;
    accept();
}
