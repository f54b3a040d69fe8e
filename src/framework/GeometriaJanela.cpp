#include "framework/GeometriaJanela.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

// The window manager's frame is not known before the first show: room is kept for a title
// bar and thin borders, so the frame never pushes a control off the screen.
constexpr int kMolduraTopo = 32;
constexpr int kMolduraLado = 8;

QScreen* TelaDe(const QWidget* janela) {
    if (const QWidget* dono = janela->parentWidget())
        if (QScreen* tela = dono->window()->screen()) return tela;
    if (QScreen* tela = janela->screen()) return tela;
    return QGuiApplication::primaryScreen();
}

}  // namespace

QString ArquivoGeometriaJanelas() {
    const QString definido = qEnvironmentVariable("LUMORAPG_JANELAS");
    if (!definido.isEmpty()) return definido;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korva/LumoraPG-janelas.ini");
}

QSize TamanhoNecessario(const QWidget* janela) {
    QSize necessario = janela->sizeHint();
    // A scroll area answers a small wish of its own; the screen opens large enough to show
    // its whole content when the screen has the room.
    for (const QScrollArea* rolagem :
         janela->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
        if (!rolagem->widget() || rolagem->isHidden()) continue;
        const QSize conteudo = rolagem->widget()->sizeHint();
        const QSize falta = conteudo - rolagem->sizeHint();
        necessario += QSize(std::max(0, falta.width()), std::max(0, falta.height()));
    }
    return necessario;
}

QRect GeometriaNaArea(QRect desejada, const QRect& area) {
    const QRect livre = area.adjusted(kMolduraLado, kMolduraTopo, -kMolduraLado, -kMolduraLado);
    desejada.setSize(desejada.size().boundedTo(livre.size()));
    if (desejada.right() > livre.right()) desejada.moveRight(livre.right());
    if (desejada.bottom() > livre.bottom()) desejada.moveBottom(livre.bottom());
    if (desejada.left() < livre.left()) desejada.moveLeft(livre.left());
    if (desejada.top() < livre.top()) desejada.moveTop(livre.top());
    return desejada;
}

TGeometriaJanela::TGeometriaJanela(QWidget* janela) : QObject(janela), janela_(janela) {
    janela->installEventFilter(this);
}

bool TGeometriaJanela::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == janela_) {
        if (evento->type() == QEvent::Show && !posicionada_) {
            posicionada_ = true;
            Posicionar();
        } else if (evento->type() == QEvent::Hide && posicionada_ && janela_->isWindow()) {
            Guardar();
        }
    }
    return false;
}

void TGeometriaJanela::Posicionar() {
    if (!janela_->isWindow()) return;
    const QRect area = TelaDe(janela_)->availableGeometry();
    // Taken now: a screen being destroyed no longer knows its own class. A
    // class that serves several screens names each by its own key.
    const QVariant propria = janela_->property(kPropriedadeChaveGeometria);
    chave_ = propria.isValid() ? propria.toString()
                               : QString::fromLatin1(janela_->metaObject()->className());
    QSettings guardadas(ArquivoGeometriaJanelas(), QSettings::IniFormat);
    guardadas.beginGroup(chave_);
    QRect desejada = guardadas.value(QStringLiteral("geometria")).toRect();
    const Qt::WindowStates estado = janela_->windowState();
    bool maximizada = estado.testFlag(Qt::WindowMaximized);
    if (desejada.isValid()) {
        maximizada = guardadas.value(QStringLiteral("maximizada"), maximizada).toBool();
    } else {
        if (QLayout* layout = janela_->layout()) layout->activate();
        desejada.setSize(janela_->size().expandedTo(TamanhoNecessario(janela_)));
        desejada.moveCenter(area.center());
    }
    // A screen of fixed size keeps it.
    if (janela_->minimumSize() == janela_->maximumSize()) desejada.setSize(janela_->size());
    desejada = GeometriaNaArea(desejada, area);
    janela_->setWindowState(estado & ~Qt::WindowMaximized);
    janela_->setGeometry(desejada);
    if (maximizada) janela_->setWindowState(janela_->windowState() | Qt::WindowMaximized);
}

void TGeometriaJanela::Guardar() {
    if (chave_.isEmpty()) return;
    QSettings guardadas(ArquivoGeometriaJanelas(), QSettings::IniFormat);
    guardadas.beginGroup(chave_);
    const bool maximizada = janela_->isMaximized();
    const QRect normal = maximizada ? janela_->normalGeometry() : janela_->geometry();
    if (normal.isValid()) guardadas.setValue(QStringLiteral("geometria"), normal);
    guardadas.setValue(QStringLiteral("maximizada"), maximizada);
}
