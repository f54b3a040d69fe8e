#pragma once

#include "framework/FormBasicoAdministracao.h"

class QLabel;

// "Tipos de Afastamento": the kinds of a bailiff's leave, one list for every
// district.
class TFormTipoAfastamento : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormTipoAfastamento(QWidget* dono = nullptr);

    TwwDBEdit* intTipoAfastamentoId;  // hidden; the record key
    QLabel* lblTipoAfastamento;
    TwwDBEdit* strTipoAfastamento;

    // Handlers.
    void FormCreate() override;
    void SalvarClick() override;
};
