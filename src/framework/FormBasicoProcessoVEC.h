#pragma once

#include "framework/FormBasicoVEC.h"

class QGroupBox;

// A penal-execution screen about one execution case: the caller puts the
// case's id into intProcessoVECId before showing it, and the header "Dados do
// Processo" shows the case of the session's district. The navigator does
// nothing here.
class TFormBasicoProcessoVEC : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormBasicoProcessoVEC(QWidget* dono = nullptr);

    TwwDBEdit* intProcessoVECId;  // hidden
    QGroupBox* grpDadosProcesso;
    QLabel* lblProcessoVEC;
    QLabel* lblComarca;
    QLabel* lblSentenciado;
    QLabel* lblVulgo;
    QLabel* lblPai;
    QLabel* lblMae;
    QLabel* lblPenaAplicada;
    QLabel* lblDataInicio;
    QLabel* lblDataTermino;
    QLabel* lblRegime;
    QLabel* lblCrime;
    QLabel* lblStatus;
    QLabel* lblPreso;
    QLabel* lblForagido;
    QLabel* lblMedidaSeguranca;
    QLabel* lblPrisaoDomiciliar;
    QLabel* lblSuspensao;
    QLabel* lblExecucaoProvisoria;
    QLabel* lblFimDeSemana;
    QLabel* lblInterdicao;
    QLabel* lblServicos;
    QLabel* lblPecunia;
    QLabel* lblMulta;
    QLabel* lblRelacionados;     // the first case of origin
    TADOQuery* SqlProcessoVEC;   // Tag 1
    TADOQuery* SqlRelacionados;  // Tag 1

    // The case the form works on (intProcessoVECId).
    int ProcessoVECId() const;

    void InserirClick() override;
    void FormShow() override;
    void ButtonPrimeiroClick() override {}
    void ButtonAnteriorClick() override {}
    void ButtonProximoClick() override {}
    void ButtonUltimoClick() override {}
    void ButtonPaginaAnteriorClick() override {}
    void ButtonPaginaProximoClick() override {}

    // Loads the header; a failure is told and leaves the labels as they were.
    void CarregarProcessoVEC(int processoVECId);

  protected:
    // Where a descendant puts its own controls, below the header.
    QWidget* AreaProcesso;
};

// The header's sentence: "2 ANO(S), 0 MES(ES), 15 DIA(S) ".
QString PenaAplicadaCabecalho(int anos, int meses, int dias);
// "TRATAMENTO AMBULATORIAL", else "INTERNAÇÃO", else "NÃO".
QString MedidaSegurancaCabecalho(const QString& tratamento, const QString& internacao);
