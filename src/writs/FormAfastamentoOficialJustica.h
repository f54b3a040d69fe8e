#pragma once

#include "framework/FormBasicoAdministracao.h"

class QLabel;

// "Afastamento de Oficial de Justiça": the leaves of the bailiffs who serve
// the district (assigned to one of its zones or on its duty roster). A leave
// without an end runs on until one is given.
class TFormAfastamentoOficialJustica : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormAfastamentoOficialJustica(QWidget* dono = nullptr);

    TwwDBEdit* intAfastamentoOficialJusticaId;  // hidden; the record key
    QLabel* lblOficialJustica;
    TwwDBLookupCombo* intOficialJusticaId;
    QLabel* lblTipoAfastamento;
    TwwDBLookupCombo* intTipoAfastamentoId;
    QLabel* lblInicio;
    TwwDBDateTimePicker* dtaInicio;
    QLabel* lblTermino;
    TwwDBDateTimePicker* dtaTermino;  // empty: open-ended

    TADOQuery* SqlOficialJustica;
    TADOQuery* SqlTipoAfastamento;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
};
