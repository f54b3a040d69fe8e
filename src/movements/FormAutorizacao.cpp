/*
 * Asks a second user for login and password and lets the database decide. Autorizar clears the
 * last result, runs the dialog modally and returns Autorizado, which EntrarClick sets when
 * sp_ValidarAutorizacao returns an empty message. Tentativas is shared by successive openings,
 * because Autorizar leaves it alone.
 */
#include "movements/FormAutorizacao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The authoriser's check; an empty message accepts him.
const QString kSqlValidarAutorizacao = QStringLiteral(
    "select strMensagem from sp_ValidarAutorizacao(:login, :senha, :intMunicipioComarcaId)");

}  // namespace

TFormAutorizacao::TFormAutorizacao(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormAutorizacao"));
    setWindowTitle(QStringLiteral("Autorização"));
    Titulo->setText(QStringLiteral("Autorização"));
    resize(360, 170);
    auto* grade = new QGridLayout(AreaCliente);
    grade->addWidget(new QLabel(QStringLiteral("Usuário:"), AreaCliente), 0, 0);
    Login = new QLineEdit(AreaCliente);
    Login->setObjectName(QStringLiteral("Login"));
    grade->addWidget(Login, 0, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Senha:"), AreaCliente), 1, 0);
    Senha = new QLineEdit(AreaCliente);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    grade->addWidget(Senha, 1, 1, 1, 2);
    Entrar = new QPushButton(QStringLiteral("Entrar"), AreaCliente);
    Entrar->setObjectName(QStringLiteral("Entrar"));
    Sair = new QPushButton(QStringLiteral("Sair"), AreaCliente);
    Sair->setObjectName(QStringLiteral("Sair"));
    grade->addWidget(Entrar, 2, 1);
    grade->addWidget(Sair, 2, 2);
    connect(Entrar, &QPushButton::clicked, this, [this] { EntrarClick(); });
    connect(Sair, &QPushButton::clicked, this, [this] { SairClick(); });
}

// The result is reset first, so closing the window without pressing a button counts as a refusal
// and cannot return an acceptance from an earlier call.
bool TFormAutorizacao::Autorizar() {
    Autorizado = false;
    LoginAutorizador.clear();
    SenhaAutorizador.clear();
    exec();
    return Autorizado;
}

void TFormAutorizacao::SairClick() {
    Autorizado = false;
    Close();
}

void TFormAutorizacao::EntrarClick() {
    TSessao& sessao = Sessao();
    QString mensagem;
    try {
        Query validar(sessao.Conexao, kSqlValidarAutorizacao);
        validar.ParamByName("login") = Login->text();
        validar.ParamByName("senha") = Senha->text();
        validar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        validar.Open();
        // No row at all is turned into a refusal text, so that an empty message is left to mean
        // acceptance alone.
        mensagem = validar.IsEmpty() ? QStringLiteral("Usuário inexistente ou senha inválida.")
                                     : validar.FieldByName("strMensagem").AsString();
    } catch (const std::exception& e) {
        // A failed query is no acceptance either: it counts as an attempt and leaves the dialog
        // open for another try.
        MensagemInformacao(QStringLiteral("Não foi possível conectar!\r\rMensagem de erro: \r") +
                           QString::fromUtf8(e.what()) + QLatin1Char('.'));
        Login->setFocus();
        ++Tentativas;
        return;
    }
    if (!mensagem.isEmpty()) {
        ShowMessage(mensagem);
        Login->setFocus();
        ++Tentativas;
        // Tested after the increment: counts of 1 and 2 return to the login field, and 3 > 2
        // closes the dialog. One refusal in an earlier opening leaves two more here.
        if (Tentativas > 2) {
            ShowMessage(QStringLiteral("O sistema será finalizado agora !"));
            Autorizado = false;
            Close();
        }
        return;
    }
    // Copied from the fields only after acceptance, so a refused attempt leaves both strings empty
    // as Autorizar set them.
    LoginAutorizador = Login->text();
    SenhaAutorizador = Senha->text();
    Autorizado = true;
    Close();
}
