#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"
#include "writs/LotesMandadosConsultas.h"

// "LOTES DE MANDADOS ANTIGOS": the past bundles the viewer shows, one line
// per writ, grouped by bundle (its number, sector and sending date repeated
// on each page), with the viewer's title under the district line. A4
// portrait.
class TFormRelatorioLotesMandadosAntigos : public TFormRelatorioBasico {
  public:
    TFormRelatorioLotesMandadosAntigos();

    relatorio::Texto* lblTipo;

    // The view's statement for this report (FinalidadeLotes::RelatorioAntigos)
    // and the viewer's title.
    void Abrir(const lotes_mandados::ConsultaMontada& consulta, const QString& tipo);
};
