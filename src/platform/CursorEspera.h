#pragma once

#include <QGuiApplication>

// The wait cursor for as long as a piece of work runs: restored when the
// guard goes, or earlier with Restaurar (before a message box, say), and
// never restored twice.
class CursorEspera {
  public:
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { Restaurar(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

    void Restaurar() {
        if (ativo_) QGuiApplication::restoreOverrideCursor();
        ativo_ = false;
    }

  private:
    bool ativo_ = true;
};
