#pragma once

#include "framework/FormBasicoAdministracao.h"

class QLabel;
struct Recusa;

// The blocks of payment-slip numbers (series) the bank handed to the
// district. A slip number is accepted only inside a series of its district,
// so a new series may not touch one already registered, and a series whose
// numbers are already used by a slip cannot be deleted.
class TFormRegistroBoleto : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormRegistroBoleto(QWidget* dono = nullptr);

    TwwDBEdit* intRegistroBoletoId;  // hidden; the record key
    QLabel* lblSerieInicial;
    TwwDBEdit* intSerieInicial;
    QLabel* lblSerieFinal;
    TwwDBEdit* intSerieFinal;
    QLabel* lblDataEntrega;
    TwwDBDateTimePicker* dtaEntrega;

    // Handlers.
    void FormCreate() override;
    void SalvarClick() override;
    void ApagarClick() override;
    // Leaving a number field: false (after the message, with the focus kept
    // in the field) when its text has neither 11 nor 17 digits.
    bool intSerieInicialExit();
    bool intSerieFinalExit();

  private:
    bool TamanhoDeSerieValido(TwwDBEdit* campo);
    // A refusal's message and the focus on its field.
    void MostrarRecusa(const Recusa& recusa);
    bool SerieSobrepostaNaComarca(qlonglong inicial, qlonglong final_);
};
