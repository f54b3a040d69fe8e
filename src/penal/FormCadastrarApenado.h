#pragma once

#include "framework/FormBasicoVEC.h"

// "Cadastrar Apenado": the convict's personal record, shown for reading.
// Convict records come into the database from outside this program; the
// form writes nothing, and its new, save and delete actions are disabled.
class TFormCadastrarApenado : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormCadastrarApenado(QWidget* dono = nullptr);

    TEdit* intApenadoId;
    TwwDBComboBox* bolSexo;
    TwwDBComboBox* bolEscolaridade;
    TwwDBComboBox* bolEstadoCivil;

    // The convict to show; none leaves the form empty.
    void MostrarApenado(int apenadoId);

    void FormShow() override;
    // Salvar refuses nothing: the form never saves (its button is disabled).
    void SalvarClick() override {}
    void InserirClick() override {}
    void ApagarClick() override {}

  private:
    int apenadoId_ = 0;
};
