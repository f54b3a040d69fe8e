#pragma once

#include "framework/FormBasicoAdministracao.h"

class QLabel;

// "Cadastrar Situacao do Aviso de Recebimento (AR)": the situations of the
// postal receipts, one list for every district. A situation is never
// deleted: the receipts keep naming it.
class TFormSituacaoAR : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormSituacaoAR(QWidget* dono = nullptr);

    TwwDBEdit* intTipoSituacaoARId;  // hidden; the record key
    QLabel* lblTipoSituacaoAR;
    TwwDBEdit* strTipoSituacaoAR;

    void FormCreate() override;
    void SalvarClick() override;
    void ApagarClick() override;
};
