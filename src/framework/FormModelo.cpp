#include "framework/FormModelo.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/Componentes.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

QString MaiusculasAscii(const QString& texto) {
    QString resultado = texto;
    for (QChar& c : resultado)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - 32);
    return resultado;
}

// The containment test of the relabelling: only the letters a to z of both
// texts are put in capitals, every other character stays as it is.
bool ContemSemCaixaAscii(const QString& texto, const QString& trecho) {
    return MaiusculasAscii(texto).contains(MaiusculasAscii(trecho));
}

// A key that changes what an editable control holds: a character, or
// erasing one. Moving about, Enter and the function keys change nothing.
bool AlteraTexto(const QWidget* focado, const QKeyEvent& tecla) {
    if (!focado) return false;
    const bool apaga = tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Delete;
    const bool escreve = !tecla.text().isEmpty() && tecla.text().at(0).isPrint() &&
                         !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!apaga && !escreve) return false;
    if (const auto* linha = qobject_cast<const QLineEdit*>(focado)) return !linha->isReadOnly();
    if (const auto* texto = qobject_cast<const QPlainTextEdit*>(focado))
        return !texto->isReadOnly();
    if (const auto* rico = qobject_cast<const QTextEdit*>(focado)) return !rico->isReadOnly();
    if (const auto* numero = qobject_cast<const QAbstractSpinBox*>(focado))
        return !numero->isReadOnly();
    if (const auto* lista = qobject_cast<const QComboBox*>(focado)) return lista->isEditable();
    return false;
}

}  // namespace

void LiberarFormulario::operator()(TFormModelo* formulario) const {
    if (formulario) formulario->Liberar();
}

TFormModelo::TFormModelo(QWidget* dono) : QDialog(dono) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The default size of a screen; a descendant declares its own in its constructor. The
    // screen opens grown to what its controls need, or where the user left it.
    resize(760, 500);
    new TGeometriaJanela(this);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, clMoneyGreen);
    setPalette(paleta);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    layoutFormulario_ = new QVBoxLayout(this);
    layoutFormulario_->setContentsMargins(0, 0, 0, 0);
    layoutFormulario_->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(55);
    auto* faixaBotoes = new QHBoxLayout(Panel1);
    faixaBotoes->setContentsMargins(2, 2, 2, 2);
    ToolBar2 = new QFrame(Panel1);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto* botoes2 = new QHBoxLayout(ToolBar2);
    botoes2->setContentsMargins(0, 0, 0, 0);
    botoes2->setSpacing(1);
    botoes2->addStretch(1);
    ToolBar1 = new QFrame(Panel1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Wide enough for "&Fechar (F12)" whatever the font.
    ToolBar1->setMinimumWidth(75);
    auto* botoes1 = new QHBoxLayout(ToolBar1);
    botoes1->setContentsMargins(0, 0, 0, 0);
    botoes1->addStretch(1);
    faixaBotoes->addWidget(ToolBar2, 1);
    faixaBotoes->addWidget(ToolBar1);
    Fechar = NovoBotao(ToolBar1, QStringLiteral("Fechar"), QStringLiteral("&Fechar (F12)"));
    Fechar->setCursor(Qt::PointingHandCursor);
    connect(Fechar, &QToolButton::clicked, this, [this] { FecharClick(); });

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    // The title line, the navigator's buttons (26 high) and the line below them.
    Panel4->setFixedHeight(31);
    auto* faixaTitulo = new QVBoxLayout(Panel4);
    faixaTitulo->setContentsMargins(0, 0, 0, 0);
    faixaTitulo->setSpacing(0);
    layoutTitulo_ = new QHBoxLayout;
    layoutTitulo_->setContentsMargins(4, 0, 4, 0);
    Titulo = new QLabel(QStringLiteral("Título"), Panel4);
    Titulo->setObjectName(QStringLiteral("Titulo"));
    QFont fonteTitulo = Titulo->font();
    fonteTitulo.setBold(true);
    fonteTitulo.setPixelSize(16);
    Titulo->setFont(fonteTitulo);
    Titulo->setStyleSheet(QStringLiteral("color: #800000"));
    layoutTitulo_->addWidget(Titulo);
    layoutTitulo_->addStretch(1);
    faixaTitulo->addLayout(layoutTitulo_, 1);
    Shape1 = new QFrame(Panel4);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFixedHeight(3);
    Shape1->setAutoFillBackground(true);
    QPalette linha = Shape1->palette();
    linha.setColor(QPalette::Window, clMaroon);
    Shape1->setPalette(linha);
    faixaTitulo->addWidget(Shape1);

    AreaCliente = new QWidget(this);
    AreaCliente->setObjectName(QStringLiteral("AreaCliente"));

    layoutFormulario_->addWidget(Panel1);
    layoutFormulario_->addWidget(Panel4);
    layoutFormulario_->addWidget(AreaCliente, 1);

    // The form sees every key before the focused control does.
    qApp->installEventFilter(this);
    // Installed after the form's filter, so it is asked first.
    Eventos = new TEventosControles(this);
}

TFormModelo::~TFormModelo() {
    qApp->removeEventFilter(this);
}

