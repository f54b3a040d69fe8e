#pragma once

#include "intake/FormCadastrarPeticaoIntermediaria.h"

// "Receber Petição Intemediária Externa": the reception form of the external
// distribution office; it behaves as the reception form.
class TFormCadastrarPeticaoIntermediariaExterna : public TFormCadastrarPeticaoIntermediaria {
    Q_OBJECT
  public:
    explicit TFormCadastrarPeticaoIntermediariaExterna(QWidget* dono = nullptr);
};
