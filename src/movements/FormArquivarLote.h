#pragma once

#include <functional>

#include "framework/FormBasico.h"
#include "framework/FormModelo.h"
#include "movements/ArquivamentoLoteRegras.h"

class QLabel;
class QListWidget;
class QProgressBar;
class TFormLocalizacaoProcesso;
class TFormRelatorioProcessosArquivadosEmLote;
class TPesquisaRapida;

// "Arquivar Processos em Lote": the user picks cases of the own registry
// office from the grid (double click or Enter) or by number into
// "Definitivamente" or "Provisoriamente", gives one judge and one
// justification for all, optionally one location, and each case is archived
// by SP_ArquivarProcesso together with its location, all or nothing per
// case. The refused cases are named with their reason; the batch can be
// printed.
class TFormArquivarLote : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormArquivarLote(QWidget* dono = nullptr);
    ~TFormArquivarLote() override;

    QLabel* lblQuantidade;
    TwwDBGrid* gridProcessos;
    TPesquisaRapida* pesquisaRapida;
    TwwRadioGroup* rgOpcoes;
    QListWidget* lbArquivarDef;
    QListWidget* lbArquivarProv;
    TwwDBLookupCombo* intjuizid;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;  // never shown: no exemption from here
    TCheckBox* cbLocalizacao;
    TEdit* strLocalizacao;
    QLabel* lblSituacao;
    TMemo* strObservacao;
    QWidget* pnlLote;
    QLabel* lblMensagem1;
    QLabel* lblMensagem2;
    QProgressBar* pbLote;
    TADOQuery* sqlProcessos;  // Tag 1
    TDataSource* dsProcessos;
    TADOQuery* sqlJuiz;  // Tag 1

    // The batch over both boxes: item texts and the pending-costs answers.
    ListaLote ListaProcessos;

    // Shows the printed list; by default a modal preview.
    std::function<void(TFormRelatorioProcessosArquivadosEmLote&)> MostrarRelatorio;

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ImprimirClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void btLocalizarProcessoClick();
    void gridProcessosDblClick();
    // Del: the grid's current case when the grid has the focus, otherwise the
    // selected case of `caixa` (of the focused box when null).
    void lbArquivarDelete(QListWidget* caixa = nullptr);
    void cbLocalizacaoClick();

    bool PossuiCustasPendentes(int processoId);
    bool ApensoForaDoLote(int processoId);
    void IncluirApensos(int processoId, const QString& custas);

  private:
    bool Definitivo() const;
    QListWidget* CaixaDaOpcao() const;
    QString ItemAtual() const;
    int QuantidadeNaCaixa(QListWidget* caixa) const;
    QList<int> ProcessosDaCaixa(QListWidget* caixa) const;
    void Incluir(QListWidget* caixa, const QString& item, const QString& custas);
    QString Remover(const QString& item);
    bool Concluso(int processoId);
    bool PodeEntrarNaOpcao(int processoId);
    QList<VinculoApensoLote> Vinculos(int processoId);
    void AbrirProcessos();
    void LimparPesquisa();
    void Reiniciar();
    // One pass over a box: each case is archived in its own transaction, and
    // a case refused or failed is added to `erros`.
    // Archives the judged batch (asking first), reports each pass and offers the report.
    void Arquivar(bool localizar);
    void Passagem(bool definitivo, bool localizar, bool mesmaSituacao, QString& erros);
    TFormLocalizacaoProcesso& Localizacao();

    FormCriado<TFormLocalizacaoProcesso> localizacao_;
};
