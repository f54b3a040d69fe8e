/*
 * Holds the service that asks for a file name, with Qt's save dialog standing in while no other is
 * set.
 */
#include "platform/relatorio/EscolhaArquivo.h"

#include <QApplication>
#include <QFileDialog>

namespace {

class EscolhaEmDialogo final : public ServicoEscolhaArquivo {
  public:
    bool Salvar(const QString& titulo, const QString& filtro, QString& arquivo) override {
        // Qt's own dialog: it keeps the name as typed, with no extension added.
        const QString escolhido = QFileDialog::getSaveFileName(
            QApplication::activeWindow(), titulo.isEmpty() ? QStringLiteral("Salvar como") : titulo,
            arquivo, filtro, nullptr, QFileDialog::DontUseNativeDialog);
        // Cancelling leaves the caller's suggestion in arquivo untouched.
        if (escolhido.isEmpty()) return false;
        arquivo = escolhido;
        return true;
    }
};

EscolhaEmDialogo& Dialogo() {
    static EscolhaEmDialogo servico;
    return servico;
}

ServicoEscolhaArquivo* atual = nullptr;

}  // namespace

ServicoEscolhaArquivo& EscolhaArquivo() {
    return atual ? *atual : Dialogo();
}

ServicoEscolhaArquivo* DefinirServicoEscolhaArquivo(ServicoEscolhaArquivo* servico) {
    // A null atual stands for the dialog, so the pointer returned is never null and can be passed
    // back later to restore the previous service.
    ServicoEscolhaArquivo* anterior = atual ? atual : &Dialogo();
    atual = servico == &Dialogo() ? nullptr : servico;
    return anterior;
}
