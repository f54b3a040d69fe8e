#pragma once

#include "framework/FormBasico.h"

class QCheckBox;
class QFrame;
class QMenu;
class TCheckBox;
class TMaskEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// The e-mail address accepted, or its refusal shown in the warning box
// (whose one button is Retry).
bool ValidarEmail(const QString& email);

// The register of the people who act for parties: private lawyers (the only
// kind with a bar number and its state), public defenders, prosecutors and
// government attorneys. A private lawyer may also be an attorney.
class TFormCadastrarAdvogado : public TFormBasico {
    Q_OBJECT

  public:
    explicit TFormCadastrarAdvogado(QWidget* dono = nullptr);

    TwwDBEdit* intAdvogadoId;
    TwwDBEdit* strAdvogado;
    TwwDBEdit* strOAB;
    TwwDBLookupCombo* intUFOABId;
    TwwDBEdit* strEndereco;
    TwwDBEdit* strComplemento;
    TwwDBEdit* strBairro;
    TwwDBLookupCombo* intMunicipioId;
    TMaskEdit* strCEP;
    TwwDBEdit* strFoneResidencial;
    TwwDBEdit* strFoneComercial;
    TwwDBEdit* strCelular;
    TwwDBEdit* strFax;
    TwwDBEdit* strEmail;
    TCheckBox* BolEnviarEMail;
    QFrame* pnlTipos;
    TCheckBox* bolAdvogado;
    TCheckBox* bolDefensor;
    TCheckBox* bolPromotor;
    TCheckBox* bolProcurador;
    TwwDBEdit* strCPF;
    TMaskEdit* edtCPF;
    QMenu* MenuLocalizar;
    QAction* PorNome1;
    QAction* PorOAB1;
    QAction* porCPF1;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    void SqlPrincipalAfterScroll() override;
    void PorNome1Click();
    void PorOAB1Click();
    void porCPF1Click();
    void strEmailExit();
    void edtCPFExit();
    void LimpaTelaAdv();
    void bolAdvogadoClick();
    void bolDefensorClick();
    void bolProcuradorClick();
    void bolPromotorClick();
    bool AdvogadoVinculado();

    // The search statement kept between searches.
    QString ComandoPesquisa;

  private:
    void Pesquisar(const QString& titulo, const QString& coluna, const QString& prompt,
                   const QStringList& colunas);
    void DesligarOAB();
    void BotoesAposPesquisa();
    void NovoEmBranco();
    bool OABRepetida();
    bool Gravar();
};
