#pragma once

#include "framework/FormBasicoProcesso.h"

class QLabel;

// Lists the jurors linked to one case, finds jurors of the register by the
// beginning of their name and links the found one with its secrecy flag, or
// unlinks a linked one. Linking a juror linked already changes only its
// secrecy flag.
class TFormVincularJurado : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularJurado(QWidget* dono = nullptr);

    QLabel* lblJurado;
    TwwDBEdit* strJurado;
    TwwDBGrid* wwDBGrid1;  // found jurors
    TCheckBox* bolSegredoJustica;
    QLabel* lblVinculados;
    TwwDBGrid* wwDBGrid2;       // linked jurors
    TwwDBEdit* intJuradoID;     // the found list's current juror
    TwwDBEdit* intJuradoVazia;  // always empty

    TADOQuery* SqlJurado;  // found jurors
    TDataSource* DsSqlJurado;
    TADOQuery* SQLJuradoVinculado;  // linked jurors
    TDataSource* DsSQLJuradoVinculado;

    void FormCreate() override;
    void FormShow() override;
    void LocalizarClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void InserirClick() override;
    void AlternarClick() override;
    virtual void wwDBGrid1DblClick();
    // The clerk confirms the link to the juror the search shows.
    bool ConfirmarJurado();

  private:
    void LerVinculados();
    void AplicarSetor();
    void AtualizarJuradoAtual();
};
