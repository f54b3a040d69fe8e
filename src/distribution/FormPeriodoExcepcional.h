#pragma once

#include "framework/FormBasicoAdministracao.h"

class QRadioButton;

// "Período Excepcional": the exceptional periods of the session's district,
// a new one created through sp_CadastrarPeriodoExcepcional (for another
// district or every district of the server only with the configuration's
// rights), and periods deleted one at a time, in the session's district.
class TFormPeriodoExcepcional : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormPeriodoExcepcional(QWidget* dono = nullptr);

    TwwDBEdit* intPeriodoExcepcionalId;  // hidden key
    TwwDBDateTimePicker* dtaInicio;
    TwwDBDateTimePicker* dtaTermino;
    TwwDBEdit* strNumeroOficio;
    TwwDBDateTimePicker* dtaOficio;
    QRadioButton* bolPeriodoExcepcional;             // "Cadastro de Processos"
    QRadioButton* bolPeriodoExcepcionalAtualizacao;  // "Atualização Cadastral"
    TwwDBEdit* strMotivo;                            // read-only
    TwwDBLookupCombo* intMunicipioExcecaoId;
    TCheckBox* chkTodos;
    TADOQuery* sqlMunicipio;  // Tag 1: the districts of the server

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void bolPeriodoExcepcionalClick();
    void bolPeriodoExcepcionalAtualizacaoClick();
    void chkTodosClick();

    bool Editando() const { return !Inserir->isEnabled(); }

  private:
    void Navegar();
    void PintarOficio(bool editando);
    void MostrarComarcaDaSessao();
};
