#pragma once

#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// "Conta de Custas Judiciais Intermediárias" of one intermediate account of
// a case: the case's data (number, competence, class and its path,
// distribution, court, judge, registry office, receipt kind, value of the
// action), the account's (movement of either movement table, payer, date,
// observation, phase, slip number) and its items with their sum. The draft
// decision is the form's: while "Rascunho" is chosen the title reads
// "Esboço da Conta de Custas Judiciais Intermediárias" with the note that
// nothing was concluded.
class TFormRelatorioContaCustaIntermediaria : public TFormRelatorioBasico {
  public:
    TFormRelatorioContaCustaIntermediaria();
    void Preparar(int custasId, int comarca, int processoId, bool rascunho);

    Query sqlConta;
    relatorio::Texto* lblAtencao;
    relatorio::Total* totalItens;
};

void ImprimirContaCustaIntermediaria(QWidget* dono, int custasId, int comarca, int processoId,
                                     bool rascunho);
extern std::function<void(TFormRelatorioContaCustaIntermediaria&, QWidget*)>
    MostrarContaCustaIntermediaria;
