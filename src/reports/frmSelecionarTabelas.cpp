/*
 * Lets the user pick a report's tables from a grid of boxes and shows the resulting SQL as the
 * choice changes. Preparar binds the report and builds one TEntityPanel for each visible table it
 * finds. A click on a box's title goes through eventFilter to Alternar, which switches the table's
 * selection and then calls AoSelecionar, bound here to Atualizar. The selection lives in the
 * TGTable objects, not in the dialog, so it changes at the click, and closing without "&Ok" does
 * not undo it.
 */
#include "reports/frmSelecionarTabelas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/Mensagens.h"
#include "reports/GeradorRelatorio.h"
#include "reports/GeradorSql.h"

namespace {

const QString kSelecionada =
    QStringLiteral("background-color: #87ceeb; color: black; font-weight: bold;");
const QString kNaoSelecionada =
    QStringLiteral("background-color: #808080; color: white; font-weight: bold;");

}  // namespace

// ------------------------------------------------------------------ TEntityPanel

TEntityPanel::TEntityPanel(TGTable& tabela, int porLinha, QWidget* pai) : TGObservable(pai) {
    setObjectName(QStringLiteral("pnl") + tabela.nome);
    setFixedSize(kLargura, kAltura);
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral("font-family: 'Trebuchet MS';"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    lblTitulo = new QLabel(tabela.nome, this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setFixedHeight(22);
    lblTitulo->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the panel watches the label's mouse events in eventFilter.
    lblTitulo->installEventFilter(this);
    layout->addWidget(lblTitulo);
    lstCampos = new QListWidget(this);
    lstCampos->setObjectName(QStringLiteral("lstCampos"));
    lstCampos->setStyleSheet(QStringLiteral("background-color: rgb(170, 170, 170); color: white;"));
    for (const auto& c : tabela.campos) lstCampos->addItem(c->titulo);
    layout->addWidget(lstCampos, 1);
    auto* rodape = new QWidget(this);
    rodape->setFixedHeight(8);
    rodape->setStyleSheet(QStringLiteral("background-color: #808080;"));
    layout->addWidget(rodape);
    move(Posicao(tabela.posicao, porLinha));
    // Registered before the first ObservableUpdate, which reads the table through Tabela() to
    // choose the title's colours.
    tabela.AdicionarObservador(*this);
    ObservableUpdate();
}

QPoint TEntityPanel::Posicao(int posicao, int porLinha) {
    // Guards the division and the remainder below against zero. Positions count from 1: with 3
    // boxes a row, position 5 gives column 1, row 1, and so the point (210, 210), each step being
    // 200 pixels of box and 5 of gap.
    porLinha = std::max(1, porLinha);
    const int coluna = (posicao - 1) % porLinha, linha = (posicao - 1) / porLinha;
    return {coluna * (kLargura + 5) + 5, linha * (kAltura + 5) + 5};
}

void TEntityPanel::ObservableUpdate() {
    const TGTable* t = Tabela();
    lblTitulo->setStyleSheet(t && t->selecionada ? kSelecionada : kNaoSelecionada);
}

void TEntityPanel::Alternar() {
    TGTable* t = Tabela();
    if (!t) return;
    // The title is not recoloured here; that is left to ObservableUpdate. AoSelecionar comes after
    // the change so that its receiver sees the new selection.
    t->Selecionar(!t->selecionada);
    if (AoSelecionar) AoSelecionar(*this);
}

bool TEntityPanel::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lblTitulo && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Alternar();
        // True ends the event's handling at this point; events that are not a left-button release
        // on the title go on to the base class.
        return true;
    }
    return TGObservable::eventFilter(objeto, evento);
}

// ------------------------------------------------------------------ the dialog

