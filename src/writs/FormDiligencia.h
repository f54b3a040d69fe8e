#pragma once

#include <QColor>
#include <QDateTime>

#include "framework/FormBasico.h"

class QFrame;
class QGroupBox;
class QPushButton;

// "Diligência": a visit the commissioners make for a request, with the
// places it goes to, when, and the commissioners sent to each place.
class TFormDiligencia : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormDiligencia(QWidget* dono = nullptr);

    TwwDBEdit* intDiligenciaId;  // hidden; the record key
    TMemo* strDescricaoDiligencia;
    TwwDBLookupCombo* intSolicitacaoid;
    QPushButton* btnAddSolicitacao;
    QLabel* lblNumDiligencia;
    TwwDBGrid* GridDestinos;
    TwwDBGrid* GridComissarios;
    QFrame* pnlBotoes;
    QPushButton* btnDestino;
    QPushButton* btnExcluirDestino;
    QPushButton* btnObjetivoAtingido;
    QPushButton* btnAddComissario;
    QPushButton* btnExcluiComissario;
    QFrame* pnlAdicionaDestino;
    TEdit* strDestino;
    TwwDBDateTimePicker* dtaDiligencia;
    QPushButton* btnAddDestino;
    QPushButton* btnCancelDestino;
    QFrame* pnlAdicionaComissario;
    TwwDBLookupCombo* strComissario;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* btnAdicionaComissario;
    TADOQuery* qrySolicitacoes;
    TADOQuery* qryDestinos;
    TDataSource* dsDestinos;
    TADOQuery* qryComissarioDestino;
    TDataSource* dsComissarioDestino;
    TADOQuery* qryComissarios;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void SqlPrincipalAfterScroll() override;
    void InserirClick() override;
    void SalvarClick() override;

    void CarregarDiligencia(int diligencia);
    void qryDestinosAfterScroll();
    void btnAddSolicitacaoClick();
    void btnDestinoClick();
    void btnAddDestinoClick();
    void btnCancelDestinoClick();
    void btnExcluirDestinoClick();
    void btnObjetivoAtingidoClick();
    void btnAddComissarioClick();
    void Button1Click();
    void Button2Click();
    void btnAdicionaComissarioClick();
    void btnExcluiComissarioClick();

    // The colour of a row of the destinations, by the server's clock read
    // when they were last loaded.
    QColor CorDoDestino(int linha) const;

  private:
    int Diligencia() const { return intDiligenciaId->text().toInt(); }
    void ReabrirSolicitacoes();
    void ReabrirDestinos(int manter);
    void ReabrirComissariosDestino();
    void ReabrirComissarios();
    void AtualizarBotoes();
    void MostrarPainel(QFrame* painel);
    QDateTime AgoraNoServidor() const;

    QDateTime agora_;
};
