#pragma once

#include "framework/FormRelatorioBasico.h"

// The receipt of one movement that hands the case files over: a carga
// (type 493) or a remittance to another sector (type 123). The page holds
// the receipt twice, the upper copy signed by the sending office and the
// lower one by whoever receives the files.
//
// The caller sets sqlPrincipal for one movement (DefinirMovimento does it
// with the statement of the movement form) and previews it.
class TFormRelatorioReciboMovimentacao : public TFormRelatorioBasico {
  public:
    TFormRelatorioReciboMovimentacao();

    // sqlPrincipal reads the movement of the session's district.
    void DefinirMovimento(int movimentoId);

    relatorio::Texto* Titulo2;
    relatorio::Texto* StrMunicipio2;
    relatorio::Texto* lblAssinaturaRemetente;
    relatorio::Texto* lblAssinaturaDestino;

    // The titles and signatures follow the movement's type.
    void sqlPrincipalAfterScroll();
};
