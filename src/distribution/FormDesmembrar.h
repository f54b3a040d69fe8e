#pragma once

#include <QList>

#include "framework/FormBasicoProcesso.h"

class MarcacaoGrade;
class QLabel;

// "Desmembrar Autos do Processo": parties of one side of the case leave it,
// by order of a judge, and become the parties of a new case distributed by
// dependency on it (sp_Desmembramento); then the new case's delivery
// receipt may be printed.
class TFormDesmembrar : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormDesmembrar(QWidget* dono = nullptr);

    QLabel* lblAviso;
    TwwDBGrid* dbgProcessoParte;  // several rows: space, Enter or the mouse choose them
    TCheckBox* bolParteAtiva;     // checked: the active side
    TwwDBLookupCombo* intJuizId;
    TMemo* strMotivo;
    TADOQuery* SqlProcessoPartes;   // Tag 1
    TADOQuery* SqlJuiz;             // Tag 1
    MarcacaoGrade* PartesMarcadas;  // by intProcessoParteId

    // The links chosen, in the order the rows were chosen.
    const QList<int>& Escolhidas() const;
    // The case the last split made; 0 while none.
    int NovoProcesso = 0;

    void FormShow() override;
    void SalvarClick() override;
    void bolParteAtivaClick();
    // Space or Enter on the grid: the current row chosen or let go.
    void AlternarLinhaAtual();

  private:
    bool AbrirPartes();
    void ImprimirProtocolo(int novo);

    bool noSetor_ = false;
    QList<bool> excluidas_;  // whether each row's party is excluded
};
