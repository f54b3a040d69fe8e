#pragma once

#include "records/FormBasicoParteProcesso.h"

class QRadioButton;

// Adds a party to a case under way by amendment, with a justification: a
// new link, or the re-activation of the party's excluded link, written in
// one transaction.
class TFormAditarParteProcesso : public TFormBasicoParteProcesso {
    Q_OBJECT
  public:
    explicit TFormAditarParteProcesso(QWidget* dono = nullptr);

    QWidget* tsAditar;
    QWidget* tsPartesProcesso;
    QRadioButton* rbParteFisica;
    QRadioButton* rbParteJuridica;
    TEdit* edtNome;
    TMemo* strJustificativaAditamento;
    TwwDBGrid* grdPartes;

    TADOQuery* SqlQualificacao;

    bool StatusInvalido = false;  // the case was not under way: the form closed at opening

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void AlternarClick() override;
    virtual void Pesquisar();
    virtual void btnPartesClick();

  private:
    void Limpar();
    // Creates the party, its natural-person row and its documents from the
    // witness's, inside the caller's transaction; answers the new party id.
    int ParteDaTestemunha(int testemunhaId);
};
