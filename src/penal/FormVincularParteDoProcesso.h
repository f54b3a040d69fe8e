#pragma once

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"

// "Vincular Parte do Processo": the natural persons of a case of origin, one
// of which the clerk links to the convict by a double click, when none of
// them is the convict's yet. A party is linked to one convict only.
class TFormVincularParteDoProcesso : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormVincularParteDoProcesso(QWidget* dono = nullptr);

    TwwDBGrid* wwDBGrid1;
    TADOQuery* SqlPartes;

    // The case whose parties are listed and the convict they are linked to;
    // set before the dialog is shown (no case: no party listed).
    void DefinirProcesso(int processoId, int apenadoId);
    // Whether a party was linked while the dialog was open.
    bool Vinculou() const { return vinculou_; }

    void FormShow() override;
    void wwDBGrid1DblClick();

  private:
    int processoId_ = -1;
    int apenadoId_ = 0;
    bool vinculou_ = false;
};
