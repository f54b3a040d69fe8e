#pragma once

#include <QString>
#include <functional>

#include "writs/FormExpedicaoMandado.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStyleOptionViewItem;
class QToolButton;
class TFormVisualizarImpressao;

// "Gerar Expediente" for a registry office whose court sends its writs
// through the central of writs. Lists the case's writs (cancelled ones in
// red), issues a new one through sp_CadastrarExpedirMandadoCM, which for the
// central also gives it a bailiff of its zone, cancels one the central has
// not received yet through sp_CancelarExpedirMandadoCM, prints the writ's
// latest document and opens the document window for it.
//
// Modes (set only through DataSource): 1 browsing, 2 just saved, 3 entering
// a new writ. While saved or entering the window does not close.
//
// The recipients of the current writ are linked on the tab "Destinatários"
// (TDestinatariosMandado, whose bailiff page this window does not show: the
// central's choice gives the bailiff). "Distribuir" and the arrest-warrant
// controls stay off until the forms behind them exist.

class TFormExpedirMandadoCM : public TFormExpedicaoMandado {
    Q_OBJECT
  public:
    explicit TFormExpedirMandadoCM(QWidget* dono = nullptr);
    ~TFormExpedirMandadoCM() override;

    int Modo = 1;
    // Stands for the print preview's own showing (a test reads the pages).
    std::function<void(TFormVisualizarImpressao&)> AoMostrarMandado;

    // Tool bar.
    QToolButton* Testemunha;  // "&Testem."
    QToolButton* Parte;       // "&Parte"
    QToolButton* Documento;   // "&Documento"
    QToolButton* Distribuir;

    QWidget* tsGerados;
    QWidget* tsCadastar;
    QWidget* tsDestinatarios;

    // "Gerados".

    // "Cadastar".
    QLabel* lblNumero;
    QLabel* txtIntMandadoId;
    QCheckBox* bolDistribuirParaCentral;
    QPushButton* Modelo;
    QLabel* lblZona;
    TwwDBLookupCombo* intZonaGeograficaId;
    QPushButton* Bairro;
    TwwDBGrid* dbgBairros;
    QPlainTextEdit* strJustificativaIsencaoCustas;
    QLabel* strOficialJustica;
    // intPrazo stays hidden here: 10 days, 1 when urgent.

    TADOQuery* SqlZonaGeograficaBairro;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void AlternarClick() override;

    void DataSource(int modo);
    void Cancelar();
    void bolMandadoUrgenteClick();
    void bolDistribuirParaCentralClick();
    void rdgGerarCustasClick();
    void intZonaGeograficaIdChange();
    void ModeloClick();
    void BairroClick();
    void DocumentoClick();
    void ImprimirClick();
    // Rows in situation 112 (cancelled) are drawn in red.
    void dbgMandadoDrawDataCell(int linha, QStyleOptionViewItem& opcao) const;

  private:
    QWidget* MontarCadastar();
    void AbrirZonas(bool plantao);
    void MostrarOficial(int mandado);
    void OcultarAcoes();
    bool Gravar();
    void CancelarMandado(int mandado);
    QString ZonaEscolhida() const;

    QWidget* tsOficialOculto_;  // the recipients page's bailiff tab, never shown
    TDataSource* DsSqlZonaGeograficaBairro;
    bool acoesOcultas_ = false;  // the case lies outside the user's sector
};
