/*
 * Builds the search box of a subject tree and turns its buttons and the Enter key into calls on
 * that tree. The caller supplies the tree, which may be null: the box then still appears but does
 * nothing. Searching and both moves pass through Executar, which runs the step, has the tree show
 * the subject's details and tells an ErroArvoreAssuntos as a message.
 */
#include "admin/PesquisaAssunto.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "admin/ArvoreAssuntos.h"
#include "platform/Mensagens.h"

namespace {

// In the order PesquisarTexto takes them.
const QStringList kCampos{QStringLiteral("Assunto"), QStringLiteral("Artigo"),
                          QStringLiteral("Dispositivo legal"),
                          QStringLiteral("Termo do glossário")};

}  // namespace

TCaixaPesquisaAssunto::TCaixaPesquisaAssunto(QWidget* pai, TArvoreAssuntos* arvore)
    : QGroupBox(QStringLiteral("Pesquisa de Assunto"), pai), arvore_(arvore) {
    setObjectName(QStringLiteral("gbPesquisaAssunto"));
    auto* grade = new QGridLayout(this);
    strValorAssunto = new QLineEdit(this);
    strValorAssunto->setObjectName(QStringLiteral("strValorAssunto"));
    const auto botao = [this](const QString& nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        // In a dialog, push buttons are auto-default, so Enter in the text could press one of them
        // besides emitting returnPressed.
        b->setAutoDefault(false);
        return b;
    };
    btnPesquisarAssunto = botao(QStringLiteral("btnPesquisarAssunto"), QStringLiteral("Pesquisar"));
    btnAssuntoAnterior = botao(QStringLiteral("btnAssuntoAnterior"), QStringLiteral("<<"));
    btnAssuntoProximo = botao(QStringLiteral("btnAssuntoProximo"), QStringLiteral(">>"));
    cklPesquisaAssunto = new QListWidget(this);
    cklPesquisaAssunto->setObjectName(QStringLiteral("cklPesquisaAssunto"));
    cklPesquisaAssunto->setMaximumHeight(80);
    // The rows keep the order of kCampos, and Pesquisar reads them by number; a new text must be
    // added in both places.
    for (const QString& campo : kCampos) {
        auto* item = new QListWidgetItem(campo, cklPesquisaAssunto);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(campo == kCampos.first() ? Qt::Checked : Qt::Unchecked);
    }
    lblResultadoAssunto = new QLabel(this);
    lblResultadoAssunto->setObjectName(QStringLiteral("lblResultadoAssunto"));
    grade->addWidget(strValorAssunto, 0, 0);
    grade->addWidget(btnPesquisarAssunto, 0, 1);
    grade->addWidget(btnAssuntoAnterior, 0, 2);
    grade->addWidget(btnAssuntoProximo, 0, 3);
    grade->addWidget(cklPesquisaAssunto, 1, 0);
    grade->addWidget(lblResultadoAssunto, 1, 1, 1, 3, Qt::AlignTop);
    grade->setColumnStretch(0, 1);
    // The label stays owned by this box, so the tree may use it only while the box exists.
    if (arvore_) arvore_->LabelResultado = lblResultadoAssunto;

    connect(btnPesquisarAssunto, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(strValorAssunto, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    connect(btnAssuntoAnterior, &QPushButton::clicked, this, [this] { Anterior(); });
    connect(btnAssuntoProximo, &QPushButton::clicked, this, [this] { Proximo(); });
}

// The row must exist (0 to 3): item() gives null for any other, and the result is used unchecked.
bool TCaixaPesquisaAssunto::Marcado(int linha) const {
    return cklPesquisaAssunto->item(linha)->checkState() == Qt::Checked;
}

template <typename Passo>
void TCaixaPesquisaAssunto::Executar(Passo passo) {
    // Without a tree there is nothing to run. When the step throws, the details are not shown
    // again.
    if (!arvore_) return;
    try {
        passo();
        arvore_->MostrarDetalhesAssunto();
    } catch (const ErroArvoreAssuntos& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TCaixaPesquisaAssunto::Pesquisar() {
    Executar([this] {
        arvore_->PesquisarTexto(strValorAssunto->text(), Marcado(0), Marcado(1), Marcado(2),
                                Marcado(3));
    });
}

void TCaixaPesquisaAssunto::Anterior() {
    Executar([this] { arvore_->Anterior(); });
}

void TCaixaPesquisaAssunto::Proximo() {
    Executar([this] { arvore_->Proximo(); });
}
