/*
 * Builds a window with two pages, the list and the entry page, and moves between them. New brings
 * the entry page forward, and a save that passes the required-field check goes back to the list
 * once the base's SalvarClick returns. Descendants add their inputs through AdicionarEntrada, each
 * in the next grid row. On a scroll the case id is read before the base loads the row and is put
 * back afterwards.
 */
#include "records/FormVincularItemProcesso.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "records/ItensProcessoRegras.h"

TFormVincularItemProcesso::TFormVincularItemProcesso(QWidget* dono, const QString& titulo,
                                                     const QString& nomeChave,
                                                     const QString& nomeLista,
                                                     const QString& tituloLista)
    : TFormBasicoProcesso(dono) {
    setWindowTitle(titulo);
    Titulo->setText(titulo);
    for (QToolButton* oculto : {Imprimir, Localizar, Alternar}) oculto->hide();

    ChaveItem = new TwwDBEdit(Panel4, nomeChave);
    ChaveItem->hide();
    LayoutTitulo()->addWidget(ChaveItem);

    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
    AreaCliente->layout()->setContentsMargins(0, 0, 0, 0);
    TabLista = NovaAba(PageControl1, nomeLista, tituloLista);
    auto* lista = new QVBoxLayout(TabLista);
    wwDBGrid1 = new TwwDBGrid(TabLista, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetDataSource(DsSqlPrincipal);
    lista->addWidget(wwDBGrid1);
    TabVincular = NovaAba(PageControl1, QStringLiteral("TabVincular"), QStringLiteral("Vincular"));
    gradeVincular_ = new QGridLayout(TabVincular);
    gradeVincular_->setColumnStretch(1, 1);
}

void TFormVincularItemProcesso::AdicionarEntrada(const QString& legenda, QWidget* controle) {
    auto* rotulo = new QLabel(legenda, TabVincular);
    rotulo->setObjectName(QStringLiteral("lbl") + controle->objectName());
    rotulo->setBuddy(controle);
    gradeVincular_->addWidget(rotulo, linhas_, 0, Qt::AlignTop);
    gradeVincular_->addWidget(controle, linhas_, 1);
    ++linhas_;
}

// By now linhas_ is the first free row: after seven inputs in rows 0 to 6 it is 7, and that row
// gets the stretch. Call this after the last input, since a later one would land in the stretched
// row.
void TFormVincularItemProcesso::FecharEntradas() {
    gradeVincular_->setRowStretch(linhas_, 1);
}

void TFormVincularItemProcesso::FormCreate() {
    // Set before the base's FormCreate, so the key field is in place when that runs.
    CampoChave = ChaveItem;
    TFormBasicoProcesso::FormCreate();
}

void TFormVincularItemProcesso::InserirClick() {
    PageControl1->setCurrentWidget(TabVincular);
    TFormBasicoProcesso::InserirClick();
    if (QWidget* primeira = PrimeiraEntrada()) primeira->setFocus();
}

void TFormVincularItemProcesso::SalvarClick() {
    // A failed check returns before the base's save and leaves the current page in front.
    if (!CamposObrigatorios.VerificarTodos(kCamposAzuis, clCampoAzul)) return;
    TFormBasicoProcesso::SalvarClick();
    PageControl1->setCurrentWidget(TabLista);
}

void TFormVincularItemProcesso::SqlPrincipalAfterScroll() {
    const int processo = ProcessoId();
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    // An id of 0 or less is no case, so there is nothing to put back.
    if (processo > 0) AbrirProcesso(processo);
}
