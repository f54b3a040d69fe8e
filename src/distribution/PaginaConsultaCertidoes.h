#pragma once

#include <QWidget>

#include "distribution/CertidaoRegras.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TDataSource;
class TwwDBGrid;

// The "Consultar" page of the certificates: the list's filters and the
// list. It answers the filter typed; the form runs the list and acts on
// the buttons.
class TPaginaConsultaCertidoes : public QWidget {
  public:
    TPaginaConsultaCertidoes(QWidget* pai, TDataSource* lista);

    QLineEdit* dtpDataInicial;
    QLineEdit* dtpDataFinal;
    QComboBox* edSitEmissao;
    QLineEdit* edNumCertidao;
    QLineEdit* edSolicitante;
    QPushButton* btFiltrar;
    QPushButton* btLimparFiltros;
    QCheckBox* cbSelecionarTodas;
    TwwDBGrid* dbgCertidoes;

    FiltroCertidoes Filtro() const;
    // The filters as the page opens: the last 30 days, every situation.
    void LimparFiltros();
};
