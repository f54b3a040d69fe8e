#pragma once

#include <functional>

#include "framework/DialogoFiltroRelatorio.h"
#include "reports/FormRelatorioProtocoloRelacao.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Selecione o período do protocolo": the period, the reception status and
// the other sector of the reception reports; TipoRelatorio 1 counts, 2 lists.
class TFormSelecionaDataProtocolo : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormSelecionaDataProtocolo(QWidget* dono = nullptr);

    int TipoRelatorio = 1;
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    QLabel* lblTipoRelatorio;
    QLabel* lblPeriodo;
    TwwDBDateTimePicker* dtaInicial;
    TwwDBDateTimePicker* dtaFinal;
    QRadioButton* rgStatusRecebimento[3];
    QLabel* lblSetor;
    TwwDBLookupCombo* intSetorId;
    QCheckBox* chkTodosSetores;
    QCheckBox* chkPartes;

    int Status() const;
    FiltroProtocolo Filtro() const;

    void FormShow() override;
    void btnImprimirClick() override;
    void rgStatusRecebimentoClick();
};
