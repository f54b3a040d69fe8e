#pragma once

#include <QDialog>
#include <memory>
#include <utility>

#include "framework/FormModelo.h"

class QLabel;
class QPushButton;
class TwwDBDateTimePicker;

// The period dialog that report launchers show first: an initial and a
// final date, "&Imprimir" and "&Cancelar". The caller shows it modally and
// then reads Cancelado and the two dates; descendants add their own filters.
//
// Handlers are virtual: a descendant overrides one and calls the base's
// first. Make it with Criar<T>(...), which builds the whole object and then
// runs FormCreate once.
class TFormSelecionarData : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TFormSelecionarData(QWidget* dono = nullptr);
    ~TFormSelecionarData() override;

    template <typename F, typename... Argumentos>
    static std::unique_ptr<F> Criar(Argumentos&&... argumentos) {
        std::unique_ptr<F> dialogo(new F(std::forward<Argumentos>(argumentos)...));
        dialogo->FormCreate();
        return dialogo;
    }

    // 1 and 2 choose the title of the two reports that share this dialog.
    int Tag = 0;

    // True unless the user confirmed a valid period.
    bool Cancelado = true;
    // "&Imprimir" closes the dialog after a valid period; a descendant that
    // prints from inside the dialog clears it.
    bool FecharAoImprimir = true;
    // Closing in any other way than a valid "&Imprimir" sets Cancelado.
    bool FecharCancela = true;

    // Controls.
    QLabel* lblTitulo;
    QLabel* Label1;
    QLabel* Label2;
    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    // Handlers.
    virtual void btnImprimirClick();
    virtual void btnCancelarClick();
    virtual void FormShow();
    virtual void FormCreate();
    // Key is the typed character; setting it to 0 keeps it from the control.
    virtual void DataFinalKeyPress(QChar& Key);
    virtual void FormClose(TCloseAction& Action);

    // Escape and every other way of closing pass through FormClose.
    void done(int resultado) override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
};
