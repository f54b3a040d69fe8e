#pragma once

#include <QObject>

// Keeps the mouse wheel from changing a value the clerk is not editing: a
// wheel turned over a drop-down list, a number or a date box that does not
// have the focus scrolls the page it sits on instead, as the clerk meant.
// Installed once on the application.
class TRodaSoComFoco : public QObject {
  public:
    explicit TRodaSoComFoco(QObject* dono = nullptr) : QObject(dono) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
