/*
 * Runs a form's table of handlers when focus or keys reach its named controls. Registrar files
 * each row under its control's name; eventFilter, installed on the application, looks up the
 * receiving widget and runs the rows that match. A key row can consume its event. A FocusIn with
 * Recebeu rows is delivered from inside the filter, so that those rows run after the control has
 * handled it.
 */
#include "framework/EventosControles.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <stdexcept>
#include <utility>

EventoControle::EventoControle(QString controle, QuandoControle quando, AcaoControle acao)
    : controle(std::move(controle)), quando(quando), acao(std::move(acao)) {
    // The moment must fit the action's signature: eventFilter calls acaoTecla for key rows and
    // Executar calls acao for the others, and the one not given stays empty.
    if (quando == QuandoControle::Tecla || quando == QuandoControle::Soltar)
        throw std::logic_error("Uma tecla é tratada por uma ação que recebe a tecla.");
}

EventoControle::EventoControle(QString controle, QuandoControle quando, AcaoTecla acao)
    : controle(std::move(controle)), quando(quando), acaoTecla(std::move(acao)) {
    if (quando != QuandoControle::Tecla && quando != QuandoControle::Soltar)
        throw std::logic_error("Entrar e sair de um controle são tratados sem a tecla.");
}

bool UsuarioSaiu(const QFocusEvent& evento) {
    switch (evento.reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            return true;
        default:
            return false;
    }
}

TEventosControles::TEventosControles(QWidget* formulario)
    : QObject(formulario), formulario_(formulario) {
    qApp->installEventFilter(this);
}

TEventosControles::~TEventosControles() {
    qApp->removeEventFilter(this);
}

void TEventosControles::Registrar(std::initializer_list<EventoControle> linhas) {
    for (const EventoControle& linha : linhas) Registrar(linha);
}

void TEventosControles::Registrar(const EventoControle& linha) {
    if (linha.controle.isEmpty())
        throw std::logic_error("Um evento de controle precisa do nome do controle.");
    linhas_[linha.controle].push_back(linha);
}

void TEventosControles::Executar(const std::vector<EventoControle>& linhas,
                                 QuandoControle quando) const {
    for (const EventoControle& linha : linhas)
        if (linha.quando == quando) linha.acao();
}

bool TEventosControles::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut && tipo != QEvent::KeyPress &&
        tipo != QEvent::KeyRelease)
        return false;
    // The sendEvent below passes through this filter again; without the entregando_ test that
    // inner delivery would recurse without end.
    if (!objeto->isWidgetType() || linhas_.isEmpty() || objeto == entregando_) return false;
    const auto linhas = linhas_.constFind(objeto->objectName());
    if (linhas == linhas_.constEnd()) return false;
    auto* widget = static_cast<QWidget*>(objeto);
    // Another window may hold a control of the same name, which must not run this form's rows.
    if (widget->window() != formulario_->window()) return false;
    // A copy: a handler may register more rows.
    const std::vector<EventoControle> copia = *linhas;
    const auto tem = [&copia](QuandoControle quando) {
        return std::any_of(copia.begin(), copia.end(),
                           [quando](const EventoControle& l) { return l.quando == quando; });
    };

    if (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tipo == QEvent::KeyRelease && tecla->isAutoRepeat()) return false;
        const QuandoControle quando =
            tipo == QEvent::KeyPress ? QuandoControle::Tecla : QuandoControle::Soltar;
        for (const EventoControle& linha : copia)
            if (linha.quando == quando && linha.acaoTecla(*tecla)) return true;
        return false;
    }
    const bool doUsuario = UsuarioSaiu(*static_cast<QFocusEvent*>(evento));
    if (tipo == QEvent::FocusOut) {
        // Sair rows run before Perdeu rows, and both before the control itself handles the loss,
        // since false then lets the event go on.
        if (doUsuario) Executar(copia, QuandoControle::Sair);
        Executar(copia, QuandoControle::Perdeu);
        return false;
    }
    if (!tem(QuandoControle::Recebeu)) {
        if (doUsuario) Executar(copia, QuandoControle::Entrar);
        return false;
    }
    // The control takes the focus first; then the rows, which may pass the focus on.
    QObject* antes = std::exchange(entregando_, objeto);
    QCoreApplication::sendEvent(objeto, evento);
    entregando_ = antes;
    if (doUsuario) Executar(copia, QuandoControle::Entrar);
    Executar(copia, QuandoControle::Recebeu);
    // The control already had this event through sendEvent; false would deliver it twice.
    return true;
}

AcaoControle AbrirListaAoEntrar(QComboBox* lista) {
    return [alvo = QPointer<QComboBox>(lista)] {
        // The zero timer waits until the current focus events are done. The list may be destroyed
        // meanwhile, so it is held by a QPointer.
        QTimer::singleShot(0, alvo, [alvo] {
            if (alvo && alvo->hasFocus()) alvo->showPopup();
        });
    };
}
