#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"

// "PROTOCOLO ELETRÔNICO": the writs handed to one bailiff today, with the
// registry office that handed them and the bailiff named at the head and
// under the two signature lines. Landscape A4; printed even when empty.
class TFormRelatorioProtocoloMandado2 : public TFormRelatorioBasico {
  public:
    TFormRelatorioProtocoloMandado2();

    // Today's deliveries of the registry office to the bailiff.
    void Abrir(const QString& setorOrigem, const QString& oficialDestino, int cartorioId,
               int oficialId);
};
