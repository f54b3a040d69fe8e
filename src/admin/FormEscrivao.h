#pragma once

#include "framework/FormBasicoAdministracao.h"

class QLabel;

// "Cadastrar Escrivão": the register of clerks, shared by every district,
// written by sp_CadastrarSecretario.
class TFormEscrivao : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormEscrivao(QWidget* dono = nullptr);

    TwwDBEdit* intEscrivaoId;  // hidden; the record key
    TwwDBEdit* strEscrivao;
    TwwDBEdit* strEndereco;
    TwwDBEdit* strComplemento;
    TwwDBEdit* strBairro;
    TMaskEdit* strCEP;
    TwwDBLookupCombo* intMunicipioId;
    TMaskEdit* strFoneResidencial;
    TMaskEdit* strFoneComercial;
    TMaskEdit* strCelular;
    TMaskEdit* strFax;
    TwwDBEdit* strEmail;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void SalvarClick() override;
};
