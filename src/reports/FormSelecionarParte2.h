#pragma once

#include "reports/FormSelecionarParte.h"

// "Tipificação da parte em Processos  Criminais": the same search of parties
// by name, without the office and status filters and without requiring a
// case of the district; "&Imprimir" prints the legal articles linked to the
// chosen party (TFormRelatorioOrigemTipificacao).
class TFormSelecionarParte2 : public TFormSelecionarParte {
    Q_OBJECT
  public:
    explicit TFormSelecionarParte2(QWidget* dono = nullptr);

    void btnImprimirClick() override;

  protected:
    void PrepararPesquisa(const QString& nome) override;
};
