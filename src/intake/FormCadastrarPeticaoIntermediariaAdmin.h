#pragma once

#include "intake/FormCadastrarPeticaoIntermediaria.h"

// "Alterar / Excluir Petição Intemediária": the administration's view of a
// case's petitions. It opens on the list, alters any petition without the
// profile's right (the save procedure lets the administration's role do so)
// and keeps the list's navigator.
class TFormCadastrarPeticaoIntermediariaAdmin : public TFormCadastrarPeticaoIntermediaria {
    Q_OBJECT
  public:
    explicit TFormCadastrarPeticaoIntermediariaAdmin(QWidget* dono = nullptr);

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void SqlPrincipalAfterScroll() override;
    void ApagarClick() override;
    void HabilitarTela();
};
