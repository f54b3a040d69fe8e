/*
 * Asks for a year, a court and optionally a judge, and hands the choices to the caller as a
 * FiltroAnoVaraJuiz. Each showing reloads the courts and resets the outcome to cancelled; the
 * judge list depends on the court and is reloaded whenever that changes. btnImprimirClick checks
 * the entries and is the one place that clears Cancelado, so every other way of closing counts as
 * a cancel. Filtro reads the controls at the moment it is called, so the caller should test
 * Cancelado first.
 */
#include "framework/FormSelecionarAnoVaraJuiz.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/JuizesDaVara.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strVara");

QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // Qt makes the push buttons of a dialog auto-default, so Enter in another control could press
    // one. With this off, Enter prints through the event filter on the year.
    botao->setAutoDefault(false);
    return botao;
}

}  // namespace

TFormSelecionarAnoVaraJuiz::TFormSelecionarAnoVaraJuiz(QWidget* dono) : QDialog(dono) {
    new TGeometriaJanela(this);
    setObjectName(QStringLiteral("FormSelecionarAnoVaraJuiz"));
    setWindowTitle(QStringLiteral("Selecionar Ano, Vara e Juiz"));

    lblAno = Rotulo(this, QStringLiteral("lblAno"), QStringLiteral("Ano"));
    Ano = new TMaskEdit(this, QStringLiteral("Ano"));
    Ano->SetEditMask(QStringLiteral("9999"));
    Ano->setMaximumWidth(80);
    Ano->installEventFilter(this);
    lblAno->setBuddy(Ano);

    lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    lblVara->setBuddy(intVaraId);
    // Choosing another court replaces the list of judges.
    connect(intVaraId, &TwwDBLookupCombo::LookupValueMudou, this, [this] { intVaraIdChange(); });
    chkVara = new QCheckBox(QStringLiteral("Todas as Varas"), this);
    chkVara->setObjectName(QStringLiteral("chkVara"));

    lblJuiz = Rotulo(this, QStringLiteral("lblJuiz"), QStringLiteral("Juiz"));
    intJuizId = NovaListaFiltro(this, QStringLiteral("intJuizId"), QStringLiteral("intJuizId"),
                                {QStringLiteral("strJuiz\t40\tJuiz")});
    lblJuiz->setBuddy(intJuizId);
    chkJuiz = new QCheckBox(QStringLiteral("Todas os Juízes"), this);
    chkJuiz->setObjectName(QStringLiteral("chkJuiz"));
    // Qt emits clicked for the user's action but not for setChecked, so code that sets this box
    // must call chkJuizClick itself, as FormShow does.
    connect(chkJuiz, &QCheckBox::clicked, this, [this] { chkJuizClick(); });

    lblAviso = Rotulo(this, QStringLiteral("lblAviso"),
                      QStringLiteral("Aviso: Esse relatório pode demorar mais de um minuto !"));

    btnImprimir = NovoBotao(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = NovoBotao(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    auto* grade = new QGridLayout;
    grade->addWidget(lblAno, 0, 0);
    grade->addWidget(Ano, 1, 0, Qt::AlignLeft);
    grade->addWidget(lblVara, 2, 0);
    grade->addWidget(intVaraId, 3, 0);
    grade->addWidget(chkVara, 3, 1);
    grade->addWidget(lblJuiz, 4, 0);
    grade->addWidget(intJuizId, 5, 0);
    grade->addWidget(chkJuiz, 5, 1);
    grade->setColumnStretch(0, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(lblAviso);
    layout->addLayout(botoes);
}

void TFormSelecionarAnoVaraJuiz::FormShow() {
    // The courts are loaded before the user's own court is set below, so that its id has a row to
    // match.
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    // Set on every showing, so a dialog used again does not keep the false of an earlier
    // "&Imprimir".
    Cancelado = true;
    // A court is always required here.
    chkVara->setChecked(false);
    chkVara->setEnabled(false);
    chkJuiz->setChecked(true);
    chkJuizClick();
    // A user tied to a registry's court gets that court fixed: the list is disabled and the focus
    // goes to the year, the first entry left to make.
    if (const std::optional<int> vara = VaraDoCartorioDoUsuario()) {
        intVaraId->SetLookupValue(QString::number(*vara));
        intVaraId->setEnabled(false);
        Ano->setFocus();
        // Called directly, so the judges are loaded even if setting the value from code raises no
        // change signal. The two lines after it put "all judges" back once the new list is in
        // place.
        intVaraIdChange();
        chkJuiz->setChecked(true);
        chkJuizClick();
    } else {
        // Without a fixed court this loads the judges of a court still selected from before, or
        // empties the list if there is none.
        intVaraIdChange();
    }
}

void TFormSelecionarAnoVaraJuiz::intVaraIdChange() {
    const std::optional<int> vara = IdEscolhido(intVaraId);
    if (!vara) {
        // With no court there are no judges to offer; emptying the list keeps those of the
        // previous court from being picked.
        intJuizId->DefinirLinhas({});
        return;
    }
    CarregarListaFiltro(intJuizId, SqlJuizesQueServiramNaVara(),
                        {{"intVaraId", *vara}, {"intMunicipioComarcaId", Sessao().ComarcaId}});
}

void TFormSelecionarAnoVaraJuiz::chkJuizClick() {
    intJuizId->setEnabled(!chkJuiz->isChecked());
    // A judge chosen earlier is cleared too, so unticking the box starts from no choice and not
    // from a forgotten one.
    if (chkJuiz->isChecked()) intJuizId->SetLookupValue({});
}

// Gives a year for exactly four digits once the spaces at the ends are gone: "2024" gives 2024,
// "202" gives no value. The range is not checked, so "0001" gives 1.
std::optional<int> TFormSelecionarAnoVaraJuiz::AnoDigitado() const {
    static const QRegularExpression quatroDigitos(QStringLiteral("^\\d{4}$"));
    const QString texto = Ano->text().trimmed();
    if (!quatroDigitos.match(texto).hasMatch()) return std::nullopt;
    return texto.toInt();
}

// The checks run from year to court to judge and stop at the first that fails, with the focus on
// the entry to correct. Cancelado is then still true and the dialog stays open.
void TFormSelecionarAnoVaraJuiz::btnImprimirClick() {
    if (!AnoDigitado()) {
        ShowMessage(QStringLiteral("O ano informado é inválido!"));
        Ano->setFocus();
        return;
    }
    if (!chkVara->isChecked() && !IdEscolhido(intVaraId)) {
        ShowMessage(QStringLiteral("Informe a Vara."));
        // A fixed court is disabled and cannot take the focus.
        if (intVaraId->isEnabled()) intVaraId->setFocus();
        return;
    }
    if (!chkJuiz->isChecked() && !IdEscolhido(intJuizId)) {
        ShowMessage(QStringLiteral("Informe um Juiz."));
        // The list is enabled here, because chkJuizClick disables it only while the box is ticked.
        intJuizId->setFocus();
        return;
    }
    // Must be set for the caller, since close() is also what the cancel button uses and does not
    // tell the two apart.
    Cancelado = false;
    close();
}

void TFormSelecionarAnoVaraJuiz::btnCancelarClick() {
    close();
}

void TFormSelecionarAnoVaraJuiz::AnoKeyPress(QChar& Key) {
    if (Key == QChar('\r')) {
        // Zeroing the key tells eventFilter to swallow it, even when the checks refuse the
        // entries.
        Key = QChar(0);
        btnImprimirClick();
    }
}

// A missing year or court becomes 0, which cannot happen after an accepted "&Imprimir" for the
// court, as that requires one. For year 2024, court 3 and the box ticked the result is ano 2024,
// vara 3, with juiz and nomeJuiz left empty.
FiltroAnoVaraJuiz TFormSelecionarAnoVaraJuiz::Filtro() const {
    FiltroAnoVaraJuiz filtro;
    filtro.ano = AnoDigitado().value_or(0);
    filtro.vara = IdEscolhido(intVaraId).value_or(0);
    filtro.nomeVara = intVaraId->DisplayValue();
    if (!chkJuiz->isChecked()) {
        filtro.juiz = IdEscolhido(intJuizId);
        filtro.nomeJuiz = intJuizId->DisplayValue();
    }
    return filtro;
}

bool TFormSelecionarAnoVaraJuiz::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Ano && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // The main Enter key and the keypad's both become '\r', so AnoKeyPress has one case to
            // test. Other keys go on to QDialog's filter and then to the edit.
            QChar Key('\r');
            AnoKeyPress(Key);
            if (Key.isNull()) return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormSelecionarAnoVaraJuiz::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would reset the user's choices midway.
    if (!evento->spontaneous()) FormShow();
}
