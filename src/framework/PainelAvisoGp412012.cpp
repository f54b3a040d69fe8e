/*
 * Drives a notice on a label that the host owns. SetPainel binds the label and must come before
 * any display call except Exibir, which does nothing without one. Blinking is a small state
 * machine kept in passo_: PiscarTimer paints one step and advances it, called once directly and
 * then by the timer until it stops itself. The query for parties without a document is independent
 * of the label and of this state.
 */
#include "framework/PainelAvisoGp412012.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTimer>

#include "platform/db/Query.h"

namespace {

// clang-format off
const QString kSqlPartesSemDocumento = QStringLiteral(
    "select count(*) as qtd"
    "  from tblProcessoParte pp"
    "  join tblParte p on p.intParteId = pp.intParteId"
    " where pp.intProcessoId = :intProcessoId"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and not exists (select 1 from tblParteDocumento d"
    "                    where d.intParteId = p.intParteId and d.intTipoDocumentoId in (1, 2))");
// clang-format on

void Colorir(QLabel* painel, const QColor& fundo, const QColor& texto) {
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, fundo);
    paleta.setColor(QPalette::WindowText, texto);
    // A label does not paint its Window colour by itself; without the automatic fill only the text
    // colour would change.
    painel->setAutoFillBackground(true);
    painel->setPalette(paleta);
}

}  // namespace

TPainelAvisoGp412012::TPainelAvisoGp412012() : timer_(std::make_unique<QTimer>()) {
    timer_->setInterval(1000);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { PiscarTimer(); });
}

// Defined here because deleting the timer needs the complete QTimer, which the header only
// declares.
TPainelAvisoGp412012::~TPainelAvisoGp412012() = default;

void TPainelAvisoGp412012::SetPainel(QLabel* painel) {
    painel_ = painel;
    painel_->setText(
        QStringLiteral("ATENÇÃO: A informação do CPF/CNPJ é obrigatória conforme a ") +
        QStringLiteral("Resolução GP-41-2012 do Korva e a ausência ") +
        QStringLiteral("desse campo pode trazer impedimento na distribuição do processo."));
    painel_->hide();
    QFont fonte = painel_->font();
    fonte.setBold(true);
    // The width is read once, at binding, so a later resize does not change the font size.
    fonte.setPointSize(painel_->width() > 1200 ? 10 : 8);
    painel_->setFont(fonte);
}

bool TPainelAvisoGp412012::ExistemPartesSemDocumento(int comarcaId, int processoId,
                                                     Conexao& conexao) {
    Query consulta(conexao, kSqlPartesSemDocumento);
    consulta.ParamByName("intProcessoId") = processoId;
    consulta.ParamByName("intMunicipioComarcaId") = comarcaId;
    consulta.Open();
    return consulta.FieldByName("qtd").AsInteger() > 0;
}

void TPainelAvisoGp412012::Exibir(bool mostrar) {
    if (!painel_) return;
    if (!mostrar) {
        painel_->hide();
        return;
    }
    // isHidden looks at the panel's own flag, so a panel shown inside a window not yet visible
    // counts as shown and its blink is not restarted.
    if (!painel_->isHidden()) return;
    if (Piscar)
        ExibirPiscando();
    else
        ExibirFixo();
}

void TPainelAvisoGp412012::ExibirPiscando() {
    // Paints step 0 at once; the timer alone would leave the panel hidden for the first second.
    PiscarTimer();
    timer_->start();
    if (OnExibir) OnExibir(*this);
}

void TPainelAvisoGp412012::ExibirFixo() {
    CoresAlerta();
    painel_->show();
    if (OnExibir) OnExibir(*this);
}

// Started from step 0 the panel shows the normal, alert, normal and alert
// colours one tick apart and stays in the alert colours.
void TPainelAvisoGp412012::PiscarTimer() {
    painel_->show();
    // Steps 0 to 3 are painted at about 0, 1, 2 and 3 seconds. The tick at 4 seconds finds passo_
    // at 4, stops the timer and rewinds the count for the next blink.
    if (passo_ > 3) {
        timer_->stop();
        passo_ = 0;
        return;
    }
    if (passo_ % 2 == 1)
        CoresAlerta();
    else
        CoresNormais();
    ++passo_;
}

void TPainelAvisoGp412012::CoresAlerta() {
    Colorir(painel_, Qt::red, Qt::white);
}

void TPainelAvisoGp412012::CoresNormais() {
    Colorir(painel_, QApplication::palette().color(QPalette::Button), Qt::red);
}
