#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "framework/FormBasicoProcesso.h"

class QKeyEvent;
class QTabWidget;
class TPaginaCadastroAudiencia;
class TPaginaDocumentoAudiencia;
class TPaginaListaAudiencias;

// The hearings of a case: the list (the case's, a month's, or a free
// filter over the district), and the editing tab of one hearing, each a
// page of its own that holds its controls. Saving and
// deleting go through sp_CadastrarAudiencia and sp_ExcluirAudiencia, which
// check the rules again and record the hearing's movement.
class TFormCadastrarAudiencia : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormCadastrarAudiencia(QWidget* dono = nullptr);

    // How the form was opened; at most one is set by the caller.
    bool AbertaDaMovimentacao = false;
    bool AbertaAposDistribuicao = false;
    bool AbertaAposSalvarMovimento = false;
    // The judge chosen on the movement form, taken by a new hearing opened
    // after saving movements; 0 when none.
    int JuizDaMovimentacao = 0;

    // The tabs: each page holds its own controls, which the form reaches
    // through it.
    QTabWidget* pgcAudiencia;
    TPaginaListaAudiencias* tsAudiencias;
    TPaginaCadastroAudiencia* tsCadastrar;
    TPaginaDocumentoAudiencia* tsDocumento;

    TADOQuery* SqlJuiz;
    TADOQuery* SqlJuiz2;
    TADOQuery* SqlConciliador;
    TADOQuery* SqlDocumentos;
    TADOQuery* SqlTipoAudiencia;
    TADOQuery* SqlSituacao;

    QString SqlListaModelo;
    QDateTime DataDesignadaCarregada;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void AlternarClick() override;

    void btnPesquisarClick();
    void LiberaBotoes();
    void CarregarDocumentos();
    void AjustarEdicaoPorSituacao();
    void dbgAudienciasDblClick();
    // Entering the editing tab on a listed hearing of another case asks to
    // switch to that case; any other tab change reloads the documents.
    void pgcAudienciaChange();
    // Leaving the situation: enables the fields the situation uses and tells
    // its update deadline, once per situation chosen (the save repeats
    // nothing the clerk was just told).
    void AvisarPrazoAtualizacao();
    // The same fields enabled, without a word; answers the deadline notice
    // the situation calls for (empty for none).
    QString AjustarPelaSituacao();
    bool VerificaFeriado(const QDateTime& designada);
    // The case-number filter: digits and Backspace; Ctrl+C and Ctrl+X take the
    // whole number, Ctrl+V pastes the clipboard's digits. True keeps the key.
    bool TeclaNumeroProcesso(QKeyEvent& tecla);

  private:
    void AbrirReferencias();
    void AbrirJuizes();
    void TerminarOperacao();
    bool EmNovo() const;
    int ProcessoDaLinha() const;
    int ProcessoDoForm() const;
    // The situation whose deadline the clerk was last told while editing
    // this hearing (0: none yet).
    int situacaoAvisada_ = 0;
};
