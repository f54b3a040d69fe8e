#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"
#include "writs/LotesMandadosConsultas.h"

// "LISTAGEM DE MANDADOS": the writs of one of a desk's lists. The desk gives
// the statement, the title and the situation line; a column its statement
// does not return prints empty. A4 landscape.
class TFormRelatorioListagemMandados : public TFormRelatorioBasico {
  public:
    TFormRelatorioListagemMandados();

    relatorio::Texto* Situacao;

    void Abrir(const lotes_mandados::ConsultaMontada& consulta, const QString& titulo,
               const QString& situacao);
};
