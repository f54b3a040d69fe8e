/*
 * Shows message boxes and text prompts through Qt dialogs and decides which service answers each
 * request. The free functions fix the message type and buttons, then call whatever Mensagens()
 * returns: the replacement held in atual, or the shared dialog service when atual is null. A
 * replacement therefore receives these calls with the raw text, since line breaks and button
 * captions are handled only inside the dialog implementation.
 */
#include "platform/Mensagens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// The texts come with "\r" as the line break that the messages were written
// with; Qt breaks lines on "\n".
QString QuebrasDeLinha(QString texto) {
    // Pairs go first: "a\r\nb" becomes "a\nb", whereas replacing the lone "\r" first would give
    // "a\n\nb", an extra blank line.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

class MensagensEmDialogos final : public ServicoMensagens {
  public:
    Resposta Mostrar(TipoMensagem tipo, const QString& texto, Botoes botoes,
                     const QString& titulo) override {
        // The box is modal to the active window, and exec() below blocks the caller until it is
        // answered.
        QMessageBox caixa(QApplication::activeWindow());
        // The free functions below pass an empty title, so their boxes show the application's
        // name.
        caixa.setWindowTitle(titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo);
        caixa.setText(QuebrasDeLinha(texto));
        switch (tipo) {
            case TipoMensagem::Erro:
                caixa.setIcon(QMessageBox::Critical);
                break;
            case TipoMensagem::Aviso:
                caixa.setIcon(QMessageBox::Warning);
                break;
            case TipoMensagem::Informacao:
                caixa.setIcon(QMessageBox::Information);
                break;
            case TipoMensagem::Confirmacao:
                caixa.setIcon(QMessageBox::Question);
                break;
            case TipoMensagem::Simples:
                caixa.setIcon(QMessageBox::NoIcon);
                break;
        }
        switch (botoes) {
            case Botoes::Ok:
                caixa.setStandardButtons(QMessageBox::Ok);
                break;
            case Botoes::SimNao:
                caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case Botoes::SimNaoCancelar:
                caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
            case Botoes::OkCancelar:
                caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
        }
        // button() returns null for a button that was not requested, hence the checks; the
        // captions can be set only after setStandardButtons has created the buttons.
        if (auto* sim = caixa.button(QMessageBox::Yes)) sim->setText(QStringLiteral("&Sim"));
        if (auto* nao = caixa.button(QMessageBox::No)) nao->setText(QStringLiteral("&Não"));
        if (auto* cancelar = caixa.button(QMessageBox::Cancel))
            cancelar->setText(QStringLiteral("Cancelar"));
        switch (caixa.exec()) {
            case QMessageBox::Yes:
                return Resposta::Sim;
            case QMessageBox::No:
                return Resposta::Nao;
            case QMessageBox::Cancel:
                return Resposta::Cancelar;
            // Only Ok is left among the buttons offered above.
            default:
                return Resposta::Ok;
        }
    }

    bool PedirTexto(const QString& titulo, const QString& rotulo, QString& valor,
                    bool senha) override {
        bool ok = false;
        const QString texto =
            QInputDialog::getText(QApplication::activeWindow(), titulo, rotulo,
                                  senha ? QLineEdit::Password : QLineEdit::Normal, valor, &ok);
        // On cancel valor keeps the caller's text; an empty text that was accepted still counts as
        // an answer and returns true.
        if (ok) valor = texto;
        return ok;
    }
};

// Built on first use, so a message requested during static initialisation still finds it.
MensagensEmDialogos& Dialogos() {
    static MensagensEmDialogos servico;
    return servico;
}

// Null stands for the dialogs. The pointer is not owned: a replacement must outlive its time in
// use.
ServicoMensagens* atual = nullptr;

}  // namespace

ServicoMensagens& Mensagens() {
    return atual ? *atual : Dialogos();
}

ServicoMensagens* DefinirServicoMensagens(ServicoMensagens* servico) {
    // The dialogs are returned by address instead of null, so the caller can always use the
    // result.
    ServicoMensagens* anterior = atual ? atual : &Dialogos();
    // Passing back the pointer returned earlier undoes a replacement; the dialogs' own address is
    // stored as null again.
    atual = servico == &Dialogos() ? nullptr : servico;
    return anterior;
}

void ShowMessage(const QString& texto) {
    Mensagens().Mostrar(TipoMensagem::Simples, texto, Botoes::Ok, {});
}
void MensagemErro(const QString& texto) {
    Mensagens().Mostrar(TipoMensagem::Erro, texto, Botoes::Ok, {});
}
void MensagemAviso(const QString& texto) {
    Mensagens().Mostrar(TipoMensagem::Aviso, texto, Botoes::Ok, {});
}
void MensagemInformacao(const QString& texto) {
    Mensagens().Mostrar(TipoMensagem::Informacao, texto, Botoes::Ok, {});
}
Resposta MessageDlg(const QString& texto, TipoMensagem tipo, Botoes botoes) {
    return Mensagens().Mostrar(tipo, texto, botoes, {});
}
bool Confirmar(const QString& texto, TipoMensagem tipo) {
    // Any answer other than Sim counts as a refusal.
    return Mensagens().Mostrar(tipo, texto, Botoes::SimNao, {}) == Resposta::Sim;
}
bool InputQuery(const QString& titulo, const QString& rotulo, QString& valor) {
    return Mensagens().PedirTexto(titulo, rotulo, valor, false);
}
bool InputSenha(const QString& titulo, const QString& rotulo, QString& valor) {
    return Mensagens().PedirTexto(titulo, rotulo, valor, true);
}
