#pragma once

#include <QString>

#include "framework/FormRelatorioBasico.h"
#include "writs/ConsultaMandadosRegras.h"

// "Relatório de Mandados por Filtro:": the writs the query's criteria select,
// with the criteria on the line under the title; a warrant's number on a
// second line of its writ. A4 landscape.
class TFormRelatorioEscolherExpediente : public TFormRelatorioBasico {
  public:
    TFormRelatorioEscolherExpediente();

    relatorio::Texto* LblParametros;

    void Abrir(const consulta_mandados::ConsultaMontada& consulta, const QString& parametros);
};
