#pragma once

#include <QComboBox>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QWidget;

// When a row of a form's event table runs.
enum class QuandoControle {
    Entrar,  // the user came into the control
    Sair,    // the user left the control (see UsuarioSaiu)
    Tecla,   // a key was pressed in the control, before the control and the form see it
    Soltar,  // a key was released in the control (not the repeats of a key held down)
    // The control took or lost the focus for any reason, the program's own moves included.
    // For a control that arranges itself around the focus (its cursor, the next part of a
    // number), never for a check of what the user typed, which Entrar and Sair are for.
    // Recebeu runs after the control has taken the focus itself (an edit has selected its
    // text), so the handler has the last word.
    Recebeu,
    Perdeu,
};

// A handler of entering or leaving a control.
using AcaoControle = std::function<void()>;
// A handler of a key pressed or released in a control; true keeps the key from the control
// and from the form's own keys (Enter moving on, F12 closing).
using AcaoTecla = std::function<bool(QKeyEvent& tecla)>;

// Entering a list drops it down, once the focus has settled in it (a list
// the focus only passed through stays closed).
AcaoControle AbrirListaAoEntrar(QComboBox* lista);

// One row of the table: a control by its objectName, when, and what runs.
struct EventoControle {
    EventoControle(QString controle, QuandoControle quando, AcaoControle acao);
    EventoControle(QString controle, QuandoControle quando, AcaoTecla acao);

    QString controle;
    QuandoControle quando;
    AcaoControle acao;
    AcaoTecla acaoTecla;
};

// Whether a focus change is the user entering or leaving a control: the Tab and Shift+Tab
// keys (and Enter, which the program's forms turn into Tab), a mouse click on another
// control, or a shortcut. The window losing activation (another window, a message box), a
// drop-down list opening or a menu is not the user leaving the field, and neither is the
// program putting the focus somewhere: a check that sends the focus back to a refused field
// must not count as leaving the other one, or two such fields would pass the focus back and
// forth.
bool UsuarioSaiu(const QFocusEvent& evento);

// The enter / exit / key handlers of one form's controls, looked up by objectName. It watches
// the events of the whole application and keeps to the form's own window, so a control made
// after the rows were given is served as well, and no control installs a filter of its own.
class TEventosControles : public QObject {
    Q_OBJECT
  public:
    explicit TEventosControles(QWidget* formulario);
    ~TEventosControles() override;

    // Adds rows; several rows may name the same control and moment, and run in the order
    // given. A key row stops at the first handler that keeps the key.
    void Registrar(std::initializer_list<EventoControle> linhas);
    void Registrar(const EventoControle& linha);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Executar(const std::vector<EventoControle>& linhas, QuandoControle quando) const;

    QWidget* formulario_;
    QHash<QString, std::vector<EventoControle>> linhas_;
    // The control whose focus event the table is handing on before its Recebeu rows.
    QObject* entregando_ = nullptr;
};
