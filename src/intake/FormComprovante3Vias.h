#pragma once

#include "intake/FormComprovante.h"

// The simple delivery receipt in three copies down one Letter page; the
// copies' titles are Titulo1, Titulo3 and Titulo4.
class TFormComprovante3Vias : public TformComprovante {
  public:
    TFormComprovante3Vias();

    relatorio::Texto* Titulo1;
    relatorio::Texto* Titulo3;
    relatorio::Texto* Titulo4;
};