TfrmSelecionarTabelas::TfrmSelecionarTabelas(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfrmSelecionarTabelas"));
    setWindowTitle(QStringLiteral("Selecione as tabelas que deseja"));
    resize(800, 560);
    auto* layout = new QVBoxLayout(this);
    scbTabelas = new QScrollArea(this);
    scbTabelas->setObjectName(QStringLiteral("scbTabelas"));
    area_ = new QWidget(scbTabelas);
    scbTabelas->setWidget(area_);
    layout->addWidget(scbTabelas, 1);
    auto* baixo = new QHBoxLayout;
    lstTabelas = new QListWidget(this);
    lstTabelas->setObjectName(QStringLiteral("lstTabelas"));
    lstTabelas->setFixedWidth(180);
    baixo->addWidget(lstTabelas);
    auto* sql = new QVBoxLayout;
    sql->addWidget(new QLabel(QStringLiteral("SQL da Consulta"), this));
    mmSQL = new QPlainTextEdit(this);
    mmSQL->setObjectName(QStringLiteral("mmSQL"));
    mmSQL->setReadOnly(true);
    sql->addWidget(mmSQL);
    baixo->addLayout(sql, 1);
    auto* botoes = new QVBoxLayout;
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnFechar);
    botoes->addStretch();
    baixo->addLayout(botoes);
    layout->addLayout(baixo);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnFechar, &QPushButton::clicked, this, &TfrmSelecionarTabelas::reject);
}

int TfrmSelecionarTabelas::PorLinha() const {
    // The box area spans the window less its margins and a scroll bar.
    return std::max(1, (width() - 40) / (TEntityPanel::kLargura + 10));
}

bool TfrmSelecionarTabelas::Preparar(TGViewer& relatorio, const QWidget* janela) {
    relatorio_ = &relatorio;
    // The boxes of the last report are deleted before new ones are made, so pointers taken earlier
    // from Caixas() are no longer valid after this call.
    for (TEntityPanel* c : caixas_) delete c;
    caixas_.clear();
    if (!relatorio.gerador.TemTabelas()) return false;
    // Resized before PorLinha, which works from the dialog's width.
    if (janela) resize(janela->width() * 8 / 10, janela->height() * 8 / 10);
    const int porLinha = PorLinha();
    int largura = 0, altura = 0;
    for (int p = 1; p <= relatorio.gerador.Visiveis(); ++p) {
        TGTable* tabela = relatorio.gerador.TabelaPorPosicao(p);
        // A skipped position leaves its cell empty, because a box is placed by its table's own
        // position and not by how many came before.
        if (!tabela || !tabela->visivel) continue;
        auto* caixa = new TEntityPanel(*tabela, porLinha, area_);
        // Runs inside the clicked box's own event handling, so Atualizar must not delete or
        // rebuild the boxes.
        caixa->AoSelecionar = [this](TEntityPanel&) { Atualizar(); };
        // Needed when the dialog is already visible: a child added to a shown parent stays hidden
        // until it is shown itself.
        caixa->show();
        caixas_.push_back(caixa);
        largura = std::max(largura, caixa->x() + caixa->width() + 5);
        altura = std::max(altura, caixa->y() + caixa->height() + 5);
    }
    // The scroll area does not resize its widget by default, so the extent is set here from the
    // furthest box edges plus a 5-pixel margin. Three boxes in one row give 415 + 200 + 5 = 620.
    area_->resize(largura, altura);
    Atualizar();
    return true;
}

void TfrmSelecionarTabelas::Atualizar() {
    lstTabelas->clear();
    mmSQL->clear();
    if (!relatorio_) return;
    for (const TGTable* t : relatorio_->gerador.TabelasRelatorio()) lstTabelas->addItem(t->nome);
    // The statement as a run would build it: names and placeholders, never a value.
    try {
        mmSQL->setPlainText(MontarInstrucao(*relatorio_).texto);
    } catch (const ErroGerador& e) {
        // A selection that cannot form a statement shows its reason in the SQL box, so no message
        // box interrupts the clicking.
        mmSQL->setPlainText(e.Mensagem());
    }
}

bool TfrmSelecionarTabelas::Executar(TGViewer& relatorio, const QWidget* janela) {
    // False therefore means either that the map has no tables or that the dialog was left without
    // "&Ok".
    if (!Preparar(relatorio, janela)) return false;
    return exec() == QDialog::Accepted;
}

bool TfrmSelecionarTabelas::Fechar() {
    if (relatorio_ && relatorio_->gerador.TabelasRelatorio().isEmpty()) {
        MensagemErro(QStringLiteral("As tabelas não foram selecionadas"));
        return false;
    }
    return true;
}

// Reached by "Fechar" and also by Escape, which QDialog routes here. The dialog closes first and
// the message follows; the result of Fechar is not used, so an empty selection does not hold the
// window open.
void TfrmSelecionarTabelas::reject() {
    QDialog::reject();
    Fechar();
}
