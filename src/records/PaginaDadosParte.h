#pragma once

#include <QWidget>

#include "framework/ControlesDados.h"

class QGroupBox;
class QLabel;
class TPainelDocumentosParte;

// The page of a party's own data: name, address and contacts, the kind of party,
// the natural person's data and the documents panel.
class TPaginaDadosParte : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaDadosParte(QWidget* pai = nullptr);

    // Fills the reference lists (professions, nationalities, civil states, schooling,
    // kinds of document, municipalities).
    void PrepararListasReferencia();

    TwwDBEdit* strParte;
    TwwDBEdit* strEndereco;
    TwwDBEdit* strComplemento;
    TwwDBEdit* strBairro;
    TMaskEdit* strCEP;
    TwwDBLookupCombo* intMunicipioId;
    TwwDBEdit* strFoneResidencial;
    TwwDBEdit* strFoneComercial;
    TwwDBEdit* strCelular;
    TwwDBEdit* strFax;
    TwwDBEdit* strEmail;
    QLabel* lblNomeFantasia;
    TwwDBEdit* strNomeFantasia;
    TwwRadioGroup* intTipoParteId;
    QLabel* lblTipoOrgao;
    TwwRadioGroup* bolPerfil;
    QGroupBox* gbPessoaFisica;
    TwwDBEdit* strPai;
    TwwDBEdit* strMae;
    TwwDBEdit* strResponsavel;
    TMaskEdit* dtaNascimento;
    TwwDBLookupCombo* intProfissaoId;
    TwwDBLookupCombo* intNacionalidadeId;
    TwwDBLookupCombo* intMunicipioNaturalidadeId;
    TwwRadioGroup* bolSexo;
    TwwDBLookupCombo* intEstadoCivilId;
    TwwDBLookupCombo* intGrauInstrucaoId;
    TwwDBEdit* strLocalTrabalho;
    TPainelDocumentosParte* documentos;
};
