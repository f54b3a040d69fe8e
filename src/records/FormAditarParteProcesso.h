#pragma once

#include "framework/FormBasicoProcesso.h"

class QRadioButton;
class QTabWidget;
class QToolButton;

// Adds a party to a case under way by amendment, with a justification: a
// new link, or the re-activation of the party's excluded link, written in
// one transaction.
class TFormAditarParteProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormAditarParteProcesso(QWidget* dono = nullptr);

    QTabWidget* PageControl1;
    QWidget* tsAditar;
    QWidget* tsPartesProcesso;
    QRadioButton* rbParteFisica;
    QRadioButton* rbParteJuridica;
    TEdit* edtNome;
    TwwDBGrid* grdPesquisa;
    TwwDBLookupCombo* intTipoParticipacaoId;
    TwwDBLookupCombo* intQualificacaoId;
    TCheckBox* bolPreso;
    TCheckBox* bolSegredoJustica;
    TMemo* strJustificativaAditamento;
    TwwDBGrid* grdPartes;
    QToolButton* btnPartes;  // "&Partes"

    TADOQuery* SqlPesquisa;
    TDataSource* dsPesquisa;
    TADOQuery* SqlParticipacao;
    TADOQuery* SqlQualificacao;

    bool StatusInvalido = false;  // the case was not under way: the form closed at opening

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void AlternarClick() override;
    virtual void Pesquisar();
    virtual void bolPresoClick();
    virtual void btnPartesClick();

  private:
    void LerPartes();
    void LerParticipacoes();
    void Limpar();
};
