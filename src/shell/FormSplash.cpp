/*
 * Keeps the one start-up window reachable through a file-local pointer: the constructor registers
 * the new instance and the destructor clears the pointer, so callers of FormSplash() get null, not
 * a stale address, once it is gone.
 */
#include "shell/FormSplash.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
TFormSplash* splashAtual = nullptr;
}

TFormSplash* FormSplash() {
    return splashAtual;
}

// Deleting null does nothing, so a call without a splash has no effect.
void LiberarFormSplash() {
    delete splashAtual;
}

TFormSplash::TFormSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSplash"));
    setFixedSize(420, 220);

    Image1 = new QLabel(QStringLiteral("LumoraPG 3"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    QFont fonte = Image1->font();
    fonte.setPointSize(26);
    fonte.setBold(true);
    Image1->setFont(fonte);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->clear();

    pgStatus = new QProgressBar(this);
    pgStatus->setObjectName(QStringLiteral("pgStatus"));
    pgStatus->setRange(0, 100);
    pgStatus->setValue(0);
    pgStatus->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1, 1);
    layout->addWidget(lblStatus);
    layout->addWidget(pgStatus);

    splashAtual = this;
}

TFormSplash::~TFormSplash() {
    // Only the registered instance clears the pointer; destroying an older splash leaves a newer
    // one registered.
    if (splashAtual == this) splashAtual = nullptr;
}
