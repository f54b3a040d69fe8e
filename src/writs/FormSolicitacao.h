#pragma once

#include "framework/FormBasico.h"

class QGroupBox;
class QPushButton;

// "Solicitação": the requests the district's commissioners receive, from
// outside the court, from inside it or within a case. The diligence screen
// also opens it to choose or make the request of a diligence
// (EscolherSolicitacao).
class TFormSolicitacao : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormSolicitacao(QWidget* dono = nullptr);

    TwwDBEdit* intSolicitacaoId;  // hidden; the record key
    TwwDBEdit* intProcessoId;     // hidden; 0 when the request concerns no case
    TwwDBDateTimePicker* DtaSolicitacao;
    TwwDBComboBox* BolOrigemSolicitacao;
    TwwDBEdit* strObservacaoOrigem;
    TMaskEdit* strNumeroProcesso;
    TwwDBEdit* strDescSolicitacaoCurta;
    TMemo* strDescricaoSolicitacao;
    QPushButton* btnSelecionar;
    QGroupBox* grpOutras;
    TwwDBGrid* dgSolicitacoes;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void SqlPrincipalAfterScroll() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void btnSelecionarClick();

    // Chooser mode: opens on a new request; true when the screen then holds
    // a saved request, SolicitacaoEscolhida() naming it.
    bool EscolherSolicitacao();
    int SolicitacaoEscolhida() const { return intSolicitacaoId->text().toInt(); }

  private:
    bool Gravar(bool novo);
    void Reabrir(int manter);
    void MostrarNumeroProcesso();
    void AtualizarSelecionar();

    bool modoEscolha_ = false;
};
