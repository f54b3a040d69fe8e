#pragma once

#include <QDialog>
#include <memory>
#include <utility>

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class TEventosControles;

// What a form's close handler decides: caNone keeps the form open.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TFormModelo;

// Frees a form as the program frees its screens: FormDestroy of the whole
// form first, then the object.
struct LiberarFormulario {
    void operator()(TFormModelo* formulario) const;
};
template <typename F>
using FormCriado = std::unique_ptr<F, LiberarFormulario>;

// The root of the program's screens: a tool bar band with the close button,
// a title line, Enter moving to the next control, F12 closing, the office
// terms in its labels and a note in the caption on the test server.
//
// Closing never writes: what a screen writes is committed by its own
// transaction guards, and a screen closed in the middle of a change leaves
// the database as it was. When the user closes it (the close button, F12,
// the window frame) while EdicaoPendente() answers true, the form asks
// "Deseja cancelar as alterações?" first; No keeps it open.
//
// Handlers are virtual: a descendant overrides one and calls the base's as
// its inherited step (TFormBasico::SalvarClick() and so on). Forms are made
// with Criar<T>(...), which builds the whole object and then runs FormCreate
// once, and freed through the returned pointer (or Liberar()), which runs
// FormDestroy before the object goes.
class TFormModelo : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TFormModelo(QWidget* dono = nullptr);
    ~TFormModelo() override;

    template <typename F, typename... Argumentos>
    static FormCriado<F> Criar(Argumentos&&... argumentos) {
        FormCriado<F> formulario(new F(std::forward<Argumentos>(argumentos)...));
        formulario->ExecutarFormCreate();
        return formulario;
    }

    // FormDestroy, then delete.
    void Liberar();

    // 1: Enter is left to the controls.
    int Tag = 0;

    // Layout.
    QFrame* Panel1;
    QFrame* ToolBar2;  // the descendants' action buttons
    QFrame* ToolBar1;
    QToolButton* Fechar;
    QFrame* Panel4;
    QLabel* Titulo;
    QFrame* Shape1;
    // The rest of the form, where descendants put their controls.
    QWidget* AreaCliente;
    // The enter / exit / key handlers of the form's controls, by control name; they run
    // before the form's own keys.
    TEventosControles* Eventos;

    // Handlers.
    virtual void FecharClick();
    virtual void FormCreate();
    // Key is the Qt key code; setting it to 0 keeps the key from the control.
    virtual void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    virtual void FormDestroy();
    virtual void FormActivate();
    // Runs each time the form is shown.
    virtual void FormShow();
    // Runs when the form is asked to close; caNone keeps it open.
    virtual void FormClose(TCloseAction& Action);

    // Closes the form (FormClose decides; caNone keeps it open). An
    // exception of FormClose leaves to the caller. Asks nothing: the
    // question about a change in progress belongs to the user's ways out.
    void Close();

    // True while the user has typed into a change that closing would lose.
    virtual bool EdicaoPendente() const { return false; }
    // The question before a user's close: true to go on (nothing pending, or
    // the user gave the change up).
    bool PodeFechar();

    // Adds a text tool button to a tool bar band ("&Novo" style captions).
    QToolButton* NovoBotao(QFrame* barra, const QString& nome, const QString& texto,
                           const QString& dica = {});
    // Adds a separator to a tool bar band.
    QFrame* NovoSeparador(QFrame* barra, const QString& nome);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;

    QHBoxLayout* LayoutTitulo() const { return layoutTitulo_; }
    QVBoxLayout* LayoutFormulario() const { return layoutFormulario_; }

    // Whether the user has typed into one of the form's editable controls
    // since the form was opened or since EsquecerDigitado().
    bool Digitado() const { return digitado_; }
    void EsquecerDigitado() { digitado_ = false; }

  private:
    void ExecutarFormCreate();
    void RotularTermos();

    QHBoxLayout* layoutTitulo_;
    QVBoxLayout* layoutFormulario_;
    bool criado_ = false;
    bool destruido_ = false;
    bool ativacaoPendente_ = false;
    bool digitado_ = false;
    bool descarteAceito_ = false;  // the user already said Yes to giving the change up
};
