#pragma once

#include "framework/FormBasicoAdministracao.h"

// "Cadastrar Oficial de Justiça": the register of bailiffs, shared by every
// district, each with the user account the central of writs knows him by.
class TFormOficialJustica : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormOficialJustica(QWidget* dono = nullptr);

    TwwDBEdit* intOficialJusticaId;  // hidden; the record key
    TwwDBEdit* strOficialJustica;
    TwwDBEdit* intMatricula;
    TwwDBEdit* strEndereco;
    TwwDBEdit* strComplemento;
    TwwDBEdit* strBairro;
    TMaskEdit* strCEP;
    TwwDBLookupCombo* intMunicipioId;
    TMaskEdit* strFoneComercial;
    TMaskEdit* strCelular;
    TMaskEdit* strFoneResidencial;
    TMaskEdit* strFax;
    TwwDBEdit* strEmail;
    TwwDBLookupCombo* intUsuarioId;
    TCheckBox* bolParticipaCentralMandados;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void SalvarClick() override;
    void ApagarClick() override;

  private:
    void Recarregar(int matricula);
};
