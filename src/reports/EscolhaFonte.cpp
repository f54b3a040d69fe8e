/*
 * Lets the user choose a font through a replaceable service, with a Qt font dialog as the default.
 * A null `atual` stands for that dialog, so the getter has a service to return even before one is
 * set.
 */
#include "reports/EscolhaFonte.h"

#include <QApplication>
#include <QFontDialog>

#include "reports/GeradorRelatorio.h"

namespace {

class FonteEmDialogo final : public ServicoEscolhaFonte {
  public:
    bool Escolher(FonteGerador& fonte) override {
        QFont atual(fonte.nome, fonte.tamanho);
        atual.setBold(fonte.negrito);
        atual.setItalic(fonte.italico);
        bool ok = false;
        const QFont escolhida =
            QFontDialog::getFont(&ok, atual, QApplication::activeWindow(), QStringLiteral("Fonte"),
                                 QFontDialog::DontUseNativeDialog);
        if (!ok) return false;
        fonte.nome = escolhida.family();
        // `pointSize` is -1 for a font sized in pixels; the old size is kept then.
        fonte.tamanho = escolhida.pointSize() > 0 ? escolhida.pointSize() : fonte.tamanho;
        fonte.negrito = escolhida.bold();
        fonte.italico = escolhida.italic();
        return true;
    }
};

FonteEmDialogo& Dialogo() {
    static FonteEmDialogo servico;
    return servico;
}

ServicoEscolhaFonte* atual = nullptr;

}  // namespace

ServicoEscolhaFonte& EscolhaFonte() {
    return atual ? *atual : Dialogo();
}

ServicoEscolhaFonte* DefinirServicoEscolhaFonte(ServicoEscolhaFonte* servico) {
    // Never null, so a caller can hand it back later to restore what was in use. The service set
    // is not owned and must outlive its use.
    ServicoEscolhaFonte* anterior = atual ? atual : &Dialogo();
    atual = servico == &Dialogo() ? nullptr : servico;
    return anterior;
}
