#pragma once

#include "framework/FormRelatorioBasico.h"

// "Relatório Classe CNJ / Tipo Participação": every participation type each
// national class admits, grouped by class.
class TFormRelatorioClasseCNJTipoParticipacao : public TFormRelatorioBasico {
  public:
    TFormRelatorioClasseCNJTipoParticipacao();
    void QuickRepBeforePrint() override;
};
