#include "framework/EventosControles.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <stdexcept>
#include <utility>

EventoControle::EventoControle(QString controle, QuandoControle quando, AcaoControle acao)
    : controle(std::move(controle)), quando(quando), acao(std::move(acao)) {
    if (quando == QuandoControle::Tecla)
        throw std::logic_error("Uma tecla é tratada por uma ação que recebe a tecla.");
}

EventoControle::EventoControle(QString controle, QuandoControle quando, AcaoTecla acao)
    : controle(std::move(controle)), quando(quando), acaoTecla(std::move(acao)) {
    if (quando != QuandoControle::Tecla)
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

bool TEventosControles::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut && tipo != QEvent::KeyPress)
        return false;
    if (!objeto->isWidgetType() || linhas_.isEmpty()) return false;
    const auto linhas = linhas_.constFind(objeto->objectName());
    if (linhas == linhas_.constEnd()) return false;
    auto* widget = static_cast<QWidget*>(objeto);
    if (widget->window() != formulario_->window()) return false;

    if (tipo == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // A copy: a handler may register more rows.
        const std::vector<EventoControle> copia = *linhas;
        for (const EventoControle& linha : copia)
            if (linha.quando == QuandoControle::Tecla && linha.acaoTecla(*tecla)) return true;
        return false;
    }
    if (!UsuarioSaiu(*static_cast<QFocusEvent*>(evento))) return false;
    const QuandoControle quando =
        tipo == QEvent::FocusIn ? QuandoControle::Entrar : QuandoControle::Sair;
    const std::vector<EventoControle> copia = *linhas;
    for (const EventoControle& linha : copia)
        if (linha.quando == quando) linha.acao();
    return false;
}
