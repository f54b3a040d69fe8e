#pragma once

#include "framework/FormRelatorioBasico.h"
#include "writs/ProdutividadeOficiaisRegras.h"

// "PRODUTIVIDADE DE OFICIAL DE JUSTIÇA": the notifications the bailiffs
// brought back in a period, served (IP) and not (IN), read from the
// database's productivity functions.
class TFormRelatorioProdutividadeOficialJustica : public TFormRelatorioBasico {
  public:
    // Sets the statement, its arguments and the captions; the query opens
    // when the report is laid out (or before, by the launcher).
    virtual void Preparar(const produtividade::FiltroProdutividade& filtro) = 0;

    relatorio::Texto* lblSecretaria;
    relatorio::Texto* lblPeriodo;

  protected:
    TFormRelatorioProdutividadeOficialJustica();
    void Legendas(const produtividade::FiltroProdutividade& filtro);
};

// One line a bailiff: his registration, name, IP, IN and their total.
class TFormRelatorioProdutividadeOficialJusticaSintetico
    : public TFormRelatorioProdutividadeOficialJustica {
  public:
    TFormRelatorioProdutividadeOficialJusticaSintetico();
    void Preparar(const produtividade::FiltroProdutividade& filtro) override;
};

// The returned writs of each bailiff, one bailiff a page, with his totals.
class TFormRelatorioProdutividadeOficialJusticaAnalitico
    : public TFormRelatorioProdutividadeOficialJustica {
  public:
    TFormRelatorioProdutividadeOficialJusticaAnalitico();
    void Preparar(const produtividade::FiltroProdutividade& filtro) override;
};
