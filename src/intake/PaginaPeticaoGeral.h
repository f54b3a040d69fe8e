#pragma once

#include <QObject>

#include "intake/PartesPeticao.h"

struct EntradaDistribuicao;
class QLabel;
class QPushButton;
class QWidget;
class TCheckBox;
class TEventosControles;
class TPainelOrigemPeticao;
class TSpinEdit;
class TwwDBEdit;
class TwwDBLookupCombo;
class TwwDBRichEdit;

// The "Informações Gerais" page of the initial petition: the duty moment, legal aid, exemption
// and secrecy, the term, the case of origin (TPainelOrigemPeticao), the author, lawyer and
// defendant (TPartesPeticao, wired by `partes`), the counts, the action value and the remark.
// It builds and owns its controls on the tab it is given and judges what concerns only them;
// what the other pages follow (costs owed, the tabs shown, the terms of the origin district)
// is the form's.
class TPaginaPeticaoGeral : public QObject {
    Q_OBJECT
  public:
    TPaginaPeticaoGeral(QWidget* aba, TEventosControles& eventos, LigacoesPartesPeticao partes);

    TCheckBox* bolPlantao;
    QLabel* lblDataPlantao;  // "Data/Hora:"
    TwwDBEdit* dtaPlantao;
    QLabel* lblExemploPlantao;
    TCheckBox* bolAssistenciaJudiciaria;
    TCheckBox* bolParteIsentaCustas;
    TCheckBox* bolSegredoJustica;
    TwwDBLookupCombo* IntMunicipioTermoId;
    TCheckBox* bolComarcaOrigem;
    // The case it comes from, shown while "Processo Oriundo de outra Comarca / Termo ?" is
    // checked.
    TPainelOrigemPeticao* Origem;
    // Author, lawyer, defendant: the group boxes on this page.
    TPartesPeticao* Partes;
    TSpinEdit* intQuantidadeDocumentos;
    TSpinEdit* intVolumes;
    TwwDBEdit* monValorAcao;
    TwwDBRichEdit* strObservacao;
    QPushButton* SBProcesso;  // "Avançar (F9)"

    // The lawyer, on-duty date, quantities and action value; the first failure is shown,
    // focused and answered false.
    bool ValidarInformacoesGerais();

    // What the distribution takes of this page, the case of origin included.
    void LerEntrada(EntradaDistribuicao& e) const;

    // The terms of the case: the municipalities of the district (in a court of type 2 or 3, of
    // its principal municipality) that are first-instance seats.
    void PreencherTermos();

    // The duty moment's edit shown only for a petition that came in on duty.
    void bolPlantaoClick();
    // Leaving the value writes the amount back in the screens' money form, or refuses a text
    // that is no amount.
    void monValorAcaoExit();
};
