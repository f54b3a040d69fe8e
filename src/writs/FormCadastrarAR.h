#pragma once

#include "framework/FormBasicoProcesso.h"

class QLabel;

// "Cadastrar Avisos de Recebimentos (AR)": the postal receipts of one case,
// opened by the case chooser's loop of the secretariat's menu.
class TFormCadastrarAR : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormCadastrarAR(QWidget* dono = nullptr);

    TwwDBEdit* intAvisoRecebimentoId;  // hidden; the record key
    TwwDBEdit* intVaraId;              // hidden; always empty
    TwwDBEdit* strNumeroAR;
    TwwDBDateTimePicker* dtaenvio;
    TwwDBDateTimePicker* dtaretorno;
    TwwDBEdit* strObjeto;
    TwwDBLookupCombo* inttiposituacaoarid;
    TwwDBRichEdit* strObservacao;
    TwwDBGrid* wwDBGrid1;
    TADOQuery* SqlTipoSituacao;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;

  private:
    void Reabrir(int manter);
    bool Gravar();
    // Whether a number used elsewhere in the district may be saved again.
    bool ConfirmarNumero(const QString& chave);
};
