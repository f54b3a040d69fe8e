#pragma once

#include <functional>

#include "framework/FormModelo.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TADOQuery;
class TMemo;
class TwwDBGrid;
class TwwDBLookupCombo;
class TFormRelatorioCadastroExpediente;

// "Consultar Mandado": everything recorded about one writ (its data, its
// recipients, its steps, the bundles it travelled in) and its complete
// sheet. At the central of writs the outcome of a writ already returned and
// received back can be changed on the last page, in one procedure call that
// checks again, under the writ's lock, that nobody changed it meanwhile.
class TFormResumoExpediente : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormResumoExpediente(QWidget* dono = nullptr);

    // The writ shown, of the session's district; read at FormShow.
    void Abrir(int mandadoId);
    int MandadoId() const { return mandadoId_; }

    QToolButton* Imprimir;
    QGroupBox* grpDadosCadastrais;
    QLabel* lblMandado;
    QLabel* lblMandadoAntigo;
    QLabel* lblCriacao;
    QLabel* lblProcesso;
    QLabel* lblOficialJustica;
    QLabel* lblSituacao;
    QLabel* lblDescricao;
    QLabel* lblTipo;
    QLabel* lblDistrito;
    QLabel* lblPrazo;
    QLabel* lblUrgente;
    QLabel* lblCumprimento;
    QLabel* lblSetor;
    TwwDBGrid* dbgMandadoParte;
    QTabWidget* PageControl1;
    QWidget* tsMovimentacoes;
    QWidget* tsLotes;
    QWidget* tsRecebimento;
    TwwDBGrid* dbgHistorico;
    TwwDBGrid* dbgLotes;
    QLineEdit* dtaCumprimento;
    TwwDBLookupCombo* intMandadoHistoricoSituacaoId;
    TwwDBLookupCombo* intTipoJustificativaMandadoId;
    QLabel* lblJustificativa;
    TwwDBGrid* grdMandadoParte;
    TMemo* strMandadoHistorico;
    QToolButton* btnAlterar;

    TADOQuery* sqlMandado;
    TADOQuery* SqlPrincipal;
    TADOQuery* SqlMandadoParte;
    TADOQuery* sqlLotes;
    TADOQuery* sqlSituacao;
    TADOQuery* sqlTipoJustificativaMandado;

    // How the sheet is shown (a preview; the tests read it instead).
    std::function<void(TFormRelatorioCadastroExpediente&)> MostrarRelatorio;

    void FormShow() override;
    void SituacaoMudou();
    void btnAlterarClick();
    void btnImprimirClick();

  private:
    void CriarDados();
    void CriarPaginas();
    void CriarRecebimento(QWidget* pagina);
    void LerMandado();
    void MostrarMandado();
    void ReabrirDoMandado(TADOQuery& consulta);
    int mandadoId_ = 0;
    // The writ's situation as it was read when the summary opened.
    int situacaoAbertura_ = 0;
};
