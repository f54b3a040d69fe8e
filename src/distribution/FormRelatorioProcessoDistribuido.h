#pragma once

#include <QDate>

#include "framework/FormRelatorioBasico.h"
#include "platform/relatorio/Dados.h"

// "PROCESSOS DISTRIBUÍDOS": every distribution of the session district in a
// period of a case whose distribution was never cancelled, secret cases
// only when asked, with the case's origin (competence, police district or
// requesting court, by the class's classification), the reason of a
// distribution by dependency or redistribution, and the parties with their
// lawyers (read in one statement for every listed case); a secret case's
// or party's name prints as "SEGREDO DE JUSTIÇA".
class TFormRelatorioProcessoDistribuido : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessoDistribuido();

    Query sqlParte;

    relatorio::Texto* LabInicial;
    relatorio::Texto* LabFinal;
    relatorio::Banda* bandaMotivo;

    // The period of whole days; `comSegredo` lists the secret cases too.
    void Preparar(const QDate& inicio, const QDate& fim, bool comSegredo);
    void QuickRepBeforePrint() override;

    // The origin line's caption for a class's classification.
    static QString RotuloOrigem(int classificacao);
    // The reason line's caption for a distribution type (empty: no line).
    static QString RotuloMotivo(int tipoDistribuicao);

  private:
    void LerPartes();
    relatorio::DadosAgrupados partes_;
};
