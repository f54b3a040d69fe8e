#pragma once

#include <QList>
#include <QStringList>
#include <functional>

#include "distribution/CertidaoRegras.h"
#include "framework/FormBasico.h"

class MarcacaoGrade;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TPaginaCadastroCertidao;
class TPaginaConsultaCertidoes;

// "Cadastrar Certidão": the distribution certificates of the district. On
// "Consultar" the list with its filters, the emission of the chosen
// certificates ("Imprimir") and deletion; on "Cadastrar" one certificate's
// requester, its kind and period, and its cases (a positive certificate).
// The record is saved by sp_CadastrarCertidao; the text by the document
// form's certificate mode; emission by fnEmitirCertidoes.
class TFormCadastrarCertidao : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormCadastrarCertidao(QWidget* dono = nullptr);

    // The document form in its certificate mode and the print preview sit
    // in the movements layer: the program installs them at start-up. The
    // document: the certificate, the template, whether it has a text.
    static std::function<void(QWidget* dono, int certidao, int modelo, bool existente)>
        AbrirDocumento;
    // The emitted texts, in order, in one read-only preview with the court's heading.
    static std::function<void(QWidget* dono, const QStringList& textos)> MostrarEmissao;
    // The case query in its multiple-selection mode, filled with a name:
    // the ids chosen there.
    std::function<QList<int>(const QString& nome)> EscolherProcessos;

    QTabWidget* PageControl1;
    QWidget* tabConsultar;
    QWidget* tabCadastrar;
    QToolButton* btDocumento;
    QToolButton* Clonar;

    // "Consultar": its page, and its controls by their names.
    TPaginaConsultaCertidoes* Consulta;
    QLineEdit* dtpDataInicial;
    QLineEdit* dtpDataFinal;
    QComboBox* edSitEmissao;
    QLineEdit* edNumCertidao;
    QLineEdit* edSolicitante;
    QPushButton* btFiltrar;
    QPushButton* btLimparFiltros;
    QCheckBox* cbSelecionarTodas;
    TwwDBGrid* dbgCertidoes;
    TADOQuery* SqlLista;
    MarcacaoGrade* CertidoesMarcadas;

    // "Cadastrar": its page, and its controls by their names.
    TPaginaCadastroCertidao* Cadastro;
    QLineEdit* intCertidaoId;
    TwwDBLookupCombo* intTipoCertidaoComarcaId;
    QLineEdit* dtaCertidao;
    QLineEdit* dtaEmissao;
    QCheckBox* bolPositiva;
    QSpinBox* intPeriodoConsulta;
    QComboBox* chrTipoSolicitante;
    QLineEdit* strSolicitante;
    QLineEdit* strCPFSolicitante;
    QLineEdit* strRGSolicitante;
    QLineEdit* strOABSolicitante;
    QLineEdit* strMaeSolicitante;
    QLineEdit* strPaiSolicitante;
    QLineEdit* strConjuge;
    QLineEdit* strCPFConjuge;
    QLineEdit* strRGConjuge;
    QPushButton* btProcessosSolicitante;
    QPushButton* btProcessosConjuge;
    TwwDBGrid* dbgProcessos;
    QCheckBox* SelecionaTodosProc;
    QPushButton* SpeedButton1;
    TADOQuery* sqlTipoCertidao;
    TADOQuery* sqlCertidaoProcesso;
    MarcacaoGrade* ProcessosMarcados;

    bool MostrarMensagemSalvo = true;

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ImprimirClick();
    void ApagarClick() override;
    void btDocumentoClick();
    void ClonarClick();
    void AtualizaSQL();
    void LimpaFiltros();
    // Shows the certificate current in the list.
    void MostraDados();
    void HabilitaCampos();
    // Leaving a filled CPF/CNPJ field: a wrong number is pointed out, not
    // refused (the save judges it).
    void strCPFSolicitanteExit();
    void strCPFConjugeExit();
    // 1 the requester's cases, 2 the spouse's.
    void InsereCertidaoProcesso(int quem);
    void SpeedButton1Click();
    // Selects the certificate of the list with this number.
    bool SelecionarCertidao(int numero);

  private:
    void CriarConsulta();
    void CriarCadastro();
    void AbrirCasos();
    void LimparCampos();
    bool Gravar();
    bool SemCasos() const;
    DadosCertidao LerDados() const;
    int NumeroAtual() const;

    bool clonando_ = false;
    bool percorrendo_ = false;  // the list's cursor walks: no showing on each row
    bool inserindo_ = false;
    QString dataPadrao_;
};
