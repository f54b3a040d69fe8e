#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "framework/FormBasicoProcesso.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStyleOptionViewItem;
class QTabWidget;
class QToolButton;
class TDestinatariosMandado;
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
struct DadosMandadoPrisao;

class TFormExpedirMandadoCM : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormExpedirMandadoCM(QWidget* dono = nullptr);
    ~TFormExpedirMandadoCM() override;

    int Modo = 1;
    bool ClasseAlterada = false;
    // The data of the arrest warrant being issued, as its window confirmed them.
    std::shared_ptr<DadosMandadoPrisao> MandadoPrisao;
    // Stands for the print preview's own showing (a test reads the pages).
    std::function<void(TFormVisualizarImpressao&)> AoMostrarMandado;

    // Tool bar.
    QToolButton* Testemunha;  // "&Testem."
    QToolButton* Parte;       // "&Parte"
    QToolButton* Documento;   // "&Documento"
    QToolButton* Distribuir;

    QTabWidget* pgcMandado;
    QWidget* tsGerados;
    QWidget* tsCadastar;
    QWidget* tsDestinatarios;

    // "Gerados".
    QLabel* lblCancelados;
    TwwDBGrid* dbgMandado;

    // "Cadastar".
    QLabel* lblNumero;
    QLabel* txtIntMandadoId;
    QCheckBox* bolDistribuirParaCentral;
    QCheckBox* bolMandadoPrisao;
    QPushButton* btnMandadoPrisao;
    QLabel* lblModelo;
    QLineEdit* strModelo;
    QPushButton* Modelo;
    QCheckBox* bolMandadoUrgente;
    QLabel* lblJustificativa;
    QLineEdit* strJustificativaUrgencia;
    QLabel* lblZona;
    TwwDBLookupCombo* intZonaGeograficaId;
    QPushButton* Bairro;
    TwwDBGrid* dbgBairros;
    QLabel* lblObservacao;
    QPlainTextEdit* strObservacao;
    TwwRadioGroup* rdgGerarCustas;  // "Gerar" / "Isentar"
    QPlainTextEdit* strJustificativaIsencaoCustas;
    QLabel* strOficialJustica;
    QLineEdit* intPrazo;  // hidden: 10 days, 1 when urgent

    // Hidden values of the writ on screen and of the last issue.
    QLineEdit* intMandadoId;
    QLineEdit* intMovimentacaoId;
    QLineEdit* intCustasId;
    QLineEdit* intDocumentoModeloId;
    QLineEdit* intGrupoId;
    QLineEdit* strGrupo;

    TADOQuery* SqlZonaGeograficaBairro;

    std::unique_ptr<TDestinatariosMandado> Destinatarios;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void AlternarClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormClose(TCloseAction& Action) override;
    // Closing is refused, not asked about, while saved or entering.
    bool EdicaoPendente() const override { return false; }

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
    void AbrirLista(int posicionar = 0);
    void AbrirZonas(bool plantao);
    void MostrarOficial(int mandado);
    void BuscarGrupo();
    void OcultarAcoes();
    bool Gravar();
    void CancelarMandado(int mandado);
    int MandadoAtual() const;
    QString ZonaEscolhida() const;

    QWidget* tsOficialOculto_;  // the recipients page's bailiff tab, never shown
    TDataSource* DsSqlZonaGeograficaBairro;
    bool acoesOcultas_ = false;  // the case lies outside the user's sector
};
