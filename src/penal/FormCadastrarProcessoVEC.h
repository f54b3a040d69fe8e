#pragma once

#include <QString>
#include <functional>

#include "framework/FormBasicoVEC.h"
#include "penal/InstauracaoProcessoVEC.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TFormCapaProcessoVEC;
class TPaginaArtigosProcessoVEC;
class TPaginaCadastroProcessoVEC;

// "Instauração da Execução": opens an execution case for the convict the
// central has loaded. The clerk tells the case of origin (a case of this
// district by its id, or one of another origin), picks the sentenced party
// among those linked to the convict, the crime, the sentence and its dates,
// and where the file lies. The database numbers the case after the convict
// and decides whether it is the valid one; after the first save the form
// edits the case it opened. A case of the convict already open is edited by
// typing its number over the new one's.
class TFormCadastrarProcessoVEC : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormCadastrarProcessoVEC(QWidget* dono = nullptr);

    // The form's states: nothing open, a case being edited, a new case.
    enum class Estado { Ocioso = 0, Edicao = 2, Insercao = 3 };

    QTabWidget* Paginas;
    TwwDBEdit* intProcessoVECId;  // hidden; the key the save received
    QToolButton* Partes;          // "Pa&rtes": the party register
    QToolButton* Entidade;        // hidden and disabled: no screen keeps the entities
    QPushButton* SBOrigem;
    QPushButton* SBLocalizacao;
    // "Origem do Processo"
    QRadioButton* rdgOrigemComarca;
    QRadioButton* rdgOrigemOutra;
    QCheckBox* bolExecucaoProvisoria;
    QCheckBox* bolCartaPrecatoria;
    TwwDBEdit* intApenadoId;
    TwwDBEdit* intSeqApenado;
    TwwDBEdit* strNumeroProcessoVEC;
    TwwDBEdit* intNumeroConhecimento;
    TwwDBLookupCombo* intMunicipioOutraOrigemId;
    TwwDBEdit* strVaraOutraOrigem;
    QGroupBox* grpResumo;
    TwwDBEdit* numProcesso;  // mirrors the typed number
    TwwDBEdit* strJuizOrigem;
    TwwDBEdit* strVitima;
    TwwDBEdit* strArtigo;
    TwwDBDateTimePicker* dtaPraticaCrime;
    TwwDBDateTimePicker* dtaSentenca;
    TwwDBEdit* strLocalPraticaCrime;
    TwwDBEdit* strDistritoPolicial;
    TwwDBEdit* edtParte;
    QPushButton* btnCadastrarNovo;
    TwwDBGrid* grdPartesProcesso;
    TwwDBEdit* intParteId;  // read-only; the party of the grid's current row
    TwwDBEdit* strParte;
    TwwDBEdit* strVulgo;
    QLabel* strStatusVinculo;
    // "Cadastro": the page and its controls the form's code reads
    TPaginaCadastroProcessoVEC* tsCadastro;
    TwwDBLookupCombo* intCrimeId;
    TwwDBEdit* intPenaAno;
    TwwDBEdit* intPenaMes;
    TwwDBEdit* intPenaDia;
    TwwDBLookupCombo* intRegimePenaId;
    TwwDBDateTimePicker* dtaInicioPena;
    TwwDBDateTimePicker* dtaTerminoPena;
    QCheckBox* bolPreso;
    QCheckBox* bolForagido;
    QCheckBox* bolPenaAlternativaMulta;
    QLabel* lblDiasMulta;
    TwwDBEdit* intDiasMulta;
    TwwDBLookupCombo* intInstituicaoId;  // "Entidade:" of an alternative penalty
    QCheckBox* bolMedidaSegurancaTratamentoAmbulatorial;
    QCheckBox* bolMedidaSegurancaInternacao;
    TMemo* strObservacao;
    // "Localização do Processo"
    TwwDBEdit* strPredio;
    TwwDBEdit* strSala;
    TwwDBEdit* strEstante;
    TwwDBEdit* strPrateleira;
    TwwDBEdit* strCaixa;
    TPaginaArtigosProcessoVEC* tsArtigos;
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
    void DataSource(Estado estado);
    Estado EstadoAtual() const { return estado_; }
    // Everything emptied, back to the idle state.
    void Cancelar();
    void AtivaCampos();
    void DesativaCampos();
    void rdgOrigemClick();
    void intNumeroConhecimentoExit();
    void strNumeroProcessoVECExit();
    void PartesClick();
    void edtParteEnter();
    void dtaInicioPenaExit();
    void SqlPartesAfterScroll();

  private:
    void CriarOrigem(QWidget* pagina);
    void CriarLocalizacao(QWidget* pagina);
    instauracao_vec::DadosProcessoVEC LerDados() const;
    bool ParteVinculada(int parteId) const;
    // The party grid closed, and the chosen party with it.
    void FecharPartes();
    void AbrirPartes(const QString& sql, const QString& parametro, const QVariant& valor);
    void VerificarPartesDoProcesso(int processoId);
    void MostrarProcesso(const instauracao_vec::ProcessoCarregado& processo);
    void AtualizarBuscaPartes();

    int apenadoId_ = 0;
    Estado estado_ = Estado::Ocioso;
    bool salvo_ = false;  // a save or a load succeeded since the last Cancelar
};
