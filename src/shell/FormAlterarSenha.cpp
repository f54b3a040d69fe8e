/*
 * Changes the password of the logged-on user and decides whether a session may go on with the one
 * it has. The dialog checks what was typed, lets the database function accept or refuse the
 * change, and on success stores the new password in the shared session and sets SenhaAlterada. The
 * main window's check opens that same dialog when the password is weak or temporary, reads
 * SenhaAlterada afterwards and connects the session again with the new password.
 */
#include "shell/FormAlterarSenha.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolButton>

#include "framework/Construtores.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/VerificadorScram.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"

namespace {

// Changes the user's password when the current one is right; 1 when it did.
const QString kSqlAlterarSenha = QStringLiteral(
    "select sp_AlterarSenha(:login, :senhaAtual, :senhaNova, :verificador) as intAlterada");

// Whether the connected user still logs on with a password an administrator
// handed out.
const QString kSqlSenhaTemporaria = QStringLiteral("select fnSenhaTemporaria() as bolTemporaria");

QLineEdit* NovaSenhaMascarada(QWidget* pai, const QString& nome) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // '*'
    return edit;
}

}  // namespace

// Entries are trimmed and put in lower case, so a caller must do the same to a password before
// looking it up: "Abc, ,X1" gives "abc" and "x1". A missing setting gives an empty list, which
// matches nothing.
QStringList SenhasPadrao() {
    const QSettings instalacao(ConfiguracaoInstalacao::CaminhoArquivo(), QSettings::IniFormat);
    QStringList senhas;
    for (const QString& senha : instalacao.value(QStringLiteral("senhas/padrao")).toStringList())
        if (!senha.trimmed().isEmpty()) senhas.append(senha.trimmed().toLower());
    return senhas;
}

bool SenhaTemporaria(Conexao& conexao) {
    Query temporaria(conexao, kSqlSenhaTemporaria);
    temporaria.Open();
    return temporaria.FieldByName("bolTemporaria").AsBoolean();
}

// The current password is not compared here: sp_AlterarSenha judges it, and an answer other than 1
// comes back as false.
bool AlterarSenhaUsuario(Conexao& conexao, const QString& login, const QString& senhaAtual,
                         const QString& senhaNova) {
    Query alterar(conexao, kSqlAlterarSenha);
    alterar.ParamByName("login") = login;
    alterar.ParamByName("senhaAtual") = senhaAtual;
    alterar.ParamByName("senhaNova") = senhaNova;
    // The verifier is made for the login as the database knows it, trimmed and in lower case, the
    // same form the logon uses to connect.
    alterar.ParamByName("verificador") = VerificadorScram(conexao, LoginDoBanco(login), senhaNova);
    alterar.Open();
    return alterar.FieldByName("intAlterada").AsInteger() == 1;
}

// ---------------------------------------------------------------- the dialog

TFormAlterarSenha::TFormAlterarSenha(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormAlterarSenha"));
    Titulo->setText(QStringLiteral("Alterar Senha"));
    resize(360, 240);
    ToolButton1 = NovoBotao(ToolBar2, QStringLiteral("ToolButton1"), QStringLiteral("&Alterar"));
    connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });

    auto* campos = new QFormLayout(AreaCliente);
    lblUsuario = Rotulo(AreaCliente, QStringLiteral("lblUsuario"), QStringLiteral("Usuário"));
    LabUsuario = Rotulo(AreaCliente, QStringLiteral("LabUsuario"), {});
    lblSenhaAtual =
        Rotulo(AreaCliente, QStringLiteral("lblSenhaAtual"), QStringLiteral("Senha atual"));
    SenhaAtual = NovaSenhaMascarada(AreaCliente, QStringLiteral("SenhaAtual"));
    lblNovaSenha =
        Rotulo(AreaCliente, QStringLiteral("lblNovaSenha"), QStringLiteral("Nova Senha"));
    NovaSenha = NovaSenhaMascarada(AreaCliente, QStringLiteral("NovaSenha"));
    lblConfirmacao =
        Rotulo(AreaCliente, QStringLiteral("lblConfirmacao"), QStringLiteral("Confirmar Senha"));
    Confirmacao = NovaSenhaMascarada(AreaCliente, QStringLiteral("Confirmacao"));
    campos->addRow(lblUsuario, LabUsuario);
    campos->addRow(lblSenhaAtual, SenhaAtual);
    campos->addRow(lblNovaSenha, NovaSenha);
    campos->addRow(lblConfirmacao, Confirmacao);
}

