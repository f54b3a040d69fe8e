#pragma once

#include "framework/FormBasicoAdministracao.h"

class QGroupBox;
class QLabel;

// "Distrito / Oficial de Justiça": the periods in which the district's
// bailiffs serve each zone, with the counter of writs the automatic choice
// balances on. Every "Salvar" records a new assignment with the values
// shown; an existing one is never changed here.
class TFormZonaGeograficaOficialJustica : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormZonaGeograficaOficialJustica(QWidget* dono = nullptr);

    TwwDBEdit* intZonaGeograficaOficialJusticaId;  // hidden; the record key
    QLabel* lblZonaGeografica;
    TwwDBLookupCombo* intZonaGeograficaId;
    QGroupBox* grpAdicionar;
    QLabel* lblOficialJustica;
    TwwDBLookupCombo* intOficialJusticaId;
    QLabel* lblInicio;
    TwwDBDateTimePicker* dtaInicio;
    QLabel* lblTermino;
    TwwDBDateTimePicker* dtaTermino;  // empty: open-ended
    QLabel* lblQtde;
    TSpinEdit* intQtde;
    TwwRadioGroup* rgpOrdenacao;
    TCheckBox* chkFiltro;

    TADOQuery* SqlZonaGeografica;
    TADOQuery* SqlOficialJustica;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void LocalizarClick() override;
    // Rebuilds the list in the chosen order, only the current ones when so asked.
    void rgpOrdenacaoClick();
    void chkFiltroClick();

  private:
    void MontarLista();
    void ReabrirLista(int chave);
};
