/*
 * Dialog that asks for a year and for one competence or all of them, and keeps the answer for its
 * caller. Printing, by button or by Enter in the year field, passes through btnImprimirClick,
 * which closes the dialog only if RecusaAnoCompetencia refuses nothing. The caller then reads
 * Cancelado first, and AnoEscolhido, Competencia and NomeCompetencia after it.
 */
#include "distribution/FormSelecionarAnoCompetencia.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/ListasFiltro.h"
#include "framework/RecusaNaTela.h"

using namespace relatorios_distribuicao;

namespace {

const QString kSqlCompetencia = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by strCompetencia");

}  // namespace

TFormSelecionarAnoCompetencia::TFormSelecionarAnoCompetencia(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormSelecionarAnoCompetencia"));
    setWindowTitle(QStringLiteral("Selecionar Ano e Competência."));
    Ano = new TMaskEdit(this, QStringLiteral("Ano"));
    Ano->SetEditMask(QStringLiteral("9999;_"));
    Ano->setMaximumWidth(80);
    // Lets eventFilter see the keys typed in the year before the field does.
    Ano->installEventFilter(this);
    grpCompetencia = new QGroupBox(QStringLiteral("Competência"), this);
    grpCompetencia->setObjectName(QStringLiteral("grpCompetencia"));
    chkCompetencia = new QCheckBox(QStringLiteral("Todas as Competências"), grpCompetencia);
    chkCompetencia->setObjectName(QStringLiteral("chkCompetencia"));
    intCompetenciaId = NovaListaFiltro(grpCompetencia, QStringLiteral("intCompetenciaId"),
                                       QStringLiteral("intCompetenciaId"),
                                       {QStringLiteral("strCompetencia\t40\tCompetência")});
    // Disables the list without clearing it, so an earlier choice survives there; this is why
    // Competencia and NomeCompetencia test the check box first.
    connect(chkCompetencia, &QCheckBox::clicked, this,
            [this] { intCompetenciaId->setEnabled(!chkCompetencia->isChecked()); });
    auto* competencia = new QVBoxLayout(grpCompetencia);
    competencia->addWidget(chkCompetencia);
    competencia->addWidget(intCompetenciaId);
    btnImprimir = BotaoTexto(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    // In a QDialog, auto-default buttons react to Enter. Turning that off for both leaves Enter in
    // the year field to eventFilter and keeps it from pressing Cancel.
    btnImprimir->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Rotulo(this, QStringLiteral("lblAno"), QStringLiteral("Ano")));
    layout->addWidget(Ano);
    layout->addWidget(grpCompetencia);
    layout->addLayout(botoes);
    resize(360, 190);
    // Loaded once here, not on each showing, so the choice is kept when the dialog is shown again.
    CarregarListaFiltro(intCompetenciaId, kSqlCompetencia);
}

void TFormSelecionarAnoCompetencia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) FormShow();
}

// Returning true consumes Enter, so neither the field nor the dialog handles it a second time;
// other events go on to the base class.
bool TFormSelecionarAnoCompetencia::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Ano && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            btnImprimirClick();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Starts each showing as cancelled, so leaving the dialog by any way other than an accepted print
// leaves the flag true, even after an earlier success.
void TFormSelecionarAnoCompetencia::FormShow() {
    Cancelado = true;
    Ano->setFocus();
}

DadosFiltroAnoCompetencia TFormSelecionarAnoCompetencia::Dados() const {
    return {Ano->text(), chkCompetencia->isChecked(), IdEscolhido(intCompetenciaId).has_value()};
}

// Gives 0 when the text yields no year, so 0 must not be used as a real year.
int TFormSelecionarAnoCompetencia::AnoEscolhido() const {
    return AnoInformado(Ano->text()).value_or(0);
}

// No value means all competences, but also an unchecked box with nothing chosen; Dados reports the
// two separately for the check in btnImprimirClick.
std::optional<int> TFormSelecionarAnoCompetencia::Competencia() const {
    if (chkCompetencia->isChecked()) return std::nullopt;
    return IdEscolhido(intCompetenciaId);
}

QString TFormSelecionarAnoCompetencia::NomeCompetencia() const {
    if (chkCompetencia->isChecked()) return QStringLiteral("TODAS AS COMPETÊNCIAS");
    return intCompetenciaId->DisplayValue();
}

void TFormSelecionarAnoCompetencia::btnImprimirClick() {
    if (const auto recusa = RecusaAnoCompetencia(Dados())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Set before accept, which ends the dialog, so a caller that resumes then already finds the
    // flag false.
    Cancelado = false;
    accept();
}
