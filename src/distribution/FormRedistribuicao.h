#pragma once

#include <QString>
#include <memory>

#include "framework/DataSetMemoria.h"
#include "framework/FormBasicoProcesso.h"

class QLabel;
class QRadioButton;
class QTabWidget;
class TAbaCartaPrecatoriaProcesso;
class TAbaInqueritoProcesso;
class TArvoreClasses;
class TEntradaNumeroProcesso;
class TPaginaCustasRedistribuicao;
class TPaginaPartesRedistribuicao;
class TPaginaProcessoRedistribuicao;
class TSelecaoClasse;

// "Redistribuição de Processos": sends a distributed case to another court,
// registry office and judge through the distribution batch
// (ExecutarDistribuicaoLote), by a draw, by dependency on a reference case,
// to the court and office chosen or to the only court, then shows the
// result form. "Classificação" chooses the competence and national class the
// case goes with; the case's inquiry and precatory letter are shown for the
// classes that have them; "Processo", "Partes" and "Custas" show the rest of
// the case. The special mode (RedistribuicaoEspecial) runs
// the special redistribution.
class TFormRedistribuicao : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormRedistribuicao(QWidget* dono = nullptr);
    ~TFormRedistribuicao() override;

    bool RedistribuicaoEspecial = false;
    bool PodeRedistribuir = false;
    QString CompetenciaAtual;

    QTabWidget* PagRedistribuicao;
    QWidget* TabClassificacao;
    QWidget* TabRedistribuicao;
    QWidget* TabProcesso;
    QWidget* TabPartes;
    QWidget* TabCustas;
    QWidget* TabInquerito;
    QWidget* TabCarta;
    TSelecaoClasse* Classificacao;
    TPaginaProcessoRedistribuicao* PaginaProcesso;
    TPaginaPartesRedistribuicao* PaginaPartes;
    TPaginaCustasRedistribuicao* PaginaCustas;
    TAbaInqueritoProcesso* AbaInquerito;
    TAbaCartaPrecatoriaProcesso* AbaCarta;

    QRadioButton* bolRedistribuicaoNormal;
    QRadioButton* bolRedistribuicaoErro;
    TwwDBEdit* wwDBEdit3;
    TwwDBLookupCombo* lkpTipoDistribuicao;
    QLabel* lblReferencia_Vara;
    TEntradaNumeroProcesso* Referencia;
    TwwDBEdit* edtProcessoReferencia;  // hidden: the reference case's id
    TwwDBLookupCombo* lkpVara;
    QLabel* Label9;
    TwwDBLookupCombo* lkpCartorioId;
    TwwDBLookupCombo* IntMotivoRedistribuicaoId;
    TMemo* memMotivo;
    TwwDBEdit* intClasseCNJId;        // hidden
    TwwDBEdit* intClassificacaoId;    // hidden
    TwwDBEdit* edtTipoAcaoDescricao;  // hidden: the class's name

    TADOQuery* SqlTipoDistribuicao;
    TADOQuery* SqlVara;
    TADOQuery* SqlCartorio;
    TADOQuery* sqlMotivoRedistribuicao;
    TADOQuery* SqlCaso;  // the case's competence, class and flags

    void FormCreate() override;
    void FormShow() override;
    void SalvarClick() override;
    // F2, though its button is hidden: empties the target and the reason.
    void InserirClick() override;

    // The type list for the competence on the form.
    void ConfigTipoRedistriuicao();
    void lkpTipoDistribuicaoCloseUp();
    void lkpTipoDistribuicaoExit();
    void lkpVaraExit();
    void PagRedistribuicaoChange();
    void ClasseSelecionada();
    void CarregaDadosProcesso();
    // A competence code typed and left: the tree on it, or the clerk told it does not exist.
    void intCompetenciaIdExit();
    void TabProcessoShow();

  private:
    int TipoAtual() const;
    bool PassoBanco();
    int Contar(const QString& sql, int competencia = 0);
    void CarregarPaginas();

    // The class list outlives the tree's controller that reads it.
    DataSetMemoria cdsClasses_{QStringLiteral("cdsClasses")};
    std::unique_ptr<TArvoreClasses> arvore_;
    QString numero_;
};
