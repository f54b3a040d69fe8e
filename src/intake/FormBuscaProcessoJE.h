#pragma once

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class TBuscaProcesso;

// The origin-case search of the appeals: the statements the form runs, by
// unique number and by old number, over the small-claims cases of every
// district. The benchmark runs them as the form does.
namespace busca_recurso {
extern const QString kSqlPorNumeroUnico;
extern const QString kSqlPorNumeroAntigo;
}  // namespace busca_recurso

// "Busca por Processos de Juizados para Recurso": finds the small-claims
// case, of any district, against whose decision an appeal is received, by
// its unique number or its old number, and returns the chosen case's
// district and id.
class TFormBuscaProcessoJE : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormBuscaProcessoJE(QWidget* dono = nullptr);

    // District and case of the current result row; 0 after "Fechar".
    int Comarca = 0;
    int Processo = 0;

    QTabWidget* pgBusca;
    QFrame* pnlBuscaProcesso;
    TEdit* edtNumero;
    TEdit* edtDV;
    TEdit* edtAno;
    TEdit* edtJ;
    TEdit* edtTR;
    TEdit* edtSequencial;  // the origin unit
    TEdit* edtNumeroAntigo;
    TEdit* edtLeitor;
    QPushButton* btnNumeroAntigo;
    QPushButton* btnNumeracaoUnica;
    QPushButton* btPesquisar;
    QPushButton* Button1;  // "Fechar"
    TwwDBGrid* gridResultado;
    QLabel* lbQtProcessos;
    TADOQuery* sqlBusca;
    TDataSource* dsBusca;
    TBuscaProcesso* BuscaProcesso = nullptr;

    // Prepares the number entry, shows the form modally; true when a row
    // was chosen and both Comarca and Processo are above 0.
    bool EscolherProcessoJuizado();
    // The number entry and its default origin unit (the session's court).
    void PrepararBusca();

    void FormShow() override;
    void btPesquisarClick();
    void PesquisarNumeroCompleto();
    void sqlBuscaAfterScroll();
    // A double click or Enter in the grid.
    void FecharSeEscolhido();
    void Button1Click();

  private:
    void LimparEscolha();
    void CriarControles();

    bool escolhido_ = false;
};
