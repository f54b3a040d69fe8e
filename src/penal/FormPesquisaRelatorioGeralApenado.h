#pragma once

#include <functional>

#include "framework/DialogoFiltroRelatorio.h"
#include "penal/PesquisaApenadosSql.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class TEdit;
class TFormRelatorioBasico;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Pesquisa Geral de Apenados": the district's convicts narrowed by the
// conditions ticked, printed analytic (with their movements) or synthetic in
// the order chosen. Each condition's fields are enabled by its check box.
class TFormPesquisaRelatorioGeralApenado : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormPesquisaRelatorioGeralApenado(QWidget* dono = nullptr);

    // How the built report reaches the clerk: previewed unless set.
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    QCheckBox* chkApenado;
    TEdit* strApenado;
    QCheckBox* chkNascimento;
    TwwDBDateTimePicker* dtaNascimentoInicial;
    TwwDBDateTimePicker* dtaNascimentoFinal;
    QCheckBox* chkSexo;
    QComboBox* bolSexo;
    QCheckBox* chkSituacao;
    TwwDBLookupCombo* intApenadoStatusId;
    QCheckBox* chkTempo;
    TEdit* intPenaAno;
    TEdit* intPenaMes;
    TEdit* intPenaDia;
    QRadioButton* rbMenor;
    QRadioButton* rbMaior;
    QRadioButton* rbIgual;
    QCheckBox* chkSoltura;
    TwwDBDateTimePicker* dtaSolturaInicial;
    TwwDBDateTimePicker* dtaSolturaFinal;
    QCheckBox* chkMovimentacao;
    TwwDBLookupCombo* intTipoMovimentacaoVECId;
    QCheckBox* chkLocal;
    TwwDBLookupCombo* intLocalCumprimentoPenaId;
    QRadioButton* rbAnalitico;
    QRadioButton* rbSintetico;
    QButtonGroup* grpOrdenacao;  // ids: pesquisa_apenados::Ordem
    QCheckBox* chkLiberdade;

    // The conditions as the controls read now.
    pesquisa_apenados::Filtro Filtro() const;
    pesquisa_apenados::Ordem Ordem() const;

    void FormShow() override;
    void btnImprimirClick() override;
};
