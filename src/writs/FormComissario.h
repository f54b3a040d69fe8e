#pragma once

#include "framework/FormBasico.h"

class QPushButton;

// "Comissário": the register of the court's commissioners, one for every
// district. The diligence screen also opens it to choose a commissioner who
// is not registered yet (EscolherComissario).
class TFormComissario : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormComissario(QWidget* dono = nullptr);

    TwwDBEdit* intComissarioJusticaId;  // hidden; the record key
    TwwDBEdit* strComissarioJustica;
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
    TwwDBEdit* intUsuarioId;
    TwwDBEdit* intMatriculaId;
    QPushButton* btnSelecionar;
    TwwDBGrid* wwDBGrid1;
    TADOQuery* qryMunicipios;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void btnSelecionarClick();

    // Chooser mode: a new record at once; true when a commissioner was
    // chosen, ComissarioEscolhido() naming it. With selecionarAoSalvar the
    // commissioner saved is chosen and the screen closes.
    bool EscolherComissario(bool selecionarAoSalvar);
    int ComissarioEscolhido() const { return escolhido_; }

  private:
    bool Gravar();
    void Reabrir(int manter);
    void RestaurarBarra();

    int escolhido_ = 0;
    bool modoEscolha_ = false;
    bool selecionarAoSalvar_ = false;
};
