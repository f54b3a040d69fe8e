#pragma once

#include <QWidget>

#include "distribution/CertidaoRegras.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDataSource;
class TwwDBGrid;
class TwwDBLookupCombo;

// The "Cadastrar" page of a certificate: its number, kind, dates and
// period, the requester, and the grid of its cases. It answers the record
// typed and sets the fields the requester's kind uses; the form saves and
// acts on the buttons.
class TPaginaCadastroCertidao : public QWidget {
  public:
    TPaginaCadastroCertidao(QWidget* pai, TDataSource* casos);

    QLineEdit* intCertidaoId;
    TwwDBLookupCombo* intTipoCertidaoComarcaId;
    QLineEdit* dtaCertidao;
    QLineEdit* dtaEmissao;
    QCheckBox* bolPositiva;
    QSpinBox* intPeriodoConsulta;
    QComboBox* chrTipoSolicitante;
    QLineEdit* strSolicitante;
    QLineEdit* strCPFSolicitante;
    QLineEdit* strRGSolicitante;
    QLineEdit* strOABSolicitante;
    QLineEdit* strMaeSolicitante;
    QLineEdit* strPaiSolicitante;
    QLineEdit* strConjuge;
    QLineEdit* strCPFConjuge;
    QLineEdit* strRGConjuge;
    QPushButton* btProcessosSolicitante;
    QPushButton* btProcessosConjuge;
    TwwDBGrid* dbgProcessos;
    QCheckBox* SelecionaTodosProc;
    QPushButton* SpeedButton1;

    // The record as typed; CPF and CNPJ as their digits.
    DadosCertidao Dados() const;
    // OAB, the spouse and the CPF/CNPJ punctuation by the requester's kind.
    void HabilitarPorTipo();
    // The digits of a text, the punctuation of a mask left out.
    static QString Digitos(const QString& texto);
};
