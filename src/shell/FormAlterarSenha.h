#pragma once

#include <QString>
#include <QStringList>

#include "framework/FormModelo.h"

class QLabel;
class QLineEdit;
class QToolButton;
class Conexao;

// The installation's default passwords, handed out to new users: a user
// still logging on with one of them (or with an empty password, or with the
// login as password) must change it. Read from the installation settings
// ([senhas] padrao, a comma-separated list), in lower case; none is built
// in.
QStringList SenhasPadrao();

// Whether the connected user's password is a temporary one, handed out by
// the register of users: it must be changed at the logon, as a weak one.
bool SenhaTemporaria(Conexao& conexao);

// Changes the connected user's own password in the database, checked
// against the current one: the user's record and the user's PostgreSQL
// login change together or not at all. The login's password travels as a
// SCRAM verifier made here, so the password itself never appears in a
// statement. True when it changed; false when the current password is wrong.
// Throws ErroBanco.
bool AlterarSenhaUsuario(Conexao& conexao, const QString& login, const QString& senhaAtual,
                         const QString& senhaNova);

// "Alterar Senha": the user types the current password and the new one twice.
// Opened from the security menu and tool bar, and forced by the main window
// after a logon with a weak password.
class TFormAlterarSenha : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormAlterarSenha(QWidget* dono = nullptr);

    QLabel* lblUsuario;
    QLabel* LabUsuario;  // the session's login
    QLabel* lblSenhaAtual;
    QLineEdit* SenhaAtual;
    QLabel* lblNovaSenha;
    QLineEdit* NovaSenha;
    QLabel* lblConfirmacao;
    QLineEdit* Confirmacao;
    QToolButton* ToolButton1;  // "&Alterar"

    // A new password was saved (and became the session's) in this dialog.
    bool SenhaAlterada = false;

    void FormCreate() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    virtual void ToolButton1Click();
    virtual void ConfirmacaoKeyDown(int& Key, Qt::KeyboardModifiers Shift);
};
