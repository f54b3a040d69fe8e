#pragma once

#include "framework/FormRelatorioBasico.h"

// "FICHA COMPLETA DO PROCESSO": everything recorded about one case of the
// session's district, one list under the other, each list printed only when
// it has rows. The caller sets ProcessoId and LimiteMovimentos (0: every
// movement; n: the n newest) before each print.
class TFormRelatorioCadastroProcesso : public TFormRelatorioBasico {
  public:
    TFormRelatorioCadastroProcesso();

    int ProcessoId = 0;
    int LimiteMovimentos = 0;

    Query sqlCartaPrecatoria;
    Query sqlInquerito;
    Query sqlParte;
    Query sqlAdvogado;
    Query sqlArtigo;
    Query sqlDistribuicao;
    Query sqlMovimentacao;
    Query sqlPeticaoIntermediaria;
    Query SqlConexao;
    Query SqlConectado;
    Query sqlProcessoAssunto;
    Query SqlProcessosRelacionados;

    relatorio::Texto* lblAssistencia;

    void QuickRepBeforePrint() override;

    // The movement statement for the current settings, rebuilt from the
    // fixed text on every print: the visibility filter when the case lies in
    // another sector than the user's, the order, and the limit as a bound
    // value.
    QString SqlMovimentacaoPara(bool outroSetor) const;
};
