/*
 * Runs a modal dialog that asks for an initial and a final date. The constructor builds the
 * controls and wires the buttons to virtual handlers; FormCreate sets the starting flags, and each
 * showing made by the program runs FormShow. Confirming, by button or by Enter in the final date,
 * checks the period and then closes. A close ends in done, which calls FormClose before hiding, so
 * the flags a handler sets beforehand decide what Cancelado holds when the caller reads it.
 */
#include "framework/FormSelecionarData.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "platform/Mensagens.h"

namespace {

const QColor kVerdeDinheiro(192, 220, 192);  // the desktop's "money green"
const QColor kMarrom(128, 0, 0);

// The dialog's captions are bold and maroon.
QLabel* Destacado(QLabel* rotulo) {
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, kMarrom);
    rotulo->setPalette(paleta);
    return rotulo;
}

QPushButton* NovoBotao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // Enter belongs to the final date, not to a default button.
    botao->setAutoDefault(false);
    botao->setDefault(false);
    return botao;
}

// Blank and unreadable texts alike leave the period without that date.
bool DataPreenchida(const TwwDBDateTimePicker* data) {
    return !data->text().trimmed().isEmpty() && data->Date().isValid();
}

}  // namespace

TFormSelecionarData::TFormSelecionarData(QWidget* dono) : QDialog(dono) {
    // Opens where the user last left it, at a size that shows its controls.
    new TGeometriaJanela(this);
    setObjectName(QStringLiteral("FormSelecionarData"));
    setWindowTitle(QStringLiteral("Selecionar Data"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kVerdeDinheiro);
    setPalette(paleta);

    lblTitulo = new QLabel(this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);

    Label1 = Destacado(Rotulo(this, QStringLiteral("Label1"), QStringLiteral("Data Inicial")));
    Label2 = Destacado(Rotulo(this, QStringLiteral("Label2"), QStringLiteral("Data Final")));
    DataInicial = new TwwDBDateTimePicker(this, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(this, QStringLiteral("DataFinal"));
    DataInicial->DisplayFormat = DataFinal->DisplayFormat = QStringLiteral("dd/MM/yyyy");
    // Only the final date is watched, so Enter in the initial date does not confirm.
    DataFinal->installEventFilter(this);

    btnImprimir = NovoBotao(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = NovoBotao(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    // The lambdas call virtual methods, so a click runs a descendant's override even though the
    // connection is made in this constructor.
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    auto* datas = new QGridLayout;
    datas->addWidget(Label1, 0, 0);
    datas->addWidget(Label2, 0, 1);
    datas->addWidget(DataInicial, 1, 0);
    datas->addWidget(DataFinal, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    // TFormSelecionarDataVara casts this layout to QVBoxLayout and inserts its rows before the
    // last item, so the type must stay and the buttons must stay last.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitulo);
    layout->addLayout(datas);
    layout->addLayout(botoes);
}

TFormSelecionarData::~TFormSelecionarData() = default;

void TFormSelecionarData::FormCreate() {
    Cancelado = true;
    FecharAoImprimir = true;
    FecharCancela = true;
}

void TFormSelecionarData::FormShow() {
    if (DataInicial->isEnabled()) DataInicial->setFocus();
    // Other values of Tag leave the title text as it is.
    if (Tag == 1)
        lblTitulo->setText(QStringLiteral("Relatorio de Improbidade Administrativa"));
    else if (Tag == 2)
        lblTitulo->setText(QStringLiteral("Relatorio de Crimes Contra a Vida"));
}

void TFormSelecionarData::btnImprimirClick() {
    if (!DataPreenchida(DataInicial) || !DataPreenchida(DataFinal)) {
        ShowMessage(QStringLiteral("O(s) campos com data deve(m) ser preenchido(s)."));
        DataInicial->setFocus();
        return;
    }
    // Runs after the check above, so both dates are valid here. Equal dates pass, which allows a
    // period of one day.
    if (DataFinal->Date() < DataInicial->Date()) {
        ShowMessage(QStringLiteral("A data inicial NÃO pode ser maior que a data final."));
        DataInicial->setFocus();
        return;
    }
    Cancelado = false;
    if (FecharAoImprimir) {
        // Must be cleared before close(): QDialog's close event calls reject(), which reaches done
        // and FormClose, and a true value there would set Cancelado again. The dialog's result is
        // therefore Rejected even after a confirmed period, and callers must read Cancelado
        // instead.
        FecharCancela = false;
        close();
    }
}

void TFormSelecionarData::btnCancelarClick() {
    Cancelado = true;
    FecharAoImprimir = true;
    close();
}

void TFormSelecionarData::DataFinalKeyPress(QChar& Key) {
    if (Key == QChar('\r')) {
        // The zero tells eventFilter that the key was used up, so the picker never receives it.
        Key = QChar(0);
        btnImprimirClick();
    }
}

void TFormSelecionarData::FormClose(TCloseAction&) {
    // Besides settling Cancelado, closing puts both flags back to true. A caller that wants the
    // dialog to stay open after "&Imprimir" has to clear FecharAoImprimir again before each
    // showing.
    if (FecharCancela) Cancelado = true;
    FecharAoImprimir = true;
    FecharCancela = true;
}

void TFormSelecionarData::done(int resultado) {
    TCloseAction acao = TCloseAction::caHide;
    FormClose(acao);
    // An override of FormClose can set caNone to keep the dialog open. It then stays visible, and
    // QDialog ignores the close event.
    if (acao == TCloseAction::caNone) return;
    QDialog::done(resultado);
}

bool TFormSelecionarData::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == DataFinal && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Return and the keypad's Enter both become '\r', so the handler has one case to test.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            QChar Key('\r');
            DataFinalKeyPress(Key);
            if (Key.isNull()) return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormSelecionarData::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example on restoring a minimized
    // window. Skipping them keeps the focus and choices the user already has.
    if (!evento->spontaneous()) FormShow();
}
