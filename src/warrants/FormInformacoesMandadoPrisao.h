#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class Query;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// What the national warrant database needs of an arrest warrant beyond the
// writ: what the form collects and hands back to the writ form that stores it.
struct DadosMandadoPrisao {
    QString Numero;
    int SituacaoId = 0;
    int AssuntoId = 0;
    QDate Validade;
    QDate Delito;
    bool Recapturado = false;
    QString NumeroAnterior;
    int JuizId = 0;
    QString Sintese;
    int TipoOrigemId = 0;
    QString NumeroOrigem;
    QString NomeOrigem;
    int TipoPrisaoId = 0;
    QString Prazo;
    QString Fianca;
    QString Pena;
    QString Regime;
    int ProcessoParteId = 0;
};

// The writ whose warrant the form describes: its case, the case's registry
// office and unique number.
struct OrigemMandadoPrisao {
    int ProcessoId = 0;
    int CartorioId = 0;
    QString NumeroUnico;
};

// "Informações para o BNMP de acordo com a Resolução nº 137 do CNJ": the
// warrant's data in three tabs, checked for a warrant not sent yet; for one
// already sent only its situation changes. It never writes the database: the
// opener reads Confirmado and Valores() after it closes.
class TFormInformacoesMandadoPrisao : public QDialog {
    Q_OBJECT
  public:
    TFormInformacoesMandadoPrisao(QWidget* dono, const OrigemMandadoPrisao& origem);
    ~TFormInformacoesMandadoPrisao() override;

    // Set by the opener before showing.
    bool MandadoExistente = false;
    QString SituacaoEnvio = QStringLiteral("N");
    QString ErrosEnvio;
    // Set by the form: "&Ok" ended with valid data.
    bool Confirmado = false;

    // A stored warrant's values (sets MandadoExistente).
    void Preencher(const DadosMandadoPrisao& dados);
    DadosMandadoPrisao Valores() const;

    QTabWidget* pgInformacoes;
    QLabel* lblNumero[3];
    QLabel* lblSituacaoEnvio;
    TwwDBLookupCombo* intTipoSituacaoMandadoPrisaoId;
    TwwDBLookupCombo* intAssuntoCNJId;
    QPushButton* btnPesquisarAssuntoClasseCNJ;
    TwwDBDateTimePicker* dtaValidade;
    TwwDBDateTimePicker* dtaDelito;
    QCheckBox* bolRecapturado;
    QLineEdit* strNumeroMandadoPrisaoAnterior;
    TwwDBLookupCombo* intJuizId;
    QTextEdit* strSinteseDecisao;
    TwwDBLookupCombo* intTipoProcedimentoOrigemId;
    QLineEdit* strNumeroProcedimentoOrigem;
    QLineEdit* strNomeProcedimentoOrigem;
    TwwDBLookupCombo* intTipoPrisaoid;
    QLineEdit* intPrazoPrisao;
    QLineEdit* numValorFianca;
    QLineEdit* strPenaImposta;
    QLineEdit* strRegimeCumprimentoPena;
    TwwDBLookupCombo* intProcessoParteId;
    QPushButton* btn3;
    QTableWidget* grdDocumentos;
    QTableWidget* grdAlcunhas;
    QTableWidget* grdCaracteristicas;
    QPushButton* btnVoltar;
    QPushButton* btnAvancar;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnVerErros;

    void FormShow();
    void pgInformacoesChange();
    void btnVoltarClick();
    void btnAvancarClick();
    void btnOkClick();
    void btnCancelarClick();
    void btn3Click();
    void intProcessoParteIdChange();
    void intTipoProcedimentoOrigemIdChange();
    void btnVerErrosClick();
    void btnPesquisarAssuntoClasseCNJClick();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    QWidget* CriarAbaMandado();
    QWidget* CriarAbaPena();
    QWidget* CriarAbaParte();
    void AbrirListas();
    bool ParteTemDados() const;

    OrigemMandadoPrisao origem_;
    bool parteFisica_ = false;
    bool mostrado_ = false;
};
