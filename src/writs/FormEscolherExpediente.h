#pragma once

#include <QString>
#include <functional>

#include "framework/FormModelo.h"
#include "writs/ConsultaMandadosRegras.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TADOQuery;
class TEdit;
class TEntradaNumeroProcesso;
class TFormRelatorioBasico;
class TFormResumoExpediente;
class TwwDBDateTimePicker;
class TwwDBGrid;
class TwwDBLookupCombo;

// "Consultar Mandado": the district's writs found by number, bailiff, case,
// situation, party, creation dates and issuing sector; the list's report; the
// summary of one writ (double click); and the cancel of a writ no bailiff has
// received. The session's sector fixes the mode when the form is shown: the
// central of writs cancels what it holds (103, 104), a secretariat what it
// issued before the central received it (101, 102).
class TFormEscolherExpediente : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormEscolherExpediente(QWidget* dono = nullptr);

    // Shows the summary of the writ double-clicked; by default modally.
    std::function<void(TFormResumoExpediente&)> MostrarResumo;

    QWidget* pnlMandado;
    QLineEdit* IntMandadoId;
    TwwDBLookupCombo* strOficialJustica;
    TwwDBLookupCombo* strSituacao;
    TEntradaNumeroProcesso* entradaNumero;
    TEdit* edProcesso;
    QLineEdit* strParte;
    TwwDBDateTimePicker* DtaInicial;
    TwwDBDateTimePicker* DtaFinal;
    TwwDBLookupCombo* strSetor;
    QPushButton* BtnPesquisar;
    QPushButton* btnNovaPesquisa;
    QPushButton* btnImprimir;
    QPushButton* btnApagar;
    QLabel* label1;
    TwwDBGrid* dbgPrincipal;
    TADOQuery* sqlPrincipal;
    TADOQuery* sqlOficiais;
    TADOQuery* sqlSituacoes;
    TADOQuery* sqlSetores;

    consulta_mandados::ModoConsulta Modo() const { return modo_; }

    void FormShow() override;
    void BtnPesquisarClick();
    void btnNovaPesquisaClick();
    void btnImprimirClick();
    void btnApagarClick();
    void dbgPrincipalDblClick();

    // The criteria as typed; the case's id is looked up here. Throws ErroBanco.
    consulta_mandados::FiltroConsultaMandados Filtro();

    // How the report is shown (a preview; the tests read it instead).
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

  private:
    void MontarCriterios();
    void AtualizarCancelar();
    void IntMandadoIdChange();
    bool Pesquisar();

    consulta_mandados::ModoConsulta modo_ = consulta_mandados::ModoConsulta::Secretaria;
    bool podeCancelar_ = false;
};
