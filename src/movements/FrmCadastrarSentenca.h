#pragma once

#include <QString>

#include "framework/FormBasicoProcesso.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStyleOptionViewItem;
class QTabWidget;
class QTextEdit;
class QToolButton;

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
    QToolButton* btnArvoreTipo;  // "Consultar árvore de Tipos de Movimento"
    QLabel* lblCaminhoTipo;
    QLabel* lblParte;
    TwwDBLookupCombo* intProcessoParteId;
    TwwDBLookupCombo* intDocumentoId;
    QPushButton* btnCadastrarDocumento;
    QPushButton* btnVisualizarDocumento;
    QTextEdit* strDescritiva;
    QPushButton* btnDivorcio;
    TwwDBLookupCombo* intLeiId;
    TwwDBLookupCombo* intArtigoId;
    // The chosen law's year and qualification, the chosen article's numbers.
    QLineEdit* intAno;
    QLineEdit* strQualificacaoLei;
    QLineEdit* strNumeroArtigo;
    QLineEdit* strNumeroParagrafo;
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
    // Esc closes the form when Fechar is enabled, else cancels; the base
    // forms' other keys (F2, F3, F5, F12, Enter moving on) do nothing here.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    // The movement-type picker over this form's types, on the current one.
    void btnArvoreTipoClick();
    // The case's active conclusion movements (type 51) lose their pending
    // mark; a failure is reported and the save goes on.
    void RetirarPendente();
    // A cancelled judgment's row is drawn in red.
    void dbgSentencasDrawDataCell(int linha, QStyleOptionViewItem& opcao) const;
    // Entering "Cadastro" edits the current judgment (an article still
    // chosen is offered to be saved first); back on the list, browsing.
    void pgcSentencaChange();
    // The case-document form for the case; the documents are read again and
    // the one just written is chosen when none was.
    void btnCadastrarDocumentoClick();

  private:
    void AbrirLista();
    void CarregarJuizes();
    void CarregarDocumentos();
    void CarregarArtigosDaSentenca();
    void TipoEscolhido();
    // The chosen type names a party (its selector is shown).
    bool TipoPedeParte() const;
    bool GravarNova();
    void GravarAlteracao();
    // A judgment already saved: its conclusion received, its changes and its new article written.
    void GravarExistente();
    void GravarArtigo();
    int SentencaAtual() const;
    void MostrarLinha();
    void MostrarLeiArtigo();
    bool mudandoAba_ = false;
};
