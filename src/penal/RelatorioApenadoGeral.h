#pragma once

#include "framework/FormRelatorioBasico.h"
#include "penal/PesquisaApenadosSql.h"

// "RELATÓRIO GERAL DE APENADOS (Analítico)": each convict the search found,
// its data over the list of its own movements and its cases' ("-----" for a
// convict with none), and the count of convicts at the foot.
class TFormRelatorioApenadoGeral : public TFormRelatorioBasico {
  public:
    TFormRelatorioApenadoGeral();
    relatorio::Texto* ordenacao;
    // `totalApenados` of the count statement.
    int totalApenados = 0;
    // Opens the statement and its count for the session's district.
    void Abrir(const pesquisa_apenados::Consulta& consulta,
               const pesquisa_apenados::Consulta& contagem);
};
