/*
 * Searches a class tree by code or by text and provides the box of controls that does it. The
 * button and Enter lead to Pesquisar, which hands the mode, the typed value and the checked texts
 * to PesquisarClasse; "<<" and ">>" go through Passo to move the tree between results. Both routes
 * refresh the class details afterwards and turn an ErroArvoreClasses into a message. PorTexto and
 * PorCodigo keep the radio buttons, the validator and the list of choices in step with each other,
 * so a mode change should go through them.
 */
#include "framework/PesquisaClasse.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <tuple>

#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "platform/Mensagens.h"

namespace {

// In the order PesquisarTexto takes them.
const QStringList kCampos{QStringLiteral("Artigo"), QStringLiteral("Classe"),
                          QStringLiteral("Dispositivo legal"),
                          QStringLiteral("Termo do glossário")};

// The choice is looked up by its exact text, so the captions act as keys; one missing from the
// list counts as unchecked.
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
        // Leaving text mode clears every choice, so coming back finds only "Classe" checked.
        // Clicking "Texto" while already in text mode leaves the user's other choices as they are.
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
            // " 120 " searches for code 120; "12a", an empty text or a number too large for int
            // searches for code 0.
            arvore.PesquisarCodigo(numero ? classe : 0);
        } else {
            arvore.PesquisarTexto(valor, Marcado(campos, kCampos[0]), Marcado(campos, kCampos[1]),
                                  Marcado(campos, kCampos[2]), Marcado(campos, kCampos[3]));
        }
        // Inside the same try, so a refusal from the search skips the details and one from the
        // details is also told to the user. Other exceptions pass to the caller.
        arvore.MostrarDetalhesClasse();
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
}

// The function is kept, not the tree: it is called again at each search or step, so the page may
// create or replace its tree after the box is built.
TCaixaPesquisaClasse::TCaixaPesquisaClasse(QWidget* pai, std::function<TArvoreClasses*()> arvore)
    : QGroupBox(QStringLiteral("Pesquisa de Classe CNJ"), pai), arvore_(std::move(arvore)) {
    setObjectName(QStringLiteral("gbPesquisaClasse"));
    auto* linha = linha_ = new QHBoxLayout(this);
    strValor = new TEdit(this, QStringLiteral("strValor"));
    const auto botao = [this](const QString& nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        // In a dialog a push button is auto-default unless told otherwise, and Enter in another
        // field could then press it.
        b->setAutoDefault(false);
        return b;
    };
    btnPesquisar = botao(QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"));
    rbCodigo = new QRadioButton(QStringLiteral("Código"), this);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbTexto = new QRadioButton(QStringLiteral("Texto"), this);
    rbTexto->setObjectName(QStringLiteral("rbTexto"));
    rbTexto->setChecked(true);
    cklPesquisa = new QListWidget(this);
    cklPesquisa->setObjectName(QStringLiteral("cklPesquisa"));
    cklPesquisa->setMaximumHeight(80);
    PreencherCamposPesquisaClasse(cklPesquisa);
    btn1 = botao(QStringLiteral("btn1"), QStringLiteral("<<"));
    btn2 = botao(QStringLiteral("btn2"), QStringLiteral(">>"));
    linha->addWidget(strValor, 1);
    linha->addWidget(btnPesquisar);
    linha->addWidget(rbCodigo);
    linha->addWidget(rbTexto);
    linha->addWidget(cklPesquisa);
    linha->addWidget(btn1);
    linha->addWidget(btn2);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    strValor->installEventFilter(this);
    // Connected to clicked, which setChecked does not emit, so PorCodigo and PorTexto can check
    // their own button without being called again.
    connect(rbCodigo, &QRadioButton::clicked, this, [this] { PorCodigo(); });
    connect(rbTexto, &QRadioButton::clicked, this, [this] { PorTexto(); });
    connect(btn1, &QPushButton::clicked, this, [this] { Anterior(); });
    connect(btn2, &QPushButton::clicked, this, [this] { Proximo(); });
}

bool TCaixaPesquisaClasse::eventFilter(QObject* alvo, QEvent* evento) {
    // Enter in the text searches and goes no further: the dialog would press its default
    // button (a page's save) with it.
    if (alvo == strValor && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Pesquisar();
            return true;
        }
    }
    return QGroupBox::eventFilter(alvo, evento);
}

void TCaixaPesquisaClasse::Expor(QGroupBox*& caixa, TEdit*& valor, QPushButton*& pesquisar,
                                 QRadioButton*& codigo, QRadioButton*& texto, QListWidget*& campos,
                                 QPushButton*& anterior, QPushButton*& proximo) {
    // The two lists are matched by position. Several pointers share a type, so swapping two
    // buttons here would still compile and give the page the wrong control.
    std::tie(caixa, valor, pesquisar, codigo, texto, campos, anterior, proximo) =
        std::make_tuple(this, strValor, btnPesquisar, rbCodigo, rbTexto, cklPesquisa, btn1, btn2);
}

QLabel* TCaixaPesquisaClasse::AcrescentarResultado() {
    // Later calls give the same label, so a page may call this more than once without adding a
    // second line.
    if (!lblResultado) {
        lblResultado = new QLabel(this);
        lblResultado->setObjectName(QStringLiteral("lblResultado"));
        linha_->addWidget(lblResultado);
    }
    return lblResultado;
}

void TCaixaPesquisaClasse::CamposEmLinha() {
    cklPesquisa->setFlow(QListView::LeftToRight);
    cklPesquisa->setSpacing(2);
    cklPesquisa->setMaximumHeight(QWIDGETSIZE_MAX);
    // The height comes from the first row plus 8 pixels, so the choices must already be in the
    // list, as the constructor leaves them. An empty list would report -1 and end up 7 pixels
    // high.
    cklPesquisa->setFixedHeight(cklPesquisa->sizeHintForRow(0) + 8);
    cklPesquisa->setMinimumWidth(420);
    cklPesquisa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TCaixaPesquisaClasse::Pesquisar() {
    if (TArvoreClasses* arvore = arvore_())
        PesquisarClasse(*arvore, rbCodigo->isChecked(), strValor->text(), *cklPesquisa);
}

void TCaixaPesquisaClasse::Passo(bool proximo) {
    TArvoreClasses* arvore = arvore_();
    if (!arvore) return;
    try {
        proximo ? arvore->Proximo() : arvore->Anterior();
        arvore->MostrarDetalhesClasse();
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TCaixaPesquisaClasse::Anterior() {
    Passo(false);
}

void TCaixaPesquisaClasse::Proximo() {
    Passo(true);
}

void TCaixaPesquisaClasse::PorTexto() {
    rbTexto->setChecked(true);
    // The typed value stays, since digits are also valid in a search by text.
    strValor->setValidator(nullptr);
    MostrarCamposPesquisaClasse(cklPesquisa, true);
}

void TCaixaPesquisaClasse::PorCodigo() {
    rbCodigo->setChecked(true);
    // A code is a number: letters and blanks are not taken.
    strValor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), strValor));
    // The validator only judges later edits, so a text typed before the switch has to be removed
    // here.
    strValor->clear();
    MostrarCamposPesquisaClasse(cklPesquisa, false);
}
