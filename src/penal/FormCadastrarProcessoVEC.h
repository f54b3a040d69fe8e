#pragma once

#include <QString>
#include <functional>

#include "framework/FormBasicoVEC.h"
#include "penal/InstauracaoProcessoVEC.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class TFormCapaProcessoVEC;

// "Instauração da Execução": opens an execution case for the convict the
// central has loaded. The clerk tells the case of origin (a case of this
// district by its id, or one of another origin), picks the sentenced party
// among those linked to the convict, the crime, the sentence and its dates,
// and where the file lies. The database numbers the case after the convict
// and decides whether it is the valid one; after the first save the form
// edits the case it opened.
class TFormCadastrarProcessoVEC : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormCadastrarProcessoVEC(QWidget* dono = nullptr);

    QTabWidget* Paginas;
    TwwDBEdit* intProcessoVECId;  // hidden; the key the save received
    // "Origem do Processo"
    QRadioButton* rdgOrigemComarca;
    QRadioButton* rdgOrigemOutra;
    QCheckBox* bolExecucaoProvisoria;
    TwwDBEdit* intApenadoId;
    TwwDBEdit* intSeqApenado;
    TwwDBEdit* strNumeroProcessoVEC;
    TwwDBEdit* intNumeroConhecimento;
    TwwDBLookupCombo* intMunicipioOutraOrigemId;
    TwwDBEdit* strVaraOutraOrigem;
    TwwDBEdit* strJuizOrigem;
    TwwDBEdit* strVitima;
    TwwDBEdit* strArtigo;
    TwwDBDateTimePicker* dtaPraticaCrime;
    TwwDBDateTimePicker* dtaSentenca;
    TwwDBEdit* strLocalPraticaCrime;
    TwwDBEdit* strDistritoPolicial;
    TwwDBEdit* edtParte;
    TwwDBGrid* grdPartesProcesso;
    TwwDBEdit* intParteId;  // read-only; the party of the grid's current row
    TwwDBEdit* strParte;
    TwwDBEdit* strVulgo;
    QLabel* strStatusVinculo;
    // "Cadastro"
    TwwDBLookupCombo* intCrimeId;
    TwwDBEdit* intPenaAno;
    TwwDBEdit* intPenaMes;
    TwwDBEdit* intPenaDia;
    TwwDBLookupCombo* intRegimePenaId;
    TwwDBDateTimePicker* dtaInicioPena;
    TwwDBDateTimePicker* dtaTerminoPena;
    QCheckBox* bolPreso;
    QCheckBox* bolForagido;
    QCheckBox* bolPrisaoDomiciliar;
    QCheckBox* bolSuspensaoCondicionalProcesso;
    QCheckBox* bolLivramentoCondicional;
    QCheckBox* bolPenaAlternativaMulta;
    TwwDBEdit* intDiasMulta;
    QCheckBox* bolPenaAlternativaServicos;
    QCheckBox* bolPenaAlternativaFimSemana;
    QCheckBox* bolPenaAlternativaInterdicaoDireito;
    QCheckBox* bolPenaAlternativaPecunia;
    QCheckBox* bolMedidaSegurancaTratamentoAmbulatorial;
    QCheckBox* bolMedidaSegurancaInternacao;
    TMemo* strObservacao;
    // "Localização do Processo"
    TwwDBEdit* strPredio;
    TwwDBEdit* strSala;
    TwwDBEdit* strEstante;
    TwwDBEdit* strPrateleira;
    TwwDBEdit* strCaixa;
    TADOQuery* SqlCrimes;
    TADOQuery* SqlRegimes;
    TADOQuery* SqlMunicipios;
    TADOQuery* SqlPartes;

    // How the prepared cover is shown (previewed; a test looks at it instead).
    std::function<void(TFormCapaProcessoVEC&)> MostrarCapa;

    // The convict the case is opened for; set before the form is shown.
    void DefinirApenado(int apenadoId);

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void ImprimirClick();
    void rdgOrigemClick();
    void intNumeroConhecimentoExit();
    void edtParteEnter();
    void dtaInicioPenaExit();
    void SqlPartesAfterScroll();

  private:
    void CriarOrigem(QWidget* pagina);
    void CriarCadastro(QWidget* pagina);
    void CriarLocalizacao(QWidget* pagina);
    instauracao_vec::DadosProcessoVEC LerDados() const;
    bool ParteVinculada(int parteId) const;
    void AbrirPartes(const QString& sql, const QString& parametro, const QVariant& valor);

    int apenadoId_ = 0;
};
