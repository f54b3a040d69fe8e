/*
 * Asks for one search text in a small dialog, with Confirmado telling a confirmed search from one
 * given up. Enter and the search button share one handler, Escape and the close button the other.
 * The keys arrive through an event filter on the text box, which hands them to TextoKeyDown before
 * the box sees them.
 */
#include "framework/FormLocalizar.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"

TFormLocalizar::TFormLocalizar(QWidget* dono) : QDialog(dono) {
    // Opens where the user last left it, at a size that shows its controls.
    new TGeometriaJanela(this);
    setWindowTitle(QStringLiteral("Localizar"));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, clMoneyGreen);
    setPalette(paleta);

    auto* layout = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Procurar por:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Texto = new TEdit(this, QStringLiteral("Texto"));
    Texto->setMinimumWidth(250);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&Localizar"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("&Fechar"));
    SpeedButton2->setAutoRaise(true);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(Texto, 1, 0, 1, 2);
    layout->addWidget(SpeedButton1, 2, 0);
    layout->addWidget(SpeedButton2, 2, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { FecharClick(); });
    Texto->installEventFilter(this);
    // A virtual call made from a constructor runs this class's FormCreate, so a descendant's
    // override is not reached here.
    FormCreate();
}

void TFormLocalizar::FormCreate() {
    Confirmado = false;
}

void TFormLocalizar::SpeedButton1Click() {
    // An empty box becomes a single space, so a confirmed search leaves Texto with some text in
    // it.
    if (Texto->text().isEmpty()) Texto->setText(QStringLiteral(" "));
    // close() ends a QDialog as rejected, so this flag, not the dialog's result, carries the
    // answer.
    Confirmado = true;
    close();
}

void TFormLocalizar::FecharClick() {
    close();
}

// Setting Key to 0 marks the key as used: eventFilter then stops the event, and the dialog does
// not handle Enter or Escape again.
void TFormLocalizar::TextoKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Shift);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        SpeedButton1Click();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        FecharClick();
    }
}

bool TFormLocalizar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Texto && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = tecla->key();
        TextoKeyDown(codigo, tecla->modifiers());
        return codigo == 0;
    }
    return QDialog::eventFilter(objeto, evento);
}
