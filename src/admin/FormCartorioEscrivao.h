#pragma once

#include "framework/FormBasicoAdministracao.h"

class QLabel;

// "Secretaria / Secretário": which clerk serves which registry office of
// the district, and when.
class TFormCartorioEscrivao : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormCartorioEscrivao(QWidget* dono = nullptr);

    TwwDBEdit* intCartorioEscrivaoId;  // hidden; the record key
    TwwRadioGroup* rgpOrdem;
    TwwDBLookupCombo* intCartorioId;
    TwwDBLookupCombo* intEscrivaoId;
    TwwDBDateTimePicker* dtaInicio;
    TwwDBDateTimePicker* dtaTermino;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void Recarregar();
};
