#pragma once

#include "framework/FormRelatorioBasico.h"
#include "reports/RelatoriosPartes.h"

// "Tipificação das partes em Processos Criminais": the legal articles linked
// to one party in the cases of the session's district where the party was
// not excluded and takes the chosen side; one group per court and case, one
// line per article, with where the article came from when it is known. The
// summary counts the groups. Landscape Letter.
class TFormRelatorioOrigemTipificacao : public TFormRelatorioBasico {
  public:
    TFormRelatorioOrigemTipificacao();

    void Preparar(int parteId, relatorios_partes::Polo polo);

    relatorio::Texto* strparte;
    relatorio::Grupo* porVaraProcesso;
    relatorio::Total* gruposImpressos;
    relatorio::Texto* QRExprGrupos;
};
