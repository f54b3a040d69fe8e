#pragma once

#include "admin/ArvoresCnj.h"

class TMemo;

// "Tipo de Movimentação CNJ": the national movement-type tree, from the
// types below 688, with the details of the type chosen shown and not
// editable; nothing is written.
class TFormCadastrarTipoMovimentoCNJ : public TFormArvoreCnj {
    Q_OBJECT
  public:
    explicit TFormCadastrarTipoMovimentoCNJ(QWidget* dono = nullptr);

    TwwDBEdit* IntTipoMovimentoCNJId;  // hidden
    TwwDBEdit* StrDispositivoLegal;
    TwwDBEdit* StrArtigo;
    TMemo* StrGlossario;
    TwwDBEdit* StrComplemento;
    TwwDBEdit* StrMovimentoCNJDescricao;
    QTreeWidget* TipoMovimentoCnj;

    void FormCreate() override;
    void TipoMovimentoCnjChange() { ArvoreChange(); }
};
