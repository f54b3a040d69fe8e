#pragma once

#include <QString>

#include "framework/FormBasicoVEC.h"
#include "penal/MovimentacaoApenadoRegras.h"

class QCheckBox;
class QLabel;

// "Movimentação de Apenados": records one movement of the convict the
// central has loaded (escape, capture, remission, suspension, parole, leave,
// release...). The kind chosen enables the fields it needs; the save judges
// them and the convict as the database holds it, and inserts the movement,
// whose effects on the convict the database applies. It opens ready for a
// new movement; it never changes or deletes one.
class TFormMovimentarApenado : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormMovimentarApenado(QWidget* dono = nullptr);

    TwwDBEdit* intApenadoId;          // hidden; the convict the opener gives
    TwwDBEdit* intMovimentacaoVECId;  // hidden; the id the save received
    TwwDBLookupCombo* intTipoMovimentacaoVECId;
    TwwDBDateTimePicker* dtaMovimentacaoVEC;
    TMemo* strMovimentacaoVEC;
    QLabel* lblPeriodo;
    TwwDBDateTimePicker* dtaInicio;
    QLabel* lblA;
    TwwDBDateTimePicker* dtaTermino;
    QLabel* lblDiasRemidos;
    TwwDBEdit* intDiasRemidos;
    QCheckBox* bolTrabalhoInterno;
    QCheckBox* bolTrabalhoExterno;
    QLabel* lblRegimePena;
    TwwDBLookupCombo* intRegimePenaId;
    QLabel* lblLocal;
    TwwDBLookupCombo* intLocalCumprimentoPenaId;
    QLabel* lblSaida;
    TwwDBLookupCombo* intSaidaTemporariaId;
    QLabel* lblSoltura;
    TwwDBDateTimePicker* dtaSoltura;
    TADOQuery* SqlTipos;
    TADOQuery* SqlRegimes;
    TADOQuery* SqlLocais;
    TADOQuery* SqlSaidas;

    // The convict to move; set before the form is shown.
    void DefinirApenado(int apenadoId);

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void intTipoMovimentacaoVECIdChange();

  private:
    movimentacao_apenado::CamposDoTipo CamposDoTipoEscolhido() const;
    void AbrirSaidas(const QVariant& convencional);
};
