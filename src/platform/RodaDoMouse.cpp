#include "platform/RodaDoMouse.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>

bool TRodaSoComFoco::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::Wheel) return false;
    auto* controle = qobject_cast<QWidget*>(objeto);
    if (!controle || controle->hasFocus()) return false;
    if (!qobject_cast<QComboBox*>(controle) && !qobject_cast<QAbstractSpinBox*>(controle))
        return false;
    // The page that scrolls under the control gets the turn. Qt does not
    // pass a wheel event it did not receive from the mouse on to parents, so
    // it goes straight to the scrolling area's viewport.
    QWidget* acima = controle->parentWidget();
    while (acima && !qobject_cast<QAbstractScrollArea*>(acima)) acima = acima->parentWidget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(acima)) {
        auto* roda = static_cast<QWheelEvent*>(evento);
        QWidget* vista = area->viewport();
        QWheelEvent repassado(vista->mapFromGlobal(roda->globalPosition()), roda->globalPosition(),
                              roda->pixelDelta(), roda->angleDelta(), roda->buttons(),
                              roda->modifiers(), roda->phase(), roda->inverted(), roda->source());
        QApplication::sendEvent(vista, &repassado);
    }
    return true;
}
