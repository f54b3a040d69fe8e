#pragma once

#include "framework/FormBasicoProcessoVEC.h"

class QTabWidget;

// Where the file of an execution case lies: building, room, bookcase, shelf
// and box, kept as a history. Each save adds a row with the session's user
// and the server's time; a row is never changed or deleted. The current row
// of the history shows in the fields, with its user and date.
class TFormLocalizacaoProcessoVEC : public TFormBasicoProcessoVEC {
    Q_OBJECT
  public:
    explicit TFormLocalizacaoProcessoVEC(QWidget* dono = nullptr);

    QTabWidget* pgLocalizacao;
    QWidget* tsLocalizacao;
    TEdit* strPredio;
    TEdit* strSala;
    TEdit* strEstante;
    TEdit* strPrateleira;
    TEdit* strCaixa;
    TDBMemo* strObservacao;
    QLabel* lblUsuario;
    QLabel* lblDataOperacao;
    TADOQuery* SqlHistorico;
    TwwDBGrid* grdHistorico;

    void FormShow() override;
    void SalvarClick() override;
    // The current history row into the fields.
    void SqlHistoricoAfterScroll();

  private:
    void AbrirHistorico();
};
