#pragma once

#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// "Conta de Custas Judiciais Iniciais" of one initial account of the
// district: its data (date, observation, slip number, competence, class with
// its path, receipt kind, payer, value of the action) and its items with
// their sum. A draft reads "Esboço da Conta de Custas Judiciais Iniciais"
// with a note that nothing was concluded. An account without a receipt kind
// prints no account data (the items' section and its headers still print).
class TFormRelatorioContaCustaInicial : public TFormRelatorioBasico {
  public:
    TFormRelatorioContaCustaInicial();
    // Reads the account and binds its items.
    void Preparar(int custasId, int comarca);

    Query sqlConta;
    relatorio::Texto* lblAtencao;
    relatorio::Total* totalItens;
};

// Previews the report (tests replace the preview through MostrarContaCustaInicial).
void ImprimirContaCustaInicial(QWidget* dono, int custasId, int comarca);
extern std::function<void(TFormRelatorioContaCustaInicial&, QWidget*)> MostrarContaCustaInicial;
