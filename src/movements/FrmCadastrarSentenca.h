#pragma once

#include <QString>

#include "framework/FormBasicoProcesso.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

// The judgments of a case: the list (cancelled ones in red), a new judgment
// recorded by sp_CadastrarSentenca with its movement (and the divorce data
// and connected cases it asks for), an existing one altered through
// sp_AlterarSentenca, and the articles applied by each judgment.
class TfrmCadastrarSentenca : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TfrmCadastrarSentenca(QWidget* dono = nullptr);

    // 1 browsing, 2 editing the current judgment, 3 entering a new one.
    int EstadoEdicao = 1;
    bool DadosDivorcioConfirmados = false;

    QTabWidget* pgcSentenca;
    QWidget* tsJulgamentos;
    QWidget* tsCadastro;
    QWidget* tsArtigo;
    QWidget* tsDocumento;
    TwwDBGrid* dbgSentencas;
    QLabel* lblCanceladas;
    TwwDBGrid* dbgArtigos;
    TwwDBEdit* intSentencaId;  // hidden
    TwwDBEdit* dtaProlatacao;
    TwwDBLookupCombo* intjuizid;
    TEdit* IntTipoMovimentoCNJ;
    TwwDBLookupCombo* IntTipoMovimentoCNJId;
    QLabel* lblCaminhoTipo;
    QLabel* lblParte;
    TwwDBLookupCombo* intProcessoParteId;
    TwwDBLookupCombo* intDocumentoId;
    QTextEdit* strDescritiva;
    QPushButton* btnDivorcio;
    TwwDBLookupCombo* intLeiId;
    TwwDBLookupCombo* intArtigoId;
    QTextEdit* txtDocumento;

    TADOQuery* SqlTipoMovimentoCNJ;
    TADOQuery* SqlArtigosSentenca;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;

    void DataSource(int estado);
    void Cancelar();

  private:
    void AbrirLista();
    void CarregarJuizes();
    void CarregarDocumentos();
    void CarregarArtigosDaSentenca();
    void TipoEscolhido();
    bool GravarNova();
    void GravarAlteracao();
    void GravarArtigo();
    int SentencaAtual() const;
};
