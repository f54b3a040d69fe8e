#pragma once

#include <QList>

#include "framework/FormRelatorioBasico.h"
#include "writs/LotesMandadosConsultas.h"

// "PROTOCOLO ELETRÔNICO" of a writ bundle: the bundle, both ends, the user
// who sent it and the sending date at the head; one line per writ with its
// case, document, bailiff, term and zone; the count and two signature lines
// with the two ends' names under them. Landscape A4.
//
// Its statement is given one of three ways, every value bound: the writs by
// id (what the registry office just sent), a bundle by number, or a bundles
// statement of a desk's view that returns the same columns.
class TFormRelatorioProtocoloMandado : public TFormRelatorioBasico {
  public:
    TFormRelatorioProtocoloMandado();

    void AbrirMandados(const QList<int>& mandados, int tipoLote = 1);
    void AbrirLote(int lote);
    void AbrirConsulta(const lotes_mandados::ConsultaMontada& consulta);
};
