#pragma once

#include "framework/FormModelo.h"
#include "records/FormVincularItemProcesso.h"

class TFormLocalizacaoProcesso;

// "Vincular CDA": the debt certificates of a tax enforcement case. Opens ready for a new
// certificate, dated now.
class TFormVincularCda : public TFormVincularItemProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularCda(QWidget* dono = nullptr);

    QToolButton* Localizacao;  // the case location on the case's own sector
    TwwDBEdit* StrCda;
    TwwDBDateTimePicker* DtaCadastro;  // disabled: set when the number is entered
    TwwDBDateTimePicker* DtaEmissao;
    TwwDBEdit* MonDivida;
    TwwCheckBox* BolCancelado;
    TMemo* StrObservacao;

    void FormShow() override;
    void InserirClick() override;
    virtual void LocalizacaoClick();
    void StrCdaEnter();

    // The case location form as LocalizacaoClick shows it: this case, its items listed for
    // the sector that holds the case.
    FormCriado<TFormLocalizacaoProcesso> CriarLocalizacao();

  protected:
    QWidget* PrimeiraEntrada() const override { return StrCda; }
};
