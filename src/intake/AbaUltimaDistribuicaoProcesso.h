#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "framework/DataSetMemoria.h"

class QPushButton;
class QTableView;
class TCheckBox;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;
class TwwDBRichEdit;
class TwwRadioGroup;

// The "Última Distribuição" page of the case registration: the judge, clerk, bailiff, designated
// date and reason of the case's last distribution, the case's legal aid and its payment slip.
// Everything is read for the session's district; the save runs in one transaction on the
// server (sp_SalvarUltimaDistribuicao), so a refused or failed slip leaves the distribution as
// it was.
class TAbaUltimaDistribuicaoProcesso : public QWidget {
  public:
    explicit TAbaUltimaDistribuicaoProcesso(QWidget* pai = nullptr);
    ~TAbaUltimaDistribuicaoProcesso() override;

    // The page with no case: every field empty, the slip controls enabled, no lookup.
    void Limpar();
    // Reads the case's legal aid, its last distribution, the clerks and bailiffs of the
    // distribution's registry office and the case's slip.
    void Carregar(int intProcessoId);
    // Disables (or enables again) the save button.
    void SetSomenteLeitura(bool somenteLeitura);
    // "Salvar Dados da Última Distribuição": true when saved.
    bool Salvar();

    // ------------------------------------------------------------ handlers

    // Leaving "No. Boleto: " with a number: the slip lookup.
    void edtNumeroBoletoExit();
    void rdgTipoBoletoClick();
    void chkAssistenciaJudiciariaClick();
    void edtValorBoletoExit();
    void dtaPagamentoBoletoExit();

    // ------------------------------------------------------------ controls

    TwwDBEdit* dtaDistribuicao;                  // "Data:"
    TwwDBEdit* strTipoDistribuicao;              // "Tipo Distribuição:"
    TwwDBLookupCombo* cmbVara;                   // "Vara:" (read-only)
    TwwDBLookupCombo* cmbCartorio;               // "Cartório:" (read-only)
    TwwDBLookupCombo* cmbJuiz;                   // "Juiz:"
    TwwDBLookupCombo* cmbEscrivao;               // "Escrivão:"
    TwwDBLookupCombo* cmbOficialJustica;         // "Oficial Justiça:"
    TwwDBRichEdit* strMotivo;                    // "Motivo:"
    TwwDBEdit* bolDistribuicaoOuRedistribuicao;  // "Distrib./Redistrib.:"
    TwwDBEdit* bolRedistribuicaoNormal;          // the kind of the distribution
    TwwDBEdit* strProcessoReferencia;            // "Processo Referência:"
    TwwDBDateTimePicker* dtaDesignada;           // "Data Designada:"
    TCheckBox* chkAssistenciaJudiciaria;         // "Assistência Judiciária?"
    TCheckBox* chkBoletoInternet;                // "Boleto Internet"
    TwwDBEdit* edtNumeroBoleto;                  // "No. Boleto: "
    TwwRadioGroup* rdgTipoBoleto;                // "Tipo Boleto:"
    TwwDBDateTimePicker* dtaPagamentoBoleto;     // "Data Pagto:"
    TwwDBEdit* edtValorBoleto;                   // "Valor do Boleto (R$):"
    QTableView* grdCustas;                       // the last lookup's rows
    QPushButton* btnSalvarUltimaDistribuicao;

    // The rows of the last slip lookup.
    DataSetMemoria SqlCustas{QStringLiteral("SqlCustas")};

    // The slip state kept while the case is shown.
    bool InserirBoletoInternet = false;
    bool VincularBoleto = false;
    int BoletoIdSelecionado = 0;

    // What the last loading read.
    int ProcessoId() const { return processoId_; }
    int DistribuicaoId() const { return distribuicaoId_; }

  private:
    void Montar();
    void CarregarListas(int cartorioId);
    void HabilitarBoleto(bool habilitar);
    int DigitosBoleto() const;
    // Whether the slip's lookup judged the number now typed.
    bool BoletoConferido() const;

    class Saida;
    int processoId_ = 0;
    int distribuicaoId_ = 0;
    bool assistenciaDoProcesso_ = false;
    QString numeroConferido_;
    bool conferidoInternet_ = false;
    // The number the save looked up itself, so that leaving the edit for the button does not
    // look it up (and refuse it) a second time.
    QString consultadoAoSalvar_;
    DataSetMemoriaModel* modeloCustas_ = nullptr;
};