void TFormModelo::Liberar() {
    if (!destruido_) {
        destruido_ = true;
        try {
            FormDestroy();
        } catch (const std::exception& erro) {
            MensagemErro(QString::fromUtf8(erro.what()));
        }
    }
    delete this;
}

void TFormModelo::ExecutarFormCreate() {
    if (criado_) return;
    criado_ = true;
    FormCreate();
}

QToolButton* TFormModelo::NovoBotao(QFrame* barra, const QString& nome, const QString& texto,
                                    const QString& dica) {
    auto* botao = new QToolButton(barra);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // At least the band's usual width, wider when a form gives a button a
    // longer caption ("Distribuir (F3)"), so no caption is ever cut.
    botao->setFixedHeight(36);
    botao->setMinimumWidth(65);
    botao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = static_cast<QBoxLayout*>(barra->layout());
    // Before the stretch that closes the band.
    layout->insertWidget(layout->count() - 1, botao);
    return botao;
}

QFrame* TFormModelo::NovoSeparador(QFrame* barra, const QString& nome) {
    auto* separador = new QFrame(barra);
    separador->setObjectName(nome);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    auto* layout = static_cast<QBoxLayout*>(barra->layout());
    layout->insertWidget(layout->count() - 1, separador);
    return separador;
}

void TFormModelo::FormCreate() {
    RotularTermos();
    QString titulo = Titulo->text();
    if (Sessao().EmServidorTeste) titulo += QStringLiteral(" - Servidor de Teste");
    setWindowTitle(titulo);
}

void TFormModelo::RotularTermos() {
    const TSessao& sessao = Sessao();
    for (QObject* objeto : ComponentesDoFormulario(this)) {
        auto* rotulo = qobject_cast<QLabel*>(objeto);
        if (!rotulo) continue;
        if (ContemSemCaixaAscii(rotulo->text(), QStringLiteral("Cartório")) ||
            ContemSemCaixaAscii(rotulo->text(), QStringLiteral("Cartorio")))
            rotulo->setText(sessao.TermoCartorio);
        if (ContemSemCaixaAscii(rotulo->text(), QStringLiteral("Escrivão")) ||
            ContemSemCaixaAscii(rotulo->text(), QStringLiteral("Escrivao")))
            rotulo->setText(sessao.TermoEscrivao);
    }
}

void TFormModelo::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Shift);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        QWidget* focado = focusWidget();
        const bool recebeLinhas =
            dynamic_cast<TMemo*>(focado) || dynamic_cast<TwwDBRichEdit*>(focado);
        // The key still reaches the control.
        if (Tag != 1 && !recebeLinhas) focusNextChild();
    } else if (Key == Qt::Key_F12) {
        if (Fechar->isEnabled() && !Fechar->isHidden()) Fechar->click();
    }
}

void TFormModelo::FecharClick() {
    if (!PodeFechar()) return;
    try {
        Close();
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Erro na tela!"));
    }
}

void TFormModelo::Close() {
    // A Yes to losing the change holds for this close only: a form that
    // stays open, or is shown again, asks again.
    const auto esquecer = qScopeGuard([this] { descarteAceito_ = false; });
    TCloseAction acao = TCloseAction::caHide;
    FormClose(acao);
    if (acao == TCloseAction::caNone) return;
    done(QDialog::Rejected);
}

bool TFormModelo::PodeFechar() {
    if (descarteAceito_ || !EdicaoPendente()) return true;
    if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return false;
    descarteAceito_ = true;
    return true;
}

void TFormModelo::FormDestroy() {}

void TFormModelo::FormActivate() {}

void TFormModelo::FormShow() {}

void TFormModelo::FormClose(TCloseAction& Action) {
    Q_UNUSED(Action);
}

bool TFormModelo::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(objeto);
    if (widget->window() != this) return false;
    // A key that travels up from the focused control is seen once, at the
    // control it was sent to.
    QWidget* focado = focusWidget();
    if (focado ? widget != focado : widget != this) return false;
    if (!digitado_ && AlteraTexto(focado, *static_cast<QKeyEvent*>(evento))) digitado_ = true;
    // A control that keeps the keys to itself (a grid edited in place, with the
    // widgets inside it): the form's own keys do not act there.
    for (const QWidget* w = focado; w && w != this; w = w->parentWidget())
        if (w->property("TeclasRetidas").toBool()) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = tecla->key();
    FormKeyDown(codigo, tecla->modifiers());
    return codigo == 0;
}

void TFormModelo::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous()) return;
    ativacaoPendente_ = true;
    FormShow();
}

bool TFormModelo::event(QEvent* evento) {
    const bool resultado = QDialog::event(evento);
    if (evento->type() == QEvent::WindowActivate && ativacaoPendente_) {
        ativacaoPendente_ = false;
        FormActivate();
    }
    return resultado;
}

void TFormModelo::closeEvent(QCloseEvent* evento) {
    // Closing from the window frame goes through FormClose like the button.
    evento->ignore();
    if (!PodeFechar()) return;
    try {
        Close();
    } catch (const std::exception& erro) {
        MensagemErro(QString::fromUtf8(erro.what()));
    }
}

void TFormModelo::keyPressEvent(QKeyEvent* evento) {
    // Escape does not close the program's screens.
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
