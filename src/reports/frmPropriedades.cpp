/*
 * Edits a report's layout settings in a modal dialog that works on the live TGViewer through
 * relatorio_. Preparar stores that pointer and fills the controls, so it has to run first; until
 * then the click handlers and Aplicar return at once. Clicks on the band and tabular boxes write
 * to the report straight away, while orientation, page break and district filter wait in the
 * controls for Aplicar. Executar runs the sequence Preparar, exec, Aplicar. The pointer is not
 * owned and stays set afterwards, so the report must outlive the use of the dialog.
 */
#include "reports/frmPropriedades.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "framework/GeometriaJanela.h"
#include "platform/Mensagens.h"
#include "reports/GeradorRelatorio.h"

namespace {

// A null band counts as empty, so callers may pass the header of a report that has none. One field
// or one caption is enough for true.
bool TemConteudo(const TGBand* banda) {
    return banda && (!banda->campos.empty() || !banda->legendas.empty());
}

QRadioButton* Opcao(QWidget* pai, QLayout* layout, const char* nome, const QString& texto) {
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    layout->addWidget(r);
    return r;
}

QCheckBox* Caixa(QWidget* pai, QLayout* layout, const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    layout->addWidget(c);
    return c;
}

}  // namespace

TfrmPropriedades::TfrmPropriedades(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfrmPropriedades"));
    setWindowTitle(QStringLiteral("Propriedades"));
    resize(420, 330);
    auto* layout = new QVBoxLayout(this);

    auto* linha = new QHBoxLayout;
    auto* orientacao = new QGroupBox(QStringLiteral("Orientação"), this);
    auto* lo = new QHBoxLayout(orientacao);
    auto* opcoes = new QVBoxLayout;
    rbRetrato = Opcao(orientacao, opcoes, "rbRetrato", QStringLiteral("Retrato"));
    rbPaisagem = Opcao(orientacao, opcoes, "rbPaisagem", QStringLiteral("Paisagem"));
    lo->addLayout(opcoes);
    imgOrientacao = new QLabel(orientacao);
    imgOrientacao->setObjectName(QStringLiteral("imgOrientacao"));
    imgOrientacao->setFixedSize(64, 64);
    imgOrientacao->setAlignment(Qt::AlignCenter);
    lo->addWidget(imgOrientacao);
    linha->addWidget(orientacao);

    auto* quebra = new QGroupBox(QStringLiteral("Quebrar página de grupo"), this);
    auto* lq = new QVBoxLayout(quebra);
    rbQuebraNao = Opcao(quebra, lq, "rbQuebraNao", QStringLiteral("Não"));
    rbQuebraSim = Opcao(quebra, lq, "rbQuebraSim", QStringLiteral("Sim"));
    rbQuebraNao->setChecked(true);
    linha->addWidget(quebra);
    layout->addLayout(linha);

    auto* bandas = new QGroupBox(this);
    auto* lb = new QVBoxLayout(bandas);
    chkCabecalho = Caixa(bandas, lb, "chkCabecalho", QStringLiteral("Cabeçalho de Grupo"));
    chkRodape = Caixa(bandas, lb, "chkRodape", QStringLiteral("Rodapé de Grupo"));
    chkTabular = Caixa(bandas, lb, "chkTabular", QStringLiteral("Relatório Tabular"));
    layout->addWidget(bandas);
    chkComarca = Caixa(this, layout, "chkComarca",
                       QStringLiteral("Inclusão automática de filtro por comarca"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);

    // Two groups of their own: an orientation and a page-break choice each.
    auto* grupoOrientacao = new QButtonGroup(this);
    grupoOrientacao->addButton(rbRetrato);
    grupoOrientacao->addButton(rbPaisagem);
    auto* grupoQuebra = new QButtonGroup(this);
    grupoQuebra->addButton(rbQuebraNao);
    grupoQuebra->addButton(rbQuebraSim);
    // Checked before the toggled connections exist, so nothing is drawn here; the Desenhar call at
    // the end of the constructor puts in the first sheet.
    rbRetrato->setChecked(true);

    // One change of orientation toggles both buttons, so Desenhar runs twice. It reads rbPaisagem
    // instead of the signal's argument, and so both runs end with the same picture.
    connect(rbRetrato, &QRadioButton::toggled, this, [this] { Desenhar(); });
    connect(rbPaisagem, &QRadioButton::toggled, this, [this] { Desenhar(); });
    // clicked, not toggled: the boxes set from the report change nothing.
    connect(chkCabecalho, &QCheckBox::clicked, this, [this] { ClicarCabecalho(); });
    connect(chkRodape, &QCheckBox::clicked, this, [this] { ClicarRodape(); });
    connect(chkTabular, &QCheckBox::clicked, this, [this] { ClicarTabular(); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Desenhar();
    new TGeometriaJanela(this);
}

QPixmap TfrmPropriedades::Folha(bool paisagem) {
    const QSize tamanho = paisagem ? QSize(60, 44) : QSize(44, 60);
    QPixmap folha(tamanho);
    folha.fill(Qt::transparent);
    QPainter p(&folha);
    // Coordinates run from 0, so the last pixel is size minus one; without that the right and
    // bottom edges would fall outside the pixmap. For a lying sheet, 60 by 44, w is 59 and h is
    // 43, and the cut corner runs from (49, 0) to (59, 10).
    const int w = tamanho.width() - 1, h = tamanho.height() - 1, dobra = 10;
    const QPolygon contorno(
        {QPoint(0, 0), QPoint(w - dobra, 0), QPoint(w, dobra), QPoint(w, h), QPoint(0, h)});
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(contorno);
    p.drawPolyline(QPolygon({QPoint(w - dobra, 0), QPoint(w - dobra, dobra), QPoint(w, dobra)}));
    QFont fonte(QStringLiteral("Times New Roman"));
    // Sized in pixels, not points, so that the letter keeps its proportion to the fixed-size sheet
    // whatever the screen's resolution.
    fonte.setPixelSize(26);
    p.setFont(fonte);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, QStringLiteral("A"));
    return folha;
}

void TfrmPropriedades::Desenhar() {
    imgOrientacao->setPixmap(Folha(rbPaisagem->isChecked()));
}

void TfrmPropriedades::Preparar(TGViewer& relatorio) {
    relatorio_ = &relatorio;
    (relatorio.paisagem ? rbPaisagem : rbRetrato)->setChecked(true);
    (relatorio.quebraPaginaGrupo ? rbQuebraSim : rbQuebraNao)->setChecked(true);
    const TGDetailBand* principal = relatorio.principal.get();
    // A report without a principal band shows both group boxes unticked. setChecked does not emit
    // clicked, so filling the boxes never reaches the Clicar handlers.
    chkCabecalho->setChecked(principal && principal->cabecalho);
    chkRodape->setChecked(principal && principal->rodape);
    chkTabular->setChecked(relatorio.tabular);
    chkComarca->setChecked(relatorio.filtroComarca);
    // Fields already on the principal band: its headings and grouping stay as they are.
    const bool livre = !TemConteudo(principal);
    // One field or caption on the principal band locks these two boxes; chkRodape is left enabled,
    // since the footer can still be switched.
    chkCabecalho->setEnabled(livre);
    chkTabular->setEnabled(livre);
    // Needed when the report has the orientation already checked: no toggled signal comes then to
    // redraw the sheet.
    Desenhar();
}

void TfrmPropriedades::ClicarCabecalho() {
    if (!relatorio_) return;
    const bool sim = chkCabecalho->isChecked();
    relatorio_->DefinirBandaGrupo(TGBand::Tipo::CabecalhoGrupo, sim);
    // No header, no headings: the tabular layout goes with it.
    if (!sim && chkTabular->isChecked()) {
        // Unticking by code emits no clicked signal, so ClicarTabular is called by hand to carry
        // the change to the report.
        chkTabular->setChecked(false);
        ClicarTabular();
    }
}

void TfrmPropriedades::ClicarRodape() {
    if (relatorio_)
        relatorio_->DefinirBandaGrupo(TGBand::Tipo::RodapeGrupo, chkRodape->isChecked());
}

// Keeps the tabular flag, the header box and the group header band in step. Ticking turns the
// header on and unticking turns it off, unless the header holds fields or captions, in which case
// the change is refused.
void TfrmPropriedades::ClicarTabular() {
    if (!relatorio_) return;
    const bool sim = chkTabular->isChecked();
    if (!sim && relatorio_->principal && TemConteudo(relatorio_->principal->cabecalho.get())) {
        MensagemErro(QStringLiteral(
            "Este relatório contém dados que seriam perdidos ao retirar a opção \"Tabular\".\n"
            "A operação não será completada"));
        // Puts the tick back and leaves before the report is touched, so the flag and the header
        // band stay as they were.
        chkTabular->setChecked(true);
        return;
    }
    // Compared first so that Modificar is not called when the flag already has this value.
    if (relatorio_->tabular != sim) {
        relatorio_->tabular = sim;
        relatorio_->Modificar();
    }
    // The header box is set by code, which does not run ClicarCabecalho; the band is therefore
    // switched explicitly on the next line. This is also what stops the two handlers from calling
    // each other in a circle.
    chkCabecalho->setChecked(sim);
    relatorio_->DefinirBandaGrupo(TGBand::Tipo::CabecalhoGrupo, sim);
}

void TfrmPropriedades::Aplicar() {
    if (!relatorio_) return;
    // The orientation is passed as a number, 1 for landscape and 0 for portrait, and goes to the
    // report even when it has not changed.
    relatorio_->DefinirOrientacao(rbPaisagem->isChecked() ? 1 : 0);
    const bool quebra = rbQuebraSim->isChecked(), comarca = chkComarca->isChecked();
    // Both settings are compared together, so changing one or both calls Modificar once, and
    // pressing "Ok" with neither changed does not call it here.
    if (quebra != relatorio_->quebraPaginaGrupo || comarca != relatorio_->filtroComarca) {
        relatorio_->quebraPaginaGrupo = quebra;
        relatorio_->filtroComarca = comarca;
        relatorio_->Modificar();
    }
}

bool TfrmPropriedades::Executar(TGViewer& relatorio) {
    Preparar(relatorio);
    const bool ok = exec() == QDialog::Accepted;
    if (ok) Aplicar();
    return ok;
}
