#pragma once

#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"

// "FICHA COMPLETA DO MANDADO": one writ's data, then its recipients (the
// heading printed also when there is none), then its steps (left out when
// there is none). The writ prints once, whatever the number of its steps.
class TFormRelatorioCadastroExpediente : public TFormRelatorioBasico {
  public:
    TFormRelatorioCadastroExpediente();

    // Reads the writ of the session's district.
    void Abrir(int mandadoId);

    Query sqlDestinatarios;
    Query sqlHistorico;
};
