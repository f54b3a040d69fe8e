#pragma once

#include "framework/FormModelo.h"

class QLineEdit;
class QPushButton;

// "Autorização": a second user confirms an operation with his login and
// password, checked by the database. Refused attempts are counted and are
// not forgotten when the dialog closes; the third ends the dialog refused.
// The accepted login and password stay in memory for the operation that
// asked, which the database checks again.
class TFormAutorizacao : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormAutorizacao(QWidget* dono = nullptr);

    bool Autorizado = false;
    int Tentativas = 0;
    QString LoginAutorizador;
    QString SenhaAutorizador;

    QLineEdit* Login;
    QLineEdit* Senha;
    QPushButton* Entrar;
    QPushButton* Sair;

    // Shows the dialog modally; true when a user was accepted.
    bool Autorizar();
    void EntrarClick();
    void SairClick();
};
