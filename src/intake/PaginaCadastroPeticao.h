#pragma once

#include <QWidget>

#include "framework/ControlesDados.h"

class QGroupBox;
class QLabel;
class TPainelCustasPeticao;

// The registration page of an intermediate petition: the duty reception, the filer (a
// party of the case or a person not bound to it), the type, the number of documents, the
// observation, the judicial deposit, the costs panel and the hidden key fields.
class TPaginaCadastroPeticao : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaCadastroPeticao(QWidget* pai = nullptr);

    // Shows the filer's control for a person not bound to the case, or the party's list.
    void MostrarParteNaoVinculada(bool naoVinculada);
    // Shows the duty moment, now when it is a duty reception, or hides and clears it.
    void MostrarPlantao(bool plantao);
    // Empties the petition's fields (the type stays), unchecks the duty and the unbound
    // person, and shows the party's list.
    void Limpar();

    TCheckBox* bolPlantao;
    QLabel* lblPlantao;
    TwwDBDateTimePicker* dtaPlantao;
    TCheckBox* bolParteNaoVinculada;
    QLabel* lblParte;
    TwwDBLookupCombo* intProcessoParteId;
    TwwDBEdit* strParteNaoVinculada;
    QLabel* lblObservacao;
    TMemo* strObservacao;
    QLabel* lblTipoPeticao;
    TwwDBLookupCombo* intTipoPeticaoId;
    QLabel* lblQuantidadeDocumentos;
    TSpinEdit* intQuantidadeDocumentos;
    QGroupBox* pnlDjo;
    TwwDBEdit* ValorDJO;
    TwwDBDateTimePicker* dtaDJO;
    TwwDBEdit* intBoletoId;                // hidden
    TwwDBEdit* intPeticaoIntermediariaId;  // hidden, the key
    TwwDBEdit* dtaPeticaIntermediaria;     // hidden
    TwwDBEdit* bolCartorio;                // hidden
    TPainelCustasPeticao* pnlCustas;
};
