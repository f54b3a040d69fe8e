#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "framework/FormBasico.h"
#include "framework/Vocabulario.h"
#include "movements/RecebimentoConclusosRegras.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TPesquisaRapida;
class TFormRelatorioReceberProcessosConclusos;

// "Recebimento de Processos Conclusos": the judge's office receives the
// cases concluded to the judge (PerfilRecebimento perfil::Magistrado), the
// secretariat the cases the judge returned (perfil::Cartorio), several at a
// time. Double-clicking a row selects or unselects it; Salvar receives the
// selected conclusions, each only when it still waits for that step.
class TFormReceberProcessosConclusos : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormReceberProcessosConclusos(QWidget* dono = nullptr);

    // Set by the opener before showing.
    bool ModoMagistrado = false;
    int PerfilRecebimento = perfil::Magistrado;

    QLabel* lblCartorio;
    TwwDBLookupCombo* intCartorioId;
    QLabel* lblJuiz;
    TwwDBLookupCombo* intJuizId;
    QRadioButton* rbNaoRecebidos;
    QRadioButton* rbRecebidos;
    QRadioButton* rbTodos;
    QCheckBox* ckPeriodo;
    TwwDBDateTimePicker* dtaInicial;
    QLabel* lbla;
    TwwDBDateTimePicker* dtaFinal;
    QPushButton* btnPesquisar;
    TwwDBGrid* gbMovimentacoes;
    QLabel* pnlStatus;
    TPesquisaRapida* pesquisaRapida;

    TADOQuery* sqlCartorio;  // Tag 1
    TADOQuery* sqlJuiz;      // Tag 1

    // The selected conclusions, in the order they were selected.
    QList<int> Selecionados;

    // How the printed list reaches the clerk; the preview when empty.
    std::function<void(TFormRelatorioReceberProcessosConclusos&)> MostrarRelatorio;

    void FormShow() override;
    void Pesquisar();
    void SalvarClick() override;
    // Prints the list as it stands (Imprimir).
    void ImprimirClick();
    bool ValidarFiltro();
    // Double-click: selects the current row, or unselects it.
    void AlternarSelecao();
    bool Selecionado(int linha) const;

  private:
    FiltroConclusos LerFiltro() const;
    void CartorioMudou();
    void AtualizarStatus();
    void VincularFiltro(Query& consulta);
    int ConclusaoDaLinha(int linha) const;
    QList<int> idsLinhas_;  // the conclusion of each row of the list
};
