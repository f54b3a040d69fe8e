#pragma once

#include "framework/FormBasico.h"

// The twin of TFormBasicoAdministracao for the national tables: the same
// generated statements and grid, without the choice of the search column by
// the grid's titles.
class TFormBasicoAdministracao2 : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormBasicoAdministracao2(QWidget* dono = nullptr);

    TwwDBGrid* wwDBGrid1;

    // Handlers.
    void FormShow() override;
    void SalvarClick() override;

    QString NomeTabelaPrincipal() const;

  protected:
    QString TabelaNumerada() const override { return NomeTabelaPrincipal(); }
};
