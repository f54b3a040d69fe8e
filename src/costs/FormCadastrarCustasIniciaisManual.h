#pragma once

#include <memory>

#include "costs/ContasCustasRegras.h"
#include "framework/DataSetMemoria.h"
#include "framework/FormBasico.h"

class QCheckBox;
class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TArvoreClasses;
class TCaixaPesquisaClasse;
class TEntradaNumeroProcesso;
class TPainelItensCustas;
class TPesquisaCustasIniciais;
class TSessao;

// "Cadastrar Custas Iniciais": one initial cost account at a time, before or
// at the filing of its action. The "Classificação" tab takes the competence
// and the national class (the class tree of the competence, its search); the
// "Informações Custas" tab the receipt kind, the case (when the kind has
// one), the payer, the value of the action, the calculation type and its
// counts. The database computes the items (SP_CadastrarCustas): leaving the
// type of a type without counts, the rural count without an extra count, or
// the extra count saves and so computes; a changed input is computed again
// (the draft deleted and created again in one transaction, so a failure
// leaves it as it was). An item's amount may be corrected while the account
// is a draft. "Custas Válidas" with a slip number validates the account: the
// slip is registered, open and at the items' sum, in the save's transaction
// under the account's lock (SP_InserirBoleto), and the account becomes
// valid; a valid account is frozen and can only be cancelled (with its
// slip). Imprimir saves first while the account can change, then prints it.
class TFormCadastrarCustasIniciaisManual : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormCadastrarCustasIniciaisManual(QWidget* dono = nullptr);
    ~TFormCadastrarCustasIniciaisManual() override;

    QTabWidget* abas;
    QWidget* tsClassificacao;
    QWidget* tsInformacoes;
    TEdit* intCompetenciaId;
    TwwDBLookupCombo* strCompetencia;
    QTreeWidget* tvClasses;
    TCaixaPesquisaClasse* gbPesquisa;
    QPlainTextEdit* memClasse;
    QPlainTextEdit* strGlossario;
    QLineEdit* strArtigo;
    QLineEdit* strDispositivoLegal;
    QLineEdit* strSigla;
    QPushButton* btnAvancar;
    TwwDBLookupCombo* IntRecebimentoId;
    TEntradaNumeroProcesso* entradaProcesso;
    TEdit* strPagante;
    TEdit* monAcao;
    TEdit* strObservacao;
    TwwDBLookupCombo* IntTipoCalculoId;
    QWidget* pnlContagens;
    TEdit* IntCitacoesUrbanas;
    TEdit* IntCitacoesRurais;
    TEdit* IntOutras;
    QLabel* lblOutras;
    TPainelItensCustas* pnlItens;
    // The panel's controls, under the names other code reads.
    TwwDBGrid* grdItens;
    TEdit* edtValorItem;
    QPushButton* btnGravarItem;
    QLabel* lblTotal;
    QCheckBox* chkCustasValidas;
    TwwRadioGroup* rdgTipoBoleto;
    TMaskEdit* intNumeroBoleto;
    TADOQuery* SqlCompetencia;
    TADOQuery* SqlRecebimento;
    TADOQuery* SqlTipoCalculo;
    TADOQuery* SqlItens;
    TDataSource* DsSqlItens;
    // The searches' menu, under the names other code reads.
    QMenu* MenuLocalizar;
    QAction* PorBoleto1;
    QAction* PorPagante1;

    // The form's state.
    int IdCustaAtual = 0;  // the account shown; 0: a new one
    int StatusAtual = 0;   // its status as loaded
    bool CustaNova = true;
    bool SalvarAntesDeImprimir = true;
    bool CalculoAlterado = false;
    QString ProcessoId;  // the case found by the case entry ("-1": none)

    // The class tree's controller (the tests click its nodes).
    TArvoreClasses& Arvore() { return *arvore_; }

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    // A search fills the account query; the navigator then moves over it,
    // each move loading the account it lands on.
    void PesquisarCustas(bool porBoleto);
    void SqlPrincipalAfterScroll() override;
    // The save; answers whether it saved. Silent stops and refusals answer
    // false and say whether printing may go on.
    bool Gravar(bool* imprimirMesmoAssim = nullptr);
    void ImprimirClick();
    void CarregarConta(int custasId);
    void CalcularTotal();
    void GravarItem();
    void IncluirItem();
    void ApagarItem();
    // The "Custas Válidas" rule on the account as it stands: a refusal
    // shows its message and disables Fechar until the rule passes.
    bool ValidarCustasValidas();
    // Leaving the slip number: checked, and once typed the account is
    // saved through Imprimir (Salvar disabled).
    void SairDoBoleto();
    void FormClose(TCloseAction& Action) override;
    void CancelarCustas();
    void ApagarRascunho();
    void TipoCalculoMudou();
    void CalcularCustas();
    bool ValidarBoletoCustas();
    void LocalizarProcesso();
    void AtualizarRecebimento();

  private:
    void Construir();
    // The values the save judges, read from the controls and the account's items.
    DadosCustasIniciais LerDados();
    // Shows the save's refusal, when there is one; the calculation fields
    // are painted once the rules got as far as judging them.
    bool Recusou(const DadosCustasIniciais& dados, const std::optional<Recusa>& recusa);
    void ConstruirClassificacao();
    void ConstruirInformacoes();
    void RegistrarEventos();
    void AplicarStatus();
    bool Criar(TSessao& sessao);
    QString DigitosBoleto() const;
    // The list outlives the tree that reads it.
    DataSetMemoria cdsClasses_;
    std::unique_ptr<TArvoreClasses> arvore_;
    TPesquisaCustasIniciais* pesquisa_ = nullptr;
    // While the search dialog shows the list, moving in it loads nothing.
    bool pesquisando_ = false;
    int tipoLembrado_ = -1;
};
