#include "intake/PesquisaClasse.h"

#include <QListWidget>
#include <QStringList>

#include "intake/ArvoreClasses.h"
#include "platform/Mensagens.h"

namespace {

// In the order PesquisarTexto takes them.
const QStringList kCampos{QStringLiteral("Artigo"), QStringLiteral("Classe"),
                          QStringLiteral("Dispositivo legal"),
                          QStringLiteral("Termo do glossário")};

bool Marcado(const QListWidget& campos, const QString& texto) {
    const QList<QListWidgetItem*> itens = campos.findItems(texto, Qt::MatchExactly);
    return !itens.isEmpty() && itens.first()->checkState() == Qt::Checked;
}

}  // namespace

void PreencherCamposPesquisaClasse(QListWidget* campos) {
    for (const QString& item : kCampos) {
        auto* opcao = new QListWidgetItem(item, campos);
        opcao->setFlags(opcao->flags() | Qt::ItemIsUserCheckable);
        opcao->setCheckState(item == QLatin1String("Classe") ? Qt::Checked : Qt::Unchecked);
    }
}

void MostrarCamposPesquisaClasse(QListWidget* campos, bool porTexto) {
    campos->setVisible(porTexto);
    for (int i = 0; i < campos->count(); ++i) {
        QListWidgetItem* item = campos->item(i);
        if (!porTexto)
            item->setCheckState(Qt::Unchecked);
        else if (item->text() == QLatin1String("Classe"))
            item->setCheckState(Qt::Checked);
    }
}

void PesquisarClasse(TArvoreClasses& arvore, bool porCodigo, const QString& valor,
                     const QListWidget& campos) {
    try {
        if (porCodigo) {
            bool numero = false;
            const int classe = valor.trimmed().toInt(&numero);
            arvore.PesquisarCodigo(numero ? classe : 0);
        } else {
            arvore.PesquisarTexto(valor, Marcado(campos, kCampos[0]), Marcado(campos, kCampos[1]),
                                  Marcado(campos, kCampos[2]), Marcado(campos, kCampos[3]));
        }
        arvore.MostrarDetalhesClasse();
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
}
