/*
 * Shows the rows of a query in a read-only grid and lets the user pick one. The definition passed
 * to the constructor supplies names, title, size and columns; a search line can be added with
 * CriarBusca. Showing the dialog opens the query if needed and resets Selecionado. Picking a row
 * calls LerEscolha, sets Selecionado and accepts the dialog, so a caller can tell a choice from a
 * dismissed list.
 */
#include "framework/FormListaBasica.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FormModelo.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"

// Editing is switched off in the grid, which leaves the double click free to mean the same as the
// Selecionar button.
TFormListaBasica::TFormListaBasica(QWidget* dono, const Definicao& definicao) : QDialog(dono) {
    setObjectName(definicao.nome);
    setWindowTitle(definicao.titulo);
    resize(definicao.tamanho);
    new TGeometriaJanela(this);

    consulta_ = new TADOQuery(this, definicao.consulta, Sessao().Conexao);
    fonte_ = new TDataSource(this, definicao.fonte, consulta_);

    layout_ = new QVBoxLayout(this);
    grade_ = new TwwDBGrid(this, definicao.grade);
    grade_->SetSelected(definicao.colunas);
    grade_->SetDataSource(fonte_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout_->addWidget(grade_, 1);

    auto* linhaBotoes = new QHBoxLayout;
    btnSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it while the user is typing a search.
    btnSelecionar->setAutoDefault(false);
    linhaBotoes->addStretch(1);
    linhaBotoes->addWidget(btnSelecionar);
    layout_->addLayout(linhaBotoes);

    eventos_ = new TEventosControles(this);
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { SelecionarClick(); });
    connect(grade_, &QAbstractItemView::doubleClicked, this, [this] { SelecionarClick(); });
}

// Closes the query while it still exists: the child objects are destroyed later, by the QObject
// base.
TFormListaBasica::~TFormListaBasica() {
    consulta_->Close();
}

// Needs layout_ and eventos_, which the constructor creates. Index 0 puts the search line above
// the grid.
void TFormListaBasica::CriarBusca(const QString& rotulo) {
    auto* linhaBusca = new QHBoxLayout;
    rotuloBusca_ = Rotulo(this, QStringLiteral("lblLocalizar"), rotulo);
    editBusca_ = new TEdit(this, QStringLiteral("edtLocalizar"));
    rotuloBusca_->setBuddy(editBusca_);
    botaoBusca_ = new QPushButton(QStringLiteral("Localizar"), this);
    botaoBusca_->setObjectName(QStringLiteral("btnLocalizar"));
    botaoBusca_->setAutoDefault(false);
    linhaBusca->addWidget(rotuloBusca_);
    linhaBusca->addWidget(editBusca_, 1);
    linhaBusca->addWidget(botaoBusca_);
    layout_->insertLayout(0, linhaBusca);

    connect(botaoBusca_, &QPushButton::clicked, this, [this] { LocalizarClick(); });
    eventos_->Registrar(
        {QStringLiteral("edtLocalizar"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
             // Accepts both the main Enter key and the one on the numeric keypad. True marks the
             // key as handled; other keys return false and go on to the edit.
             if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
             LocalizarClick();
             return true;
         }});
}

void TFormListaBasica::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps such an event from resetting Selecionado and moving the focus.
    if (!evento->spontaneous()) FormShow();
}

QWidget* TFormListaBasica::FocoAoMostrar() const {
    return grade_;
}

void TFormListaBasica::FormShow() {
    // A query that is already open is kept as it is, not run a second time.
    if (!consulta_->Active()) consulta_->Open();
    Selecionado = false;
    // The search that opened the list may have left the hourglass on.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    FocoAoMostrar()->setFocus();
}

// With no row to pick, the dialog stays open. LerEscolha runs before Selecionado is set, so if it
// throws, the list neither closes nor reports a choice.
void TFormListaBasica::SelecionarClick() {
    if (!consulta_->Active() || consulta_->IsEmpty()) return;
    LerEscolha();
    Selecionado = true;
    accept();
}