void TFormAlterarSenha::FormCreate() {
    TFormModelo::FormCreate();
    // After the root form's relabelling, which would take a login such as
    // "escrivao" for the clerk's term.
    LabUsuario->setText(Sessao().Login);
}

void TFormAlterarSenha::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // Read before the root form handles the key, since that handling may move the focus and the
    // key belongs to the field where it was pressed.
    const bool naConfirmacao = focusWidget() == Confirmacao;
    TFormModelo::FormKeyDown(Key, Shift);
    // A Key of 0 means the root form has already used the key up.
    if (naConfirmacao && Key != 0) ConfirmacaoKeyDown(Key, Shift);
}

void TFormAlterarSenha::ConfirmacaoKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Shift);
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return;
    // Marks the key as used before the change runs, so that it is not acted on again.
    Key = 0;
    ToolButton1Click();
}

// Checks run from cheapest to dearest: an empty new password, then two that differ, then the
// database. Each refusal leaves the dialog open for another try.
void TFormAlterarSenha::ToolButton1Click() {
    if (NovaSenha->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Você deve digitar a nova senha."));
        NovaSenha->setFocus();
        return;
    }
    // Compared exactly, with case and spaces, because the text is saved as typed.
    if (NovaSenha->text() != Confirmacao->text()) {
        ShowMessage(QStringLiteral("Você deve digitar duas senhas iguais."));
        NovaSenha->setFocus();
        return;
    }
    TSessao& sessao = Sessao();
    // Stays false when the statement throws, so a database error and a refused current password
    // end in the same message.
    bool alterada = false;
    try {
        alterada = AlterarSenhaUsuario(sessao.Conexao, sessao.Login, SenhaAtual->text(),
                                       NovaSenha->text());
    } catch (const ErroBanco&) {
        // Nothing changed: the function's work is one transaction.
    }
    if (!alterada) {
        ShowMessage(QStringLiteral("Não foi possível alterar a senha."));
        return;
    }
    // The session must hold the new password before the dialog closes, as VerificarTrocaSenha
    // reconnects with it.
    sessao.Senha = NovaSenha->text();
    SenhaAlterada = true;
    ShowMessage(QStringLiteral("Senha alterada com sucesso."));
    Close();
}

// ---------------------------------------------------------------- the main window's side

void TFormPrincipal::TrocarSenha1Click() {
    TFormModelo::Criar<TFormAlterarSenha>(this)->exec();
}

// A weak password (empty, the login itself, or a default one) and a
// temporary one an administrator handed out must be changed before the
// session goes on. Only a password the dialog saved
// becomes the session's: closing the dialog without saving ends the program,
// whatever was typed in it.
bool TFormPrincipal::VerificarTrocaSenha() {
    // Weakness is judged without case or outer spaces: login "Maria" with password " MARIA "
    // compares "maria" with "maria" and is weak.
    const QString senha = Sessao.Senha.trimmed().toLower();
    const bool fraca = senha.isEmpty() || senha == Sessao.Login.trimmed().toLower() ||
                       SenhasPadrao().contains(senha) ||
                       (Sessao.Conexao.Connected() && SenhaTemporaria(Sessao.Conexao));
    if (!fraca) return true;

    bool alterada = false;
    {
        auto dialogo = TFormModelo::Criar<TFormAlterarSenha>(this);
        dialogo->exec();
        // Taken while the dialog still exists; it is destroyed at the end of this block.
        alterada = dialogo->SenhaAlterada;
    }
    if (!alterada) return false;
    try {
        // The password has just changed in the database, so the session is connected anew; a
        // refusal here ends the logon.
        ConectarSessao();
    } catch (const ErroBanco&) {
        MensagemAviso(QStringLiteral("Você não possui permissão!"));
        return false;
    }
    return true;
}
