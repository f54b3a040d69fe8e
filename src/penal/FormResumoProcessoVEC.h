#pragma once

#include <QDate>
#include <functional>

#include "framework/FormModelo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class QTextEdit;
class QWidget;
class TADOQuery;
class TDataSource;
class TFormCapaProcessoVEC;
class TwwDBGrid;

// "Resumo Processo de Execução": the read-only summary of one execution case
// of the session's district: the sentenced person, the sentence, regime and
// flags, where the file lies, the articles, the movements, the related and
// appended cases and the days to the end of the sentence. The opener sets
// the case (Carregar) and shows it only when the case has a row.
class TFormResumoProcessoVEC : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormResumoProcessoVEC(QWidget* dono = nullptr);

    // Opens SqlProcessoVEC for the case and the session's district; whether
    // it has a row.
    bool Carregar(int processoVECId);

    // How the cover is shown (a preview; the tests read it instead).
    std::function<void(TFormCapaProcessoVEC&)> MostrarCapa;
    // The day the days to the end count from (today unless a test says).
    QDate Hoje;

    TADOQuery* SqlProcessoVEC;
    TADOQuery* SqlMovimentacaoVEC;
    TADOQuery* SqlAdicionalMovimentacaoVEC;
    TADOQuery* SqlArtigoVEC;
    TADOQuery* SqlProcessoConhecimento;
    TADOQuery* SqlUnificacaoVEC;
    TADOQuery* SqlProcessoApensoVEC;
    TADOQuery* SqlCalculoPena;
    TADOQuery* SqlValoresCalculados;

    QLabel* strNumeroProcessoVEC;
    QLabel* dtaProcessoVEC;
    QLabel* strMunicipioComarca;
    QTabWidget* pgResumo;
    QWidget* tsProcesso;
    QWidget* tsCalculo;
    QWidget* tsArtigos;
    QWidget* tsMovimentacoes;
    QWidget* tsRelacionados;
    QLabel* lblExecucaoProvisoria;
    QTextEdit* strObservacao;
    QCheckBox* bolPreso;
    QCheckBox* bolForagido;
    QCheckBox* bolPrisaoDomiciliar;
    QCheckBox* bolLivramentoCondicional;
    QCheckBox* bolSuspensaoCondicionalProcesso;
    QCheckBox* bolPenaAlternativaPecunia;
    QCheckBox* bolPenaAlternativaServicos;
    QCheckBox* bolPenaAlternativaInterdicaoDireito;
    QCheckBox* bolPenaAlternativaFimSemana;
    QCheckBox* bolPenaAlternativaMulta;
    QCheckBox* bolMedidaSegurancaTratamentoAmbulatorial;
    QCheckBox* bolMedidaSegurancaInternacao;
    QLabel* intDiasTermino;
    TwwDBGrid* grdArtigos;
    TwwDBGrid* grdMovimentacoes;
    QLabel* lblDiasRemidos;
    QLabel* intDiasRemidos;
    QLabel* lblRegimePena;
    QLabel* strRegimePenaMovimento;
    QLabel* strMovimentacaoVEC;
    QGroupBox* grpPeriodo;
    QLabel* dtaInicio;
    QLabel* dtaTermino;
    TwwDBGrid* grdConhecimento;
    TwwDBGrid* grdUnificacao;
    TwwDBGrid* grdApensos;

    // A value label of the case by its column's name (the tests read them).
    QLabel* Valor(const QString& coluna) const;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void ImprimirClick();

  private:
    void MontarProcesso();
    void MontarCalculo();
    void MontarArtigos();
    void MontarMovimentacoes();
    void MontarRelacionados();
    QLabel* ValorRotulado(QWidget* pai, class QGridLayout* grade, int linha, int coluna,
                          const QString& rotulo, const QString& coluna_);
    void MostrarCaso();
    void MostrarMovimento();
    void AbrirDoCaso(TADOQuery* consulta);

    QList<QLabel*> valores_;
    QList<TADOQuery*> consultas_;
};
