#pragma once

#include <functional>

#include "framework/FormBasico.h"
#include "movements/BaixaRegras.h"

class QListWidget;
class QProgressBar;
class QLabel;
class TPesquisaRapida;
class TFormRelatorioProcessosBaixadosEmLote;

// "Baixar processos em lote": the user chooses a registry office, picks its
// cases from the grid (double click or Enter) or by number into "Processos
// selecionados", gives one judge and one justification, and
// SP_BaixarProcesso_Lote writes each case off in its own subtransaction,
// answering one row per case.
class TFormBaixarLote : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormBaixarLote(QWidget* dono = nullptr);

    TwwDBLookupCombo* intcartorioid;
    TwwDBLookupCombo* intjuizid;
    TMemo* strMotivo;
    TCheckBox* ckIsentarCustas;  // never shown: no exemption from here
    TwwDBGrid* gridProcessos;
    QListWidget* lbBaixar;
    TPesquisaRapida* pesquisaRapida;
    QWidget* pnlLote;
    QLabel* lblMensagem1;
    QLabel* lblMensagem2;
    QProgressBar* pbLote;
    TADOQuery* sqlCartorio;   // Tag 1
    TADOQuery* sqlProcessos;  // Tag 1
    TDataSource* dsProcessos;
    TADOQuery* sqlJuiz;  // Tag 1

    // The batch: item texts and the pending-costs answers, side by side.
    ListaLote ListaProcessos;

    // Shows the printed list; by default a modal preview.
    std::function<void(TFormRelatorioProcessosBaixadosEmLote&)> MostrarRelatorio;

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    // Prints the listed cases that stand written off.
    void ImprimirClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

    void intcartorioidExit();
    void btLocalizarProcessoClick();
    void gridProcessosDblClick();
    void lbBaixarDelete();

    // Whether the case has an open slip of its costs.
    bool PossuiCustasPendentes(int processoId);
    // Whether the grid's current case is appended to another.
    bool ProcessoEhApenso() const;

  private:
    QString ItemAtual() const;
    void Incluir(const QString& item, const QString& custas);
    void Remover(const QString& item);
    void LimparPesquisa();
};
